/*
 * Drives the monitor page with hand-made scan and status records and compares what its widgets and
 * models then show. Records enter by two paths, measurementReady() for live scans and
 * logPlayerMeasurementReady() for replayed ones, and several tests depend on the difference
 * between them. Each test starts on a page bound to a sensor without a connection; those that need
 * a scanner swap in a page bound to the emulator's sensor before they create their signal spies.
 * The helpers read the result back from the page: rows from the detection model, the scan from the
 * overlay's path, panel texts and icons by object name. Many checks are paired with a guard that
 * the starting state really differs, so that a test cannot pass on a page that did nothing.
 */
#include "support_recorderlogs.h"
#include "testprogram.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "areaview.h"
#include "detectiontablemodel.h"
#include "functionmodel.h"
#include "generalsetting.h"
#include "graphicsview.h"
#include "inputoutputwidget.h"
#include "interlocksetting.h"
#include "lnxinformation.h"
#include "logrecorderwidget.h"
#include "measurementplotwidget.h"
#include "monitortoolbox.h"
#include "mutingsetting.h"
#include "operationprogress.h"
#include "plotareaform.h"
#include "plotframe.h"
#include "referencemonitorsetting.h"
#include "regiontype.h"
#include "safetycatprotocol.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensormonitormachine.h"
#include "sensormonitorwidget.h"
#include "sensorreadmachine.h"
#include "sensorrig.h"

#include <QDockWidget>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

using Types = DetectionTableTypes;
using SafetyData::SafetyOperatingStatus;

namespace {

// Area numbers 0 to 3 name the rows 1 to 4 after the reference area.
constexpr int MaxAreas = 4;

// Fills in the data a connected scanner would report about itself. The values fit together: steps
// 0 to 1080 at 1440 steps per turn cover 1080 / 1440 × 360 = 270 degrees, the field of view, with
// front step 540 in the middle. Changing the step values also means changing the number of
// readings in scan().
void describeScanner(SafetySensor &sensor)
{
    LnxInformation *info = sensor.information();
    const QList<QPair<const char *, const char *>> values{
        {"max_areas", "4"},         {"max_regions", "8"},  {"max_range", "20000"},
        {"area_max_range", "6000"}, {"min_range", "0"},    {"field_of_view", "270"},
        {"front_step", "540"},      {"num_steps", "1440"}, {"first_step", "0"},
        {"last_step", "1080"}};
    for (const auto &value : values)
        info->setValue(QLatin1String(value.first), QLatin1String(value.second));
    // The geometry is derived from the values above, so this must come after the loop.
    sensor.updateScanGeometry();
}

// Area number 0 (row 1): two protection regions and one warning region.
void shapeFirstArea(SafetySensor &sensor)
{
    // Index 1, because index 0 holds the reference area. The region counts set here decide how
    // many output rows the tests expect: at most Protection 1, Protection 2 and Warning 1, however
    // long the status lists are.
    const QSharedPointer<AreaObject> area = sensor.areaAt(1);
    area->setRegionsCount(RegionType::ProtectionRegion, 2);
    area->setRegionsCount(RegionType::WarningRegion, 1);
}

// A scan with the same distance in each direction. The 1081 readings are one for each step from 0
// to 1080, both ends included, as described in describeScanner().
MeasurementResponse scan(bool rangesValid = true)
{
    MeasurementResponse response;
    response.ranges.fill(1500, 1081);
    response.rangesValid = rangesValid;
    return response;
}

// The default lists match the shape of area number 0, two protection outputs and one warning
// output, all on. The area number is taken as it is, so that tests can also pass negative numbers
// and numbers beyond the list.
SafetyOperatingStatus status(int area, const QList<bool> &ossd = {true, true},
                             const QList<bool> &warning = {true})
{
    SafetyOperatingStatus result;
    result.areaNumber = area;
    result.ossdStatus = ossd;
    result.warningStatus = warning;
    return result;
}

// A complete record as the live path takes it: a valid scan together with its status.
SafetyLogData record(int area, const QList<bool> &ossd = {true, true})
{
    return SafetyLogData(scan(), status(area, ossd));
}

// The output-status rows as "name=0|1".
QStringList rows(const SensorMonitorWidget &page)
{
    // Keeps the model's order, so comparing the list checks the order of the rows as well as their
    // names and states.
    QStringList names;
    for (const DetectionStatusItem &item : page.detectionModel()->detectionList())
        names << QStringLiteral("%1=%2")
                     .arg(DetectionTableModel::rowName(item.type, item.number))
                     .arg(item.status ? 1 : 0);
    return names;
}

// Declared ahead of its definition because scanDrawn() uses it first.
QPainterPath drawnPath(const MeasurementPlotWidget &overlay);

// Whether the live-scan overlay shows a scan (a cleared one draws nothing
// with an extent).
bool scanDrawn(const SensorMonitorWidget &page)
{
    // Both extents must be positive. Without a path, drawnPath() returns an empty one, whose
    // bounding rectangle has no size, so that case counts as not drawn.
    const QRectF bounds = drawnPath(*page.liveScan()).boundingRect();
    return bounds.width() > 0 && bounds.height() > 0;
}

// Returns the first path in the overlay's group that is not empty, or an empty path if there is
// none. The cast skips children of other item types.
QPainterPath drawnPath(const MeasurementPlotWidget &overlay)
{
    for (QGraphicsItem *item : overlay.itemGroup()->childItems()) {
        auto *path = dynamic_cast<QGraphicsPathItem *>(item);
        if (path && !path->path().isEmpty())
            return path->path();
    }
    return QPainterPath();
}

QString panelText(const SensorMonitorWidget &page, const char *name)
{
    const auto *label = page.ioPanel()->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<none>");
}

// Asks isHidden() and not isVisible(): in most tests the window is never shown, so isVisible()
// would be false for each widget, while isHidden() still tells whether the page hid this one. A
// widget that is not found counts as not shown.
bool panelShows(const SensorMonitorWidget &page, const char *name)
{
    const auto *widget = page.ioPanel()->findChild<QWidget *>(QLatin1String(name));
    return widget && !widget->isHidden();
}

// Needs built content, since plotArea() is null before that. It uses isHidden() for the same
// reason as panelShows().
bool contaminationShown(const SensorMonitorWidget &page)
{
    const auto *icon = page.plotArea()->findChild<QWidget *>(QStringLiteral("contamiWidget"));
    return icon && !icon->isHidden();
}

} // namespace

// The monitor page fed with records directly, offscreen: its display, the
// output histories and rows, the settings it shows and its procedure.
class MonitorPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for a function with
    // data once per row, so no page state carries over from one row to the next.
    void init();
    void cleanup();

    void contentWaitsForFirstUse();
    void canvasSettersStayQuiet_data();
    void canvasSettersStayQuiet();
    void stampCarriesNoPassword_data();
    void stampCarriesNoPassword();
    void referenceMonitorBackground_data();
    void referenceMonitorBackground();
    void startClearsOrKeepsAreas_data();
    void startClearsOrKeepsAreas();
    void restartWhileRunningUsesNewFlags();
    void stopStaysStopped();

    void firstRecordShowsItsArea();
    void areaChangeStartsFreshHistories();
    void areaOutsideTheList_data();
    void areaOutsideTheList();
    void outputRows_data();
    void outputRows();
    void historyKeepsLastHundred();
    void errorIndication_data();
    void errorIndication();
    void scanDrawnOnlyWithRanges();
    void scanGeometry_data();
    void scanGeometry();
    void nestedRecordIsDropped();
    void liveRecordsRecordedOnlyWhileConnected_data();
    void liveRecordsRecordedOnlyWhileConnected();
    void leavingThePlayerPage_data();
    void leavingThePlayerPage();
    void stopButtonClearsEverything();
    void newSessionCentresTheScanner();
    void docksShowTheirContentWhole();

private:
    // A page on a window with its docks, bound to the sensor, content built.
    SensorMonitorWidget *makePage(SafetySensor &sensor);
    // The same bound to a sensor connected to the emulator.
    bool makeConnectedPage();

    // The sensor without a connection that init() binds the page to. It must outlive the page,
    // which works on it.
    std::unique_ptr<SafetySensor> m_sensor;
    // Set only by makeConnectedPage(). It holds the emulator and the connected sensor, which then
    // takes the place of m_sensor for the page.
    std::unique_ptr<SensorRig> m_rig;
    // Owns the page as its central widget, so resetting the window deletes the page too.
    std::unique_ptr<QMainWindow> m_window;
    // Holds the prepared answers to prompts, such as the file name for a recording.
    std::unique_ptr<ScriptedPrompts> m_prompts;
    // Not owned here: the pointer is valid only as long as m_window holds the page.
    SensorMonitorWidget *m_page = nullptr;
};

// The order matters. The scanner is described before the page is bound to it, because the number
// of areas comes from that description, and the first area is shaped last, because areaAt(1) needs
// a list already sized for the scanner.
SensorMonitorWidget *MonitorPageTest::makePage(SafetySensor &sensor)
{
    describeScanner(sensor);
    // On a second call in the same test this deletes the earlier window together with its page, so
    // pointers and spies taken from the old page must not be used any more.
    m_window = std::make_unique<QMainWindow>();
    m_page = new SensorMonitorWidget;
    m_window->setCentralWidget(m_page);
    m_page->createDocks(m_window.get());
    m_page->setSensor(&sensor);
    m_page->buildContent();
    shapeFirstArea(sensor);
    return m_page;
}

// Replaces the page from init() by one bound to the rig's sensor. On success m_sensor still exists
// but the page no longer uses it, so connected tests must look at m_rig->sensor. If the connection
// fails, it returns false and the old page stays, which is why callers wrap the call in QVERIFY.
bool MonitorPageTest::makeConnectedPage()
{
    m_rig = std::make_unique<SensorRig>();
    if (!m_rig->connect())
        return false;
    makePage(m_rig->sensor);
    return true;
}

// The prompts are created first and, in cleanup(), released last, so they are in place for the
// page's whole life.
void MonitorPageTest::init()
{
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_sensor = std::make_unique<SafetySensor>();
    makePage(*m_sensor);
}

// The window goes first because it deletes the page, which still refers to a sensor, either the
// rig's or m_sensor. Only then may the rig and the sensor be released.
void MonitorPageTest::cleanup()
{
    m_window.reset();
    m_page = nullptr;
    m_rig.reset();
    m_sensor.reset();
    m_prompts.reset();
}

// Uses its own sensor, window and page, because init() has already built the content of the shared
// one. The page stands on the stack and is not handed to the window. The three are destroyed in
// reverse order, so the sensor goes last.
void MonitorPageTest::contentWaitsForFirstUse()
{
    SafetySensor sensor;
    describeScanner(sensor);
    QMainWindow window;
    SensorMonitorWidget page;
    page.createDocks(&window);
    page.setSensor(&sensor);
    QVERIFY(!page.isContentBuilt());
    // The areas are sized for the scanner when first asked for.
    const int rowsBefore = sensor.areaModel()->rowCount();
    // Four areas and the reference area make five rows. There are fewer before the page is asked,
    // and the call to allAreas() in the next check brings the list to five.
    QVERIFY(rowsBefore < MaxAreas + 1);
    QCOMPARE(page.allAreas().size(), MaxAreas + 1);
    QVERIFY(sensor.areaAt(0)->isReferenceArea());
    // Asking for the areas must not build the content. With no canvas yet, the zoom level comes
    // from the page itself and is the default.
    QVERIFY(!page.plotArea());
    QCOMPARE(page.zoomLevel(), SensorMonitorWidget::DefaultZoomLevel);

    // What the window sets before is kept and applied with the content.
    page.setZoomLevel(12);
    page.setSensorRotation(90.0);
    page.setSensorFlipped(true);
    page.setRecordersEnabled(true);
    page.setErrDistLimit(5000);
    // Answered from the stored value, as there is still no canvas to ask.
    QCOMPARE(page.zoomLevel(), 12);
    QVERIFY(!page.isRecording());
    // Both calls must cope with missing widgets, and neither may cause the content to be built.
    page.resetStatusIndication();
    page.clearMonitorView();
    QVERIFY(!page.isContentBuilt());

    // The first record builds the content by itself, without a call to buildContent(), and the
    // values set earlier must have reached the new canvas.
    page.measurementReady(record(0));
    QVERIFY(page.isContentBuilt());
    QCOMPARE(page.plotArea()->zoomLevel(), 12);
    QCOMPARE(page.plotArea()->sensorRotation(), 90.0);
    QVERIFY(page.plotArea()->isSensorFlipped());
    // Allowed before the content, the recorders start once live scans arrive.
    QVERIFY(!page.toolBox()->logRecorder()->isEnabled());
    // A default-made record is enough: it is the arrival of data at the tool box that enables the
    // recorder, not what the data holds.
    page.toolBox()->addData(SafetyLogData());
    QVERIFY(page.toolBox()->logRecorder()->isEnabled());
    QCOMPARE(page.currentArea(), 0);
    // The form: tool box with three pages, the first current; docks hidden
    // and not closable.
    QCOMPARE(page.toolBox()->count(), 3);
    QCOMPARE(page.toolBox()->currentIndex(), int(MonitorToolBox::RecorderPage));
    // The area view is disabled and has a maximum width of 0, so it exists for the page but takes
    // no room on the window.
    QVERIFY(!page.areaView()->isEnabled());
    QCOMPARE(page.areaView()->maximumWidth(), 0);
    for (QDockWidget *dock : {page.treeDock(), page.tableDock()}) {
        QVERIFY(dock->isHidden());
        QVERIFY(!dock->features().testFlag(QDockWidget::DockWidgetClosable));
    }
    // QMainWindow saves and restores its docks by object name, so changing these names would make
    // saved window states lose the docks.
    QCOMPARE(page.treeDock()->objectName(), QStringLiteral("treeDock"));
    QCOMPARE(page.tableDock()->objectName(), QStringLiteral("tableDock"));
}

void MonitorPageTest::canvasSettersStayQuiet_data()
{
    QTest::addColumn<QString>("setter");
    QTest::newRow("zoom") << "zoom";
    QTest::newRow("rotation") << "rotation";
    QTest::newRow("flip") << "flip";
}

// Setting a value through the page must change the canvas without any of the page's change
// signals, whereas a change made on the canvas itself must be signalled.
void MonitorPageTest::canvasSettersStayQuiet()
{
    QFETCH(QString, setter);
    QSignalSpy zoom(m_page, &SensorMonitorWidget::zoomLevelChanged);
    QSignalSpy rotation(m_page, &SensorMonitorWidget::sensorRotationChanged);
    QSignalSpy flip(m_page, &SensorMonitorWidget::sensorFlipped);
    if (setter == "zoom") {
        m_page->setZoomLevel(20);
        QCOMPARE(m_page->zoomLevel(), 20);
    } else if (setter == "rotation") {
        m_page->setSensorRotation(45.0);
        QCOMPARE(m_page->plotArea()->sensorRotation(), 45.0);
    } else {
        m_page->setSensorFlipped(true);
        QVERIFY(m_page->plotArea()->isSensorFlipped());
    }
    // The sum covers all three signals, so a setter that sends one of the other two is caught as
    // well.
    QCOMPARE(zoom.size() + rotation.size() + flip.size(), 0);

    // The canvas's own changes are relayed.
    m_page->plotArea()->setZoomLevel(30);
    QVERIFY(!zoom.isEmpty());
}

void MonitorPageTest::stampCarriesNoPassword_data()
{
    QTest::addColumn<QString>("shown");
    QTest::newRow("own set") << "own";
    QTest::newRow("borrowed set") << "borrowed";
    QTest::newRow("borrowed set deleted") << "deleted";
}

// sensorSettings() writes the stamp into the set it returns. The three rows cover the page's own
// set, a set borrowed from the caller and a borrowed set that was deleted while the page was
// showing it.
void MonitorPageTest::stampCarriesNoPassword()
{
    QFETCH(QString, shown);
    auto borrowed = std::make_unique<SafetyData::SafetySensorSettings>();
    borrowed->generalSetting()->setPassword(QStringLiteral("4711"));
    borrowed->generalSetting()->setAppVersion(QStringLiteral("Ver_0.9.0:Rev_1"));
    if (shown != "own")
        m_page->changeSensorIndication(borrowed.get());
    // The page was given a plain pointer and is not told about the deletion by this test. It must
    // notice by itself and return a valid set afterwards.
    if (shown == "deleted")
        borrowed.reset();

    SafetyData::SafetySensorSettings *stamped = m_page->sensorSettings();
    QVERIFY(stamped);
    // Only in the "borrowed" row may the two pointers be equal: there the stamp goes into the
    // caller's object and not into a copy. In the "deleted" row borrowed.get() is null, while the
    // returned set is not.
    QCOMPARE(stamped == borrowed.get(), shown == "borrowed");
    QCOMPARE(stamped->generalSetting()->appVersion(), QStringLiteral("Ver_1.0.0:Rev_244"));
    QCOMPARE(stamped->generalSetting()->password(), QString());
}

void MonitorPageTest::referenceMonitorBackground_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("reference monitor on") << true;
    QTest::newRow("reference monitor off") << false;
}

// With the reference monitor on, the reference area becomes the background of the area view and
// takes over the tolerance from the settings. With it off, the background is removed and the area
// keeps its own tolerance.
void MonitorPageTest::referenceMonitorBackground()
{
    QFETCH(bool, enabled);
    const QSharedPointer<AreaObject> reference = m_sensor->areaAt(0);
    // Whatever was shown before goes.
    m_page->areaView()->setBackgroundArea(m_sensor->areaAt(2).data());
    // Lives on the stack and is gone before cleanup() deletes the page, so the page has to bear
    // the loss of the set it shows.
    SafetyData::SafetySensorSettings settings;
    settings.referenceMonitorSetting()->setEnabled(enabled);
    settings.referenceMonitorSetting()->setTolerance(250);
    QSignalSpy changed(m_page, &SensorMonitorWidget::referMonitorEnableChanged);
    QSignalSpy finished(m_page, &SensorMonitorWidget::monitorTransitionFinished);

    m_page->changeSensorIndication(&settings);
    QCOMPARE(m_page->areaView()->backgroundArea(), enabled ? reference.data() : nullptr);
    // Compares two truth values: the tolerance must be 250 when enabled and must not be 250 when
    // disabled.
    QCOMPARE(reference->tolerance() == 250, enabled);
    QCOMPARE(m_page->referMonitorEnable(), enabled);
    // The page starts with the reference monitor off, so the "off" row changes nothing and sends
    // no change signal. The end of the transition is signalled once in both rows.
    QCOMPARE(changed.size(), enabled ? 1 : 0);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(m_page->shownSettings(), &settings);
    QCOMPARE(m_page->functionModel()->sensorSettings(), &settings);
}

void MonitorPageTest::startClearsOrKeepsAreas_data()
{
    QTest::addColumn<bool>("keepSettings");
    QTest::newRow("read again") << false;
    QTest::newRow("keep settings") << true;
}

// Clearing takes area number 0 from two protection regions and one warning region back to one and
// none, and drops the comment. With keepSettings all of that stays, but the protection range is
// set anew in both rows.
void MonitorPageTest::startClearsOrKeepsAreas()
{
    QFETCH(bool, keepSettings);
    const QSharedPointer<AreaObject> area = m_sensor->areaAt(1);
    area->setComment(QStringLiteral("kept"));
    // Gives each area a protection range of 1000 first, so that the later check shows the start
    // itself set ProtectionRange.
    for (const auto &each : m_sensor->allAreas())
        each->setProtectionRange(1000.0);
    // The spy must exist before the start, because without a connection the procedure is over
    // almost at once.
    QSignalSpy finished(m_page->procedure(), &QStateMachine::finished);

    m_page->startMonitorProcedure(false, keepSettings);
    // Checked straight after the call, without running the event loop: the areas are cleared, or
    // kept, before startMonitorProcedure() returns.
    QCOMPARE(area->comment(), keepSettings ? QStringLiteral("kept") : QString());
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), keepSettings ? 2 : 1);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), keepSettings ? 1 : 0);
    for (const auto &each : m_sensor->allAreas()) {
        for (const auto &region : *each) {
            // Only protection regions get the fixed range, so regions of other types are passed
            // over.
            if (region->zoneType() == RegionType::ProtectionRegion)
                QCOMPARE(region->maxRange(), SensorMonitorWidget::ProtectionRange);
        }
    }
    // Offline the procedure ends at its first step; the page then shows the
    // procedure's set.
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!m_page->isProcedureRunning());
    QCOMPARE(m_page->shownSettings(), m_page->procedure()->settings());
}

// A start during a running procedure stops it first and then starts it again with the flags of the
// second call. The first run is (false, false), which reads the settings, and the second (true,
// true), which sends NM and reads nothing.
void MonitorPageTest::restartWhileRunningUsesNewFlags()
{
    QVERIFY(makeConnectedPage());
    QSignalSpy stopped(m_page->procedure(), &QStateMachine::stopped);
    QSignalSpy finished(m_page->procedure(), &QStateMachine::finished);

    // Reading the settings: the procedure waits for the scanner. Each
    // setting reply is held back, so the read is still under way when the
    // procedure is checked, however busy the machine.
    QVERIFY(m_rig->emulator.addFaultRule(QStringLiteral("SR:delay=150*always")));
    m_page->startMonitorProcedure(false, false);
    // A first setting request at the emulator shows that the read has begun. The held-back reply
    // keeps it from ending before the next check.
    QVERIFY(SensorRig::waitFor([this] { return !m_rig->requests("SR").isEmpty(); }));
    QVERIFY(m_page->isProcedureRunning());
    // The restarted procedure meets a scanner that answers at once again.
    m_rig->emulator.clearFaultRules();

    // Qt Test also fails the test if an announced message does not come, so this line proves that
    // the second start found the procedure still running.
    QTest::ignoreMessage(QtInfoMsg, "monitor Machine is running.");
    m_page->startMonitorProcedure(true, true);
    QTRY_COMPARE(stopped.size(), 1);
    // Started again: now it returns the scanner to normal mode and skips the
    // read.
    QTRY_COMPARE(finished.size(), 1);
    // The first run was started without the normal-mode flag, so the single NM request must come
    // from the second run.
    QCOMPARE(m_rig->distinctRequests("NM").size(), 1);
    QVERIFY(m_rig->sensor.isMeasuring());
    // Still one stop: the restarted run ended by finishing and was not stopped again.
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!m_page->isProcedureRunning());
}

// The counterpart to the restart: a stop asked for by the user must end the procedure for good and
// take the reading of the settings with it.
void MonitorPageTest::stopStaysStopped()
{
    QVERIFY(makeConnectedPage());
    // Slow setting replies: the stop comes while the read is under way.
    QVERIFY(m_rig->emulator.addFaultRule(QStringLiteral("SR:delay=40*always")));
    QSignalSpy stopped(m_page->procedure(), &QStateMachine::stopped);
    m_page->startMonitorProcedure(false, false);
    // Two requests mean that the first reply was handled and the read is moving from one setting
    // to the next, so the stop really interrupts a sequence.
    QVERIFY(SensorRig::waitFor([this] { return m_rig->requests("SR").size() >= 2; }));
    QVERIFY(m_page->progressBox() && m_page->progressBox()->isVisible());

    // Taken right before the stop as the base for the count below. With 2 requests here, at most 3
    // may have arrived in the end.
    const int readsBefore = m_rig->requests("SR").size();
    m_page->stopMonitorProcedure();
    // The progress box closes within the call itself, before the state machine has reported its
    // stop.
    QVERIFY(m_page->progressBox()->isHidden());
    QTRY_COMPARE(stopped.size(), 1);
    // No restart: nothing runs after the stop has been handled.
    QVERIFY(!m_page->isProcedureRunning());
    QVERIFY(!m_page->procedure()->isRunning());
    // The read went with the procedure: only the request already on its
    // way is answered, and no live stream starts.
    QVERIFY(SensorRig::waitFor([this] { return !m_rig->sensor.readMachine()->isRunning(); }));
    QVERIFY(SensorRig::waitFor([this] { return m_rig->sensor.currentProtocol()->queuesEmpty(); }));
    // Whatever was sent, queued calls' requests among it, has come in.
    QVERIFY(m_rig->passMarker());
    // The count means something only after the waits above: with the read machine at rest, the
    // queues empty and the marker through, no request can still arrive late and go uncounted.
    QVERIFY(m_rig->requests("SR").size() <= readsBefore + 1);
    QVERIFY(m_rig->requests("AR").isEmpty());
    QVERIFY(!m_rig->sensor.isMeasuring());
}

// The record carries area number 0. The page and the function model keep that number, the sensor's
// list has the area at index 1, and the panel shows it counted from one, as "1".
void MonitorPageTest::firstRecordShowsItsArea()
{
    m_page->measurementReady(record(0));
    QCOMPARE(m_page->currentArea(), 0);
    QCOMPARE(m_page->areaView()->area(), m_sensor->areaAt(1));
    QCOMPARE(panelText(*m_page, "areaNumber"), QStringLiteral("1"));
    QCOMPARE(m_page->functionModel()->currentArea(), 0);
    QCOMPARE(rows(*m_page), (QStringList{"Protection 1=1", "Protection 2=1", "Warning 1=1"}));
}

// Histories belong to the area being shown. Three records of area 0 give three entries, and the
// first record of area 1 empties the histories and adds its own state, which leaves one.
void MonitorPageTest::areaChangeStartsFreshHistories()
{
    for (int i = 0; i < 3; ++i)
        m_page->measurementReady(record(0));
    QCOMPARE(m_page->outputHistories().history(OutputHistories::Protection, 0).size(), 3);
    m_page->measurementReady(record(1));
    QCOMPARE(m_page->outputHistories().history(OutputHistories::Protection, 0).size(), 1);
    QCOMPARE(m_page->areaView()->area(), m_sensor->areaAt(2));

    // After a reset the same area counts as new again.
    m_page->measurementReady(record(1));
    m_page->resetAreaView();
    // -1 stands for no area shown, so the next record of area 1 counts as a change although its
    // number is the same as before. Without the reset its history would have grown to three
    // entries.
    QCOMPARE(m_page->currentArea(), -1);
    QVERIFY(!m_page->areaView()->area());
    m_page->measurementReady(record(1));
    QCOMPARE(m_page->outputHistories().history(OutputHistories::Protection, 0).size(), 1);
    QCOMPARE(m_page->areaView()->area(), m_sensor->areaAt(2));
}

void MonitorPageTest::areaOutsideTheList_data()
{
    QTest::addColumn<int>("areaNumber");
    QTest::addColumn<QString>("panel");
    // The panel shows the number plus one, also for numbers that name no area: 3 gives "4" and
    // 1000 gives "1001". An empty text in this column means that the panel is not checked in that
    // row.
    QTest::newRow("last area") << MaxAreas - 1 << "4";
    QTest::newRow("beyond the list") << MaxAreas << "5";
    QTest::newRow("far beyond") << 1000 << "1001";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("very negative") << -7 << "";
}

// Area 0 is shown first, so that there is a picture to keep. A number outside the list becomes the
// current one but leaves the view on the area shown before, and the output rows disappear.
void MonitorPageTest::areaOutsideTheList()
{
    QFETCH(int, areaNumber);
    QFETCH(QString, panel);
    m_page->measurementReady(record(0));
    // With four areas the valid numbers are 0 to 3. The area with number n is at index n + 1 of
    // the sensor's list.
    const bool inList = areaNumber >= 0 && areaNumber < MaxAreas;

    m_page->measurementReady(record(areaNumber));
    QCOMPARE(m_page->currentArea(), areaNumber);
    QCOMPARE(m_page->areaView()->area(),
             inList ? m_sensor->areaAt(areaNumber + 1) : m_sensor->areaAt(1));
    if (!panel.isEmpty())
        QCOMPARE(panelText(*m_page, "areaNumber"), panel);
    // A number that names no area gives no rows at all.
    if (!inList)
        QVERIFY(rows(*m_page).isEmpty());
}

void MonitorPageTest::outputRows_data()
{
    QTest::addColumn<QList<bool>>("ossd");
    QTest::addColumn<QList<bool>>("warning");
    QTest::addColumn<QList<bool>>("muting");
    QTest::addColumn<QList<bool>>("reset");
    QTest::addColumn<bool>("mutingEnabled");
    QTest::addColumn<bool>("interlockEnabled");
    QTest::addColumn<bool>("lockout");
    QTest::addColumn<bool>("clean");
    QTest::addColumn<QStringList>("expected");

    const QList<bool> none;
    // Four protection states for two regions: the first two are used and the rest ignored. In the
    // same way only the first of the two warning states gets a row.
    QTest::newRow("longer lists: one row per region")
        << QList<bool>{true, false, true, true} << QList<bool>{false, true} << none << none << false
        << false << false << false
        << QStringList{"Protection 1=1", "Protection 2=0", "Warning 1=0"};
    // One state for two protection regions gives no protection rows at all, not even for the state
    // that is there. The warning list is judged separately and keeps its row.
    QTest::newRow("protection list shorter than the regions")
        << QList<bool>{true} << QList<bool>{true} << none << none << false << false << false
        << false << QStringList{"Warning 1=1"};
    QTest::newRow("empty lists") << none << none << none << none << false << false << false << false
                                 << QStringList{};
    // Muting and reset rows appear only for states that are set: {false, true} gives "Muting 2=1"
    // and no row for the first. The warning row is missing because its list is empty while the
    // area has one warning region.
    QTest::newRow("muting states while muting is on")
        << QList<bool>{true, true} << none << QList<bool>{false, true} << none << true << false
        << false << false << QStringList{"Protection 1=1", "Protection 2=1", "Muting 2=1"};
    QTest::newRow("muting states while muting is off")
        << QList<bool>{true, true} << none << QList<bool>{true, true} << none << false << false
        << false << false << QStringList{"Protection 1=1", "Protection 2=1"};
    // As with the protection list, one muting state for two protection regions gives no muting
    // row, although muting is on and the state is set.
    QTest::newRow("muting list shorter than the regions")
        << QList<bool>{true, true} << none << QList<bool>{true} << none << true << false << false
        << false << QStringList{"Protection 1=1", "Protection 2=1"};
    QTest::newRow("reset requests while interlock is on")
        << QList<bool>{false, false} << none << none << QList<bool>{true, false} << false << true
        << false << false << QStringList{"Protection 1=0", "Protection 2=0", "Reset1=1"};
    QTest::newRow("reset requests while interlock is off")
        << QList<bool>{false, false} << none << none << QList<bool>{true, true} << false << false
        << false << false << QStringList{"Protection 1=0", "Protection 2=0"};
    // Lockout and window cleaning are single flags of the status, not lists per region, so they
    // give rows even when all lists are empty.
    QTest::newRow("lockout and window cleaning")
        << none << none << none << none << false << false << true << true
        << QStringList{"Lockout=1", "Clean!=1"};
}

void MonitorPageTest::outputRows()
{
    QFETCH(QList<bool>, ossd);
    QFETCH(QList<bool>, warning);
    QFETCH(QList<bool>, muting);
    QFETCH(QList<bool>, reset);
    QFETCH(bool, mutingEnabled);
    QFETCH(bool, interlockEnabled);
    QFETCH(bool, lockout);
    QFETCH(bool, clean);
    QFETCH(QStringList, expected);

    SafetyData::SafetySensorSettings settings;
    // Enables a single muting setting, not the first one, and below does the same for interlock.
    // One enabled setting anywhere in the list must be enough to switch those rows on.
    settings.mutingSettings().at(3)->setEnabled(mutingEnabled);
    settings.interlockSettings().at(5)->setEnabled(interlockEnabled);
    // The settings must be shown before the record arrives, because they decide whether the muting
    // and reset states in it become rows.
    m_page->changeSensorIndication(&settings);
    SafetyOperatingStatus state = status(0, ossd, warning);
    state.mutingState = muting;
    state.resetRequest = reset;
    state.lockoutStatus = lockout;
    state.contaminationStatus = clean;
    m_page->logPlayerMeasurementReady(scan(), state);
    QCOMPARE(rows(*m_page), expected);
}

void MonitorPageTest::historyKeepsLastHundred()
{
    // Feeds one record more than the history holds, so exactly the first one must drop out. Output
    // 1 is on only in that first record, and output 2 is on in the odd ones.
    for (int i = 0; i <= OutputHistories::Length; ++i)
        m_page->measurementReady(record(0, {i == 0, i % 2 == 1}));
    const QQueue<qlonglong> first
        = m_page->outputHistories().history(OutputHistories::Protection, 0);
    QCOMPARE(first.size(), OutputHistories::Length);
    // The first record's state (1) is gone: only zeros remain.
    QCOMPARE(first.count(1), 0);
    const QQueue<qlonglong> second
        = m_page->outputHistories().history(OutputHistories::Protection, 1);
    QCOMPARE(second.size(), OutputHistories::Length);
    // With a length of 100 the records run from 0 to 100 and 1 to 100 remain. Record 1 is odd, so
    // the oldest entry is 1; record 100 is even, so the newest is 0. The second check relies on
    // the length being even.
    QCOMPARE(second.first(), 1);
    QCOMPARE(second.last(), 0);
    // The table shows the same history.
    QCOMPARE(m_page->detectionModel()->detectionList().at(1).history, second);
}

void MonitorPageTest::errorIndication_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("lockout");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("laserOff");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<QString>("detail");

    const QString contamination = SafetySensor::errorDetails().value(183);
    // Error numbers are shown in hexadecimal: 183 = 11 × 16 + 7 gives "B7", and 250 = 15 × 16 + 10
    // gives "FA".
    QTest::newRow("window sector at 205 degrees")
        << true << false << 183 << false << true << "B7" << contamination;
    QTest::newRow("lockout with a contamination number")
        << false << true << 183 << false << true << "B7" << contamination;
    QTest::newRow("error without catalogue text")
        << true << false << 250 << false << false << "FA" << QString();
    // The number alone shows nothing. It counts only together with the error or the lockout flag,
    // and either of the two is enough.
    QTest::newRow("no error") << false << false << 183 << false << false << QString() << QString();
    QTest::newRow("laser off") << false << false << 0 << true << false << QString() << "Laser off";
}

// Each row checks the picture, the error number, the message and the area number together, since
// one status decides all four.
void MonitorPageTest::errorIndication()
{
    QFETCH(bool, error);
    QFETCH(bool, lockout);
    QFETCH(int, number);
    QFETCH(bool, laserOff);
    QFETCH(bool, picture);
    QFETCH(QString, numberText);
    QFETCH(QString, detail);
    // Guards the test data: 183 must have a catalogue text and 250 must have none, otherwise the
    // rows would not cover two different cases.
    QVERIFY(!SafetySensor::errorDetails().value(183).isEmpty());
    QVERIFY(SafetySensor::errorDetails().value(250).isEmpty());

    // First area 1 shown, then an error picture, so that a status without
    // one must remove it.
    m_page->measurementReady(record(0));
    SafetyOperatingStatus before = status(0);
    before.errorStatus = true;
    before.lastErrorNumber = 180;
    m_page->measurementReady(SafetyLogData(scan(), before));
    QVERIFY(contaminationShown(*m_page));

    // A number beyond the list, so that only the panel tells it apart.
    SafetyOperatingStatus state = status(7);
    state.errorStatus = error;
    state.lockoutStatus = lockout;
    state.lastErrorNumber = number;
    state.laserOff = laserOff;
    m_page->measurementReady(SafetyLogData(scan(), state));
    QCOMPARE(contaminationShown(*m_page), picture);
    // The icon's label is checked as well as the frame around it: no pixmap may be left behind
    // when the picture is taken away.
    const auto *icon = m_page->plotArea()->findChild<QLabel *>(QStringLiteral("contamiLabel"));
    QCOMPARE(!icon->pixmap(Qt::ReturnByValue).isNull(), picture);
    QCOMPARE(panelShows(*m_page, "errorNumberWidget"), !numberText.isEmpty());
    if (!numberText.isEmpty())
        QCOMPARE(panelText(*m_page, "errorNumber"), numberText);
    QCOMPARE(panelShows(*m_page, "errMessageGroupBox"), !detail.isEmpty());
    if (!detail.isEmpty())
        QCOMPARE(panelText(*m_page, "errorMessage"), detail);
    // An error keeps the area number shown before.
    QCOMPARE(panelText(*m_page, "areaNumber"),
             error || lockout ? QStringLiteral("1") : QStringLiteral("8"));
}

// The second scan has a different distance, 700 instead of 1500, so drawing it would change the
// path. An unchanged path therefore proves that it was passed over.
void MonitorPageTest::scanDrawnOnlyWithRanges()
{
    m_page->measurementReady(SafetyLogData(scan(true), status(0)));
    QVERIFY(scanDrawn(*m_page));
    const QPainterPath drawn = drawnPath(*m_page->liveScan());
    // A scan without its error-distance flag leaves the last one drawn.
    MeasurementResponse nearer = scan(false);
    nearer.ranges.fill(700);
    m_page->measurementReady(SafetyLogData(nearer, status(0)));
    QCOMPARE(drawnPath(*m_page->liveScan()), drawn);
    m_page->clearMonitorView();
    QVERIFY(!scanDrawn(*m_page));
}

void MonitorPageTest::scanGeometry_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("live: the sensor's geometry") << true;
    QTest::newRow("replayed: the file's geometry") << false;
}

// Both rows feed the same response, which carries the file's geometry. The live path must replace
// that geometry with the sensor's, and the replay path must keep it.
void MonitorPageTest::scanGeometry()
{
    QFETCH(bool, live);
    // The file's scanner turned by a quarter against the connected one.
    const ScanGeometry fileGeometry(180, 1440, 0, 1080);
    // The front steps are 540 and 180, and 360 of 1440 steps are 90 degrees. If the two geometries
    // were equal, both rows would pass whichever one the page used.
    QVERIFY(!(fileGeometry == m_sensor->scanGeometry()));
    MeasurementResponse response = scan();
    response.setScanGeometry(fileGeometry);
    if (live)
        m_page->measurementReady(SafetyLogData(response, status(0)));
    else
        m_page->logPlayerMeasurementReady(response, status(0));

    // A separate overlay draws the same ranges with the geometry expected for this row, so the
    // paths can be compared without computing any coordinates here.
    MeasurementPlotWidget expected;
    MeasurementResponse reference = scan();
    reference.setScanGeometry(live ? m_sensor->scanGeometry() : fileGeometry);
    expected.PlotMeasurementResponse(reference);
    QCOMPARE(drawnPath(*m_page->liveScan()), drawnPath(expected));
    // The group was never put into a scene, which would otherwise own its items, so the test
    // deletes it.
    delete expected.itemGroup();
}

void MonitorPageTest::nestedRecordIsDropped()
{
    // A nested event loop inside the processing delivers another record.
    bool nested = false;
    // The model resets while the page is still working on a record, which makes this slot a way to
    // call measurementReady() from inside itself. The flag limits that to a single nested call,
    // because later records reset the model too.
    connect(m_page->detectionModel(), &QAbstractItemModel::modelReset, m_page, [this, &nested] {
        if (nested)
            return;
        nested = true;
        m_page->measurementReady(record(2));
    });
    m_page->measurementReady(record(0));
    QVERIFY(nested);
    // The nested record named area 2. Had it been processed, the current area would not be 0, or
    // the history would not hold exactly one entry.
    QCOMPARE(m_page->currentArea(), 0);
    QCOMPARE(m_page->outputHistories().history(OutputHistories::Protection, 0).size(), 1);
    // The lock was given back: the next record is processed.
    m_page->measurementReady(record(1));
    QCOMPARE(m_page->currentArea(), 1);
}

void MonitorPageTest::liveRecordsRecordedOnlyWhileConnected_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("disconnected") << false;
}

// The page displays live records with or without a connection, but passes them to the recorders
// only while the sensor is connected.
void MonitorPageTest::liveRecordsRecordedOnlyWhileConnected()
{
    QFETCH(bool, connected);
    if (connected) {
        QVERIFY(makeConnectedPage());
    }
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("live.dsx"));
    // Answers the recorder's question for a file name, so the start below goes ahead without a
    // dialog waiting for input.
    m_prompts->fileNames = QStringList{fileName};
    LogRecorderWidget *recorder = m_page->toolBox()->logRecorder();
    recorder->recordStartPressed();
    QVERIFY(recorder->isRecording());
    QVERIFY(m_page->isRecording());
    for (int i = 0; i < 3; ++i)
        m_page->measurementReady(liveRecord(i));
    // Replayed records never reach the recorders.
    m_page->logPlayerMeasurementReady(liveRecord(3).response, liveRecord(3).status);
    m_page->stopRecording();
    QVERIFY(!m_page->isRecording());
    // The scan is drawn in both rows. An empty recording therefore comes from the missing
    // connection and not from records that the page ignored.
    QVERIFY(scanDrawn(*m_page));

    const ReplayedLog log = replayLog(fileName);
    QVERIFY(log.opened);
    // Index 3 was only replayed and must be missing in both rows. Without a connection the file
    // can still be opened but holds no records.
    QCOMPARE(indexesOf(log), connected ? (QList<int>{0, 1, 2}) : QList<int>{});
}

void MonitorPageTest::leavingThePlayerPage_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected: the picture stays") << true;
    QTest::newRow("disconnected: the replay ends") << false;
}

// Leaving the player page ends the replay and clears the picture only when no scanner is
// connected. With one connected, the page stays as it is and live scans can take over.
void MonitorPageTest::leavingThePlayerPage()
{
    QFETCH(bool, connected);
    if (connected) {
        QVERIFY(makeConnectedPage());
    }
    m_page->toolBox()->setCurrentIndex(MonitorToolBox::PlayerPage);
    m_page->logPlayerMeasurementReady(scan(), status(0));
    QSignalSpy ended(m_page, &SensorMonitorWidget::measurementPlayEnded);
    // The player stopping by itself on its page keeps the last picture.
    emit m_page->toolBox()->measurementStopped();
    QCOMPARE(ended.size(), 0);

    // Switching the tool box page is what triggers the decision; the stop signal sent before it
    // had no effect on the display.
    m_page->toolBox()->setCurrentIndex(MonitorToolBox::RecorderPage);
    QCOMPARE(ended.size(), connected ? 0 : 1);
    QCOMPARE(m_page->currentArea(), connected ? 0 : -1);
    QCOMPARE(scanDrawn(*m_page), connected);
    QCOMPARE(m_page->areaView()->area().isNull(), !connected);
}

// Unlike the player's own stop, which keeps the last picture, the stop button clears the area,
// rows, scan, error number and contamination picture, even though the player page stays the
// current one.
void MonitorPageTest::stopButtonClearsEverything()
{
    SafetyOperatingStatus state = status(0);
    state.errorStatus = true;
    state.lastErrorNumber = 183;
    m_page->toolBox()->setCurrentIndex(MonitorToolBox::PlayerPage);
    QSignalSpy started(m_page, &SensorMonitorWidget::measurementPlayStarted);
    emit m_page->toolBox()->measurementStarted();
    QCOMPARE(started.size(), 1);
    m_page->logPlayerMeasurementReady(scan(), state);
    QVERIFY(contaminationShown(*m_page));
    QSignalSpy ended(m_page, &SensorMonitorWidget::measurementPlayEnded);

    emit m_page->toolBox()->logReplayStopped();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!contaminationShown(*m_page));
    QCOMPARE(m_page->currentArea(), -1);
    QVERIFY(rows(*m_page).isEmpty());
    QVERIFY(!scanDrawn(*m_page));
    QVERIFY(!panelShows(*m_page, "errorNumberWidget"));
}

// A monitoring session begins with the scanner in the middle of the canvas,
// wherever the canvas was moved to before.
void MonitorPageTest::newSessionCentresTheScanner()
{
    // The view has its real size only once the window is laid out and exposed, and both the
    // centring and the pixel positions below depend on that size.
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_page->setZoomLevel(400);
    GraphicsView *view = m_page->plotArea()->plotFrame()->view();
    view->centerOn(QPointF(3000, 2500));
    const QPoint middle = view->viewport()->rect().center();
    // Makes sure that the move above took effect. If the scanner were still near the middle, the
    // final check would prove nothing.
    QVERIFY((view->mapFromScene(QPointF(0, 0)) - middle).manhattanLength() > 50);

    // Settings are kept, as only the canvas matters here. The position is read right after the
    // call, so the centring has to happen at the start and not when the procedure ends.
    m_page->startMonitorProcedure(false, true);
    const QPoint scanner = view->mapFromScene(QPointF(0, 0));
    // The scanner sits at the scene's origin. Two pixels are allowed for rounding between scene
    // and view coordinates.
    QVERIFY2((scanner - middle).manhattanLength() <= 2,
             qPrintable(QStringLiteral("scanner at %1,%2, middle at %3,%4")
                            .arg(scanner.x())
                            .arg(scanner.y())
                            .arg(middle.x())
                            .arg(middle.y())));
}

// Stacked on the right of a 1280 × 800 window, the function tree keeps its
// columns apart and the output-status table shows every row, also when the
// table's dock was left low (as a window state of an earlier session may).
void MonitorPageTest::docksShowTheirContentWhole()
{
    SafetyData::SafetySensorSettings settings;
    m_page->changeSensorIndication(&settings);
    // Area 0 has two protection regions and one warning region, so the surplus states are ignored
    // and three rows remain.
    m_page->logPlayerMeasurementReady(scan(), status(0, {true, false, true}, {false, true}));
    QCOMPARE(rows(*m_page).size(), 3);
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_page->setDocksVisible(true);
    // Squeezes the table's dock to 60 pixels, too low for its rows. The second
    // setDocksVisible(true) has to give it enough height again although the dock is already
    // visible. The events are processed in between so that each layout step takes effect.
    m_window->resizeDocks({m_page->tableDock()}, {60}, Qt::Vertical);
    QCoreApplication::processEvents();
    m_page->setDocksVisible(true);
    QCoreApplication::processEvents();

    auto *table = m_page->tableDock()->findChild<QTableView *>();
    const int last = table->model()->rowCount() - 1;
    QVERIFY(last >= 2);
    // The bottom edge of the last row must lie within the viewport, which means that all rows are
    // visible without scrolling.
    QVERIFY2(table->rowViewportPosition(last) + table->rowHeight(last)
                 <= table->viewport()->height(),
             qPrintable(QStringLiteral("row %1 ends at %2 in %3 px")
                            .arg(last)
                            .arg(table->rowViewportPosition(last) + table->rowHeight(last))
                            .arg(table->viewport()->height())));

    auto *tree = m_page->treeDock()->findChild<QTreeView *>();
    const int gap = tree->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    int checked = 0;
    // indexBelow() goes from one displayed row to the next and into expanded branches only, so the
    // loop measures just what the user sees, nested entries included.
    for (QModelIndex index = tree->model()->index(0, 0); index.isValid();
         index = tree->indexBelow(index)) {
        // The text ends at least a gap before the next column begins.
        const int textEnd = tree->visualRect(index).left()
                            + tree->fontMetrics().horizontalAdvance(index.data().toString());
        QVERIFY2(textEnd + gap <= tree->columnViewportPosition(1),
                 qPrintable(index.data().toString()));
        ++checked;
    }
    // Guards against a collapsed or nearly empty tree, for which the loop would pass without
    // having measured much.
    QVERIFY(checked > 5);
}

// The test class is declared in this .cpp, so the code that moc generates for it has to be
// included here, after the class.
ZW_TEST_MAIN(MonitorPageTest)
#include "tst_monitorpage.moc"
