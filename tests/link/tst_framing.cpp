/*
 * Checks the CRC calculators, the frame codec and the receive buffer against fixed tables, a
 * bitwise CRC and a plain QByteArray. Received bytes go from a buffer to extractFrame, which cuts
 * out what lies between STX and ETX, and then to parse, which checks length and CRC and splits the
 * content into header and data. Failures show as empty results and as signals, so each test that
 * counts them attaches its QSignalSpy before the first call to the codec. Expected frames come
 * from frameOf rather than wrap, so an error shared by wrap and extractFrame cannot cancel itself
 * out. Random input uses fixed seeds, so a failing run repeats.
 */
#include "safetyprotocolformat.h"
#include "testprogram.h"
#include "vcrc16calculator.h"
#include "vcrc32calculator.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Bit-at-a-time CRC, written independently of the table-driven calculators.
quint32 referenceCrc(const QByteArray &data, int bits, bool reflected, quint32 polynomial,
                     quint32 init)
{
    // Shifting a 32-bit one by 32 is undefined in C++, so the 32-bit mask is written out. For 16
    // bits the shift gives 0x10000 - 1 = 0xFFFF.
    const quint32 mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    quint32 reg = init & mask;
    for (const char c : data) {
        // Through uchar first: where char is signed, 0x80 would otherwise widen to 0xFFFFFF80 and
        // disturb the upper bits of the register.
        const quint32 byte = static_cast<uchar>(c);
        if (reflected) {
            // Reflected form: the byte enters at the low end and the register shifts right, so the
            // polynomial must be passed already bit-reversed (0x8408 for 0x1021).
            reg ^= byte;
            for (int i = 0; i < 8; ++i)
                reg = (reg & 1u) ? (reg >> 1) ^ polynomial : reg >> 1;
        } else {
            // Normal form: the byte enters at the top, bits 8 to 15 of a 16-bit register, and the
            // register shifts left. The mask after each shift drops what moves past the register's
            // width.
            reg ^= byte << (bits - 8);
            for (int i = 0; i < 8; ++i)
                reg = (reg & (1u << (bits - 1))) ? ((reg << 1) ^ polynomial) & mask
                                                 : (reg << 1) & mask;
        }
    }
    // The bare register, with no final inversion and no byte swap. Callers have to configure the
    // calculator under test with both switched off, or the two results differ. Empty data returns
    // init cut to the width.
    return reg;
}

// Gives the tests one handle for both widths through the common base class. Any value other than
// 16 yields the 32-bit calculator, so the data tables must hold just 16 and 32.
std::unique_ptr<VCRCCalculator> makeCalculator(int bits)
{
    if (bits == 16)
        return std::make_unique<VCRC16Calculator>();
    return std::make_unique<VCRC32Calculator>();
}

// Puts the start byte in front by count and character. Written inside a literal, "\x02" followed
// by a length such as 000E would be read as one long hex escape.
QByteArray stx(const QByteArray &rest)
{
    return QByteArray(1, SafetyProtocolFormat::STX) + rest;
}

QByteArray etx()
{
    return QByteArray(1, SafetyProtocolFormat::ETX);
}

// The frame of a payload, built from the wire description rather than the
// codec: STX, LEN, payload, CRC of both, ETX.
QByteArray frameOf(const QByteArray &payload)
{
    // LEN counts the whole frame: the payload plus STX, four LEN digits, four CRC digits and ETX,
    // ten more in all. For "AR00" that is 4 + 10 = 14, written 000E.
    const QByteArray body
        = QByteArray::number(payload.size() + 10, 16).toUpper().rightJustified(4, '0') + payload;
    // The CRC covers LEN and payload but neither STX nor ETX. It comes from the default
    // calculator, whose values crcDefaults pins down separately.
    return stx(body + VCRC16Calculator().checksum(body, 4)) + etx();
}

// What extractFrame should return for this payload: the frame without its first and last byte, so
// LEN, payload and CRC. "AR00" gives "000EAR00A012".
QByteArray contentOf(const QByteArray &payload)
{
    const QByteArray frame = frameOf(payload);
    return frame.mid(1, frame.size() - 2);
}

using ErrorList = QList<int>;

// Takes the error type out of each recorded errorDetected signal, in the order they were sent. The
// types become ints so that a list of them can be a test column and be compared with QCOMPARE.
ErrorList errorTypes(const QSignalSpy &spy)
{
    ErrorList types;
    for (const QList<QVariant> &args : spy)
        types << args.at(0).value<SafetyProtocolFormat::FormatErrorType>();
    return types;
}

// Takes the first argument of each recorded error signal, the header; the second is the text that
// goes with it.
QStringList errorHeaders(const QSignalSpy &spy)
{
    QStringList headers;
    for (const QList<QVariant> &args : spy)
        headers << args.at(0).toString();
    return headers;
}

// Cuts every frame the engine would cut from buffer, in order.
QList<QByteArray> drain(SafetyProtocolFormat &format, QByteArray &buffer)
{
    // Stops at the first empty result, which also means that no whole frame is left. This works
    // only because extractFrame steps over an empty frame (STX directly followed by ETX) by
    // itself; returning it as content would end the loop with frames still in the buffer.
    QList<QByteArray> contents;
    for (QByteArray content = format.extractFrame(buffer, true); !content.isEmpty();
         content = format.extractFrame(buffer, true))
        contents << content;
    return contents;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry an ErrorList. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ErrorList)

class TestFraming : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in this order and calls a slot ending in _data first to fill the
    // table for the slot of the same name. A renamed test needs its _data slot renamed with it, or
    // its QFETCH finds no columns.
    void crcDefaults_data();
    void crcDefaults();
    void crcConfigured_data();
    void crcConfigured();
    void crcMatchesBitwiseReference_data();
    void crcMatchesBitwiseReference();
    void crcMatchesBitwiseReferenceOnRandomData();

    // Sending side: payload to wire frame, the size limit, and the way back through extractFrame
    // and parse.
    void wrapBuildsTheWireFrame();
    void wrapRefusesAnOversizedPayload();
    void wrapRoundTrips_data();
    void wrapRoundTrips();

    // Receiving side: cutting frames out of a byte stream that may hold noise, partial frames or
    // any chunk boundaries, for a QByteArray and for FrameReceiveBuffer.
    void extractFrame_data();
    void extractFrame();
    void extractFrameWithoutRemoveKeepsTheBuffer();
    void partialFrameCompletesLater_data();
    void partialFrameCompletesLater();
    void noiseNeverGrowsTheBuffer();
    void receiveBufferCutsAsAByteBuffer_data();
    void receiveBufferCutsAsAByteBuffer();
    void receiveBufferKeepsItsBytesAcrossCompaction();

    // Judging a content that has been cut: which checks reject it, and which signals they send.
    void parse_data();
    void parse();
    void parseReportsTexts_data();
    void parseReportsTexts();

    // The static number helpers, which need no codec object.
    void hexField_data();
    void hexField();
    void hexToShort_data();
    void hexToShort();
    void wideHexHelpers();
    void toHexText_data();
    void toHexText();
    void errorNames();
};

// Results of calculators that were never configured. They equal mode 1 with init 0 and neither
// inversion nor byte swap, as the "32 swapped" row of crcConfigured shows: its 882DFD2D is the
// 2DFD2D88 here with the bytes reversed.
void TestFraming::crcDefaults_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("16 check value") << 16 << QByteArray("123456789") << 4 << QByteArray("2189");
    QTest::newRow("32 check value") << 32 << QByteArray("123456789") << 8 << QByteArray("2DFD2D88");
    QTest::newRow("16 empty") << 16 << QByteArray() << 4 << QByteArray("0000");
    QTest::newRow("32 empty") << 32 << QByteArray() << 8 << QByteArray("00000000");
    QTest::newRow("16 frame body, upper case")
        << 16 << QByteArray("000EAR00") << 4 << QByteArray("A012");
    // The width is a minimum. A width of 2 still gives all four digits, since a cut CRC would be a
    // wrong one, and a width of 6 adds zeros on the left.
    QTest::newRow("16 width below digits keeps all")
        << 16 << QByteArray("123456789") << 2 << QByteArray("2189");
    QTest::newRow("16 wider than register pads")
        << 16 << QByteArray("123456789") << 6 << QByteArray("002189");
}

void TestFraming::crcDefaults()
{
    QFETCH(int, bits);
    QFETCH(QByteArray, data);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);
    QCOMPARE(makeCalculator(bits)->checksum(data, width), expected);
}

// Rows for configure. Mode 0 is the normal form and mode 1 the reflected one; init, the final
// inversion and the byte swap vary independently of it.
void TestFraming::crcConfigured_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("init");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<bool>("byteSwap");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray check("123456789");
    // Catalogued check values of well-known CRCs that these settings reproduce.
    QTest::newRow("16 XMODEM") << 16 << 0 << 0u << false << false << check << QByteArray("31C3");
    QTest::newRow("16 IBM-3740") << 16 << 0 << 0xFFFFu << false << false << check
                                 << QByteArray("29B1");
    // The same settings as the row above plus the final inversion: 29B1 with every bit flipped is
    // D64E.
    QTest::newRow("16 GENIBUS") << 16 << 0 << 0xFFFFu << true << false << check
                                << QByteArray("D64E");
    QTest::newRow("16 X-25") << 16 << 1 << 0xFFFFu << true << false << check << QByteArray("906E");
    // The swap reverses the bytes, not the digits: 2189 becomes 8921.
    QTest::newRow("16 KERMIT swapped")
        << 16 << 1 << 0u << false << true << check << QByteArray("8921");
    // Bits of init above the register are dropped, so 0x1FFFF has to give the same result as
    // 0xFFFF in the X-25 row.
    QTest::newRow("16 init cut to width")
        << 16 << 1 << 0x1FFFFu << true << false << check << QByteArray("906E");
    QTest::newRow("32 ISO-HDLC") << 32 << 1 << 0xFFFFFFFFu << true << false << check
                                 << QByteArray("CBF43926");
    QTest::newRow("32 CKSUM") << 32 << 0 << 0u << true << false << check << QByteArray("765E7680");
    QTest::newRow("32 swapped") << 32 << 1 << 0u << false << true << check
                                << QByteArray("882DFD2D");
    // Empty data returns init as it is. Inversion and swap are both on here, yet 0xAF comes out as
    // 00AF, neither flipped to FF50 nor swapped to AF00.
    QTest::newRow("16 empty is init, padded")
        << 16 << 1 << 0xAFu << true << true << QByteArray() << QByteArray("00AF");
    QTest::newRow("32 empty is init")
        << 32 << 0 << 0x12345u << true << false << QByteArray() << QByteArray("00012345");
}

void TestFraming::crcConfigured()
{
    QFETCH(int, bits);
    QFETCH(int, mode);
    QFETCH(quint32, init);
    QFETCH(bool, invert);
    QFETCH(bool, byteSwap);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);

    auto calculator = makeCalculator(bits);
    calculator->configure(mode, init, invert, byteSwap);
    // Four bits per hex digit: 4 digits for the 16-bit register, 8 for the 32-bit one.
    QCOMPARE(calculator->checksum(data, bits / 4), expected);
}

void TestFraming::crcMatchesBitwiseReference_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("mode");
    QTest::addColumn<quint32>("init");
    QTest::addColumn<QByteArray>("data");

    QByteArray allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes += char(i);
    // Bytes from 0x80 up are negative where char is signed, so a table lookup that forgets the
    // cast to an unsigned type shows up in these rows. The length is given explicitly, as it is
    // not left to the literal.
    const QByteArray high("\x80\xFF\xA5\xC3\xFE", 5);
    for (int bits : {16, 32}) {
        for (int mode : {0, 1}) {
            const QByteArray tag = QByteArray::number(bits) + (mode ? " reflected" : " normal");
            QTest::newRow(tag + " high bytes") << bits << mode << 0u << high;
            // This init fits both widths and is not zero, so the start value is compared as well;
            // the row above starts from zero.
            QTest::newRow(tag + " all bytes") << bits << mode << 0x5A5Au << allBytes;
        }
    }
}

void TestFraming::crcMatchesBitwiseReference()
{
    QFETCH(int, bits);
    QFETCH(int, mode);
    QFETCH(quint32, init);
    QFETCH(QByteArray, data);

    const bool reflected = mode == 1;
    // The reflected constants are the normal ones with their bits in reverse order, as
    // referenceCrc expects: 0x1021 and 0x8408 are one polynomial, 0x04C11DB7 and 0xEDB88320 the
    // other.
    const quint32 polynomial
        = bits == 16 ? (reflected ? 0x8408u : 0x1021u) : (reflected ? 0xEDB88320u : 0x04C11DB7u);
    const quint32 expected = referenceCrc(data, bits, reflected, polynomial, init);

    auto calculator = makeCalculator(bits);
    // Inversion and swap stay off because referenceCrc does neither.
    calculator->configure(mode, init, false, false);
    QCOMPARE(calculator->checksum(data, bits / 4),
             QByteArray::number(expected, 16).toUpper().rightJustified(bits / 4, '0'));
}

void TestFraming::crcMatchesBitwiseReferenceOnRandomData()
{
    QRandomGenerator random(46046);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 to 299, since the upper bound is exclusive. Empty data is a valid
        // case: both sides then return init.
        QByteArray data(int(random.bounded(0, 300)), Qt::Uninitialized);
        for (char &c : data)
            c = char(random.bounded(256));
        // Four rounds go through all combinations: 16 normal, 32 normal, 16 reflected, 32
        // reflected. The 200 rounds give each of them 50 random inputs.
        const int bits = round % 2 ? 32 : 16;
        const int mode = (round / 2) % 2;
        // Cut to the register's width, so this test does not depend on how a wider init is
        // treated; crcConfigured covers that.
        const quint32 init = random.generate() & (bits == 16 ? 0xFFFFu : 0xFFFFFFFFu);
        const bool reflected = mode == 1;
        const quint32 polynomial = bits == 16 ? (reflected ? 0x8408u : 0x1021u)
                                              : (reflected ? 0xEDB88320u : 0x04C11DB7u);
        const quint32 expected = referenceCrc(data, bits, reflected, polynomial, init);

        auto calculator = makeCalculator(bits);
        calculator->configure(mode, init, false, false);
        QCOMPARE(calculator->checksum(data, bits / 4),
                 QByteArray::number(expected, 16).toUpper().rightJustified(bits / 4, '0'));
    }
}

void TestFraming::wrapBuildsTheWireFrame()
{
    SafetyProtocolFormat format;
    // The literal is split after \x02 because a hex escape takes in every hex digit that follows;
    // unsplit, the digits of 000E would become part of it.
    QCOMPARE(format.wrap("AR00"), QByteArray("\x02"
                                             "000EAR00A012\x03"));

    // A lent calculator is the one used.
    VCRC16Calculator swapped;
    // The settings of the default calculator apart from the swap, so just the two CRC bytes change
    // places: A012 becomes 12A0. An unchanged CRC would mean that wrap ignored the calculator it
    // was given.
    swapped.configure(1, 0, false, true);
    format.setCrcCalculator(&swapped);
    QCOMPARE(format.wrap("AR00"), QByteArray("\x02"
                                             "000EAR0012A0\x03"));
}

void TestFraming::wrapRefusesAnOversizedPayload()
{
    SafetyProtocolFormat format;
    QSignalSpy errors(&format, &SafetyProtocolFormat::error);

    // The largest length four hex digits can hold is FFFF, 65535. With ten characters around the
    // payload, that leaves 65525 for the payload itself.
    const QByteArray largest(SafetyProtocolFormat::MaxPayloadLength, 'A');
    const QByteArray frame = format.wrap(largest);
    QCOMPARE(frame.size(), SafetyProtocolFormat::MaxFrameLength);
    QCOMPARE(frame.mid(1, 4), QByteArray("FFFF"));
    QCOMPARE(errors.count(), 0);

    // One character more would need LEN 10000, five digits. wrap then returns an empty array and
    // sends one error signal, so a caller has to check for the empty result before sending.
    QVERIFY(format.wrap(largest + 'A').isEmpty());
    QCOMPARE(errors.count(), 1);
}

void TestFraming::wrapRoundTrips_data()
{
    QTest::addColumn<QByteArray>("payload");

    QTest::newRow("measurement request") << QByteArray("AR00");
    QTest::newRow("setting read") << QByteArray("SR18");
    QTest::newRow("flash end") << QByteArray("FE02");
    QTest::newRow("password") << QByteArray("SM12340000");
    // A payload of 4330 characters, so LEN is 4340, written 10F4: a length that uses all four
    // digits.
    QTest::newRow("zone write") << QByteArray("PW0010") + QByteArray(4324, '7');
    QTest::newRow("largest") << QByteArray("SW")
                                    + QByteArray(SafetyProtocolFormat::MaxPayloadLength - 2, 'F');
}

void TestFraming::wrapRoundTrips()
{
    QFETCH(QByteArray, payload);

    SafetyProtocolFormat format;
    QSignalSpy failures(&format, &SafetyProtocolFormat::errorDetected);
    QByteArray buffer = format.wrap(payload);
    // Checked against the independent builder before reading back; the round trip alone would also
    // pass if both directions shared a mistake.
    QCOMPARE(buffer, frameOf(payload));

    const QByteArray content = format.extractFrame(buffer, true);
    QVERIFY(buffer.isEmpty());
    const auto parsed = format.parse(content);
    // The first two characters are the header and all the rest is data, so "AR00" splits into "AR"
    // and "00".
    QCOMPARE(parsed.first, payload.left(2));
    QCOMPARE(parsed.second, payload.mid(2));
    QCOMPARE(failures.count(), 0);
}

// Each row gives the buffer, the contents cut until none is left, the bytes that stay, and the
// errors with the data sent along with them.
void TestFraming::extractFrame_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<ErrorList>("errors");
    QTest::addColumn<QList<QByteArray>>("errorData");

    const QByteArray ar = frameOf("AR00");
    const QByteArray sr = frameOf("SR0000");
    const QByteArray arContent = contentOf("AR00");
    const QByteArray srContent = contentOf("SR0000");
    const int stxLack = SafetyProtocolFormat::STXLackError;
    const int minError = SafetyProtocolFormat::CommandMinError;
    using Bytes = QList<QByteArray>;

    QTest::newRow("empty") << QByteArray() << Bytes() << QByteArray() << ErrorList() << Bytes();
    // No ETX yet, so the seven bytes stay untouched for the next chunk and no error is sent.
    QTest::newRow("half a frame waits")
        << ar.left(7) << Bytes() << ar.left(7) << ErrorList() << Bytes();
    QTest::newRow("one frame") << ar << Bytes{arContent} << QByteArray() << ErrorList() << Bytes();
    QTest::newRow("two frames in order")
        << ar + sr << Bytes{arContent, srContent} << QByteArray() << ErrorList() << Bytes();
    QTest::newRow("frame then half a frame")
        << ar + sr.left(5) << Bytes{arContent} << sr.left(5) << ErrorList() << Bytes();
    // Bytes ahead of an STX go without an error, unlike an ETX that has no STX before it, which is
    // reported as STXLackError.
    QTest::newRow("noise before STX dropped silently")
        << QByteArray("noise") + ar << Bytes{arContent} << QByteArray() << ErrorList() << Bytes();
    QTest::newRow("ETX without STX") << QByteArray("abc") + etx() << Bytes() << QByteArray()
                                     << ErrorList{stxLack} << Bytes{"abc"};
    QTest::newRow("lone ETX") << etx() << Bytes() << QByteArray() << ErrorList{stxLack}
                              << Bytes{QByteArray()};
    QTest::newRow("ETX without STX, noise after")
        << QByteArray("abc") + etx() + "def" << Bytes() << QByteArray("def") << ErrorList{stxLack}
        << Bytes{"abc"};
    // One report covers everything up to the last stray ETX, inner ETX included. The "c" behind it
    // stays, as it may be followed by more.
    QTest::newRow("several ETX without STX reported once")
        << QByteArray("a") + etx() + "b" + etx() + "c" << Bytes() << QByteArray("c")
        << ErrorList{stxLack} << Bytes{QByteArray("a") + etx() + "b"};
    QTest::newRow("lone STX waits") << stx({}) << Bytes() << stx({}) << ErrorList() << Bytes();
    // A frame starts at the last STX before its ETX, so "garbage" and the STX ahead of it are
    // dropped as an unfinished frame.
    QTest::newRow("STX garbage STX frame")
        << stx("garbage") + ar << Bytes{arContent} << QByteArray() << ErrorList() << Bytes();
    QTest::newRow("three STX before the frame")
        << stx("a") + stx("b") + ar << Bytes{arContent} << QByteArray() << ErrorList() << Bytes();
    QTest::newRow("stray ETX ahead of a partial frame")
        << QByteArray("xx") + etx() + ar.left(8) << Bytes() << ar.left(8) << ErrorList{stxLack}
        << Bytes{"xx"};
    // The error and the frame come out of a single call. Had the call returned empty after the
    // stray ETX, drain would have stopped and the frame would be missing from the contents.
    QTest::newRow("stray ETX ahead of a whole frame")
        << QByteArray("xx") + etx() + ar << Bytes{arContent} << QByteArray() << ErrorList{stxLack}
        << Bytes{"xx"};
    QTest::newRow("frame, stray ETX, frame")
        << ar + QByteArray("yy") + etx() + sr << Bytes{arContent, srContent} << QByteArray()
        << ErrorList{stxLack} << Bytes{"yy"};
    // The empty frame is reported with empty data and skipped within the same call, which is what
    // lets drain reach the frame behind it.
    QTest::newRow("empty frame skipped") << stx(etx()) + ar << Bytes{arContent} << QByteArray()
                                         << ErrorList{minError} << Bytes{QByteArray()};
    // Just an empty frame is rejected at this stage. Four characters are too few for a valid
    // content, but they are returned without an error and left for parse to refuse.
    QTest::newRow("short frame is cut for parse to judge")
        << stx("1234") + etx() << Bytes{"1234"} << QByteArray() << ErrorList() << Bytes();
}

void TestFraming::extractFrame()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(QByteArray, rest);
    QFETCH(ErrorList, errors);
    QFETCH(QList<QByteArray>, errorData);

    SafetyProtocolFormat format;
    QSignalSpy failures(&format, &SafetyProtocolFormat::errorDetected);
    QSignalSpy texts(&format, &SafetyProtocolFormat::error);

    QCOMPARE(drain(format, buffer), contents);
    QCOMPARE(buffer, rest);
    QCOMPARE(errorTypes(failures), errors);
    // Runs after the comparison of the error lists, so each index exists in the spy as long as a
    // row has no more data entries than errors.
    for (int i = 0; i < errorData.size(); ++i)
        QCOMPARE(failures.at(i).at(1).toByteArray(), errorData.at(i));
    // Of the errors in this table only STXLackError also sends a text. The row with an empty frame
    // expects its CommandMinError without one.
    const int stxLacks = int(errors.count(SafetyProtocolFormat::STXLackError));
    QStringList expectedHeaders;
    for (int i = 0; i < stxLacks; ++i)
        expectedHeaders << QStringLiteral("STXLack error");
    QCOMPARE(errorHeaders(texts), expectedHeaders);
}

void TestFraming::extractFrameWithoutRemoveKeepsTheBuffer()
{
    SafetyProtocolFormat format;
    const QByteArray two = frameOf("AR00") + frameOf("SR0000");
    QByteArray buffer = two;
    QCOMPARE(format.extractFrame(buffer, false), contentOf("AR00"));
    QCOMPARE(buffer, two);
    // Asking again without remove gives the same frame, not the next one, so a caller that wants
    // to move on has to pass true.
    QCOMPARE(format.extractFrame(buffer, false), contentOf("AR00"));

    // Bytes that can never be a frame go whatever remove says.
    buffer = QByteArray("zz") + etx() + two;
    QCOMPARE(format.extractFrame(buffer, false), contentOf("AR00"));
    QCOMPARE(buffer, two);
}

void TestFraming::partialFrameCompletesLater_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<QList<QByteArray>>("contents");
    QTest::addColumn<ErrorList>("errors");

    // The frames are 14 and 30 bytes long. Chunks of 7 end exactly on the border between them,
    // while chunks of 16 bring the first two bytes of the second frame along with the first.
    const QByteArray frames = frameOf("AR00") + frameOf("SR18" + QByteArray(16, '0'));
    const QList<QByteArray> both{contentOf("AR00"), contentOf("SR18" + QByteArray(16, '0'))};
    for (int chunk : {1, 2, 3, 7, 16}) {
        QTest::newRow(qPrintable(QStringLiteral("two frames in chunks of %1").arg(chunk)))
            << frames << chunk << both << ErrorList();
        // The stray part is three bytes, so chunks of 3 end right after its ETX and smaller ones
        // cut it apart. However it arrives, it has to be reported exactly once.
        QTest::newRow(qPrintable(QStringLiteral("stray ETX first, chunks of %1").arg(chunk)))
            << QByteArray("??") + etx() + frames << chunk << both
            << ErrorList{SafetyProtocolFormat::STXLackError};
    }
}

void TestFraming::partialFrameCompletesLater()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, chunkSize);
    QFETCH(QList<QByteArray>, contents);
    QFETCH(ErrorList, errors);

    SafetyProtocolFormat format;
    QSignalSpy failures(&format, &SafetyProtocolFormat::errorDetected);
    QByteArray buffer;
    QList<QByteArray> cut;
    for (int at = 0; at < stream.size(); at += chunkSize) {
        buffer += stream.mid(at, chunkSize);
        // Draining after each chunk is what makes this test differ from extractFrame: what one
        // call leaves in the buffer has to be enough for the next to finish the frame.
        cut += drain(format, buffer);
    }
    QCOMPARE(cut, contents);
    QVERIFY(buffer.isEmpty());
    QCOMPARE(errorTypes(failures), errors);
}

void TestFraming::noiseNeverGrowsTheBuffer()
{
    SafetyProtocolFormat format;
    QSignalSpy failures(&format, &SafetyProtocolFormat::errorDetected);

    QRandomGenerator random(20261214);
    QByteArray noise(1 << 20, Qt::Uninitialized);
    // Fills four bytes per number. The size, 1048576, divides by four, so no byte is left
    // uninitialised.
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);

    // A megabyte of noise, then a long run without any ETX, a partial frame
    // that grows past any frame's length, and finally one good frame.
    const QByteArray stream
        = noise + QByteArray(100000, 'N') + stx(QByteArray(70000, 'P')) + frameOf("AR00");
    QByteArray buffer;
    QList<QByteArray> good;
    for (int at = 0; at < stream.size(); at += 4096) {
        buffer += stream.mid(at, 4096);
        for (const QByteArray &content : drain(format, buffer)) {
            const auto parsed = format.parse(content);
            // Noise holds STX and ETX bytes too, so drain may cut contents from it. An empty
            // header is how parse rejects one; just accepted contents are collected.
            if (!parsed.first.isEmpty())
                good << parsed.first + parsed.second;
        }
        // The limit is checked after every chunk, not only at the end. Both the 100000 bytes
        // without ETX and the 70000 bytes after an STX exceed a frame's 65535, so keeping either
        // whole would break it.
        QVERIFY2(buffer.size() < SafetyProtocolFormat::MaxFrameLength,
                 qPrintable(QString::number(buffer.size())));
    }
    // The good frame ends the stream, so nothing may stay behind it. Its arrival as the last
    // result shows that the codec finds its place again after dropping the oversized start.
    QVERIFY(buffer.isEmpty());
    QVERIFY(!good.isEmpty());
    QCOMPARE(good.last(), QByteArray("AR00"));
    QVERIFY(errorTypes(failures).contains(SafetyProtocolFormat::CommandSizeError));
}

void TestFraming::receiveBufferCutsAsAByteBuffer_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("chunkSize");

    QRandomGenerator random(4646);
    QByteArray mixed;
    for (int i = 0; i < 300; ++i) {
        // Cases 0 to 3 are a stray ETX, an unfinished frame, an empty frame and short noise; 4 and
        // 5 both fall to default, so about a third of the pieces are whole frames.
        switch (random.bounded(6)) {
        case 0:
            mixed += QByteArray("xx") + etx();
            break;
        case 1:
            mixed += stx("garbage");
            break;
        case 2:
            mixed += stx(etx());
            break;
        case 3: {
            // The values 0 to 5 include STX (2) and ETX (3), so even a few bytes of this noise
            // tend to contain frame marks. Noise over all 256 values would rarely do so.
            QByteArray noise(int(random.bounded(1, 40)), Qt::Uninitialized);
            for (char &c : noise)
                c = char(random.bounded(6));
            mixed += noise;
            break;
        }
        default:
            mixed += frameOf("AR00" + QByteArray(int(random.bounded(0, 600)), 'A'));
        }
    }
    // Payloads grow from 4 to 601 characters, so the frame borders keep shifting against the chunk
    // borders.
    QByteArray frames;
    for (int i = 0; i < 200; ++i)
        frames += frameOf("SR00" + QByteArray(i * 3, char('0' + i % 10)));
    const QByteArray oversized
        = frameOf("AR00") + stx(QByteArray(70000, 'P')) + frameOf("SR0000") + QByteArray(5, 'q');

    const QList<QPair<const char *, QByteArray>> streams{
        {"frames", frames}, {"mixed", mixed}, {"oversized", oversized}};
    for (const auto &named : streams) {
        // A chunk of 1 << 20 bytes is longer than any of the three streams, so in those rows the
        // whole stream is appended at once and all frames are cut from a single buffer.
        for (int chunk : {1, 5, 64, 1460, 4096, 1 << 20})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 in chunks of %2").arg(named.first).arg(chunk)))
                << named.second << chunk;
    }
}

// A receive buffer kept across chunks cuts the same frames, reports the same
// errors and keeps the same bytes as a byte buffer that starts afresh on
// every call.
void TestFraming::receiveBufferCutsAsAByteBuffer()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, chunkSize);

    // One codec for each buffer, so that the signals of the two sides can be recorded apart and
    // compared one by one.
    SafetyProtocolFormat bytesFormat;
    SafetyProtocolFormat keptFormat;
    QSignalSpy bytesErrors(&bytesFormat, &SafetyProtocolFormat::errorDetected);
    QSignalSpy keptErrors(&keptFormat, &SafetyProtocolFormat::errorDetected);
    QSignalSpy bytesTexts(&bytesFormat, &SafetyProtocolFormat::error);
    QSignalSpy keptTexts(&keptFormat, &SafetyProtocolFormat::error);

    QByteArray bytes;
    FrameReceiveBuffer kept;
    int cut = 0;
    for (int at = 0; at < stream.size(); at += chunkSize) {
        const QByteArray chunk = stream.mid(at, chunkSize);
        bytes += chunk;
        kept.append(chunk);
        for (;;) {
            const QByteArray expected = bytesFormat.extractFrame(bytes, true);
            // Both sides are compared before the loop can end, so the call that finds no frame is
            // checked too, along with the bytes it leaves. That is where stray bytes and oversized
            // starts are dropped.
            QCOMPARE(keptFormat.extractFrame(kept, true), expected);
            QCOMPARE(kept.bytes(), bytes);
            QCOMPARE(kept.size(), bytes.size());
            if (expected.isEmpty())
                break;
            ++cut;
        }
    }
    // Without this, two sides that never cut anything would agree and the test would pass.
    QVERIFY(cut > 0);
    // Equal counts first, so that the index in the loop below is valid for both spies.
    QCOMPARE(keptErrors.count(), bytesErrors.count());
    for (int i = 0; i < bytesErrors.count(); ++i)
        QCOMPARE(keptErrors.at(i), bytesErrors.at(i));
    QCOMPARE(keptTexts.count(), bytesTexts.count());
    for (int i = 0; i < bytesTexts.count(); ++i)
        QCOMPARE(keptTexts.at(i), bytesTexts.at(i));
}

void TestFraming::receiveBufferKeepsItsBytesAcrossCompaction()
{
    FrameReceiveBuffer buffer;
    // A plain QByteArray goes through the same appends and removals and serves as the model; after
    // each round every query has to give the same answer on both.
    QByteArray expected;
    QRandomGenerator random(99);
    for (int round = 0; round < 500; ++round) {
        QByteArray chunk(int(random.bounded(0, 50)), Qt::Uninitialized);
        for (char &c : chunk)
            c = char(random.bounded(256));
        buffer.append(chunk);
        expected += chunk;
        // The bound is exclusive, so adding one allows the removal of everything. Zero is possible
        // as well, and then just the append counts.
        const int taken = int(random.bounded(expected.size() + 1));
        buffer.remove(taken);
        expected.remove(0, taken);
        QCOMPARE(buffer.bytes(), expected);
        QCOMPARE(buffer.isEmpty(), expected.isEmpty());
        const char probe = char(random.bounded(256));
        QCOMPARE(buffer.indexOf(probe), expected.indexOf(probe));
        QCOMPARE(buffer.lastIndexOf(probe), expected.lastIndexOf(probe));
        // An empty buffer has no valid start position, so the searches from an offset are left out
        // for it.
        if (!expected.isEmpty()) {
            const int from = int(random.bounded(expected.size()));
            QCOMPARE(buffer.indexOf(probe, from), expected.indexOf(probe, from));
            QCOMPARE(buffer.lastIndexOf(probe, from), expected.lastIndexOf(probe, from));
            // From the last seven bytes on, fewer than seven remain; the result then has to be cut
            // at the end as QByteArray does it.
            QCOMPARE(buffer.mid(from, 7), expected.mid(from, 7));
        }
        // Has to equal a search from the first byte after every mix of appends and removals,
        // including a removal that takes the previously found ETX away.
        QCOMPARE(buffer.indexOfEnd(SafetyProtocolFormat::ETX),
                 expected.indexOf(SafetyProtocolFormat::ETX));
    }
    buffer.clear();
    QVERIFY(buffer.bytes().isEmpty());
}

void TestFraming::parse_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<ErrorList>("errors");

    const QByteArray ar = contentOf("AR00");
    QByteArray lowerCrc = contentOf("SR0A");
    // Guards the row itself: a CRC made of digits alone would look the same in lower case, and the
    // row would then test a valid content.
    QVERIFY(lowerCrc.right(4) != lowerCrc.right(4).toLower());
    lowerCrc = lowerCrc.left(lowerCrc.size() - 4) + lowerCrc.right(4).toLower();
    QByteArray badCrc = ar;
    // Index 5 is the second header letter, behind four LEN digits and the "A". LEN still fits, so
    // the CRC is the one check that can fail.
    badCrc[5] = 'X';

    // Frames whose LEN says 0x0010 around a six-character payload, and one
    // character more; and one whose LEN is not hexadecimal.
    auto withCrc = [](const QByteArray &body) {
        // A correct CRC for whatever body is passed, so the rows with a wrong LEN fail for their
        // length and not for their CRC.
        return body + VCRC16Calculator().checksum(body, 4);
    };
    const int crcError = SafetyProtocolFormat::CRCError;
    const int sizeError = SafetyProtocolFormat::CommandSizeError;
    const int minError = SafetyProtocolFormat::CommandMinError;

    QTest::newRow("good, twelve characters")
        << ar << QByteArray("AR") << QByteArray("00") << ErrorList();
    QTest::newRow("LEN 0010, ten characters")
        << withCrc("0010SR0000") << QByteArray("SR") << QByteArray("0000") << ErrorList();
    // LEN says 16, but seven payload characters make a frame of 7 + 10 = 17, hence a size error
    // although the CRC is right.
    QTest::newRow("LEN 0010, eleven characters")
        << withCrc("0010SR00001") << QByteArray() << QByteArray() << ErrorList{sizeError};
    QTest::newRow("LEN not hexadecimal")
        << withCrc("00G0SR0000") << QByteArray() << QByteArray() << ErrorList{sizeError};
    QTest::newRow("lower-case CRC")
        << lowerCrc << QByteArray() << QByteArray() << ErrorList{crcError};
    QTest::newRow("corrupted byte")
        << badCrc << QByteArray() << QByteArray() << ErrorList{crcError};
    // A content needs at least twelve characters: four for LEN, four for the payload and four for
    // the CRC. One less is refused as too short.
    QTest::newRow("eleven characters")
        << QByteArray("000BAR0A012") << QByteArray() << QByteArray() << ErrorList{minError};
}

void TestFraming::parse()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, data);
    QFETCH(ErrorList, errors);

    SafetyProtocolFormat format;
    QSignalSpy failures(&format, &SafetyProtocolFormat::errorDetected);
    const auto parsed = format.parse(content);
    QCOMPARE(parsed.first, header);
    QCOMPARE(parsed.second, data);
    QCOMPARE(errorTypes(failures), errors);
    // For CRC and minimum errors the signal carries the whole content as received. Size errors are
    // left out of this comparison.
    if (!errors.isEmpty() && errors.first() != SafetyProtocolFormat::CommandSizeError)
        QCOMPARE(failures.first().at(1).toByteArray(), content);
}

void TestFraming::parseReportsTexts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("texts");

    const QByteArray eleven = QByteArray("0010SR00001");
    const QByteArray elevenCrc = VCRC16Calculator().checksum(eleven, 4);
    QByteArray bad = contentOf("AR00");
    const QByteArray goodCrc = bad.right(4);
    bad.chop(4);
    // The false CRC consists of QString::arg markers. Text put together with chained arg calls
    // would fill them in and garble the message, so they have to come out literally.
    bad += "%2%1";

    // Two signals in a row, each with a header and a text: first the received data, here without
    // its CRC, then the error itself.
    QTest::newRow("size") << eleven + elevenCrc
                          << QStringList{"data", QString::fromLatin1(eleven), "Commandsize error",
                                         "cmd:0010SR00001 raw:16 correct:10"};
    QTest::newRow("CRC, placeholders in the reply stay text")
        << bad
        << QStringList{"data", QString::fromLatin1(bad), "CRC error",
                       "raw:%2%1, correct:" + QString::fromLatin1(goodCrc)};
    // Eleven characters send errorDetected, as parse_data shows, but no error signal with a text.
    QTest::newRow("too short has no text") << QByteArray("0123456789A") << QStringList();
}

void TestFraming::parseReportsTexts()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, texts);

    SafetyProtocolFormat format;
    QSignalSpy errors(&format, &SafetyProtocolFormat::error);
    format.parse(content);
    QStringList seen;
    // Header and text go into one flat list, so the comparison also fixes the order of the signals
    // and notices an extra one.
    for (const QList<QVariant> &args : errors)
        seen << args.at(0).toString() << args.at(1).toString();
    QCOMPARE(seen, texts);
}

// A count of 0, or one beyond the text, takes the whole text; otherwise it picks that many digits
// from the left or from the right.
void TestFraming::hexField_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<int>("expected");

    QTest::newRow("whole") << QByteArray("000E") << 0 << false << 14;
    QTest::newRow("first two") << QByteArray("12AB") << 2 << false << 0x12;
    QTest::newRow("last two") << QByteArray("12AB") << 2 << true << 0xAB;
    QTest::newRow("count beyond size") << QByteArray("1F") << 4 << false << 0x1F;
    QTest::newRow("lower case") << QByteArray("ff") << 0 << false << 255;
    QTest::newRow("no digit at all") << QByteArray("zz") << 0 << false << 0;
    // One bad character makes the whole field 0, not the 1 that could be read before it. A caller
    // therefore cannot tell a malformed field from a real zero by the result.
    QTest::newRow("partly hexadecimal") << QByteArray("1G") << 0 << false << 0;
    QTest::newRow("empty") << QByteArray() << 0 << false << 0;
    QTest::newRow("sign") << QByteArray("-1") << 0 << false << 0;
    QTest::newRow("spaces") << QByteArray(" 1") << 0 << false << 0;
    QTest::newRow("prefix") << QByteArray("0x1") << 0 << false << 0;
    // Eight digits fill the int bit by bit, so FFFFFFFF is -1; a ninth digit no longer fits and
    // gives 0.
    QTest::newRow("eight digits keep their bits") << QByteArray("FFFFFFFF") << 0 << false << -1;
    QTest::newRow("nine digits") << QByteArray("100000000") << 0 << false << 0;
}

void TestFraming::hexField()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(bool, fromRight);
    QFETCH(int, expected);
    QCOMPARE(SafetyProtocolFormat::hexField(text, count, fromRight), expected);
}

// Four digits are read as a signed 16-bit number: FFFE is 65534, and 65534 - 65536 = -2. Fewer
// digits are not sign-extended, so "A" is 10.
void TestFraming::hexToShort_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("FFFE") << QByteArray("FFFE") << -2;
    QTest::newRow("FFFF") << QByteArray("FFFF") << -1;
    QTest::newRow("8000") << QByteArray("8000") << -32768;
    QTest::newRow("7FFF") << QByteArray("7FFF") << 32767;
    QTest::newRow("short text") << QByteArray("A") << 10;
    QTest::newRow("not hexadecimal") << QByteArray("FFFX") << 0;
}

void TestFraming::hexToShort()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(int(SafetyProtocolFormat::hexToShort(text)), expected);
}

void TestFraming::wideHexHelpers()
{
    // Five digits no longer wrap to a negative value as four do in hexToShort: FFFFF stays
    // 1048575.
    QCOMPARE(SafetyProtocolFormat::hexToLong("FFFFF"), 1048575L);
    QCOMPARE(SafetyProtocolFormat::hexToLong("X"), 0L);
    QCOMPARE(SafetyProtocolFormat::hexToLongLong("7FFFFFFFFFFFFFFF"),
             std::numeric_limits<qint64>::max());
    QCOMPARE(SafetyProtocolFormat::hexToLongLong("123456789AB"), Q_INT64_C(0x123456789AB));
    // Seventeen digits exceed 64 bits and give 0, the same answer as for text that is not
    // hexadecimal.
    QCOMPARE(SafetyProtocolFormat::hexToLongLong("10000000000000000"), Q_INT64_C(0));
}

// The width pads but never cuts, so a value too large for its field makes the text longer: 0x12345
// at width 4 gives five digits and would shift all that follows in a payload. Negative values come
// out as eight digits.
void TestFraming::toHexText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("padded") << 14 << 4 << QByteArray("000E");
    QTest::newRow("upper case") << 0xabc << 2 << QByteArray("ABC");
    QTest::newRow("never cut") << 0x12345 << 4 << QByteArray("12345");
    QTest::newRow("zero") << 0 << 2 << QByteArray("00");
    QTest::newRow("negative") << -1 << 4 << QByteArray("FFFFFFFF");
}

void TestFraming::toHexText()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QByteArray, expected);
    QCOMPARE(SafetyProtocolFormat::toHexText(value, width), expected);
}

void TestFraming::errorNames()
{
    QCOMPARE(SafetyProtocolFormat::errorName(SafetyProtocolFormat::STXLackError),
             QStringLiteral("STXLackError"));
    QCOMPARE(SafetyProtocolFormat::errorName(SafetyProtocolFormat::CRCError),
             QStringLiteral("CRCError"));
    QCOMPARE(SafetyProtocolFormat::errorName(SafetyProtocolFormat::CommandSizeError),
             QStringLiteral("CommandSizeError"));
    QCOMPARE(SafetyProtocolFormat::errorName(SafetyProtocolFormat::CommandMinError),
             QStringLiteral("CommandMinError"));
    // The enum must be registered under this exact name for Qt to carry it in a QVariant by name,
    // as recording or queueing errorDetected requires.
    QVERIFY(QMetaType::type("SafetyProtocolFormat::FormatErrorType") != QMetaType::UnknownType);
}

ZW_TEST_GUILESS_MAIN(TestFraming)
#include "tst_framing.moc"
