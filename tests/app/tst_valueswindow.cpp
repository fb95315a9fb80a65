// One setting value through the main window against the emulated scanner:
// every read-out of the minimum detection width names the code the scanner
// holds, a transmit without edits leaves the scanner's configuration as it
// was (with or without a scanner profile), and the output lamps follow the
// object of the emulator's scene.
#include "applicationidentity.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areareportwidget.h"
#include "areatableview.h"
#include "areaview.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "defaultconfiguration.h"
#include "detectiontablemodel.h"
#include "eventlogrecorderwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionmodel.h"
#include "functionreportwidget.h"
#include "functionselector.h"
#include "mainwindow.h"
#include "modeselection.h"
#include "monitortoolbox.h"
#include "projectfilenames.h"
#include "regionobject.h"
#include "reporttableview.h"
#include "reportwidget.h"
#include "scanneremulator.h"
#include "scenelayout.h"
#include "scriptedprompts.h"
#include "sensingsetting.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "sensortransmitwidget.h"
#include "settingalterations.h"
#include "settingsfile.h"
#include "support_configfiles.h"
#include "support_emulatorwindow.h"
#include "support_pdftext.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "transmitwidget.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// The sensing parameters of the emulator's default configuration with
// another minimum detection width code.
QByteArray sensingWithWidth(int code)
{
    return QByteArray::number(code, 16).toUpper().rightJustified(2, '0')
           + DefaultConfiguration::settingData("00").mid(2);
}

// The sensing parameters with a width and auxiliary output codes of their
// own (the outputs are the 11th to 14th characters).
QByteArray sensingWithOutputs(int width, const QByteArray &outputs)
{
    QByteArray sensing = sensingWithWidth(width);
    return sensing.replace(10, 4, outputs);
}

// The default model's profile without the descriptors of the sensing
// editors (minimum detection width, auxiliary outputs) and of the interlock
// start/restart editor; empty when the profile cannot be read.
QByteArray profileWithoutSensingEditors()
{
    QJsonObject profile = QJsonDocument::fromJson(shortScannerProfile()).object();
    QJsonObject settings = profile.value(QLatin1String("settings")).toObject();
    QJsonArray versions = settings.value(QLatin1String("versions")).toArray();
    if (profile.isEmpty() || versions.isEmpty())
        return QByteArray();
    QJsonObject version = versions.first().toObject();
    QJsonArray model;
    for (const QJsonValue &block : version.value(QLatin1String("model")).toArray()) {
        const QString name = block.toObject().value(QLatin1String("name")).toString();
        if (name != QLatin1String("sensing") && name != QLatin1String("interlock"))
            model.append(block);
    }
    version.insert(QStringLiteral("model"), model);
    versions.replace(0, version);
    settings.insert(QStringLiteral("versions"), versions);
    profile.insert(QStringLiteral("settings"), settings);
    return QJsonDocument(profile).toJson();
}

// The row of the function tree named `name` anywhere below parent, with its
// value; "<no row>" when there is none.
QString treeValue(const QAbstractItemModel &model, const QString &name,
                  const QModelIndex &parent = QModelIndex())
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, FunctionModel::FunctionName, parent);
        if (index.data().toString() == name)
            return model.index(row, FunctionModel::FunctionValue, parent).data().toString();
        const QString below = treeValue(model, name, index);
        if (below != QLatin1String("<no row>"))
            return below;
    }
    return QStringLiteral("<no row>");
}

// Every value of the function tree's rows named `name`, in order.
QStringList treeValues(const QAbstractItemModel &model, const QString &name,
                       const QModelIndex &parent = QModelIndex())
{
    QStringList values;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, FunctionModel::FunctionName, parent);
        if (index.data().toString() == name)
            values << model.index(row, FunctionModel::FunctionValue, parent).data().toString();
        values << treeValues(model, name, index);
    }
    return values;
}

// The first lamp of a kind on the monitor's output table: 1 red (the
// output is off), 0 green, -1 no such row.
int outputLamp(SensorMonitorWidget &page, int type)
{
    for (const DetectionStatusItem &item : page.detectionModel()->detectionList()) {
        if (item.type == type && item.number == 1)
            return item.status ? 1 : 0;
    }
    return -1;
}

// The text of a PDF file, lines joined by blanks.
QString plainPdfText(const QString &path)
{
    return pdfText(path).simplified();
}

// What the scanner holds, as its reads answer it, without the project
// information (it carries the date of the write) and the configuration id.
QList<QByteArray> heldConfiguration(ScannerEmulator &emulator)
{
    const ConfigurationImage &image = emulator.state().image;
    QList<QByteArray> held;
    for (const QByteArray &code : DefaultConfiguration::settingSubCodes()) {
        if (code != "07" && code != "18")
            held << code + ":" + DefaultConfiguration::heldSetting(image, code);
    }
    for (int kind = ConfigurationImage::Protection; kind <= ConfigurationImage::Muting; ++kind) {
        const auto zoneKind = ConfigurationImage::ZoneKind(kind);
        int last = DefaultConfiguration::zoneCount(zoneKind);
        if (!image.zones[kind].isEmpty())
            last = qMax(last, image.zones[kind].lastKey() + 1);
        for (int number = 0; number < last; ++number) {
            const QByteArray zone = DefaultConfiguration::heldZone(image, zoneKind, number);
            // A zone without points is no zone, however it was kept.
            if (zone.mid(ConfigurationImage::ZoneDataLength) != ConfigurationImage::emptyPoints())
                held << QByteArray::number(kind) + "/" + QByteArray::number(number) + ":" + zone;
        }
    }
    for (int variant = 0; variant < ConfigurationImage::ReferenceVariantCount; ++variant) {
        const QByteArray written = image.referenceZones[variant];
        held << "R" + QByteArray::number(variant) + ":"
                    + (written.isEmpty() ? DefaultConfiguration::referenceZone(variant) : written);
    }
    return held;
}

} // namespace

class ValuesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void detectionWidthEverywhere_data();
    void detectionWidthEverywhere();
    void detectionWidthInMonitorAndReportPage_data();
    void detectionWidthInMonitorAndReportPage();
    void untouchedTransmitKeepsTheScanner_data();
    void untouchedTransmitKeepsTheScanner();
    void zeroDelaysReadTwentyMilliseconds();
    void lampsFollowTheObject();
    void eventRecorderWritesOneFileWhenProtectionTrips();

private:
    // A window with the sealed scanner profiles, or with a profile that
    // describes no sensing and start/restart editors.
    std::unique_ptr<MainWindow> makeWindow(bool withProfile = true);
    // Transmits what the editor holds, the question answered Yes; false
    // unless it succeeded.
    bool transmit(MainWindow &window);
    // Saves the report of the Confirm step or of the report page (its
    // "outputPDF" button) and returns its text.
    QString confirmPdf(MainWindow &window);
    QString reportPagePdf(MainWindow &window);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScannerEmulator> m_scanner;
    std::unique_ptr<QTemporaryDir> m_folder;
    QTemporaryDir m_partialPlugins;
};

std::unique_ptr<MainWindow> ValuesWindowTest::makeWindow(bool withProfile)
{
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        withProfile ? QStringLiteral(ZW_SEALED_PROFILES) : m_partialPlugins.path(), &m_desktop,
        &m_watcher, m_prompts.get()));
    window->resize(1280, 900);
    return window;
}

bool ValuesWindowTest::transmit(MainWindow &window)
{
    SensorEditionWidget *edition = window.editionPage();
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    m_prompts->answers << QMessageBox::Yes;
    edition->process()->transmitButton()->click();
    return SensorRig::waitFor([&] { return succeeded.count() + failed.count() > 0; },
                              TestProgram::ExchangeBoundMs)
           && succeeded.count() == 1 && SensorRig::waitFor([&window] {
                  return window.form()->stackedMode->currentIndex() == 0;
              });
}

QString ValuesWindowTest::confirmPdf(MainWindow &window)
{
    const QString path = m_folder->filePath(QStringLiteral("confirm.pdf"));
    QFile::remove(path);
    m_prompts->fileNames << path;
    window.editionPage()->confirmPage()->findChild<QPushButton *>("outputPDF")->click();
    return SensorRig::waitFor([&path] { return QFileInfo(path).size() > 0; }) ? plainPdfText(path)
                                                                              : QString();
}

QString ValuesWindowTest::reportPagePdf(MainWindow &window)
{
    const QString path = m_folder->filePath(QStringLiteral("report.pdf"));
    QFile::remove(path);
    m_prompts->fileNames << path;
    window.reportPage()->button(QStringLiteral("outputPDF"))->click();
    return SensorRig::waitFor([&path] { return QFileInfo(path).size() > 0; }) ? plainPdfText(path)
                                                                              : QString();
}

void ValuesWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    const QByteArray partial = profileWithoutSensingEditors();
    QVERIFY(!partial.isEmpty());
    QVERIFY(!writeSealedFile(m_partialPlugins.path(), QStringLiteral("qxr-50ec.set"), partial)
                 .isEmpty());
}

void ValuesWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_scanner = std::make_unique<ScannerEmulator>();
    QVERIFY(m_scanner->listen(0));
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void ValuesWindowTest::cleanup()
{
    m_scanner.reset();
    m_prompts.reset();
    m_folder.reset();
}

void ValuesWindowTest::detectionWidthEverywhere_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<double>("range");

    QTest::newRow("code 0") << 0 << "30"
                            << "2.1" << 2100.0;
    QTest::newRow("code 1") << 1 << "50"
                            << "3.3" << 3300.0;
    QTest::newRow("code 2") << 2 << "70"
                            << "5.3" << 5300.0;
    QTest::newRow("code 3") << 3 << "150"
                            << "5.3" << 5300.0;
    QTest::newRow("code 4") << 4 << "40"
                            << "2.8" << 2800.0;
}

void ValuesWindowTest::detectionWidthEverywhere()
{
    QFETCH(int, code);
    QFETCH(QString, width);
    QFETCH(QString, distance);
    QFETCH(double, range);
    const QString reportText
        = QStringLiteral("%1 [mm] (Max protection distance: %2 [m])").arg(width, distance);
    m_scanner->state().image.settings.insert("00", sensingWithWidth(code));

    const auto window = makeWindow();

    // The Function page, its distance label and the Area page's range.
    reachTransmitStep(*window, m_scanner->serverPort(), *m_prompts, true);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    QWidget *row = edition->functionPage()->findChild<QWidget *>("minDetectWidthWidget");
    QVERIFY(row);
    const auto *box = row->findChild<QComboBox *>();
    QVERIFY(box);
    QCOMPARE(box->currentText(), width + QStringLiteral(" mm"));
    const auto *label = edition->functionPage()->findChild<QLabel *>("maxProtectDist");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Max protection distance: %1 m").arg(distance));
    QCOMPARE(edition->areaPage()->protectionRange(), range);
    QCOMPARE(edition->functionPage()->minDetectWidth(), code);

    // The Confirm step's function report and its PDF.
    ConfirmWidget *confirm = edition->confirmPage();
    QCOMPARE(confirm->functionReport()->sensingTable()->value(0), reportText);
    QVERIFY2(confirmPdf(*window).contains(reportText), qPrintable(reportText));
}

void ValuesWindowTest::detectionWidthInMonitorAndReportPage_data()
{
    detectionWidthEverywhere_data();
}

void ValuesWindowTest::detectionWidthInMonitorAndReportPage()
{
    QFETCH(int, code);
    QFETCH(QString, width);
    QFETCH(QString, distance);
    const QString reportText
        = QStringLiteral("%1 [mm] (Max protection distance: %2 [m])").arg(width, distance);
    m_scanner->state().image.settings.insert("00", sensingWithWidth(code));
    const auto window = makeWindow();
    window->show();
    QVERIFY(connectWindow(*window, m_scanner->serverPort()));

    // The monitor's function view.
    FunctionModel &tree = *window->monitorPage()->functionModel();
    QVERIFY(SensorRig::waitFor([&tree] { return tree.rowCount() > 0; }));
    QCOMPARE(treeValue(tree, QStringLiteral("Min detection width")),
             width + QStringLiteral(" [mm]"));

    // The report page and its PDF.
    window->reportModeToggled(true);
    window->switchToReportMode();
    QVERIFY(
        SensorRig::waitFor([&window] { return window->form()->stackedMode->currentIndex() == 3; }));
    FunctionReportWidget *report = window->reportPage()->functionReport();
    QVERIFY(SensorRig::waitFor(
        [report, &reportText] { return report->sensingTable()->value(0) == reportText; }));
    QVERIFY2(reportPagePdf(*window).contains(reportText), qPrintable(reportText));
}

void ValuesWindowTest::untouchedTransmitKeepsTheScanner_data()
{
    QTest::addColumn<QByteArray>("subCode");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("throughProject");
    // The Function page's boxes that show the held value as no row.
    QTest::addColumn<QStringList>("emptyBoxes");
    // Without the profile's descriptors the Function page has no width,
    // auxiliary output and start/restart editors: the values go back as
    // they came.
    QTest::addColumn<bool>("withProfile");

    QTest::newRow("read and transmitted")
        << QByteArray() << QByteArray() << false << QStringList() << true;
    QTest::newRow("saved, opened offline and transmitted")
        << QByteArray() << QByteArray() << true << QStringList() << true;
    const QByteArray outputsHeld = sensingWithOutputs(1, "0203");
    QTest::newRow("without the profile's editors, read and transmitted")
        << QByteArray("00") << outputsHeld << false << QStringList() << false;
    QTest::newRow("without the profile's editors, saved, opened offline and transmitted")
        << QByteArray("00") << outputsHeld << true << QStringList() << false;
    // Codes that no list offers: shown as none, and written back as they
    // came.
    QTest::newRow("unknown width code")
        << QByteArray("00") << sensingWithWidth(0x46) << false << QStringList() << true;
    const QByteArray sensing = DefaultConfiguration::settingData("00");
    const QByteArray interlock = DefaultConfiguration::settingData("04");
    const QByteArray muting = DefaultConfiguration::settingData("06");
    // Each protection's interlock record is 8 characters, its muting record
    // 16.
    const QByteArray unknownDelay = sensing.left(2) + "05" + sensing.mid(4);
    const QByteArray unknownInterlockDelay = "000100FF" + interlock.mid(8);
    const QByteArray unknownMuting = "0000"
                                     "0023"
                                     "0BB8"
                                     "0001"
                                     + muting.mid(16);
    const QByteArray unknownSequence = "0007" + muting.mid(4);
    const QStringList mutingBoxes{"inputInterval1", "mutingPeriod1", "overridePeriod1"};
    QTest::newRow("unknown area input delay code")
        << QByteArray("00") << unknownDelay << false << QStringList{"areaInputDelay"} << true;
    QTest::newRow("unknown area input delay code, through a project")
        << QByteArray("00") << unknownDelay << true << QStringList{"areaInputDelay"} << true;
    QTest::newRow("unknown interlock delay code")
        << QByteArray("04") << unknownInterlockDelay << false << QStringList{"delay1"} << true;
    QTest::newRow("unknown muting periods")
        << QByteArray("06") << unknownMuting << false << mutingBoxes << true;
    QTest::newRow("unknown muting periods, through a project")
        << QByteArray("06") << unknownMuting << true << mutingBoxes << true;
    QTest::newRow("unknown muting input sequence")
        << QByteArray("06") << unknownSequence << false << QStringList{"inputSequence1"} << true;
}

void ValuesWindowTest::untouchedTransmitKeepsTheScanner()
{
    QFETCH(QByteArray, subCode);
    QFETCH(QByteArray, payload);
    QFETCH(bool, throughProject);
    QFETCH(QStringList, emptyBoxes);
    QFETCH(bool, withProfile);
    if (!subCode.isEmpty())
        m_scanner->state().image.settings.insert(subCode, payload);
    const QList<QByteArray> before = heldConfiguration(*m_scanner);
    QList<PromptCall> warnings;
    m_prompts->onPrompt = [&warnings](const PromptCall &call) {
        if (call.icon == QMessageBox::Warning)
            warnings << call;
    };

    auto window = makeWindow(withProfile);
    reachTransmitStep(*window, m_scanner->serverPort(), *m_prompts, true);
    if (QTest::currentTestFailed())
        return;
    FunctionSelector *function = window->editionPage()->functionPage();
    QCOMPARE(function->hasMinDetectWidthEditor(), withProfile);
    QCOMPARE(function->hasAuxiliaryOutput1Editor(), withProfile);
    if (!withProfile) {
        // The width held (code 1, 50 mm) where the pages and the review
        // still show it.
        const auto *label = function->findChild<QLabel *>("maxProtectDist");
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Max protection distance: 3.3 m"));
        QCOMPARE(window->editionPage()->areaPage()->protectionRange(), 3300.0);
        QCOMPARE(window->editionPage()->confirmPage()->functionReport()->sensingTable()->value(0),
                 QStringLiteral("50 [mm] (Max protection distance: 3.3 [m])"));
    }
    if (payload == sensingWithWidth(0x46)) {
        QWidget *row = function->findChild<QWidget *>("minDetectWidthWidget");
        QVERIFY(row && row->findChild<QComboBox *>());
        QCOMPARE(row->findChild<QComboBox *>()->currentText(), QString());
        QCOMPARE(function->minDetectWidth(), 0x46);
    }
    for (const QString &name : emptyBoxes) {
        const auto *box = function->findChild<QComboBox *>(name);
        QVERIFY2(box, qPrintable(name));
        QVERIFY2(box->count() > 0, qPrintable(name));
        QCOMPARE(box->currentText(), QString());
    }
    // The Confirm step's report shows the unknown delay as the page does:
    // no text, never another row's.
    if (emptyBoxes.contains(QStringLiteral("areaInputDelay")))
        QCOMPARE(window->editionPage()->confirmPage()->functionReport()->sensingTable()->value(2),
                 QString());
    if (throughProject) {
        const QString path = m_folder->filePath(QStringLiteral("read.kzp"));
        m_prompts->fileNames << path;
        window->form()->actionSave_As->trigger();
        QVERIFY(QFile::exists(path));
        window.reset();
        QVERIFY(SensorRig::waitFor([this] { return m_scanner->clientCount() == 0; }));
        window = makeWindow(withProfile);
        window->show();
        m_prompts->fileNames << path;
        window->form()->action_Open->trigger();
        QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
        for (const QString &name : emptyBoxes) {
            const auto *box = window->editionPage()->functionPage()->findChild<QComboBox *>(name);
            QVERIFY2(box, qPrintable(name));
            QCOMPARE(box->currentText(), QString());
        }
        reachTransmitStep(*window, m_scanner->serverPort(), *m_prompts, false);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(transmit(*window), qPrintable(m_prompts->texts().join('\n')));
    QVERIFY(!m_scanner->requestLog().isEmpty());
    const QList<QByteArray> after = heldConfiguration(*m_scanner);
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i), before.at(i));
    QVERIFY(m_scanner->protocolFaults().isEmpty());
    // Nothing was changed, so nothing was named.
    QStringList warned;
    for (const PromptCall &call : qAsConst(warnings))
        warned << call.text + QLatin1Char(' ') + call.informativeText;
    QVERIFY2(warned.filter(SettingAlterations::heading()).isEmpty(), qPrintable(warned.join('\n')));
}

void ValuesWindowTest::zeroDelaysReadTwentyMilliseconds()
{
    // Area 1's protection and warning zones with on and off delay 0.
    for (const auto kind : {ConfigurationImage::Protection, ConfigurationImage::Warning}) {
        QByteArray zone = DefaultConfiguration::zone(kind, 0);
        zone.replace(4, 4, "0000");
        m_scanner->state().image.zones[kind].insert(0, zone);
    }
    const auto window = makeWindow();
    reachTransmitStep(*window, m_scanner->serverPort(), *m_prompts, true);
    if (QTest::currentTestFailed())
        return;
    SensorEditionWidget *edition = window->editionPage();
    const QSharedPointer<AreaObject> area = edition->localAreas().at(1);
    for (const int kind : {int(RegionType::ProtectionRegion), int(RegionType::WarningRegion)}) {
        const RegionObject *region = area->regionObject(kind, 0);
        QVERIFY(region);
        QCOMPARE(region->onDelay(), 0);
        QCOMPARE(region->offDelay(), 0);
    }

    // The Area page's editors of the region parameters.
    edition->areaPage()->areaSelector()->setCurrentSelectedIndex(1);
    int delayBoxes = 0;
    for (const QComboBox *box : edition->areaPage()->findChildren<QComboBox *>()) {
        if (box->count() == 100) {
            ++delayBoxes;
            QCOMPARE(box->currentText(), QStringLiteral("20 ms"));
        }
    }
    QVERIFY(delayBoxes >= 2);

    // Confirm's area report, both rows.
    // (it shows one area at a time: area 1, after the reference area).
    AreaReportWidget *areaReport = edition->confirmPage()->areaReport();
    areaReport->updateArea(1);
    QCOMPARE(areaReport->areaTable()->rowCount(), 5);
    for (int row = 3; row < 5; ++row)
        QCOMPARE(areaReport->areaTable()->value(row), QStringLiteral("ON: 20, OFF: 20"));
    // The PDF.
    const QString pdf = confirmPdf(*window);
    QVERIFY(pdf.contains(QStringLiteral("20 [ms]")));
    QVERIFY(!pdf.contains(QStringLiteral("290 [ms]")));

    // The monitor's function view, back in monitoring with the object away.
    window->switchToMonitoringMode(true);
    window->modeSelector()->setMonitorChecked(true, true);
    FunctionModel &tree = *window->monitorPage()->functionModel();
    QVERIFY(SensorRig::waitFor(
        [&tree] { return treeValues(tree, QStringLiteral("On:")).size() >= 2; }));
    QCOMPARE(treeValues(tree, QStringLiteral("On:")), QStringList({"20 ms", "20 ms"}));
    QCOMPARE(treeValues(tree, QStringLiteral("Off:")), QStringList({"20 ms", "20 ms"}));
}

void ValuesWindowTest::lampsFollowTheObject()
{
    SceneClock &clock = m_scanner->state().scene.clock();
    clock.setElapsedMs(SceneLayout::OutsideMs);
    const auto window = makeWindow();
    window->show();
    QVERIFY(connectWindow(*window, m_scanner->serverPort()));
    SensorMonitorWidget *page = window->monitorPage();
    const auto lamp = [page](int type) {
        return outputLamp(*page, type);
    };
    const int protection = DetectionTableModel::OSSDStatusType;
    const int warning = DetectionTableModel::WARNStatusType;

    // Outside both fields: both lamps green.
    QVERIFY(SensorRig::waitFor([&] { return lamp(protection) == 0 && lamp(warning) == 0; }));

    // Inside the warning field only: the warning lamp red.
    clock.setElapsedMs(SceneLayout::InsideWarningMs);
    QVERIFY(SensorRig::waitFor([&] { return lamp(protection) == 0 && lamp(warning) == 1; }));

    // Inside the protection field: the protection lamp red.
    clock.setElapsedMs(SceneLayout::InsideProtectionMs);
    QVERIFY(SensorRig::waitFor([&] { return lamp(protection) == 1 && lamp(warning) == 1; }));
    window->monitorPage()->setDocksVisible(true);
    QVERIFY(window->grab().save(QCoreApplication::applicationDirPath()
                                + QStringLiteral("/values-window-protection-lamp.png")));

    // Out again: both lamps green.
    clock.setElapsedMs(SceneLayout::CycleMs + SceneLayout::OutsideMs);
    QVERIFY(SensorRig::waitFor([&] { return lamp(protection) == 0 && lamp(warning) == 0; }));
}

void ValuesWindowTest::eventRecorderWritesOneFileWhenProtectionTrips()
{
    SceneClock &clock = m_scanner->state().scene.clock();
    clock.setElapsedMs(SceneLayout::OutsideMs);
    const auto window = makeWindow();
    window->show();
    QVERIFY(connectWindow(*window, m_scanner->serverPort()));
    SensorMonitorWidget *page = window->monitorPage();
    const int protection = DetectionTableModel::OSSDStatusType;
    QVERIFY(SensorRig::waitFor([&] { return outputLamp(*page, protection) == 0; }));

    // Armed through the Event Recorder page's start button.
    MonitorToolBox *toolBox = page->toolBox();
    toolBox->setCurrentIndex(MonitorToolBox::EventRecorderPage);
    EventLogRecorderWidget *recorder = toolBox->eventLogRecorder();
    QToolButton *start = nullptr;
    for (QToolButton *button : recorder->findChildren<QToolButton *>()) {
        if (button->toolTip() == QLatin1String("Start recording"))
            start = button;
    }
    QVERIFY(start && start->isEnabled());
    const QString folder = m_folder->filePath(QStringLiteral("events"));
    QVERIFY(QDir().mkpath(folder));
    m_prompts->fileNames << folder;
    start->click();
    QVERIFY(recorder->isRecording());
    const QStringList eventFiles{QStringLiteral("*.")
                                 + ProjectFileNames::measurementFileExtension()};
    const auto written = [&folder, &eventFiles] {
        return QDir(folder).entryList(eventFiles, QDir::Files).size();
    };

    // Scans with the protection output on reach the armed recorder.
    const int before = m_scanner->requestLog().size();
    QVERIFY(SensorRig::waitFor([&] { return m_scanner->requestLog().size() >= before + 3; }));
    QCOMPARE(written(), 0);
    QVERIFY(!recorder->isWritingFile());

    // The object enters the protection field: one event file.
    clock.setElapsedMs(SceneLayout::InsideProtectionMs);
    QVERIFY(SensorRig::waitFor([&] { return outputLamp(*page, protection) == 1; }));
    QVERIFY(SensorRig::waitFor([recorder] { return recorder->isWritingFile(); }));
    QVERIFY(SensorRig::waitFor([recorder] { return !recorder->isWritingFile(); },
                               TestProgram::ExchangeBoundMs));
    QVERIFY(recorder->lastFileSaved());
    QCOMPARE(written(), 1);
    QVERIFY(QFileInfo(QDir(folder).entryInfoList(eventFiles, QDir::Files).first()).size() > 0);

    // The output stays off: no further file while the recorder stays armed.
    const int after = m_scanner->requestLog().size();
    QVERIFY(SensorRig::waitFor([&] { return m_scanner->requestLog().size() >= after + 5; }));
    QVERIFY(recorder->isRecording());
    QVERIFY(!recorder->isWritingFile());
    QCOMPARE(written(), 1);
    recorder->stopRecordProcess();
    QVERIFY(!recorder->isRecording());
}

ZW_TEST_MAIN(ValuesWindowTest)
#include "tst_valueswindow.moc"
