// An XML area file imported on the Area page of the main window, connected
// to the emulated scanner: the file is the page's own export with one fault
// put in by hand. A file the import cannot take whole changes nothing and
// its message names each region it left; a file whose values lie outside
// what the page offers is taken with each value named as changed, and what
// the write then sends is the value the page holds. The page's own export
// comes back unchanged with no warning.
#include "applicationidentity.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areaselectoractionmenu.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "mainwindow.h"
#include "qgraphicsselectablepathitem.h"
#include "regionobject.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "support_editionpages.h"
#include "support_emulatorwindow.h"
#include "support_transmitscene.h"
#include "support_windowlogin.h"
#include "testprogram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

using Edit = QPair<QString, QString>;

QStringList areaTexts(const SensorEditionWidget &edition)
{
    QStringList texts;
    for (const QSharedPointer<AreaObject> &area : edition.localAreas())
        texts << area->content();
    return texts;
}

// The exported file with every edit applied: a pattern (dot matches line
// ends) and its replacement, which may refer to the pattern's groups.
QByteArray edited(const QByteArray &exported, const QList<Edit> &edits)
{
    QString text = QString::fromUtf8(exported);
    for (const Edit &edit : edits) {
        const QRegularExpression pattern(edit.first,
                                         QRegularExpression::DotMatchesEverythingOption);
        if (!pattern.match(text).hasMatch())
            return QByteArray();
        text.replace(pattern, edit.second);
    }
    return text.toUtf8();
}

// A Points text of count values of 1000 mm, with the given values put in
// at their points.
QString pointsText(int count, const QList<QPair<int, QString>> &values)
{
    QStringList points;
    for (int i = 0; i < count; ++i)
        points << QStringLiteral("1000");
    for (const auto &value : values)
        points[value.first] = value.second;
    return points.join(QLatin1Char(','));
}

// Every region of every area as the page holds and draws it, one line per
// property, so that a comparison names what differs.
QStringList regionStates(const SensorEditionWidget &edition)
{
    QStringList states;
    for (const QSharedPointer<AreaObject> &area : edition.localAreas()) {
        for (int i = 0; i < area->regionCount(-1); ++i) {
            auto *region = qobject_cast<RegionObject *>(area->regionAt(i));
            if (!region)
                continue;
            const QString name = QStringLiteral("area %1 region %2 ").arg(area->id()).arg(i);
            QStringList controls;
            for (int c = 0; c < region->controlCount(); ++c) {
                const QPointF at = region->controlPoint(c);
                controls << QStringLiteral("(%1,%2)").arg(at.x()).arg(at.y());
            }
            const QPainterPath outline = region->zonePath();
            QStringList path;
            for (int e = 0; e < outline.elementCount(); ++e) {
                const QPainterPath::Element element = outline.elementAt(e);
                path << QStringLiteral("%1:%2,%3")
                            .arg(int(element.type))
                            .arg(element.x)
                            .arg(element.y);
            }
            states << name
                          + QStringLiteral("kind %1 geometry %2 enabled %3")
                                .arg(int(region->zoneType()))
                                .arg(region->regionType() ? region->regionType()->typeId() : 0)
                                .arg(region->isEnabled())
                   << name + QStringLiteral("controls ") + controls.join(QLatin1Char(' '))
                   << name + QStringLiteral("path ") + path.join(QLatin1Char(' '))
                   << name + QStringLiteral("text ") + region->content();
        }
    }
    return states;
}

// The region outlines the Area page's canvas holds, as it draws them.
QStringList canvasStates(QWidget *page)
{
    QStringList states;
    for (QGraphicsView *view : page->findChildren<QGraphicsView *>()) {
        if (!view->scene())
            continue;
        for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder)) {
            auto *outline = dynamic_cast<QGraphicsSelectablePathItem *>(item);
            if (!outline)
                continue;
            QStringList path;
            const QPainterPath drawn = outline->path();
            for (int e = 0; e < drawn.elementCount(); ++e) {
                const QPainterPath::Element element = drawn.elementAt(e);
                path << QStringLiteral("%1:%2,%3")
                            .arg(int(element.type))
                            .arg(element.x)
                            .arg(element.y);
            }
            states << QStringLiteral("visible %1 brush %2 muting %3 path %4")
                          .arg(outline->isVisible())
                          .arg(outline->brush().color().name())
                          .arg(outline->mutingColour().name())
                          .arg(path.join(QLatin1Char(' ')));
        }
    }
    return states;
}

} // namespace

class XmlImportWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void importThroughTheAreaPage_data();
    void importThroughTheAreaPage();
    void defaultConfigurationComesBackWhole_data();
    void defaultConfigurationComesBackWhole();

private:
    // Brings the window to the Area step, connecting and reading the
    // scanner's configuration the first time.
    void reachAreaStep(MainWindow &window);
    // Exports the page's areas and gives the file's bytes.
    QByteArray exportAreas(SensorEditionWidget &edition);
    // Exports the page's areas and imports the file back: every region and
    // every outline the canvas draws stays as it was.
    void takeBackExport(SensorEditionWidget &edition, ScriptedPrompts &prompts,
                        const QString &success);

    TransmitScene m_scene;
    QTemporaryDir m_dir;
};

void XmlImportWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QVERIFY(m_dir.isValid());
    // One scanner and one window for all rows: a row the import refuses
    // leaves the window on the Area step for the next.
    QVERIFY(m_scene.start());
}

void XmlImportWindowTest::cleanupTestCase()
{
    m_scene.stop();
}

void XmlImportWindowTest::reachAreaStep(MainWindow &window)
{
    SensorEditionWidget *edition = window.editionPage();
    if (!window.sensor().isConnected()) {
        m_scene.reachTransmitStep(window);
        if (QTest::currentTestFailed())
            return;
    }
    if (edition->stack()->currentIndex() != 2)
        QVERIFY(clickSteps(*edition, *m_scene.prompts, {{edition->process()->areaButton(), 2}}));
    m_scene.prompts->calls.clear();
}

QByteArray XmlImportWindowTest::exportAreas(SensorEditionWidget &edition)
{
    const QString path = m_dir.filePath(QStringLiteral("exported.xml"));
    QFile::remove(path);
    m_scene.prompts->fileNames << path;
    edition.areaPage()->exchangeMenu()->action(AreaSelectorActionMenu::ExportAction)->trigger();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void XmlImportWindowTest::defaultConfigurationComesBackWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("success");
    QTest::newRow("en") << "en_US"
                        << "XML file is imported successfully.\n"
                           "Please verify imported data before proceeding.";
    QTest::newRow("ja") << "ja_JP"
                        << "XMLファイルをインポートしました。\n"
                           "続行する前にインポートしたデータを確認してください。";
}

void XmlImportWindowTest::defaultConfigurationComesBackWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, success);
    // The scanner's own default configuration, read as it is: its reference
    // region a short stretch of wall between two vertices.
    QSettings().setValue(QStringLiteral("currentLanguage"), language);
    ScriptedPrompts prompts;
    ScannerEmulator scanner;
    QVERIFY(scanner.listen(0));
    FakeDesktopIntegration desktop;
    FakeDeviceWatcher watcher;
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &desktop, &watcher, &prompts));
    QTRY_COMPARE(window->languageCode(), language.left(2));
    reachTransmitStep(*window, scanner.serverPort(), prompts, true);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    QVERIFY(clickSteps(*edition, prompts, {{edition->process()->areaButton(), 2}}));
    const RegionObject *reference
        = edition->localAreas().at(0)->regionObject(RegionType::ReferenceRegion, 0);
    QVERIFY(reference);
    QCOMPARE(reference->controlCount(), 2);
    prompts.calls.clear();
    takeBackExport(*edition, prompts, success);
}

void XmlImportWindowTest::takeBackExport(SensorEditionWidget &edition, ScriptedPrompts &prompts,
                                         const QString &success)
{
    QVERIFY(TestProgram::processQueuedCalls());
    const QStringList before = regionStates(edition);
    const QStringList drawnBefore = canvasStates(edition.areaPage());
    QVERIFY(!drawnBefore.isEmpty());
    const QString path = m_dir.filePath(QStringLiteral("taken back.xml"));
    QFile::remove(path);
    prompts.fileNames << path;
    edition.areaPage()->exchangeMenu()->action(AreaSelectorActionMenu::ExportAction)->trigger();
    QVERIFY(QFile::exists(path));
    prompts.calls.clear();
    prompts.fileNames << path;
    edition.areaPage()->exchangeMenu()->action(AreaSelectorActionMenu::ImportAction)->trigger();
    QStringList shown;
    for (const PromptCall &call : qAsConst(prompts.calls)) {
        if (call.kind == QLatin1String("message"))
            shown << call.text;
    }
    QCOMPARE(shown, QStringList{success});
    const QStringList after = regionStates(edition);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i), before.at(i));
    QVERIFY(TestProgram::processQueuedCalls());
    const QStringList drawnAfter = canvasStates(edition.areaPage());
    QCOMPARE(drawnAfter.size(), drawnBefore.size());
    for (int i = 0; i < drawnBefore.size(); ++i)
        QCOMPARE(drawnAfter.at(i), drawnBefore.at(i));
}

void XmlImportWindowTest::importThroughTheAreaPage_data()
{
    QTest::addColumn<QList<Edit>>("edits");
    // The boxes the import shows, in order.
    QTest::addColumn<QStringList>("boxes");
    // Empty: nothing changes and nothing is written. Otherwise the file is
    // transmitted; each entry is a written request's start and a field of
    // it: (prefix, offset, field).
    QTest::addColumn<QStringList>("written");

    // {file} stands for the imported file's name.
    const QString failed
        = QStringLiteral("{file} could not be imported:\nPlease check the content of the file.\n"
                         "  - Area configuration is invalid.\n");
    // Area 1 holds two protection regions and a warning region, area 2 one
    // protection and two warning regions.
    QTest::newRow("missing OffDelay")
        << QList<Edit>{{R"((Id="2">.*?<Region Type="Protection1">.*?)<OffDelay>\d+</OffDelay>)",
                        "\\1"}}
        << QStringList{failed + "  - Area 2, Protection 1: no OffDelay; not imported."}
        << QStringList();
    QTest::newRow("numbering gap")
        << QList<Edit>{{R"((Id="2">.*?)<Region Type="Warning1">.*?</Region>)", "\\1"}}
        << QStringList{failed + "  - Area 2, Warning 2: Warning 1 is missing; not imported."}
        << QStringList();
    // Points are taken whole or not at all: never cut to the range or
    // made 0.
    const QString firstProtection
        = QStringLiteral(R"((Id="1">.*?<Region Type="Protection1">.*?<Points>)[^<]*)");
    QTest::newRow("100 points instead of 1081")
        << QList<Edit>{{firstProtection, "\\1" + pointsText(100, {})}}
        << QStringList{failed
                       + "  - Area 1, Protection 1: has 100 points where 1081 are expected; not "
                         "imported."}
        << QStringList();
    QTest::newRow("99999, abc and -500")
        << QList<Edit>{{firstProtection,
                        "\\1" + pointsText(1081, {{3, "99999"}, {5, "abc"}, {9, "-500"}})}}
        << QStringList{failed
                       + "  - Area 1, Protection 1: point 3 is 99999, outside 0 to 5300 mm; not "
                         "imported."}
        << QStringList();
    QTest::newRow("abc")
        << QList<Edit>{{firstProtection, "\\1" + pointsText(1081, {{5, "abc"}})}}
        << QStringList{failed
                       + "  - Area 1, Protection 1: point 5 is \"abc\", not a whole number; not "
                         "imported."}
        << QStringList();
    // The page's own export comes back without a word but the success.
    QTest::newRow("export taken back as it is")
        << QList<Edit>()
        << QStringList{"XML file is imported successfully.\n"
                       "Please verify imported data before proceeding."}
        << QStringList();
    QTest::newRow("missing Tolerance")
        << QList<Edit>{{R"(<Tolerance>\d+</Tolerance>)", QString()}}
        << QStringList{failed + "  - Reference area, Reference: no Tolerance; not imported."}
        << QStringList();
    // A file of another format is refused naming the file, as every refusal.
    QTest::newRow("wrong root element")
        << QList<Edit>{{"ZonewrightForEtherCAT>", "OtherFormat>"}}
        << QStringList{"{file} could not be imported:\nXML file format is not supported."}
        << QStringList();
    // The last row transmits: the window ends on the welcome page.
    QTest::newRow("tolerance 70000, delays below and above every offered value")
        << QList<Edit>{{R"(<Tolerance>\d+</Tolerance>)", "<Tolerance>70000</Tolerance>"},
                       {R"((Id="1">.*?<Region Type="Protection1">\s*)<OnDelay>\d+</OnDelay>)",
                        "\\1<OnDelay>-3</OnDelay>"},
                       {R"((Id="1">.*?<Region Type="Protection1">.*?)<OffDelay>\d+</OffDelay>)",
                        "\\1<OffDelay>150</OffDelay>"}}
        << QStringList{"{file} was imported with changes:\n"
                       "The connected sensor does not support the current setting.\n"
                       "Refer to user's manual for detail.\n"
                       // Delays are named in ms with their code, and not as a response time.
                       "  - Reference area, Reference: Tolerance 70000 is outside 100 to 10000; "
                       "set to 10000.\n"
                       "  - Area 1, Protection 1: ON delay code -3 is not offered; set to 20 ms "
                       "(code 0).\n"
                       "  - Area 1, Protection 1: OFF delay code 150 is not offered; set to 2990 "
                       "ms (code 99).",
                       "XML file is imported successfully.\n"
                       "Please verify imported data before proceeding."}
        // The reference write: 10000 mm (2710), response time 1; the first
        // protection zone: after its head and the totals, off delay 99 (63)
        // and on delay 0.
        << QStringList{"RW00:4:271001", "PW0000:10:6300"};
}

void XmlImportWindowTest::importThroughTheAreaPage()
{
    QFETCH(QList<Edit>, edits);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, written);

    MainWindow &window = m_scene.window(QStringLiteral(ZW_SEALED_PROFILES));
    reachAreaStep(window);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window.editionPage();
    const QStringList before = areaTexts(*edition);
    const QByteArray exported = exportAreas(*edition);
    QVERIFY(!exported.isEmpty());
    const QByteArray bytes = edited(exported, edits);
    QVERIFY2(!bytes.isEmpty(), "an edit found nothing to change");
    const QString path = m_dir.filePath(QStringLiteral("edited.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    m_scene.prompts->calls.clear();
    m_scene.prompts->fileNames << path;
    edition->areaPage()->exchangeMenu()->action(AreaSelectorActionMenu::ImportAction)->trigger();
    // A refusal or a warning names the file first.
    boxes.replaceInStrings(QStringLiteral("{file}"), QDir::toNativeSeparators(path));
    QStringList shown;
    for (const PromptCall &call : qAsConst(m_scene.prompts->calls)) {
        if (call.kind == QLatin1String("message"))
            shown << call.text;
    }
    QCOMPARE(shown, boxes);
    if (written.isEmpty()) {
        QCOMPARE(areaTexts(*edition), before);
        return;
    }

    // The page holds the values the message names.
    const RegionObject *reference
        = edition->localAreas().at(0)->regionObject(RegionType::ReferenceRegion, 0);
    QVERIFY(reference);
    QCOMPARE(reference->tolerance(), RegionObject::MaxTolerance);
    const RegionObject *protection
        = edition->localAreas().at(1)->regionObject(RegionType::ProtectionRegion, 0);
    QVERIFY(protection);
    QCOMPARE(protection->onDelay(), 0);
    QCOMPARE(protection->offDelay(), 99);

    // Through the review to the write.
    ArrowProcessWidget *bar = edition->process();
    QVERIFY(clickSteps(*edition, *m_scene.prompts,
                       {{bar->detailedButton(), 1}, {bar->confirmButton(), 3}}));
    ConfirmWidget *confirm = edition->confirmPage();
    confirm->findChild<QToolButton *>(QStringLiteral("function"))->click();
    confirm->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    QVERIFY(bar->transmitButton()->isEnabled());
    m_scene.rig->emulator.clearRequestLog();
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    m_scene.prompts->answers << QMessageBox::Yes;
    bar->transmitButton()->click();
    QVERIFY(SensorRig::waitFor([&succeeded] { return succeeded.count() == 1; },
                               TestProgram::ExchangeBoundMs));

    for (const QString &entry : written) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        const QList<QByteArray> requests = m_scene.rig->requests(parts.at(0).toLatin1());
        QVERIFY2(!requests.isEmpty(), qPrintable(parts.at(0)));
        const QByteArray field = parts.at(2).toLatin1();
        QCOMPARE(requests.last().mid(parts.at(1).toInt(), field.size()), field);
    }
    QVERIFY(m_scene.rig->emulator.protocolFaults().isEmpty());
}

ZW_TEST_MAIN(XmlImportWindowTest)
#include "tst_xmlimportwindow.moc"
