/*
 * Feeds framed replies to the protocol object and checks what becomes of them. While the log is
 * active the raw bytes are gathered as they come; a copy then picks out the wanted frames, and the
 * checksum form of that copy also loses the excluded fields. Damaged or shortened frames must not
 * hide good ones beside them, nor make the field removal reach past the buffer. A separate table
 * covers whether a reply belongs to the awaited request.
 */
#include "replyechomatcher.h"
#include "safetycatprotocol.h"
#include "support_protocolharness.h"
#include "testprogram.h"

#include <QTest>

// The raw reply log behind the configuration checksum, the fields the
// checksum leaves out, and the matching of echoing replies.
class TestReplyLog : public QObject
{
    Q_OBJECT

private slots:
    void logCopyKeepsFirstArrivals();
    void logCopyEndsOnDamagedLogs_data();
    void logCopyEndsOnDamagedLogs();
    void excludedFieldsOfSr02();
    void excludedFieldsOfSr07();
    void excludedFieldsStayInsideBuffer_data();
    void excludedFieldsStayInsideBuffer();
    void echoMatching_data();
    void echoMatching();
};

namespace {

// Wraps a payload as it travels: STX, four length digits, the payload, a checksum of four
// characters and ETX. The expected values in the tests below cut the frames by these offsets.
QByteArray framed(const QByteArray &payload)
{
    return ProtocolHarness::frame(payload);
}

QByteArray sensingReply(char fill)
{
    return framed(QByteArrayLiteral("SR0000") + QByteArray(22, fill));
}

} // namespace

void TestReplyLog::logCopyKeepsFirstArrivals()
{
    const QByteArray sensing = sensingReply('1');
    const QByteArray areaCount = framed(QByteArrayLiteral("SR0100") + QByteArray(1056, '2'));
    const QByteArray udp = framed(QByteArrayLiteral("SR0200") + QByteArray(45, '3'));
    const QByteArray version = framed(QByteArrayLiteral("VR1000") + "a,b,c,0,d,e,f");
    const QByteArray normal = framed("NM0000");
    const QByteArray configurationId = framed(QByteArrayLiteral("SR1800") + QByteArray(16, '4'));

    SafetyCatProtocol protocol;
    protocol.startReplyLog();
    QVERIFY(protocol.isReplyLogActive());
    // Resent requests give repeated replies, possibly with other content.
    for (const QByteArray &chunk : {version, sensing, sensing, areaCount, sensingReply('9'), normal,
                                    configurationId, udp, areaCount})
        protocol.ondataRecived(chunk);
    protocol.stopReplyLog();
    protocol.ondataRecived(framed("CC0000"));

    // Version, normal mode and SR18 frames are left out. A repeat is dropped by its kind, not its
    // content: the sensing reply filled with 9 loses to the earlier one filled with 1. The order
    // is that of first arrival, so udp comes last.
    QCOMPARE(protocol.replyLogCopy(), sensing + areaCount + udp);
    QCOMPARE(protocol.replyLogCopyForCrc(),
             SafetyProtocol::removeCrcExcludedFields(sensing + areaCount + udp));
    protocol.clearReplyLog();
    QVERIFY(protocol.replyLog().isEmpty());
    QVERIFY(protocol.replyLogCopy().isEmpty());
}

void TestReplyLog::logCopyEndsOnDamagedLogs_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("copy");
    const QByteArray sensing = sensingReply('1');
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("no frame") << QByteArray("garbage") << QByteArray();
    QTest::newRow("lone STX") << QByteArray("\x02") << QByteArray();
    // A start whose length cannot be used is passed over, and the search goes on to the good frame
    // behind it.
    QTest::newRow("length not hexadecimal") << QByteArray("\x02ZZZZSR00") + sensing << sensing;
    // The literal is split because a hex escape takes in all hex digits that follow it, so the
    // zeros of the length would become part of the STX character.
    QTest::newRow("length zero") << QByteArray("\x02"
                                               "0000SR0000")
                                        + sensing
                                 << sensing;
    QTest::newRow("length past the log") << sensing
                                                + QByteArray("\x02"
                                                             "FFFFSR01")
                                         << sensing;
    QTest::newRow("truncated duplicate") << sensing + sensing.left(20) << sensing;
    // VR10 stands inside the data and not at the head of the payload, so it must not get the frame
    // left out as a version reply.
    QTest::newRow("version text in data")
        << framed(QByteArrayLiteral("SR0700") + "VR10 text") << framed("SR0700VR10 text");
}

void TestReplyLog::logCopyEndsOnDamagedLogs()
{
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, copy);
    SafetyCatProtocol protocol;
    protocol.startReplyLog();
    protocol.ondataRecived(log);
    // The log itself stays byte for byte what arrived, damage included; sorting out happens only
    // in the copy.
    QCOMPARE(protocol.replyLog(), log);
    QCOMPARE(protocol.replyLogCopy(), copy);
}

// Of 45 data characters the first 5 stay and the last 40 go, together with the four checksum
// characters, so the frame shrinks by 44. Frames on both sides show whether the cut keeps to its
// own frame.
void TestReplyLog::excludedFieldsOfSr02()
{
    const QByteArray kept = QByteArray("192168000010");
    const QByteArray excluded = QByteArray(33, 'X') + "YYYYYYY";
    const QByteArray udp = framed(QByteArrayLiteral("SR0200") + kept.left(5) + excluded);
    QCOMPARE(excluded.size(), 40);
    const QByteArray before = framed("NM0000");
    const QByteArray after = sensingReply('1');

    const QByteArray result = SafetyProtocol::removeCrcExcludedFields(before + udp + after);
    // The frame keeps its head and the data ahead of the excluded tail, and
    // its ETX; the frames around it are untouched.
    const QByteArray expected = udp.left(1 + 4 + 6 + 5) + QByteArray(1, '\x03');
    QCOMPARE(result, before + expected + after);
}

void TestReplyLog::excludedFieldsOfSr07()
{
    QByteArray data;
    // Running letters make a cut at the wrong place visible; with a single fill character only the
    // length would tell.
    for (int i = 0; i < 384; ++i)
        data += char('A' + i % 26);
    const QByteArray info = framed(QByteArrayLiteral("SR0700") + data);
    const QByteArray result = SafetyProtocol::removeCrcExcludedFields(info);

    // Payload characters 134 to 261 and the CRC are gone.
    const QByteArray payload = QByteArrayLiteral("SR0700") + data;
    // The length digits within info.left(5) stay as they were and no longer describe the shortened
    // frame. Of 390 payload characters, 134 stay before the gap and 128 after it; with STX, the
    // digits and ETX that makes 268 bytes out of 400.
    const QByteArray expected = info.left(5) + payload.left(134) + payload.mid(262) + '\x03';
    QCOMPARE(result, expected);
    QCOMPARE(result.size(), info.size() - 128 - 4);

    // Only the first frame of each kind loses its fields.
    QCOMPARE(SafetyProtocol::removeCrcExcludedFields(info + info), expected + info);
}

void TestReplyLog::excludedFieldsStayInsideBuffer_data()
{
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<QByteArray>("result");
    const QByteArray info = framed(QByteArrayLiteral("SR0700") + QByteArray(384, 'i'));
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("header at the start") << QByteArray("SR02SR07") << QByteArray("SR02SR07");
    QTest::newRow("length not hexadecimal")
        << QByteArray("\x02ZZZZSR0200abc\x03") << QByteArray("\x02ZZZZSR0200abc\x03");
    // The frame claims more than there is: only what is there goes.
    QTest::newRow("SR02 tail past the end") << QByteArray("\x02"
                                                          "0040SR0200abcdef")
                                            << QByteArray("\x02"
                                                          "0040SR0200abcdef");
    // Behind offset 139 only 61 of the 128 excluded characters exist; those go, and the removal
    // ends with the buffer.
    QTest::newRow("SR07 cut short") << info.left(200) << info.left(5 + 134);
    // The stated length of 12 is too short for a tail of 40 characters. Just the two characters
    // after SR02 go, and the header itself survives.
    QTest::newRow("SR02 length too small") << QByteArray("\x02"
                                                         "000CSR0200abcdef\x03")
                                           << QByteArray("\x02"
                                                         "000CSR02abcdef\x03");
}

void TestReplyLog::excludedFieldsStayInsideBuffer()
{
    QFETCH(QByteArray, frames);
    QFETCH(QByteArray, result);
    QCOMPARE(SafetyProtocol::removeCrcExcludedFields(frames), result);
}

void TestReplyLog::echoMatching_data()
{
    QTest::addColumn<QByteArray>("awaited");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("match");
    const int answers = ReplyEchoMatcher::Answers;
    const int stale = ReplyEchoMatcher::Stale;
    QTest::newRow("setting read") << QByteArray("SR06") << QByteArray("SR0600data") << answers;
    QTest::newRow("other setting read") << QByteArray("SR06") << QByteArray("SR0700data") << stale;
    // A write is echoed with its data: the awaited bytes must lead the reply, which may go on with
    // more, here 00.
    QTest::newRow("setting write") << QByteArray("SW04dd") << QByteArray("SW04dd00") << answers;
    QTest::newRow("error log") << QByteArray("ER02") << QByteArray("ER0200log") << answers;
    QTest::newRow("detection log") << QByteArray("DL00") << QByteArray("DL0100log") << stale;
    QTest::newRow("measurement") << QByteArray("AR00") << QByteArray("AR0000scan") << answers;
    QTest::newRow("reference read") << QByteArray("RR01") << QByteArray("RR0200pts") << stale;
    QTest::newRow("reference write") << QByteArray("RW02pts") << QByteArray("RW02pts00") << answers;
    QTest::newRow("zone read") << QByteArray("PR0010") << QByteArray("PR001000") << answers;
    QTest::newRow("other zone read") << QByteArray("WR0010") << QByteArray("WR002000") << stale;
    QTest::newRow("zone write") << QByteArray("MW0050z") << QByteArray("MW0050z00") << answers;
    QTest::newRow("other zone write") << QByteArray("PW0050z") << QByteArray("PW0060z00") << stale;
    QTest::newRow("echo, other header") << QByteArray("SR06") << QByteArray("PR001000") << stale;
    // With an echoing header, a reply is Stale even if nothing is awaited; the plain VR reply
    // further down gives NothingAwaited instead.
    QTest::newRow("echo, nothing awaited") << QByteArray() << QByteArray("SW0000") << stale;
    QTest::newRow("echo cut short") << QByteArray("PR0010") << QByteArray("PR00") << stale;
    QTest::newRow("plain reply") << QByteArray("NM00") << QByteArray("NM0000") << answers;
    QTest::newRow("plain, other header")
        << QByteArray("NM00") << QByteArray("CC0000") << int(ReplyEchoMatcher::OtherHeader);
    QTest::newRow("plain, nothing awaited")
        << QByteArray() << QByteArray("VR1090") << int(ReplyEchoMatcher::NothingAwaited);
    // A plain reply is matched by its two header letters alone, so VR00 answers a request for
    // VR10.
    QTest::newRow("version read") << QByteArray("VR10") << QByteArray("VR0000v") << answers;
}

void TestReplyLog::echoMatching()
{
    QFETCH(QByteArray, awaited);
    QFETCH(QByteArray, reply);
    QFETCH(int, match);
    QCOMPARE(int(ReplyEchoMatcher::match(awaited, reply.left(2), reply.mid(2))), match);
}

ZW_TEST_GUILESS_MAIN(TestReplyLog)
#include "tst_replylog.moc"
