/*
 * Walks the confirm page through its General, Function and Area reports and checks the signals,
 * the saved PDF and the record of which areas were shown. EnteredPage sets up a page that is ready
 * for review, StepSignals notes the page's two signals in order, and ScriptedPrompts supplies file
 * names and keeps the dialogs for checking. The PDF is examined with the external tools pdftotext
 * and pdfimages. Saving a report changes the working directory, which the tests share, so init()
 * and cleanup() put it back.
 */
#include "areaobject.h"
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "confirmwidget.h"
#include "filesizelimit.h"
#include "generalreportwidget.h"
#include "lnxinformation.h"
#include "regionobject.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "support_wizardareas.h"
#include "testprogram.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Gives an empty text when the tool is missing, runs longer than a minute or reports an error.
// Callers therefore need a check that fails on empty output.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of area pictures in a PDF: its images less their masks, the
// logo every page starts with (the first image) and the small colour keys.
int pdfAreaPictureCount(const QString &path)
{
    int count = 0;
    QString logoSize;
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {"-list", path})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        // The third column is the type and the next two are width and height. This test also drops
        // the table's heading, its ruler line and the mask rows.
        if (columns.size() < 5 || columns.at(2) != QStringLiteral("image"))
            continue;
        const QString size = columns.at(3) + QLatin1Char('x') + columns.at(4);
        // The first image fixes the logo's size, and later images of that size are taken for the
        // logo again. A 32 pixel wide key is dropped by the width limit; an area picture exactly
        // as large as the logo would be missed.
        if (logoSize.isEmpty())
            logoSize = size;
        else if (size != logoSize && columns.at(3).toInt() >= 64)
            ++count;
    }
    return count;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The marker tells a missing file from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Records the two step signals of a confirm page by name, in order.
struct StepSignals
{
    // The handlers capture this but are tied to the page, so the page must not signal once the
    // recorder is gone.
    explicit StepSignals(ConfirmWidget &page)
    {
        QObject::connect(&page, &ConfirmWidget::allAreasConfirmed, &page,
                         [this] { names.append(QStringLiteral("confirmed")); });
        QObject::connect(&page, &ConfirmWidget::allAreasConfirmInsufficiency, &page,
                         [this] { names.append(QStringLiteral("insufficient")); });
    }
    // Empties the record, so the next call gives only what was signalled since.
    QStringList take()
    {
        const QStringList taken = names;
        names.clear();
        return taken;
    }
    QStringList names;
};

// A confirm page entered as the wizard enters it, with the reference area
// and three numbered areas of which the second is disabled.
struct EnteredPage
{
    EnteredPage()
    {
        areas.setReferenceMonitoring(true);
        areas.setArea(1, 2, 1, false);
        areas.setArea(2, 1, 0, false);
        areas.setArea(3, 1, 0, false);
        // The area keeps its region but is switched off, which lets the tests see that it is left
        // out of the pictures.
        areas.model().localArea(2)->setEnabled(false);
        areas.settings()->generalSetting()->setUserName(QStringLiteral("Confirm user"));
        page.resetSteps();
        page.setSensorSettings(areas.settings());
        // The count leaves out the reference area, while the list below includes it: 3 areas, 4
        // entries.
        page.setAreaCount(3);
        QVector<QSharedPointer<AreaObject>> list;
        for (int row = 0; row < areas.model().rowCount(); ++row)
            list.append(areas.model().localArea(row));
        page.setAllAreas(list);
        page.setProtectionCount(4);
        page.startReview();
    }
    QToolButton *button(const char *name) { return page.findChild<QToolButton *>(name); }

    // Declared before the page so that the settings outlive it, as the page was given a pointer to
    // them.
    WizardAreas areas{3};
    ConfirmWidget page;
};

} // namespace

// The confirm step: the order the user goes through the three reports,
// the signals that tell the wizard which one is shown, and the PDF report.
class ConfirmPageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void stepsInOrder();
    void enteringAgainAfterTheAreaPage();
    void areaPictures_data();
    void areaPictures();
    void reportFileNames_data();
    void reportFileNames();
    void reportOfTheConfiguration();
    void nameThatGrewASuffixIsAskedAgain();
    void failedReportKeepsTheOldFile();
    void allAreasShownOnceEveryAreaWasShown();

private:
    QString m_currentPath;
    QTemporaryDir m_dir;
};

void ConfirmPageTest::init()
{
    m_currentPath = QDir::currentPath();
}

void ConfirmPageTest::cleanup()
{
    // Leaves the temporary folder that a test may have made current, so the next test starts from
    // the same place.
    QDir::setCurrent(m_currentPath);
}

void ConfirmPageTest::stepsInOrder()
{
    EnteredPage t;
    StepSignals steps(t.page);
    QVERIFY(t.button("general")->isChecked());
    QVERIFY(t.button("function")->isEnabled());
    QVERIFY(!t.page.isAreaStepEnabled());
    QCOMPARE(t.page.currentPage(), int(ConfirmWidget::GeneralPage));

    // Area cannot be taken before Function was shown.
    t.button("areaConfig")->click();
    QCOMPARE(steps.take(), QStringList());
    t.button("function")->click();
    // One change of page gives two signals, and the last one tells where the page ended:
    // "confirmed" for the area report and "insufficient" for the other two.
    QCOMPARE(steps.take(), (QStringList{"insufficient", "insufficient"}));
    QCOMPARE(t.page.currentPage(), int(ConfirmWidget::FunctionPage));
    QVERIFY(t.page.isAreaStepEnabled());
    t.page.resize(900, 640);
    t.page.show();
    QVERIFY(t.page.grab().save(QCoreApplication::applicationDirPath()
                               + QStringLiteral("/wizard-confirm.png")));

    t.button("areaConfig")->click();
    QCOMPARE(steps.take(), (QStringList{"insufficient", "confirmed"}));
    QCOMPARE(t.page.currentPage(), int(ConfirmWidget::AreaPage));

    t.button("general")->click();
    // The first signal still belongs to the area page being left, the second to General.
    QCOMPARE(steps.take(), (QStringList{"confirmed", "insufficient"}));
    QCOMPARE(t.page.currentPage(), int(ConfirmWidget::GeneralPage));
    // The area page stays reachable once Function was shown.
    QVERIFY(t.page.isAreaStepEnabled());
}

void ConfirmPageTest::enteringAgainAfterTheAreaPage()
{
    EnteredPage t;
    t.button("function")->click();
    t.button("areaConfig")->click();
    // Recording starts after the clicks, so the record holds only what the reset itself signals.
    StepSignals steps(t.page);
    t.page.resetSteps();
    QCOMPARE(steps.take(), (QStringList{"confirmed", "insufficient"}));
    QVERIFY(!t.button("function")->isEnabled());
    QVERIFY(!t.page.isAreaStepEnabled());
    // Starting the review opens Function again, but Area stays closed until Function has been
    // shown anew.
    t.page.startReview();
    QVERIFY(t.button("function")->isEnabled());
    QVERIFY(!t.page.isAreaStepEnabled());
    // Entering from General changes nothing that signals.
    t.page.resetSteps();
    QCOMPARE(steps.take(), QStringList());
}

// The expected number is one for the reference area if monitoring is on, plus the enabled numbered
// areas: 1 + 2 = 3 in the first row. The third row shows that monitoring decides about the
// reference area and not its own enabled state.
void ConfirmPageTest::areaPictures_data()
{
    QTest::addColumn<bool>("monitoring");
    QTest::addColumn<bool>("referenceEnabled");
    QTest::addColumn<QVector<bool>>("enabled");
    QTest::addColumn<int>("pictures");
    QTest::newRow("monitoring on") << true << true << QVector<bool>{true, false, true} << 3;
    QTest::newRow("monitoring off") << false << true << QVector<bool>{true, false, true} << 2;
    QTest::newRow("reference disabled, monitoring on")
        << true << false << QVector<bool>{false, false, false} << 1;
    QTest::newRow("nothing") << false << false << QVector<bool>{false, false, false} << 0;
}

void ConfirmPageTest::areaPictures()
{
    QFETCH(bool, monitoring);
    QFETCH(bool, referenceEnabled);
    QFETCH(QVector<bool>, enabled);
    QFETCH(int, pictures);
    WizardAreas areas(3);
    QVector<QSharedPointer<AreaObject>> list{areas.model().localArea(0)};
    list.first()->setEnabled(referenceEnabled);
    for (int row = 1; row <= 3; ++row) {
        areas.model().localArea(row)->setEnabled(enabled.at(row - 1));
        list.append(areas.model().localArea(row));
    }
    // An empty pointer in the list must be passed over without a picture or a crash.
    list.append(QSharedPointer<AreaObject>());
    const QVector<QPixmap> found = ConfirmWidget::areaPictures(list, monitoring);
    QCOMPARE(found.size(), pictures);
    for (const QPixmap &picture : found)
        QVERIFY(!picture.isNull());
}

// ".pdf" is added unless the name already ends in it, in upper or lower case. Another suffix is
// kept, so "report.txt" becomes "report.txt.pdf".
void ConfirmPageTest::reportFileNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "report"
                               << "report.pdf";
    QTest::newRow("upper case") << "Report.PDF"
                                << "Report.PDF";
    QTest::newRow("other suffix") << "report.txt"
                                  << "report.txt.pdf";
}

void ConfirmPageTest::reportFileNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    EnteredPage t;
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    prompts.fileNames = QStringList{QDir(dir.path()).filePath(chosen)};
    t.page.outputPDFFile();
    const QString path = QDir(dir.path()).filePath(written);
    QCOMPARE(prompts.texts().last(),
             QStringLiteral("Report file %1 was saved.").arg(QDir::toNativeSeparators(path)));
    QVERIFY(fileBytes(path).startsWith("%PDF-"));
    // The folder must hold the report alone, with no file left over from writing it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(t.page.windowFilePath(), path);
    // The working directory follows the saved report. The canonical path is compared because the
    // temporary folder may be reached through a link.
    QCOMPARE(QDir::currentPath(), QFileInfo(dir.path()).canonicalFilePath());
}

void ConfirmPageTest::reportOfTheConfiguration()
{
    EnteredPage t;
    ScriptedPrompts prompts;
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("configuration.pdf"));
    prompts.fileNames = QStringList{path};
    // The proposed name is built from the working directory. The report is saved into this same
    // folder, so currentPath() still gives the expected value after the save.
    QDir::setCurrent(m_dir.path());
    t.page.outputPDFFile();

    const PromptCall &dialog = prompts.calls.first();
    QCOMPARE(dialog.kind, QStringLiteral("save"));
    QCOMPARE(dialog.title, QStringLiteral("Save project report"));
    QCOMPARE(dialog.directory, QDir::currentPath() + QStringLiteral("/Report file.pdf"));
    QCOMPARE(dialog.filter, QStringLiteral("Report File (*.pdf)"));
    QCOMPARE(dialog.defaultSuffix, QStringLiteral("pdf"));
    QCOMPARE(prompts.calls.last().icon, QMessageBox::Information);

    const QString text = runTool(QStringLiteral("pdftotext"), {path, "-"});
    // This must come before the checks for absent texts, which would also pass on the empty output
    // of a failed tool.
    QVERIFY(text.contains(QStringLiteral("Confirm user")));
    QVERIFY(!text.contains(QStringLiteral("Error logs")));
    QVERIFY(!text.contains(QStringLiteral("Detection logs")));
    // The reference area (monitoring on), areas 1 and 3.
    QCOMPARE(pdfAreaPictureCount(path), 3);
    // Without a sensor object the product name stays empty.
    QCOMPARE(t.page.productName(), QString());
    SafetySensor sensor;
    sensor.information()->setValue(QStringLiteral("product_name"), QStringLiteral("QXR-50EC"));
    // Taking the sensor away must give the empty name again, not one remembered from earlier.
    t.page.setSensor(nullptr);
    QCOMPARE(t.page.productName(), QString());
    t.page.setSensor(&sensor);
    QCOMPARE(t.page.productName(), QStringLiteral("QXR-50EC"));
}

// The user typed a name without a suffix, and the name with ".pdf" added belongs to an existing
// file. The page must ask again with the full name instead of replacing that file unasked.
void ConfirmPageTest::nameThatGrewASuffixIsAskedAgain()
{
    EnteredPage t;
    ScriptedPrompts prompts;
    const QString typed = QDir(m_dir.path()).filePath(QStringLiteral("again"));
    const QString existing = typed + QStringLiteral(".pdf");
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();

    // Cancelled at the second question: nothing is written.
    prompts.fileNames = QStringList{typed};
    t.page.outputPDFFile();
    // Both calls are file dialogs; no message about a saved file follows.
    QCOMPARE(prompts.calls.size(), 2);
    QCOMPARE(prompts.calls.at(1).directory, existing);
    QCOMPARE(fileBytes(existing), QByteArray("old"));
    QVERIFY(t.page.windowFilePath().isEmpty());

    prompts.calls.clear();
    prompts.fileNames = QStringList{typed, existing};
    t.page.outputPDFFile();
    // Two file dialogs and the closing message.
    QCOMPARE(prompts.calls.size(), 3);
    QVERIFY(fileBytes(existing).startsWith("%PDF-"));
    QCOMPARE(t.page.windowFilePath(), existing);
}

void ConfirmPageTest::failedReportKeepsTheOldFile()
{
    EnteredPage t;
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("kept.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old report") == 10);
    old.close();
    prompts.fileNames = QStringList{path};
    {
        // The limit is far below the size of a report, so writing fails midway. The block ends the
        // limit before the checks that follow.
        FileSizeLimit limit(2048);
        QVERIFY(limit.isSet());
        t.page.outputPDFFile();
    }
    QCOMPARE(prompts.texts().last(),
             QStringLiteral("%1 could not be saved: the disk is full.").arg(path));
    QCOMPARE(prompts.calls.last().icon, QMessageBox::Warning);
    QCOMPARE(fileBytes(path), QByteArray("old report"));
    // Hidden files are listed too, so a partly written file under a dotted name would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
    // The name was accepted, so the page took it.
    QCOMPARE(t.page.windowFilePath(), path);
}

void ConfirmPageTest::allAreasShownOnceEveryAreaWasShown()
{
    WizardAreas areas(3);
    areas.setReferenceMonitoring(true);
    areas.setArea(1, 2, 1, false);
    areas.setArea(2, 1, 0, false);
    areas.setArea(3, 1, 1, false);
    QVector<QSharedPointer<AreaObject>> list;
    for (int row = 0; row < areas.model().rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = areas.model().localArea(row);
        // The reference area in row 0 gets no circles. The shapes make the numbered areas valid,
        // which is checked below, and their centres differ: i = 1 in row 3 would give (1100, 300).
        for (int i = 0; row > 0 && i < area->size(); ++i) {
            if (auto *region = qobject_cast<RegionObject *>(area->regionAt(i)))
                region->addCircle(QPointF(900 + 200 * i, 100 * row), 500);
        }
        list.append(area);
    }
    SafetySensor sensor;
    sensor.information()->setValue(QStringLiteral("max_areas"), QStringLiteral("4"));
    sensor.information()->setValue(QStringLiteral("max_regions"), QStringLiteral("8"));
    ConfirmWidget page;
    page.setSensor(&sensor);
    // Enters the step in the same order as EnteredPage. It is kept as a function because the test
    // enters twice with the same page and areas.
    const auto enter = [&]() {
        page.resetSteps();
        page.setSensorSettings(areas.settings());
        page.setAreaCount(3);
        page.setAllAreas(list);
        page.setProtectionCount(4);
        page.startReview();
    };
    enter();
    AreaReportWidget *report = page.areaReport();
    QCOMPARE(report->parentWidget(), page.findChild<QStackedWidget *>("stackedWidget"));
    for (int row = 1; row <= 3; ++row)
        QVERIFY(report->areaModel()->localArea(row)->isValid());
    // The review starts at the reference area: the numbered ones are still
    // to be seen.
    QCOMPARE(report->currentAreaIndex(), 0);
    QVERIFY(!page.allAreasShown());

    page.resize(900, 640);
    page.show();
    // Area can be clicked only after Function was shown, so both clicks are needed to bring up the
    // report.
    page.findChild<QToolButton *>("function")->click();
    page.findChild<QToolButton *>("areaConfig")->click();
    QVERIFY(report->isVisible());
    QList<int> seen{report->currentAreaIndex()};
    // The answer has to stay false until the last area is on show: it is checked at areas 0, 1 and
    // 2, and turns true after the third click. The bound of 10 ends the loop if the button never
    // becomes disabled, and the comparison below then fails.
    while (report->nextButton()->isEnabled() && seen.size() < 10) {
        QVERIFY(!page.allAreasShown());
        report->nextButton()->click();
        seen << report->currentAreaIndex();
    }
    QCOMPARE(seen, (QList<int>{0, 1, 2, 3}));
    QVERIFY(page.allAreasShown());

    // Entering the step again starts the review over.
    enter();
    // Areas seen in the earlier review do not count for the new one.
    QVERIFY(!page.allAreasShown());
}

ZW_TEST_MAIN(ConfirmPageTest)
#include "tst_confirmpage.moc"
