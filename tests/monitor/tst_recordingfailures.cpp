#include "eventlogrecorderwidget.h"
#include "filesizelimit.h"
#include "logrecorderwidget.h"
#include "owndisk.h"
#include "scriptedprompts.h"
#include "support_recorderlogs.h"
#include "testprogram.h"

#include "diskspace.h"
#include "measurementmanager.h"
#include "ownfile.h"
#include "projectfilenames.h"
#include "recordingheader.h"
#include "recordingroom.h"
#include "safetysensor.h"
#include "savefile.h"
#include "sourceconfiguration.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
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
// Rooms of a recorder row at the edge of the room the recorder needs.
constexpr qint64 NeededRoom = -1;
constexpr qint64 LessThanNeeded = -2;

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
    void roomSizesShowTheShortfall_data();
    void roomSizesShowTheShortfall();
    void finishedRecordingIsSyncedBeforeItsRename_data();
    void finishedRecordingIsSyncedBeforeItsRename();

private:
    // The folder of the case, on a disk of its own (diskSize, a tmpfs size
    // option) where the test may mount one; a good log of GoodScans scans in
    // it.
    bool prepareFolder(const char *diskSize = "2m");
    // Leaves room bytes for the recording: on the own disk, or as the
    // process's file size limit.
    bool leaveRoom(qint64 room);
    // Makes writes fail beyond room bytes a file, as on a disk that filled
    // up meanwhile: the disk itself still tells it has room.
    bool limitFileSize(qint64 room);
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
    DiskSpace::setAvailableHook({});
    m_limit.reset();
    m_sensor.reset();
    m_prompts.reset();
    m_disk.reset();
    m_dir.reset();
    QDir::setCurrent(m_previousCurrent);
}

bool RecordingFailuresTest::prepareFolder(const char *diskSize)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid() || !QDir(m_dir->path()).mkdir(QStringLiteral("disk")))
        return false;
    m_folder = m_dir->filePath(QStringLiteral("disk"));
    if (m_ownDisks) {
        m_disk = std::make_unique<OwnDisk>();
        if (!m_disk->mount(m_folder, OwnDisk::Empty, diskSize))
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
    return limitFileSize(room);
}

bool RecordingFailuresTest::limitFileSize(qint64 room)
{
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
    // The file system has neither a no-replace rename nor links (FAT
    // through FUSE): the scans still get a name of their own.
    QTest::addColumn<bool>("linksRefused");

    QTest::newRow("log recorder, header") << RecorderKind::Log << FailurePoint::Start << 0 << false;
    const QList<QPair<const char *, FailurePoint>> points{
        {"record", FailurePoint::Middle},
        {"sync before the rename", FailurePoint::Sync},
        {"rename", FailurePoint::Busy}};
    for (const auto &point : points) {
        for (int scans : {0, 1, 4})
            QTest::addRow("log recorder, %s after %d scans", point.first, scans)
                << RecorderKind::Log << point.second << scans << false;
    }
    QTest::newRow("event recorder, header")
        << RecorderKind::Event << FailurePoint::Start << 0 << false;
    for (int scans : {0, 1, 4})
        QTest::addRow("event recorder, record after %d scans", scans)
            << RecorderKind::Event << FailurePoint::Middle << scans << false;
    QTest::newRow("event recorder, sync before the rename")
        << RecorderKind::Event << FailurePoint::Sync << WholeEvent << false;
    QTest::newRow("log recorder, record after 4 scans, no no-replace rename nor links")
        << RecorderKind::Log << FailurePoint::Middle << 4 << true;
    QTest::newRow("event recorder, sync before the rename, no no-replace rename nor links")
        << RecorderKind::Event << FailurePoint::Sync << WholeEvent << true;
}

void RecordingFailuresTest::failedRecordingKeepsTheLog()
{
    QFETCH(RecorderKind, recorder);
    QFETCH(FailurePoint, point);
    QFETCH(int, scans);
    QFETCH(bool, linksRefused);
    if (point == FailurePoint::Busy && !m_ownDisks)
        QSKIP("This test program may not mount a disk of its own here.");
    if (linksRefused)
        OwnFile::setRefusedCalls(EINVAL, EPERM);
    const auto callsBack = qScopeGuard([] { OwnFile::setRefusedCalls(0, 0); });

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

    // A disk without room refuses a recording at its start: here the disk
    // fills after the start was allowed, while the header is written, or
    // while the recorder runs.
    if (recorder == RecorderKind::Log && point == FailurePoint::Start) {
        QVERIFY(limitFileSize(room));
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
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("starts");

    // A scanner's header is about 57 KB, one of its scans about 12 KB, an
    // event file of one second before and after its event about 0.8 MB.
    const qint64 kib = 1024;
    const QList<QPair<const char *, qint64>> rooms{{"no room", 0},
                                                   {"64 KiB", 64 * kib},
                                                   {"70 KiB", 70 * kib},
                                                   {"512 KiB", 512 * kib},
                                                   {"2 MiB", 2048 * kib}};
    for (const auto &room : rooms) {
        QTest::addRow("log recorder, %s", room.first)
            << RecorderKind::Log << 0 << room.second << (room.second >= 512 * kib);
    }
    for (const auto &room : rooms) {
        QTest::addRow("event recorder, 1 s, %s", room.first)
            << RecorderKind::Event << 1 << room.second << (room.second >= 2048 * kib);
    }
    QTest::newRow("event recorder, 15 s, 2 MiB")
        << RecorderKind::Event << 15 << 2048 * kib << false;
    // At the edge, whatever the configuration's header takes.
    const QList<QPair<const char *, RecorderKind>> kinds{
        {"log recorder", RecorderKind::Log}, {"event recorder, 1 s", RecorderKind::Event}};
    for (const auto &kind : kinds) {
        QTest::addRow("%s, the room needed", kind.first) << kind.second << 1 << NeededRoom << true;
        QTest::addRow("%s, less than the room needed", kind.first)
            << kind.second << 1 << LessThanNeeded << false;
    }
}

// A recorder starts only where the disk has room for what it keeps: the log
// recorder for its header and a scan, the event recorder for one whole
// event file at the chosen duration. Otherwise the start is refused at
// once, with the file or folder, the room needed and the room free named;
// nothing is written and nothing is armed. With room it records as before,
// and what it writes fits the room it asked for.
void RecordingFailuresTest::fullDiskRefusesTheStart()
{
    QFETCH(RecorderKind, recorder);
    QFETCH(int, seconds);
    QFETCH(qint64, room);
    QFETCH(bool, starts);

    QVERIFY(prepareFolder("4m"));
    // The configuration of a scanner, in every header.
    const SourceConfiguration source;
    RecordingHeader header;
    MeasurementManager sizing;
    RecordingHeader::prepare(sizing, source.areas(), m_sensor.get());
    const qint64 headerBytes = header.headerBytes(sizing, source.settings());
    const qint64 needed
        = recorder == RecorderKind::Log
              ? RecordingRoom::logNeeded(header, sizing, source.settings())
              : RecordingRoom::eventNeeded(header, sizing, source.settings(), seconds * 1000);
    QVERIFY2(headerBytes > 50000, qPrintable(QString::number(headerBytes)));

    // The disk's blocks: a disk of the test's own leaves room rounded down
    // to them.
    const qint64 block = 4096;
    if (room == NeededRoom)
        room = needed + block;
    else if (room == LessThanNeeded)
        room = needed - 1;
    qint64 free = room;
    if (m_disk) {
        QVERIFY(m_disk->leaveRoom(room));
        free = m_disk->available();
    } else {
        DiskSpace::setAvailableHook([room](const QString &) { return room; });
    }
    QCOMPARE(DiskSpace::available(m_folder), free);
    QCOMPARE(free >= needed, starts);
    const QByteArray goodBefore = bytesOf(m_good);
    const QStringList filesBefore = filesIn(m_folder);
    const QStringList sizes = RecordingRoom::sizeTexts(needed, free);

    QString message;
    if (recorder == RecorderKind::Log) {
        LogRecorderWidget page;
        page.setSensor(m_sensor.get());
        page.setSensorSettings(source.settings());
        page.setAllAreas(source.areas());
        QSignalSpy started(&page, &LogRecorderWidget::recordStarted);
        QSignalSpy errors(&page, &LogRecorderWidget::error);
        const QString target = m_folder + QStringLiteral("/next.dsx");
        m_prompts->fileNames << target;
        page.recordStartPressed();
        QCOMPARE(page.isRecording(), starts);
        QCOMPARE(started.size(), starts ? 1 : 0);
        QCOMPARE(errors.size(), starts ? 0 : 1);
        if (starts) {
            // The header on the disk is the one the room was counted for.
            const QString partial = ProjectFileNames::partialRecordingName(target);
            QCOMPARE(QFileInfo(partial).size(), headerBytes);
            for (int i = 0; i < 3; ++i)
                page.addData(liveRecord(i));
        }
        page.recordStopPressed();
        QCOMPARE(page.lastFileSaved(), starts);
        QVERIFY(TestProgram::processQueuedCalls());
        if (starts) {
            QCOMPARE(replayLog(target).records.size(), 3);
            QVERIFY(QFileInfo(target).size() <= headerBytes + 3 * sizing.largestRecordBytes(true));
        }
        message = QStringLiteral("Recording into %1 was not started: it needs %2 of room on the "
                                 "disk, and %3 are free.")
                      .arg(native(target), sizes.at(0), sizes.at(1));
    } else {
        EventLogRecorderWidget page;
        page.setClockSource([now = m_now] { return now->load(); });
        page.setSensor(m_sensor.get());
        page.setSensorSettings(source.settings());
        page.setAllAreas(source.areas());
        page.setProtectionCount(1);
        auto *duration = page.findChild<QComboBox *>();
        QVERIFY(duration);
        duration->setCurrentIndex(duration->findData(seconds));
        QSignalSpy started(&page, &EventLogRecorderWidget::recordStarted);
        m_prompts->fileNames << m_folder;
        page.startRecordProcess();
        QCOMPARE(page.isRecording(), starts);
        QCOMPARE(started.size(), starts ? 1 : 0);
        // The output switches off at record 60: an armed recorder writes
        // the event's file.
        for (int index = 0; index < 200; ++index) {
            m_now->fetch_add(EventStepMs);
            page.addData(liveRecord(index, index >= 60));
            QCoreApplication::processEvents();
        }
        QVERIFY(waitUntil([&page] { return !page.isWritingFile(); }));
        QCOMPARE(page.lastFileSaved(), starts);
        page.stopRecordProcess();
        QVERIFY(!page.isRecording());
        QVERIFY(TestProgram::processQueuedCalls());
        if (starts) {
            QStringList made = filesIn(m_folder);
            for (const QString &before : filesBefore)
                made.removeAll(before);
            QCOMPARE(made.size(), 1);
            const QString event = m_folder + QLatin1Char('/') + made.first();
            QVERIFY(replayLog(event).records.size() > 60);
            QVERIFY(QFileInfo(event).size() <= needed);
        }
        message = QStringLiteral("The event recorder was not started: each event file in %1 "
                                 "needs %2 of room on the disk, and %3 are free.")
                      .arg(native(m_folder), sizes.at(0), sizes.at(1));
    }
    QCOMPARE(bytesOf(m_good), goodBefore);

    const QList<PromptCall> messages = messagesOf(*m_prompts);
    if (starts) {
        QCOMPARE(messages.size(), 0);
        return;
    }
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().icon, QMessageBox::Warning);
    QCOMPARE(messages.first().text, message);
    QCOMPARE(filesIn(m_folder), filesBefore);
}

void RecordingFailuresTest::roomSizesShowTheShortfall_data()
{
    QTest::addColumn<qint64>("needed");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<QString>("neededText");
    QTest::addColumn<QString>("freeText");

    QTest::newRow("none free") << qint64(80622) << qint64(0) << "79 KB"
                               << "0 KB";
    QTest::newRow("kilobytes") << qint64(80622) << qint64(71680) << "79 KB"
                               << "70 KB";
    QTest::newRow("a few kilobytes") << qint64(2500) << qint64(2047) << "2.5 KB"
                                     << "1.9 KB";
    QTest::newRow("megabytes") << qint64(1180000) << qint64(1048576) << "1.2 MB"
                               << "1.0 MB";
    // Each figure in its own unit: the room free is never a row of zeros.
    QTest::newRow("an event file, 64 KiB free") << qint64(1100000) << qint64(65536) << "1.1 MB"
                                                << "64 KB";
    QTest::newRow("an event file, 70 KiB free") << qint64(1100000) << qint64(71680) << "1.1 MB"
                                                << "70 KB";
    QTest::newRow("half a megabyte free") << qint64(1180000) << qint64(524288) << "1.2 MB"
                                          << "512 KB";
    QTest::newRow("less than a kilobyte free") << qint64(80622) << qint64(512) << "79 KB"
                                               << "0.5 KB";
    QTest::newRow("a byte short of a megabyte") << qint64(1048577) << qint64(1048576) << "1.1 MB"
                                                << "1.0 MB";
    QTest::newRow("many megabytes") << qint64(17000000) << qint64(2097152) << "17 MB"
                                    << "2.0 MB";
    QTest::newRow("gigabytes") << qint64(3) * 1024 * 1024 * 1024 + 1
                               << qint64(2) * 1024 * 1024 * 1024 << "3.1 GB"
                               << "2.0 GB";
}

// The two sizes of a refusal, each in its own unit, the room needed rounded
// up and the room free rounded down: the shortfall shows however small it
// is, and a few kilobytes free do not read as none.
void RecordingFailuresTest::roomSizesShowTheShortfall()
{
    QFETCH(qint64, needed);
    QFETCH(qint64, free);
    QFETCH(QString, neededText);
    QFETCH(QString, freeText);
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    const QStringList texts = RecordingRoom::sizeTexts(needed, free);
    QLocale::setDefault(previous);
    // The rows write the no-break space between a number and its unit as a
    // blank.
    const QChar noBreak(0x00A0);
    QCOMPARE(texts, (QStringList{neededText.replace(QLatin1Char(' '), noBreak),
                                 freeText.replace(QLatin1Char(' '), noBreak)}));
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
