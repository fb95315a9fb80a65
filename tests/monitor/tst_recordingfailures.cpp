#include "eventlogrecorderwidget.h"
#include "filesizelimit.h"
#include "logrecorderwidget.h"
#include "owndisk.h"
#include "scriptedprompts.h"
#include "support_recorderlogs.h"
#include "testprogram.h"

#include "diskspace.h"
#include "measurementmanager.h"
#include "projectfilenames.h"
#include "safetysensor.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

// A recording onto a good log that fails, on a small disk of the test's
// own, at each point: its header, a record, or the end (the file put on the
// disk, the rename over the log). The good log stays byte for byte; the
// scans recorded go to a file of their own beside it, named in the one
// message with the reason. Where the test may not mount a disk, the
// process's file size limit ends the writes as a full disk would.

namespace {

enum class RecorderKind { Log, Event };
enum class FailurePoint {
    // The header cannot be written.
    Start,
    // A record cannot be written after scans records.
    Middle,
    // The finished recording cannot be put on the disk before its rename.
    Sync,
    // The rename over the log fails (the log is in use as a mount point).
    Busy,
};

// The scans of an event file that fails only at its end: all it recorded.
constexpr int WholeEvent = -1;
constexpr int EventStepMs = 30;
constexpr int GoodScans = 5;

QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The user's files in folder: everything but the disk's filler.
QStringList filesIn(const QString &folder)
{
    QStringList names
        = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

// What the message says of the scans and of the good log.
QString keptLines(const QString &kept, int scans, const QString &good)
{
    const QString scansLine
        = scans > 0 ? QStringLiteral("The scans recorded until then, %1 in all, were kept in %2.")
                          .arg(scans)
                          .arg(native(kept))
                    : QStringLiteral("No scan was recorded, so no file was kept.");
    return good.isEmpty()
               ? scansLine
               : scansLine + QStringLiteral("\n%1 was left as it was.").arg(native(good));
}

} // namespace

Q_DECLARE_METATYPE(RecorderKind)
Q_DECLARE_METATYPE(FailurePoint)

class RecordingFailuresTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failedRecordingKeepsTheLog_data();
    void failedRecordingKeepsTheLog();
    void fullDiskRefusesTheStart_data();
    void fullDiskRefusesTheStart();
    void finishedRecordingIsSyncedBeforeItsRename_data();
    void finishedRecordingIsSyncedBeforeItsRename();

private:
    // The folder of the case, on a disk of its own where the test may mount
    // one; a good log of GoodScans scans in it.
    bool prepareFolder();
    // Leaves room bytes for the recording: on the own disk, or as the
    // process's file size limit.
    bool leaveRoom(qint64 room);
    // Records with the log recorder onto the good log: room bytes for the
    // recording, header included, left once the header is written (none
    // left alone when negative), as a disk that fills while the recording
    // runs; scans fed; stopped by the user unless a write stops it.
    void recordLog(int scans, FailurePoint point, qint64 room);
    // Arms the event recorder on the folder, leaves room bytes (none left
    // alone when negative) as a disk that fills while the recorder is armed,
    // and feeds one event.
    void recordEvent(qint64 room);

    bool m_ownDisks = false;
    qint64 m_headerSize = 0;
    qint64 m_recordSize = 0;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<OwnDisk> m_disk;
    std::unique_ptr<FileSizeLimit> m_limit;
    QString m_folder;
    QString m_good;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SafetySensor> m_sensor;
    std::shared_ptr<std::atomic<qint64>> m_now;
    QString m_previousCurrent;
};

void RecordingFailuresTest::initTestCase()
{
    // Before any thread of the test starts: the recorders' and the index's
    // threads see the disks mounted later.
    m_ownDisks = OwnDisk::enterNamespace();
    qInfo("A full disk is %s.", m_ownDisks ? "a tmpfs of the test's own" : "the file size limit");

    // The sizes of a recording's header and of one record, from a recording
    // of three scans.
    QTemporaryDir probe;
    QVERIFY(probe.isValid());
    const QString fileName = probe.filePath(QStringLiteral("probe.dsx"));
    ScriptedPrompts prompts;
    SafetySensor sensor;
    LogRecorderWidget recorder;
    recorder.setSensor(&sensor);
    prompts.fileNames << fileName;
    recorder.recordStartPressed();
    QVERIFY(recorder.isRecording());
    recorder.recordStopPressed();
    m_headerSize = QFileInfo(fileName).size();
    prompts.fileNames << fileName;
    recorder.recordStartPressed();
    for (int i = 0; i < 3; ++i)
        recorder.addData(liveRecord(i));
    recorder.recordStopPressed();
    m_recordSize = (QFileInfo(fileName).size() - m_headerSize) / 3;
    QVERIFY(m_headerSize > 0 && m_recordSize > 4096);
}

void RecordingFailuresTest::init()
{
    m_previousCurrent = QDir::currentPath();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_sensor = std::make_unique<SafetySensor>();
    m_now = std::make_shared<std::atomic<qint64>>(5000);
}

void RecordingFailuresTest::cleanup()
{
    SaveFile::setSyncHook({});
    m_limit.reset();
    m_sensor.reset();
    m_prompts.reset();
    m_disk.reset();
    m_dir.reset();
    QDir::setCurrent(m_previousCurrent);
}

bool RecordingFailuresTest::prepareFolder()
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid() || !QDir(m_dir->path()).mkdir(QStringLiteral("disk")))
        return false;
    m_folder = m_dir->filePath(QStringLiteral("disk"));
    if (m_ownDisks) {
        m_disk = std::make_unique<OwnDisk>();
        if (!m_disk->mount(m_folder, OwnDisk::Empty, "2m"))
            return false;
    }
    // The user's good log, recorded before.
    m_good = m_folder + QStringLiteral("/shift-a.dsx");
    MeasurementManager manager;
    if (!manager.startRecording(m_good, true))
        return false;
    for (int i = 0; i < GoodScans; ++i)
        manager.writeRecord(liveRecord(900 + i));
    return manager.close(MeasurementManager::RecordFile) && QFileInfo(m_good).size() > 0;
}

bool RecordingFailuresTest::leaveRoom(qint64 room)
{
    if (m_disk)
        return m_disk->leaveRoom(room);
    m_limit = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(room));
    return m_limit->isSet();
}

void RecordingFailuresTest::recordLog(int scans, FailurePoint point, qint64 room)
{
    LogRecorderWidget recorder;
    recorder.setSensor(m_sensor.get());
    m_prompts->fileNames << m_good;
    recorder.recordStartPressed();
    if (!recorder.isRecording())
        return;
    // The header is on the disk now; a file size limit counts it too.
    if (room >= 0)
        QVERIFY(leaveRoom(m_disk ? room - m_headerSize : room));
    if (point == FailurePoint::Middle) {
        // More than fit: the recording stops at the first that does not.
        QSignalSpy stopped(&recorder, &LogRecorderWidget::recordStopped);
        for (int i = 0; i < scans + 5; ++i)
            recorder.addData(liveRecord(i));
        QVERIFY(waitUntil([this] { return !messagesOf(*m_prompts).isEmpty(); }));
        // The recording has stopped itself: all its worker posted is
        // delivered before the marker.
        QVERIFY(waitUntil([&stopped] { return stopped.size() == 1; }));
        QVERIFY(TestProgram::processQueuedCalls());
        return;
    }
    for (int i = 0; i < scans; ++i)
        recorder.addData(liveRecord(i));
    const QString counted = QStringLiteral("%1 scans").arg(scans);
    auto *count = recorder.findChild<QLabel *>(QStringLiteral("scansCount"));
    QVERIFY(waitUntil([count, counted] { return count->text() == counted; }));
    if (point == FailurePoint::Busy)
        QVERIFY(m_disk->bindOver(m_good));
    recorder.recordStopPressed();
    QVERIFY(waitUntil([this] { return !messagesOf(*m_prompts).isEmpty(); }));
    QVERIFY(TestProgram::processQueuedCalls());
}

void RecordingFailuresTest::recordEvent(qint64 room)
{
    EventLogRecorderWidget recorder;
    recorder.setClockSource([now = m_now] { return now->load(); });
    recorder.setSensor(m_sensor.get());
    recorder.setProtectionCount(1);
    m_prompts->fileNames << m_folder;
    recorder.startRecordProcess();
    QVERIFY(recorder.isRecording());
    if (room >= 0)
        QVERIFY(leaveRoom(room));
    // The output switches off at record 60 and stays off; a duration of
    // one second holds about 33 records before and 33 after it.
    for (int index = 0; index < 200 && recorder.isRecording(); ++index) {
        m_now->fetch_add(EventStepMs);
        recorder.addData(liveRecord(index, index >= 60));
        QCoreApplication::processEvents();
    }
    QVERIFY(waitUntil([&recorder] { return !recorder.isWritingFile(); }));
    QVERIFY(waitUntil([this] { return !messagesOf(*m_prompts).isEmpty(); }));
    QVERIFY(!recorder.isRecording());
    QVERIFY(TestProgram::processQueuedCalls());
}

void RecordingFailuresTest::failedRecordingKeepsTheLog_data()
{
    QTest::addColumn<RecorderKind>("recorder");
    QTest::addColumn<FailurePoint>("point");
    QTest::addColumn<int>("scans");

    QTest::newRow("log recorder, header") << RecorderKind::Log << FailurePoint::Start << 0;
    const QList<QPair<const char *, FailurePoint>> points{
        {"record", FailurePoint::Middle},
        {"sync before the rename", FailurePoint::Sync},
        {"rename", FailurePoint::Busy}};
    for (const auto &point : points) {
        for (int scans : {0, 1, 4})
            QTest::addRow("log recorder, %s after %d scans", point.first, scans)
                << RecorderKind::Log << point.second << scans;
    }
    QTest::newRow("event recorder, header") << RecorderKind::Event << FailurePoint::Start << 0;
    for (int scans : {0, 1, 4})
        QTest::addRow("event recorder, record after %d scans", scans)
            << RecorderKind::Event << FailurePoint::Middle << scans;
    QTest::newRow("event recorder, sync before the rename")
        << RecorderKind::Event << FailurePoint::Sync << WholeEvent;
}

void RecordingFailuresTest::failedRecordingKeepsTheLog()
{
    QFETCH(RecorderKind, recorder);
    QFETCH(FailurePoint, point);
    QFETCH(int, scans);
    if (point == FailurePoint::Busy && !m_ownDisks)
        QSKIP("This test program may not mount a disk of its own here.");

    QVERIFY(prepareFolder());
    const QByteArray goodBefore = bytesOf(m_good);
    QVERIFY(!goodBefore.isEmpty());
    qint64 room = -1;
    if (point == FailurePoint::Start)
        room = m_headerSize / 2;
    else if (point == FailurePoint::Middle)
        room = m_headerSize + scans * m_recordSize + m_recordSize / 2;
    else if (point == FailurePoint::Sync)
        SaveFile::setSyncHook([](int) { return ENOSPC; });

    // A disk that counts as full refuses a recording at its start: past
    // the start, the disk fills while the recorder runs.
    if (recorder == RecorderKind::Log && point == FailurePoint::Start) {
        QVERIFY(leaveRoom(room));
        recordLog(scans, point, -1);
    } else if (recorder == RecorderKind::Log) {
        recordLog(scans, point, room);
    } else {
        recordEvent(room);
    }
    m_limit.reset();
    SaveFile::setSyncHook({});
    if (QTest::currentTestFailed())
        return;

    const QList<PromptCall> messages = messagesOf(*m_prompts);
    QCOMPARE(messages.size(), 1);
    const QString message = messages.first().text;
    QCOMPARE(messages.first().icon, QMessageBox::Warning);
    // The file the recording was made into: the good log, or the event's
    // own file, which the message names first.
    QString target = m_good;
    if (recorder == RecorderKind::Event) {
        const QRegularExpression named(QStringLiteral("^(.*[0-9_]+\\.dsx) could not be saved: "));
        const QRegularExpressionMatch match = named.match(message);
        QVERIFY2(match.hasMatch(), qPrintable(message));
        target = QDir::fromNativeSeparators(match.captured(1));
        QCOMPARE(QFileInfo(target).absolutePath(), QFileInfo(m_good).absolutePath());
    }
    const QString kept = ProjectFileNames::incompleteRecordingName(target, 1);
    QCOMPARE(QFileInfo(kept).fileName(),
             QFileInfo(target).completeBaseName() + QStringLiteral("-incomplete.dsx"));
    if (scans == WholeEvent) {
        scans = replayLog(kept).records.size();
        QVERIFY2(scans > 60, qPrintable(QString::number(scans)));
    }

    const QString reason = point == FailurePoint::Busy
                               ? QStringLiteral("it cannot be written (%1).")
                                     .arg(QString::fromLocal8Bit(std::strerror(EBUSY)))
                               : QStringLiteral("the disk is full.");
    QString expected = QStringLiteral("%1 could not be saved: %2").arg(native(target), reason);
    const QString good = recorder == RecorderKind::Log ? m_good : QString();
    if (recorder == RecorderKind::Log) {
        if (point == FailurePoint::Middle)
            expected += QStringLiteral("\nThe recording was stopped.");
        if (point != FailurePoint::Start)
            expected += QLatin1Char('\n') + keptLines(kept, scans, good);
    } else {
        if (point != FailurePoint::Start)
            expected += QLatin1Char('\n') + keptLines(kept, scans, good);
        expected += QStringLiteral("\nThe event recorder was stopped.");
    }
    QCOMPARE(message, expected);

    // The good log as it was; the scans recorded, and only they, in their
    // own file, whole; nothing else left.
    QCOMPARE(bytesOf(m_good), goodBefore);
    QStringList files{QFileInfo(m_good).fileName()};
    if (scans > 0)
        files << QFileInfo(kept).fileName();
    files.sort();
    QCOMPARE(filesIn(m_folder), files);
    if (scans == 0)
        return;
    const ReplayedLog log = replayLog(kept);
    QVERIFY(log.opened);
    QCOMPARE(log.records.size(), scans);
    QCOMPARE(log.damaged, 0);
    QVERIFY(consecutive(log));
    if (recorder == RecorderKind::Log)
        QCOMPARE(indexesOf(log).value(0), 0);
}

void RecordingFailuresTest::fullDiskRefusesTheStart_data()
{
    QTest::addColumn<RecorderKind>("recorder");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("starts");

    const QList<QPair<const char *, RecorderKind>> kinds{{"log recorder", RecorderKind::Log},
                                                         {"event recorder", RecorderKind::Event}};
    for (const auto &kind : kinds) {
        QTest::addRow("%s, no room", kind.first) << kind.second << qint64(0) << false;
        QTest::addRow("%s, 40 KiB", kind.first) << kind.second << qint64(40 * 1024) << false;
        // Room for the header besides, so that the log recorder starts too.
        QTest::addRow("%s, 64 KiB and more", kind.first) << kind.second << qint64(-1) << true;
    }
}

// A recording onto a disk that counts as full is refused at once, with the
// one message of the log recorder: the file named and why. Nothing is
// written and nothing is armed.
void RecordingFailuresTest::fullDiskRefusesTheStart()
{
    QFETCH(RecorderKind, recorder);
    QFETCH(qint64, room);
    QFETCH(bool, starts);
    if (!m_ownDisks)
        QSKIP("This test program may not mount a disk of its own here.");

    QVERIFY(prepareFolder());
    if (room < 0)
        room = DiskSpace::NoRoomBytes + 8192 + m_headerSize;
    QVERIFY(m_disk->leaveRoom(room));
    QCOMPARE(DiskSpace::isFull(m_folder), !starts);
    const QByteArray goodBefore = bytesOf(m_good);
    const QStringList filesBefore = filesIn(m_folder);

    QString target;
    if (recorder == RecorderKind::Log) {
        LogRecorderWidget page;
        page.setSensor(m_sensor.get());
        QSignalSpy started(&page, &LogRecorderWidget::recordStarted);
        QSignalSpy errors(&page, &LogRecorderWidget::error);
        target = m_folder + QStringLiteral("/next.dsx");
        m_prompts->fileNames << target;
        page.recordStartPressed();
        QCOMPARE(page.isRecording(), starts);
        QCOMPARE(started.size(), starts ? 1 : 0);
        QCOMPARE(errors.size(), starts ? 0 : 1);
        page.recordStopPressed();
        QCOMPARE(page.lastFileSaved(), starts);
        QVERIFY(TestProgram::processQueuedCalls());
    } else {
        EventLogRecorderWidget page;
        page.setClockSource([now = m_now] { return now->load(); });
        page.setSensor(m_sensor.get());
        page.setProtectionCount(1);
        QSignalSpy started(&page, &EventLogRecorderWidget::recordStarted);
        m_prompts->fileNames << m_folder;
        page.startRecordProcess();
        QCOMPARE(page.isRecording(), starts);
        QCOMPARE(started.size(), starts ? 1 : 0);
        if (!starts) {
            // A switch-off: an armed recorder would begin a file at once.
            for (int index = 0; index < 70; ++index) {
                m_now->fetch_add(EventStepMs);
                page.addData(liveRecord(index, index >= 60));
            }
            QVERIFY(!page.isWritingFile());
        }
        page.stopRecordProcess();
        QVERIFY(!page.isRecording());
        QVERIFY(TestProgram::processQueuedCalls());
    }
    QCOMPARE(bytesOf(m_good), goodBefore);

    const QList<PromptCall> messages = messagesOf(*m_prompts);
    if (starts) {
        QCOMPARE(messages.size(), 0);
        return;
    }
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().icon, QMessageBox::Warning);
    const QString message = messages.first().text;
    const QString reason = QStringLiteral(" could not be saved: the disk is full.");
    if (recorder == RecorderKind::Log) {
        QCOMPARE(message, native(target) + reason);
    } else {
        // The file the first event would have been written into.
        const QRegularExpression named(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(native(m_folder + QLatin1Char('/')))
            + QStringLiteral("\\d{4}(_\\d+)+\\.dsx") + QRegularExpression::escape(reason)));
        QVERIFY2(named.match(message).hasMatch(), qPrintable(message));
    }
    QCOMPARE(filesIn(m_folder), filesBefore);
}

void RecordingFailuresTest::finishedRecordingIsSyncedBeforeItsRename_data()
{
    QTest::addColumn<RecorderKind>("recorder");
    QTest::newRow("log recorder") << RecorderKind::Log;
    QTest::newRow("event recorder") << RecorderKind::Event;
}

// Every byte of a finished recording is on the disk before it takes its
// name: the file synced is the one renamed, whole, and the name still held
// what it held before (the good log, or nothing) when it was synced.
void RecordingFailuresTest::finishedRecordingIsSyncedBeforeItsRename()
{
    QFETCH(RecorderKind, recorder);
    QVERIFY(prepareFolder());
    const QByteArray goodBefore = bytesOf(m_good);

    struct Synced
    {
        ino_t inode = 0;
        qint64 size = -1;
        QStringList filesThen;
        QByteArray goodThen;
    };
    std::mutex lock;
    QList<Synced> synced;
    const QString folder = m_folder;
    const QString good = m_good;
    SaveFile::setSyncHook([&lock, &synced, folder, good](int descriptor) {
        struct stat status = {};
        ::fstat(descriptor, &status);
        Synced call;
        call.inode = status.st_ino;
        call.size = status.st_size;
        call.filesThen = filesIn(folder);
        call.goodThen = bytesOf(good);
        const std::lock_guard<std::mutex> guard(lock);
        synced.append(call);
        return ::fsync(descriptor) == 0 ? 0 : errno;
    });

    QString recorded = m_good;
    if (recorder == RecorderKind::Log) {
        LogRecorderWidget page;
        page.setSensor(m_sensor.get());
        m_prompts->fileNames << m_good;
        page.recordStartPressed();
        QVERIFY(page.isRecording());
        for (int i = 0; i < 3; ++i)
            page.addData(liveRecord(i));
        page.recordStopPressed();
        QVERIFY(page.lastFileSaved());
    } else {
        EventLogRecorderWidget page;
        page.setClockSource([now = m_now] { return now->load(); });
        page.setSensor(m_sensor.get());
        page.setProtectionCount(1);
        m_prompts->fileNames << m_folder;
        page.startRecordProcess();
        QVERIFY(page.isRecording());
        for (int index = 0; index < 200; ++index) {
            m_now->fetch_add(EventStepMs);
            page.addData(liveRecord(index, index >= 60));
            QCoreApplication::processEvents();
        }
        QVERIFY(waitUntil([&page] { return !page.isWritingFile(); }));
        QVERIFY(page.lastFileSaved());
        page.stopRecordProcess();
        const QStringList files = filesIn(m_folder);
        QCOMPARE(files.size(), 2);
        recorded = m_folder + QLatin1Char('/') + files.at(files.at(0) == "shift-a.dsx" ? 1 : 0);
    }
    SaveFile::setSyncHook({});
    QCOMPARE(messagesOf(*m_prompts).size(), 0);

    const std::lock_guard<std::mutex> guard(lock);
    QCOMPARE(synced.size(), 1);
    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(recorded).constData(), &after), 0);
    QCOMPARE(synced.first().inode, after.st_ino);
    QCOMPARE(synced.first().size, qint64(after.st_size));
    QCOMPARE(synced.first().goodThen, goodBefore);
    // Then only the partial file held the recording.
    QStringList then{QFileInfo(m_good).fileName(),
                     QFileInfo(ProjectFileNames::partialRecordingName(recorded)).fileName()};
    then.sort();
    QCOMPARE(synced.first().filesThen, then);
    QVERIFY(replayLog(recorded).records.size() >= 3);
}

ZW_TEST_MAIN(RecordingFailuresTest)
#include "tst_recordingfailures.moc"
