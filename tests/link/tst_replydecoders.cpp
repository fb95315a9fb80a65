/*
 * Checks that the scanner's hex text replies are decoded into the right settings, status values,
 * log entries and region points. Helpers in the anonymous namespace build payloads field by field;
 * a test slot feeds them to a decoder and compares the returned value or the object it filled.
 * Slots ending in _data supply the rows that Qt Test runs through the slot of the same name
 * without the suffix. The payloads carry no field names or separators, so a field's meaning comes
 * from its position alone, and one wrong width in a payload shifts everything after it.
 */
#include "areasettingreplydecoder.h"
#include "encoderreplydecoder.h"
#include "logreplydecoder.h"
#include "measurementreplydecoder.h"
#include "payloadfields.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetycatcommnadgenerator.h"
#include "safetysensorsettings.h"
#include "settingreplydecoder.h"
#include "testprogram.h"
#include "zonereplydecoder.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using SafetyData::SafetySensorSettings;

namespace {

// The width counts hex digits, so value 100 with width 2 gives "64". Negative speeds are passed
// with width 4 and are expected to come back as signed 16-bit numbers.
QByteArray hexField(qint64 value, int width)
{
    return PayloadFields::hex(value, width);
}

QByteArray repeatedField(const QByteArray &field, int count)
{
    return PayloadFields::repeated(field, count);
}

// 176 speed fields of one pattern: "7FFF" except at the given areas.
QByteArray speedBlock(const QHash<int, int> &speedsByArea = {})
{
    QByteArray block;
    // A field's position is what names its area, so areas without a speed still need their filler.
    // 176 fields of four digits make a block of 704 characters, and a wrong length would move all
    // the blocks behind it.
    for (int area = 0; area < EncoderReplyDecoder::SpeedAreaCount; ++area)
        block += hexField(speedsByArea.value(area, EncoderReplyDecoder::NoSpeed), 4);
    return block;
}

// A measurement body: the status fields, five reserved characters, ranges.
QByteArray measurementBody(const QByteArray &lastError, const QVector<int> &ranges)
{
    // The status part is 59 characters long, provided lastError is exactly two characters; it sits
    // at offsets 4 and 5. Ranges start at offset 59, so 1081 of them give 59 + 4324 = 4383
    // characters. The offsets written out in measurementFlags() rely on this layout.
    QByteArray body = "1"
                      "05"
                      "1"
                      + lastError
                      + "0"
                        "10100000"
                        "0100000"
                        "00000001"
                        "10000000"
                        "FF9C"
                        "0000ABCD"
                        "1"
                        "0"
                        "03"
                        "XXXXX";
    for (const int range : ranges)
        body += hexField(range, 4);
    return body;
}

// One detection record: head, eight (distance, step) pairs and the time.
QByteArray detectionRecord(const QByteArray &head, int distance = 0, int step = 0,
                           const QByteArray &time = "00000000")
{
    QByteArray record = head;
    // Each distance is one more than the one before it, so a decoder that mixes up the pairs gives
    // a visibly wrong value, while the step stays the same. With a four-character head the record
    // is 4 + 8 * 8 + 8 = 76 characters long.
    for (int i = 0; i < 8; ++i)
        record += hexField(distance + i, 4) + hexField(step, 4);
    return record + time;
}

} // namespace

// The reply decoders, fed hand-written payloads in the scanner's layouts.
class TestReplyDecoders : public QObject
{
    Q_OBJECT

private slots:
    void sensing();
    void udpAddresses();
    void interlockFlags_data();
    void interlockFlags();
    void codesOutsideTheMaps();
    void latin1Texts();
    void configurationIdentifiers();
    void areaCountsAndComments();
    void areaSequenceRows();
    void encoderGroups();
    void responseTimes();
    void shortPayloadsReadAsZero();

    void measurementStatus();
    void measurementRanges_data();
    void measurementRanges();
    void measurementFlags_data();
    void measurementFlags();

    void errorLog02();
    void errorLog01();
    void detectionLogOrder_data();
    void detectionLogOrder();
    void detectionLogValues();

    void zonePlacesByCounting_data();
    void zonePlacesByCounting();
    void zonePoints();
    void zoneHeaders();

private:
    // One generator serves all the slots. It is handed to each SettingReplyDecoder, and the tests
    // also use it directly to turn decoded indexes back into codes and to get pattern offsets.
    SafetyCatCommnadGenerator m_generator;
};

void TestReplyDecoders::sensing()
{
    SafetySensorSettings settings;
    // Set to a number the decoder has to replace: after decoding, the area number must equal the
    // one init() gives, not this 7.
    settings.laserOffModeSetting()->setAreaNumber(7);
    const QByteArray payload = "0A"
                               "09"
                               "1"
                               "0"
                               "03"
                               "01"
                               "05"
                               "06"
                               "0000"
                               "1"
                               "0"
                               "0"
                               "1";
    // Guards the hand-written literal: the expectations below mean nothing if a field has gained
    // or lost a digit.
    QCOMPARE(payload.size(), 22);
    SettingReplyDecoder(m_generator)
        .decodeSensing(payload, settings.sensingSetting(), settings.laserOffModeSetting(),
                       settings.nanoSegDisplaySetting(), settings.referenceMonitorSetting());

    const SensingSetting *sensing = settings.sensingSetting();
    QCOMPARE(sensing->minimumDetectionWidth(), 10);
    QCOMPARE(sensing->areaInputDelay(), 2); // code 9 is the third delay
    QCOMPARE(sensing->activeAreas(), 3);
    QCOMPARE(sensing->auxOutput1(), 5);
    QCOMPARE(sensing->auxOutput2(), 6);
    QCOMPARE(sensing->mutingHardwareInputUsed(), (QList<bool>{true, false}));
    QCOMPARE(sensing->interlockHardwareInputUsed(), (QList<bool>{false, true}));
    QVERIFY(settings.laserOffModeSetting()->enabled());
    // The expected area number is taken from a freshly initialised object instead of a literal, so
    // the test follows init() if its value changes.
    LaserOffModeSetting reset;
    reset.init();
    QCOMPARE(settings.laserOffModeSetting()->areaNumber(), reset.areaNumber());
    QVERIFY(!settings.nanoSegDisplaySetting()->enabled());
    QVERIFY(settings.referenceMonitorSetting()->enabled());
}

// Mixes two number formats. The interval and port are hex, so "0A" is 10 and "1F90" is 8080, while
// the addresses are twelve decimal digits, three for each octet, whose leading zeros must not show
// up in the text: "005" becomes 5.
void TestReplyDecoders::udpAddresses()
{
    UdpCommunicationSetting udp;
    SettingReplyDecoder(m_generator)
        .decodeUdp("1"
                   "1"
                   "2"
                   "0A"
                   "1F90"
                   "010000000005"
                   "255255255000"
                   "192168000001",
                   &udp);
    QVERIFY(udp.enabled());
    QCOMPARE(udp.communicationMode(), UdpCommunicationSetting::TargetMode);
    QCOMPARE(udp.communicationData(), UdpCommunicationSetting::StatusDistanceIntensity_AR04);
    QCOMPARE(udp.interval(), 10);
    QCOMPARE(udp.portNumber(), 8080);
    QCOMPARE(udp.ipAddress(), QStringLiteral("10.0.0.5"));
    QCOMPARE(udp.subnetMask(), QStringLiteral("255.255.255.0"));
    QCOMPARE(udp.gateway(), QStringLiteral("192.168.0.1"));
}

// The two flags together choose one mode: both set gives 1, both clear gives 2, and either one
// alone gives 0. All four combinations are listed, so the two mixed cases can't drift apart
// unnoticed.
void TestReplyDecoders::interlockFlags_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<int>("mode");
    QTest::newRow("(1,1)") << QByteArray("0101") << 1;
    QTest::newRow("(1,0)") << QByteArray("0100") << 0;
    QTest::newRow("(0,0)") << QByteArray("0000") << 2;
    QTest::newRow("(0,1)") << QByteArray("0001") << 0;
}

void TestReplyDecoders::interlockFlags()
{
    QFETCH(QByteArray, flags);
    QFETCH(int, mode);
    SafetySensorSettings settings;
    QByteArray payload;
    // Each protection takes eight characters: a two-digit enable flag, the four flag digits of the
    // row and a two-digit delay, here "64" for 100. The enable flag alternates between neighbours,
    // so a decoder that reads the wrong protection's block is caught.
    for (int n = 0; n < SafetySensorSettings::ProtectionCount; ++n)
        payload += hexField(n % 2, 2) + flags + hexField(100, 2);
    SettingReplyDecoder(m_generator).decodeInterlock(payload, &settings);
    for (int n = 0; n < SafetySensorSettings::ProtectionCount; ++n) {
        const InterlockSetting *interlock = settings.interlockSetting(n);
        QCOMPARE(interlock->enabled(), n % 2 == 1);
        QCOMPARE(interlock->startRestartMode(), mode);
        QCOMPARE(interlock->delay(), 2); // code 100 is the third delay
    }
}

// Checks that unlisted codes survive a read followed by a write. The decoder returns UnlistedCode
// plus the raw code, and the generator must turn that sum back into the same raw code, so a value
// unknown to the maps is not changed by loading and sending it.
void TestReplyDecoders::codesOutsideTheMaps()
{
    SafetySensorSettings settings;
    QByteArray interlock;
    QByteArray muting;
    for (int n = 0; n < SafetySensorSettings::ProtectionCount; ++n) {
        interlock += "01"
                     "01"
                     "01"
                     "99";
        // Sixteen characters for each channel: enable, input sequence, then three four-digit
        // codes. The first two codes are in their maps and the last is not, which shows that
        // listed and unlisted codes can stand side by side in one channel.
        muting += "01"
                  "02"
                  "0064"
                  + hexField(12000, 4) + "FFFF";
    }
    const SettingReplyDecoder decoder(m_generator);
    decoder.decodeInterlock(interlock, &settings);
    decoder.decodeMuting(muting, &settings);
    // With 22 equal digits every two-digit field reads 0x77, wherever it starts. The null pointers
    // stand for settings this test doesn't need, so the decoder has to cope with their absence.
    decoder.decodeSensing(repeatedField("7", 22), settings.sensingSetting(), nullptr, nullptr,
                          nullptr);
    // A code in no map is kept as it came, apart from every listed index,
    // and is written back as the same code.
    constexpr int Unlisted = SafetyCommandGenerator::UnlistedCode;
    constexpr auto ToSensor = SafetyCommandGenerator::Application_To_Sensor;
    QCOMPARE(settings.interlockSetting(3)->delay(), Unlisted + 0x99);
    QCOMPARE(m_generator.interlockDelayCode(settings.interlockSetting(3)->delay(), ToSensor), 0x99);
    QCOMPARE(settings.sensingSetting()->areaInputDelay(), Unlisted + 0x77);
    QCOMPARE(m_generator.inputDelayCode(settings.sensingSetting()->areaInputDelay(), ToSensor),
             0x77);
    const MutingSetting *channel = settings.mutingSetting(5);
    QVERIFY(channel->enabled());
    QCOMPARE(channel->inputSequence(), 2);
    // Each field has its own map: code 100 is index 1 here but index 2 for the interlock delay in
    // interlockFlags().
    QCOMPARE(channel->inputTimeDifference(), 1); // code 100
    QCOMPARE(channel->maximumMutingPeriod(), 1); // code 12000
    QCOMPARE(channel->maximumOverridePeriod(), Unlisted + 0xFFFF);
    QCOMPARE(m_generator.overridePeriodCode(channel->maximumOverridePeriod(), ToSensor), 0xFFFF);
}

// Accented letters must survive the text fields in both directions, and padding must go: the user
// name is sent with a space on each side and is expected back without them.
void TestReplyDecoders::latin1Texts()
{
    const QString name = QStringLiteral("Presse 4 \u00e9t\u00e9");
    GeneralSetting general;
    SettingReplyDecoder(m_generator)
        .decodeProjectInfo(PayloadFields::text(name)
                               + PayloadFields::text(QStringLiteral("2026-12-14"))
                               + PayloadFields::text(QStringLiteral(" Ren\u00e9 ")),
                           &general);
    QCOMPARE(general.productID(), name);
    QCOMPARE(general.date(), QStringLiteral("2026-12-14"));
    QCOMPARE(general.userName(), QStringLiteral("Ren\u00e9"));

    // The two numbers are exclusive bounds, so 0 and 3 ask for areas 1 and 2. The second field was
    // encoded from an empty text and must come back as an empty string, not as padding.
    const QStringList comments
        = AreaSettingReplyDecoder::decodeComments(PayloadFields::text(QStringLiteral("Caf\u00e9"))
                                                      + repeatedField(PayloadFields::text({}), 31),
                                                  0, 3);
    QCOMPARE(comments, (QStringList{QStringLiteral("Caf\u00e9"), QString()}));
}

// The first identifier arrives without "0x" and gains it, while the second already carries the
// prefix and must not get it twice.
void TestReplyDecoders::configurationIdentifiers()
{
    GeneralSetting general;
    general.setProductID(QStringLiteral("kept"));
    SettingReplyDecoder(m_generator)
        .decodeConfigurationId("1234ABCD"
                               "0x00ABCD",
                               &general);
    QCOMPARE(general.configurationID(), QStringLiteral("0x1234ABCD"));
    QCOMPARE(general.configurationIDNotFull(), QStringLiteral("0x00ABCD"));
    // Has to be checked before decodeSlaveAddress() runs: decoding the identifiers leaves the
    // product ID alone, but decoding the slave address puts it back to its default, as the last
    // check expects.
    QCOMPARE(general.productID(), QStringLiteral("kept"));

    SettingReplyDecoder(m_generator).decodeSlaveAddress("00FE", &general);
    QCOMPARE(general.slaveAddress(), 254);
    QCOMPARE(general.productID(), GeneralSetting().productID());
}

void TestReplyDecoders::areaCountsAndComments()
{
    QByteArray payload;
    // The payload holds three whole blocks in turn, for protection, warning and scan skip counts,
    // not three counts side by side for each area. Multiplying by the block number gives the
    // blocks different values, and the modulo keeps them within two digits: area 176 in block 3 is
    // 528 % 256 = 16.
    for (int block = 1; block <= 3; ++block) {
        for (int area = 1; area <= AreaSettingReplyDecoder::CarriedAreaCount; ++area)
            payload += hexField((area * block) % 256, 2);
    }
    const auto counts = AreaSettingReplyDecoder::decodeAreaCounts(payload);
    QCOMPARE(counts.size(), 176);
    QCOMPARE(counts.at(0).protectionCount, 1);
    QCOMPARE(counts.at(0).warningCount, 2);
    QCOMPARE(counts.at(0).scanSkipCount, 3);
    QCOMPARE(counts.at(175).protectionCount, 176);
    QCOMPARE(counts.at(175).scanSkipCount, (176 * 3) % 256);

    QByteArray comments;
    for (int i = 1; i <= 32; ++i)
        comments += PayloadFields::text(QStringLiteral("area %1").arg(32 + i));
    // The bounds are exclusive at both ends: 32 and 36 give areas 33 to 35, and 32 and 33 leave
    // nothing between them. An upper bound of 200 is cut to the 32 comments the payload carries.
    QCOMPARE(AreaSettingReplyDecoder::decodeComments(comments, 32, 36),
             (QStringList{"area 33", "area 34", "area 35"}));
    QVERIFY(AreaSettingReplyDecoder::decodeComments(comments, 32, 33).isEmpty());
    QCOMPARE(AreaSettingReplyDecoder::decodeComments(comments, 32, 200).size(), 32);
}

// Covers the three kinds of row. A row of "FF" is not in use and gives no destination entry. A row
// of "FE" lets the area go to every other area in use, which is why area 0 gets 5 and 7. Other
// rows list their destinations.
void TestReplyDecoders::areaSequenceRows()
{
    QByteArray payload = "01";
    for (int area = 0; area < AreaSettingReplyDecoder::CarriedAreaCount; ++area) {
        if (area == 0 || area == 7)
            payload += repeatedField("FE", 10);
        else if (area == 5)
            payload += "01"
                       "07"
                       "FE"
                       "B0"
                       + repeatedField("FF", 6);
        else
            payload += repeatedField("FF", 10);
    }
    AreaSequenceSetting sequence;
    AreaSettingReplyDecoder::decodeAreaSequence(payload, &sequence);
    QVERIFY(sequence.isEnabled());
    // The last argument is true for the rows filled with "FE". Their destination lists leave out
    // the area itself, so area 7 gets 0 and 5.
    const QVector<AreaSequenceDestination> expected{
        AreaSequenceDestination(nullptr, 0, {5, 7}, true),
        AreaSequenceDestination(nullptr, 5, {1, 7}, false),
        AreaSequenceDestination(nullptr, 7, {0, 5}, true),
    };
    QCOMPARE(sequence.destination(), expected);
}

void TestReplyDecoders::encoderGroups()
{
    // Pattern 1 is an encoder pattern, pattern 2 a static one; the others
    // are not used.
    QByteArray basic = "01"
                       "00"
                       "0064"
                       "00C8"
                       "05"
                       "20";
    // After the 16-character head come groups of 32 fields, one field for each pattern: four
    // groups with two digits, then two speed groups with four. That makes 16 + 4 * 64 + 2 * 128 =
    // 528 characters. The group starting with "00", "02", "01" holds the pattern types.
    basic += repeatedField("01", 32);
    basic += "00"
             "02"
             "01"
             + repeatedField("00", 29);
    basic += repeatedField("FF", 32);
    basic += "01" + repeatedField("00", 31);
    basic += repeatedField(hexField(-2000, 4), 32);
    basic += repeatedField(hexField(2000, 4), 32);
    QCOMPARE(basic.size(), 528);

    EncoderInputSetting encoder;
    // Must run before the speed groups: the pattern types it stores decide how decodeSpeedGroup()
    // treats each 704-character block.
    EncoderReplyDecoder::decodeBasic(basic, &encoder);
    QVERIFY(encoder.enabled());
    QVERIFY(encoder.hardwareInputUsed());
    QCOMPARE(encoder.encoderPulse(), (QList<int>{100, 200}));
    QCOMPARE(encoder.errorTolerance(), 5);
    QVector<EncoderPatternSetting> patterns = encoder.patterns();
    QCOMPARE(patterns.size(), 32);
    QCOMPARE(patterns.at(1).type(), EncoderInput);
    QCOMPARE(patterns.at(2).type(), StaticInput);
    QCOMPARE(patterns.at(3).staticArea(), 255);
    QVERIFY(patterns.at(0).checkIndepend());
    QCOMPARE(patterns.at(4).fromSpeed2(), -2000);

    // The low group: pattern 0 is not used, so its block is skipped and the
    // second 704-character block is pattern 1's.
    const QByteArray low = speedBlock({{9, 1234}}) + speedBlock({{3, 500}, {1, -100}})
                           + speedBlock({{4, -50}}) + speedBlock();
    EncoderReplyDecoder::decodeSpeedGroup(low, 1, m_generator.encoderPatternOffset(1), &encoder);
    // Group 9 covers the same patterns as group 1 and adds the upper speeds to the lower ones
    // already stored. Pattern 1 thus pairs -100 with 300 for area 1 and 500 with 1000 for area 3.
    const QByteArray high
        = speedBlock() + speedBlock({{1, 300}, {3, 1000}}) + speedBlock({{4, 70}}) + speedBlock();
    EncoderReplyDecoder::decodeSpeedGroup(high, 9, m_generator.encoderPatternOffset(9), &encoder);

    // The local list is a separate value taken before the speed groups were decoded, so it has to
    // be read again to see their effect.
    patterns = encoder.patterns();
    QCOMPARE(patterns.at(0), EncoderPatternSetting(patterns.at(0)));
    // The 1234 given for area 9 in the first low block must leave no trace, because pattern 0 is
    // not in use. It keeps a single default speed entry.
    QCOMPARE(patterns.at(0).speeds(), QVector<EncoderSpeedArgs>{EncoderSpeedArgs()});
    QCOMPARE(patterns.at(1).speeds(), (QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-100, 300, 1),
                                                                 EncoderSpeedArgs(500, 1000, 3)}));
    // A static pattern has one area instead of a list. The area is taken from the place of the
    // only real speed in its block, index 4, and replaces the 255 read by decodeBasic().
    QCOMPARE(patterns.at(2).staticArea(), 4);
    QCOMPARE(patterns.at(2).fromSpeed1(), -50);
    QCOMPARE(patterns.at(2).toSpeed1(), 70);
}

// The first 128 fields are off delays and the next 128 are on delays. The count of 2 limits how
// many are taken: from index 2 on, the "07" fields are ignored and the defaults stay, 9 for on and
// 2 for off, though both lists still have 128 entries.
void TestReplyDecoders::responseTimes()
{
    const QByteArray payload = "0304" + repeatedField("07", 126) + "0506" + repeatedField("07", 126)
                               + repeatedField("01", 256);
    AreaParameterSetting parameters;
    AreaSettingReplyDecoder::decodeResponseTimes(payload, 2, &parameters);
    const QVector<ResponseTimeSetting> on = parameters.responseOnDelays();
    const QVector<ResponseTimeSetting> off = parameters.responseOffDelays();
    QCOMPARE(on.size(), 128);
    QCOMPARE(off.size(), 128);
    QCOMPARE(on.at(0), ResponseTimeSetting(5, 9));
    QCOMPARE(on.at(1), ResponseTimeSetting(6, 9));
    QCOMPARE(on.at(2), ResponseTimeSetting(9, 9));
    QCOMPARE(on.at(127), ResponseTimeSetting(9, 9));
    QCOMPARE(off.at(0), ResponseTimeSetting(3, 2));
    QCOMPARE(off.at(1), ResponseTimeSetting(4, 2));
    QCOMPARE(off.at(2), ResponseTimeSetting(2, 2));
}

// Feeds the decoders an empty payload, half a field and a field that isn't hex. None of them may
// crash, and missing or unreadable fields count as zero, while lists keep their full length: there
// are still 32 patterns.
void TestReplyDecoders::shortPayloadsReadAsZero()
{
    SafetySensorSettings settings;
    const SettingReplyDecoder decoder(m_generator);
    // The settings object is reused for all three payloads, so each decoder must also overwrite
    // what the previous round left behind.
    for (const QByteArray &payload : {QByteArray(), QByteArray("0"), QByteArray("zz01")}) {
        decoder.decodeSensing(payload, settings.sensingSetting(), settings.laserOffModeSetting(),
                              settings.nanoSegDisplaySetting(), settings.referenceMonitorSetting());
        decoder.decodeUdp(payload, settings.udpCommunicationSetting());
        decoder.decodeInterlock(payload, &settings);
        decoder.decodeMuting(payload, &settings);
        decoder.decodeConfigurationId(payload, settings.generalSetting());
        AreaSettingReplyDecoder::decodeAreaSequence(payload, settings.areaSequenceSetting());
        AreaSettingReplyDecoder::decodeResponseTimes(payload, 32, settings.areaParameterSetting());
        EncoderReplyDecoder::decodeBasic(payload, settings.encoderInputSetting());
        EncoderReplyDecoder::decodeSpeedGroup(payload, 3, 8, settings.encoderInputSetting());
        QCOMPARE(settings.sensingSetting()->minimumDetectionWidth(), 0);
        QCOMPARE(settings.udpCommunicationSetting()->ipAddress(), QStringLiteral("0.0.0.0"));
        QCOMPARE(settings.encoderInputSetting()->patterns().size(), 32);
        QCOMPARE(settings.areaParameterSetting()->responseOnDelays().at(0),
                 ResponseTimeSetting(0, 9));
        QCOMPARE(AreaSettingReplyDecoder::decodeAreaCounts(payload).at(0).protectionCount, 0);
    }
}

void TestReplyDecoders::measurementStatus()
{
    const QByteArray body = measurementBody("2A", QVector<int>(1081, 1500));
    QCOMPARE(body.size(), MeasurementReplyDecoder::BodyLength);
    const auto status = MeasurementReplyDecoder::decodeOperatingStatus(body);
    QCOMPARE(status.operationMode, 1);
    QCOMPARE(status.areaNumber, 5);
    QVERIFY(status.errorStatus);
    QCOMPARE(status.lastErrorNumber, 0x2A);
    QVERIFY(!status.lockoutStatus);
    QCOMPARE(status.ossdStatus,
             (QList<bool>{true, false, true, false, false, false, false, false}));
    QCOMPARE(status.warningStatus, (QList<bool>{false, true, false, false, false, false, false}));
    QCOMPARE(status.mutingState.size(), 8);
    QVERIFY(status.mutingState.at(7));
    QCOMPARE(status.resetRequest.count(true), 1);
    // "FF9C" is a signed 16-bit number: 65436 - 65536 = -100.
    QCOMPARE(status.encoderSpeed, -100);
    QCOMPARE(status.timestamp, qint64(0xABCD));
    QVERIFY(status.laserOff);
    QVERIFY(!status.contaminationStatus);
    QCOMPARE(status.patternNumber, 3);
    QCOMPARE(status.kind, 1);

    // Pins the upper limit of the error number: 0xBF is still reported as it is, while 0xC0 reads
    // as 0. These bodies have no ranges, so the status must decode without them.
    QCOMPARE(
        MeasurementReplyDecoder::decodeOperatingStatus(measurementBody("C0", {})).lastErrorNumber,
        0);
    QCOMPARE(
        MeasurementReplyDecoder::decodeOperatingStatus(measurementBody("BF", {})).lastErrorNumber,
        0xBF);
    // An empty body gives pattern number -1 rather than 0, so it can be told from a real pattern
    // 0, and the flag lists keep their length so that callers can index them.
    const auto empty = MeasurementReplyDecoder::decodeOperatingStatus(QByteArray());
    QCOMPARE(empty.patternNumber, -1);
    QCOMPARE(empty.ossdStatus.size(), 8);
}

// The rows vary how many far ranges a scan may hold before it counts as invalid. In the first row
// the limit is above 0xFFFF, so no four-digit range can reach it. The first and last ranges are
// made different to show that both ends are decoded.
void TestReplyDecoders::measurementRanges_data()
{
    QTest::addColumn<QVector<int>>("ranges");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("valid");

    QVector<int> ranges(1081, 2000);
    ranges[0] = 0xFFFF;
    ranges[1080] = 0xFFFF;
    QTest::newRow("FFFF under the default limit") << ranges << 0xFFFFF << 10000 << true;
    QVector<int> far = QVector<int>(1081, 1000);
    // This range equals the limit and already counts as far. One such range stays below the
    // threshold of 2; together with the 0x7000 added below there are two, which makes the scan
    // invalid.
    far[10] = 0x4000;
    QTest::newRow("one far range of two allowed") << far << 0x4000 << 2 << true;
    far[20] = 0x7000;
    QTest::newRow("two far ranges") << far << 0x4000 << 2 << false;
}

void TestReplyDecoders::measurementRanges()
{
    QFETCH(QVector<int>, ranges);
    QFETCH(int, limit);
    QFETCH(int, threshold);
    QFETCH(bool, valid);
    const MeasurementResponse response
        = MeasurementReplyDecoder::decodeRanges(measurementBody("00", ranges), limit, threshold);
    // The validity result doesn't filter the data: the ranges come back unchanged even when the
    // scan is invalid.
    QCOMPARE(response.ranges, ranges);
    QCOMPARE(response.rangesValid, valid);
    QVERIFY(response.intensities.isEmpty());
    QCOMPARE(response.scanGeometry, ScanGeometry());
}

// Only the character '1' sets a flag. The '2' and the space catch a decoder that tests for "not
// zero" instead.
void TestReplyDecoders::measurementFlags_data()
{
    QTest::addColumn<char>("character");
    QTest::addColumn<bool>("value");
    QTest::newRow("1") << '1' << true;
    QTest::newRow("0") << '0' << false;
    QTest::newRow("2") << '2' << false;
    QTest::newRow("space") << ' ' << false;
}

void TestReplyDecoders::measurementFlags()
{
    QFETCH(char, character);
    QFETCH(bool, value);
    QByteArray body = measurementBody("00", QVector<int>(1081, 0));
    // Offsets of the single flags and of the first and last character of each flag list: 7 to 14,
    // 15 to 21, 22 to 29 and 30 to 37. Testing both ends shows that no list is shifted or cut
    // short. They must be changed together with measurementBody().
    for (const int flagAt : {0, 3, 6, 7, 14, 15, 21, 22, 29, 30, 37, 50, 51})
        body[flagAt] = character;
    const auto status = MeasurementReplyDecoder::decodeOperatingStatus(body);
    QCOMPARE(status.operationMode, value ? 1 : 0);
    QCOMPARE(status.errorStatus, value);
    QCOMPARE(status.lockoutStatus, value);
    QCOMPARE(status.ossdStatus.first(), value);
    QCOMPARE(status.ossdStatus.last(), value);
    QCOMPARE(status.warningStatus.first(), value);
    QCOMPARE(status.warningStatus.last(), value);
    QCOMPARE(status.mutingState.first(), value);
    QCOMPARE(status.mutingState.last(), value);
    QCOMPARE(status.resetRequest.first(), value);
    QCOMPARE(status.resetRequest.last(), value);
    QCOMPARE(status.laserOff, value);
    QCOMPARE(status.contaminationStatus, value);

    // A short body gives no ranges.
    QVERIFY(
        MeasurementReplyDecoder::decodeRanges(body.left(4324), 0xFFFFF, 10000).ranges.isEmpty());
}

// The body is two lists of 64 four-digit entries followed by 64 eight-digit fields. The error
// number is the low byte plus 64, so "0012" gives 18 + 64 = 82. Entries whose low byte is zero are
// skipped, which drops "AB00" as well as "0000".
void TestReplyDecoders::errorLog02()
{
    const QDateTime readTime(QDate(2026, 12, 14), QTime(7, 0));
    QByteArray body = "0012"
                      "0000"
                      "AB00"
                      "0034"
                      + repeatedField("0000", 60);
    body += "0001"
            "0000"
            "0041"
            + repeatedField("0000", 61);
    body += repeatedField("12345678", 64);
    const ErrorLogData log = LogReplyDecoder::decodeErrorLog02(body, readTime);
    QCOMPARE(log.updateTime, readTime);
    QCOMPARE(log.errorLists.size(), 2);
    QVector<int> first;
    for (const auto &entry : log.errorLists.value(0)) {
        first.append(entry.errorNumber);
        // Both times are expected as -1 although the body ends with filled eight-digit fields:
        // these must not be reported as times of single errors.
        QCOMPARE(entry.firstTime, -1);
        QCOMPARE(entry.lastTime, -1);
    }
    QCOMPARE(first, (QVector<int>{0x12 + 64, 0x34 + 64}));
    QCOMPARE(log.errorLists.value(1).size(), 2);
    QCOMPARE(log.errorLists.value(1).at(1).errorNumber, 0x41 + 64);

    // The first 256 characters are the first list, so replacing them empties that list only.
    const ErrorLogData empty
        = LogReplyDecoder::decodeErrorLog02(repeatedField("0000", 64) + body.mid(256), readTime);
    // The key has to be checked on its own, because value() returns an empty list for a missing
    // key too.
    QVERIFY(empty.errorLists.contains(0));
    QVERIFY(empty.errorLists.value(0).isEmpty());
    QCOMPARE(empty.errorLists.value(1).size(), 2);
}

// Uses the first entry of list 0 and the last entry of list 1, the two ends of the body. "0107"
// gives 7 + 64 = 71, so the high byte is left out here too. This decoder gets no read time, and
// the update time stays null.
void TestReplyDecoders::errorLog01()
{
    const ErrorLogData log = LogReplyDecoder::decodeErrorLog01(
        "0005" + repeatedField("0000", 63) + repeatedField("0000", 63) + "0107");
    QVERIFY(log.updateTime.isNull());
    QCOMPARE(log.errorLists.value(0).size(), 1);
    QCOMPARE(log.errorLists.value(0).first().errorNumber, 69);
    QCOMPARE(log.errorLists.value(1).first().errorNumber, 71);
}

void TestReplyDecoders::detectionLogOrder_data()
{
    QTest::addColumn<int>("emptyAt");
    QTest::addColumn<QVector<int>>("areas");
    QVector<int> all;
    for (int i = 1; i <= 30; ++i)
        all.append(i);
    QTest::newRow("no empty record") << -1 << all;
    QTest::newRow("empty first") << 0 << all.mid(1);
    // The records form a ring in which the empty one marks the seam. Those behind it come first,
    // then those before it: areas 12 to 30, then 1 to 10, 29 in all. The same rule gives 2 to 30
    // when the empty record is at the start.
    QTest::newRow("empty at record 11") << 10 << all.mid(11) + all.mid(0, 10);
}

void TestReplyDecoders::detectionLogOrder()
{
    QFETCH(int, emptyAt);
    QFETCH(QVector<int>, areas);
    QByteArray body;
    // Areas are numbered from zero in the record and from one in the result, so index i must
    // decode as area i + 1. "FFFF" in the head is what makes a record empty.
    for (int i = 0; i < 30; ++i)
        body += detectionRecord(i == emptyAt ? QByteArray("FFFF") : hexField(i, 2) + "00");
    QCOMPARE(body.size(), 2280);
    QVector<int> decoded;
    for (const DetectionLogData &detection :
         LogReplyDecoder::decodeDetectionLog(body, 1, QDateTime::currentDateTime()))
        decoded.append(detection.areaNumber);
    QCOMPARE(decoded, areas);
}

void TestReplyDecoders::detectionLogValues()
{
    const QDateTime readTime(QDate(2026, 12, 14), QTime(7, 30));
    // The 29 remaining records are all empty, so exactly one detection may come back; skipping
    // just a single empty record would not be enough.
    const QByteArray body = detectionRecord("04A8", 0x1F4, 0x0007, "0000000A")
                            + repeatedField(detectionRecord("FFFF"), 29);
    const QVector<DetectionLogData> log = LogReplyDecoder::decodeDetectionLog(body, 10, readTime);
    QCOMPARE(log.size(), 1);
    const DetectionLogData &detection = log.first();
    QCOMPARE(detection.areaNumber, 5);
    // 0xA8: bits 7, 5 and 3.
    QCOMPARE(detection.ioFlags,
             (QHash<int, bool>{{0, true}, {1, false}, {2, true}, {3, false}, {4, true}}));
    QCOMPARE(detection.minDistances.size(), 5);
    QCOMPARE(detection.minDistances.value(4), long(0x1F4 + 4));
    QCOMPARE(detection.steps.value(0), 3);
    // The raw time 0x0A is multiplied by the second argument of decodeDetectionLog(): 10 * 10 =
    // 100.
    QCOMPARE(detection.timestamp, qint64(100));
    QCOMPARE(detection.readTime, readTime);
    QVERIFY(detection.details.isEmpty());
}

// Zones are numbered straight through the regions of all areas, and counts holds the number of
// regions by area number, with entry 0 unused. With {0, 2, 1}, zones 0 and 1 fall in area 1 and
// zone 2 is the first region of area 2. Areas with a count of zero are passed over, and a zone
// outside the total gives -1 for both values.
void TestReplyDecoders::zonePlacesByCounting_data()
{
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("region");
    const QVector<int> twoAndOne{0, 2, 1};
    QTest::newRow("zone 0") << twoAndOne << 0 << 1 << 0;
    QTest::newRow("zone 1") << twoAndOne << 1 << 1 << 1;
    QTest::newRow("zone 2 in area 2") << twoAndOne << 2 << 2 << 0;
    QTest::newRow("beyond the regions") << twoAndOne << 3 << -1 << -1;
    QTest::newRow("area not in use") << QVector<int>{0, 1, 0, 2} << 1 << 3 << 0;
    QTest::newRow("negative") << twoAndOne << -1 << -1 << -1;
}

void TestReplyDecoders::zonePlacesByCounting()
{
    QFETCH(QVector<int>, counts);
    QFETCH(int, zone);
    QFETCH(int, area);
    QFETCH(int, region);
    const ZoneReplyDecoder::Place place = ZoneReplyDecoder::locate(counts, zone);
    QCOMPARE(place.area, area);
    QCOMPARE(place.region, region);
}

void TestReplyDecoders::zonePoints()
{
    RegionFactory factory;
    QScopedPointer<RegionObject> region(factory.createRegion(0, RegionType::ProtectionRegion));
    // Disabled first, so that the check after decoding proves decodeInto() enables the region.
    region->setEnabled(false);
    // Kept from before decoding, because the payload has no angles and the grid's own must
    // survive.
    const double angle = region->regionPoint(1).angle;
    ZoneDataArgs zone;
    zone.header = "03020507";
    // The top bit marks a control point and the other 15 bits are the distance: "81F4" is a
    // control point at 500 and "01F4" a plain point at 500. "8000" has the mark but no distance,
    // so it must not count as a control point. Unreadable text reads as distance 0.
    zone.points = "8000"
                  "81F4"
                  "01F4"
                  "ZZZZ"
                  + repeatedField("0000", 1077);
    ZoneReplyDecoder::decodeInto(region.data(), zone);
    QVERIFY(region->isEnabled());
    QCOMPARE(region->regionPoint(0), RegionPoint(false, 0, region->regionPoint(0).angle));
    QCOMPARE(region->regionPoint(1), RegionPoint(true, 500, angle));
    QCOMPARE(region->regionPoint(2), RegionPoint(false, 500, region->regionPoint(2).angle));
    QCOMPARE(region->regionPoint(3).distance, 0);
    QCOMPARE(region->controlCount(), 1);
    QCOMPARE(region->pointCount(), 1081);

    // More points than the grid has, or none at all, change nothing else.
    zone.points += "1111";
    ZoneReplyDecoder::decodeInto(region.data(), zone);
    QCOMPARE(region->pointCount(), 1081);
    ZoneReplyDecoder::decodeInto(nullptr, zone);
}

// The header layout depends on the region type. For a reference region "0064" is the tolerance,
// 100, and "01" the response time. For a warning region the last two fields are the off delay and
// the on delay, in that order.
void TestReplyDecoders::zoneHeaders()
{
    RegionFactory factory;
    QScopedPointer<RegionObject> reference(factory.createRegion(0, RegionType::ReferenceRegion));
    ZoneDataArgs zone;
    zone.header = "006401";
    ZoneReplyDecoder::decodeInto(reference.data(), zone);
    QCOMPARE(reference->tolerance(), 100);
    QCOMPARE(reference->responseTime(), 1);

    QScopedPointer<RegionObject> warning(factory.createRegion(0, RegionType::WarningRegion));
    QJsonArray delays;
    // Gives both delays the choices 0 to 9 with 9 as default. The header sends 0 and 4, so neither
    // expected result could come from the default.
    for (const char *name : {"OnDelay", "OffDelay"}) {
        QJsonArray values;
        for (int value = 0; value < 10; ++value)
            values.append(QJsonObject{{"value", value}});
        delays.append(QJsonObject{{"name", name}, {"default_value", 9}, {"values", values}});
    }
    warning->parametersManager()->setModel(delays);
    zone.header = "03020004";
    ZoneReplyDecoder::decodeInto(warning.data(), zone);
    QCOMPARE(warning->offDelay(), 0);
    QCOMPARE(warning->onDelay(), 4);
    QVERIFY(warning->isEnabled());
}

// The test class has Q_OBJECT inside a .cpp file, so the moc output must be included below, after
// the class is complete; without it the build would lack the class's meta-object, through which Qt
// Test finds the slots.
ZW_TEST_GUILESS_MAIN(TestReplyDecoders)
#include "tst_replydecoders.moc"
