/*
 * Checks the measurement log from its lines up to the whole file: tags, header, scan lines and
 * records are encoded and decoded, then a file is indexed, sought in and read. Most cases build
 * bytes with the fixtures, damage them at a chosen place and compare what comes back with a table
 * row. The central rule is that the index and a read in order agree on which records are whole,
 * where they start and why the others are left out. A log has to be opened and then indexed before
 * a seek succeeds. Failures show up as signals, so the tests count them with spies rather than
 * rely on returned values alone.
 */
#include "fileerrorresponse.h"
#include "linescrambler.h"
#include "measurementheaderformat.h"
#include "measurementindextask.h"
#include "measurementlinesource.h"
#include "measurementrecordformat.h"
#include "measurementtags.h"
#include "safetymeasurefile05.h"
#include "safetysensorsettings.h"
#include "scanlinecodec.h"
#include "support_files.h"
#include "support_measurementlogs.h"
#include "testprogram.h"

#include <QBuffer>
#include <QEventLoop>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using SafetyData::SafetySensorSettings;

namespace {

// Collects what the index reports, delivered to the test thread as the
// pages get it: queued.
class IndexRecorder : public QObject
{
public:
    // Both connections name this object as context, so they end with it and a recorder may be a
    // temporary. Queued delivery means that nothing is appended until the test thread handles
    // events, in run() or through processEvents().
    explicit IndexRecorder(SafetyMeasureFile05 *log)
    {
        connect(
            log, &ISafetyMeasureFile::initProgress, this,
            [this](int percent, qlonglong left) {
                progress.append({percent, left});
            },
            Qt::QueuedConnection);
        connect(
            log, &ISafetyMeasureFile::onTotalRecordsCountReady, this,
            [this](qlonglong value) {
                counts.append(value);
                m_loop.quit();
            },
            Qt::QueuedConnection);
    }

    // Starts the index and waits for its count; -2 when none arrives.
    qint64 run(SafetyMeasureFile05 *log)
    {
        // The number of counts before the start tells a new result from an old one, which lets one
        // recorder serve several runs.
        const int before = counts.size();
        log->startIndexing();
        // A bound of this run's own: an earlier run's cannot end this wait.
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        bound.start(TestProgram::WaitBoundMs);
        // The loop is entered only while no count has come in. A quit() sent to a loop that is not
        // running is lost, so entering after the count had arrived would wait for the whole bound.
        if (counts.size() == before)
            m_loop.exec();
        // With one earlier count of 4 and a run that times out, the size is still 1 and the result
        // is -2, not the stale 4.
        return counts.size() > before ? counts.last() : -2;
    }

    // Percent first, then the second value of the signal, which is -1 in the closing report.
    QList<QPair<int, qint64>> progress;
    QList<qint64> counts;

private:
    // A member and not a local of run(), because the lambda connected in the constructor has to be
    // able to end it.
    QEventLoop m_loop;
};

// The spy keeps signal arguments as QVariant, so the response type has to be registered before a
// signal is caught; initTestCase() does that ahead of the tests.
QList<FileErrorResponse> errors(const QSignalSpy &spy)
{
    QList<FileErrorResponse> list;
    for (const QList<QVariant> &arguments : spy)
        list.append(arguments.at(0).value<FileErrorResponse>());
    return list;
}

// "a\nb\n" splits into "a", "b" and an empty piece, which is dropped. Just one is dropped, so an
// empty last line survives: "a\n\n" gives "a" and "". Empty input gives no lines at all.
QStringList plainLines(const QByteArray &bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The status lines every record carries after its scan, as stored plain.
const QStringList statusLines
    = {"[operationMode]",   "1", "[areaNumber]",    "3", "[errorStatus]",         "0",
       "[lastErrorNumber]", "0", "[lockoutStatus]", "0", "[encoderSpeed]",        "0",
       "[patternNumber]",   "2", "[laserOff]",      "0", "[ContaminationStatus]", "0"};

// The way back from plainLines(). An empty list has to give no bytes, since joining and adding the
// line end would make it one empty line.
QByteArray plainBytes(const QStringList &lines)
{
    return lines.isEmpty() ? QByteArray() : lines.join(QLatin1Char('\n')).toLatin1() + '\n';
}

// The log time follows from the time stamp, "t5" for 5, and the expected lines of
// recordLines_data() are built on that. Without intensities no row is added, which is not the same
// as adding an empty row.
MeasurementData scanRecord(qint64 timestamp, const QVector<int> &distances,
                           const QVector<int> &intensities = {})
{
    MeasurementData record;
    record.timestamp = timestamp;
    record.logtime = QStringLiteral("t%1").arg(timestamp);
    record.distanceRows.append(distances);
    if (!intensities.isEmpty())
        record.intensityRows.append(intensities);
    return record;
}

// Reads one record from plain lines.
MeasurementData readPlain(const QStringList &lines, bool *ok)
{
    // The buffer works on these bytes through a pointer, so they have to stay alive until the
    // record has been read.
    QByteArray bytes = FileFixtures::encodedLines(lines, false);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MeasurementLineSource source(&buffer, false);
    MeasurementData record;
    *ok = MeasurementRecordFormat::read(source, &record);
    return record;
}

// A record that carries every status group.
MeasurementData fullRecord(int index)
{
    // Lists of 8, 7, 8 and 8 entries are complete, so the record is written with its four optional
    // groups. Tests that replace a tag inside such a group depend on this, and so does the area
    // number 123 in the unchanged row of recordValues_data().
    MeasurementData record = LogFixtures::variedRecord(index);
    SafetyData::SafetyOperatingStatus &status = record.status;
    status.areaNumber = 123;
    status.ossdStatus = {true, false, true, false, true, false, true, false};
    status.warningStatus = {false, true, false, true, false, true, false};
    status.mutingState = status.ossdStatus;
    status.resetRequest = status.ossdStatus;
    return record;
}

QStringList linesOfRecord(const MeasurementData &record)
{
    // Encodes without scrambling, so a test can edit tags and values as text and scramble the
    // lines afterwards if its row asks for it.
    return plainLines(MeasurementRecordFormat::encode(record, false));
}

// What the index finds and the replay reader reads, record by record.
struct Found
{
    // Byte positions at which whole records start, counted from the start of the data.
    QVector<qint64> offsets;
    // Places in the data counted from 0, whole and damaged records alike; with the second of three
    // records damaged this holds 1.
    QVector<qint64> skipped;
    // Runs parallel to skipped: the entry at an index gives the reason for the record at the same
    // index.
    QVector<int> damages;
};

// The content is taken by value because QBuffer needs an array it may point to and change. Only
// the record numbers and reasons of the skipped ones are kept, in the form readInOrder() builds,
// so that the two results can be compared directly.
Found indexed(QByteArray content, bool scrambled)
{
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    const std::atomic<bool> stop{false};
    bool completed = false;
    const MeasurementIndex index
        = MeasurementIndexTask::run(buffer, scrambled, stop, nullptr, &completed);
    Found found;
    found.offsets = index.offsets;
    for (const SkippedRecord &record : index.skipped) {
        found.skipped.append(record.record);
        found.damages.append(int(record.damage));
    }
    return found;
}

// Does by plain reading what the index does in its own way. It relies on read() going on to the
// next record start or the end of the data even when it fails; a failed read that consumed nothing
// would keep the loop going forever.
Found readInOrder(QByteArray content, bool scrambled)
{
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    MeasurementLineSource source(&buffer, scrambled);
    Found found;
    QByteArray line;
    // Sections and header lines in front of the first record are passed over, so they are not
    // counted as a damaged record 0.
    while (!source.atEnd() && !source.nextStartsRecord())
        source.readLine(&line);
    for (qint64 number = 0; !source.atEnd(); ++number) {
        // The position has to be taken before the read, which moves the source on to the next
        // record.
        const qint64 offset = source.pos();
        MeasurementData record;
        RecordDamage damage = RecordDamage::None;
        if (MeasurementRecordFormat::read(source, &record, &damage)) {
            found.offsets.append(offset);
        } else {
            found.skipped.append(number);
            found.damages.append(int(damage));
        }
    }
    return found;
}

} // namespace

// The tests share one temporary directory, and several data-driven ones write the same file name
// anew for each row. A log therefore has to be gone, or its file replaced as a whole, before the
// next row runs; the unique pointers and local objects see to that.
class TestMeasurementLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tagTable();
    void headerRoundTrip_data();
    void headerRoundTrip();
    void headerRead_data();
    void headerRead();
    void recordLines_data();
    void recordLines();
    void recordRead_data();
    void recordRead();
    void recordDamage_data();
    void recordDamage();
    void scanLineCheck_data();
    void scanLineCheck();
    void recordValues_data();
    void recordValues();
    void gluedRecordIsGarbled_data();
    void gluedRecordIsGarbled();
    void notHexPairIsGarbled();
    void splitIndexMatchesAReadInOrder_data();
    void splitIndexMatchesAReadInOrder();
    void headerCut_data();
    void headerCut();
    void prevailingStepCount_data();
    void prevailingStepCount();
    void recordsWithoutResetGroupEndAtNextRecord_data();
    void recordsWithoutResetGroupEndAtNextRecord();
    void readingPastTheEndFails();
    void wrongMode();
    void openFailures();
    void index_data();
    void index();
    void firstProgressFollowsRecordOffset();
    void seekRange();
    void scrambledOffsetsPointAtRecordStarts();
    void damagedInputIsReadAsFarAsItGoes_data();
    void damagedInputIsReadAsFarAsItGoes();
    void truncatedRecordFailsAtItsPosition_data();
    void truncatedRecordFailsAtItsPosition();
    void closingWhileIndexing();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    std::unique_ptr<SafetyMeasureFile05> openLog(const QString &fileName, bool scrambled);
    qint64 indexLog(SafetyMeasureFile05 &log);

    QTemporaryDir m_dir;
};

void TestMeasurementLog::initTestCase()
{
    // Has to come before the first spy on an error signal, because errors() takes the responses
    // back out of QVariant values.
    FileErrorResponse::registerMetaType();
    QVERIFY(m_dir.isValid());
}

std::unique_ptr<SafetyMeasureFile05> TestMeasurementLog::openLog(const QString &fileName,
                                                                 bool scrambled)
{
    // Gives null when the file does not open, so callers check the pointer before they use it.
    // Opening does not index: recordCount() and seek() need indexLog() first.
    auto log = std::make_unique<SafetyMeasureFile05>(SafetyMeasureFile05::ReadMode);
    if (!log->open(fileName, scrambled))
        return nullptr;
    return log;
}

qint64 TestMeasurementLog::indexLog(SafetyMeasureFile05 &log)
{
    // The temporary recorder lives to the end of the full expression, thus through the whole wait,
    // and its connections are gone when the count is returned.
    return IndexRecorder(&log).run(&log);
}

void TestMeasurementLog::tagTable()
{
    // Comparing the size of the set with that of the list shows that no key occurs twice.
    QCOMPARE(MeasurementTags::keys().size(), 60);
    QCOMPARE(QSet<QString>(MeasurementTags::keys().cbegin(), MeasurementTags::keys().cend()).size(),
             60);
    // A tag is not simply its key in brackets: "version" is stored as "[versionType]", and
    // "contaminationStatus" with a capital C. Changing such a spelling would make existing logs
    // unreadable, since record tags are matched exactly.
    QCOMPARE(MeasurementTags::tag(QStringLiteral("version")), QStringLiteral("[versionType]"));
    QCOMPARE(MeasurementTags::tag(QStringLiteral("detectArea")),
             QStringLiteral("[detectAreaOnly]"));
    QCOMPARE(MeasurementTags::tag(QStringLiteral("contaminationStatus")),
             QStringLiteral("[ContaminationStatus]"));
    QCOMPARE(MeasurementTags::tag(QStringLiteral("resetRequest8")),
             QStringLiteral("[resetRequest8]"));
    // An unknown key gives an empty tag and no error.
    QCOMPARE(MeasurementTags::tag(QStringLiteral("nothing")), QString());
    // 15 keys with a tag line and a value line each are the 30 header lines that headerRoundTrip()
    // looks for.
    QCOMPARE(MeasurementTags::headerKeys().size(), 15);
}

void TestMeasurementLog::headerRoundTrip_data()
{
    QTest::addColumn<bool>("scrambled");
    QTest::newRow("scrambled") << true;
    QTest::newRow("plain") << false;
}

void TestMeasurementLog::headerRoundTrip()
{
    QFETCH(bool, scrambled);
    const QString fileName = path(QStringLiteral("header%1.dsx").arg(scrambled));
    MeasurementInfo header = LogFixtures::sampleHeader();
    // The sample header has version 0, as headerRead_data() shows; a different number proves that
    // the value is carried through the file.
    header.version = 3;
    header.grouping = 2;
    {
        // The block ends the writer before the file is read, and close() is checked so that a
        // write that fails late is noticed. The settings go first, because the header is expected
        // to end the file.
        SafetyMeasureFile05 writer(SafetyMeasureFile05::WriteMode);
        QSignalSpy spy(&writer, &ISafetyProjectFile::onErrorDetected);
        QVERIFY(writer.open(fileName, scrambled));
        SafetySensorSettings settings(nullptr);
        writer.writeSettings(&settings);
        QVERIFY(writer.writeMeasurementInfo(header));
        QVERIFY(writer.close());
        QCOMPARE(spy.count(), 0);
    }
    // The header's 30 lines end the file, in order.
    const QByteArray bytes = FileFixtures::readAll(fileName);
    // A split gives one piece more than there are line ends: "a\nb\n" has 2 line ends and 3
    // pieces. Keeping as many pieces as line ends drops the one behind the last line end.
    const QList<QByteArray> stored = bytes.split('\n').mid(0, bytes.count('\n'));
    // More than 30 lines means that settings stand in front of the header, so the read below has
    // to find the header behind them.
    QVERIFY(stored.size() > 30);
    const LineScrambler scrambler;
    QStringList headerLines;
    for (const QByteArray &line : stored.mid(stored.size() - 30))
        headerLines << scrambler.decodeLine(line, scrambled);
    QCOMPARE(headerLines.mid(0, 6), (QStringList{"[appVersion]", "Ver_1.0.0:Rev_244", "[model]",
                                                 "QXR-50EC", "[serialNumber]", "S123456"}));
    QCOMPARE(headerLines.mid(26), (QStringList{"[versionType]", "3", "[detectAreaOnly]", "1"}));

    auto reader = openLog(fileName, scrambled);
    QVERIFY(reader);
    QSignalSpy spy(reader.get(), &ISafetyProjectFile::onErrorDetected);
    QCOMPARE(reader->readMeasurementInfo(), header);
    QCOMPARE(spy.count(), 0);
}

void TestMeasurementLog::headerRead_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("frontStep");
    QTest::addColumn<int>("version");

    const QStringList full
        = plainLines(MeasurementHeaderFormat::encode(LogFixtures::sampleHeader(), false));
    QTest::newRow("complete") << full << QString() << "QXR-50EC" << 540 << 0;

    // Keeping 24 lines leaves 12 pairs and drops the last three. These are optional: no error is
    // expected and the version stays at -1.
    QStringList optionalMissing = full.mid(0, 24);
    QTest::newRow("grouping, version and detect-area missing")
        << optionalMissing << QString() << "QXR-50EC" << 540 << -1;

    // Removing index 2 twice takes the tag and then its value, which has moved up into the tag's
    // place. The error text joins the missing tag and the value read before it, here that of
    // "[appVersion]". Later fields are still read, so the front step is 540.
    QStringList modelMissing = full;
    modelMissing.removeAt(2);
    modelMissing.removeAt(2);
    QTest::newRow("model missing")
        << modelMissing << "[model]:Ver_1.0.0:Rev_244" << QString() << 540 << 0;

    QStringList motorMissing = full;
    motorMissing.removeAt(22);
    motorMissing.removeAt(22);
    QTest::newRow("last mandatory missing") << motorMissing << "[motorSpeed]:GD_Capture_mode"
                                            << "QXR-50EC" << 540 << 0;

    // Header tags are found in any case and with blanks around them. Record tags are stricter:
    // there another case or a blank breaks the record.
    QStringList otherCase = full;
    otherCase[10] = QStringLiteral("  [FRONTSTEP] ");
    QTest::newRow("tag in upper case with blanks")
        << otherCase << QString() << "QXR-50EC" << 540 << 0;

    // The tag is present, so nothing is reported, and the number reads as 0.
    QStringList notNumber = full;
    notNumber[11] = QStringLiteral("front");
    QTest::newRow("value that is no number") << notNumber << QString() << "QXR-50EC" << 0 << 0;

    // A tag with an empty line after it counts as found. Whether a field is missing depends on its
    // tag and not on its value.
    QStringList emptyValue = full;
    emptyValue[3] = QString();
    QTest::newRow("empty value keeps the field")
        << emptyValue << QString() << QString() << 540 << 0;

    // The pair put in front gives 7, and the later "[frontStep]" with 540 does not overwrite it.
    QTest::newRow("first of two equal tags counts")
        << QStringList{QStringLiteral("[frontStep]"), QStringLiteral("7")} + full << QString()
        << "QXR-50EC" << 7 << 0;

    // Without the model's value the line after "[model]" is "[serialNumber]". It becomes the model
    // and still counts as a tag of its own; otherwise the serial number would be reported as
    // missing.
    QStringList tagAsValue = full;
    tagAsValue.removeAt(3);
    QTest::newRow("tag line read as the value before it and as its own tag")
        << tagAsValue << QString() << "[serialNumber]" << 540 << 0;

    // 27 lines end with "[versionType]" and no value line. The field keeps its default of -1, and
    // no error is expected.
    QTest::newRow("tag on the last line keeps the field")
        << QStringList(full.mid(0, 27)) << QString() << "QXR-50EC" << 540 << -1;

    QStringList afterRecords
        = plainLines(LogFixtures::logBytes(MeasurementInfo(), {scanRecord(1, {1000})}, false));
    // The first 30 lines are the default header, so dropping them leaves the record's lines in
    // front. The search for header tags ends at the record: the fields keep their defaults, and a
    // single error names the last mandatory tag, with nothing after the colon as no value was
    // read.
    afterRecords = afterRecords.mid(30) + full;
    QTest::newRow("header lines after a record are not header")
        << afterRecords << "[motorSpeed]:" << QString() << 0 << -1;

    QTest::newRow("empty file") << QStringList() << "[motorSpeed]:" << QString() << 0 << -1;
}

void TestMeasurementLog::headerRead()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, errorText);
    QFETCH(QString, model);
    QFETCH(int, frontStep);
    QFETCH(int, version);

    const QString fileName = path(QStringLiteral("headerread.dsx"));
    QVERIFY(FileFixtures::writeAll(fileName, FileFixtures::encodedLines(lines, true)));
    auto reader = openLog(fileName, true);
    QVERIFY(reader);
    QSignalSpy spy(reader.get(), &ISafetyProjectFile::onErrorDetected);
    const MeasurementInfo info = reader->readMeasurementInfo();
    QCOMPARE(info.model, model);
    QCOMPARE(info.frontStep, frontStep);
    QCOMPARE(info.version, version);
    if (errorText.isEmpty()) {
        QCOMPARE(spy.count(), 0);
    } else {
        // Exactly one error is expected, also where several mandatory tags are missing, and the
        // log keeps its text for errorText() as well.
        QCOMPARE(errors(spy), QList<FileErrorResponse>{FileErrorResponse(errorText, 2)});
        QCOMPARE(reader->errorText(), errorText);
    }
}

void TestMeasurementLog::recordLines_data()
{
    QTest::addColumn<MeasurementData>("record");
    QTest::addColumn<QStringList>("expected");

    // 4294967295 is the largest unsigned 32-bit number, so a time stamp squeezed through a signed
    // 32-bit integer on the way would show. A scan step is distance, bar, intensity, and the steps
    // are joined by semicolons.
    const QStringList head = {"[timestamp]", "4294967295", "[logtime]",
                              "t4294967295", "[scan]",     "1520|310;1518|305;1530|290"};
    // The order of these pairs is part of the format, because reading expects each tag in its
    // place. Flags are written as 1 or 0, and a pattern number that was not set as -1.
    const QStringList status
        = {"[operationMode]",   "1",  "[areaNumber]",    "3", "[errorStatus]",         "1",
           "[lastErrorNumber]", "70", "[lockoutStatus]", "0", "[encoderSpeed]",        "-12",
           "[patternNumber]",   "-1", "[laserOff]",      "0", "[ContaminationStatus]", "1"};
    MeasurementData record = scanRecord(Q_INT64_C(4294967295), {1520, 1518, 1530}, {310, 305, 290});
    record.status.operationMode = 1;
    record.status.areaNumber = 3;
    record.status.errorStatus = true;
    record.status.lastErrorNumber = 70;
    record.status.encoderSpeed = -12;
    record.status.contaminationStatus = true;
    QTest::newRow("incomplete lists are left out") << record << head + status;

    MeasurementData complete = record;
    // Complete means 8 OSSD, 7 warning, 8 muting and 8 reset entries, of which the first 5, 4, 5
    // and 5 are written. The reset list begins with four false entries and then a true one, so a
    // group stopping one entry short would lose its only 1.
    complete.status.ossdStatus = {true, false, true, false, true, true, true, true};
    complete.status.warningStatus = {false, true, false, true, true, true, true};
    complete.status.mutingState = QVector<bool>(8, true).toList();
    complete.status.resetRequest = {false, false, false, false, true, true, true, true};
    QTest::newRow("complete lists carry their first entries")
        << complete
        << head + status
               + QStringList{
                   "[ossd1Status]",      "1", "[ossd2Status]",      "0", "[ossd3Status]",      "1",
                   "[ossd4Status]",      "0", "[ossd5Status]",      "1", "[warning1Status]",   "0",
                   "[warning2Status]",   "1", "[warning3Status]",   "0", "[warning4Status]",   "1",
                   "[mutingStateOssd1]", "1", "[mutingStateOssd2]", "1", "[mutingStateOssd3]", "1",
                   "[mutingStateOssd4]", "1", "[mutingStateOssd5]", "1", "[resetRequest1]",    "0",
                   "[resetRequest2]",    "0", "[resetRequest3]",    "0", "[resetRequest4]",    "0",
                   "[resetRequest5]",    "1"};

    // One entry short of 8 leaves the whole OSSD group out rather than writing a part of it, since
    // a partial group would make the record unreadable.
    MeasurementData sevenOssd = record;
    sevenOssd.status.ossdStatus = QVector<bool>(7, true).toList();
    sevenOssd.status.operationMode = 2;
    QStringList otherMode = head + status;
    // The head takes 6 lines, so index 7 is the value of "[operationMode]". The mode is stored as
    // a flag: 1 stays 1, while 2 is written as 0.
    otherMode[7] = QStringLiteral("0");
    QTest::newRow("seven OSSD states and mode 2") << sevenOssd << otherMode;

    MeasurementData plain = scanRecord(5, {1520, 1518, 1530});
    QStringList plainExpected = {"[timestamp]", "5", "[logtime]", "t5", "[scan]", "1520;1518;1530"};
    plainExpected += QStringList{
        "[operationMode]",   "0",  "[areaNumber]",    "0", "[errorStatus]",         "0",
        "[lastErrorNumber]", "0",  "[lockoutStatus]", "0", "[encoderSpeed]",        "0",
        "[patternNumber]",   "-1", "[laserOff]",      "0", "[ContaminationStatus]", "0"};
    QTest::newRow("scan without intensities") << plain << plainExpected;

    // Once a record has an intensity row, every step is written with a bar, and steps beyond the
    // row get 0. The line break in the log time has to become a blank: as a break it would add a
    // line and push the following tags out of their places.
    MeasurementData shortIntensities = scanRecord(6, {10, 20, 30}, {7});
    shortIntensities.logtime = QStringLiteral("two\nlines");
    QStringList shortExpected = plainExpected;
    shortExpected[1] = QStringLiteral("6");
    shortExpected[3] = QStringLiteral("two lines");
    shortExpected[5] = QStringLiteral("10|7;20|0;30|0");
    QTest::newRow("missing intensities as 0, text on one line")
        << shortIntensities << shortExpected;
}

void TestMeasurementLog::recordLines()
{
    QFETCH(MeasurementData, record);
    QFETCH(QStringList, expected);
    QCOMPARE(plainLines(MeasurementRecordFormat::encode(record, false)), expected);
    // Scrambled, each line is the scrambled form of the plain one.
    const QByteArray scrambled = MeasurementRecordFormat::encode(record, true);
    QCOMPARE(scrambled, FileFixtures::encodedLines(expected, true));
}

void TestMeasurementLog::recordRead_data()
{
    // Rows that fail still state what was read up to the fault, so "ok" is what tells a usable
    // record from a partial one.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("timestamp");
    QTest::addColumn<QList<QVector<int>>>("distances");
    QTest::addColumn<QList<QVector<int>>>("intensities");

    const QStringList start = {"[timestamp]", "4294967295", "[logtime]", "now"};
    using Rows = QList<QVector<int>>;
    QTest::newRow("distances with intensities")
        << start + QStringList{"[scan]", "1520|310;1518|305;1530|290"} + statusLines << true
        << Q_INT64_C(4294967295) << Rows{{1520, 1518, 1530}} << Rows{{310, 305, 290}};
    QTest::newRow("distances only")
        << start + QStringList{"[scan]", "1520;1518;1530"} + statusLines << true
        << Q_INT64_C(4294967295) << Rows{{1520, 1518, 1530}} << Rows();
    // Scan lines that no recording writes read as far as they go, but the
    // record is not whole.
    QTest::newRow("a number and a bar give nothing")
        << start + QStringList{"[scan]", "1520|;1518|305;;|7;9"} << false << Q_INT64_C(4294967295)
        << Rows{{1518, 9}} << Rows{{305}};
    // "x|y" gives 0 with intensity 0, "12a" and the number beyond int give 0, and "-4" is kept.
    // That makes four distances but one intensity, and the record is refused.
    QTest::newRow("values that are no numbers read as 0")
        << start + QStringList{"[scan]", "x|y;12a;99999999999;-4"} << false << Q_INT64_C(4294967295)
        << Rows{{0, 0, 0, -4}} << Rows{{0}};
    // The two intensities close up to {310, 290}, so the second one belongs to the third step.
    // Accepting such a line would pair intensities with the wrong distances.
    QTest::newRow("intensities on some steps only")
        << start + QStringList{"[scan]", "1520|310;1518;1530|290"} << false << Q_INT64_C(4294967295)
        << Rows{{1520, 1518, 1530}} << Rows{{310, 290}};
    // The number behind the second bar is dropped and the first two are kept, yet the extra bar is
    // enough to refuse the record.
    QTest::newRow("a part with two bars")
        << start + QStringList{"[scan]", "1520|310|9;1518|305"} << false << Q_INT64_C(4294967295)
        << Rows{{1520, 1518}} << Rows{{310, 305}};
    // The values come out right, but a recording writes no blanks, so the line counts as changed.
    QTest::newRow("blanks inside the line")
        << start + QStringList{"[scan]", "1520 ;1518"} << false << Q_INT64_C(4294967295)
        << Rows{{1520, 1518}} << Rows();
    QTest::newRow("a separator at the end")
        << start + QStringList{"[scan]", "1520;1518;"} << false << Q_INT64_C(4294967295)
        << Rows{{1520, 1518}} << Rows();
    // Values are checked for their form and not for being plausible distances: 0 and -4 pass.
    QTest::newRow("zero and negative values are numbers")
        << start + QStringList{"[scan]", "0|0;-4|7"} + statusLines << true << Q_INT64_C(4294967295)
        << Rows{{0, -4}} << Rows{{0, 7}};
    // Every tag in its place: a second scan line where the operation mode
    // belongs breaks the record.
    QTest::newRow("a second scan line")
        << start + QStringList{"[scan]", "1;2", "[scan]", "3|4"} + statusLines << false
        << Q_INT64_C(4294967295) << Rows{{1, 2}} << Rows();
    // A line that starts no record belongs to none: nothing is read.
    QTest::newRow("a record tag in another case starts nothing")
        << QStringList{"[Timestamp]", "9", "[logtime]", "now", "[scan]", "1"} + statusLines << false
        << Q_INT64_C(0) << Rows() << Rows();
    // A start tag has to be the whole line. A mere match of its beginning would let a damaged line
    // open a record.
    QTest::newRow("a tag with more after it")
        << QStringList{"[timestamp]x", "12", "[logtime]", "now", "[scan]", "1"} + statusLines
        << false << Q_INT64_C(0) << Rows() << Rows();
    QTest::newRow("empty scan fails")
        << start + QStringList{"[scan]", ""} << false << Q_INT64_C(4294967295) << Rows() << Rows();
    // A fault in the time stamp ends the read there: the log time and scan that follow are not
    // taken over.
    QTest::newRow("empty time stamp fails")
        << QStringList{"[timestamp]", "", "[logtime]", "now", "[scan]", "1"} << false
        << Q_INT64_C(0) << Rows() << Rows();
    QTest::newRow("time stamp that is no number")
        << QStringList{"[timestamp]", "later", "[logtime]", "now", "[scan]", "1"} + statusLines
        << false << Q_INT64_C(0) << Rows() << Rows();
    // "[scan]" stands where "[logtime]" belongs. The time stamp 3 is already in the record, but
    // the scan is not read, as the read stops at the first tag out of place.
    QTest::newRow("missing log time fails")
        << QStringList{"[timestamp]", "3", "[scan]", "1"} + statusLines << false << Q_INT64_C(3)
        << Rows() << Rows();
    QTest::newRow("truncated before its value")
        << start + QStringList{"[scan]"} << false << Q_INT64_C(4294967295) << Rows() << Rows();
    QTest::newRow("two empty lines end the read")
        << start + QStringList{"", "", "[scan]", "1"} << false << Q_INT64_C(4294967295) << Rows()
        << Rows();
    QTest::newRow("nothing") << QStringList() << false << Q_INT64_C(0) << Rows() << Rows();
}

void TestMeasurementLog::recordRead()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, ok);
    QFETCH(qint64, timestamp);
    QFETCH(QList<QVector<int>>, distances);
    QFETCH(QList<QVector<int>>, intensities);
    bool read = false;
    const MeasurementData record = readPlain(lines, &read);
    // The contents are compared for failed reads too, which pins how far a read goes before it
    // gives up.
    QCOMPARE(read, ok);
    QCOMPARE(record.timestamp, timestamp);
    QCOMPARE(record.distanceRows, distances);
    QCOMPARE(record.intensityRows, intensities);
}

void TestMeasurementLog::recordDamage_data()
{
    QTest::addColumn<QByteArray>("content"); // plain lines as stored
    QTest::addColumn<int>("damage");
    // The head ends after the scan line, so it is the shortest piece with valid values that still
    // lacks its mandatory status lines.
    const QByteArray head = "[timestamp]\n1\n[logtime]\nnow\n[scan]\n1;2\n";
    const QByteArray record = head + plainBytes(statusLines);
    const QByteArray next
        = "[timestamp]\n2\n[logtime]\nlater\n[scan]\n3;4\n" + plainBytes(statusLines);
    // The reasons travel through the table as int, which needs no registration of the enumeration
    // as a meta type.
    const int none = int(RecordDamage::None);
    const int cut = int(RecordDamage::Cut);
    const int garbled = int(RecordDamage::Garbled);
    QTest::newRow("whole at the end of the data") << record << none;
    QTest::newRow("whole before the next record") << record + next << none;
    // Optional groups stand on their own: the OSSD group may come without the warning, muting and
    // reset groups, as long as it is complete itself.
    QTest::newRow("whole, with the OSSD group only")
        << record
               + plainBytes({"[ossd1Status]", "1", "[ossd2Status]", "0", "[ossd3Status]", "1",
                             "[ossd4Status]", "0", "[ossd5Status]", "1"})
        << none;
    // Without its line end the last value might have gone on, a "0" as the start of something
    // longer for example, so the record is not taken as whole.
    QTest::newRow("last line without its line end") << record.left(record.size() - 1) << cut;
    QTest::newRow("scan line without its line end") << head.left(head.size() - 1) << cut;
    QTest::newRow("the data ends after its scan line") << head << cut;
    QTest::newRow("a status value without its line end") << head + "[operationMode]\n1" << cut;
    // The same two OSSD pairs are judged by what follows them. If the data ends there the record
    // is cut; if the next record starts there, lines are missing in between and it is garbled.
    QTest::newRow("the data ends inside a group")
        << record + plainBytes({"[ossd1Status]", "1", "[ossd2Status]", "0"}) << cut;
    QTest::newRow("the next record inside a group")
        << record + plainBytes({"[ossd1Status]", "1", "[ossd2Status]", "0"}) + next << garbled;
    QTest::newRow("the next record before its status") << head + next << garbled;
    QTest::newRow("the data ends before its scan")
        << QByteArray("[timestamp]\n1\n[logtime]\nnow\n") << cut;
    QTest::newRow("the data ends after its scan tag")
        << QByteArray("[timestamp]\n1\n[logtime]\nnow\n[scan]\n") << cut;
    // Both faults meet here and the cut wins, because "1;x" has no line end. With the line end, as
    // in the next row, the same line is garbled although the data ends right after it.
    QTest::newRow("garbled and cut")
        << QByteArray("[timestamp]\n1\n[logtime]\nnow\n[scan]\n1;x") << cut;
    QTest::newRow("a garbled scan line at the end of the data")
        << QByteArray("[timestamp]\n1\n[logtime]\nnow\n[scan]\n1;x\n") << garbled;
    QTest::newRow("a garbled scan line before the next record")
        << QByteArray("[timestamp]\n1\n[logtime]\nnow\n[scan]\n1;x\n") + next << garbled;
    // Only what stands in the record counts: the complete record behind it does not lend it the
    // missing log time.
    QTest::newRow("no log time before the next record")
        << QByteArray("[timestamp]\n1\n[scan]\n1\n") + next << garbled;
    QTest::newRow("an empty scan before the next record")
        << QByteArray("[timestamp]\n1\n[logtime]\nnow\n[scan]\n\n") + next << garbled;
}

void TestMeasurementLog::recordDamage()
{
    QFETCH(QByteArray, content);
    QFETCH(int, damage);
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    MeasurementLineSource source(&buffer, false);
    MeasurementData record;
    // Starting from a damage value means that a whole record passes only if read() itself sets
    // None.
    RecordDamage found = RecordDamage::Garbled;
    // A read succeeds exactly when no damage is found; the comparison relies on None being 0.
    QCOMPARE(MeasurementRecordFormat::read(source, &record, &found), damage == 0);
    QCOMPARE(int(found), damage);
}

void TestMeasurementLog::scanLineCheck_data()
{
    QTest::addColumn<QByteArray>("line");
    // Where the line is valid this is also its number of steps, so both checks have to count and
    // not just accept.
    QTest::addColumn<int>("steps"); // 0: not as a recording writes it

    QTest::newRow("with intensities") << QByteArray("1520|310;1518|305") << 2;
    QTest::newRow("distances only") << QByteArray("1520;1518;1530") << 3;
    QTest::newRow("zero and negative") << QByteArray("0|0;-4|7") << 2;
    // Both ends of the int range have ten digits. Counting digits therefore cannot settle whether
    // such a number fits: 2147483648, one higher, has to fail.
    QTest::newRow("ten digits at the limits") << QByteArray("2147483647|-2147483648") << 1;
    // Ten digits are accepted with leading zeros.
    QTest::newRow("ten digits with zeros") << QByteArray("0000000001") << 1;
    QTest::newRow("one step") << QByteArray("7") << 1;
    QTest::newRow("above int") << QByteArray("2147483648") << 0;
    QTest::newRow("below int") << QByteArray("1;-2147483649") << 0;
    QTest::newRow("eleven digits") << QByteArray("12345678901") << 0;
    QTest::newRow("intensities on some steps") << QByteArray("1520|310;1518") << 0;
    QTest::newRow("intensity on the last step only") << QByteArray("1;2|3") << 0;
    // Three parts and three bars, so comparing the two totals would let the line through. The bars
    // have to be looked at part by part.
    QTest::newRow("as many bars as parts, two in one") << QByteArray("1|2;3|4|5;6") << 0;
    QTest::newRow("bars on every other step") << QByteArray("1|2;3;4|5") << 0;
    QTest::newRow("two bars") << QByteArray("1|2|3") << 0;
    QTest::newRow("an empty part") << QByteArray("1;;2") << 0;
    QTest::newRow("a separator first") << QByteArray(";1") << 0;
    QTest::newRow("a separator last") << QByteArray("1;") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("a sign alone") << QByteArray("-") << 0;
    QTest::newRow("two signs") << QByteArray("--1") << 0;
    QTest::newRow("a sign inside") << QByteArray("1-2") << 0;
    QTest::newRow("no intensity after the bar") << QByteArray("1|") << 0;
    QTest::newRow("no distance before the bar") << QByteArray("|1") << 0;
    QTest::newRow("a blank") << QByteArray("1 ;2") << 0;
    QTest::newRow("a letter") << QByteArray("1;2a") << 0;
    QTest::newRow("a plus") << QByteArray("+1") << 0;

    // Long lines are checked in pieces side by side: a fault anywhere in
    // them, at the quarters where they are cut above all, is found.
    const auto scan = [](bool intensities) {
        QByteArray line;
        for (int i = 0; i < 200; ++i) {
            // Gives "20|0;57|7;94|14" and so on, in the distances-only form without the bars. The
            // first part gets no separator in front, as an empty part would make the line invalid.
            line += QByteArray(i > 0 ? ";" : "") + QByteArray::number(20 + i * 37 % 5980);
            if (intensities)
                line += '|' + QByteArray::number(i * 7 % 4096);
        }
        return line;
    };
    const QByteArray both = scan(true);
    const QByteArray distances = scan(false);
    QTest::newRow("long, with intensities") << both << 200;
    QTest::newRow("long, distances only") << distances << 200;
    // A separator from about a fraction of the line on replaced.
    struct Fault
    {
        const char *name;
        // Refers to one of the two long lines above, which live as long as the table does.
        const QByteArray &line;
        char separator;
        const char *by;
        int steps;
    };
    // Each entry replaces one separator, which is enough to spoil the 200 steps. "Ten digits" is
    // the exception: it puts one more valid step between two others, so 201 are expected and the
    // pieces' counts have to add up.
    const Fault faults[] = {
        {"two bars in a part", both, ';', "|", 0},
        {"a step without intensity", both, '|', ";", 0},
        {"one intensity", distances, ';', "|", 0},
        {"an empty part", distances, ';', ";;", 0},
        {"a sign inside", both, '|', "-", 0},
        {"ten digits", both, ';', ";2147483647|-2147483648;", 201},
        {"above int", distances, ';', ";2147483648;", 0},
    };
    for (const Fault &fault : faults) {
        for (const int percent : {0, 25, 50, 75, 99}) {
            QByteArray line = fault.line;
            // The search starts at a share of the length and takes the next separator from there,
            // so the fault lies at or just behind a quarter. At 99 % the rest of the line must
            // still hold a separator, as indexOf() gives -1 otherwise.
            line.replace(line.indexOf(fault.separator, line.size() * percent / 100), 1, fault.by);
            QTest::addRow("long, %s at %d%%", fault.name, percent) << line << fault.steps;
        }
    }
    for (int quarter = 0; quarter <= 4; ++quarter) {
        for (int shift = -1; shift <= 1; ++shift) {
            QByteArray line = both;
            // Three places around each quarter put the letter just before, at and just behind a
            // cut. The bounds keep the index inside the line: quarter 0 with shift -1 becomes 0,
            // and quarter 4 with shift 0 becomes the last byte.
            line[qBound(0, line.size() * quarter / 4 + shift, line.size() - 1)] = 'x';
            QTest::addRow("long, a letter at quarter %d%+d", quarter, shift) << line << 0;
        }
    }
}

// The checks of a scan line agree: decoding it into values and checking it
// stored, after it was descrambled whole.
void TestMeasurementLog::scanLineCheck()
{
    QFETCH(QByteArray, line);
    QFETCH(int, steps);
    QVector<int> distances;
    QVector<int> intensities;
    const bool decoded
        = ScanLineCodec::decode(line.constData(), line.size(), &distances, &intensities);
    // The sizes are compared for valid lines only, because decode() also leaves values behind when
    // it refuses a line.
    QCOMPARE(decoded, steps > 0);
    if (decoded)
        QCOMPARE(distances.size(), steps);
    // Starts at -1 so that a check that succeeds without storing its count is noticed.
    int checkedSteps = -1;
    QCOMPARE(ScanLineCodec::check(line.constData(), line.size(), &checkedSteps), steps > 0);
    if (steps > 0)
        QCOMPARE(checkedSteps, steps);
    const LineScrambler scrambler;
    const QByteArray scrambled = scrambler.scrambleBytes(line);

    // Descrambled whole, in upper or lower case; a character that is no
    // hexadecimal digit anywhere makes the line unreadable.
    QByteArray plain(line.size(), '\0');
    QVERIFY(scrambler.unscrambleChecked(scrambled.constData(), scrambled.size(), plain.data()));
    QCOMPARE(plain, line);
    const QByteArray upper = scrambled.toUpper();
    QVERIFY(scrambler.unscrambleChecked(upper.constData(), upper.size(), plain.data()));
    QCOMPARE(plain, line);
    for (const int at : {0, scrambled.size() / 2, scrambled.size() - 1}) {
        // These are the direct neighbours of the valid ranges in ASCII: "/" and ":" around the
        // digits, "@" and "G" around A to F, "`" and "g" around a to f. A range check that is off
        // by one lets one of them through.
        for (const char wrong : {'g', '/', ':', '@', 'G', '`'}) {
            QByteArray broken = scrambled;
            // An empty line has no character to replace, and its last position would be -1, so
            // nothing is written into it.
            if (broken.isEmpty())
                break;
            broken[at] = wrong;
            QVERIFY(!scrambler.unscrambleChecked(broken.constData(), broken.size(), plain.data()));
        }
    }
}

void TestMeasurementLog::recordValues_data()
{
    QTest::addColumn<bool>("scrambled");
    // The tag line whose pair is replaced; the lines in its place.
    QTest::addColumn<QString>("tag");
    // An empty list removes the pair, and a longer one adds lines around it.
    QTest::addColumn<QStringList>("replacement");
    QTest::addColumn<bool>("whole");

    struct Case
    {
        const char *name;
        const char *tag;
        QStringList replacement;
        bool whole;
    };
    // One change per case, and just the first leaves the record whole, as 123 is the area number
    // it has already. The numbers out of range lie one above the limit: 9223372036854775808 is 2
    // to the 63rd, 2147483648 is 2 to the 31st. Forms that a lenient conversion might take, such
    // as "+5", "0x10", "1e3" or a blank beside the digits, have to fail, because a recording does
    // not write them.
    const QList<Case> cases = {
        {"as written", "[areaNumber]", {"[areaNumber]", "123"}, true},
        {"letters in the time stamp", "[timestamp]", {"[timestamp]", "12a4"}, false},
        {"a time stamp beyond 64 bits",
         "[timestamp]",
         {"[timestamp]", "9223372036854775808"},
         false},
        {"a blank before the time stamp", "[timestamp]", {"[timestamp]", " 1234"}, false},
        {"an empty log time", "[logtime]", {"[logtime]", ""}, false},
        {"letters in the area number", "[areaNumber]", {"[areaNumber]", "1x3"}, false},
        {"a blank after the area number", "[areaNumber]", {"[areaNumber]", "123 "}, false},
        {"an area number beyond int", "[areaNumber]", {"[areaNumber]", "2147483648"}, false},
        {"an operation mode of 2", "[operationMode]", {"[operationMode]", "2"}, false},
        {"a word for the error status", "[errorStatus]", {"[errorStatus]", "yes"}, false},
        {"an exponent in the last error", "[lastErrorNumber]", {"[lastErrorNumber]", "1e3"}, false},
        {"an empty lockout status", "[lockoutStatus]", {"[lockoutStatus]", ""}, false},
        {"a plus sign on the encoder speed", "[encoderSpeed]", {"[encoderSpeed]", "+5"}, false},
        {"hexadecimal pattern number", "[patternNumber]", {"[patternNumber]", "0x10"}, false},
        {"laser off as 10", "[laserOff]", {"[laserOff]", "10"}, false},
        {"a letter for contamination",
         "[ContaminationStatus]",
         {"[ContaminationStatus]", "o"},
         false},
        {"an OSSD state as a word", "[ossd3Status]", {"[ossd3Status]", "true"}, false},
        {"the last reset request as 2", "[resetRequest5]", {"[resetRequest5]", "2"}, false},
        {"a misspelt tag", "[lockoutStatus]", {"[lockoutStatux]", "0"}, false},
        {"a tag in another case", "[areaNumber]", {"[AreaNumber]", "123"}, false},
        {"a tag with a blank", "[encoderSpeed]", {"[encoderSpeed] ", "0"}, false},
        {"a missing tag", "[errorStatus]", {}, false},
        {"a tag before its place",
         "[areaNumber]",
         {"[errorStatus]", "0", "[areaNumber]", "123"},
         false},
        {"a tag twice", "[encoderSpeed]", {"[encoderSpeed]", "0", "[encoderSpeed]", "0"}, false},
        {"a group short of an entry", "[warning3Status]", {}, false},
        {"an empty line between pairs", "[laserOff]", {"", "[laserOff]", "0"}, false},
        {"a line no recording writes", "[laserOff]", {"note", "[laserOff]", "0"}, false},
    };
    // Stored plain or scrambled, the same change has to lead to the same verdict.
    for (const bool scrambled : {false, true}) {
        for (const Case &c : cases) {
            QTest::newRow(qPrintable(
                QString::fromLatin1(c.name)
                + (scrambled ? QStringLiteral(", scrambled") : QStringLiteral(", plain"))))
                << scrambled << QString::fromLatin1(c.tag) << c.replacement << c.whole;
        }
    }
}

// The second of three records is changed in one value or tag: it is left
// out as garbled, and counted from 0 in the index (the player adds 1); the
// index and a replay read agree.
void TestMeasurementLog::recordValues()
{
    QFETCH(bool, scrambled);
    QFETCH(QString, tag);
    QFETCH(QStringList, replacement);
    QFETCH(bool, whole);
    QStringList middle = linesOfRecord(fullRecord(4));
    // The search is for the exact tag line, and the check after it catches a tag that the full
    // record does not carry, where the erase would otherwise start from -1.
    const int at = middle.indexOf(tag);
    QVERIFY(at >= 0);
    middle.erase(middle.begin() + at, middle.begin() + at + 2);
    // Inserting at at + i keeps the replacement lines in their order.
    for (int i = 0; i < replacement.size(); ++i)
        middle.insert(at + i, replacement.at(i));
    const QByteArray content
        = FileFixtures::encodedLines(linesOfRecord(fullRecord(1)), scrambled)
          + FileFixtures::encodedLines(middle, scrambled)
          + FileFixtures::encodedLines(linesOfRecord(fullRecord(2)), scrambled);

    const Found index = indexed(content, scrambled);
    // The two neighbours stay whole in either case: a fault in the middle record must not spread
    // into the one behind it.
    QCOMPARE(index.offsets.size(), whole ? 3 : 2);
    QCOMPARE(index.skipped, whole ? QVector<qint64>() : QVector<qint64>{1});
    QCOMPARE(index.damages, whole ? QVector<int>() : QVector<int>{int(RecordDamage::Garbled)});
    const Found read = readInOrder(content, scrambled);
    // Offsets, numbers and reasons are compared one after the other, so a record skipped by both
    // sides for different reasons is noticed too.
    QCOMPARE(read.offsets, index.offsets);
    QCOMPARE(read.skipped, index.skipped);
    QCOMPARE(read.damages, index.damages);
    if (whole) {
        QByteArray bytes = content;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        MeasurementLineSource source(&buffer, scrambled);
        // The second offset has to lead straight to the changed record, without a read of the one
        // before it.
        QVERIFY(source.seek(index.offsets.at(1)));
        MeasurementData record;
        QVERIFY(MeasurementRecordFormat::read(source, &record));
        QVERIFY(LogFixtures::difference(LogFixtures::asRead(fullRecord(4)), record).isEmpty());
    }
}

void TestMeasurementLog::gluedRecordIsGarbled_data()
{
    QTest::addColumn<bool>("scrambled");
    QTest::newRow("plain") << false;
    QTest::newRow("scrambled") << true;
}

// A block cut out across two records: the head of one, up into a tag line,
// and the tail of the next from inside the same tag line, give a record with
// a misspelt tag. It is not replayed with the next record's status.
void TestMeasurementLog::gluedRecordIsGarbled()
{
    QFETCH(bool, scrambled);
    QStringList head = linesOfRecord(fullRecord(1));
    QStringList tail = linesOfRecord(fullRecord(2));
    const int headAt = head.indexOf(QStringLiteral("[lockoutStatus]"));
    const int tailAt = tail.indexOf(QStringLiteral("[lockoutStatus]"));
    QStringList glued = head.mid(0, headAt);
    glued.append(QStringLiteral("[lockoutStatux"));
    // The tail starts with the value that belonged to its tag, so tags and values still alternate.
    // A reader that passed over unknown tags would accept the result, with the scan of one record
    // and the remaining status of another.
    glued.append(tail.mid(tailAt + 1));
    const QByteArray content
        = FileFixtures::encodedLines(linesOfRecord(fullRecord(0)), scrambled)
          + FileFixtures::encodedLines(glued, scrambled)
          + FileFixtures::encodedLines(linesOfRecord(fullRecord(3)), scrambled);
    const Found index = indexed(content, scrambled);
    // Records 0 and 3 around the glued one stay readable, and the glued one counts as a single
    // record, not two.
    QCOMPARE(index.offsets.size(), 2);
    QCOMPARE(index.skipped, QVector<qint64>{1});
    QCOMPARE(index.damages, QVector<int>{int(RecordDamage::Garbled)});
    const Found read = readInOrder(content, scrambled);
    QCOMPARE(read.offsets, index.offsets);
    QCOMPARE(read.skipped, index.skipped);
}

// A pair that is no hexadecimal number once read as 0, which the key made
// a digit: an area number "12" followed by such a pair read as "127".
void TestMeasurementLog::notHexPairIsGarbled()
{
    const LineScrambler scrambler;
    // Holds the premise of the case: the pair behind "12" is the third byte of its line and meets
    // the key's character at index 2. With another character there the wrong reading might not
    // look like a number, and the test would prove less.
    QCOMPARE(LineScrambler::defaultKey().at(2), '7');
    QStringList lines = linesOfRecord(fullRecord(4));
    const int at = lines.indexOf(QStringLiteral("[areaNumber]"));
    QByteArray content;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray plain = lines.at(i).toLatin1();
        // Just the value line behind the tag is spoilt. Each line is scrambled on its own, so the
        // others are not affected.
        if (i == at + 1)
            content += scrambler.scrambleBytes("12") + "zz\n";
        else
            content += (plain.isEmpty() ? plain : scrambler.scrambleBytes(plain)) + '\n';
    }
    const Found index = indexed(content, true);
    // The one record of the content is damaged, so there is nothing to seek to, but it still has
    // to be listed with its reason.
    QVERIFY(index.offsets.isEmpty());
    QCOMPARE(index.damages, QVector<int>{int(RecordDamage::Garbled)});
    QCOMPARE(readInOrder(content, true).damages, index.damages);
}

void TestMeasurementLog::splitIndexMatchesAReadInOrder_data()
{
    QTest::addColumn<bool>("textMode");
    QTest::newRow("binary") << false;
    QTest::newRow("text mode, CR LF") << true;
}

// A log large enough to be indexed in parts at once, damaged at records
// spread over it: the parts together find what one read in order finds.
void TestMeasurementLog::splitIndexMatchesAReadInOrder()
{
    QFETCH(bool, textMode);
    // Sections and a header come first, so the first record does not start at byte 0 and the lines
    // before it must not count as records.
    QByteArray content = FileFixtures::encodedLines({"[General]", "Sensor Name=X"}, true)
                         + LogFixtures::logBytes(LogFixtures::sampleHeader(), {}, true);
    // Records broken off inside a line, and one whose time stamp is no
    // hexadecimal pair.
    const QSet<int> cut = {0, 137, 250, 251, 419};
    int count = 0;
    // Both conditions have to be met: beyond record 419, so that each of the chosen records
    // exists, and 9 MiB, so that the log is large. The counter is declared outside because the
    // number of records is needed below.
    for (; count <= 419 || content.size() < 9 * 1024 * 1024; ++count) {
        QByteArray record = MeasurementRecordFormat::encode(fullRecord(count % 4), true);
        if (cut.contains(count)) {
            // Adding the number moves the cut, so the records break off at different places in
            // their lines. The line end added afterwards puts the next record's tag on a line of
            // its own; without it that record would be lost as well.
            record.truncate(record.size() / 3 + count);
            record.append('\n');
        }
        if (count == 300)
            record.replace(record.indexOf('\n') + 1, 2, "zz");
        content += record;
    }
    // Done after all records are put together, so the offsets count two bytes per line end while
    // the text mode hides one of them.
    if (textMode)
        content.replace("\n", "\r\n");
    const QString fileName = path(QStringLiteral("split.dsx"));
    QVERIFY(FileFixtures::writeAll(fileName, content));
    QFile file(fileName);
    QVERIFY(file.open(textMode ? QIODevice::ReadOnly | QIODevice::Text : QIODevice::ReadOnly));
    const std::atomic<bool> stop{false};
    bool completed = false;
    QList<int> progress;
    const MeasurementIndex index = MeasurementIndexTask::run(
        file, true, stop, [&progress](int percent, qint64) { progress.append(percent); },
        &completed);
    QVERIFY(completed);
    QVERIFY(!progress.isEmpty());
    // Percentages may repeat but not fall, even though parts of the log are worked on at once.
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));

    // The index has moved the file, and the comparison has to start from its first byte again.
    QVERIFY(file.reset());
    MeasurementLineSource source(&file, true);
    QVector<qint64> offsets;
    QVector<qint64> skipped;
    QByteArray line;
    // The same walk as in readInOrder(), but over a file in the row's own mode, which a buffer of
    // bytes would not exercise.
    while (!source.atEnd() && !source.nextStartsRecord())
        source.readLine(&line);
    for (qint64 number = 0; !source.atEnd(); ++number) {
        const qint64 offset = source.pos();
        MeasurementData record;
        if (MeasurementRecordFormat::read(source, &record))
            offsets.append(offset);
        else
            skipped.append(number);
    }
    // Six records are damaged: the five broken off and number 300 with its time stamp.
    QCOMPARE(offsets.size(), count - 6);
    QCOMPARE(index.offsets, offsets);
    QVector<qint64> indexSkipped;
    for (const SkippedRecord &record : index.skipped)
        indexSkipped.append(record.record);
    // The numbers have to run through the whole file. A part that counted from its own start would
    // give smaller ones for the later records.
    QCOMPARE(indexSkipped, (QVector<qint64>{0, 137, 250, 251, 300, 419}));
    QCOMPARE(skipped, indexSkipped);
}

void TestMeasurementLog::headerCut_data()
{
    // Cuts are given in stored bytes and worked out from the sizes below, so they follow the
    // sample header if that changes.
    QTest::addColumn<int>("end"); // bytes kept; -1: all
    QTest::addColumn<bool>("records");
    QTest::addColumn<bool>("cut");

    // These have to be the same section lines that headerCut() writes, or the cuts would fall
    // elsewhere.
    const int sections = FileFixtures::encodedLines({"[General]", "Sensor Name=X"}, true).size();
    const int header = LogFixtures::logBytes(LogFixtures::sampleHeader(), {}, true).size();
    QTest::newRow("whole with records") << -1 << true << false;
    // The data stops exactly behind the header's last line end, which is a complete file without
    // records and not a cut one.
    QTest::newRow("whole header, no record") << sections + header << false << false;
    QTest::newRow("cut in the sections") << sections - 5 << false << true;
    QTest::newRow("cut in the header's middle") << sections + header / 2 << false << true;
    // Two bytes less take the line end and the last hexadecimal digit, which leaves half a pair.
    QTest::newRow("cut inside the last value") << sections + header - 2 << false << true;
    // Here the last value is complete and only its line end is missing. It still counts as cut, as
    // the value might have gone on.
    QTest::newRow("the last line end missing") << sections + header - 1 << false << true;
}

void TestMeasurementLog::headerCut()
{
    QFETCH(int, end);
    QFETCH(bool, records);
    QFETCH(bool, cut);
    QByteArray content = FileFixtures::encodedLines({"[General]", "Sensor Name=X"}, true)
                         + LogFixtures::logBytes(LogFixtures::sampleHeader(),
                                                 {fullRecord(1), fullRecord(2)}, true);
    if (end >= 0)
        content.truncate(end);
    QBuffer buffer(&content);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    MeasurementLineSource source(&buffer, true);
    const MeasurementHeaderFormat::Reading reading
        = MeasurementHeaderFormat::read(source, MeasurementInfo());
    QCOMPARE(reading.cut, cut);
    // The index runs over the same truncated bytes, so a header that ends early must not make it
    // find a record.
    QCOMPARE(indexed(content, true).offsets.isEmpty(), !records);
}

void TestMeasurementLog::prevailingStepCount_data()
{
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<int>("prevailing");
    // No counts give 0, which no scan with steps can have.
    QTest::newRow("none") << QVector<int>() << 0;
    QTest::newRow("one") << QVector<int>{541} << 541;
    QTest::newRow("one differs") << QVector<int>{1081, 1081, 532, 1081} << 1081;
    QTest::newRow("most, not the first") << QVector<int>{532, 1081, 1081} << 1081;
    // With one each, 532 wins by its place in the list and not by its size. The result thus
    // depends on the order of the records and not on chance.
    QTest::newRow("a tie: the one met first") << QVector<int>{532, 1081} << 532;
    // 1081 is the first to reach two, but 541 draws level and stands earlier. Keeping a running
    // leader while counting would give 1081.
    QTest::newRow("a tie reached later: still the one met first")
        << QVector<int>{541, 1081, 1081, 541} << 541;
}

void TestMeasurementLog::prevailingStepCount()
{
    QFETCH(QVector<int>, counts);
    QFETCH(int, prevailing);
    QCOMPARE(MeasurementIndexTask::prevailingStepCount(counts), prevailing);
}

void TestMeasurementLog::recordsWithoutResetGroupEndAtNextRecord_data()
{
    QTest::addColumn<bool>("scrambled");
    QTest::newRow("scrambled") << true;
    QTest::newRow("plain") << false;
}

void TestMeasurementLog::recordsWithoutResetGroupEndAtNextRecord()
{
    QFETCH(bool, scrambled);
    QVector<MeasurementData> records;
    for (int i = 0; i < 6; ++i) {
        MeasurementData record = LogFixtures::variedRecord(i);
        // Without this last group a record has no fixed final tag. Its end can be seen only from
        // the next record's start or the end of the data, and for the first three that is already
        // so behind the warnings.
        record.status.resetRequest.clear();
        // Only the first records lack the muting group too.
        if (i < 3)
            record.status.mutingState.clear();
        records.append(record);
    }
    const QString fileName = path(QStringLiteral("noreset%1.dsx").arg(scrambled));
    QVERIFY(FileFixtures::writeAll(
        fileName, LogFixtures::logBytes(LogFixtures::sampleHeader(), records, scrambled)));

    auto log = openLog(fileName, scrambled);
    QVERIFY(log);
    QCOMPARE(indexLog(*log), qint64(records.size()));
    QSignalSpy spy(log.get(), &ISafetyProjectFile::onErrorDetected);
    QVERIFY(log->seek(0));
    // In order first: each read has to stop exactly in front of the next record, or the following
    // comparison fails.
    for (int i = 0; i < records.size(); ++i) {
        const QString difference = LogFixtures::difference(LogFixtures::asRead(records.at(i)),
                                                           log->readMeasurementData());
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("record %1: %2").arg(i).arg(difference)));
    }
    // Then out of order, forwards and backwards, with each record visited once, so that a read
    // depends on the seek alone and not on the read before it.
    for (int i : {4, 0, 5, 2, 3, 1}) {
        QVERIFY(log->seek(i));
        const QString difference = LogFixtures::difference(LogFixtures::asRead(records.at(i)),
                                                           log->readMeasurementData());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    // The spy covers both loops: a missing optional group is not an error.
    QCOMPARE(spy.count(), 0);
}

void TestMeasurementLog::readingPastTheEndFails()
{
    const QString fileName = path(QStringLiteral("end.dsx"));
    QVERIFY(FileFixtures::writeAll(
        fileName,
        LogFixtures::logBytes(LogFixtures::sampleHeader(), {LogFixtures::variedRecord(1)}, true)));
    auto log = openLog(fileName, true);
    QVERIFY(log);
    QCOMPARE(indexLog(*log), qint64(1));
    QVERIFY(log->seek(0));
    // Set up behind the seek, so it holds what the two reads report and nothing from opening or
    // indexing.
    QSignalSpy spy(log.get(), &ISafetyProjectFile::onErrorDetected);
    QCOMPARE(log->readMeasurementData().timestamp, LogFixtures::variedRecord(1).timestamp);
    QCOMPARE(spy.count(), 0);
    // Reading past the end still returns a record, an empty one. The caller learns of the failure
    // from the error signal, as the value carries no flag.
    const MeasurementData past = log->readMeasurementData();
    QVERIFY(past.distanceRows.isEmpty());
    QCOMPARE(errors(spy),
             QList<FileErrorResponse>{FileErrorResponse(QStringLiteral("MeasurementData"), 2)});
}

void TestMeasurementLog::wrongMode()
{
    const QString fileName = path(QStringLiteral("mode.dsx"));
    QVERIFY(FileFixtures::writeAll(fileName,
                                   LogFixtures::logBytes(LogFixtures::sampleHeader(), {}, true)));
    // The bytes are kept for the comparison below, because a refused write must not touch the
    // file.
    const QByteArray before = FileFixtures::readAll(fileName);
    auto reader = openLog(fileName, true);
    QVERIFY(reader);
    QSignalSpy readerInvalid(reader.get(), &ISafetyProjectFile::onNotValidMode);
    QVERIFY(!reader->writeMeasurementInfo(LogFixtures::sampleHeader()));
    QVERIFY(!reader->writeMeasurementData(LogFixtures::variedRecord(1)));
    // One signal for each refused call, and the calls return false as well.
    QCOMPARE(readerInvalid.count(), 2);
    // The log is closed before the file is compared, so that anything still held back for writing
    // would have reached it.
    QVERIFY(reader->close());
    QCOMPARE(FileFixtures::readAll(fileName), before);

    SafetyMeasureFile05 writer(SafetyMeasureFile05::WriteMode);
    QSignalSpy writerInvalid(&writer, &ISafetyProjectFile::onNotValidMode);
    QVERIFY(writer.open(path(QStringLiteral("mode2.dsx")), true));
    // The other direction is refused in the same manner, and what comes back are default values.
    QCOMPARE(writer.readMeasurementInfo(), MeasurementInfo());
    QVERIFY(writer.readMeasurementData().distanceRows.isEmpty());
    QCOMPARE(writerInvalid.count(), 2);
}

void TestMeasurementLog::openFailures()
{
    SafetyMeasureFile05 reader(SafetyMeasureFile05::ReadMode);
    QSignalSpy spy(&reader, &ISafetyProjectFile::onErrorDetected);
    QVERIFY(!reader.open(path(QStringLiteral("missing.dsx")), true));
    QVERIFY(!reader.isOpen());

    const QString existing = path(QStringLiteral("open.dsx"));
    QVERIFY(FileFixtures::writeAll(existing, QByteArray()));
    QVERIFY(reader.open(existing, true));
    // Opening a log that is already open fails, but the file opened first stays open.
    QVERIFY(!reader.open(existing, true));
    QVERIFY(reader.isOpen());
    // Two of the three calls failed: the missing file and the second open. The successful one in
    // between reports nothing.
    QCOMPARE(errors(spy), (QList<FileErrorResponse>{FileErrorResponse(QString(), 6),
                                                    FileErrorResponse(QString(), 6)}));

    SafetyMeasureFile05 writer(SafetyMeasureFile05::WriteMode);
    QSignalSpy writerSpy(&writer, &ISafetyProjectFile::onErrorDetected);
    // The folder does not exist and is not created for the log.
    QVERIFY(!writer.open(path(QStringLiteral("no/folder/x.dsx")), true));
    QCOMPARE(errors(writerSpy), QList<FileErrorResponse>{FileErrorResponse(QString(), 6)});
    QVERIFY(!writer.writeMeasurementInfo(LogFixtures::sampleHeader()));
    // The failed open has left its own error in the spy, so the one from the write is looked up as
    // the last.
    QCOMPARE(errors(writerSpy).last(), FileErrorResponse(QStringLiteral("MeasurementInfo"), 1));
}

void TestMeasurementLog::index_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("count");
    // With three records there are four reports, one for each record and the closing 100. Without
    // records the closing one is all there is.
    QTest::addColumn<QList<int>>("progress");

    QTest::newRow("empty file") << QByteArray() << qint64(0) << QList<int>{100};
    QTest::newRow("header without records")
        << FileFixtures::encodedLines({"[General]", "Sensor Name=X"}, true)
               + LogFixtures::logBytes(LogFixtures::sampleHeader(), {}, true)
        << qint64(0) << QList<int>{100};
    QVector<MeasurementData> three;
    // The three records serve to give the percentages distinct places: the first stands near the
    // file's start, the others at about a third and two thirds.
    for (int i = 0; i < 3; ++i)
        three.append(LogFixtures::variedRecord(i));
    QTest::newRow("three records")
        << LogFixtures::logBytes(LogFixtures::sampleHeader(), three, true) << qint64(3)
        << QList<int>{1, 33, 67, 100};
}

void TestMeasurementLog::index()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, count);
    QFETCH(QList<int>, progress);
    const QString fileName = path(QStringLiteral("index.dsx"));
    QVERIFY(FileFixtures::writeAll(fileName, content));
    auto log = openLog(fileName, true);
    QVERIFY(log);
    IndexRecorder recorder(log.get());
    QCOMPARE(recorder.run(log.get()), count);
    QCOMPARE(log->recordCount(), count);
    QList<int> reported;
    for (const auto &report : recorder.progress)
        reported.append(report.first);
    // The record percentages depend on the header's share of the file; the
    // steps and the end do not.
    QCOMPARE(reported.size(), progress.size());
    // Of the expected percentages just their number and the final 100 are compared; the row's
    // values in between serve as a guide.
    QCOMPARE(reported.last(), 100);
    QCOMPARE(recorder.progress.last().second, qint64(-1));
    // A first report of 0 would be wrong as well: the range starts at 1, and the second has to be
    // higher.
    if (count > 0)
        QVERIFY(reported.first() >= 1 && reported.first() < reported.at(1));
}

void TestMeasurementLog::firstProgressFollowsRecordOffset()
{
    const QByteArray record = MeasurementRecordFormat::encode(LogFixtures::variedRecord(3), true);
    // A filler line that makes the record start at 40.5 % of the file.
    const int fillerSize = static_cast<int>(record.size() * 0.405 / 0.595);
    QByteArray content(fillerSize - 1, 'f');
    content.append('\n');
    content.append(record);
    const QString fileName = path(QStringLiteral("forty.dsx"));
    QVERIFY(FileFixtures::writeAll(fileName, content));
    auto log = openLog(fileName, true);
    QVERIFY(log);
    IndexRecorder recorder(log.get());
    QCOMPARE(recorder.run(log.get()), qint64(1));
    // 41 and not 40: the fraction is not simply cut off.
    QCOMPARE(recorder.progress.first().first, 41);
    // Unlike the closing report, which has -1 here, a report on the way carries a value of 0 or
    // more.
    QVERIFY(recorder.progress.first().second >= 0);
}

void TestMeasurementLog::seekRange()
{
    QVector<MeasurementData> records;
    for (int i = 0; i < 4; ++i)
        records.append(LogFixtures::variedRecord(i));
    const QString fileName = path(QStringLiteral("seek.dsx"));
    QVERIFY(FileFixtures::writeAll(
        fileName, LogFixtures::logBytes(LogFixtures::sampleHeader(), records, true)));
    auto log = openLog(fileName, true);
    QVERIFY(log);
    QSignalSpy positions(log.get(), &ISafetyMeasureFile::onStartPositionChanged);
    // The file is open but not indexed yet, so even record 0 is out of range.
    QVERIFY(!log->seek(0));
    QCOMPARE(indexLog(*log), qint64(4));
    QVERIFY(log->seek(3));
    // The read has moved the log to the end of the data, so the seek to 1 that follows has to go
    // backwards.
    QCOMPARE(log->readMeasurementData().timestamp, records.at(3).timestamp);
    QVERIFY(log->seek(1));
    QVERIFY(!log->seek(4));
    QVERIFY(!log->seek(-1));
    QList<qint64> reported;
    for (const QList<QVariant> &arguments : positions)
        reported.append(arguments.at(0).toLongLong());
    // Each of the five seeks is reported, the refused ones as -1: before the index, to 3, to 1, to
    // 4 and to -1. With four records the valid numbers are 0 to 3.
    QCOMPARE(reported, (QList<qint64>{-1, 3, 1, -1, -1}));
    // A seek out of range leaves the position: the next read is record 1.
    QCOMPARE(log->readMeasurementData().timestamp, records.at(1).timestamp);
}

void TestMeasurementLog::scrambledOffsetsPointAtRecordStarts()
{
    QVector<MeasurementData> records;
    for (int i = 0; i < 5; ++i)
        records.append(LogFixtures::variedRecord(i * 7 + 1));
    // The sections in front, an empty line among them, shift the records, so an offset counted
    // from the header or from the decoded text would miss.
    const QByteArray content = FileFixtures::encodedLines({"[General]", "[FRAM]", ""}, true)
                               + LogFixtures::logBytes(LogFixtures::sampleHeader(), records, true);
    const QString fileName = path(QStringLiteral("offsets.dsx"));
    QVERIFY(FileFixtures::writeAll(fileName, content));
    auto log = openLog(fileName, true);
    QVERIFY(log);
    QCOMPARE(indexLog(*log), qint64(5));
    // Lines are scrambled one by one, so the tag line has the same bytes wherever it stands and
    // can be searched for in the stored content.
    const QByteArray scrambledTag = LineScrambler().scrambleBytes("[timestamp]") + '\n';
    int from = 0;
    for (int i = 0; i < records.size(); ++i) {
        const int offset = content.indexOf(scrambledTag, from);
        QVERIFY(offset > 0);
        // Going on one byte further keeps the search from finding the same tag line again.
        from = offset + 1;
        QVERIFY(log->seek(i));
        QCOMPARE(log->readMeasurementData().timestamp, records.at(i).timestamp);
    }
    // No sixth tag line is left, so the five indexed records are all that the content holds.
    QCOMPARE(content.indexOf(scrambledTag, from), -1);
}

void TestMeasurementLog::damagedInputIsReadAsFarAsItGoes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("count");
    // One entry per read behind the seek, true where it reports no error. There may be more reads
    // than indexed records, which shows what happens beyond the last one.
    QTest::addColumn<QList<bool>>("reads");

    const QByteArray header = LogFixtures::logBytes(LogFixtures::sampleHeader(), {}, true);
    const QByteArray one = MeasurementRecordFormat::encode(LogFixtures::variedRecord(1), true);
    const QByteArray two = MeasurementRecordFormat::encode(LogFixtures::variedRecord(2), true);
    QByteArray garbage(4096, Qt::Uninitialized);
    // 131 is odd, so 256 steps pass through all byte values, and the 4096 bytes hold 16 line
    // feeds. The garbage therefore breaks into several lines and is not one long one.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 131 + 7) % 256);

    // Only whole records are indexed: the reads go through them, then on
    // past the end.
    QTest::newRow("binary garbage") << garbage << qint64(0) << QList<bool>{false};
    // Lines no recording writes after a record are part of it.
    QTest::newRow("garbage between records")
        << header + one + garbage + '\n' + two << qint64(1) << QList<bool>{true, false};
    // The cut falls right in front of the scan tag, so the second record has its time stamp and
    // log time but no scan.
    const int twoScan = two.indexOf(LineScrambler().scrambleBytes("[scan]"));
    // The second read reaches the incomplete record and fails, and the third finds no data at all.
    QTest::newRow("truncated record")
        << header + one + two.left(twoScan) << qint64(1) << QList<bool>{true, false, false};
    // Of the first record just the tag line is left. "abc" is no even number of digits and "zz" is
    // no hexadecimal pair, so the record is garbled, and record 0 of the index is the one behind
    // it.
    QTest::newRow("odd-length and non-hex lines")
        << header + one.left(one.indexOf('\n') + 1) + "abc\nzz\n" + two << qint64(1)
        << QList<bool>{true, false};
    // The letter "a" is a valid hexadecimal digit, so the line is not refused for its characters;
    // it exceeds the cap by 10.
    const QByteArray overlong = LineScrambler().scrambleBytes("[scan]") + '\n'
                                + QByteArray(MeasurementLineSource::maxLineLength + 10, 'a') + '\n';
    QByteArray longScan = one;
    const int scanTag = longScan.indexOf(LineScrambler().scrambleBytes("[scan]"));
    // The inner search finds the end of the tag line and the outer one the end of the scan line.
    // The stretch replaced includes that last line end, as the new text brings its own.
    const int scanEnd = longScan.indexOf('\n', longScan.indexOf('\n', scanTag) + 1);
    longScan.replace(scanTag, scanEnd + 1 - scanTag, overlong);
    QTest::newRow("over-long scan line fails its record")
        << header + longScan + two << qint64(1) << QList<bool>{true, false, false};
    QTest::newRow("header only") << header << qint64(0) << QList<bool>{false};
    // One byte is missing, the last line end. The record is not indexed, and reading it reports an
    // error as well.
    QTest::newRow("no line end at the end")
        << header + one.left(one.size() - 1) << qint64(0) << QList<bool>{false, false};
}

void TestMeasurementLog::damagedInputIsReadAsFarAsItGoes()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, count);
    QFETCH(QList<bool>, reads);
    const QString fileName = path(QStringLiteral("damaged.dsx"));
    QVERIFY(FileFixtures::writeAll(fileName, content));
    auto log = openLog(fileName, true);
    QVERIFY(log);
    // The spy is set up later, so a header error in the rows without a readable header does not
    // count among the reads.
    log->readMeasurementInfo();
    QCOMPARE(indexLog(*log), count);
    // The result is not checked, because the rows with no record refuse this seek.
    log->seek(0);
    QSignalSpy spy(log.get(), &ISafetyProjectFile::onErrorDetected);
    QList<bool> results;
    for (int i = 0; i < reads.size(); ++i) {
        const int before = spy.count();
        log->readMeasurementData();
        // The read returns a record either way, so success is measured by whether an error has
        // been added.
        results.append(spy.count() == before);
    }
    QCOMPARE(results, reads);
}

void TestMeasurementLog::truncatedRecordFailsAtItsPosition_data()
{
    QTest::addColumn<bool>("scrambled");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QList<bool>>("reads");
    QTest::addColumn<QVector<int>>("lastScan");
    QTest::addColumn<int>("damage"); // of the last record, when it is left out; -1: none

    // The last record carries intensities; the cuts fall inside it.
    const QVector<MeasurementData> records = {
        LogFixtures::variedRecord(1), LogFixtures::variedRecord(3), LogFixtures::variedRecord(4)};
    for (const bool scrambled : {true, false}) {
        const LineScrambler scrambler;
        // Gives a line as the file holds it, so the same searches work for the plain and the
        // scrambled log.
        const auto stored = [&](const QByteArray &line) {
            return scrambled ? scrambler.scrambleBytes(line) : line;
        };
        const QByteArray whole
            = LogFixtures::logBytes(LogFixtures::sampleHeader(), records, scrambled);
        // The last occurrence of the tag line is the start of the third record; the positions
        // below are all measured from there.
        const int start = whole.lastIndexOf(stored("[timestamp]") + '\n');
        const int stampValue = whole.indexOf('\n', start) + 1;
        // Searches the scan tag from the last record on and takes the byte behind its line end,
        // the first of the scan line.
        const int scanValue = whole.indexOf('\n', whole.indexOf(stored("[scan]"), start)) + 1;
        const int scanEnd = whole.indexOf('\n', scanValue);
        const int half = (scanEnd - scanValue) / 2;
        const QString kind = scrambled ? QStringLiteral("scrambled") : QStringLiteral("plain");
        const int cut = int(RecordDamage::Cut);
        const auto row = [&](const char *name, int end, qint64 count, const QList<bool> &reads,
                             int damage, const QVector<int> &lastScan = {}) {
            QTest::newRow(qPrintable(kind + QLatin1String(", ") + QLatin1String(name)))
                << scrambled << whole.left(end) << count << reads << lastScan << damage;
        };
        // The last record, when it is not whole, is left out of the index;
        // a read past the records reaches it and fails.
        const QList<bool> lastFails = {true, true, false, false};
        // The file ends right behind the second record, so nothing of the third is there to be
        // left out, hence -1 for the damage.
        row("cut at a record's start", start, 2, lastFails, -1);
        row("cut inside its time stamp line", stampValue + 4, 2, lastFails, cut);
        row("cut after its time stamp line", whole.indexOf('\n', stampValue) + 1, 2, lastFails,
            cut);
        // An even number of characters keeps the scrambled line in whole pairs. It decodes without
        // fault, and the missing line end alone shows that it was cut.
        row("cut inside its scan line", scanValue + half - half % 2, 2, lastFails, cut);
        // The scan line has all its values here, but without the line end it still counts as cut.
        row("cut before its scan line's end", scanEnd, 2, lastFails, cut);
        // Without its status a record is not what a recording writes.
        row("cut after its scan line", scanEnd + 1, 2, lastFails, cut);
        row("cut after its last line", whole.size(), 3, {true, true, true, false}, -1,
            records.last().distanceRows.first());

        // Whole scan lines that lack a value: a distance with its
        // intensity, or an intensity alone.
        const auto withScan = [&](const char *name, RecordDamage damage,
                                  const std::function<void(QByteArray &)> &edit) {
            // The line is unscrambled, edited as text and stored again in place. The rest of the
            // record keeps its bytes, so the verdict rests on the scan line alone.
            QByteArray line = whole.mid(scanValue, scanEnd - scanValue);
            if (scrambled)
                line = scrambler.unscrambleBytes(line);
            edit(line);
            QByteArray content = whole;
            content.replace(scanValue, scanEnd - scanValue, stored(line));
            QTest::newRow(qPrintable(kind + QLatin1String(", ") + QLatin1String(name)))
                << scrambled << content << qint64(2) << lastFails << QVector<int>() << int(damage);
        };
        // Cutting at the last ";" removes a step with its intensity: "1|2;3|4" becomes "1|2". That
        // line is well formed, and just the comparison with the other records' step counts gives
        // it away.
        withScan("a scan line of fewer steps", RecordDamage::OtherStepCount,
                 [](QByteArray &line) { line.truncate(line.lastIndexOf(';')); });
        // Cutting at the last "|" leaves the last step with a distance and no intensity, while the
        // others have one, which no scan line may mix.
        withScan("a scan line short of an intensity", RecordDamage::Garbled,
                 [](QByteArray &line) { line.truncate(line.lastIndexOf('|')); });
    }
}

void TestMeasurementLog::truncatedRecordFailsAtItsPosition()
{
    QFETCH(bool, scrambled);
    QFETCH(QByteArray, content);
    QFETCH(qint64, count);
    QFETCH(QList<bool>, reads);
    QFETCH(QVector<int>, lastScan);
    QFETCH(int, damage);
    const QString fileName = path(QStringLiteral("cut.dsx"));
    QVERIFY(FileFixtures::writeAll(fileName, content));
    auto log = openLog(fileName, scrambled);
    QVERIFY(log);
    // Damage in the last record must not affect the header at the front.
    QCOMPARE(log->readMeasurementInfo(), LogFixtures::sampleHeader());
    QCOMPARE(indexLog(*log), count);
    QVERIFY(log->seek(0));
    QSignalSpy spy(log.get(), &ISafetyProjectFile::onErrorDetected);
    QList<bool> results;
    MeasurementData last;
    for (int i = 0; i < reads.size(); ++i) {
        const int before = spy.count();
        const MeasurementData record = log->readMeasurementData();
        results.append(spy.count() == before);
        // The third read is the one that meets the last record, whole or not.
        if (i == 2)
            last = record;
    }
    QCOMPARE(results, reads);
    // Whatever the damage, a failed read reports the same error; the reason is found in
    // skippedRecords().
    for (const FileErrorResponse &error : errors(spy))
        QCOMPARE(error, FileErrorResponse(QStringLiteral("MeasurementData"), 2));
    if (!lastScan.isEmpty())
        QCOMPARE(last.distanceRows, QList<QVector<int>>{lastScan});

    // The record left out is named by its place in the file, and why.
    const QVector<SkippedRecord> skipped = log->skippedRecords();
    // -1 in the table means that nothing was left out, so the list has to be empty.
    QCOMPARE(skipped.size(), damage < 0 ? 0 : 1);
    if (damage >= 0) {
        // Counted from 0 over the whole file, so the third record is 2, which is also the number
        // of indexed records in front of it.
        QCOMPARE(skipped.first().record, qint64(2));
        QCOMPARE(int(skipped.first().damage), damage);
    }
}

void TestMeasurementLog::closingWhileIndexing()
{
    // A log large enough that the index is still running when it is closed.
    QByteArray content = LogFixtures::logBytes(LogFixtures::sampleHeader(), {}, true);
    // One encoded record is appended over and over, which is quicker than encoding new ones; its
    // contents do not matter here.
    const QByteArray record = MeasurementRecordFormat::encode(LogFixtures::variedRecord(2), true);
    while (content.size() < 64 * 1024 * 1024)
        content.append(record);
    const QString fileName = path(QStringLiteral("large.dsx"));
    QVERIFY(FileFixtures::writeAll(fileName, content));
    for (int round = 0; round < 3; ++round) {
        auto log = openLog(fileName, true);
        QVERIFY(log);
        IndexRecorder recorder(log.get());
        log->startIndexing();
        // Has to be true right after the start, before any event is handled.
        QVERIFY(log->isIndexing());
        if (round == 0) {
            // Closing has to end the running index itself. Afterwards there are no records and a
            // seek is refused, so no partial index can be used.
            QVERIFY(log->close());
            QVERIFY(!log->isIndexing());
            QCOMPARE(log->recordCount(), qint64(0));
            QVERIFY(!log->seek(0));
        } else if (round == 1) {
            // Reading while the index runs is serialised, not racing.
            QVERIFY(!log->seek(0));
            log->readMeasurementData();
            // A second start while the first may still be running has to be harmless, and the log
            // is destroyed straight after it.
            log->startIndexing();
        }
        // Round 2 and the rest: destroyed while (or after) indexing.
        log.reset();
        // Handles what is queued for the recorder, which outlives the log. Destroying the sender
        // does not take back calls already posted, so a count sent from an ended index would
        // arrive here.
        QCoreApplication::processEvents();
        QCOMPARE(recorder.counts.size(), 0);
    }
    // Each round has destroyed its log by now, so the file is no longer open and its 64 MiB need
    // not wait for the directory to be cleared.
    QFile::remove(fileName);
}

ZW_TEST_GUILESS_MAIN(TestMeasurementLog)
#include "tst_measurementlog.moc"
