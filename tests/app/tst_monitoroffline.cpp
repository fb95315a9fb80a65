#include "support_canvaslabels.h"
#include "support_connectionwindow.h"
#include "support_editionpages.h"
#include "support_monitorwindow.h"
#include "support_windowlogin.h"
#include "support_wrongdevice.h"
#include "testprogram.h"

#include "areaview.h"
#include "detectiontablemodel.h"
#include "eventlogrecorderwidget.h"
#include "functionmodel.h"
#include "functiontexts.h"
#include "graphicsview.h"
#include "inputoutputwidget.h"
#include "linkdropschedule.h"
#include "logrecorderwidget.h"
#include "mainwindow.h"
#include "measurementmanager.h"
#include "measurementplotwidget.h"
#include "modecontroller.h"
#include "modeselection.h"
#include "monitortoolbox.h"
#include "outputhistories.h"
#include "plotareaform.h"
#include "plotframe.h"
#include "safetysensorsettings.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsPathItem>
#include <QHash>
#include <QMessageBox>
#include <QObject>
#include <QScrollBar>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <memory>

using namespace MonitorWindowSupport;

namespace {

// The enabled and checked state of every action of the window (menus
// included, through their menu actions), the mode selector's and the page
// shown: what a user can reach.
QStringList windowState(MainWindow &window)
{
    QStringList states;
    QHash<QString, int> seen;
    for (const QAction *action : window.findChildren<QAction *>()) {
        if (action->isSeparator())
            continue;
        QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
        if (const int earlier = seen[name]++)
            name += QStringLiteral(" #%1").arg(earlier);
        states << QStringLiteral("%1 enabled=%2 checked=%3")
                      .arg(name)
                      .arg(action->isEnabled())
                      .arg(action->isChecked());
    }
    const ModeSelection *selector = window.modeSelector();
    states << QStringLiteral("selector shown=%1 enabled=%2 configuration=%3 monitor=%4 report=%5")
                  .arg(selector->isVisible())
                  .arg(selector->isEnabled())
                  .arg(selector->isConfigurationChecked())
                  .arg(selector->isMonitorChecked())
                  .arg(selector->isReportChecked());
    states << QStringLiteral("page %1").arg(window.form()->stackedMode->currentIndex());
    states.sort();
    return states;
}

// The lines of one state that the other lacks, for the failure message.
QString stateDifference(const QStringList &actual, const QStringList &expected)
{
    QStringList lines;
    for (const QString &line : actual) {
        if (!expected.contains(line))
            lines << QStringLiteral("+ ") + line;
    }
    for (const QString &line : expected) {
        if (!actual.contains(line))
            lines << QStringLiteral("- ") + line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Top-level widgets on screen besides the window.
QStringList otherShownWindows(const MainWindow &window)
{
    QStringList shown;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != &window && widget->isVisible())
            shown << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                         + widget->windowTitle();
    }
    return shown;
}

// The general section's "Sensor Name" of a log.
QString recordedSensorName(const QString &fileName)
{
    MeasurementManager manager;
    QString name;
    QObject::connect(&manager, &MeasurementManager::sensorSettingsChanged,
                     [&name](SafetyData::SafetySensorSettings *settings) {
                         if (settings && settings->generalSetting())
                             name = settings->generalSetting()->sensorModel();
                     });
    return manager.openForReplay(fileName, true) ? name : QStringLiteral("<unreadable>");
}

// What the monitor page shows of a live stream, line by line: the scan's
// points, the I/O panel's fields, the contamination icon, the area drawn and
// its number, the output-status rows with their histories and the function
// view's rows.
QStringList liveDisplayState(SensorMonitorWidget &page)
{
    QStringList state;
    int points = 0;
    for (QGraphicsItem *item : page.liveScan()->itemGroup()->childItems()) {
        if (const auto *path = dynamic_cast<QGraphicsPathItem *>(item))
            points += path->path().elementCount();
    }
    state << QStringLiteral("scan points %1").arg(points);
    InputOutputWidget *panel = page.ioPanel();
    for (const char *name :
         {"areaNumber", "velocity", "patternNumber", "errorNumber", "errorMessage"})
        state << QStringLiteral("%1 \"%2\"").arg(QLatin1String(name), panelText(page, name));
    for (const char *name :
         {"errorNumberWidget", "errMessageGroupBox", "speedGroupBox", "patternGroupBox"}) {
        const auto *block = panel->findChild<QWidget *>(QLatin1String(name));
        state << QStringLiteral("%1 shown=%2")
                     .arg(QLatin1String(name))
                     .arg(block && !block->isHidden());
    }
    state << QStringLiteral("contamination shown=%1").arg(contaminationShown(page));
    state << QStringLiteral("current area %1").arg(page.currentArea());
    state << QStringLiteral("area drawn=%1 background=%2")
                 .arg(!page.areaView()->area().isNull())
                 .arg(page.areaView()->backgroundArea() != nullptr);
    for (const DetectionStatusItem &row : page.detectionModel()->detectionList())
        state << QStringLiteral("output row type %1 number %2 status %3 history %4")
                     .arg(row.type)
                     .arg(row.number)
                     .arg(row.status)
                     .arg(row.history.size());
    for (const OutputHistories::Kind kind : {OutputHistories::Protection, OutputHistories::Warning})
        state << QStringLiteral("history %1: %2")
                     .arg(kind)
                     .arg(page.outputHistories().history(kind, 0).size());
    FunctionModel &functions = *page.functionModel();
    for (int row = 0; row < functions.rowCount(); ++row)
        state << QStringLiteral("function row %1 (%2 rows)")
                     .arg(functions.index(row, FunctionModel::FunctionName).data().toString())
                     .arg(functions.rowCount(functions.index(row, 0)));
    return state;
}

} // namespace

// The monitor page without a live link: the offline function view of an
// open project, the clean start a failed connect or an offline monitor
// leaves, and the recording a lost link ends.
class MonitorOfflineTest : public MonitorWindowFixture
{
    Q_OBJECT

private slots:
    void offlineFunctionViewShowsTheOpenProject();
    void lostLinkEndsTheRecordingAndDisablesRecord();
    void failedConnectLeavesTheCleanStart_data();
    void failedConnectLeavesTheCleanStart();
    void offlineMonitorShowsTheCleanStart_data();
    void offlineMonitorShowsTheCleanStart();
};

// A link that ends while a log is recorded: the recording stops with the
// scans it took, one message names the file, the window is usable again, and
// Record cannot start a recording of nothing.
void MonitorOfflineTest::lostLinkEndsTheRecordingAndDisablesRecord()
{
    const auto window = makeWindow();
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    QVERIFY(connectToScanner(*window));
    page->toolBox()->setCurrentIndex(MonitorToolBox::RecorderPage);
    LogRecorderWidget *recorder = page->toolBox()->logRecorder();
    auto *record = recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"));
    QVERIFY(SensorRig::waitFor(
        [recorder, record] { return recorder->isEnabled() && record->isEnabled(); }));

    const QString logName = m_logs.filePath(QStringLiteral("cut-off.dsx"));
    m_prompts->fileNames = QStringList{logName};
    record->click();
    QVERIFY(page->isRecording());
    QVERIFY(!window->modeSelector()->isEnabled());
    QVERIFY(waitForReplies(10));
    const int messagesBefore = m_prompts->calls.size();
    LinkDropSchedule drop(*m_scanner, 1);
    QVERIFY(SensorRig::waitFor([page] { return !page->isRecording(); }));
    QVERIFY(drop.hasDropped());
    QVERIFY(SensorRig::waitFor(
        [this, messagesBefore] { return m_prompts->calls.size() > messagesBefore; }));
    const QStringList told = m_prompts->texts().mid(messagesBefore);
    const int recorded = recordsWithRanges(logName);
    QVERIFY2(recorded >= 9, qPrintable(QString::number(recorded)));
    const QString expected
        = QStringLiteral("The connection to the sensor ended, so the recording was stopped.\n"
                         "The scans recorded until then, %1 in all, were kept in %2.")
              .arg(recorded)
              .arg(QDir::toNativeSeparators(logName));
    QVERIFY2(told.contains(expected), qPrintable(told.join(QLatin1String(" | "))));
    QVERIFY(!QFile::exists(logName + QStringLiteral(".part")));
    // The log names the scanner it was taken from.
    QCOMPARE(recordedSensorName(logName),
             QString::fromLatin1(m_scanner->state().versionFields.value(0).trimmed()));

    // Offline: nothing to record, and the window is no longer locked.
    QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().isConnected(); }));
    QVERIFY(!recorder->isEnabled());
    QVERIFY(!page->toolBox()->eventLogRecorder()->isEnabled());
    QVERIFY(window->modeSelector()->isEnabled());
    QVERIFY(!page->isRecording());
    // Without a configuration of the window's own, the offline page shows
    // nothing of the link that ended: no function rows without their
    // response times, no area number.
    QCOMPARE(page->functionModel()->rowCount(), 0);
    QCOMPARE(panelText(*page, "areaNumber"), QString());
}

void MonitorOfflineTest::failedConnectLeavesTheCleanStart_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("told");
    const QString at = QStringLiteral("the sensor at 127.0.0.1, port %1");
    QTest::newRow("refused") << "refused"
                             << QStringLiteral("The application could not connect to ") + at
                                    + QStringLiteral(": the connection was refused.");
    QTest::newRow("closed at once") << "closed"
                                    << QStringLiteral("The application could not connect to ") + at
                                           + QStringLiteral(": the sensor closed the connection.");
    QTest::newRow("silent") << "silent"
                            << QStringLiteral("Connection failed.\nNo answer came from ") + at
                                   + QStringLiteral(".\nPlease restart the sensor.");
}

// A connect from the welcome page that fails (refused, a device that takes
// the link and closes it at once, one that never answers), then one to the
// scanner: after the failure the window is as a clean start leaves it (one
// box, nothing else on screen), and once connected it is as after a
// clean start's connect: the same actions, one set of axis labels drawn,
// and nothing on the canvas that a repaint of all of it would not draw.
void MonitorOfflineTest::failedConnectLeavesTheCleanStart()
{
    QFETCH(QString, failure);
    QFETCH(QString, told);

    // The states after a clean start and after its connect.
    QStringList cleanStart;
    QStringList cleanConnected;
    {
        const auto window = makeWindow();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The welcome page's Ethernet connect chooses the interface first.
        window->form()->actionEthernet_connection->setChecked(true);
        cleanStart = windowState(*window);
        QVERIFY(connectAndMonitor(*window));
        cleanConnected = windowState(*window);
    }
    startWithoutSettings();

    const auto window = makeWindow();
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    std::unique_ptr<WrongDevice> device;
    quint16 port = closedPort();
    if (failure != QLatin1String("refused")) {
        device = std::make_unique<WrongDevice>(
            failure == QLatin1String("closed") ? WrongDevice::ClosesAtOnce : WrongDevice::Silent);
        QVERIFY(device->isListening());
        port = device->port();
    }
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), port);
    QVERIFY(SensorRig::waitFor([this] { return !m_prompts->calls.isEmpty(); }));
    QVERIFY(SensorRig::waitFor([&window] {
        return !window->sensor().connection() && !window->connectionPanel().isConnecting();
    }));
    // Its attempts end once: one box, the reason told, nothing else shown
    // once what the end had queued was handled.
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(m_prompts->texts(),
             QStringList{told.contains(QLatin1String("%1")) ? told.arg(port) : told});
    QCOMPARE(otherShownWindows(*window), QStringList());
    const QStringList afterFailure = windowState(*window);
    QVERIFY2(afterFailure == cleanStart, qPrintable(stateDifference(afterFailure, cleanStart)));
    if (device)
        QVERIFY(device->accepted() >= 1);

    QVERIFY(connectAndMonitor(*window));
    QCOMPARE(m_prompts->texts().size(), 1);
    const QStringList connected = windowState(*window);
    QVERIFY2(connected == cleanConnected, qPrintable(stateDifference(connected, cleanConnected)));

    // One set of labels: each axis labels its lines once, "0mm" among them.
    GraphicsView *view = window->monitorPage()->plotArea()->plotFrame()->view();
    const QVector<PaintedText> labels = canvasLabels(*view);
    QSet<int> angles;
    for (const PaintedText &label : labels)
        angles.insert(label.angle);
    QCOMPARE(angles.size(), 2);
    for (const int angle : qAsConst(angles)) {
        const QStringList axis = labelsAtAngle(labels, angle);
        QCOMPARE(axis.count(QStringLiteral("0mm")), 1);
        QCOMPARE(QSet<QString>(axis.cbegin(), axis.cend()).size(), axis.size());
    }
    // What the window shows of the canvas is what a paint of all of it
    // draws, also once the view has moved (as a drag or a change of the
    // window's layout moves it): no label left behind where the view stood
    // before. The scans stop first, so that no new one is drawn between the
    // two looks.
    window->sensor().pauseMeasurement();
    QVERIFY(!shownViewport(*view).isNull());
    QTRY_VERIFY(shownViewport(*view) == repaintedViewport(*view));
    QScrollBar *across = view->horizontalScrollBar();
    QVERIFY(across->maximum() > across->minimum());
    across->setValue(across->value() + (across->value() > across->minimum() ? -120 : 120));
    QTRY_VERIFY(shownViewport(*view) == repaintedViewport(*view));
}

void MonitorOfflineTest::offlineMonitorShowsTheCleanStart_data()
{
    QTest::addColumn<bool>("fromConfiguration");
    QTest::addColumn<bool>("linkLost");
    QTest::newRow("Configuration, disconnect, Monitor") << true << false;
    QTest::newRow("Configuration, link lost, Monitor") << true << true;
    QTest::newRow("disconnect on Monitor") << false << false;
    QTest::newRow("link lost on Monitor") << false << true;
}

// The link ends (the user's Disconnect, or the scanner gone and not found
// again), on the monitor page or in Configuration: the offline monitor page
// then shows what it shows after a clean start, nothing of the link that is
// gone: no scan, lamp, output history, I/O state or area number. After a
// login the editor holds the scanner's configuration: the page shows it as
// after a clean start that opened it as a project.
void MonitorOfflineTest::offlineMonitorShowsTheCleanStart()
{
    QFETCH(bool, fromConfiguration);
    QFETCH(bool, linkLost);

    const auto window = makeWindow();
    window->show();
    QVERIFY(connectAndMonitor(*window));
    SensorMonitorWidget *page = window->monitorPage();
    // Live: a scan, the area, its number, output rows with their histories.
    QVERIFY(SensorRig::waitFor([page] {
        return scanDrawn(*page) && panelText(*page, "areaNumber") == QLatin1String("1")
               && !page->detectionModel()->detectionList().isEmpty()
               && page->detectionModel()->detectionList().constFirst().history.size() > 1;
    }));
    const QStringList live = liveDisplayState(*page);

    if (fromConfiguration) {
        logInBySelector(*window, *m_prompts);
        if (QTest::currentTestFailed())
            return;
    }
    // A lost link is told once the attempts to open it again have failed.
    const int told = m_prompts->calls.size() + (linkLost ? 1 : 0);
    if (linkLost) {
        m_scanner->stopListening();
        m_scanner->dropConnections();
    } else {
        window->form()->actionDisconnect->trigger();
    }
    QVERIFY(SensorRig::waitFor([this, &window, told] {
        return m_prompts->calls.size() >= told && !window->sensor().isConnected()
               && !window->connectionPanel().isConnecting();
    }));
    if (fromConfiguration) {
        QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::EditionPage));
        // What the login left unsaved is not saved.
        m_prompts->answers << QMessageBox::No;
        window->form()->actionMonitoring->trigger();
    }
    QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::MonitorPage));
    // A scan still on its way when the link closed has had its chance to be
    // shown.
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY(!scanDrawn(*page));
    QVERIFY(page->detectionModel()->detectionList().isEmpty());
    QCOMPARE(panelText(*page, "areaNumber"), QString());
    const QStringList offline = liveDisplayState(*page);
    QVERIFY(offline != live);

    // A clean start, with the configuration the window holds opened as a
    // project.
    const QString project = m_logs.filePath(QStringLiteral("held.kzp"));
    if (fromConfiguration) {
        QVERIFY(writeEditionProject(project, window->editionPage()->heldSettings(),
                                    window->editionPage()->localAreas()));
    }
    const auto clean = makeWindow();
    clean->show();
    if (fromConfiguration) {
        m_prompts->fileNames << project;
        clean->form()->action_Open->trigger();
        QCOMPARE(clean->form()->stackedMode->currentIndex(), int(ModeController::EditionPage));
    }
    clean->form()->actionMonitoring->trigger();
    QCOMPARE(clean->form()->stackedMode->currentIndex(), int(ModeController::MonitorPage));
    const QStringList cleanStart = liveDisplayState(*clean->monitorPage());
    QVERIFY2(offline == cleanStart, qPrintable(stateDifference(offline, cleanStart)));
}

// Offline with a project open, the function view shows the project's
// settings.
void MonitorOfflineTest::offlineFunctionViewShowsTheOpenProject()
{
    SourceConfiguration source;
    SafetyData::SafetySensorSettings project(*source.settings());
    project.sensingSetting()->setMinimumDetectionWidth(3);
    project.sensingSetting()->setAreaInputDelay(2);
    project.referenceMonitorSetting()->setEnabled(false);
    const QString path = m_logs.filePath(QStringLiteral("offline.kzp"));
    QVERIFY(writeEditionProject(path, &project, source.areas()));

    const auto window = makeWindow();
    window->show();
    m_prompts->fileNames << path;
    window->form()->action_Open->trigger();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    const SafetyData::SafetySensorSettings *held = window->editionPage()->heldSettings();
    QCOMPARE(held->sensingSetting()->minimumDetectionWidth(), 3);

    window->onMonitorActionTriggered();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 2);
    FunctionModel &functions = *window->monitorPage()->functionModel();
    QCOMPARE(functionValue(functions,
                           {QStringLiteral("Sensing"), QStringLiteral("Min detection width")}),
             minimumDetectionWidthText(3));
    QCOMPARE(
        functionValue(functions, {QStringLiteral("Sensing"), QStringLiteral("Area input delay")}),
        areaInputDelayText(2));
    QCOMPARE(functionValue(functions, {QStringLiteral("Reference monitor")}), enabledText(false));
}

ZW_TEST_MAIN(MonitorOfflineTest)
#include "tst_monitoroffline.moc"
