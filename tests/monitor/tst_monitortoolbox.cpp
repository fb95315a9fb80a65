/*
 * Drives a tool box with a log recorder, an event recorder and a log player, feeding it live
 * records and scripted answers to its prompts. init() builds a fresh directory, prompts, sensor
 * and box for each test and cleanup() takes them down again. Recordings start through helpers that
 * queue the file answer first, scans enter through addData(), and a finished file can be opened
 * again in the same box. Whether a recorder is enabled depends on the permission given by
 * setRecordersEnabled(), on scans having arrived lately and on the other recorder being idle.
 */
#include "eventlogrecorderwidget.h"
#include "logplayerwidget.h"
#include "logrecorderwidget.h"
#include "monitortoolbox.h"
#include "scriptedprompts.h"
#include "support_recorderlogs.h"
#include "testprogram.h"

#include "safetysensor.h"

#include <QDialog>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The tool box's pages, its exclusion of the recorders and the player, and
// what it relays.
class MonitorToolBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesInOrder();
    void logRecordingLeavesPlayerUsable();
    void armedEventRecorderBlocksTheOthers();
    void nullSensorKeepsRecorderSensors();
    void failedOpenReportsFalse();
    void playerRelaysReplay();
    void recordersOnlyWhileLiveScansArrive();
    void aDialogKeepsTheRecordersUsable();
    void linkEndKeepsRecordersDisabled_data();
    void linkEndKeepsRecordersDisabled();

private:
    bool startLogRecording();
    bool armEventRecorder();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SafetySensor> m_sensor;
    std::unique_ptr<MonitorToolBox> m_box;
    // Working directory before the test, put back by cleanup() whatever the test did to it.
    QString m_previousCurrent;
};

void MonitorToolBoxTest::init()
{
    m_previousCurrent = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs without a
    // usable directory.
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_sensor = std::make_unique<SafetySensor>();
    m_box = std::make_unique<MonitorToolBox>();
    m_box->setSensor(m_sensor.get());
}

void MonitorToolBoxTest::cleanup()
{
    // The box goes first because it was given a plain pointer to the sensor. The directory goes
    // after the objects that may still use files in it.
    m_box.reset();
    m_sensor.reset();
    m_prompts.reset();
    m_dir.reset();
    QDir::setCurrent(m_previousCurrent);
}

// The answer must be queued before the start, which asks for the file name. The recorder is called
// directly, so this also works before the first scan, while its widget is still disabled.
bool MonitorToolBoxTest::startLogRecording()
{
    m_prompts->fileNames.append(m_dir->filePath(QStringLiteral("box.dsx")));
    m_box->logRecorder()->recordStartPressed();
    return m_box->logRecorder()->isRecording();
}

bool MonitorToolBoxTest::armEventRecorder()
{
    // The event recorder is answered with a directory, where the log recorder gets a file name.
    m_prompts->fileNames.append(m_dir->path());
    m_box->eventLogRecorder()->startRecordProcess();
    return m_box->eventLogRecorder()->isRecording();
}

void MonitorToolBoxTest::pagesInOrder()
{
    QCOMPARE(m_box->count(), 3);
    QCOMPARE(m_box->itemText(0), QStringLiteral("Recorder"));
    QCOMPARE(m_box->itemText(1), QStringLiteral("Event Recorder"));
    QCOMPARE(m_box->itemText(2), QStringLiteral("Player"));
    QCOMPARE(m_box->widget(MonitorToolBox::PlayerPage)->objectName(), QStringLiteral("playerPage"));
    // The page is a container around the player, so the player is looked for among its descendants
    // and not compared with the page itself.
    QVERIFY(m_box->widget(MonitorToolBox::PlayerPage)->isAncestorOf(m_box->logPlayer()));
    QCOMPARE(m_box->currentIndex(), int(MonitorToolBox::EventRecorderPage));
}

void MonitorToolBoxTest::logRecordingLeavesPlayerUsable()
{
    // One scan makes the recorders enabled, without which the checks after the stop would find
    // them disabled for lack of scans.
    m_box->addData(liveRecord(0));
    QSignalSpy started(m_box.get(), &MonitorToolBox::recordStarted);
    QSignalSpy stopped(m_box.get(), &MonitorToolBox::recordStopped);
    QVERIFY(startLogRecording());
    QCOMPARE(started.size(), 1);
    QVERIFY(m_box->isRecording());
    QVERIFY(!m_box->eventLogRecorder()->isEnabled());
    QVERIFY(m_box->logPlayer()->isEnabled());
    m_box->stopRecording();
    QVERIFY(!m_box->isRecording());
    // At least one, as the stop may be reported more than once.
    QVERIFY(stopped.size() >= 1);
    QVERIFY(m_box->eventLogRecorder()->isEnabled());
}

void MonitorToolBoxTest::armedEventRecorderBlocksTheOthers()
{
    m_box->addData(liveRecord(0));
    QVERIFY(armEventRecorder());
    // Being armed already counts as recording, before any event has occurred. Unlike a log
    // recording, it locks the player too.
    QVERIFY(m_box->isRecording());
    QVERIFY(!m_box->logRecorder()->isEnabled());
    QVERIFY(!m_box->logPlayer()->isEnabled());
    m_box->eventLogRecorder()->stopRecordProcess();
    QVERIFY(!m_box->isRecording());
    QVERIFY(m_box->logRecorder()->isEnabled());
    QVERIFY(m_box->logPlayer()->isEnabled());
}

void MonitorToolBoxTest::nullSensorKeepsRecorderSensors()
{
    // Replaces the sensor set in init(); a recording must still be able to start and stop
    // afterwards.
    m_box->setSensor(nullptr);
    QVERIFY(startLogRecording());
    m_box->stopRecording();
}

void MonitorToolBoxTest::failedOpenReportsFalse()
{
    QVERIFY(!m_box->openFile(m_dir->filePath(QStringLiteral("missing.dsx"))));
    // The failure is expected to lead to exactly one prompt.
    QCOMPARE(m_prompts->calls.size(), 1);
}

void MonitorToolBoxTest::playerRelaysReplay()
{
    QVERIFY(startLogRecording());
    // Added after the start, so these three scans are what the file holds and what the replay must
    // deliver.
    for (int i = 0; i < 3; ++i)
        m_box->addData(liveRecord(i));
    m_box->stopRecording();
    QVERIFY(m_box->logRecorder()->lastFileSaved());

    // The spies are attached before the file is opened because the settings signal arrives during
    // openFile() and is checked right after it.
    QSignalSpy started(m_box.get(), &MonitorToolBox::measurementStarted);
    QSignalSpy records(m_box.get(), &MonitorToolBox::playerMeasurementReady);
    QSignalSpy stopped(m_box.get(), &MonitorToolBox::measurementStopped);
    QSignalSpy settings(m_box.get(), &MonitorToolBox::sensorSettingsReady);
    QVERIFY(m_box->openFile(m_dir->filePath(QStringLiteral("box.dsx"))));
    QCOMPARE(settings.size(), 1);
    // The records come through the event loop; once the stop has been seen, the counts of starts
    // and records are final.
    QVERIFY(waitUntil([&] { return stopped.size() == 1; }));
    QCOMPARE(started.size(), 1);
    QCOMPARE(records.size(), 3);
    m_box->closeReplay();
    QVERIFY(!m_box->logPlayer()->isPlaying());
}

void MonitorToolBoxTest::recordersOnlyWhileLiveScansArrive()
{
    const auto recordersEnabled = [this] {
        return QList<bool>{m_box->logRecorder()->isEnabled(),
                           m_box->eventLogRecorder()->isEnabled()};
    };
    const QList<bool> both{true, true};
    const QList<bool> none{false, false};
    QCOMPARE(recordersEnabled(), none); // connected, no scan yet
    QVERIFY(m_box->logPlayer()->isEnabled());
    m_box->addData(liveRecord(0));
    QCOMPARE(recordersEnabled(), both);
    // Permission and scan arrival are separate conditions: a scan that comes in while the
    // recorders are disallowed does not enable them.
    m_box->setRecordersEnabled(false); // the link ended
    m_box->addData(liveRecord(1));
    QCOMPARE(recordersEnabled(), none);
    // Enabled at once without a new scan, as the last one is still recent enough.
    m_box->setRecordersEnabled(true);
    QCOMPARE(recordersEnabled(), both);
    // The scanner stopped answering: the scans stop arriving.
    QTRY_COMPARE(recordersEnabled(), none);
    // The player works on files, so it does not depend on scans arriving.
    QVERIFY(m_box->logPlayer()->isEnabled());
}

// The recorder's file dialog pauses the measurement: the recorder (the
// dialog's parent) must stay enabled under it, or the dialog could not be
// used; once no dialog is up, the scans that stay away disable it.
void MonitorToolBoxTest::aDialogKeepsTheRecordersUsable()
{
    m_box->addData(liveRecord(0));
    QVERIFY(m_box->logRecorder()->isEnabled());
    {
        // Shown with show() and not exec(), so the test keeps control while the dialog is up. The
        // inner block destroys the dialog before the last check.
        QDialog dialog(m_box->logRecorder());
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QApplication::activeModalWidget());
        // Twice the timeout, so the scans have certainly counted as missing while the dialog was
        // still open.
        QTest::qWait(2 * MonitorToolBox::LiveScanTimeoutMs);
        QVERIFY(m_box->logRecorder()->isEnabled());
        QVERIFY(dialog.isEnabled());
    }
    // Polled, because the recorder is disabled some time after the dialog has gone and not in the
    // same step.
    QTRY_VERIFY(!m_box->logRecorder()->isEnabled());
}

void MonitorToolBoxTest::linkEndKeepsRecordersDisabled_data()
{
    QTest::addColumn<bool>("recording");
    QTest::newRow("idle") << false;
    QTest::newRow("a log recording runs") << true;
}

// The window's steps when the link ends: a stop at the link's end, the
// recorders disallowed, and once more the stop of every mode change. No
// stop may enable a recorder again, and a recording keeps its scans and
// says where.
void MonitorToolBoxTest::linkEndKeepsRecordersDisabled()
{
    QFETCH(bool, recording);
    m_box->setRecordersEnabled(true);
    // This scan enables the recorders but comes before the recording starts, so it is not among
    // the 3 scans counted below.
    m_box->addData(liveRecord(0));
    const QString fileName = m_dir->filePath(QStringLiteral("box.dsx"));
    if (recording) {
        QVERIFY(startLogRecording());
        for (int i = 1; i <= 3; ++i)
            m_box->addData(liveRecord(i));
    }
    // The order matters: the recording has to be ended by the link-end stop, which leads to the
    // message, and the plain stop afterwards must neither enable a recorder nor add a second
    // message.
    m_box->stopRecordingAtLinkEnd();
    m_box->setRecordersEnabled(false);
    m_box->stopRecording();
    QVERIFY(!m_box->isRecording());
    QVERIFY(!m_box->logRecorder()->isEnabled());
    QVERIFY(!m_box->eventLogRecorder()->isEnabled());
    QVERIFY(m_box->logPlayer()->isEnabled());

    // The message is told after the link's end is dealt with.
    const auto messages = [this] {
        QStringList told;
        for (const PromptCall &call : messagesOf(*m_prompts))
            told.append(call.text);
        return told;
    };
    if (!recording) {
        // Queued calls are run first, so a message that was merely delayed would show up here;
        // with nothing recorded there must be none.
        QVERIFY(TestProgram::processQueuedCalls());
        QCOMPARE(messages(), QStringList());
        return;
    }
    QTRY_VERIFY(!messages().isEmpty());
    QCOMPARE(messages(),
             QStringList{QStringLiteral(
                             "The connection to the sensor ended, so the recording was "
                             "stopped.\nThe scans recorded until then, 3 in all, were kept in %1.")
                             .arg(QDir::toNativeSeparators(fileName))});
    QVERIFY(m_box->logRecorder()->lastFileSaved());
    // The file is read back to prove that the scans named in the message were really written.
    QCOMPARE(replayLog(fileName).records.size(), 3);
}

ZW_TEST_MAIN(MonitorToolBoxTest)
#include "tst_monitortoolbox.moc"
