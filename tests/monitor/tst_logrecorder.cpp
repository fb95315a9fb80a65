#include "filesizelimit.h"
#include "logrecorderwidget.h"
#include "scriptedprompts.h"
#include "support_recorderlogs.h"
#include "testprogram.h"

#include "fileerrorresponse.h"
#include "generalsetting.h"
#include "measurementinfo.h"
#include "safetymeasurefile05.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QList<int> indexRange(int first, int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list.append(first + i);
    return list;
}

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A live record stamped by the scanner's own clock, far from the
// recording's.
SafetyLogData scannerClockRecord(int index)
{
    SafetyLogData data = liveRecord(index);
    data.status.timestamp = 1000000000LL + index;
    return data;
}

} // namespace

// The recorder page with a scripted file dialog: what it writes, when it
// stops, and how it fails.
class LogRecorderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stopWritesEveryQueuedRecord();
    void skipFlaggedAndEmptyScans();
    void scanLimitEndsRecording();
    void limitHoldsWhateverTheWriteSpeed_data();
    void limitHoldsWhateverTheWriteSpeed();
    void limitZeroKeepsProgressHidden();
    void chosenNameGetsLogSuffix_data();
    void chosenNameGetsLogSuffix();
    void cancelledDialogLeavesPageIdle();
    void stopWhileIdleResetsAndEmitsOnce();
    void newPageShowsZeroReadouts();
    void passwordNeverReachesLog();
    void recordingNamesScannerAndApplication();
    void unwritableFolderReportsHeaderFailure();
    void fullDiskKeepsTheScansRecorded();
    void readoutsShowWorkerProgress();
    void killedRecordingLeavesItsRecords();
    void partialRecordingIsReported_data();
    void partialRecordingIsReported();

private:
    bool startRecording(const QString &fileName);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SafetySensor> m_sensor;
    std::unique_ptr<LogRecorderWidget> m_recorder;
    QString m_previousCurrent;
};

void LogRecorderTest::init()
{
    m_previousCurrent = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_sensor = std::make_unique<SafetySensor>();
    m_recorder = std::make_unique<LogRecorderWidget>();
    m_recorder->setSensor(m_sensor.get());
}

void LogRecorderTest::cleanup()
{
    m_recorder.reset();
    m_sensor.reset();
    m_prompts.reset();
    m_dir.reset();
    QDir::setCurrent(m_previousCurrent);
}

namespace {

// A child process of this test program records into the file named by this
// variable until it is killed.
const char *const RecordingDriverVariable = "ZW_RECORDING_DRIVER";
constexpr int DriverRecords = 100;

// The child: hands DriverRecords live scans to the recorder, says so on its
// standard output and goes on running (the recorder writing) until it is
// killed, or until its standard input ends with the test that started it.
void runRecordingDriver(const QString &fileName)
{
    ScriptedPrompts prompts;
    prompts.fileNames.append(fileName);
    SafetySensor sensor;
    LogRecorderWidget recorder;
    recorder.setSensor(&sensor);
    recorder.recordStartPressed();
    if (!recorder.isRecording())
        std::_Exit(3);
    for (int i = 0; i < DriverRecords; ++i)
        recorder.addData(scannerClockRecord(i));
    std::printf("fed %d\n", DriverRecords);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    std::_Exit(4);
}

} // namespace

void LogRecorderTest::initTestCase()
{
    const QString driven = qEnvironmentVariable(RecordingDriverVariable);
    if (!driven.isEmpty())
        runRecordingDriver(driven);
}

bool LogRecorderTest::startRecording(const QString &fileName)
{
    m_prompts->fileNames.append(fileName);
    m_recorder->recordStartPressed();
    return m_recorder->isRecording();
}

void LogRecorderTest::stopWritesEveryQueuedRecord()
{
    const QString fileName = m_dir->filePath(QStringLiteral("queued.dsx"));
    QSignalSpy stopped(m_recorder.get(), &LogRecorderWidget::recordStopped);
    QElapsedTimer recording;
    recording.start();
    QVERIFY(startRecording(fileName));
    for (int i = 0; i < 200; ++i)
        m_recorder->addData(scannerClockRecord(i));
    m_recorder->recordStopPressed();
    QVERIFY(!m_recorder->isRecording());
    QVERIFY(m_recorder->lastFileSaved());

    const ReplayedLog log = replayLog(fileName);
    QVERIFY(log.opened);
    QCOMPARE(indexesOf(log), indexRange(0, 200));
    const QRegularExpression logTime(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$"));
    qint64 previous = 0;
    for (const SafetyLogData &record : log.records) {
        QVERIFY2(logTime.match(record.response.logTime).hasMatch(),
                 qPrintable(record.response.logTime));
        QVERIFY(record.response.timeValue >= previous);
        previous = record.response.timeValue;
    }
    // Stamped from the start of the recording, not with the fed values
    // (index × 30 ms, far beyond the recording's time for the last ones).
    QVERIFY(log.records.last().response.timeValue <= recording.elapsed());

    // The worker's own end does not run the stop routine a second time: its
    // signal was posted before it ended, so before this marker.
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(stopped.size(), 1);
}

void LogRecorderTest::skipFlaggedAndEmptyScans()
{
    const QString fileName = m_dir->filePath(QStringLiteral("skips.dsx"));
    QVERIFY(startRecording(fileName));
    SafetyLogData flagged = liveRecord(1);
    flagged.response.flagged = true;
    m_recorder->addData(liveRecord(0));
    m_recorder->addData(flagged);
    m_recorder->addData(liveRecord(2, false, 8, 0));
    m_recorder->addData(liveRecord(3));
    m_recorder->recordStopPressed();

    const ReplayedLog log = replayLog(fileName);
    QVERIFY(log.opened);
    QCOMPARE(indexesOf(log), (QList<int>{0, 3}));
}

void LogRecorderTest::scanLimitEndsRecording()
{
    const QString fileName = m_dir->filePath(QStringLiteral("limit.dsx"));
    m_recorder->findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(5);
    QSignalSpy stopped(m_recorder.get(), &LogRecorderWidget::recordStopped);
    // Emitted by the worker: collected in this thread.
    QList<int> counts;
    connect(m_recorder.get(), &LogRecorderWidget::recorderScanCount, this,
            [&counts](int count) { counts.append(count); });
    QVERIFY(startRecording(fileName));
    auto *progress = m_recorder->findChild<QProgressBar *>();
    QVERIFY(progress->isVisibleTo(m_recorder.get()));
    // An empty scan counts towards the limit, a flagged one does not.
    SafetyLogData flagged = liveRecord(100);
    flagged.response.flagged = true;
    m_recorder->addData(flagged);
    m_recorder->addData(liveRecord(101, false, 8, 0));
    for (int i = 0; i < 12; ++i)
        m_recorder->addData(liveRecord(i));
    QVERIFY(waitUntil([&stopped] { return stopped.size() == 1; }));
    QVERIFY(!m_recorder->isRecording());
    QVERIFY(!progress->isVisibleTo(m_recorder.get()));

    // Dropped: the recording has ended.
    m_recorder->addData(liveRecord(50));
    const ReplayedLog log = replayLog(fileName);
    QVERIFY(log.opened);
    // Four scans with ranges reach the limit; what was still queued then is
    // not written.
    QCOMPARE(indexesOf(log), indexRange(0, 4));
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY(!counts.isEmpty());
    QCOMPARE(counts.last(), 4);
    QCOMPARE(stopped.size(), 1);
}

void LogRecorderTest::limitHoldsWhateverTheWriteSpeed_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("fed");
    QTest::addColumn<bool>("stoppedByUser");
    QTest::newRow("limit 30, 100 queued") << 30 << 100 << false;
    QTest::newRow("limit 1, 10 queued") << 1 << 10 << false;
    QTest::newRow("limit 30, 30 queued") << 30 << 30 << false;
    QTest::newRow("limit 30, 10 queued, stopped") << 30 << 10 << true;
}

// Writes far slower than the scans: the first write is held until every
// scan of the row is queued. The recording holds its limit, never more, and
// a stop before the limit writes everything queued.
void LogRecorderTest::limitHoldsWhateverTheWriteSpeed()
{
    QFETCH(int, limit);
    QFETCH(int, fed);
    QFETCH(bool, stoppedByUser);
    const QString fileName = m_dir->filePath(QStringLiteral("slow.dsx"));
    m_recorder->findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(limit);
    QSignalSpy stopped(m_recorder.get(), &LogRecorderWidget::recordStopped);
    // Run by the worker right after each write.
    auto written = std::make_shared<std::atomic<int>>(0);
    auto queued = std::make_shared<QSemaphore>();
    connect(
        m_recorder.get(), &LogRecorderWidget::recorderScanCount, this,
        [written, queued](int) {
            if (written->fetch_add(1) == 0)
                queued->tryAcquire(1, TestProgram::WaitBoundMs);
        },
        Qt::DirectConnection);
    QVERIFY(startRecording(fileName));
    m_recorder->addData(liveRecord(0));
    QVERIFY(waitUntil([written] { return written->load() == 1; }));
    for (int i = 1; i < fed; ++i)
        m_recorder->addData(liveRecord(i));
    queued->release();
    if (stoppedByUser)
        m_recorder->recordStopPressed();
    else
        QVERIFY(waitUntil([&stopped] { return stopped.size() == 1; }));
    QVERIFY(!m_recorder->isRecording());
    QVERIFY(m_recorder->lastFileSaved());
    const int recorded = qMin(limit, fed);
    QCOMPARE(written->load(), recorded);
    const ReplayedLog log = replayLog(fileName);
    QVERIFY(log.opened);
    QCOMPARE(indexesOf(log), indexRange(0, recorded));
}

void LogRecorderTest::limitZeroKeepsProgressHidden()
{
    const QString fileName = m_dir->filePath(QStringLiteral("unlimited.dsx"));
    int progressed = 0;
    connect(m_recorder.get(), &LogRecorderWidget::recorderProgress, this,
            [&progressed] { ++progressed; });
    QVERIFY(startRecording(fileName));
    QVERIFY(!m_recorder->findChild<QProgressBar *>()->isVisibleTo(m_recorder.get()));
    for (int i = 0; i < 40; ++i)
        m_recorder->addData(liveRecord(i));
    QVERIFY(waitUntil([this] {
        return m_recorder->findChild<QLabel *>(QStringLiteral("scansCount"))->text()
               == QStringLiteral("40 scans");
    }));
    QVERIFY(m_recorder->isRecording());
    m_recorder->recordStopPressed();
    QCOMPARE(replayLog(fileName).records.size(), 40);
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(progressed, 0);
}

void LogRecorderTest::chosenNameGetsLogSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("other suffix") << "a.txt"
                                  << "a.txt.dsx";
    QTest::newRow("capitals kept") << "A.DSX"
                                   << "A.DSX";
    QTest::newRow("no suffix") << "plain"
                               << "plain.dsx";
    QTest::newRow("log suffix") << "b.dsx"
                                << "b.dsx";
}

void LogRecorderTest::chosenNameGetsLogSuffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("sub")));
    const QString folder = m_dir->filePath(QStringLiteral("sub"));
    QVERIFY(startRecording(folder + QLatin1Char('/') + chosen));
    m_recorder->addData(liveRecord(0));
    m_recorder->recordStopPressed();
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
    QCOMPARE(replayLog(folder + QLatin1Char('/') + written).records.size(), 1);

    // The dialog asked as the page says; the next one starts in the folder.
    const PromptCall &call = m_prompts->calls.first();
    QCOMPARE(call.kind, QStringLiteral("save"));
    QCOMPARE(call.title, QStringLiteral("Save measurement file"));
    QCOMPARE(call.filter, QStringLiteral("Log File (*.dsx)"));
    QVERIFY(call.directory.endsWith(QStringLiteral(".dsx")));
    QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(),
             QFileInfo(folder).canonicalFilePath());
}

void LogRecorderTest::cancelledDialogLeavesPageIdle()
{
    QSignalSpy started(m_recorder.get(), &LogRecorderWidget::recordStarted);
    m_recorder->recordStartPressed();
    QCOMPARE(m_prompts->calls.size(), 1);
    QVERIFY(!m_recorder->isRecording());
    QCOMPARE(started.size(), 0);
    QVERIFY(m_recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"))->isEnabled());
    m_recorder->addData(liveRecord(0));
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void LogRecorderTest::stopWhileIdleResetsAndEmitsOnce()
{
    QSignalSpy stopped(m_recorder.get(), &LogRecorderWidget::recordStopped);
    m_recorder->recordStopPressed();
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(m_recorder->findChild<QLabel *>(QStringLiteral("elapsedTime"))->text(),
             QStringLiteral("00:00:00"));
    QCOMPARE(m_recorder->findChild<QLabel *>(QStringLiteral("scansCount"))->text(),
             QStringLiteral("0 scans"));
    QVERIFY(!m_recorder->findChild<QToolButton *>(QStringLiteral("recordStopButton"))->isEnabled());
}

// A page built anew, as after a restart of the program, reads zero before
// anything was recorded.
void LogRecorderTest::newPageShowsZeroReadouts()
{
    const LogRecorderWidget page;
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("elapsedTime"))->text(),
             QStringLiteral("00:00:00"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("scansCount"))->text(),
             QStringLiteral("0 scans"));
}

void LogRecorderTest::passwordNeverReachesLog()
{
    SafetyData::SafetySensorSettings settings;
    settings.generalSetting()->setPassword(QStringLiteral("12345678"));
    m_recorder->setSensorSettings(&settings);
    const QString fileName = m_dir->filePath(QStringLiteral("password.dsx"));
    QVERIFY(startRecording(fileName));
    m_recorder->addData(liveRecord(0));
    m_recorder->recordStopPressed();

    const ReplayedLog log = replayLog(fileName);
    QVERIFY(log.settingsSeen);
    QCOMPARE(log.password, QString());
    QVERIFY(!contentsOf(fileName).contains("12345678"));
    QCOMPARE(settings.generalSetting()->password(), QStringLiteral("12345678"));
}

// The general section of a recording names the connected scanner's model
// and this application's version, whatever the shown settings held.
void LogRecorderTest::recordingNamesScannerAndApplication()
{
    const QString previousVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.5.1"));
    SafetyData::SafetySensorSettings settings;
    settings.generalSetting()->setSensorModel(QString());
    settings.generalSetting()->setAppVersion(QString());
    m_recorder->setSensorSettings(&settings);
    m_recorder->setScannerModel(QStringLiteral("QX-50EC"));
    const QString fileName = m_dir->filePath(QStringLiteral("named.dsx"));
    QVERIFY(startRecording(fileName));
    for (int i = 0; i < 5; ++i)
        m_recorder->addData(liveRecord(i));
    m_recorder->recordStopPressed();
    const ReplayedLog log = replayLog(fileName);
    QVERIFY(log.opened);
    QCOMPARE(log.sensorName, QStringLiteral("QX-50EC"));
    QCOMPARE(log.appVersion, QStringLiteral("Ver_2.5.1:Rev_244"));
    // The measurement header ahead of the records says the same.
    SafetyMeasureFile05 reader(SafetyMeasureFile05::ReadMode);
    QVERIFY(reader.open(fileName, true));
    const MeasurementInfo info = reader.readMeasurementInfo();
    QCoreApplication::setApplicationVersion(previousVersion);
    QCOMPARE(info.model, QStringLiteral("QX-50EC"));
    QCOMPARE(info.appVersion, QStringLiteral("Ver_2.5.1:Rev_244"));
    // The page's own settings are left as they were.
    QCOMPARE(settings.generalSetting()->sensorModel(), QString());
    QCOMPARE(settings.generalSetting()->appVersion(), QString());
}

void LogRecorderTest::unwritableFolderReportsHeaderFailure()
{
    QSignalSpy errors(m_recorder.get(), &LogRecorderWidget::error);
    QSignalSpy started(m_recorder.get(), &LogRecorderWidget::recordStarted);
    QVERIFY(!startRecording(m_dir->filePath(QStringLiteral("missing/folder/log.dsx"))));
    QCOMPARE(started.size(), 0);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().at(0).toString(),
             QStringLiteral("LogRecorderWidget::recordStartPressed"));
    const QString message
        = QDir::toNativeSeparators(m_dir->filePath(QStringLiteral("missing/folder/log.dsx")))
          + QStringLiteral(" could not be saved: its folder does not exist.");
    QCOMPARE(errors.first().at(1).toString(), message);
    QVERIFY(m_recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"))->isEnabled());
    QVERIFY(m_recorder->findChild<QSpinBox *>()->isEnabled());
    // One box, the same message.
    int boxes = 0;
    for (const PromptCall &call : qAsConst(m_prompts->calls))
        boxes += call.kind == QLatin1String("message") ? 1 : 0;
    QCOMPARE(boxes, 1);
    QCOMPARE(m_prompts->calls.last().text, message);
}

// A write that fails while recording (a full disk) stops the recording by
// itself; the file chosen stays as it was, the scans written before the
// failure are kept whole in a file of their own beside it, and one message
// names the file, the reason and what was kept.
void LogRecorderTest::fullDiskKeepsTheScansRecorded()
{
    const QString fileName = m_dir->filePath(QStringLiteral("full.dsx"));
    // How large a log with a header and no records is.
    QVERIFY(startRecording(fileName));
    m_recorder->recordStopPressed();
    const qint64 headerSize = QFileInfo(fileName).size();
    QVERIFY(headerSize > 0);
    const QByteArray previous = contentsOf(fileName);

    QSignalSpy stopped(m_recorder.get(), &LogRecorderWidget::recordStopped);
    int scans = -1;
    connect(m_recorder.get(), &LogRecorderWidget::recorderScanCount, this,
            [&scans](int value) { scans = value; });
    {
        // Room for a few scans of about 8 kB each, not for a hundred.
        FileSizeLimit limit(static_cast<rlim_t>(headerSize + 40000));
        QVERIFY(limit.isSet());
        QVERIFY(startRecording(fileName));
        for (int i = 0; i < 100; ++i)
            m_recorder->addData(liveRecord(i));
        QVERIFY(waitUntil([&stopped] { return stopped.size() == 1; }));
    }
    QVERIFY(!m_recorder->isRecording());
    QVERIFY(!m_recorder->lastFileSaved());
    QVERIFY(m_recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"))->isEnabled());
    QVERIFY(waitUntil([this] { return !messagesOf(*m_prompts).isEmpty(); }));
    // The worker has ended: all it posted is delivered before the marker.
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(messagesOf(*m_prompts).size(), 1);
    QCOMPARE(m_prompts->calls.last().icon, QMessageBox::Warning);
    const QString kept = m_dir->filePath(QStringLiteral("full-incomplete.dsx"));
    QCOMPARE(m_prompts->calls.last().text,
             QStringLiteral("%1 could not be saved: the disk is full.\n"
                            "The recording was stopped.\n"
                            "The scans recorded until then, %2 in all, were kept in %3.\n"
                            "%1 was left as it was.")
                 .arg(QDir::toNativeSeparators(fileName))
                 .arg(scans)
                 .arg(QDir::toNativeSeparators(kept)));

    QCOMPARE(contentsOf(fileName), previous);
    const ReplayedLog log = replayLog(kept);
    QVERIFY(log.opened);
    QVERIFY2(scans > 0 && scans < 100, qPrintable(QString::number(scans)));
    QCOMPARE(indexesOf(log), indexRange(0, scans));
    QCOMPARE(log.damaged, 0);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             (QStringList{"full-incomplete.dsx", "full.dsx"}));
}

void LogRecorderTest::readoutsShowWorkerProgress()
{
    m_recorder->findChild<QSpinBox *>(QStringLiteral("recordLimitBox"))->setValue(8);
    QVERIFY(startRecording(m_dir->filePath(QStringLiteral("readouts.dsx"))));
    auto *progress = m_recorder->findChild<QProgressBar *>();
    QList<int> progressed;
    connect(m_recorder.get(), &LogRecorderWidget::recorderProgress, this,
            [&progressed](int value) { progressed.append(value); });
    for (int i = 0; i < 3; ++i)
        m_recorder->addData(liveRecord(i));
    QVERIFY(waitUntil([&progressed] { return progressed.size() == 3; }));
    QCOMPARE(progressed, (QList<int>{13, 25, 38})); // 3 / 8 = 37.5 %, rounded up
    QVERIFY(waitUntil([progress] { return progress->value() == 38; }));
    QCOMPARE(m_recorder->findChild<QLabel *>(QStringLiteral("scansCount"))->text(),
             QStringLiteral("3 scans"));
    m_recorder->recordProgress(140);
    QCOMPARE(progress->value(), 38);
    m_recorder->recordElapseTime(3723000);
    QCOMPARE(m_recorder->findChild<QLabel *>(QStringLiteral("elapsedTime"))->text(),
             QStringLiteral("01:02:03"));
    m_recorder->recordStopPressed();
}

void LogRecorderTest::killedRecordingLeavesItsRecords()
{
    const QString fileName = m_dir->filePath(QStringLiteral("killed.dsx"));
    const QString partial = fileName + QStringLiteral(".part");
    QElapsedTimer sinceDriverStart;
    sinceDriverStart.start();
    QProcess driver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(RecordingDriverVariable), fileName);
    driver.setProcessEnvironment(environment);
    driver.start(QCoreApplication::applicationFilePath(), TestProgram::restartArguments());
    QVERIFY(driver.waitForStarted());
    QVERIFY(waitUntil([&driver] { return driver.readAllStandardOutput().contains("fed"); },
                      TestProgram::ExchangeBoundMs));
    // The records reach the file while the recording runs, without a stop.
    QVERIFY(waitUntil([&partial] { return replayLog(partial).records.size() == DriverRecords; }));
    driver.kill(); // SIGKILL: nothing of the recorder's own runs any more
    QVERIFY(driver.waitForFinished());
    QCOMPARE(driver.exitStatus(), QProcess::CrashExit);

    QVERIFY(!QFile::exists(fileName));
    const ReplayedLog log = replayLog(partial);
    QVERIFY(log.opened);
    QCOMPARE(indexesOf(log), indexRange(0, DriverRecords));
    QCOMPARE(log.damaged, 0);
    // Time-stamped in order from the start of the recording, which began
    // after the driver was started.
    qint64 previous = 0;
    for (const SafetyLogData &record : log.records) {
        QVERIFY(record.response.timeValue >= previous);
        previous = record.response.timeValue;
    }
    QVERIFY2(previous <= sinceDriverStart.elapsed(), qPrintable(QString::number(previous)));

    // The next start into that folder says where the partial recording is.
    QVERIFY(startRecording(m_dir->filePath(QStringLiteral("next.dsx"))));
    m_recorder->recordStopPressed();
    QVERIFY(m_prompts->texts().join(QLatin1Char('\n')).contains(partial));
    QVERIFY(QFile::exists(partial));
}

void LogRecorderTest::partialRecordingIsReported_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("started");
    QTest::newRow("another name") << "other.dsx" << true;
    QTest::newRow("the partial file's own target") << "left.dsx" << false;
    QTest::newRow("its target in capitals") << "left.DSX" << true;
}

void LogRecorderTest::partialRecordingIsReported()
{
    QFETCH(QString, chosen);
    QFETCH(bool, started);
    const QString partial = m_dir->filePath(QStringLiteral("left.dsx.part"));
    {
        QFile file(partial);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("records of an earlier run\n");
    }
    QSignalSpy starts(m_recorder.get(), &LogRecorderWidget::recordStarted);
    const bool recording = startRecording(m_dir->filePath(chosen));
    m_recorder->recordStopPressed();
    QCOMPARE(recording, started);
    QCOMPARE(starts.size(), started ? 1 : 0);
    const QList<PromptCall> warnings = m_prompts->calls.mid(1); // after the file dialog
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().icon, QMessageBox::Warning);
    QVERIFY2(warnings.first().text.contains(partial), qPrintable(warnings.first().text));
    QCOMPARE(warnings.first().text.contains(QLatin1String("Choose another file name")), !started);
    // The partial recording is the user's: it is never touched.
    QCOMPARE(contentsOf(partial), QByteArray("records of an earlier run\n"));
}

ZW_TEST_MAIN(LogRecorderTest)
#include "tst_logrecorder.moc"
