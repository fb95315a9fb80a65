/*
 * Drives the report page against an emulated scanner and checks both the requests that reach the
 * scanner and what the log models, buttons and plot then show. The first two tests seed the
 * emulator's logs before connecting, because the page reads them over the connection. Reads are
 * asynchronous, so tests wait for a refresh button to be enabled again or for a model to change
 * before they go on. The last test needs no scanner: it hands the page ready-made entries and
 * saves pictures of it.
 */
#include "areaobject.h"
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "detectionitemplotter.h"
#include "detectionlogreportwidget.h"
#include "detectionlogview.h"
#include "errorlogmodel.h"
#include "filesizelimit.h"
#include "functionreportwidget.h"
#include "generalreportwidget.h"
#include "generalsetting.h"
#include "referencemonitorsetting.h"
#include "reportareapictures.h"
#include "reportwidget.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "support_reportfeed.h"
#include "support_scangeometry.h"
#include "testprogram.h"

#include <QGraphicsPathItem>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// A detection whose first output was off at that distance and step.
DetectionEntry outputOff(int area, int distance, int step)
{
    DetectionEntry entry;
    entry.areaNumber = area;
    entry.outputBits = 0x00;
    // Only the first of the five slots holds a measurement. The zero slots matter too: the scanner
    // test expects a marker for slot 0 and none for slot 1.
    entry.distances = {distance, 0, 0, 0, 0};
    entry.steps = {step, 0, 0, 0, 0};
    return entry;
}

// The report page fed and wired as the main window does, against the
// emulated scanner.
struct ScannerReport
{
    // Members are destroyed in reverse order, so the page goes before the configuration and the
    // sensor it was fed with. Keep the page last.
    SensorRig rig;
    SourceConfiguration source;
    ReportWidget page;

    bool connect()
    {
        // Without a connection the page stays unwired and unfed, so callers have to check the
        // result before using it.
        if (!rig.connect())
            return false;
        wire(rig, page);
        feed(page, rig.sensor, source);
        return true;
    }
};

// Makes Qt announce a language change while leaving every text as it was.
class PassThroughTranslator : public QTranslator
{
public:
    // Qt sends no language change event when an empty translator is installed, so this has to be
    // false.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *, const char *, int) const override
    {
        // A null string means "not found" to Qt, which then falls back to the next translator or
        // to the source text.
        return QString();
    }
};

} // namespace

class TestReportMode : public QObject
{
    Q_OBJECT

private slots:
    void reportModeAgainstScanner();
    void clearLogsOnScanner();
    void languageChangeRereadsErrors();
    void screenshots();
};

void TestReportMode::reportModeAgainstScanner()
{
    ScannerReport report;
    SensorRig &rig = report.rig;
    ReportWidget &page = report.page;
    rig.emulator.state().logs.currentErrors = {0x05, 0x17};
    rig.emulator.state().logs.pastErrors = {0x8E};
    rig.emulator.state().logs.detections = {outputOff(2, 1500, 300)};
    QVERIFY(report.connect());
    page.enterReportMode();
    QPushButton *refreshErrors = page.button(QStringLiteral("refreshErrorLog"));
    QPushButton *refreshDetections = page.button(QStringLiteral("refreshDetectionLog"));
    // Entering report mode disables both buttons at once, before the event loop has run, so nobody
    // can start a second read during the first.
    QVERIFY(!refreshErrors->isEnabled());
    QVERIFY(!refreshDetections->isEnabled());
    // The detection log is read last, so waiting for its button is enough; the error button must
    // be enabled by then.
    QVERIFY(SensorRig::waitFor([&]() { return refreshDetections->isEnabled(); }));
    QVERIFY(refreshErrors->isEnabled());
    const QList<QByteArray> requests = rig.distinctRequests();
    // Connecting sends requests of its own, so only the last two are compared: the error log
    // first, then the detection log.
    QCOMPARE(requests.mid(requests.size() - 2), (QList<QByteArray>{"ER02", "DL00"}));
    // Scanner codes count from 0: 05 is catalogue code 45.
    QCOMPARE(page.ramErrorModel()->index(0, 0).data().toString(), QStringLiteral("45"));
    // Row 1 is the second seeded code: 0x17 plus the offset 0x40 gives 0x57, whose text stands in
    // column 1.
    QCOMPARE(page.ramErrorModel()->index(1, 1).data().toString(),
             QStringLiteral("Normal and inverted area input signals mismatch.\n"
                            "Check the area input signals."));
    // Past errors go to the flash model with the same offset: 0x8E + 0x40 = 0xCE.
    QCOMPARE(page.flashErrorModel()->index(0, 0).data().toString(), QStringLiteral("CE"));
    DetectionLogReportWidget *logs = page.detectionLogPage();
    QCOMPARE(logs->view()->detectionModel()->highlightedRow(), 0);
    // The entry names area 2, so the plot must show the page's own area for that number, without a
    // click on the row.
    QCOMPARE(logs->shownArea(), logs->areaModel()->localArea(2));
    QVERIFY(logs->plotter().marker(0)->isVisible());
    QVERIFY(!logs->plotter().marker(1)->isVisible());
}

void TestReportMode::clearLogsOnScanner()
{
    ScannerReport report;
    SensorRig &rig = report.rig;
    ReportWidget &page = report.page;
    rig.emulator.state().logs.currentErrors = {0x05};
    rig.emulator.state().logs.detections = {outputOff(1, 1500, 0)};
    QVERIFY(report.connect());
    // A child of a hidden window never counts as visible, so the plot checks below need the page
    // shown.
    page.show();

    page.setCurrentIndex(1);
    QPushButton *refresh = page.button(QStringLiteral("refreshErrorLog"));
    QVERIFY(SensorRig::waitFor([&]() { return !page.ramErrorModel()->isEmpty(); }));
    page.button(QStringLiteral("clearErrorLog"))->click();
    QVERIFY(SensorRig::waitFor([&]() { return page.ramErrorModel()->isEmpty(); }));
    QCOMPARE(rig.distinctRequests("EC"), QList<QByteArray>{"EC00"});
    QCOMPARE(page.flashErrorModel()->index(0, 0).data().toString(), QStringLiteral("No Errors"));
    QVERIFY(!refresh->isEnabled());
    // click() does nothing on a disabled button, so the refresh has to wait until the clearing is
    // over.
    QVERIFY(SensorRig::waitFor([&]() { return refresh->isEnabled(); }));
    const int reads = rig.distinctRequests("ER").size();
    refresh->click();
    QVERIFY(SensorRig::waitFor([&]() { return rig.distinctRequests("ER").size() == reads + 1; }));
    QVERIFY(SensorRig::waitFor([&]() { return refresh->isEnabled(); }));
    // Reading again shows that the scanner's log is empty too; a surviving 0x05 would have filled
    // the model again.
    QVERIFY(page.ramErrorModel()->isEmpty());

    page.setCurrentIndex(2);
    DetectionLogReportWidget *logs = page.detectionLogPage();
    QVERIFY(SensorRig::waitFor([&]() { return !page.detectionLogs().isEmpty(); }));
    QVERIFY(logs->plot()->isVisible());
    page.button(QStringLiteral("clearDetectionLog"))->click();
    QVERIFY(SensorRig::waitFor([&]() { return page.detectionLogs().isEmpty(); }));
    QCOMPARE(rig.distinctRequests("DC"), QList<QByteArray>{"DC00"});
    // With no entry left the plot is hidden, and it must stay so after the refresh below.
    QVERIFY(!logs->plot()->isVisible());
    QPushButton *refreshLogs = page.button(QStringLiteral("refreshDetectionLog"));
    QVERIFY(!refreshLogs->isEnabled());
    QVERIFY(SensorRig::waitFor([&]() { return refreshLogs->isEnabled(); }));
    refreshLogs->click();
    QVERIFY(SensorRig::waitFor([&]() { return refreshLogs->isEnabled(); }));
    QVERIFY(page.detectionLogs().isEmpty());
    QVERIFY(!logs->plot()->isVisible());
}

void TestReportMode::languageChangeRereadsErrors()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    ReportWidget page;
    wire(rig, page);
    page.setSensor(&rig.sensor);
    page.setCurrentIndex(1);
    QVERIFY(SensorRig::waitFor([&]() { return rig.distinctRequests("ER").size() == 1; }));
    // The request is seen before its answer is handled. Waiting for the button ensures that a
    // later request comes from the language change.
    QVERIFY(SensorRig::waitFor(
        [&]() { return page.button(QStringLiteral("refreshErrorLog"))->isEnabled(); }));
    PassThroughTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::removeTranslator(&translator);
    // Installing and removing the translator each announce a change, so the check asks for at
    // least one further read, not for an exact number.
    QVERIFY(SensorRig::waitFor([&]() { return rig.distinctRequests("ER").size() >= 2; }));
    QCOMPARE(rig.requests("DL").size(), 0);
}

// Only the saving is checked, not the pixels; the pictures land beside the test executable for a
// person to look at.
void TestReportMode::screenshots()
{
    SourceConfiguration source;
    ReportWidget page;
    SafetySensor sensor;
    feed(page, sensor, source);
    page.resize(1200, 760);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QDir folder(QCoreApplication::applicationDirPath());
    page.setCurrentIndex(1);
    // These codes are already catalogue codes (0x45, not the scanner's 0x05), since they bypass
    // the scanner.
    page.updateErrorLog(errorLog({0x45, 0x57, 0xCE}, {0x70, 0xF0}));
    QVERIFY(page.grab().save(folder.filePath(QStringLiteral("report-errors.png"))));
    page.setCurrentIndex(2);
    page.updateDetectionLog({detection(1, 1800, 90), detection(2, 2600, 30)});
    QVERIFY(page.grab().save(folder.filePath(QStringLiteral("report-detection.png"))));
}

ZW_TEST_MAIN(TestReportMode)
#include "tst_reportmode.moc"
