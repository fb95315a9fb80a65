// The generator's tables, field encodings and simple commands, checked
// against payloads written out by hand.

#include "payloadfields.h"
#include "safetycatcommnadgenerator.h"
#include "safetycommandgenerator_t05.h"
#include "safetycommandgeneratorfactory.h"
#include "testprogram.h"
#include "transferaccesscode.h"
#include "usersettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Gen = SafetyCommandGenerator;

// Qt Test runs the slots in the order they are declared, and calls a slot once for each row that
// the function of the same name plus _data has added. A column's name and type in the _data
// function have to match the QFETCH in its test. The rows for out-of-range input matter as much as
// the others: they pin the fallback that callers get instead of an error.
class TestCommandGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void parameterReadCommand_data();
    void parameterReadCommand();
    void encoderSubCode_data();
    void encoderSubCode();
    void commentSubCode_data();
    void commentSubCode();
    void encoderPatternOffset_data();
    void encoderPatternOffset();
    void conversionMaps_data();
    void conversionMaps();
    void writtenValue_data();
    void writtenValue();

    void hexField_data();
    void hexField();
    void textField_data();
    void textField();
    void addressField_data();
    void addressField();

    void simpleCommands_data();
    void simpleCommands();
    void zoneReadCommands_data();
    void zoneReadCommands();
    void totalsStartAtZero();
    void factoryAlwaysMakesTheCurrentGenerator();

    void accessCodeFromSettings_data();
    void accessCodeFromSettings();
    void transferAccessCommandReadsTheSetting();

private:
    // One generator serves the whole run, including the _data functions that call it to fill their
    // rows. A test that changes the generator's state makes its own, as totalsStartAtZero() does,
    // so that the order of the tests doesn't matter.
    SafetyCatCommnadGenerator generator;
};

// Runs once before the other slots. The default-constructed QSettings in
// transferAccessCommandReadsTheSetting() finds its store by these two names, so they have to be
// set first; the separate application name gives the tests a store of their own.
void TestCommandGenerator::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VORELL WORKS"));
    QCoreApplication::setApplicationName(QStringLiteral("ZonewrightTest"));
}

// The sub code is written in hexadecimal and can't be computed from the position in the list: 05,
// 0E, 0F and 11 to 17 are left out, and ConfigurationID has 18 although it stands after the
// encoder types. The type is an int column so that rows can carry numbers that are no parameter
// type; TotalCount, -1 and 40 must give an empty payload.
void TestCommandGenerator::parameterReadCommand_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");
    const QList<QPair<int, QByteArray>> rows = {
        {Gen::Sensing, "SR00"},
        {Gen::AreaCount, "SR01"},
        {Gen::Udp, "SR02"},
        {Gen::SlaveAddress, "SR03"},
        {Gen::Interlock, "SR04"},
        {Gen::Muting, "SR06"},
        {Gen::ProjectInfo, "SR07"},
        {Gen::Comment, "SR08"},
        {Gen::Comment2, "SR09"},
        {Gen::Comment3, "SR0A"},
        {Gen::Comment4, "SR0B"},
        {Gen::Comment5, "SR0C"},
        {Gen::Comment6, "SR0D"},
        {Gen::AreaSequence, "SR10"},
        {Gen::EncoderBasic, "SR19"},
        {Gen::EncoderSpeedLow1, "SR1A"},
        {Gen::EncoderSpeedLow2, "SR1B"},
        {Gen::EncoderSpeedLow3, "SR1C"},
        {Gen::EncoderSpeedLow4, "SR1D"},
        {Gen::EncoderSpeedLow5, "SR1E"},
        {Gen::EncoderSpeedLow6, "SR1F"},
        {Gen::EncoderSpeedLow7, "SR20"},
        {Gen::EncoderSpeedLow8, "SR21"},
        {Gen::EncoderSpeedHigh1, "SR22"},
        {Gen::EncoderSpeedHigh2, "SR23"},
        {Gen::EncoderSpeedHigh3, "SR24"},
        {Gen::EncoderSpeedHigh4, "SR25"},
        {Gen::EncoderSpeedHigh5, "SR26"},
        {Gen::EncoderSpeedHigh6, "SR27"},
        {Gen::EncoderSpeedHigh7, "SR28"},
        {Gen::EncoderSpeedHigh8, "SR29"},
        {Gen::ConfigurationID, "SR18"},
        {Gen::TotalCount, ""},
        {-1, ""},
        {40, ""},
    };
    for (const auto &row : rows)
        QTest::addRow("type %d", row.first) << row.first << row.second;
}

void TestCommandGenerator::parameterReadCommand()
{
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    // The cast lets -1 and 40 through to the generator, which has to check the range itself before
    // it looks anything up.
    QCOMPARE(generator.parameterReadCommand(static_cast<Gen::SensorParamType>(type)), payload);
}

// Index 0 is the basic block, 1 to 8 are the low speeds and 9 to 16 the high ones, so the sub code
// is 0x19 plus the index: 6 gives 1F, 7 carries over to 20, and 16 gives 29. An index outside 0 to
// 16 falls back to the basic block's 19.
void TestCommandGenerator::encoderSubCode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("subCode");
    QTest::newRow("basic") << 0 << QByteArray("19");
    QTest::newRow("low 1") << 1 << QByteArray("1A");
    QTest::newRow("low 6") << 6 << QByteArray("1F");
    QTest::newRow("low 7") << 7 << QByteArray("20");
    QTest::newRow("high 8") << 16 << QByteArray("29");
    QTest::newRow("past the table") << 17 << QByteArray("19");
    QTest::newRow("negative") << -1 << QByteArray("19");
}

void TestCommandGenerator::encoderSubCode()
{
    QFETCH(int, index);
    QFETCH(QByteArray, subCode);
    QCOMPARE(generator.encoderSubCode(index), subCode);
    // The read command is built on the same sub code, fallback included: index 17 asks for SR19,
    // the basic block, and not for nothing.
    QCOMPARE(generator.encoderReadCommand(index), QByteArray("SR") + subCode);
}

// Comments are split into six blocks of 32 areas, named by their first area, so 64 is the third
// block and gives 0A. The match is exact: 33 isn't rounded down to the block at 32, which would
// give 09, but falls back to 08, as 192 and -32 do.
void TestCommandGenerator::commentSubCode_data()
{
    QTest::addColumn<int>("firstArea");
    QTest::addColumn<QByteArray>("subCode");
    QTest::newRow("0") << 0 << QByteArray("08");
    QTest::newRow("32") << 32 << QByteArray("09");
    QTest::newRow("64") << 64 << QByteArray("0A");
    QTest::newRow("96") << 96 << QByteArray("0B");
    QTest::newRow("128") << 128 << QByteArray("0C");
    QTest::newRow("160") << 160 << QByteArray("0D");
    QTest::newRow("33") << 33 << QByteArray("08");
    QTest::newRow("192") << 192 << QByteArray("08");
    QTest::newRow("-32") << -32 << QByteArray("08");
}

void TestCommandGenerator::commentSubCode()
{
    QFETCH(int, firstArea);
    QFETCH(QByteArray, subCode);
    QCOMPARE(generator.commentSubCode(firstArea), subCode);
}

// The offset is 4 times the place within a group of eight, for indexes 1 to 16: index 11 is the
// third of the high speeds and gives 2 * 4 = 8, the same as index 3. The low and the high speed of
// one number therefore share an offset. Index 0, 17 and negative ones give 0.
void TestCommandGenerator::encoderPatternOffset_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("offset");
    const QList<QPair<int, int>> rows
        = {{1, 0},   {9, 0},  {2, 4},   {10, 4}, {3, 8}, {11, 8}, {7, 24},
           {15, 24}, {8, 28}, {16, 28}, {17, 0}, {0, 0}, {-1, 0}};
    for (const auto &row : rows)
        QTest::addRow("index %d", row.first) << row.first << row.second;
}

void TestCommandGenerator::encoderPatternOffset()
{
    QFETCH(int, index);
    QFETCH(int, offset);
    QCOMPARE(generator.encoderPatternOffset(index), offset);
}

// Each map turns a list row into the scanner's code and back. A code that the list lacks isn't
// lost on reading: it comes back as UnlistedCode plus the code, and the way to the sensor takes
// UnlistedCode off again, so input delay code 5 becomes unlisted + 5 and then 5. A row that
// doesn't exist is sent as the map's fallback code.
void TestCommandGenerator::conversionMaps_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("result");
    const int toSensor = Gen::Application_To_Sensor;
    const int toApp = Gen::Sensor_To_Application;
    QTest::newRow("input delay 3") << "inputDelay" << 3 << toSensor << 34;
    QTest::newRow("input delay 0") << "inputDelay" << 0 << toSensor << 1;
    QTest::newRow("input delay 4") << "inputDelay" << 4 << toSensor << 67;
    QTest::newRow("input delay absent") << "inputDelay" << 7 << toSensor << 1;
    QTest::newRow("input delay reverse 34") << "inputDelay" << 34 << toApp << 3;
    const int unlisted = Gen::UnlistedCode;
    QTest::newRow("input delay reverse unlisted") << "inputDelay" << 5 << toApp << unlisted + 5;
    QTest::newRow("input delay unlisted back") << "inputDelay" << unlisted + 5 << toSensor << 5;
    // Code 0 is kept like other unlisted codes. Returned as a plain 0 it would mean row 0, and
    // writing it back would send 1 instead of 0.
    QTest::newRow("input delay reverse unlisted 0") << "inputDelay" << 0 << toApp << unlisted;
    QTest::newRow("input delay unlisted 0 back") << "inputDelay" << unlisted << toSensor << 0;
    // A negative number is no scanner code, so it isn't kept as an unlisted one; it gives 0.
    QTest::newRow("input delay reverse negative") << "inputDelay" << -1 << toApp << 0;
    // Kept codes reach up to unlisted + 0xffff, the largest that four hexadecimal digits hold.
    // Twice UnlistedCode lies past that and is treated as a missing row, with the fallback code 1.
    QTest::newRow("input delay beyond four digits")
        << "inputDelay" << 2 * unlisted << toSensor << 1;
    // The direction 2 is neither of the two enumerators. The result is 0 even though row 3 has a
    // code, so 0 here doesn't mean that a row was found.
    QTest::newRow("input delay other direction") << "inputDelay" << 3 << 2 << 0;
    QTest::newRow("interlock delay 5") << "interlockDelay" << 5 << toSensor << 200;
    QTest::newRow("interlock delay absent") << "interlockDelay" << 6 << toSensor << 34;
    QTest::newRow("interlock delay reverse 134") << "interlockDelay" << 134 << toApp << 3;
    QTest::newRow("interlock delay reverse unlisted")
        << "interlockDelay" << 0xff << toApp << unlisted + 0xff;
    QTest::newRow("interlock delay unlisted back")
        << "interlockDelay" << unlisted + 0xff << toSensor << 0xff;
    QTest::newRow("muting input 3") << "mutingInputTime" << 3 << toSensor << 334;
    QTest::newRow("muting input absent") << "mutingInputTime" << -1 << toSensor << 34;
    QTest::newRow("muting input reverse 167") << "mutingInputTime" << 167 << toApp << 2;
    QTest::newRow("muting input reverse unlisted")
        << "mutingInputTime" << 0xffff << toApp << unlisted + 0xffff;
    QTest::newRow("muting input unlisted back")
        << "mutingInputTime" << unlisted + 0xffff << toSensor << 0xffff;
    // In this list 0 is a real code, that of row 3. Reading 0 must therefore give row 3 and not
    // UnlistedCode, unlike in the input delay and override period lists, where 0 is unlisted.
    QTest::newRow("muting period 3") << "mutingPeriod" << 3 << toSensor << 0;
    QTest::newRow("muting period absent") << "mutingPeriod" << 7 << toSensor << 2000;
    QTest::newRow("muting period reverse 0") << "mutingPeriod" << 0 << toApp << 3;
    QTest::newRow("muting period reverse 12000") << "mutingPeriod" << 12000 << toApp << 1;
    QTest::newRow("muting period reverse unlisted")
        << "mutingPeriod" << 3000 << toApp << unlisted + 3000;
    QTest::newRow("override period 3") << "overridePeriod" << 3 << toSensor << 2000;
    QTest::newRow("override period 2") << "overridePeriod" << 2 << toSensor << 24000;
    QTest::newRow("override period reverse 2000") << "overridePeriod" << 2000 << toApp << 0;
    QTest::newRow("override period reverse unlisted 0")
        << "overridePeriod" << 0 << toApp << unlisted;
    QTest::newRow("override period unlisted 0 back")
        << "overridePeriod" << unlisted << toSensor << 0;
    QTest::newRow("override period other direction") << "overridePeriod" << 0 << -1 << 0;
}

void TestCommandGenerator::conversionMaps()
{
    QFETCH(QString, map);
    QFETCH(int, value);
    QFETCH(int, direction);
    QFETCH(int, result);
    const auto dir = static_cast<Gen::Direction>(direction);
    // No row expects this start value, so a map name that matches none of the branches below fails
    // the comparison; a start value of 0 would let the rows that expect 0 pass without a call.
    int actual = -12345;
    if (map == QLatin1String("inputDelay"))
        actual = generator.inputDelayCode(value, dir);
    else if (map == QLatin1String("interlockDelay"))
        actual = generator.interlockDelayCode(value, dir);
    else if (map == QLatin1String("mutingInputTime"))
        actual = generator.mutingInputTimeCode(value, dir);
    else if (map == QLatin1String("mutingPeriod"))
        actual = generator.mutingPeriodCode(value, dir);
    else if (map == QLatin1String("overridePeriod"))
        actual = generator.overridePeriodCode(value, dir);
    QCOMPARE(actual, result);
}

// writtenValue() tells which list value stands for what the scanner will really get. The input
// delay list has rows 0 to 4, so 4 stays 4 while 5 becomes 0, the row whose code is the fallback.
void TestCommandGenerator::writtenValue_data()
{
    using T05 = SafetyCommandGenerator_t05;
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("written");
    const int unlisted = Gen::UnlistedCode;
    // Rows and kept scanner codes are written as they are.
    QTest::newRow("input delay row 4") << int(T05::InputDelayList) << 4 << 4;
    QTest::newRow("input delay kept code 5")
        << int(T05::InputDelayList) << unlisted + 5 << unlisted + 5;
    QTest::newRow("interlock delay row 0") << int(T05::InterlockDelayList) << 0 << 0;
    // Row 3 has the code 0. It has to stay row 3: taking the code 0 for a missing one would turn
    // it into row 0, which is sent as 2000.
    QTest::newRow("muting period row 3 (code 0)") << int(T05::MutingPeriodList) << 3 << 3;
    // Here 0 isn't in the list, so the kept form stays as it is; row 0 would be sent as 2000.
    QTest::newRow("override period kept code 0")
        << int(T05::OverridePeriodList) << unlisted << unlisted;
    // An index beyond the list has no code: the fallback's row.
    QTest::newRow("input delay beyond the list") << int(T05::InputDelayList) << 5 << 0;
    QTest::newRow("interlock delay beyond the list") << int(T05::InterlockDelayList) << 9 << 0;
    QTest::newRow("muting input time negative") << int(T05::MutingInputTimeList) << -1 << 0;
    QTest::newRow("muting period beyond four digits")
        << int(T05::MutingPeriodList) << 2 * unlisted << 0;
    QTest::newRow("override period beyond the list") << int(T05::OverridePeriodList) << 3 << 0;
    // A kept code that the list carries is written as its row's code.
    QTest::newRow("input delay kept listed code 34")
        << int(T05::InputDelayList) << unlisted + 34 << 3;
}

void TestCommandGenerator::writtenValue()
{
    using T05 = SafetyCommandGenerator_t05;
    QFETCH(int, list);
    QFETCH(int, value);
    QFETCH(int, written);
    QCOMPARE(T05::writtenValue(T05::MappedList(list), value), written);
    // The value and the one given for it are written as one code.
    const auto code = [this, list](int v) {
        // The list is picked at run time while the generator has one function for each, so this
        // switch has to be extended with a new list. The default branch serves the override period
        // list, and a list without a case of its own would end up there too.
        const auto to = Gen::Application_To_Sensor;
        switch (list) {
        case T05::InputDelayList:
            return generator.inputDelayCode(v, to);
        case T05::InterlockDelayList:
            return generator.interlockDelayCode(v, to);
        case T05::MutingInputTimeList:
            return generator.mutingInputTimeCode(v, to);
        case T05::MutingPeriodList:
            return generator.mutingPeriodCode(v, to);
        default:
            return generator.overridePeriodCode(v, to);
        }
    };
    // This ties the two classes together: replacing a value by its written form must not change
    // what is sent. Input delay 5 and its replacement 0 both give 1; the kept code unlisted + 34
    // and its replacement 3 both give 34.
    QCOMPARE(code(written), code(value));
}

// A field takes the lowest hexadecimal digits of the value and is padded with zeros to its width:
// 300 is 0x12C, so two digits leave 2C. Negative values appear in two's complement, -2000 as F830.
// The column is 64 bits wide so that values past 32 bits reach the function uncut.
void TestCommandGenerator::hexField_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field");
    // Whether the field holds the value whole.
    QTest::addColumn<bool>("fits");
    QTest::newRow("255 in 2") << qint64(255) << 2 << QByteArray("FF") << true;
    QTest::newRow("256 in 2") << qint64(256) << 2 << QByteArray("00") << false;
    QTest::newRow("300 in 2") << qint64(300) << 2 << QByteArray("2C") << false;
    // A negative value doesn't count as fitting, even where the digits look right: FF would be
    // read back as 255.
    QTest::newRow("-1 in 2") << qint64(-1) << 2 << QByteArray("FF") << false;
    QTest::newRow("-2000 in 4") << qint64(-2000) << 4 << QByteArray("F830") << false;
    QTest::newRow("-1 in 8") << qint64(-1) << 8 << QByteArray("FFFFFFFF") << false;
    QTest::newRow("0 in 4") << qint64(0) << 4 << QByteArray("0000") << true;
    QTest::newRow("32767 in 4") << qint64(32767) << 4 << QByteArray("7FFF") << true;
    QTest::newRow("10 in 1") << qint64(10) << 1 << QByteArray("A") << true;
    QTest::newRow("beyond 32 bits") << (qint64(1) << 32) + 5 << 4 << QByteArray("0005") << false;
    QTest::newRow("70000 in 4") << qint64(70000) << 4 << QByteArray("1170") << false;
    QTest::newRow("65535 in 4") << qint64(65535) << 4 << QByteArray("FFFF") << true;
    QTest::newRow("32 bits in 8") << qint64(0xFFFFFFFF) << 8 << QByteArray("FFFFFFFF") << true;
    QTest::newRow("beyond 32 bits in 8")
        << (qint64(1) << 32) << 8 << QByteArray("00000000") << false;
}

void TestCommandGenerator::hexField()
{
    QFETCH(qint64, value);
    QFETCH(int, width);
    QFETCH(QByteArray, field);
    QFETCH(bool, fits);
    QCOMPARE(PayloadFields::hex(value, width), field);
    // hex() gives a field of the full width even when digits were cut off, so the field alone
    // doesn't show the loss; fits() is the way to find out beforehand.
    QCOMPARE(PayloadFields::fits(value, width), fits);
}

// Text is padded with spaces on the left, but a text that is too long loses its end, not its
// start. The field has exactly the given width in either case, since whatever follows it in a
// payload is found by position.
void TestCommandGenerator::textField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("empty") << QString() << 128 << QByteArray(128, ' ');
    QTest::newRow("right-aligned") << QStringLiteral("abc") << 6 << QByteArray("   abc");
    // The literal is split before the e because a \x escape takes in as many hexadecimal digits as
    // follow; joined up, \xDFe would be one escape with a value too large for a char.
    QTest::newRow("latin-1") << QStringLiteral("Gr\u00FC\u00DFe") << 6
                             << QByteArray(" Gr\xFC\xDF"
                                           "e");
    QTest::newRow("outside latin-1") << QStringLiteral("a\u20ACb") << 4 << QByteArray(" a?b");
    // This character lies outside the 16-bit range, so QString holds it as two code units. It must
    // still become one question mark: x?y is three characters and gets one space, where two marks
    // would fill the field and shift the text.
    QTest::newRow("one ? per character")
        << QString::fromUcs4(U"x\U0001F600y") << 4 << QByteArray(" x?y");
    QTest::newRow("longer keeps its start") << QStringLiteral("abcdef") << 4 << QByteArray("abcd");
    QTest::newRow("200 characters")
        << QString(200, QLatin1Char('c')) << 128 << QByteArray(128, 'c');
}

void TestCommandGenerator::textField()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, field);
    QCOMPARE(PayloadFields::text(text, width), field);
}

// Each part takes three decimal digits, which makes twelve characters without dots. Missing parts
// are filled with 000 and parts after the fourth are dropped, both without a warning; a part that
// is no number from 0 to 255 becomes 000 with one, and the other parts keep their places.
void TestCommandGenerator::addressField_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("warns");
    QTest::newRow("four parts") << "192.168.0.10" << QByteArray("192168000010") << false;
    QTest::newRow("three parts") << "10.0.1" << QByteArray("010000001000") << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << QByteArray("001002003004") << false;
    QTest::newRow("part above 255") << "256.1.1.1" << QByteArray("000001001001") << true;
    QTest::newRow("four-digit part") << "1.1000.1.1" << QByteArray("001000001001") << true;
    QTest::newRow("not a number") << "a.2.3.4" << QByteArray("000002003004") << true;
    QTest::newRow("negative") << "1.-2.3.4" << QByteArray("001000003004") << true;
    QTest::newRow("empty part") << "1..3.4" << QByteArray("001000003004") << true;
    QTest::newRow("several bad parts, one warning")
        << "x.300.-1.4" << QByteArray("000000000004") << true;
}

void TestCommandGenerator::addressField()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, field);
    QFETCH(bool, warns);
    if (warns) {
        // The expectation has to be set before the call. Qt fails the test if the message doesn't
        // come, and one expectation covers one message, so the row with three bad parts shows that
        // address() warns once for the field.
        QTest::ignoreMessage(QtWarningMsg,
                             "Address field ipAddress has a part that is not a number from 0 to "
                             "255; it is sent as 000");
    }
    QCOMPARE(PayloadFields::address(address, "ipAddress"), field);
}

// The commands are built here, while the table is filled, and the test itself just compares two
// byte arrays. That way functions with different parameters, static or not, fit into one table.
void TestCommandGenerator::simpleCommands_data()
{
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("normal mode") << Gen::normalModeCommand() << QByteArray("NM00");
    QTest::newRow("error clear") << Gen::errorClearCommand() << QByteArray("EC00");
    QTest::newRow("crc calculation") << Gen::crcCalculationCommand() << QByteArray("CC00");
    QTest::newRow("flash start") << generator.flashWriteStartCommand() << QByteArray("FS00");
    QTest::newRow("flash end") << Gen::flashWriteEndCommand(SafetyProtocolCommand::EndWriting)
                               << QByteArray("FE00");
    QTest::newRow("flash confirm")
        << Gen::flashWriteEndCommand(SafetyProtocolCommand::ConfirmWriting) << QByteArray("FE01");
    QTest::newRow("flash discard")
        << Gen::flashWriteEndCommand(SafetyProtocolCommand::DiscardWriting) << QByteArray("FE02");
    QTest::newRow("error log") << generator.errorLogReadCommand() << QByteArray("ER02");
    QTest::newRow("detection clear") << generator.detectionLogClearCommand() << QByteArray("DC00");
    QTest::newRow("detection read")
        << generator.detectionLogReadCommand(Gen::DetectionLog) << QByteArray("DL00");
    // A log type other than DetectionLog gives an empty payload instead of a command with a
    // made-up number.
    QTest::newRow("detection read, other type")
        << generator.detectionLogReadCommand(static_cast<Gen::DetectionLogType>(1)) << QByteArray();
    QTest::newRow("configuration id")
        << generator.configurationIdReadCommand() << QByteArray("SR18");
    // The same setting can be written as a request or in the form of the scanner's reply. The
    // reply form takes SR instead of SW and adds 00 after the sub code, so sub code 00 begins with
    // SR0000, as the configuration's parameter payloads do.
    QTest::newRow("setting request") << generator.settingCommand(false) << QByteArray("SW");
    QTest::newRow("setting reply") << generator.settingCommand(true) << QByteArray("SR");
    QTest::newRow("request suffix") << generator.replySuffix(false) << QByteArray();
    QTest::newRow("reply suffix") << generator.replySuffix(true) << QByteArray("00");
    QTest::newRow("two-digit hex") << generator.twoDigitHex(175) << QByteArray("AF");
}

void TestCommandGenerator::simpleCommands()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    QCOMPARE(actual, expected);
}

// The region number stands in two hexadecimal digits between two zeros: 175 is AF and gives
// PR0AF0. 255 is the largest number that two digits hold. The reference zones have no region
// number, just 00, 01 or 02 for center, minimum and maximum.
void TestCommandGenerator::zoneReadCommands_data()
{
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("protection 0") << generator.protectionZoneReadCommand(0) << QByteArray("PR0000");
    QTest::newRow("protection 1") << generator.protectionZoneReadCommand(1) << QByteArray("PR0010");
    QTest::newRow("protection 175")
        << generator.protectionZoneReadCommand(175) << QByteArray("PR0AF0");
    QTest::newRow("warning 5") << generator.warningZoneReadCommand(5) << QByteArray("WR0050");
    QTest::newRow("muting 255") << generator.mutingZoneReadCommand(255) << QByteArray("MR0FF0");
    QTest::newRow("reference center")
        << generator.referenceZoneReadCommand(Gen::Center) << QByteArray("RR00");
    QTest::newRow("reference min")
        << generator.referenceZoneReadCommand(Gen::Min) << QByteArray("RR01");
    QTest::newRow("reference max")
        << generator.referenceZoneReadCommand(Gen::Max) << QByteArray("RR02");
}

void TestCommandGenerator::zoneReadCommands()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    QCOMPARE(actual, expected);
}

// The totals are state of the generator and are needed by later commands, so a new one has to
// begin with none. The two numbers differ so that setters or getters that mix up the two totals
// are noticed.
void TestCommandGenerator::totalsStartAtZero()
{
    SafetyCatCommnadGenerator fresh;
    QCOMPARE(fresh.totalProtectionCount(), 0);
    QCOMPARE(fresh.totalWarningCount(), 0);
    fresh.setTotalProtectionCount(3);
    fresh.setTotalWarningCount(2);
    QCOMPARE(fresh.totalProtectionCount(), 3);
    QCOMPARE(fresh.totalWarningCount(), 2);
}

// The version type has no effect on the class made, even for numbers such as 7 or -1, so callers
// get no null for an unknown version. The four children at the end show that each call made a new
// object and that the owner, which deletes them, has them all.
void TestCommandGenerator::factoryAlwaysMakesTheCurrentGenerator()
{
    QObject owner;
    const SafetyCommandGeneratorFactory factory;
    for (const int versionType : {0, 1, 7, -1}) {
        SafetyCatCommnadGenerator *made = factory.create(versionType, &owner);
        QVERIFY(made);
        QCOMPARE(made->parent(), &owner);
        QCOMPARE(made->metaObject()->className(), "SafetyCatCommnadGenerator");
    }
    QCOMPARE(owner.children().size(), 4);
}

// A code is used if its text is exactly eight decimal digits. The number 12345678 passes because
// its text does, but 1234 isn't filled up with zeros, and a code with leading zeros survives
// because it is stored as text. Anything else gives the built-in code.
void TestCommandGenerator::accessCodeFromSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("code");
    const QByteArray builtIn = TransferAccessCode::builtIn();
    QTest::newRow("absent") << QVariant() << builtIn;
    QTest::newRow("eight digits") << QVariant(QStringLiteral("12345678")) << QByteArray("12345678");
    QTest::newRow("leading zeros")
        << QVariant(QStringLiteral("00000042")) << QByteArray("00000042");
    QTest::newRow("seven digits") << QVariant(QStringLiteral("1234567")) << builtIn;
    QTest::newRow("nine digits") << QVariant(QStringLiteral("123456789")) << builtIn;
    QTest::newRow("letters") << QVariant(QStringLiteral("1234567a")) << builtIn;
    QTest::newRow("spaces") << QVariant(QStringLiteral(" 1234567")) << builtIn;
    QTest::newRow("stored as a number") << QVariant(12345678) << QByteArray("12345678");
    QTest::newRow("short number") << QVariant(1234) << builtIn;
}

void TestCommandGenerator::accessCodeFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, code);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    if (stored.isValid()) {
        // Written as earlier versions did, through Qt's settings store.
        QSettings settings(path, QSettings::IniFormat);
        // The settings object writes the file when it is destroyed at the end of this block, so it
        // has to be gone before UserSettings opens the same path below.
        settings.setValue(QStringLiteral("TransferAccessCode"), stored);
    }
    QVERIFY(TransferAccessCode::isWellFormed(TransferAccessCode::builtIn()));
    // A warning is due when something is stored and still the built-in code comes out. The absent
    // row also gives the built-in code, but nothing was refused there, so no warning is expected.
    if (stored.isValid() && code == TransferAccessCode::builtIn()) {
        // The warning names the setting, never the stored value.
        QTest::ignoreMessage(QtWarningMsg, "The stored TransferAccessCode is not 8 decimal digits; "
                                           "the built-in code is used");
    }
    QCOMPARE(TransferAccessCode::fromSettings(UserSettings(path)), code);
}

void TestCommandGenerator::transferAccessCommandReadsTheSetting()
{
    QSettings settings;
    settings.setValue(QStringLiteral("TransferAccessCode"), QStringLiteral("87654321"));
    // sync() brings the value into the store before the generator looks it up. The generator was
    // made long before, so the command shows that the setting is read when the command is built
    // and not once at construction.
    settings.sync();
    QCOMPARE(generator.transferAccessCommand(), QByteArray("SX87654321"));

    // Besides preparing the fallback check, this takes the test's code out of the store, which
    // outlives the process, so that a later run doesn't find it.
    settings.remove(QStringLiteral("TransferAccessCode"));
    settings.sync();
    const QByteArray payload = generator.transferAccessCommand();
    QCOMPARE(payload, QByteArray("SX") + TransferAccessCode::builtIn());
    QCOMPARE(payload.size(), 10);
}

ZW_TEST_GUILESS_MAIN(TestCommandGenerator)
#include "tst_commandgenerator.moc"
