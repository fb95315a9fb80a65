// The setting parameter payloads, checked against layouts written out by
// hand: one character off would shift every later field on the scanner.

#include "areaobject.h"
#include "areasequencesetting.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "laseroffmodesetting.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "referencemonitorsetting.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetycatcommnadgenerator.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "testprogram.h"
#include "udpcommunicationsetting.h"

#include <QtTest>

using Gen = SafetyCommandGenerator;
using SafetyData::SafetySensorSettings;
using Areas = QVector<QSharedPointer<AreaObject>>;

namespace {
// Repeats a whole field, not a single character: times("7FFF", 3) gives twelve characters.
// Expected payloads therefore count fields, while runs of one character such as padding use the
// QByteArray(count, char) constructor.
QByteArray times(const char *field, int count)
{
    return QByteArray(field).repeated(count);
}

// Sets only the type and static area; the other properties keep the defaults of
// EncoderPatternSetting. Tests rely on that, for example when a speed they never set still has to
// appear in the payload.
EncoderPatternSetting pattern(UseType type, int staticArea)
{
    EncoderPatternSetting p;
    p.setType(type);
    p.setStaticArea(staticArea);
    return p;
}

// The area gets no parent, so the shared pointer is its owner. The factory is passed as a bare
// pointer; callers declare it before the areas so that it outlives them.
QSharedPointer<AreaObject> makeArea(AbstractRegionFactory *factory, int number,
                                    const QString &comment, int scanSkipCount = 0)
{
    QSharedPointer<AreaObject> area(new AreaObject(nullptr, factory));
    area->setId(number);
    area->setComment(comment);
    area->setScanSkipCount(scanSkipCount);
    return area;
}

// Values no page would accept: negative, huge, too long, outside Latin-1,
// malformed addresses, short and overlong lists, missing records.
void fillWithExtremes(SafetySensorSettings &settings)
{
    GeneralSetting *general = settings.generalSetting();
    // 300 characters overflow the 128-character project field, and none of them exists in Latin-1,
    // so cutting and character replacement are exercised together.
    general->setProductID(QString(300, QChar(0x4E2D)));
    general->setDate(QString());
    general->setUserName(QString(200, QLatin1Char('x')));
    general->setSlaveAddress(-5);
    general->setConfigurationID(QString(40, QLatin1Char('9')));
    // This is eight UTF-16 units long: two for the prefix, four accented letters and two
    // surrogates for the emoji. It therefore passes as a full-length identifier, and its length
    // survives only if each unit becomes exactly one byte.
    general->setConfigurationIDNotFull(QStringLiteral("0x\u00E9\u00E9\u00E9\u00E9\U0001F600"));

    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(-1);
    sensing->setAreaInputDelay(99);
    // 100000 is 186A0 in hex, five digits for a field of two. The negative value on the next line
    // would become eight digits if it were printed as a plain 32-bit number.
    sensing->setAuxOutput1(100000);
    sensing->setAuxOutput2(-100000);
    // One list is empty and the other has a single entry, while the payload has two digits for
    // each, so the absent entries still need a digit.
    sensing->setMutingHardwareInputUsed({});
    sensing->setInterlockHardwareInputUsed({true});

    UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    // 70000 is above 65535 and needs five hex digits where the port field has four.
    udp->setPortNumber(70000);
    udp->setInterval(-3);
    udp->setIpAddress(QStringLiteral("1.2.3"));
    udp->setSubnetMask(QStringLiteral("1.2.3.4.5"));
    udp->setGateway(QStringLiteral("1024.-1.x."));

    // The same record is used twice around a null entry, and the list has three entries for eight
    // channels. The generator has to cope with repeated, missing and absent channels in one
    // payload.
    auto *spare = new InterlockSetting(&settings);
    spare->setStartRestartMode(7);
    spare->setDelay(-1);
    settings.setInterlockSettings({spare, nullptr, spare});
    QList<MutingSetting *> mutings = settings.mutingSettings();
    // The local list is a copy, so this null reaches the settings only through setMutingSettings
    // below. The records themselves are shared, so the two setter calls on entry 0 take effect at
    // once. The list handed back is cut to five entries, fewer than the eight records sent.
    mutings[3] = nullptr;
    mutings[0]->setInputSequence(4000);
    mutings[0]->setMaximumOverridePeriod(-9);
    settings.setMutingSettings(mutings.mid(0, 5));

    // 25 destinations for a row of ten slots, running from -1 and 999 up to 23999, so both the row
    // length and the two-digit slot width are exceeded.
    AreaSequenceDestination wide(nullptr, 4, {}, false);
    QVector<int> many;
    for (int i = 0; i < 25; ++i)
        many << i * 1000 - 1;
    wide.setDestination(many);
    // Row numbers -1 and 500 lie outside the 176 rows, and row 4 occurs twice. None of this may
    // add or remove a row in the payload.
    settings.areaSequenceSetting()->setDestination(
        {AreaSequenceDestination(nullptr, -1, {3}, true),
         AreaSequenceDestination(nullptr, 500, {1}, false), wide,
         AreaSequenceDestination(nullptr, 4, {2}, false)});

    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEncoderPulse(QList<int>());
    encoder->setErrorTolerance(1000);
    encoder->setPatternCount(1000);
    QVector<EncoderPatternSetting> patterns;
    // 40 patterns against 32 slots. The static areas run from -100 in steps of 50, so the even,
    // static patterns meet negative, valid (0, 100) and too large (200 and up) areas.
    for (int i = 0; i < 40; ++i) {
        EncoderPatternSetting p = pattern(i % 2 ? EncoderInput : StaticInput, i * 50 - 100);
        // Speeds take four hex digits, so two thousand million in either direction cannot fit. The
        // per-area speeds below add area numbers -1 and 1000, both out of range, next to 175, the
        // last valid one.
        p.setFromSpeed1(-2000000000);
        p.setToSpeed2(2000000000);
        p.setSpeeds({EncoderSpeedArgs(-70000, 70000, -1), EncoderSpeedArgs(1, 2, 1000),
                     EncoderSpeedArgs(5, 6, 175)});
        patterns << p;
    }
    encoder->setPatterns(patterns);
}
} // namespace

// Q_OBJECT in a .cpp file means the generated moc code must be included after the class, which the
// last line of the file does. QtTest runs the private slots and pairs each slot with the _data
// slot of the same name, so both must be renamed together.
class TestParameterPayloads : public QObject
{
    Q_OBJECT

private slots:
    void everyParameterHasItsLength_data();
    void everyParameterHasItsLength();

    void outsideTheTablesGivesNoPayload();
    void sensing_data();
    void sensing();
    void udp();
    void slaveAddress();
    void interlockFlags_data();
    void interlockFlags();
    void interlock();
    void muting();
    void projectInfo();
    void areaCount();
    void comments();
    void lastCommentBlockEndsWithZeros();
    void areaSequence();
    void areaSequenceWithoutRows();
    void encoderBasic();
    void encoderBasicWithoutPatterns();
    void encoderSpeeds_data();
    void encoderSpeeds();
    void configurationId_data();
    void configurationId();

private:
    // One instance builds the payloads for all slots and rows, so expected values hold only as
    // long as a command leaves nothing behind that changes the next one.
    SafetyCatCommnadGenerator generator;
};

// Builds one row per parameter and kind of settings. The column names must match the QFETCH names
// in the test, and the enumerator travels as an int that the test casts back.
void TestParameterPayloads::everyParameterHasItsLength_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("subCode");
    QTest::addColumn<int>("dataLength");
    QTest::addColumn<int>("settingsKind");
    // Lengths count characters after the header and follow from the tables: area counts are 3
    // tables of 176 two-digit fields, 1056. A comment block is 32 texts of 128, 4096. The area
    // sequence is 2 + 176 rows of 20, 3522. A speed block is 4 patterns of 176 four-digit speeds,
    // 2816.
    const QList<std::tuple<int, const char *, int>> layouts = {
        {Gen::Sensing, "00", 22},
        {Gen::AreaCount, "01", 1056},
        {Gen::Udp, "02", 45},
        {Gen::SlaveAddress, "03", 4},
        {Gen::Interlock, "04", 64},
        {Gen::Muting, "06", 128},
        {Gen::ProjectInfo, "07", 384},
        {Gen::Comment, "08", 4096},
        {Gen::Comment2, "09", 4096},
        {Gen::Comment3, "0A", 4096},
        {Gen::Comment4, "0B", 4096},
        {Gen::Comment5, "0C", 4096},
        {Gen::Comment6, "0D", 4096},
        {Gen::AreaSequence, "10", 3522},
        {Gen::EncoderBasic, "19", 528},
        {Gen::EncoderSpeedLow1, "1A", 2816},
        {Gen::EncoderSpeedLow2, "1B", 2816},
        {Gen::EncoderSpeedLow3, "1C", 2816},
        {Gen::EncoderSpeedLow4, "1D", 2816},
        {Gen::EncoderSpeedLow5, "1E", 2816},
        {Gen::EncoderSpeedLow6, "1F", 2816},
        {Gen::EncoderSpeedLow7, "20", 2816},
        {Gen::EncoderSpeedLow8, "21", 2816},
        {Gen::EncoderSpeedHigh1, "22", 2816},
        {Gen::EncoderSpeedHigh2, "23", 2816},
        {Gen::EncoderSpeedHigh3, "24", 2816},
        {Gen::EncoderSpeedHigh4, "25", 2816},
        {Gen::EncoderSpeedHigh5, "26", 2816},
        {Gen::EncoderSpeedHigh6, "27", 2816},
        {Gen::EncoderSpeedHigh7, "28", 2816},
        {Gen::EncoderSpeedHigh8, "29", 2816},
        {Gen::ConfigurationID, "18", 16},
    };
    const char *kinds[] = {"defaults", "extremes", "no settings"};
    // The index is also the settingsKind the test branches on: 0 leaves the settings untouched, 1
    // fills them with extremes, 2 passes a null pointer. Reordering the names would mislabel the
    // rows without failing them.
    for (int kind = 0; kind < 3; ++kind) {
        for (const auto &layout : layouts) {
            QTest::addRow("%s %s", kinds[kind], std::get<1>(layout))
                << std::get<0>(layout) << QByteArray(std::get<1>(layout)) << std::get<2>(layout)
                << kind;
        }
    }
}

// Checks header, length and agreement between the two forms, not the field values. The length must
// hold for any settings because the fields have no separators.
void TestParameterPayloads::everyParameterHasItsLength()
{
    QFETCH(int, type);
    QFETCH(QByteArray, subCode);
    QFETCH(int, dataLength);
    QFETCH(int, settingsKind);
    SafetySensorSettings settings(nullptr);
    if (settingsKind == 1)
        fillWithExtremes(settings);
    SafetySensorSettings *given = settingsKind == 2 ? nullptr : &settings;
    RegionFactory factory;
    // Three null areas stand in for the default and the no-settings kinds, so missing areas are
    // covered there too.
    Areas areas(3);
    if (settingsKind == 1) {
        // Index 0 is the reference area's place and stays null. The comments overflow 128
        // characters: 300 CJK characters, and 200 emoji that take 400 UTF-16 units. The skip
        // counts -7 and 1000 do not fit a two-digit hex field.
        areas = {nullptr, makeArea(&factory, 1, QString(300, QChar(0x4E2D)), -7),
                 makeArea(&factory, 2, QString::fromUcs4(U"\U0001F600").repeated(200), 1000)};
        areas[2]->addRegion(RegionType::ProtectionRegion);
    }
    const auto paramType = static_cast<Gen::SensorParamType>(type);
    if (settingsKind == 1 && type == Gen::Udp) {
        // The malformed gateway is reported once per payload.
        for (int i = 0; i < 2; ++i) {
            // Each call covers one message, and an expected message that never arrives fails the
            // test. The loop count must therefore match the number of payloads built below: one
            // request and one reply.
            QTest::ignoreMessage(QtWarningMsg, "Address field UDP gateway has a part that is not a "
                                               "number from 0 to 255; it is sent as 000");
        }
    }

    const QByteArray request = generator.parameterWriteCommand(paramType, given, areas, false);
    // A write request starts with SW and the sub code, four characters. The reply form starts with
    // SR, the sub code and "00", six characters. That is why the final comparison skips six
    // characters on one side and four on the other.
    QCOMPARE(request.left(4), QByteArray("SW") + subCode);
    QCOMPARE(request.size(), 4 + dataLength);

    const QByteArray reply = generator.parameterWriteCommand(paramType, given, areas, true);
    QCOMPARE(reply.left(6), QByteArray("SR") + subCode + "00");
    QCOMPARE(reply.size(), 6 + dataLength);
    QCOMPARE(reply.mid(6), request.mid(4));
}

// Parameter numbers outside the enumeration give an empty array instead of a bare header, with or
// without settings. The same goes for encoder block numbers: 0 is the basic block and 16 speed
// blocks follow, so 17 and -1 are the nearest values outside.
void TestParameterPayloads::outsideTheTablesGivesNoPayload()
{
    SafetySensorSettings settings(nullptr);
    QCOMPARE(generator.parameterWriteCommand(Gen::TotalCount, &settings, Areas(3), false),
             QByteArray());
    QCOMPARE(generator.parameterWriteCommand(static_cast<Gen::SensorParamType>(-1), &settings,
                                             Areas(3), true),
             QByteArray());
    QCOMPARE(generator.parameterWriteCommand(static_cast<Gen::SensorParamType>(40), nullptr,
                                             Areas(), false),
             QByteArray());
    QCOMPARE(generator.encoderWriteCommand(&settings, 17, false), QByteArray());
    QCOMPARE(generator.encoderWriteCommand(&settings, -1, false), QByteArray());
}

// The first entry of the list is the reference area and is not counted, and the result never drops
// below one: five entries give 04, but two, one and none all give 01.
void TestParameterPayloads::sensing_data()
{
    QTest::addColumn<int>("areaCount");
    QTest::addColumn<QByteArray>("userAreas");
    QTest::newRow("no areas") << 0 << QByteArray("01");
    QTest::newRow("reference area only") << 1 << QByteArray("01");
    QTest::newRow("reference and one") << 2 << QByteArray("01");
    QTest::newRow("reference and four") << 5 << QByteArray("04");
}

// Neighbouring string literals merge before any + is applied, so each quoted piece can stand for
// one field. The default payload goes through sensingWriteCommand, the changed one through
// parameterWriteCommand, which covers both ways in.
void TestParameterPayloads::sensing()
{
    QFETCH(int, areaCount);
    QFETCH(QByteArray, userAreas);
    SafetySensorSettings settings(nullptr);
    QCOMPARE(generator.sensingWriteCommand(&settings, Areas(areaCount), false), "SW00"
                                                                                "0001"
                                                                                "0"
                                                                                "0" + userAreas
                                                                                    + "00"
                                                                                      "00"
                                                                                      "00"
                                                                                      "0000"
                                                                                      "0000");

    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(3);
    // The delay is not sent as it stands: the default goes out as 01 and the value 2 as 09.
    sensing->setAreaInputDelay(2);
    sensing->setAuxOutput1(10);
    // 300 is 12C in hex, and only the low two digits fit, so 2C is expected. The 10 set on the
    // line above fits and becomes 0A.
    sensing->setAuxOutput2(300);
    // Each list entry becomes one digit in list order, so {true, false} is sent as 10 here and
    // {false, true} as 01 on the next line.
    sensing->setMutingHardwareInputUsed({true, false});
    sensing->setInterlockHardwareInputUsed({false, true});
    settings.nanoSegDisplaySetting()->setEnabled(true);
    settings.referenceMonitorSetting()->setEnabled(true);
    // Laser-off mode never reaches position 4.
    settings.laserOffModeSetting()->setEnabled(true);
    QCOMPARE(generator.parameterWriteCommand(Gen::Sensing, &settings, Areas(areaCount), true),
             "SR0000"
             "03"
             "09"
             "0"
             "1" + userAreas
                 + "01"
                   "0A"
                   "2C"
                   "0000"
                   "10"
                   "01");
}

void TestParameterPayloads::udp()
{
    SafetySensorSettings settings(nullptr);
    QCOMPARE(generator.udpWriteCommand(&settings, false), QByteArray("SW02"
                                                                     "0"
                                                                     "0"
                                                                     "0"
                                                                     "00"
                                                                     "2ABC"
                                                                     "192168000010"
                                                                     "000000000000"
                                                                     "000000000000"));

    UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceFull_AR07);
    udp->setInterval(20);
    udp->setSubnetMask(QStringLiteral("255.255.255.0"));
    // An address with only three parts is filled up with 000 at the end, so the gateway becomes
    // 010000001000.
    udp->setGateway(QStringLiteral("10.0.1"));
    QCOMPARE(generator.udpWriteCommand(&settings, true), QByteArray("SR0200"
                                                                    "1"
                                                                    "1"
                                                                    "3"
                                                                    "14"
                                                                    "2ABC"
                                                                    "192168000010"
                                                                    "255255255000"
                                                                    "010000001000"));

    udp->setIpAddress(QStringLiteral("192.168.300.1"));
    QTest::ignoreMessage(QtWarningMsg, "Address field UDP ipAddress has a part that is not a "
                                       "number from 0 to 255; it is sent as 000");
    // The IP address starts at 13: four header characters, three one-digit fields, two digits of
    // interval and four of port. The part 300 turns into 000 while its neighbours keep their
    // places.
    QCOMPARE(generator.udpWriteCommand(&settings, false).mid(13, 12), QByteArray("192168000001"));
}

void TestParameterPayloads::slaveAddress()
{
    SafetySensorSettings settings(nullptr);
    QCOMPARE(generator.slaveAddressWriteCommand(&settings, false), QByteArray("SW030001"));
    // Five hex digits for a field of four: the leading 1 is dropped and 2345 is sent.
    settings.generalSetting()->setSlaveAddress(0x12345);
    QCOMPARE(generator.slaveAddressWriteCommand(&settings, true), QByteArray("SR03002345"));
}

// The start/restart mode is sent as a four-digit pair of flags, not as its number. Mode 3 gives
// the same flags as mode 1.
void TestParameterPayloads::interlockFlags_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("flags");
    QTest::newRow("mode 0") << 0 << QByteArray("0100");
    QTest::newRow("mode 1") << 1 << QByteArray("0101");
    QTest::newRow("mode 2") << 2 << QByteArray("0000");
    QTest::newRow("mode 3") << 3 << QByteArray("0101");
}

void TestParameterPayloads::interlockFlags()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, flags);
    InterlockSetting setting;
    setting.setStartRestartMode(mode);
    QByteArray block;
    // Appends a single channel of eight characters: enabled, the flag pair and the delay. With
    // enabled off and the delay untouched, only the middle four vary with the mode.
    generator.appendInterlockBlock(block, &setting);
    QCOMPARE(block, "00" + flags + "22");
}

// The payload has eight channels of eight characters whatever the length of the list. The delay
// acts as a choice, not a time: 2 is sent as 64 (100) and 5 as C8 (200).
void TestParameterPayloads::interlock()
{
    SafetySensorSettings settings(nullptr);
    const QList<InterlockSetting *> interlocks = settings.interlockSettings();
    interlocks[0]->setEnabled(true);
    interlocks[0]->setDelay(2);
    interlocks[1]->setStartRestartMode(1);
    interlocks[2]->setEnabled(true);
    interlocks[2]->setStartRestartMode(2);
    interlocks[2]->setDelay(5);
    // Delay 9 has no value of its own and is sent as 22, the same as an untouched channel.
    interlocks[3]->setDelay(9);
    QCOMPARE(generator.interlockWriteCommand(&settings, false), "SW04"
                                                                "01010064"
                                                                "00010122"
                                                                "010000C8"
                                                                "00010022"
                                                                    + times("00010022", 4));

    // A list of three with a hole: the missing channels send the defaults.
    settings.setInterlockSettings({interlocks[0], nullptr, interlocks[2]});
    QCOMPARE(generator.interlockWriteCommand(&settings, true), "SR0400"
                                                               "01010064"
                                                               "00010022"
                                                               "010000C8"
                                                                   + times("00010022", 5));
}

// Eight records of 16 characters each. The settings are choices that are translated: a time
// difference of 3 does not appear as 3 but as 014E, which is 334.
void TestParameterPayloads::muting()
{
    SafetySensorSettings settings(nullptr);
    const QList<MutingSetting *> mutings = settings.mutingSettings();
    mutings[0]->setEnabled(true);
    mutings[0]->setInputSequence(2);
    mutings[0]->setInputTimeDifference(3);
    mutings[0]->setMaximumMutingPeriod(3);
    mutings[0]->setMaximumOverridePeriod(1);
    // Choice 7 gives the same text as an untouched record, so the second record equals the six
    // after it.
    mutings[1]->setMaximumMutingPeriod(7);
    QCOMPARE(generator.mutingWriteCommand(&settings, false), "SW06"
                                                             "0102014E00002EE0"
                                                             "0000002207D007D0"
                                                                 + times("0000002207D007D0", 6));
}

void TestParameterPayloads::projectInfo()
{
    SafetySensorSettings settings(nullptr);
    GeneralSetting *general = settings.generalSetting();
    general->setProductID(QStringLiteral("Line 4"));
    general->setDate(QStringLiteral("2026/12/14"));
    general->setUserName(QStringLiteral("J\u00F6rg \u20AC"));
    QCOMPARE(generator.projectInfoWriteCommand(&settings, false),
             "SW07" + QByteArray(122, ' ') + "Line 4" + QByteArray(118, ' ') + "2026/12/14"
                 + QByteArray(122, ' ') + "J\xF6rg ?");
}

// The payload is three tables of 176 two-digit fields, one after another: protection regions,
// warning regions and scan skip counts. An area's values are therefore 352 characters apart, not
// side by side.
void TestParameterPayloads::areaCount()
{
    RegionFactory factory;
    const QSharedPointer<AreaObject> first = makeArea(&factory, 1, QString(), 3);
    first->addRegion(RegionType::ProtectionRegion);
    first->addRegion(RegionType::ProtectionRegion);
    first->addRegion(RegionType::WarningRegion);
    const QSharedPointer<AreaObject> second = makeArea(&factory, 2, QString());
    second->addRegion(RegionType::ProtectionRegion);
    // Only enabled regions count.
    const QSharedPointer<AbstractRegionObject> warning
        = second->addRegion(RegionType::WarningRegion);
    qobject_cast<RegionObject *>(warning.data())->setEnabled(false);
    // Confirms that disabling took effect, so the 00 expected for this area in the warning table
    // below comes from the count itself.
    QCOMPARE(second->regionCount(RegionType::WarningRegion), 0);

    // Areas 3 to 176 are missing: one protection region, nothing else.
    QCOMPARE(generator.areaCountWriteCommand({nullptr, first, second}, false),
             "SW01"
             "02"
             "01" + times("01", 174)
                 + "01"
                   "00"
                 + times("00", 174)
                 + "03"
                   "00"
                 + times("00", 174));
    QCOMPARE(generator.parameterWriteCommand(Gen::AreaCount, nullptr, Areas(), true),
             "SR0100" + times("01", 176) + times("00", 176) + times("00", 176));
}

// A block holds 32 comments of 128 characters, padded on the left. Area 1 comes first since index
// 0 is skipped. The 200-character comment is cut to 128, and 29 blank comments complete the block.
void TestParameterPayloads::comments()
{
    RegionFactory factory;
    Areas areas{nullptr, makeArea(&factory, 1, QStringLiteral("Dock door")),
                makeArea(&factory, 2, QString(200, QChar(0xE9))),
                makeArea(&factory, 3, QStringLiteral("Zone \u4E2D"))};
    QCOMPARE(generator.parameterWriteCommand(Gen::Comment, nullptr, areas, false),
             "SW08" + QByteArray(119, ' ') + "Dock door" + QByteArray(128, '\xE9')
                 + QByteArray(122, ' ') + "Zone ?" + QByteArray(29 * 128, ' '));

    // Growing the list leaves null areas from 4 to 32. Area 33 is the first of the second block,
    // so its text must open the payload.
    areas.resize(34);
    areas[33] = makeArea(&factory, 33, QStringLiteral("A"));
    QCOMPARE(generator.parameterWriteCommand(Gen::Comment2, nullptr, areas, true),
             "SR0900" + QByteArray(127, ' ') + "A" + QByteArray(31 * 128, ' '));
}

// The 176 areas do not fill six blocks of 32. The last block starts after area 160 and has 16
// comments left; the other 16 places, 2048 characters, are filled with the digit 0 and not with
// spaces.
void TestParameterPayloads::lastCommentBlockEndsWithZeros()
{
    QCOMPARE(generator.commentWriteCommand(Areas(), 160, false),
             "SW0D" + QByteArray(16 * 128, ' ') + QByteArray(2048, '0'));
    QCOMPARE(generator.parameterWriteCommand(Gen::Comment, nullptr, Areas(1), true),
             "SR0800" + QByteArray(32 * 128, ' '));
}

void TestParameterPayloads::areaSequence()
{
    SafetySensorSettings settings(nullptr);
    AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    sequence->setEnabled(true);
    // The second argument picks the row, so area 175 lands in the last one. Each row has ten
    // two-digit slots, with FF for an unused one. The row created with true is FE throughout and
    // its 4 is not sent. The row of twelve is cut after ten. Rows 3 to 174, 172 of them, stay FF.
    sequence->setDestination(
        {AreaSequenceDestination(nullptr, 0, {1, 2, 3}, false),
         AreaSequenceDestination(nullptr, 1, {4}, true),
         AreaSequenceDestination(nullptr, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false),
         AreaSequenceDestination(nullptr, 175, {175, 0}, false)});
    QCOMPARE(generator.areaSequenceWriteCommand(&settings, false),
             "SW10"
             "01"
             "010203"
                 + times("FF", 7) + times("FE", 10) + "0102030405060708090A" + times("FF", 10 * 172)
                 + "AF00" + times("FF", 8));
}

// An empty table and the default table must give the same payload: the enabled field at 00 and 176
// rows of 20 F characters.
void TestParameterPayloads::areaSequenceWithoutRows()
{
    SafetySensorSettings settings(nullptr);
    settings.areaSequenceSetting()->setDestination({});
    QCOMPARE(generator.areaSequenceWriteCommand(&settings, true), "SR1000"
                                                                  "00" + times("F", 3520));
    // The default table has a row per area with nothing assigned.
    settings.areaSequenceSetting()->init();
    QCOMPARE(generator.areaSequenceWriteCommand(&settings, false), "SW10"
                                                                   "00" + times("F", 3520));
}

// The field 20 is hex for 32 pattern slots and does not follow the two patterns set. Six tables of
// 32 entries come after it, the last two with four-digit speeds. Speeds are 16-bit two's
// complement, so F830 is -2000, and 7FFF fills the slots without a pattern.
void TestParameterPayloads::encoderBasic()
{
    SafetySensorSettings settings(nullptr);
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(true);
    // This flag is sent inverted: true gives 00 here, while the untouched setting in the next test
    // gives 01.
    encoder->setHardwareInputUsed(true);
    encoder->setEncoderPulse(QList<int>{100, 2000});
    encoder->setErrorTolerance(45);
    EncoderPatternSetting first = pattern(StaticInput, 5);
    first.setCheckIndepend(true);
    // Only the first pattern's speed changes, to 05DC (1500). The second keeps the default 07D0
    // (2000), which shows that the table has one entry per pattern.
    first.setToSpeed2(1500);
    encoder->setPatterns({first, EncoderPatternSetting()});
    QCOMPARE(generator.encoderWriteCommand(&settings, 0, false),
             "SW19"
             "01"
             "00"
             "0064"
             "07D0"
             "2D"
             "20" + ("0101" + times("00", 30))
                 + ("0100" + times("00", 30)) + ("0500" + times("FF", 30))
                 + ("0100" + times("00", 30)) + ("F830F830" + times("7FFF", 30))
                 + ("05DC07D0" + times("7FFF", 30)));
}

// With no patterns each table holds only filler, and the filler differs: FF for the static area,
// where 00 would mean area 0, 7FFF for speeds and 00 for the rest.
void TestParameterPayloads::encoderBasicWithoutPatterns()
{
    SafetySensorSettings settings(nullptr);
    settings.encoderInputSetting()->setPatterns({});
    QCOMPARE(generator.parameterWriteCommand(Gen::EncoderBasic, &settings, Areas(), false),
             "SW19"
             "00"
             "01"
             "0032"
             "0032"
             "00"
             "20" + times("00", 32)
                 + times("00", 32) + times("FF", 32) + times("00", 32) + times("7FFF", 64));
}

// Each block covers four patterns with 176 speeds each, indexed by area from zero. 7FFF marks an
// area without a speed. In the first pattern five fillers come before the value, which puts it at
// area 5.
void TestParameterPayloads::encoderSpeeds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");
    const QByteArray none = times("7FFF", 176);
    QTest::newRow("low 1") << int(Gen::EncoderSpeedLow1)
                           << "SW1A" + times("7FFF", 5) + "F830" + times("7FFF", 170)
                                  + times("7FFF", 3) + "FF9C" + times("7FFF", 3) + "FED4"
                                  + times("7FFF", 168) + none + none;
    QTest::newRow("high 1") << int(Gen::EncoderSpeedHigh1)
                            << "SW22" + times("7FFF", 5) + "012C" + times("7FFF", 170)
                                   + times("7FFF", 3) + "0064" + times("7FFF", 3) + "012C"
                                   + times("7FFF", 168) + none + none;
    // The list below has four patterns, all in the first block. Block 2 starts at the fifth
    // pattern and block 8 ends at the 32nd, so both contain only fillers.
    QTest::newRow("low 2, patterns past the list")
        << int(Gen::EncoderSpeedLow2) << "SW1B" + none + none + none + none;
    QTest::newRow("high 8, patterns past the list")
        << int(Gen::EncoderSpeedHigh8) << "SW29" + none + none + none + none;
}

void TestParameterPayloads::encoderSpeeds()
{
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    SafetySensorSettings settings(nullptr);
    // A static pattern takes its speeds from fromSpeed1 and toSpeed1 and places them at its static
    // area: F830 (-2000) in the low block and 012C (300) in the high block.
    EncoderPatternSetting staticPattern = pattern(StaticInput, 5);
    staticPattern.setFromSpeed1(-2000);
    staticPattern.setToSpeed1(300);
    EncoderPatternSetting encoderPattern = pattern(EncoderInput, 9);
    // Area 3 is listed twice and the first entry wins: FF9C (-100) and 0064 (100) are sent, not
    // the values of 200. The static area 9 of this pattern is ignored, so that slot stays 7FFF.
    encoderPattern.setSpeeds({EncoderSpeedArgs(-100, 100, 3), EncoderSpeedArgs(-200, 200, 3),
                              EncoderSpeedArgs(-300, 300, 7)});
    EncoderPatternSetting unused = pattern(NotUsed, 2);
    // Area 200 is past the last of the 176, so the speed is left out and the pattern stays all
    // filler, like the unused pattern before it.
    EncoderPatternSetting staticOutside = pattern(StaticInput, 200);
    settings.encoderInputSetting()->setPatterns(
        {staticPattern, encoderPattern, unused, staticOutside});
    QCOMPARE(generator.parameterWriteCommand(static_cast<Gen::SensorParamType>(type), &settings,
                                             Areas(), false),
             payload);
}

// An identifier of at least eight characters is sent as its last eight, which also drops the 0x
// prefix; anything shorter becomes eight zeros. So "0x12345" is lost entirely instead of being
// padded, and "abcdefghi" passes as "bcdefghi" with no check for hex digits.
void TestParameterPayloads::configurationId_data()
{
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("notFull");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("identifiers") << "0x1234ABCD"
                                 << "0x00FF00FF" << QByteArray("1234ABCD00FF00FF");
    QTest::newRow("seven characters") << "0x12345"
                                      << "12345678" << QByteArray("0000000012345678");
    QTest::newRow("empty") << ""
                           << "" << QByteArray("0000000000000000");
    QTest::newRow("long") << "0x0011223344556677"
                          << "abcdefghi" << QByteArray("44556677bcdefghi");
}

// The full identifier comes first and the other one second, eight characters each. The same data
// must follow both headers, whether built directly or through parameterWriteCommand.
void TestParameterPayloads::configurationId()
{
    QFETCH(QString, full);
    QFETCH(QString, notFull);
    QFETCH(QByteArray, data);
    SafetySensorSettings settings(nullptr);
    settings.generalSetting()->setConfigurationID(full);
    settings.generalSetting()->setConfigurationIDNotFull(notFull);
    QCOMPARE(generator.configurationIdWriteCommand(&settings, false), "SW18" + data);
    QCOMPARE(generator.parameterWriteCommand(Gen::ConfigurationID, &settings, Areas(), true),
             "SR1800" + data);
}

ZW_TEST_GUILESS_MAIN(TestParameterPayloads)
#include "tst_parameterpayloads.moc"
