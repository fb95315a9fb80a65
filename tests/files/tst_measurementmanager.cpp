/*
 * Runs MeasurementManager against real log files in one temporary folder that the test functions
 * share. Most tests build records, write them through startRecording, writeRecord and close, then
 * load the file with openForReplay and read it back until readNextRecord answers below 0. Others
 * cut or garble the finished file, limit its size or stop the load, and check what is counted,
 * skipped, kept or reported. The helpers ahead of the class make records that can be told apart by
 * number and condense a whole replay into one comparable value. File names are reused by the rows
 * of data-driven tests, so a row has to prepare its own starting state.
 */
#include "abstractregionobject.h"
#include "areaobject.h"
#include "areaparametersetting.h"
#include "fileerrorresponse.h"
#include "filesizelimit.h"
#include "generalsetting.h"
#include "linescrambler.h"
#include "measurementindextask.h"
#include "measurementmanager.h"
#include "measurementrecordformat.h"
#include "measurementresponse.h"
#include "regionobject.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "support_areamodel.h"
#include "support_files.h"
#include "support_measurementlogs.h"
#include "testprogram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

using SafetyData::SafetyOperatingStatus;
using SafetyData::SafetySensorSettings;

namespace {

// Takes the first argument of each captured signal. QVariant::value gives a default-constructed
// object when the variant holds another type, so the spy has to watch a signal whose first
// argument is a FileErrorResponse.
QList<FileErrorResponse> errorResponses(const QSignalSpy &spy)
{
    QList<FileErrorResponse> list;
    for (const QList<QVariant> &arguments : spy)
        list.append(arguments.at(0).value<FileErrorResponse>());
    return list;
}

// Simple records whose every field names the record: time stamp 1000 + i,
// log time "r<i>", scan scanOf(i).
MeasurementData namedRecord(int index)
{
    // One distance row and no intensity row, so a reader that returns the wrong record is caught
    // by any one of the scan, the time stamp or the log time.
    MeasurementData record;
    record.distanceRows.append(LogFixtures::scanOf(index));
    record.timestamp = 1000 + index;
    // The status repeats the stamp of the scan. If a scan were paired with the status of another
    // record, the two stamps would differ.
    record.status.timestamp = record.timestamp;
    record.logtime = QStringLiteral("r%1").arg(index);
    return record;
}

// Where each record of a log starts, as the index finds them.
QVector<qint64> recordStarts(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file gives an empty list, not an error. Callers compare the size of the list
    // before they use an offset.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The index runs to its end on the calling thread: the flag is constant, so nothing can stop
    // it, and the completed result is not looked at.
    const std::atomic<bool> stop{false};
    bool completed = false;
    return MeasurementIndexTask::run(file, true, stop, nullptr, &completed).offsets;
}

// What a replay of a log gives: its count, the records left out as the
// file's record number and why, the time stamps of the records read whole
// and the indexes of those that were damaged.
struct Replay
{
    bool opened = false;
    OpenFailure failure;
    int total = 0;
    QList<QPair<qint64, RecordDamage>> skipped;
    QList<qint64> stamps;
    QList<int> damaged;
};

// Plays a log to its end with a manager of its own. A failed open does not return early: the loop
// is still entered and ends as soon as readNextRecord answers below 0, so the result then holds
// the failure and empty lists.
Replay replayAll(const QString &fileName)
{
    Replay replay;
    MeasurementManager player;
    replay.opened = player.openForReplay(fileName, true);
    replay.failure = player.openFailure();
    replay.total = player.totalRecordCount();
    for (const SkippedRecord &skipped : player.skippedRecords())
        replay.skipped.append({skipped.record, skipped.damage});
    for (;;) {
        MeasurementResponse response;
        SafetyOperatingStatus status;
        // Declared anew for each read, so the flag of one record cannot carry over to the next.
        bool damaged = false;
        const int index = player.readNextRecord(response, status, &damaged);
        if (index < 0)
            break;
        if (damaged) {
            replay.damaged.append(index);
            if (!response.ranges.isEmpty())
                replay.damaged.append(-1); // a damaged record never hands out a scan
        } else {
            replay.stamps.append(response.timeValue);
        }
    }
    return replay;
}

// The counterpart of namedRecord: stampsFrom(0, 3) gives 1000, 1001, 1002. A count of 0 gives an
// empty list, which the rows that expect no whole record rely on.
QList<qint64> stampsFrom(int first, int count)
{
    QList<qint64> stamps;
    for (int i = 0; i < count; ++i)
        stamps.append(1000 + first + i);
    return stamps;
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared, calls initTestCase once
// before them, and uses a slot ending in _data for the rows of its namesake. Helpers therefore
// belong in the plain private section, where they are not run as tests.
class TestMeasurementManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTripOfAThousandRecords();
    void writeRecordCounts();
    void replayHandsOutConfigurationInOrder();
    void recordedGeometryIsReplayed_data();
    void recordedGeometryIsReplayed();
    void passwordNeverEntersALog();
    void replayFillsTheAreaModel();
    void failedReplayLeavesTheRangeSet();
    void logWithoutRecords();
    void seekAndKinds();
    void playerReadsWhileGuiSeeks();
    void closingOrDestroyingWhileIndexing_data();
    void closingOrDestroyingWhileIndexing();
    void recordingIntoMissingFolder();
    void failedWriteKeepsTheWholeRecords_data();
    void failedWriteKeepsTheWholeRecords();
    void keptRecordingTakesAFreeName();
    void logIsReplacedOnlyByAClosedRecording();
    void recordingIsReadableBeforeItIsClosed();
    void cutLogCountsOnlyWholeRecords_data();
    void cutLogCountsOnlyWholeRecords();
    void garbledRecordInsideIsSkipped();
    void stepCountOfTheFileDecides_data();
    void stepCountOfTheFileDecides();

private:
    // Only puts the name together; neither a file nor a folder is created.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool record(const QString &fileName, const QVector<MeasurementData> &records,
                MeasurementManager *manager = nullptr);

    // QTemporaryDir deletes the folder with its contents when the test object goes, so the tests
    // leave their logs lying.
    QTemporaryDir m_dir;
};

void TestMeasurementManager::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants by their meta type, so the type has to be
    // known before the first spy is made.
    FileErrorResponse::registerMetaType();
    QVERIFY(m_dir.isValid());
}

// Records a complete log in one go. Settings, areas or geometry have to be set on the passed
// manager beforehand, since the header is in the file once startRecording returns. The results of
// the single writes are not looked at: after a failed write close answers false, and that is what
// the caller gets.
bool TestMeasurementManager::record(const QString &fileName,
                                    const QVector<MeasurementData> &records,
                                    MeasurementManager *manager)
{
    MeasurementManager own;
    MeasurementManager *recorder = manager ? manager : &own;
    if (!recorder->startRecording(fileName, true))
        return false;
    for (const MeasurementData &record : records)
        recorder->writeRecord(LogFixtures::liveDataOf(record));
    return recorder->close(MeasurementManager::RecordFile);
}

void TestMeasurementManager::roundTripOfAThousandRecords()
{
    QVector<MeasurementData> records;
    for (int i = 0; i < 1000; ++i)
        records.append(LogFixtures::variedRecord(i));
    const QString fileName = path(QStringLiteral("thousand.dsx"));
    {
        // The block destroys the recorder before the player opens the file, so the replay can rely
        // only on what is on disk.
        MeasurementManager recorder;
        QSignalSpy spy(&recorder, &MeasurementManager::measFileErrorDetected);
        QVERIFY(recorder.startRecording(fileName, true));
        // writeRecord answers how many records are written so far, so record 0 gives 1.
        // readNextRecord below answers the index counted from 0, so the same record gives 0.
        for (int i = 0; i < records.size(); ++i)
            QCOMPARE(recorder.writeRecord(LogFixtures::liveDataOf(records.at(i))), i + 1);
        QCOMPARE(recorder.currentIndex(), 1000);
        QVERIFY(recorder.close(MeasurementManager::RecordFile));
        QCOMPARE(spy.count(), 0);
    }

    MeasurementManager player;
    QSignalSpy spy(&player, &MeasurementManager::measFileErrorDetected);
    QVERIFY(player.openForReplay(fileName, true));
    QCOMPARE(player.totalRecordCount(), 1000);
    QCOMPARE(player.startPosition(), 0);
    for (int i = 0; i < records.size(); ++i) {
        MeasurementResponse response;
        SafetyOperatingStatus status;
        QCOMPARE(player.readNextRecord(response, status), i);
        // The two outputs of a read are put back into one MeasurementData, so that a single
        // comparison covers scan, intensities, times and status and can name the field that
        // differs.
        MeasurementData replayed;
        replayed.distanceRows.append(response.ranges);
        // A record without intensities has no intensity row at all. Appending the empty list would
        // make one empty row and a false difference.
        if (!response.intensities.isEmpty())
            replayed.intensityRows.append(response.intensities);
        replayed.timestamp = response.timeValue;
        replayed.logtime = response.logTime;
        replayed.status = status;
        const QString difference
            = LogFixtures::difference(LogFixtures::asRead(records.at(i)), replayed);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("record %1: %2").arg(i).arg(difference)));
    }
    // Checked before the read past the end, because that read is the one expected to report an
    // error.
    QCOMPARE(spy.count(), 0);
    MeasurementResponse response;
    SafetyOperatingStatus status;
    QCOMPARE(player.readNextRecord(response, status), -1);
    QVERIFY(response.ranges.isEmpty());
    // QTRY_COMPARE keeps the event loop turning until the report is there, so the check does not
    // depend on whether the signal is sent directly or queued.
    QTRY_COMPARE(errorResponses(spy),
                 QList<FileErrorResponse>{FileErrorResponse(QStringLiteral("MeasurementData"), 2)});
}

void TestMeasurementManager::writeRecordCounts()
{
    MeasurementManager manager;
    // Without a scan there is nothing to write: the answer is 0 with or without an open recording.
    // A scan without an open recording gives -1, and a scan that is written gives the running
    // count.
    const SafetyLogData noScan;
    QCOMPARE(manager.writeRecord(noScan), 0);
    QCOMPARE(manager.writeRecord(LogFixtures::liveDataOf(namedRecord(1))), -1);
    QVERIFY(manager.startRecording(path(QStringLiteral("two.dsx")), true));
    QCOMPARE(manager.writeRecord(noScan), 0);
    // Still 1, not 2: the empty data just before did not count as a record.
    QCOMPARE(manager.writeRecord(LogFixtures::liveDataOf(namedRecord(1))), 1);
    QCOMPARE(manager.writeRecord(LogFixtures::liveDataOf(namedRecord(2))), 2);
    QCOMPARE(manager.currentIndex(), 2);
    QVERIFY(manager.isOpen(MeasurementManager::RecordFile));
    QVERIFY(manager.close(MeasurementManager::RecordFile));
    QVERIFY(!manager.isOpen(MeasurementManager::RecordFile));
    // The count outlives the close, while a further write is refused with -1.
    QCOMPARE(manager.currentIndex(), 2);
    QCOMPARE(manager.writeRecord(LogFixtures::liveDataOf(namedRecord(3))), -1);

    MeasurementManager player;
    QVERIFY(player.openForReplay(path(QStringLiteral("two.dsx")), true));
    QCOMPARE(player.totalRecordCount(), 2);
}

void TestMeasurementManager::replayHandsOutConfigurationInOrder()
{
    const QString fileName = path(QStringLiteral("configuration.dsx"));
    {
        MeasurementManager recorder;
        SafetySensorSettings settings;
        settings.sensingSetting()->setActiveAreas(7);
        recorder.setSensorSettings(&settings);
        recorder.setVersionType(2);
        QVERIFY(record(fileName, {namedRecord(0), namedRecord(1)}, &recorder));
    }

    MeasurementManager player;
    QStringList order;
    SafetySensorSettings *replayed = nullptr;
    int versionType = -1;
    // The three slots note the order in which openForReplay hands out the configuration. It is
    // compared right after that call, with no turn of the event loop, so the signals have to
    // arrive before the call returns.
    connect(&player, &MeasurementManager::allAreasChanged, this,
            [&order] { order << QStringLiteral("areas"); });
    connect(&player, &MeasurementManager::sensorSettingsChanged, this,
            [&](SafetySensorSettings *settings) {
                order << QStringLiteral("settings");
                // Only the pointer is kept and it is read after openForReplay has returned, so the
                // settings object has to outlive the signal that carries it.
                replayed = settings;
            });
    connect(&player, &MeasurementManager::versionTypeChanged, this, [&](int type) {
        order << QStringLiteral("version");
        versionType = type;
    });
    QSignalSpy progress(&player, &MeasurementManager::loadProgress);
    QVERIFY(player.openForReplay(fileName, true));
    QCOMPARE(order, (QStringList{"areas", "settings", "version"}));
    QVERIFY(replayed);
    QCOMPARE(replayed->sensingSetting()->activeAreas(), 7);
    QCOMPARE(versionType, 2);
    // A log of two records gives exactly three progress reports, and the last of them stands at
    // 100.
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.last(), (QList<QVariant>{100, qlonglong(-1)}));
    QCOMPARE(player.totalRecordCount(), 2);
}

void TestMeasurementManager::recordedGeometryIsReplayed_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<ScanGeometry>("geometry");
    // In this row setRecordGeometry is not called, so the expected values are those a recorder
    // writes of its own accord.
    QTest::newRow("default") << false << ScanGeometry(540, 1440, 0, 1080);
    QTest::newRow("sensor's own steps") << true << ScanGeometry(600, 1600, 20, 1180);
}

void TestMeasurementManager::recordedGeometryIsReplayed()
{
    QFETCH(bool, set);
    QFETCH(ScanGeometry, geometry);
    const QString fileName = path(QStringLiteral("geometry.dsx"));
    MeasurementManager recorder;
    if (set)
        recorder.setRecordGeometry(geometry);
    QVERIFY(record(fileName, {namedRecord(0)}, &recorder));
    MeasurementManager player;
    // Checked before the load: a player starts with the default-constructed geometry, so the 600,
    // 1600, 20, 1180 of the second row can have come only from the file.
    QCOMPARE(player.scanGeometry(), ScanGeometry());
    QVERIFY(player.openForReplay(fileName, true));
    QCOMPARE(player.scanGeometry(), geometry);
}

void TestMeasurementManager::passwordNeverEntersALog()
{
    const QString password = QStringLiteral("Secr3tPw");
    const QString fileName = path(QStringLiteral("password.dsx"));
    SafetySensorSettings settings;
    settings.generalSetting()->setPassword(password);
    MeasurementManager recorder;
    recorder.setSensorSettings(&settings);
    QVERIFY(record(fileName, {namedRecord(0)}, &recorder));
    // The password is left out of the log without being cleared in the settings object, which
    // belongs to the caller and stays in use.
    QCOMPARE(settings.generalSetting()->password(), password);

    const QByteArray content = FileFixtures::readAll(fileName);
    const LineScrambler scrambler;
    QStringList lines;
    for (const QByteArray &line : content.split('\n'))
        lines << scrambler.decodeLine(line, true);
    const int fram = lines.indexOf(QStringLiteral("[FRAM]"));
    // Has to come before the next check: a missing tag gives -1, and fram + 1 would then look at
    // the first line of the log instead of the value below the tag.
    QVERIFY(fram >= 0);
    QCOMPARE(lines.value(fram + 1), QString());
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(password));
    // Nor scrambled, wherever on a line it might have started.
    QVERIFY(!content.contains(password.toLatin1()));
    // Scrambled text depends on the column it starts in, so the password is scrambled behind 0 to
    // 4 spaces. One byte becomes two, so mid(2 * phase) drops the padding: with phase 3 the first
    // 6 bytes go and only the password's own bytes are searched for.
    for (int phase = 0; phase < 5; ++phase) {
        const QByteArray shifted
            = scrambler.scrambleBytes(QByteArray(phase, ' ') + password.toLatin1());
        QVERIFY(!content.contains(shifted.mid(2 * phase)));
    }

    MeasurementManager player;
    SafetySensorSettings *replayed = nullptr;
    connect(&player, &MeasurementManager::sensorSettingsChanged, this,
            [&replayed](SafetySensorSettings *value) { replayed = value; });
    QVERIFY(player.openForReplay(fileName, true));
    QVERIFY(replayed);
    // With the password left out of the log, the replayed settings show that of a newly built
    // object, which is why the expected value is taken from one.
    QCOMPARE(replayed->generalSetting()->password(),
             SafetySensorSettings().generalSetting()->password());
}

void TestMeasurementManager::replayFillsTheAreaModel()
{
    const QString fileName = path(QStringLiteral("areas.dsx"));
    AreaModelFixture recorded(4);
    recorded.fillReference(3);
    recorded.fill(1, 2, 1, false, 10);
    recorded.fill(2, 4, 0, true, 20);
    recorded.fill(3, 1, 2, false, 30);
    // Protection regions of the reference area, should it carry any, do not
    // count.
    recorded.local(0)->setProtectionCount(6);
    // Makes sure the reference area really has 6 regions, more than any other area here. Otherwise
    // the limit of 4 checked at the end would prove nothing.
    QCOMPARE(recorded.local(0)->regionCount(RegionType::ProtectionRegion), 6);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < 4; ++row)
        areas.append(recorded.local(row));
    {
        MeasurementManager recorder;
        recorder.setAllAreas(areas);
        QVERIFY(record(fileName, {namedRecord(0)}, &recorder));
    }

    // The model starts with one row, so the load has to grow it to the four recorded areas.
    AreaModelFixture replayed(1);
    MeasurementManager player;
    player.setAreaModel(&replayed.model());
    SafetySensorSettings *settings = nullptr;
    connect(&player, &MeasurementManager::sensorSettingsChanged, this,
            [&settings](SafetySensorSettings *value) { settings = value; });
    QVector<QSharedPointer<AreaObject>> handedOut;
    connect(&player, &MeasurementManager::allAreasChanged, this,
            [&handedOut](const QVector<QSharedPointer<AreaObject>> &value) { handedOut = value; });
    QVERIFY(player.openForReplay(fileName, true));
    QCOMPARE(replayed.model().rowCount(), 4);
    QCOMPARE(handedOut.size(), 4);
    // Starts at row 1; row 0 is the reference area, checked below by its region count.
    for (int row = 1; row < 4; ++row) {
        QCOMPARE(replayed.remote(row)->content(), recorded.local(row)->content());
        // Comparing two QSharedPointers compares addresses: the signal hands out the very objects
        // that the model holds, not copies of them.
        QCOMPARE(handedOut.at(row), replayed.remote(row));
    }
    QCOMPARE(handedOut.at(0)->regionCount(RegionType::ProtectionRegion), 6);
    QCOMPARE(handedOut.at(2)->regionCount(RegionType::ProtectionRegion), 4);
    QVERIFY(settings);
    // The limit is 4, from row 2. The 6 regions of row 0 are replayed as recorded but do not raise
    // it.
    QCOMPARE(settings->areaParameterSetting()->maxProtectionCount(), 4);
}

void TestMeasurementManager::failedReplayLeavesTheRangeSet()
{
    AreaModelFixture model(3);
    model.fill(1, 2, 1, false, 5);
    model.fill(2, 1, 0, false, 6);
    MeasurementManager player;
    player.setAreaModel(&model.model());
    QSignalSpy spy(&player, &MeasurementManager::measFileErrorDetected);
    QVERIFY(!player.openForReplay(path(QStringLiteral("missing.dsx")), true));
    // Named by its reason; nothing was opened, so no open error follows.
    QCOMPARE(player.openFailure().reason(), OpenFailure::Missing);
    QVERIFY(errorResponses(spy).isEmpty());
    // A replay that never opened must not have touched the model, so every protection region of
    // rows 1 and 2 still has the range it had.
    for (int row = 1; row < 3; ++row) {
        const QSharedPointer<AreaObject> area = model.local(row);
        for (int id = 0; id < area->regionCount(RegionType::ProtectionRegion); ++id)
            QCOMPARE(area->regionObject(RegionType::ProtectionRegion, id)->maxRange(), 5300.0);
    }
}

void TestMeasurementManager::logWithoutRecords()
{
    const QString fileName = path(QStringLiteral("none.dsx"));
    QVERIFY(record(fileName, {}));
    MeasurementManager player;
    QSignalSpy spy(&player, &MeasurementManager::measFileErrorDetected);
    // A log with a header and no records is valid: it opens, but there is no record to stand on,
    // so the start position is -1 and not 0.
    QVERIFY(player.openForReplay(fileName, true));
    QCOMPARE(player.totalRecordCount(), 0);
    QCOMPARE(player.startPosition(), -1);
    MeasurementResponse response;
    SafetyOperatingStatus status;
    QCOMPARE(player.readNextRecord(response, status), -1);
    QCOMPARE(player.startPosition(), -1);
    QTRY_COMPARE(errorResponses(spy).size(), 1);
    // The first read already runs past the end and gives the same type 2 report as the end of a
    // longer log.
    QCOMPARE(errorResponses(spy).first().type(), 2);
}

void TestMeasurementManager::seekAndKinds()
{
    const QString fileName = path(QStringLiteral("kinds.dsx"));
    QVERIFY(record(fileName, {namedRecord(0), namedRecord(1), namedRecord(2)}));
    MeasurementManager player;
    // Seeking needs an open replay; without one the answer is -1.
    QCOMPARE(player.seek(0), -1);
    // The failed open comes first on purpose: the same player has to open the next log normally.
    QVERIFY(!player.openForReplay(path(QStringLiteral("absent.dsx")), true));
    QVERIFY(player.openForReplay(fileName, true));
    QVERIFY(player.isOpen(MeasurementManager::ReplayFile));
    // A kind other than RecordFile and ReplayFile is answered with false, and closing it leaves
    // the open replay alone.
    QVERIFY(!player.isOpen(5));
    QVERIFY(!player.close(5));
    QVERIFY(player.isOpen(MeasurementManager::ReplayFile));

    // seek answers the index it moved to, and the next read returns that very record, not the one
    // after it.
    QCOMPARE(player.seek(2), 2);
    MeasurementResponse response;
    SafetyOperatingStatus status;
    QCOMPARE(player.readNextRecord(response, status), 2);
    QCOMPARE(response.logTime, QStringLiteral("r2"));
    // Three records have the indexes 0 to 2, so 3 is the first one out of range. A refused seek
    // leaves the position at -1, and a later valid seek brings the player back.
    QCOMPARE(player.seek(3), -1);
    QCOMPARE(player.startPosition(), -1);
    QCOMPARE(player.seek(-1), -1);
    QCOMPARE(player.seek(1), 1);
    QCOMPARE(player.readNextRecord(response, status), 1);
    QCOMPARE(response.timeValue, qint64(1001));
    QCOMPARE(status.timestamp, qint64(1001));

    // A page may rewind from the error that the end of the log reports.
    QCOMPARE(player.readNextRecord(response, status), 2);
    // The slot calls seek while readNextRecord is still running, since the new position is checked
    // without a turn of the event loop. A non-recursive lock held during the signal and also taken
    // by seek would hang here.
    const QMetaObject::Connection rewind = connect(
        &player, &MeasurementManager::measFileErrorDetected, this, [&player] { player.seek(0); });
    // Still -1 although the slot has rewound: the new position counts from the next read on.
    QCOMPARE(player.readNextRecord(response, status), -1);
    disconnect(rewind);
    QCOMPARE(player.startPosition(), 0);
    QCOMPARE(player.readNextRecord(response, status), 0);
    QCOMPARE(response.logTime, QStringLiteral("r0"));

    QVERIFY(player.close(MeasurementManager::ReplayFile));
    QVERIFY(!player.isOpen(MeasurementManager::ReplayFile));
    QCOMPARE(player.seek(0), -1);
    // Closing a finished replay keeps its record count, though seeking is refused. A replay closed
    // while still indexing ends with a count of 0 instead, as closingOrDestroyingWhileIndexing
    // checks.
    QCOMPARE(player.totalRecordCount(), 3);
}

void TestMeasurementManager::playerReadsWhileGuiSeeks()
{
    const int count = 40;
    QVector<MeasurementData> records;
    for (int i = 0; i < count; ++i)
        records.append(namedRecord(i));
    const QString fileName = path(QStringLiteral("threads.dsx"));
    QVERIFY(record(fileName, records));
    MeasurementManager player;
    QVERIFY(player.openForReplay(fileName, true));
    QCOMPARE(player.totalRecordCount(), count);

    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> torn{0};
    // From here to join no QCOMPARE or QVERIFY may be used: on failure they return from the
    // function, and destroying a std::thread that was not joined ends the program. Errors are
    // counted in torn and mismatches and compared after the join.
    std::thread reader([&] {
        while (!done.load()) {
            MeasurementResponse response;
            SafetyOperatingStatus status;
            const int position = player.readNextRecord(response, status);
            reads.fetch_add(1);
            if (response.ranges.isEmpty()) {
                // Only a read past the last record comes back empty.
                if (position != -1)
                    torn.fetch_add(1);
                continue;
            }
            // The record is identified from its own stamp, 1017 giving 17, and not from the
            // returned position, so that the two can be checked against each other.
            const int index = static_cast<int>(response.timeValue - 1000);
            const bool whole = index >= 0 && index < count
                               && response.ranges == LogFixtures::scanOf(index)
                               && response.logTime == QStringLiteral("r%1").arg(index)
                               && status.timestamp == response.timeValue;
            // A whole scan returned with position -1 is accepted. Only a position of 0 or more
            // that names another record counts as torn.
            if (!whole || (position >= 0 && position != index))
                torn.fetch_add(1);
        }
    });
    QElapsedTimer started;
    started.start();
    // Waits for the first read so that the seeks meet a thread that is really reading. The wait is
    // bounded, and the check on reads below fails if the thread did not get going.
    while (reads.load() == 0 && started.elapsed() < TestProgram::WaitBoundMs)
        std::this_thread::yield();
    // The fixed seed gives the same sequence of seeks in every run.
    QRandomGenerator random(15);
    int mismatches = 0;
    // Seeks race the reads for up to 10000 rounds; on a busy machine, where
    // each round waits for a whole record read, three seconds' worth (and
    // never fewer than 500) make the point.
    QElapsedTimer seeking;
    seeking.start();
    for (int i = 0; i < 10000 && (i < 500 || seeking.elapsed() < 3000); ++i) {
        // bounded(41) gives 0 to 40. The 40 is one past the last record: seek has to answer -1,
        // and the reader meets the end of the log now and then.
        const int index = random.bounded(count + 1);
        if (player.seek(index) != (index < count ? index : -1))
            ++mismatches;
        std::this_thread::yield();
    }
    done = true;
    reader.join();
    QCOMPARE(mismatches, 0);
    QCOMPARE(torn.load(), 0);
    QVERIFY(reads.load() > 1);
    // Delivers what was posted to this thread during the race while the player still exists.
    QCoreApplication::processEvents();
}

void TestMeasurementManager::closingOrDestroyingWhileIndexing_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("replay closed") << false;
    QTest::newRow("manager destroyed") << true;
}

void TestMeasurementManager::closingOrDestroyingWhileIndexing()
{
    QFETCH(bool, destroy);
    const QString fileName = path(QStringLiteral("large.dsx"));
    // The file is built by the first row and reused by the second. At 64 MiB it is large enough
    // that indexing is still under way when the load is stopped.
    if (!QFile::exists(fileName)) {
        QByteArray content = LogFixtures::logBytes(LogFixtures::sampleHeader(), {}, true);
        const QByteArray one = MeasurementRecordFormat::encode(LogFixtures::variedRecord(2), true);
        while (content.size() < 64 * 1024 * 1024)
            content.append(one);
        QVERIFY(FileFixtures::writeAll(fileName, content));
    }
    // A QPointer turns null when its object is deleted, which is how the destroy row sees that the
    // manager is gone.
    QPointer<MeasurementManager> player = new MeasurementManager;
    bool stopped = false;
    connect(player, &MeasurementManager::loadProgress, this, [&] {
        if (stopped)
            return;
        stopped = true;
        // The zero timer moves the close or the delete out of the signal handler and into the
        // event loop, so that the manager is not deleted in the middle of its own signal. It fires
        // during the load only because openForReplay keeps events running while it indexes.
        QTimer::singleShot(0, this, [&] {
            if (destroy)
                delete player.data();
            else
                player->close(MeasurementManager::ReplayFile);
        });
    });
    // In the destroy row the manager no longer exists when this call comes back, so openForReplay
    // must not touch its members after the wait and has to answer false.
    QVERIFY(!player->openForReplay(fileName, true));
    QVERIFY(stopped);
    if (destroy) {
        QVERIFY(player.isNull());
        return;
    }
    QVERIFY(!player->isOpen(MeasurementManager::ReplayFile));
    QCOMPARE(player->totalRecordCount(), 0);
    QCOMPARE(player->startPosition(), -1);
    // The manager replays again afterwards.
    const QString small = path(QStringLiteral("after.dsx"));
    QVERIFY(record(small, {namedRecord(0)}));
    QVERIFY(player->openForReplay(small, true));
    QCOMPARE(player->totalRecordCount(), 1);
    // The manager has no parent, so the test deletes it; in the destroy row the timer has already
    // done so.
    delete player.data();
}

void TestMeasurementManager::recordingIntoMissingFolder()
{
    MeasurementManager recorder;
    QSignalSpy spy(&recorder, &MeasurementManager::measFileErrorDetected);
    QVERIFY(!recorder.startRecording(path(QStringLiteral("no/folder/x.dsx")), true));
    // Compared without waiting: the error has to be reported before startRecording returns.
    QCOMPARE(errorResponses(spy), QList<FileErrorResponse>{FileErrorResponse(QString(), 6)});
    QVERIFY(!recorder.isOpen(MeasurementManager::RecordFile));
    // A missing folder is not created on the way, not even its first level.
    QVERIFY(!QDir(path(QStringLiteral("no"))).exists());
}

void TestMeasurementManager::failedWriteKeepsTheWholeRecords_data()
{
    QTest::addColumn<int>("kept");    // whole records before the failure
    QTest::addColumn<bool>("inside"); // the failure cuts into the next record
    QTest::newRow("inside the first record") << 0 << true;
    QTest::newRow("inside the third record") << 2 << true;
    // With the limit exactly at the end of record two there is no half record to cut off, but the
    // next write fails all the same.
    QTest::newRow("right after the second record") << 2 << false;
}

// A write that fails (a full disk) ends the recording at its last whole
// record: the earlier log under the target's name stays as it was, those
// records are kept in a file of their own beside it and replay, a record
// half written is cut off, and nothing is written after the gap. Without a
// whole record nothing is kept.
void TestMeasurementManager::failedWriteKeepsTheWholeRecords()
{
    QFETCH(int, kept);
    QFETCH(bool, inside);
    const int written = 5;
    const QString fileName = path(QStringLiteral("full.dsx"));
    const QString partial = fileName + QStringLiteral(".part");
    // Where each record ends, from the same recording without a limit.
    QVector<qint64> ends;
    {
        // Measures only. ends[0] is the size of the header and ends[n] the size after n records,
        // which works because each record is in the partial file when writeRecord returns. The
        // recorder is dropped without a close, so its partial file goes with it.
        MeasurementManager sizing;
        QVERIFY(sizing.startRecording(fileName, true));
        ends.append(QFileInfo(partial).size());
        for (int i = 0; i < written; ++i) {
            QCOMPARE(sizing.writeRecord(LogFixtures::liveDataOf(namedRecord(i))), i + 1);
            ends.append(QFileInfo(partial).size());
        }
    }
    QVERIFY(record(fileName, {namedRecord(90)})); // an earlier log under that name
    const QByteArray earlier = FileFixtures::readAll(fileName);
    // Where the scans are kept (an earlier row's file made room first).
    const QString keptName = path(QStringLiteral("full-incomplete.dsx"));
    // Rows share the folder, and with the old file in place the scans would be kept under the next
    // numbered name.
    QFile::remove(keptName);
    // For kept = 2 and inside, the limit is halfway between ends[2] and ends[3], in the middle of
    // the third record. Otherwise it is ends[2] exactly. The same records are written again below,
    // so the measured sizes hold.
    const qint64 limitBytes = inside ? (ends.at(kept) + ends.at(kept + 1)) / 2 : ends.at(kept);

    MeasurementManager recorder;
    QSignalSpy spy(&recorder, &MeasurementManager::measFileErrorDetected);
    QVERIFY(recorder.startRecording(fileName, true));
    QList<int> counts;
    bool closed = true;
    {
        // Set after startRecording, so the header gets in even when no record does, and held over
        // the close, which has to cope with the limit too. The block ends before the replay and
        // the next recording.
        const FileSizeLimit limit(static_cast<rlim_t>(limitBytes));
        QVERIFY(limit.isSet());
        for (int i = 0; i < written; ++i)
            counts.append(recorder.writeRecord(LogFixtures::liveDataOf(namedRecord(i))));
        closed = recorder.close(MeasurementManager::RecordFile);
    }
    QList<int> expectedCounts;
    // For kept = 2 this gives 1, 2, -1, -1, -1: after the first failure each later write is
    // refused as well.
    for (int i = 0; i < written; ++i)
        expectedCounts.append(i < kept ? i + 1 : -1);
    QCOMPARE(counts, expectedCounts);
    QVERIFY(!closed);
    const QList<FileErrorResponse> reported = errorResponses(spy);
    // Reported exactly once, although several writes in a row answered -1.
    QCOMPARE(reported.count(FileErrorResponse(QStringLiteral("MeasurementData"), 1)), 1);
    QCOMPARE(recorder.recordingFailure(), SaveFailure(SaveFailure::DiskFull));
    QVERIFY(!QFile::exists(partial));
    QCOMPARE(FileFixtures::readAll(fileName), earlier);
    if (kept == 0) {
        QCOMPARE(recorder.keptRecordingName(), QString());
        QVERIFY(!QFile::exists(keptName));
        return;
    }
    QCOMPARE(recorder.keptRecordingName(), keptName);
    // The size equals the end of the last whole record to the byte, so nothing of the half-written
    // one is left behind.
    QCOMPARE(QFileInfo(keptName).size(), ends.at(kept));
    const Replay replay = replayAll(keptName);
    QVERIFY(replay.opened);
    QCOMPARE(replay.total, kept);
    QVERIFY(replay.skipped.isEmpty());
    QCOMPARE(replay.stamps, stampsFrom(0, kept));
    QCOMPARE(replay.damaged, QList<int>());

    // A clean recording afterwards names nothing kept.
    QVERIFY(record(fileName, {namedRecord(0)}, &recorder));
    QCOMPARE(recorder.keptRecordingName(), QString());
}

// The scans of a failed recording are kept under the first free name:
// nothing of the names before it (a file, a link leading nowhere) is
// replaced or followed.
void TestMeasurementManager::keptRecordingTakesAFreeName()
{
    const QString fileName = path(QStringLiteral("taken.dsx"));
    const QString taken = path(QStringLiteral("taken-incomplete.dsx"));
    const QString dangling = path(QStringLiteral("taken-incomplete-2.dsx"));
    QVERIFY(FileFixtures::writeAll(taken, "the user's file\n"));
    // QFile::exists follows links and answers false for one that leads nowhere. A search for a
    // free name that asked nothing else would take this name as free and write through the link.
    QVERIFY(QFile::link(path(QStringLiteral("nowhere.dsx")), dangling));
    MeasurementManager recorder;
    QVERIFY(recorder.startRecording(fileName, true));
    const qint64 header = QFileInfo(fileName + QStringLiteral(".part")).size();
    // Written before the limit is set, so there is one whole record to keep when the next one
    // fails.
    QCOMPARE(recorder.writeRecord(LogFixtures::liveDataOf(namedRecord(0))), 1);
    {
        const FileSizeLimit limit(static_cast<rlim_t>(header + 100));
        QVERIFY(limit.isSet());
        QCOMPARE(recorder.writeRecord(LogFixtures::liveDataOf(namedRecord(1))), -1);
        QVERIFY(!recorder.close(MeasurementManager::RecordFile));
    }
    // The plain name is a file and -2 is a link, so -3 is the first free name.
    const QString kept = path(QStringLiteral("taken-incomplete-3.dsx"));
    QCOMPARE(recorder.keptRecordingName(), kept);
    QCOMPARE(FileFixtures::readAll(taken), QByteArray("the user's file\n"));
    QVERIFY(QFileInfo(dangling).isSymLink());
    // Would exist if anything had been written through the link.
    QVERIFY(!QFile::exists(path(QStringLiteral("nowhere.dsx"))));
    QVERIFY(!QFile::exists(fileName));
    QCOMPARE(replayAll(kept).total, 1);
}

void TestMeasurementManager::logIsReplacedOnlyByAClosedRecording()
{
    const QString fileName = path(QStringLiteral("kept.dsx"));
    QVERIFY(record(fileName, {namedRecord(0)}));
    const QByteArray before = FileFixtures::readAll(fileName);
    {
        // The recorder is destroyed without a close, which discards the recording and leaves the
        // older log as it was, byte for byte.
        MeasurementManager recorder;
        QVERIFY(recorder.startRecording(fileName, true));
        QCOMPARE(recorder.writeRecord(LogFixtures::liveDataOf(namedRecord(1))), 1);
    }
    QCOMPARE(FileFixtures::readAll(fileName), before);
    {
        MeasurementManager recorder;
        QVERIFY(recorder.startRecording(path(QStringLiteral("never.dsx")), true));
        recorder.writeRecord(LogFixtures::liveDataOf(namedRecord(1)));
    }
    QVERIFY(!QFile::exists(path(QStringLiteral("never.dsx"))));
    // The patterns and the Hidden filter would also show a leftover partial file of either
    // recording.
    QCOMPARE(QDir(m_dir.path())
                 .entryList({QStringLiteral("never*"), QStringLiteral("kept*")},
                            QDir::Files | QDir::Hidden),
             QStringList{"kept.dsx"});

    QVERIFY(record(fileName, {namedRecord(3), namedRecord(4)}));
    MeasurementManager player;
    QVERIFY(player.openForReplay(fileName, true));
    // Two records, not three: a closed recording replaces the older log and is not appended to it.
    QCOMPARE(player.totalRecordCount(), 2);
}

void TestMeasurementManager::recordingIsReadableBeforeItIsClosed()
{
    const QString fileName = path(QStringLiteral("live.dsx"));
    const QString partial = fileName + QStringLiteral(".part");
    MeasurementManager recorder;
    QVERIFY(recorder.startRecording(fileName, true));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(recorder.writeRecord(LogFixtures::liveDataOf(namedRecord(i))), i + 1);
    QVERIFY(!QFile::exists(fileName));
    // Every record written is in the partial file already: what a crash
    // leaves is a log up to its last record.
    const Replay early = replayAll(partial);
    QVERIFY(early.opened);
    QCOMPARE(early.total, 3);
    QCOMPARE(early.stamps, stampsFrom(0, 3));

    QVERIFY(recorder.close(MeasurementManager::RecordFile));
    // Closing turns the partial file into the log under its final name, so only one of the two is
    // left.
    QVERIFY(!QFile::exists(partial));
    QCOMPARE(replayAll(fileName).stamps, stampsFrom(0, 3));
}

void TestMeasurementManager::cutLogCountsOnlyWholeRecords_data()
{
    QTest::addColumn<int>("cutRecord"); // -1: in the header
    QTest::addColumn<int>("fromEnd");   // cut this far before the record's end; 0: its middle
    QTest::addColumn<int>("whole");
    QTest::newRow("header") << -1 << 20 << 0;
    QTest::newRow("first record") << 0 << 0 << 0;
    QTest::newRow("scan line in the middle") << 2 << 0 << 2;
    QTest::newRow("last record's status") << 4 << 10 << 4;
}

void TestMeasurementManager::cutLogCountsOnlyWholeRecords()
{
    QFETCH(int, cutRecord);
    QFETCH(int, fromEnd);
    QFETCH(int, whole);
    const QString fileName = path(QStringLiteral("cut.dsx"));
    QVERIFY(record(fileName, {namedRecord(0), namedRecord(1), namedRecord(2), namedRecord(3),
                              namedRecord(4)}));
    // The file size is added as a last entry so that starts[i + 1] is the end of record i for the
    // last record too: five offsets and the size make six.
    const QVector<qint64> starts = recordStarts(fileName) << QFileInfo(fileName).size();
    QCOMPARE(starts.size(), 6);
    // For record 4 and fromEnd 10, end is the file size and the cut falls 10 bytes before it. For
    // record 2 and fromEnd 0 it falls halfway between starts[2] and starts[3]. With -1 the range
    // is the header, from 0 to starts[0].
    const qint64 begin = cutRecord < 0 ? 0 : starts.at(cutRecord);
    const qint64 end = starts.at(cutRecord + 1);
    const qint64 size = fromEnd > 0 ? end - fromEnd : begin + (end - begin) / 2;
    QVERIFY(QFile::resize(fileName, size));

    const Replay replay = replayAll(fileName);
    // A log cut in its header is named with the byte it stops after.
    QCOMPARE(replay.opened, cutRecord >= 0);
    QCOMPARE(replay.failure,
             cutRecord >= 0 ? OpenFailure() : OpenFailure(OpenFailure::HeaderCutShort, size));
    QCOMPARE(replay.total, whole);
    using Skipped = QList<QPair<qint64, RecordDamage>>;
    // Only the record that was cut is reported, as the ones behind it are gone from the file. A
    // log whose header is cut is not opened, so it has nothing skipped either.
    QCOMPARE(replay.skipped, (cutRecord < 0 ? Skipped() : Skipped{{cutRecord, RecordDamage::Cut}}));
    QCOMPARE(replay.stamps, stampsFrom(0, whole));
    QVERIFY(replay.damaged.isEmpty());
}

void TestMeasurementManager::garbledRecordInsideIsSkipped()
{
    const QString fileName = path(QStringLiteral("spliced.dsx"));
    QVERIFY(record(fileName, {namedRecord(0), namedRecord(1), namedRecord(2), namedRecord(3),
                              namedRecord(4)}));
    const QVector<qint64> starts = recordStarts(fileName);
    QCOMPARE(starts.size(), 5);
    // Record 2's scan line is emptied.
    QByteArray bytes = FileFixtures::readAll(fileName);
    // The tag is searched in its scrambled form with its line end, starting at record 2; the
    // records before it contain the same tag.
    const int scanTag = bytes.indexOf(LineScrambler().scrambleBytes("[scan]") + '\n',
                                      static_cast<int>(starts.at(2)));
    const int scanValue = bytes.indexOf('\n', scanTag) + 1;
    // Takes out the text of the value line but leaves its line end, so the number of lines stays
    // the same and the records behind it are still found.
    bytes.remove(scanValue, bytes.indexOf('\n', scanValue) - scanValue);
    QFile file(fileName);
    // Opened without the Text flag so that the bytes are written unchanged, and closed before the
    // replay because QFile buffers its writes.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    // Not counted, so never read: the index left it out.
    const Replay replay = replayAll(fileName);
    QVERIFY(replay.opened);
    QCOMPARE(replay.total, 4);
    // The skipped record goes by its number in the file, and the reads go on behind the gap: stamp
    // 1002 is missing, 1003 and 1004 are there.
    QCOMPARE(replay.skipped, (QList<QPair<qint64, RecordDamage>>{{2, RecordDamage::Garbled}}));
    QVERIFY(replay.damaged.isEmpty());
    QCOMPARE(replay.stamps, (QList<qint64>{1000, 1001, 1003, 1004}));
}

// The step count that most records share decides, not the one in the header, and records with
// another count are skipped. For 1081, 541, 541, 1081, 541 the count 541 wins by three to two, so
// records 0 and 3 go.
void TestMeasurementManager::stepCountOfTheFileDecides_data()
{
    QTest::addColumn<QVector<int>>("steps"); // of each record
    QTest::addColumn<QList<qint64>>("skipped");
    QTest::addColumn<int>("recordSteps");
    QTest::newRow("one record short in the middle")
        << QVector<int>{1081, 1081, 532, 1081, 1081} << QList<qint64>{2} << 1081;
    // The first record does not decide by being first: 1500 occurs once and 1081 twice.
    QTest::newRow("one record long at the start")
        << QVector<int>{1500, 1081, 1081} << QList<qint64>{0} << 1081;
    QTest::newRow("every record of another count than the header")
        << QVector<int>{541, 541, 541} << QList<qint64>() << 541;
    QTest::newRow("most records of another count than the header")
        << QVector<int>{1081, 541, 541, 1081, 541} << QList<qint64>{0, 3} << 541;
    // One record each, so the earlier 532 wins even though the header says 1081.
    QTest::newRow("a tie: the count met first")
        << QVector<int>{532, 1081} << QList<qint64>{1} << 532;
}

void TestMeasurementManager::stepCountOfTheFileDecides()
{
    QFETCH(QVector<int>, steps);
    QFETCH(QList<qint64>, skipped);
    QFETCH(int, recordSteps);
    QVector<MeasurementData> records;
    for (int i = 0; i < steps.size(); ++i) {
        MeasurementData record = namedRecord(i);
        // Replaces only the scan. Stamp and log time still name the record, so it can be
        // recognised after others were left out.
        record.distanceRows = {LogFixtures::scanOf(i, steps.at(i))};
        records.append(record);
    }
    const QString fileName = path(QStringLiteral("steps.dsx"));
    QVERIFY(record(fileName, records));

    MeasurementManager player;
    QVERIFY(player.openForReplay(fileName, true));
    // No geometry is set on the recorder, so the header says 1081 in each row, whatever the
    // records hold.
    QCOMPARE(player.headerStepCount(), 1081);
    QCOMPARE(player.recordStepCount(), recordSteps);
    QCOMPARE(player.totalRecordCount(), steps.size() - skipped.size());
    QList<qint64> left;
    for (const SkippedRecord &record : player.skippedRecords()) {
        QCOMPARE(record.damage, RecordDamage::OtherStepCount);
        QCOMPARE(record.steps, steps.at(static_cast<int>(record.record)));
        left.append(record.record);
    }
    QCOMPARE(left, skipped);
    // The records replayed are the others, whole, in file order, and each
    // knows its place in the file.
    for (int index = 0; index < player.totalRecordCount(); ++index) {
        MeasurementResponse response;
        SafetyOperatingStatus status;
        // Starts as true, so the read has to clear it; a flag left untouched would fail the check.
        bool damaged = true;
        QCOMPARE(player.readNextRecord(response, status, &damaged), index);
        QVERIFY(!damaged);
        // The index counts the records replayed, the number those in the file. With record 2
        // skipped out of five, index 2 is file record 3 and carries stamp 1003.
        const qint64 number = player.fileRecordNumber(index);
        QVERIFY(!skipped.contains(number));
        QCOMPARE(response.timeValue, 1000 + number);
        QCOMPARE(response.ranges, LogFixtures::scanOf(static_cast<int>(number), recordSteps));
    }
}

// The moc output has to be included at the end because the class with Q_OBJECT is declared in this
// source file and not in a header; without it the meta object would be missing at link time.
ZW_TEST_GUILESS_MAIN(TestMeasurementManager)
#include "tst_measurementmanager.moc"
