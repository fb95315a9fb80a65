/*
 * Feeds 10000 numbered records to a log recorder and an event recorder, stopping and restarting
 * each on the way, then replays the files they wrote. The record number is the thread through it
 * all: it goes in with liveRecord and comes back through indexesOf, so a gap shows in the file
 * itself. File names and folders are queued in the scripted prompts before each start. Both tests
 * share the temporary folder, prompts and sensor that init makes anew.
 */
#include "eventlogrecorderwidget.h"
#include "logrecorderwidget.h"
#include "scriptedprompts.h"
#include "support_recorderlogs.h"
#include "testprogram.h"

#include "safetysensor.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

namespace {

constexpr int Records = 10000;

} // namespace

// Many measurements against both recorders while their workers run, with
// stops and new starts in between: every record taken reaches its file.
// Built with ThreadSanitizer as well, where no report may appear.
class RecorderStressTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void logRecorderKeepsEveryRecord();
    void eventRecorderFilesStayWhole();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SafetySensor> m_sensor;
    QString m_previousCurrent;
};

void RecorderStressTest::init()
{
    m_previousCurrent = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_sensor = std::make_unique<SafetySensor>();
}

// The recorders are locals of the tests, so they are gone before the sensor they point to is
// released here.
void RecorderStressTest::cleanup()
{
    m_sensor.reset();
    m_prompts.reset();
    m_dir.reset();
    QDir::setCurrent(m_previousCurrent);
}

void RecorderStressTest::logRecorderKeepsEveryRecord()
{
    LogRecorderWidget recorder;
    recorder.setSensor(m_sensor.get());
    constexpr int Rounds = 5;
    constexpr int PerRound = Records / Rounds;
    for (int round = 0; round < Rounds; ++round) {
        const QString fileName = m_dir->filePath(QStringLiteral("round%1.dsx").arg(round));
        m_prompts->fileNames.append(fileName);
        recorder.recordStartPressed();
        QVERIFY(recorder.isRecording());
        // Numbers run on across rounds: round 1 records 2000 to 3999, so a record landing in the
        // wrong round's file shifts its first or last index.
        for (int i = 0; i < PerRound; ++i) {
            recorder.addData(liveRecord(round * PerRound + i, false, 8, 64));
            if (i % 50 == 0)
                QCoreApplication::processEvents();
        }
        recorder.recordStopPressed();
        QVERIFY(recorder.lastFileSaved());
        const ReplayedLog log = replayLog(fileName);
        QCOMPARE(log.records.size(), PerRound);
        const QList<int> indexes = indexesOf(log);
        QCOMPARE(indexes.first(), round * PerRound);
        QCOMPARE(indexes.last(), (round + 1) * PerRound - 1);
    }
}

void RecorderStressTest::eventRecorderFilesStayWhole()
{
    EventLogRecorderWidget recorder;
    // The clock's lambda shares ownership, as this local is destroyed before the recorder that
    // holds the clock.
    auto now = std::make_shared<std::atomic<qint64>>(0);
    recorder.setClockSource([now] { return now->load(); });
    recorder.setSensor(m_sensor.get());
    recorder.setProtectionCount(2);
    constexpr int Period = 500;
    constexpr int RearmEvery = 2500;
    int arms = 0;
    for (int index = 0; index < Records; ++index) {
        // 2500 is a multiple of the period, so each arming begins with the outputs on. At index 0
        // the stop meets a recorder not yet started.
        if (index % RearmEvery == 0) {
            recorder.stopRecordProcess();
            QVERIFY(waitUntil([&recorder] { return !recorder.isRecording(); }));
            m_prompts->fileNames.append(m_dir->path());
            recorder.startRecordProcess();
            QVERIFY(recorder.isRecording());
            ++arms;
        }
        // Far faster than a scanner: let the previous file end before the
        // next switch-off.
        if (index % Period == Period - 1)
            QVERIFY(waitUntil([&recorder] { return !recorder.isWritingFile(); }));
        // The clock moves only here, 30 a record, so timing does not depend on how fast the loop
        // runs.
        now->fetch_add(30);
        const bool off = index % Period >= 400;
        recorder.addData(liveRecord(index, off, 8, 64));
        QCoreApplication::processEvents();
    }
    recorder.stopRecordProcess();
    QVERIFY(waitUntil([&recorder] { return !recorder.isRecording(); }));
    QCOMPARE(arms, Records / RearmEvery);

    // 20 switch-offs less 4 armings leave at least 16 files.
    const QStringList files = QDir(m_dir->path()).entryList({QStringLiteral("*.dsx")}, QDir::Files);
    // One file per switch-off, but for those cut by a disarm.
    QVERIFY2(files.size() >= Records / Period - arms, qPrintable(QString::number(files.size())));
    for (const QString &file : files) {
        const ReplayedLog log = replayLog(m_dir->filePath(file));
        QVERIFY(!log.records.isEmpty());
        QVERIFY2(consecutive(log), qPrintable(file));
        // A file starting at 300 must hold event 400. One starting at 450 is already past 400, so
        // its event is 900, found by adding a period.
        const QList<int> indexes = indexesOf(log);
        // Each file holds its event: the first record with an output off.
        const int event = (indexes.first() / Period) * Period + 400;
        QVERIFY2(indexes.contains(event) || indexes.contains(event + Period), qPrintable(file));
    }
}

ZW_TEST_MAIN(RecorderStressTest)
#include "tst_recorderstress.moc"
