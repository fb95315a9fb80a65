#include "owndisk.h"
#include "support_configfiles.h"
#include "support_editionpages.h"
#include "support_emulatorwindow.h"
#include "support_monitorwindow.h"
#include "testprogram.h"

#include "areaobject.h"
#include "areaview.h"
#include "detectiontablemodel.h"
#include "eventlogrecorderwidget.h"
#include "functionmodel.h"
#include "functiontexts.h"
#include "generalsettingwidget.h"
#include "graphicsview.h"
#include "interfacefont.h"
#include "logplayerwidget.h"
#include "logrecorderwidget.h"
#include "mainwindow.h"
#include "monitortoolbox.h"
#include "outputhistories.h"
#include "plotareaform.h"
#include "plotframe.h"
#include "regionobject.h"
#include "regiontype.h"
#include "safetysensorsettings.h"
#include "scene.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

using namespace MonitorWindowSupport;

namespace {

// The first output-status row of a kind and number; a row of unknown type
// when there is none.
DetectionStatusItem statusRow(SensorMonitorWidget &page, int type, int number)
{
    for (const DetectionStatusItem &item : page.detectionModel()->detectionList()) {
        if (item.type == type && item.number == number)
            return item;
    }
    return DetectionStatusItem();
}

QString evidencePath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

} // namespace

// Monitoring through the main window against the emulated scanner over
// loopback TCP, paced like a real scanner: the monitor procedure, the live
// display driven by the scanner's status, recording, and the replay of the
// recorded log through the same page; recorders that cannot write their
// files while the link goes on; the project's name on every page, and the
// canvas's axis labels and the tool box's looks across reconnects.
class MonitorWindowTest : public MonitorWindowFixture
{
    Q_OBJECT

private slots:
    void namedProjectShownOnEveryPageAndKept_data();
    void namedProjectShownOnEveryPageAndKept();
    void liveMonitoringRecordingAndReplay();
    void eventRecorderStopsAtItsFirstFailedFile();
    void oneSetOfAxisLabelsAfterReconnects_data();
    void oneSetOfAxisLabelsAfterReconnects();
    void recorderFailureKeepsTheLink_data();
    void recorderFailureKeepsTheLink();
    void toolLabelsKeepTheirWeightAfterReconnects();
    void toolButtonsLookTheSameAfterAReconnect();
};

// The event recorder armed on a folder that is gone when the walking
// object first switches the protection output off: one message names the
// event file and why, and the recorder is disarmed; later switch-offs try
// nothing more.
void MonitorWindowTest::eventRecorderStopsAtItsFirstFailedFile()
{
    const auto window = makeWindow();
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    QVERIFY(connectToScanner(*window));
    page->toolBox()->setCurrentIndex(MonitorToolBox::EventRecorderPage);
    EventLogRecorderWidget *recorder = page->toolBox()->eventLogRecorder();
    QVERIFY(SensorRig::waitFor([recorder] { return recorder->isEnabled(); }));

    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("events"));
    QVERIFY(QDir().mkpath(folder));
    m_prompts->fileNames = QStringList{folder};
    const int before = m_prompts->calls.size();
    recorder->findChildren<QToolButton *>().constFirst()->click();
    QVERIFY(recorder->isRecording());
    QVERIFY(QDir(folder).removeRecursively());
    // Scripted scans: the protection output on, then off, on and off again.
    MeasurementScript &script = m_scanner->state().measurement;
    script.ranges = QVector<int>(MeasurementScript::StepCount, 3000);
    for (const QByteArray outputs : {"00000000", "10000000", "00000000", "10000000"}) {
        script.ossd = outputs;
        QVERIFY(waitForReplies(10));
    }
    QVERIFY(SensorRig::waitFor([recorder] { return !recorder->isRecording(); }));

    QStringList messages;
    for (const PromptCall &call : m_prompts->calls.mid(before)) {
        if (call.kind == QLatin1String("message"))
            messages << call.text;
    }
    QCOMPARE(messages.size(), 1);
    const QRegularExpression expected(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QDir::toNativeSeparators(folder + QLatin1Char('/')))
        + QStringLiteral("[0-9_]+\\.dsx could not be saved: its folder does not exist\\.\n"
                         "The event recorder was stopped\\.")));
    QVERIFY2(expected.match(messages.first()).hasMatch(), qPrintable(messages.first()));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(recorder->isEnabled());
}

void MonitorWindowTest::oneSetOfAxisLabelsAfterReconnects_data()
{
    QTest::addColumn<bool>("cached");
    QTest::newRow("background picture") << true;
    QTest::newRow("drawn directly") << false;
}

// The grid's labels stand at the edges of the grid each background paint
// lays out. After three reconnects, repaints of parts of the view lay out
// one grid, the whole view's: one set of labels, never a second one at the
// edges of a part.
void MonitorWindowTest::oneSetOfAxisLabelsAfterReconnects()
{
    QFETCH(bool, cached);
    const auto window = makeWindow();
    window->resize(1280, 800);
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    for (int connection = 0; connection < 4; ++connection) {
        if (connection > 0) {
            window->connectionPanel().disconnectCurrent();
            QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().isConnected(); }));
        }
        QVERIFY(connectToScanner(*window));
        QVERIFY(waitForReplies(3));
    }
    GraphicsView *view = page->plotArea()->plotFrame()->view();
    QWidget *viewport = view->viewport();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A background paint anew, then parts of the view (the whole view's
    // pending update first, or a part's repaint would take it in).
    QSignalSpy grids(page->plotArea()->plotFrame()->scene(), &Scene::gridUpdated);
    view->setBackgroundCached(cached);
    QCoreApplication::processEvents();
    viewport->repaint();
    const QRect whole = viewport->rect();
    for (const QRect &part : {QRect(whole.center(), whole.size() / 3),
                              QRect(whole.topLeft() + QPoint(5, 5), QSize(40, 30)),
                              QRect(QPoint(whole.width() / 2, 0), QSize(60, whole.height()))})
        viewport->repaint(part);
    // The picture is laid out once for all; drawn directly, each repaint
    // lays the grid out.
    QVERIFY(grids.size() >= (cached ? 1 : 4));
    QSet<QString> laidOut;
    for (const QList<QVariant> &grid : qAsConst(grids)) {
        const QRectF rect = grid.at(0).toRectF();
        laidOut.insert(QStringLiteral("%1,%2 %3x%4")
                           .arg(rect.x())
                           .arg(rect.y())
                           .arg(rect.width())
                           .arg(rect.height()));
    }
    QCOMPARE(laidOut.size(), 1);
}

void MonitorWindowTest::recorderFailureKeepsTheLink_data()
{
    QTest::addColumn<bool>("eventRecorder");
    QTest::addColumn<QString>("folderKind");
    QTest::addColumn<QString>("reason");

    for (const bool event : {true, false}) {
        const QByteArray tool = event ? "event recorder" : "log recorder";
        QTest::newRow(tool + ", missing folder") << event << "missing"
                                                 << "its folder does not exist.";
        QTest::newRow(tool + ", read-only folder") << event << "read-only"
                                                   << "its folder cannot be written.";
        QTest::newRow(tool + ", full disk") << event << "full" << QString();
    }
}

// A recorder that cannot write its file tells so in one box and stops; the
// link and the live view go on while the user reads the box (its own event
// loop running for seconds) and after it.
void MonitorWindowTest::recorderFailureKeepsTheLink()
{
    QFETCH(bool, eventRecorder);
    QFETCH(QString, folderKind);
    QFETCH(QString, reason);

    QTemporaryDir base;
    QString folder = base.filePath(QStringLiteral("records"));
    QVERIFY(QDir().mkpath(folder));
    OwnDisk disk;
    if (folderKind != QLatin1String("missing")
        && !disk.mount(folder,
                       folderKind == QLatin1String("full") ? OwnDisk::Full : OwnDisk::ReadOnly))
        QSKIP("This test program may not mount a disk of its own here.");

    const auto window = makeWindow();
    window->show();
    QVERIFY(connectAndMonitor(*window));
    SensorMonitorWidget *page = window->monitorPage();
    MeasurementScript &script = m_scanner->state().measurement;
    QVERIFY(SensorRig::waitFor([page] { return panelText(*page, "areaNumber") == "1"; }));

    // The user reads the box until the page has followed the scanner to
    // another area and scans went on meanwhile.
    LiveViewUnderBox underBox;
    underBox.attach(*m_prompts, *window, script);
    const int before = m_prompts->calls.size();
    QString target;
    // A full disk refuses the start with the room needed and the room free.
    const QString roomNamed = QStringLiteral(
        " needs [0-9.]+\\x{00a0}[KMG]B of room on the disk, and 0\\x{00a0}[KMG]B are free\\.");
    if (eventRecorder) {
        page->toolBox()->setCurrentIndex(MonitorToolBox::EventRecorderPage);
        EventLogRecorderWidget *recorder = page->toolBox()->eventLogRecorder();
        QVERIFY(SensorRig::waitFor([recorder] { return recorder->isEnabled(); }));
        m_prompts->fileNames = QStringList{folder};
        recorder->findChildren<QToolButton *>().constFirst()->click();
        target = QRegularExpression::escape(QDir::toNativeSeparators(folder + QLatin1Char('/')))
                 + QStringLiteral("[0-9_]+\\.dsx could not be saved: ");
        if (folderKind == QLatin1String("full")) {
            // A disk without room for an event file is refused when the
            // recorder is armed, not at the first event.
            QVERIFY(!recorder->isRecording());
            target = QRegularExpression::escape(
                         QStringLiteral("The event recorder was not started: each event file in ")
                         + QDir::toNativeSeparators(folder))
                     + roomNamed;
        } else {
            QVERIFY(recorder->isRecording());
            if (folderKind == QLatin1String("missing"))
                QVERIFY(QDir(folder).removeRecursively());
            // The protection output on, then off: the event's file fails.
            script.ranges = QVector<int>(MeasurementScript::StepCount, 3000);
            script.ossd = "00000000";
            QVERIFY(waitForReplies(10));
            script.ossd = "10000000";
            target += QRegularExpression::escape(
                reason + QStringLiteral("\nThe event recorder was stopped."));
        }
    } else {
        page->toolBox()->setCurrentIndex(MonitorToolBox::RecorderPage);
        LogRecorderWidget *recorder = page->toolBox()->logRecorder();
        auto *record = recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"));
        QVERIFY(SensorRig::waitFor(
            [recorder, record] { return recorder->isEnabled() && record->isEnabled(); }));
        if (folderKind == QLatin1String("missing"))
            folder = base.filePath(QStringLiteral("gone"));
        const QString logName = folder + QStringLiteral("/log.dsx");
        m_prompts->fileNames = QStringList{logName};
        record->click();
        target
            = folderKind == QLatin1String("full")
                  ? QRegularExpression::escape(QStringLiteral("Recording into ")
                                               + QDir::toNativeSeparators(logName)
                                               + QStringLiteral(" was not started: it"))
                        + roomNamed
                  : QRegularExpression::escape(QDir::toNativeSeparators(logName)
                                               + QStringLiteral(" could not be saved: ") + reason);
    }
    const QRegularExpression expected(QRegularExpression::anchoredPattern(target));
    QVERIFY(SensorRig::waitFor([this, before] {
        const QList<PromptCall> calls = m_prompts->calls.mid(before);
        return std::any_of(calls.cbegin(), calls.cend(), [](const PromptCall &call) {
            return call.kind == QLatin1String("message");
        });
    }));
    // The box has been read and answered by now.
    QVERIFY(SensorRig::waitFor([this] { return m_prompts->openCount() == 0; }));
    QStringList told;
    for (const PromptCall &call : m_prompts->calls.mid(before)) {
        if (call.kind != QLatin1String("save") && call.kind != QLatin1String("folder"))
            told << call.text;
    }
    QVERIFY2(told.size() == 1, qPrintable(told.join(QLatin1String(" | "))));
    QVERIFY2(expected.match(told.constFirst()).hasMatch(), qPrintable(told.constFirst()));
    QVERIFY(!m_prompts->calls.constLast().cancelled);

    // The link and the live view went on under the box.
    const QString fault = underBox.fault(script);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // And after it: the recorder stopped, nothing else.
    QVERIFY(window->sensor().isConnected());
    QVERIFY(window->modeSelector()->isMonitorChecked());
    QVERIFY(!page->isRecording());
    script.areaNumber = 4;
    QVERIFY(SensorRig::waitFor([page] { return panelText(*page, "areaNumber") == "5"; }));
    QVERIFY(SensorRig::waitFor([page] { return page->toolBox()->logRecorder()->isEnabled(); }));
    QVERIFY(page->toolBox()->eventLogRecorder()->isEnabled());
    QVERIFY(!busyWindowShown());
    QCOMPARE(m_prompts->mostOpen, 1);
}

// The tool box's labels are drawn in its bold face, at the first connect
// and after every reconnect alike, also when the style sheets are set anew
// in between (the interface font applied again does that).
void MonitorWindowTest::toolLabelsKeepTheirWeightAfterReconnects()
{
    const auto window = makeWindow();
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    QList<QPointer<QLabel>> labels;
    QList<int> firstWeights;
    for (int connection = 0; connection < 3; ++connection) {
        if (connection > 0) {
            window->connectionPanel().disconnectCurrent();
            QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().isConnected(); }));
            if (connection == 2)
                InterfaceFont::apply(QStringLiteral("en"));
        }
        QVERIFY(connectToScanner(*window));
        QVERIFY(waitForReplies(3));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        MonitorToolBox *tools = page->toolBox();
        if (connection == 0) {
            for (QWidget *tool : {static_cast<QWidget *>(tools->logRecorder()),
                                  static_cast<QWidget *>(tools->eventLogRecorder()),
                                  static_cast<QWidget *>(tools->logPlayer())}) {
                const QList<QLabel *> found = tool->findChildren<QLabel *>();
                for (QLabel *label : found) {
                    labels << label;
                    firstWeights << label->font().weight();
                }
            }
            QVERIFY(labels.size() >= 5);
            for (int weight : qAsConst(firstWeights))
                QCOMPARE(weight, int(QFont::Bold));
            continue;
        }
        for (int i = 0; i < labels.size(); ++i) {
            QVERIFY(labels.at(i));
            QVERIFY2(labels.at(i)->font().weight() == firstWeights.at(i),
                     qPrintable(QStringLiteral("connection %1: \"%2\" drawn in weight %3")
                                    .arg(connection)
                                    .arg(labels.at(i)->text())
                                    .arg(labels.at(i)->font().weight())));
        }
    }
}

void MonitorWindowTest::liveMonitoringRecordingAndReplay()
{
    const auto window = makeWindow();
    window->resize(1280, 800);
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    MeasurementScript &script = m_scanner->state().measurement;

    // Connecting switches to monitoring; the procedure reads everything,
    // then measures.
    QVERIFY(connectToScanner(*window));
    QVERIFY(
        SensorRig::waitFor([page] { return page->isContentBuilt() && page->currentArea() == 0; }));
    const QList<QByteArray> requests = m_scanner->requestLog();
    // A request the link sent again after a time-out under load is one read.
    QSet<QByteArray> settingReads;
    int lastRead = -1;
    int firstMeasurement = -1;
    for (int i = 0; i < requests.size(); ++i) {
        const QByteArray &request = requests.at(i);
        if (request.startsWith("SR")) {
            settingReads.insert(request);
            lastRead = i;
        } else if (request.startsWith("PR") || request.startsWith("WR") || request.startsWith("MR")
                   || request.startsWith("RR")) {
            lastRead = i;
        } else if (request == "AR00" && firstMeasurement < 0 && lastRead >= 0) {
            firstMeasurement = i;
        }
    }
    QCOMPARE(settingReads.size(), 32);
    QVERIFY(firstMeasurement > lastRead);
    QVERIFY(requests.mid(lastRead + 1).contains("AR00"));

    // The function tree shows the scanner's configuration (reference
    // monitoring on) and the response times of area 1's regions.
    FunctionModel &functions = *page->functionModel();
    QCOMPARE(functionValue(functions, {QStringLiteral("Reference monitor")}),
             QStringLiteral("Enabled"));
    QVERIFY(responseTimeRows(functions) > 0);
    QVERIFY(page->referMonitorEnable());
    QCOMPARE(page->shownSettings()->referenceMonitorSetting()->enabled(), true);
    QVERIFY(SensorRig::waitFor([page] { return scanDrawn(*page); }));

    // Area 0 of the status: panel "1", the area after the reference area.
    QCOMPARE(panelText(*page, "areaNumber"), QStringLiteral("1"));
    QCOMPARE(page->areaView()->area(), window->sensor().areaAt(1));

    // The script takes the outputs over: OSSD 1 on, then off.
    script.ranges = QVector<int>(MeasurementScript::StepCount, 3000);
    script.ossd = "10000000";
    QVERIFY(waitForReplies(3));
    QVERIFY(SensorRig::waitFor(
        [page] { return statusRow(*page, DetectionTableModel::OSSDStatusType, 1).status; }));
    const int before = statusRow(*page, DetectionTableModel::OSSDStatusType, 1).history.size();
    script.ossd = "00000000";
    QVERIFY(SensorRig::waitFor(
        [page] { return !statusRow(*page, DetectionTableModel::OSSDStatusType, 1).status; }));
    const DetectionStatusItem off = statusRow(*page, DetectionTableModel::OSSDStatusType, 1);
    QCOMPARE(off.type, int(DetectionTableModel::OSSDStatusType));
    QVERIFY(off.history.size() > before);
    QCOMPARE(off.history.last(), 0);
    QVERIFY(off.history.contains(1));
    // The history holds the last hundred states and no more.
    QVERIFY(SensorRig::waitFor([page] {
        return statusRow(*page, DetectionTableModel::OSSDStatusType, 1).history.size()
               == OutputHistories::Length;
    }));
    QVERIFY(waitForReplies(3));
    QCOMPARE(statusRow(*page, DetectionTableModel::OSSDStatusType, 1).history.size(),
             OutputHistories::Length);

    // The scanner's error 119 is the sensor's 183: a front-window sector.
    script.errorStatus = true;
    script.lastErrorNumber = 119;
    QVERIFY(SensorRig::waitFor([page] { return contaminationShown(*page); }));
    QCOMPARE(panelText(*page, "errorNumber"), QStringLiteral("B7"));
    QCOMPARE(panelText(*page, "errorMessage"), SafetySensor::errorDetails().value(183));
    QVERIFY(page->grab().save(evidencePath(QStringLiteral("monitor-live-error.png"))));

    script.errorStatus = false;
    script.laserOff = true;
    QVERIFY(SensorRig::waitFor(
        [page] { return panelText(*page, "errorMessage") == QStringLiteral("Laser off"); }));
    QVERIFY(!contaminationShown(*page));
    script.laserOff = false;
    script.ranges.clear();
    QVERIFY(waitForReplies(3));
    page->setDocksVisible(true);
    QVERIFY(window->grab().save(evidencePath(QStringLiteral("monitor-live.png"))));

    // About twenty scans recorded from the Recorder page.
    const QString logName = m_logs.filePath(QStringLiteral("monitored.dsx"));
    page->toolBox()->setCurrentIndex(MonitorToolBox::RecorderPage);
    LogRecorderWidget *recorder = page->toolBox()->logRecorder();
    m_prompts->fileNames = QStringList{logName};
    recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"))->click();
    QVERIFY(page->isRecording());
    // A reply or two may still be on the way when the stop is pressed.
    QVERIFY(waitForReplies(23));
    recorder->findChild<QToolButton *>(QStringLiteral("recordStopButton"))->click();
    QVERIFY(SensorRig::waitFor([page] { return !page->isRecording(); }));
    const int recorded = recordsWithRanges(logName);
    QVERIFY2(recorded >= 20, qPrintable(QString::number(recorded)));

    // Offline, the log opens through the window and replays on the page.
    window->ethernetConnectionForm().disconnectIfEnabled();
    QVERIFY(SensorRig::waitFor([this] { return m_scanner->clientCount() == 0; }));
    QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().connection(); }));
    LogPlayerWidget *player = page->toolBox()->logPlayer();
    int replayed = 0;
    int stops = 0;
    int replayedAfterStop = 0;
    // The counters' context ends with them: a queued call still pending at
    // the end of the test is dropped, not run on counters that are gone.
    QObject counters;
    connect(
        player, &LogPlayerWidget::measurementAvailable, &counters,
        [&replayed, &stops, &replayedAfterStop] {
            ++replayed;
            replayedAfterStop += stops;
        },
        Qt::QueuedConnection);
    connect(
        player, &LogPlayerWidget::readingStopped, &counters, [&stops] { ++stops; },
        Qt::QueuedConnection);
    m_prompts->fileNames = QStringList{logName};
    window->welcomeOpenTriggered();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 2);
    QCOMPARE(page->toolBox()->currentIndex(), int(MonitorToolBox::PlayerPage));

    page->resetAreaView();
    player->findChild<QToolButton *>(QStringLiteral("playButton"))->click();
    QVERIFY(SensorRig::waitFor([&stops] { return stops > 0; }));
    QCOMPARE(replayed, recorded);
    QCOMPARE(stops, 1);
    QCOMPARE(replayedAfterStop, 0);
    // The replay drove the same display; the last picture stays on the
    // Player page.
    QCOMPARE(page->currentArea(), 0);
    QVERIFY(scanDrawn(*page));
    QCOMPARE(panelText(*page, "areaNumber"), QStringLiteral("1"));
    QVERIFY(window->grab().save(evidencePath(QStringLiteral("monitor-replay.png"))));
}

void MonitorWindowTest::namedProjectShownOnEveryPageAndKept_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("command line") << "command line";
    QTest::newRow("welcome Open") << "welcome Open";
}

// A project named on the command line or chosen on the welcome page is the
// window's configuration: the editor's pages, the offline monitor's function
// view with the response times of the area it draws, and the editor again,
// unchanged and without a question.
void MonitorWindowTest::namedProjectShownOnEveryPageAndKept()
{
    QFETCH(QString, route);
    SourceConfiguration source;
    SafetyData::SafetySensorSettings project(*source.settings());
    project.generalSetting()->setUserName(QStringLiteral("Cell4"));
    // 70 mm, 120 ms and the reference monitor on.
    project.sensingSetting()->setMinimumDetectionWidth(2);
    project.sensingSetting()->setAreaInputDelay(1);
    project.referenceMonitorSetting()->setEnabled(true);
    // The profile's region parameters carry the ON and OFF delays.
    const QJsonObject regionParameters = QJsonDocument::fromJson(shortScannerProfile())
                                             .object()
                                             .value(QLatin1String("region_parameters"))
                                             .toObject();
    source.protocol->areaModel()->setRegionParametersModel(regionParameters);
    const QVector<QSharedPointer<AreaObject>> areas = source.areas();
    RegionObject *protection = areas.at(1)->regionObject(RegionType::ProtectionRegion, 0);
    QVERIFY(protection);
    QVERIFY(protection->setOnDelay(2));
    QVERIFY(protection->setOffDelay(3));
    QCOMPARE(protection->offDelay(), 3);
    areas.at(1)->setComment(QStringLiteral("Infeed"));
    const QString path = m_logs.filePath(QStringLiteral("cell 4.kzp"));
    QVERIFY(writeEditionProject(path, &project, areas, regionParameters));

    MainWindowEnvironment environment
        = emulatorWindowEnvironment(m_plugins.path(), &m_desktop, &m_watcher, m_prompts.get());
    if (route == QLatin1String("command line"))
        environment.arguments << path;
    const auto window = makeEmulatorWindow(environment);
    window->show();
    if (route == QLatin1String("welcome Open")) {
        m_prompts->fileNames << path;
        window->welcomeOpenTriggered();
        QCOMPARE(m_prompts->calls.takeFirst().kind, QStringLiteral("open"));
    }
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('|')));

    // The editor.
    SensorEditionWidget *edition = window->editionPage();
    const auto editorShowsTheProject = [&] {
        QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
        QVERIFY(window->modeSelector()->isConfigurationChecked());
        QVERIFY(window->windowTitle().contains(QStringLiteral("cell 4.kzp")));
        QCOMPARE(window->projectFiles()->currentProjectFile(), path);
        QCOMPARE(edition->generalPage()->userName(), QStringLiteral("Cell4"));
        const SafetyData::SafetySensorSettings *held = edition->heldSettings();
        QCOMPARE(held->sensingSetting()->minimumDetectionWidth(), 2);
        QCOMPARE(held->sensingSetting()->areaInputDelay(), 1);
        QVERIFY(held->referenceMonitorSetting()->enabled());
        QCOMPARE(edition->localAreas().value(1)->comment(), QStringLiteral("Infeed"));
        QVERIFY(!edition->isChanged());
    };
    editorShowsTheProject();
    if (QTest::currentTestFailed())
        return;

    // The monitor without a scanner.
    window->onMonitorActionTriggered();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 2);
    FunctionModel &functions = *window->monitorPage()->functionModel();
    QCOMPARE(functionValue(functions,
                           {QStringLiteral("Sensing"), QStringLiteral("Min detection width")}),
             QStringLiteral("70 [mm]"));
    QCOMPARE(
        functionValue(functions, {QStringLiteral("Sensing"), QStringLiteral("Area input delay")}),
        QStringLiteral("120 [ms]"));
    QCOMPARE(functionValue(functions, {QStringLiteral("Reference monitor")}), enabledText(true));
    QCOMPARE(functionValue(functions, {QStringLiteral("Response time"), protectionRowName(1),
                                       onDelayRowName()}),
             QStringLiteral("80 ms"));
    QCOMPARE(functionValue(functions, {QStringLiteral("Response time"), protectionRowName(1),
                                       offDelayRowName()}),
             QStringLiteral("110 ms"));
    const QSharedPointer<AreaObject> drawn = window->monitorPage()->areaView()->area();
    QVERIFY(drawn);
    QCOMPARE(drawn->comment(), QStringLiteral("Infeed"));
    QCOMPARE(drawn->content(), edition->localAreas().value(1)->content());
    QVERIFY(window->monitorPage()->areaView()->backgroundArea());

    // Back to the editor: the same project, nothing asked.
    window->onEditionActionTriggered();
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('|')));
    editorShowsTheProject();
}

// The tool box's buttons are in the same state at the first connect as
// after a reconnect: the recorders' stop buttons disabled, as nothing
// records.
void MonitorWindowTest::toolButtonsLookTheSameAfterAReconnect()
{
    const auto window = makeWindow();
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    QList<QPointer<QToolButton>> buttons;
    QList<bool> firstStates;
    for (int connection = 0; connection < 2; ++connection) {
        if (connection > 0) {
            window->connectionPanel().disconnectCurrent();
            QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().isConnected(); }));
        }
        QVERIFY(connectToScanner(*window));
        QVERIFY(waitForReplies(3));
        MonitorToolBox *tools = page->toolBox();
        QVERIFY(SensorRig::waitFor([tools] { return tools->logRecorder()->isEnabled(); }));
        if (connection == 0) {
            for (QWidget *tool : {static_cast<QWidget *>(tools->logRecorder()),
                                  static_cast<QWidget *>(tools->eventLogRecorder())}) {
                const QList<QToolButton *> found = tool->findChildren<QToolButton *>();
                for (QToolButton *button : found) {
                    buttons << button;
                    firstStates << button->isEnabled();
                }
            }
            QVERIFY(buttons.size() >= 4);
            for (const char *name : {"recordStartButton", "recordStopButton"}) {
                const auto *button = tools->logRecorder()->findChild<QToolButton *>(name);
                QVERIFY(button);
                QCOMPARE(button->isEnabled(), QByteArray(name) == "recordStartButton");
            }
            continue;
        }
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(buttons.at(i));
            QVERIFY2(buttons.at(i)->isEnabled() == firstStates.at(i),
                     qPrintable(QStringLiteral("button \"%1\" (%2) %3 after the reconnect")
                                    .arg(buttons.at(i)->objectName(), buttons.at(i)->toolTip())
                                    .arg(buttons.at(i)->isEnabled() ? "enabled" : "disabled")));
        }
    }
}

ZW_TEST_MAIN(MonitorWindowTest)
#include "tst_monitorwindow.moc"
