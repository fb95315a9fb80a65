/*
 * Drives a ScannerEmulator over a real TCP connection and checks its replies, its kept state, its
 * request and fault logs and the faults that rules inject. Every test function and data row gets a
 * fresh emulator and client from init(), so no state passes between them. A request goes out
 * through m_client, waitForFrames() lets the reply arrive, and takePayloads() has to empty the
 * buffer before the next wait counts frames. Meanwhile the bytesSent signal fills m_sent and
 * m_sentTimes, which show how the bytes were divided and timed at the sender.
 */
#include "faultrule.h"
#include "safetyprotocolformat.h"
#include "scanneremulator.h"
#include "sourceconfiguration.h"
#include "support_emulatorclient.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>

// Q_OBJECT stands in a source file here, so the moc output has to be included at the end of it. Qt
// Test runs the private slots as tests and pairs a slot with its _data namesake, so the two names
// must change together.
class TestEmulator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listensOnAFreePort();
    void simpleReplies_data();
    void simpleReplies();
    void passwordChangeNeedsSettingMode();
    void historyLimitKeepsTheNewest_data();
    void historyLimitKeepsTheNewest();
    void versionReply();
    void clearedLogsReadEmpty();
    void configurationWrites_data();
    void configurationWrites();
    void writesNeedSettingMode();
    void heldWritesAnswerTheReads();
    void configurationFileTakesTheApplicationsPayloads_data();
    void configurationFileTakesTheApplicationsPayloads();
    void badHeldWritesKeepTheConfiguration_data();
    void badHeldWritesKeepTheConfiguration();
    void defaultRestore_data();
    void defaultRestore();
    void malformedRequests_data();
    void malformedRequests();
    void rejectedRequestFrame();
    void frameFaults_data();
    void frameFaults();
    void delayBeyondTimeout();
    void noReply();
    void splitIntoChunks();
    void mergedWithNextReply();
    void duplicated();
    void unsolicitedFrame();
    void droppedConnection();
    void ruleCounts();
    void ruleTexts_data();
    void ruleTexts();
    void badRuleTexts_data();
    void badRuleTexts();

private:
    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<EmulatorClient> m_client;
    // What the emulator wrote and when, on the emulator's own clock: pauses
    // are made where the bytes are sent, and the client may read them late
    // or together.
    QList<QByteArray> m_sent;
    // Milliseconds on m_sendClock, each belonging to the entry of m_sent at the same index.
    QList<qint64> m_sentTimes;
    QElapsedTimer m_sendClock;
};

// Runs before each test function and again before each of its data rows. The recording of sent
// bytes is connected before a client exists, so m_sent starts with the emulator's first write.
void TestEmulator::init()
{
    m_emulator = std::make_unique<ScannerEmulator>();
    m_sent.clear();
    m_sentTimes.clear();
    m_sendClock.start();
    connect(m_emulator.get(), &ScannerEmulator::bytesSent, this, [this](const QByteArray &bytes) {
        m_sent.append(bytes);
        m_sentTimes.append(m_sendClock.elapsed());
    });
    // Port 0 lets the system pick a free port, so that test programs running side by side do not
    // collide; the client then asks for the number chosen.
    QVERIFY(m_emulator->listen(0));
    m_client = std::make_unique<EmulatorClient>(m_emulator->serverPort());
    QVERIFY(m_client->connected);
    // The client's side of the connection can be up before the emulator has accepted it, so this
    // runs the event loop until the emulator counts the client too.
    QTRY_COMPARE(m_emulator->clientCount(), 1);
}

// The client goes first, so the emulator still exists while its socket is closed.
void TestEmulator::cleanup()
{
    m_client.reset();
    m_emulator.reset();
}

void TestEmulator::listensOnAFreePort()
{
    QVERIFY(m_emulator->serverPort() != 0);
    // A second emulator beside the first gets a port of its own.
    ScannerEmulator second;
    QVERIFY(second.listen(0));
    QVERIFY(second.serverPort() != m_emulator->serverPort());
    // A port in use is refused with a reason.
    ScannerEmulator third;
    QVERIFY(!third.listen(m_emulator->serverPort()));
    QVERIFY(!third.errorString().isEmpty());
}

// A well-formed request comes back as its own text plus a two-character status: "NM00" gives
// "NM0000". Status 00 is acceptance. Status 60 is a refusal, here for a wrong password and for a
// password change outside setting mode.
void TestEmulator::simpleReplies_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("normal mode") << QByteArray("NM00") << QByteArray("NM0000");
    QTest::newRow("default settings") << QByteArray("DS00") << QByteArray("DS0000");
    QTest::newRow("flash start") << QByteArray("FS00") << QByteArray("FS0000");
    QTest::newRow("flash end") << QByteArray("FE00") << QByteArray("FE0000");
    QTest::newRow("flash end, confirm") << QByteArray("FE01") << QByteArray("FE0100");
    QTest::newRow("flash end, discard") << QByteArray("FE02") << QByteArray("FE0200");
    QTest::newRow("error clear") << QByteArray("EC00") << QByteArray("EC0000");
    QTest::newRow("detection clear") << QByteArray("DC00") << QByteArray("DC0000");
    QTest::newRow("checksum") << QByteArray("CC00") << QByteArray("CC0000");
    QTest::newRow("setting mode") << QByteArray("SM00000000") << QByteArray("SM0000000000");
    QTest::newRow("setting mode, wrong password")
        << QByteArray("SM12345678") << QByteArray("SM1234567860");
    QTest::newRow("password change outside setting mode")
        << QByteArray("UW00abcdefgh") << QByteArray("UW00abcdefgh60");
}

void TestEmulator::simpleReplies()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    m_client->request(request);
    QVERIFY(m_client->waitForFrames(1));
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>{reply});
    // The log holds the bare payload, without framing. A refusal with status 60 is a proper
    // answer, so it is logged like the others and adds nothing to protocolFaults().
    QCOMPARE(m_emulator->requestLog(), QList<QByteArray>{request});
    QVERIFY(m_emulator->protocolFaults().isEmpty());
}

// Sends seven requests without waiting in between, so the replies must also come in request order.
// The new password counts from the "UW" on: after "NM00" has left setting mode, the old password
// gets status 60 and the new one 00.
void TestEmulator::passwordChangeNeedsSettingMode()
{
    for (const QByteArray &request :
         {QByteArray("SM00000000"), QByteArray("UW00n3wpassw"), QByteArray("NM00"),
          QByteArray("SM00000000"), QByteArray("SMn3wpassw"), QByteArray("FS00"),
          QByteArray("FE01")})
        m_client->request(request);
    QVERIFY(m_client->waitForFrames(7));
    QCOMPARE(m_client->takePayloads(),
             QList<QByteArray>({"SM0000000000", "UW00n3wpassw00", "NM0000", "SM0000000060",
                                "SMn3wpassw00", "FS0000", "FE0100"}));
    QCOMPARE(m_emulator->state().password, QByteArray("n3wpassw"));
    // The second successful "SM" opened setting mode again, and neither "FS00" nor "FE01" closes
    // it.
    QVERIFY(m_emulator->state().settingMode);
    // The 1 is the sub-code of "FE01", the last flash end received. That request also ended the
    // writing which "FS00" had begun.
    QCOMPARE(m_emulator->state().lastFlashEndStatus, 1);
    QVERIFY(!m_emulator->state().flashWriting);
    QCOMPARE(m_emulator->requestLog().size(), 7);
}

// A limit of 0 keeps everything. The limit applies to requests and faults separately: with three,
// the log keeps "FS00", "YY00" and "FE01", while both faults fit and stay, although the request
// "ZZ00" is gone. With one, the fault of "YY00" remains beside the request "FE01".
void TestEmulator::historyLimitKeepsTheNewest_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<QByteArray>>("kept");
    QTest::addColumn<int>("faults");
    const QList<QByteArray> all{"NM00", "ZZ00", "FS00", "YY00", "FE01"};
    QTest::newRow("no limit") << 0 << all << 2;
    QTest::newRow("three") << 3 << all.mid(2) << 2;
    QTest::newRow("one") << 1 << all.mid(4) << 1;
    QTest::newRow("above the count") << 50 << all << 2;
}

void TestEmulator::historyLimitKeepsTheNewest()
{
    QFETCH(int, limit);
    QFETCH(QList<QByteArray>, kept);
    QFETCH(int, faults);
    m_emulator->setHistoryLimit(limit);
    // Two requests without a reply table: two faults.
    for (const QByteArray &request : {QByteArray("NM00"), QByteArray("ZZ00"), QByteArray("FS00"),
                                      QByteArray("YY00"), QByteArray("FE01")})
        m_client->request(request);
    QVERIFY(m_client->waitForFrames(5));
    QCOMPARE(m_emulator->requestLog(), kept);
    QCOMPARE(m_emulator->protocolFaults().size(), faults);
    // Trimming drops the oldest fault first, so the one for "YY00" is last under every limit.
    QVERIFY(m_emulator->protocolFaults().last().contains(QLatin1String("YY")));
    // The count of requests received goes on past the trimmed and the
    // cleared ones.
    QCOMPARE(m_emulator->requestsReceived(), 5);
    m_emulator->clearRequestLog();
    // The five replies are still in the client's buffer. Without taking them out, ask() would
    // return at once with the first old reply instead of waiting for its own.
    m_client->takePayloads();
    QVERIFY(!m_client->ask("NM00").isEmpty());
    QCOMPARE(m_emulator->requestLog(), QList<QByteArray>{"NM00"});
    QCOMPARE(m_emulator->requestsReceived(), 6);
}

// The payload is "VR10", status 00 and seven fields separated by commas, so the fields begin at
// character 6.
void TestEmulator::versionReply()
{
    m_client->request("VR10");
    QVERIFY(m_client->waitForFrames(1));
    const QList<QByteArray> payloads = m_client->takePayloads();
    QCOMPARE(payloads.size(), 1);
    const QByteArray reply = payloads.first();
    QVERIFY(reply.startsWith("VR1000"));
    // Data after the header: from 111 to 119 characters.
    QVERIFY2(reply.size() - 2 >= 111 && reply.size() - 2 <= 119, reply.constData());
    const QList<QByteArray> fields = reply.mid(6).split(',');
    QCOMPARE(fields.size(), 7);
    QCOMPARE(fields.at(3), QByteArray("0"));
    // The name may be padded with blanks, so they are trimmed before the comparison.
    QCOMPARE(fields.at(0).trimmed(), QByteArray("QXR-50EC"));
    QVERIFY(m_emulator->protocolFaults().isEmpty());
}

// After "EC" and "DC" the next "ER02" and "DL00" read empty logs.
void TestEmulator::clearedLogsReadEmpty()
{
    // The logs are set directly in the emulator's state, since they have to hold something before
    // clearing them can show an effect.
    m_emulator->state().logs.currentErrors = {0x12, 0x34};
    m_emulator->state().logs.pastErrors = {0x56};
    DetectionEntry detection;
    detection.areaNumber = 3;
    detection.time = 7;
    m_emulator->state().logs.detections = {detection, detection};

    m_client->request("ER02");
    m_client->request("DL00");
    QVERIFY(m_client->waitForFrames(2));
    const QList<QByteArray> before = m_client->takePayloads();
    QCOMPARE(before.size(), 2);
    // After "ER02" and status 00 each error code takes four hexadecimal digits, so 0x12 and 0x34
    // read "0012" and "0034".
    QCOMPARE(before.at(0).mid(0, 14), QByteArray("ER020000120034"));
    // The record of area 3 counts areas from 0.
    QCOMPARE(before.at(1).mid(0, 8), QByteArray("DL000002"));

    // The four requests go out together. The emulator has to handle them in order, or the reads
    // could still show the old entries.
    m_client->request("EC00");
    m_client->request("DC00");
    m_client->request("ER02");
    m_client->request("DL00");
    QVERIFY(m_client->waitForFrames(4));
    const QList<QByteArray> after = m_client->takePayloads();
    QCOMPARE(after.size(), 4);
    QCOMPARE(after.at(0), QByteArray("EC0000"));
    QCOMPARE(after.at(1), QByteArray("DC0000"));
    // Clearing does not shorten the reply. Its first 6 characters are "ER02" and the status, and
    // the rest keeps the length it had before, now filled with zeros.
    QCOMPARE(after.at(2), QByteArray("ER0200") + QByteArray(before.at(0).size() - 6, '0'));
    // The detection log is read as 30 records of 76 characters, an empty one being "FFFF" and 72
    // zeros. The whole reply is thus 6 + 30 * 76 = 2286 characters long.
    QByteArray emptyRing;
    for (int i = 0; i < 30; ++i)
        emptyRing += QByteArrayLiteral("FFFF") + QByteArray(72, '0');
    QCOMPARE(after.at(3), QByteArray("DL0000") + emptyRing);
    // The counters rise by one for each clear request and are not affected by the reads.
    QCOMPARE(m_emulator->state().errorLogClearCount, 1);
    QCOMPARE(m_emulator->state().detectionLogClearCount, 1);
}

// The reply length is the full request plus two status characters: the sensing row has 4 + 22 + 2
// = 28. Zone rows have 14 characters before the points, giving 14 + 4324 + 2 = 4340. Rows that
// leave the points out expect the same length as a full write.
void TestEmulator::configurationWrites_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("replyLength");

    // The points are 1081 steps of four characters each, 4324 in all. A letter is used because
    // omitted points are filled with '0', so written and filled data cannot be confused.
    const QByteArray points = QByteArray(4324, 'A');
    QTest::newRow("sensing") << QByteArray("SW00") + QByteArray(22, '1') << 28;
    QTest::newRow("comment block 4") << QByteArray("SW0B") + QByteArray(4096, ' ') << 4102;
    QTest::newRow("area sequence") << QByteArray("SW10") + QByteArray(3522, '0') << 3528;
    QTest::newRow("configuration id") << QByteArray("SW18") + QByteArray(16, '7') << 22;
    QTest::newRow("encoder basic") << QByteArray("SW19") + QByteArray(528, '0') << 534;
    QTest::newRow("encoder speed 16") << QByteArray("SW29") + QByteArray(2816, '0') << 2822;
    QTest::newRow("protection zone") << QByteArray("PW00500302FF00") + points << 4340;
    QTest::newRow("warning zone without points") << QByteArray("WW0AF0030200FF") << 4340;
    QTest::newRow("muting zone") << QByteArray("MW00000302"
                                               "0000")
                                        + points
                                 << 4340;
    QTest::newRow("reference centre") << QByteArray("RW00006401") + points << 4336;
    // Disabling the reference centre leaves out more than the points: 4336 - 2 - 4 = 4330
    // characters are filled in, six of them standing where the enabled row has "006401".
    QTest::newRow("reference centre disabled") << QByteArray("RW00") << 4336;
    QTest::newRow("reference outer edge") << QByteArray("RW02") + points << 4330;
    QTest::newRow("reference inner edge disabled") << QByteArray("RW01") << 4330;
}

// Sends one write in setting mode, checks the echo in the reply and then looks into the
// configuration image for what was stored.
void TestEmulator::configurationWrites()
{
    QFETCH(QByteArray, request);
    QFETCH(int, replyLength);
    // Set directly instead of through "SM", so that the only frame to wait for is the reply to the
    // write.
    m_emulator->state().settingMode = true;
    m_client->request(request);
    QVERIFY(m_client->waitForFrames(1));
    const QList<QByteArray> payloads = m_client->takePayloads();
    QCOMPARE(payloads.size(), 1);
    const QByteArray reply = payloads.first();
    QCOMPARE(reply.size(), replyLength);
    QVERIFY(reply.endsWith("00"));
    // The echo repeats the request; points left out come back empty.
    const QByteArray echo = reply.chopped(2);
    QVERIFY(echo.startsWith(request));
    // Whatever follows the request's own text has to be '0' throughout. For "RW01" the echo has
    // 4328 characters, of which 4324 are filling; for a complete write the rest is empty and the
    // check holds with 0 on both sides.
    QVERIFY(echo.mid(request.size()).count('0') == echo.size() - request.size());
    QVERIFY2(m_emulator->protocolFaults().isEmpty(),
             qPrintable(m_emulator->protocolFaults().join('\n')));

    // What was written is kept for the reads.
    const ConfigurationImage &image = m_emulator->state().image;
    const QByteArray command = request.left(2);
    if (command == "SW") {
        // Settings are kept under their two-character sub-code, without command or sub-code in the
        // value: "SW18" followed by sixteen '7' is stored as "18" with the sixteen characters.
        QCOMPARE(image.settings.value(request.mid(2, 2)), request.mid(4));
    } else if (command == "RW") {
        // Compared with the echo and not with the request, because a disabled reference zone is
        // stored with its filling zeros. The same goes for the zones below.
        QCOMPARE(image.referenceZones[request.mid(2, 2).toInt()], echo.mid(4));
    } else {
        const int kind = command == "PW"   ? ConfigurationImage::Protection
                         : command == "WW" ? ConfigurationImage::Warning
                                           : ConfigurationImage::Muting;
        // The zone number is hexadecimal and sits at characters 3 and 4, one place after the
        // sub-code begins. "PW0050..." gives "05", zone 5, and "WW0AF0..." gives "AF", zone 175.
        // The stored value starts after character 5.
        const int zone = request.mid(3, 2).toInt(nullptr, 16);
        QCOMPARE(image.zones[kind].value(zone), echo.mid(6));
    }
}

// A well-formed write outside setting mode is echoed with status 60, and the image must stay as
// empty as it began.
void TestEmulator::writesNeedSettingMode()
{
    const QByteArray request = QByteArray("SW03") + "0012";
    m_client->request(request);
    QVERIFY(m_client->waitForFrames(1));
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>{request + "60"});
    QVERIFY(m_emulator->state().image.settings.isEmpty());
}

// What a configuration file gives the emulator to start with is answered
// as if it had been written, outside setting mode too.
void TestEmulator::heldWritesAnswerTheReads()
{
    const QByteArray muting = QByteArray("0100002207D007D0").repeated(8);
    // Four characters for each of 1081 steps. The replacement is as long as what it replaces, so
    // the total stays 4324, and it changes steps 100 and 101 (400 / 4 = 100). Two unlike values
    // make a shifted or reordered reply fail.
    QByteArray points = QByteArray("0000").repeated(1081);
    points.replace(400, 8, "83E80384");
    QString error;
    // The empty payload in the middle must be passed over and not refused, as a blank line in a
    // file would be.
    QVERIFY(m_emulator->holdWrites({"SW06" + muting, QByteArray(),
                                    "MW0000"
                                    "01010000"
                                        + points},
                                   &error));
    QVERIFY(error.isEmpty());
    QVERIFY(!m_emulator->state().settingMode);
    // A read reply is the read request, status 00 and then the held data, so it differs from the
    // write in the command letter and the inserted status.
    QCOMPARE(m_client->ask("SR06"), "SR0600" + muting);
    QCOMPARE(m_client->ask("MR0000"), "MR000000"
                                      "01010000"
                                          + points);
    // A zone written without points holds empty steps.
    QVERIFY(m_emulator->holdWrites({"MW001001010000"}));
    QCOMPARE(m_client->ask("MR0010"), "MR001000"
                                      "01010000"
                                          + QByteArray("0000").repeated(1081));
    QVERIFY(m_emulator->protocolFaults().isEmpty());
}

void TestEmulator::configurationFileTakesTheApplicationsPayloads_data()
{
    QTest::addColumn<QByteArray>("lineEnd");

    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
}

// A configuration file made of every write the application sends for a
// whole configuration loads as it stands, trailing blanks of padded
// setting payloads included, and each read answers what its write wrote.
void TestEmulator::configurationFileTakesTheApplicationsPayloads()
{
    QFETCH(QByteArray, lineEnd);
    const SourceConfiguration source;
    const QList<QByteArray> payloads = source.writePayloads();
    // Guards the test itself: were there no payload ending in a blank, trimming the lines while
    // loading would go unnoticed.
    QVERIFY(std::any_of(payloads.cbegin(), payloads.cend(),
                        [](const QByteArray &payload) { return payload.endsWith(' '); }));
    // Ends the text with a line of blanks, which must not make the loading fail. Trailing blanks
    // therefore have to be kept on payload lines and yet not turn a blank line into a payload.
    const QByteArray text = payloads.join(lineEnd) + lineEnd + "   " + lineEnd;
    QString error;
    QVERIFY2(m_emulator->holdWrites(ScannerEmulator::payloadLines(text), &error),
             qPrintable(error));
    for (const QByteArray &payload : payloads) {
        // "SW06…" is read as "SR06", "PW0010…" as "PR0010", "RW01…" as "RW01".
        const int head = payload.startsWith("SW") || payload.startsWith("RW") ? 4 : 6;
        const QByteArray read = payload.left(1) + 'R' + payload.mid(2, head - 2);
        QCOMPARE(m_client->ask(read), read + "00" + payload.mid(head));
    }
    QVERIFY(m_emulator->protocolFaults().isEmpty());
}

void TestEmulator::badHeldWritesKeepTheConfiguration_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("error");

    QTest::newRow("not a write") << QByteArray("DS00") << "line 2: not a setting or zone write";
    QTest::newRow("short setting data")
        << QByteArray("SW0601") << "line 2: wrong length 4 after \"SW\"";
    QTest::newRow("unknown sub-code")
        << QByteArray("SW77") + QByteArray(16, '0') << "line 2: unknown sub-code after \"SW\"";
}

// Holding writes is all or nothing. The list starts with a valid "SW03" of 0034 followed by the
// bad payload, and the read must go on giving 0012, so the valid part may not be applied before
// the whole list is checked.
void TestEmulator::badHeldWritesKeepTheConfiguration()
{
    QFETCH(QByteArray, payload);
    QFETCH(QString, error);
    QVERIFY(m_emulator->holdWrites({QByteArray("SW03") + "0012"}));
    const QByteArray held = m_client->ask("SR03");
    QString reason;
    QVERIFY(!m_emulator->holdWrites({QByteArray("SW03") + "0034", payload}, &reason));
    QCOMPARE(reason, error);
    QCOMPARE(m_client->ask("SR03"), held);
    // Makes sure the value compared above is the one first held, not merely two equal replies.
    QCOMPARE(held, QByteArray("SR0300") + "0012");
    QVERIFY(!m_emulator->state().settingMode);
}

// Both rows get the reply "DS0000"; what differs is whether the configuration is put back.
void TestEmulator::defaultRestore_data()
{
    QTest::addColumn<bool>("settingMode");
    QTest::addColumn<bool>("restored");

    QTest::newRow("in setting mode") << true << true;
    QTest::newRow("outside setting mode") << false << false;
}

// "DS00" in setting mode puts back the configuration nothing was written
// to: setting, zone and reference reads answer as before the writes.
void TestEmulator::defaultRestore()
{
    QFETCH(bool, settingMode);
    QFETCH(bool, restored);

    const QByteArray points = QByteArray(4324, 'A');
    const QList<QByteArray> writes{
        QByteArray("SW18") + QByteArray(16, '7'), QByteArray("SW00") + QByteArray(22, '1'),
        QByteArray("PW00000302FF00") + points,    QByteArray("WW0000030200FF") + points,
        QByteArray("MW000003020000") + points,    QByteArray("RW00006401") + points,
    };
    // One read for each item written, so that settings, all three kinds of zone and a reference
    // zone are covered.
    const QList<QByteArray> reads{"SR18", "SR00", "PR0000", "WR0000", "MR0000", "RR00"};
    const auto readAll = [&] {
        QList<QByteArray> replies;
        for (const QByteArray &read : reads)
            replies.append(m_client->ask(read));
        return replies;
    };

    // The defaults are read from the emulator itself before the first write, so the test does not
    // depend on what they contain.
    const QList<QByteArray> defaults = readAll();
    m_emulator->state().settingMode = true;
    for (const QByteArray &write : writes)
        QVERIFY(m_client->ask(write).endsWith("00"));
    const QList<QByteArray> written = readAll();
    // Each write has to change its read. An item that read the same before and after would match
    // both expectations below and prove nothing.
    for (int i = 0; i < reads.size(); ++i)
        QVERIFY2(written.at(i) != defaults.at(i), reads.at(i).constData());

    // Changed only after the writes, which need setting mode in both rows.
    m_emulator->state().settingMode = settingMode;
    QCOMPARE(m_client->ask("DS00"), QByteArray("DS0000"));
    QCOMPARE(readAll(), restored ? defaults : written);
    // The request is counted even where it restores nothing, so the counter tells that "DS00"
    // arrived, not that it had an effect.
    QCOMPARE(m_emulator->state().defaultRestoreCount, 1);
    // A restore is limited to the configuration: setting mode and password stay as they were.
    QCOMPARE(m_emulator->state().settingMode, settingMode);
    QCOMPARE(m_emulator->state().password, QByteArray(ScannerState::FactoryPassword));
    QVERIFY(m_emulator->protocolFaults().isEmpty());
}

// A malformed request is answered with its two command letters, "00" and status 99. The sub-code
// sent is not echoed: "FE03" gives "FE0099". Lengths in the faults count from after the command,
// so "DS0000" has 4 and "SMabc" has 3.
void TestEmulator::malformedRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("fault");
    QTest::newRow("unknown sub-code")
        << QByteArray("NM01") << QByteArray("NM0099") << "unknown sub-code";
    QTest::newRow("data after a bare command")
        << QByteArray("DS0000") << QByteArray("DS0099") << "wrong length 4";
    QTest::newRow("flash end beyond discard")
        << QByteArray("FE03") << QByteArray("FE0099") << "unknown sub-code";
    QTest::newRow("short password")
        << QByteArray("SMabc") << QByteArray("SM0099") << "wrong length 3";
    QTest::newRow("unknown command")
        << QByteArray("QQ00") << QByteArray("QQ0099") << "unknown command";
}

void TestEmulator::malformedRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(QString, fault);
    m_client->request(request);
    QVERIFY(m_client->waitForFrames(1));
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>{reply});
    // The frame was sound, so the request is logged although its content is refused. A frame with
    // a wrong CRC, as in rejectedRequestFrame(), does not get that far.
    QCOMPARE(m_emulator->requestLog(), QList<QByteArray>{request});
    QCOMPARE(m_emulator->protocolFaults().size(), 1);
    QVERIFY2(m_emulator->protocolFaults().first().contains(fault),
             qPrintable(m_emulator->protocolFaults().first()));
}

void TestEmulator::rejectedRequestFrame()
{
    QByteArray frame = m_client->codec.wrap("NM00");
    // The last byte is the ETX and the one before it ends the CRC. Swapping that character for '0'
    // or '1', whichever it is not, is certain to change it and leaves the frame's length and ETX
    // intact.
    frame[frame.size() - 2] = frame.at(frame.size() - 2) == '0' ? '1' : '0';
    m_client->sendRaw(frame);
    // No reply comes for a rejected frame, so the test waits for the recorded fault instead.
    QTRY_COMPARE(m_emulator->protocolFaults().size(), 1);
    QVERIFY(m_emulator->protocolFaults().first().contains(QStringLiteral("CRCError")));
    QVERIFY(m_emulator->requestLog().isEmpty());
    // The next request's reply is the first thing the client gets.
    m_client->request("NM00");
    QVERIFY(m_client->waitForFrames(1));
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>{"NM0000"});
    QCOMPARE(m_sent.size(), 1);
}

// Each row gives a rule, a request and what the client's codec should make of the reply. A broken
// frame yields an error and no payload. Where the frame itself is intact the payload arrives
// changed and no error is reported: "EC:datalen" makes "EC0000" one character longer, and "=-1"
// makes it one shorter.
void TestEmulator::frameFaults_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<QList<SafetyProtocolFormat::FormatErrorType>>("errors");
    using Errors = QList<SafetyProtocolFormat::FormatErrorType>;
    QTest::newRow("wrong CRC") << "NM:crc" << QByteArray("NM00") << QList<QByteArray>{}
                               << Errors{SafetyProtocolFormat::CRCError};
    // The expected error relies on the CRC of this reply having a letter in it; one made of digits
    // alone would read the same in lower case.
    QTest::newRow("lower-case CRC") << "FE:lowercrc" << QByteArray("FE02") << QList<QByteArray>{}
                                    << Errors{SafetyProtocolFormat::CRCError};
    QTest::newRow("wrong LEN") << "DS:len" << QByteArray("DS00") << QList<QByteArray>{}
                               << Errors{SafetyProtocolFormat::CommandSizeError};
    QTest::newRow("longer data, frame intact")
        << "EC:datalen" << QByteArray("EC00") << QList<QByteArray>{"EC00000"} << Errors{};
    QTest::newRow("shorter data, frame intact")
        << "EC:datalen=-1" << QByteArray("EC00") << QList<QByteArray>{"EC000"} << Errors{};
    QTest::newRow("status override") << "SM:status=66" << QByteArray("SM00000000")
                                     << QList<QByteArray>{"SM0000000066"} << Errors{};
    QTest::newRow("garbage ahead")
        << "CC:garbage=xyz" << QByteArray("CC00") << QList<QByteArray>{"CC0000"} << Errors{};
    QTest::newRow("stray ETX ahead")
        << "CC:etx" << QByteArray("CC00") << QList<QByteArray>{"CC0000"}
        << Errors{SafetyProtocolFormat::STXLackError};
    // The rule's prefix does not match the request, so the rule stays unused and both replies of
    // the test are sound.
    QTest::newRow("other requests untouched")
        << "DS:crc" << QByteArray("DC00") << QList<QByteArray>{"DC0000"} << Errors{};
}

void TestEmulator::frameFaults()
{
    QFETCH(QString, rule);
    QFETCH(QByteArray, request);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(QList<SafetyProtocolFormat::FormatErrorType>, errors);
    QString error;
    QVERIFY2(m_emulator->addFaultRule(rule, &error), qPrintable(error));
    m_client->request(request);
    // waitForFrames() counts ETX bytes. The stray one ahead of the reply counts as a frame, so
    // that row needs 2; with 1 the wait could end before the real reply is in.
    QVERIFY(m_client->waitForFrames(1 + (rule.endsWith(QLatin1String("etx")) ? 1 : 0)));
    QCOMPARE(m_client->takePayloads(), payloads);
    QCOMPARE(m_client->frameErrors, errors);
    // Faults made by a rule are the emulator's own doing and do not belong among the faults it
    // notes about requests.
    QVERIFY2(m_emulator->protocolFaults().isEmpty(),
             qPrintable(m_emulator->protocolFaults().join('\n')));

    // The rule is used up: the next reply is sound.
    m_client->frameErrors.clear();
    m_client->request(request);
    QVERIFY(m_client->waitForFrames(1));
    QCOMPARE(m_client->takePayloads().size(), 1);
    QVERIFY(m_client->frameErrors.isEmpty());
}

void TestEmulator::delayBeyondTimeout()
{
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("NM:delay=1200")));
    // Taken from the client's clock just before sending, because chunkTimes are measured on that
    // same clock.
    const qint64 sent = m_client->clock.elapsed();
    m_client->request("NM00");
    QVERIFY(m_client->waitForFrames(1));
    // Nothing came before the delay had passed since the request went out
    // (a millisecond's rounding on either clock aside).
    QVERIFY2(m_client->chunkTimes.first() - sent >= 1200 - 2,
             qPrintable(QString::number(m_client->chunkTimes.first() - sent)));
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>{"NM0000"});
}

void TestEmulator::noReply()
{
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("NM:noreply")));
    m_client->request("NM00");
    // A reply that does not come cannot be waited for. This second request gives the test an end
    // to wait for, and its reply shows that the rule took effect once.
    m_client->request("DS00");
    // The later request's reply comes after whatever the first one had.
    QVERIFY(m_client->waitForFrames(1));
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>{"DS0000"});
    QCOMPARE(m_sent.size(), 1);
    // Suppressing the reply does not keep the request out of the log.
    QCOMPARE(m_emulator->requestLog(), QList<QByteArray>({"NM00", "DS00"}));
}

void TestEmulator::splitIntoChunks()
{
    // Cuts the frame before bytes 9 and 14 and pauses 80 ms at each cut. The 22 bytes go out as
    // pieces of 9, 5 and 8.
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("SM:split=9,14/80")));
    m_client->request("SM00000000");
    QVERIFY(m_client->waitForFrames(1));
    // Copied before takePayloads() removes the frame from the buffer. The ETX is the frame's last
    // byte, so the wait above ends with all three pieces received.
    const QByteArray frame = m_client->buffer;
    QCOMPARE(m_sent.size(), 3);
    QCOMPARE(m_sent.at(0).size(), 9);
    QCOMPARE(m_sent.at(1).size(), 5);
    QCOMPARE(m_sent.join(), frame);
    // The times are whole milliseconds, so a pause may measure one less than it lasted.
    QVERIFY2(m_sentTimes.at(1) - m_sentTimes.at(0) >= 80 - 1,
             qPrintable(QString::number(m_sentTimes.at(1) - m_sentTimes.at(0))));
    QVERIFY2(m_sentTimes.at(2) - m_sentTimes.at(1) >= 80 - 1,
             qPrintable(QString::number(m_sentTimes.at(2) - m_sentTimes.at(1))));
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>{"SM0000000000"});
    // The payload has 12 characters and the framing adds 10. The cut positions in the rule depend
    // on this length.
    QCOMPARE(frame.size(), 22);
}

void TestEmulator::mergedWithNextReply()
{
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("FS:merge")));
    m_client->request("FS00");
    // The reply is held once the request is handled.
    QTRY_COMPARE(m_emulator->requestLog(), QList<QByteArray>{"FS00"});
    QVERIFY(m_sent.isEmpty());
    m_client->request("FE00");
    QVERIFY(m_client->waitForFrames(2));
    // Both frames must leave in a single write. This is checked at the sender, because TCP may
    // join separate writes on the way and the client could not tell the difference.
    QCOMPARE(m_sent.size(), 1);
    QCOMPARE(m_sent.first(), m_client->buffer);
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>({"FS0000", "FE0000"}));
}

void TestEmulator::duplicated()
{
    // The value is the pause in milliseconds between the two writes of the same frame.
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("CC:duplicate=100")));
    m_client->request("CC00");
    QVERIFY(m_client->waitForFrames(2));
    QCOMPARE(m_sent.size(), 2);
    QCOMPARE(m_sent.at(0), m_sent.at(1));
    QVERIFY2(m_sentTimes.at(1) - m_sentTimes.at(0) >= 100 - 1,
             qPrintable(QString::number(m_sentTimes.at(1) - m_sentTimes.at(0))));
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>({"CC0000", "CC0000"}));
}

void TestEmulator::unsolicitedFrame()
{
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("DC:unsolicited=EC0000")));
    m_client->request("DC00");
    QVERIFY(m_client->waitForFrames(2));
    // The unsolicited frame goes ahead of the reply that triggered it.
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>({"EC0000", "DC0000"}));

    // Frames can also be sent without a rule or a request. Neither way adds to the request log,
    // which holds the one request the client made.
    m_emulator->sendUnsolicited("NM0000");
    QVERIFY(m_client->waitForFrames(1));
    QCOMPARE(m_client->takePayloads(), QList<QByteArray>{"NM0000"});
    QCOMPARE(m_emulator->requestLog(), QList<QByteArray>{"DC00"});
}

void TestEmulator::droppedConnection()
{
    // The spy is set up before the request, so a disconnection that comes early is still counted.
    QSignalSpy disconnected(&m_client->socket, &QTcpSocket::disconnected);
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("NM:drop")));
    m_client->request("NM00");
    QTRY_COMPARE(disconnected.count(), 1);
    // The connection ends without a single byte of a reply having reached the client.
    QVERIFY(m_client->chunks.isEmpty());
    QTRY_COMPARE(m_emulator->clientCount(), 0);

    // The emulator still takes new clients.
    EmulatorClient next(m_emulator->serverPort());
    QVERIFY(next.connected);
    next.request("NM00");
    QVERIFY(next.waitForFrames(1));
    QCOMPARE(next.takePayloads(), QList<QByteArray>{"NM0000"});
}

// Two rules with different prefixes count down independently while their requests alternate. The
// "NM" rule is used up after two replies, so the third is "NM0000", while the "EC" rule still
// gives 67 in the third round.
void TestEmulator::ruleCounts()
{
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("NM:status=60*2")));
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("EC:status=67*always")));
    for (int i = 0; i < 3; ++i) {
        m_client->request("NM00");
        m_client->request("EC00");
    }
    QVERIFY(m_client->waitForFrames(6));
    QCOMPARE(m_client->takePayloads(),
             QList<QByteArray>({"NM0060", "EC0067", "NM0060", "EC0067", "NM0000", "EC0067"}));
}

// An empty prefix, as in ":drop", is valid. Without "*" the count is 1. The number holds the value
// of the rule, such as the milliseconds of a delay, or 0 where there is none; for a split it is
// the pause after the slash, 20 in "3,7/20", and not a cut position.
void TestEmulator::ruleTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("number");
    QTest::newRow("any request") << ":drop" << int(FaultRule::Drop) << QByteArray() << 1 << 0;
    QTest::newRow("default delay passes the time-out")
        << "AR:delay" << int(FaultRule::Delay) << QByteArray("AR") << 1 << 1500;
    QTest::newRow("delay with count")
        << "AR00:delay=300*4" << int(FaultRule::Delay) << QByteArray("AR00") << 4 << 300;
    QTest::newRow("always") << "SR:crc*always" << int(FaultRule::WrongCrc) << QByteArray("SR")
                            << int(FaultRule::Always) << 0;
    QTest::newRow("split pause") << "SM:split=3,7/20" << int(FaultRule::Split) << QByteArray("SM")
                                 << 1 << 20;
}

void TestEmulator::ruleTexts()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QByteArray, prefix);
    QFETCH(int, count);
    QFETCH(int, number);
    QString error;
    const std::optional<FaultRule> rule = FaultRule::parse(text, &error);
    QVERIFY2(rule.has_value(), qPrintable(error));
    QCOMPARE(int(rule->kind), kind);
    QCOMPARE(rule->prefix, prefix);
    // A freshly parsed rule has its whole count left; "*always" is kept as the constant
    // FaultRule::Always in the same field.
    QCOMPARE(rule->remaining, count);
    QCOMPARE(rule->number, number);
}

// Each text is wrong in one way: its form, its kind, its value or its count. A count of 0 is
// refused, as is a value given to a kind that takes none.
void TestEmulator::badRuleTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("no colon") << "NMcrc";
    QTest::newRow("unknown kind") << "NM:explode";
    QTest::newRow("status of one character") << "NM:status=6";
    QTest::newRow("delay not a number") << "NM:delay=soon";
    QTest::newRow("zero count") << "NM:crc*0";
    QTest::newRow("split without cuts") << "NM:split=";
    QTest::newRow("value where none is taken") << "NM:crc=1";
}

void TestEmulator::badRuleTexts()
{
    QFETCH(QString, text);
    QString error;
    QVERIFY(!FaultRule::parse(text, &error).has_value());
    QVERIFY(!error.isEmpty());
    // The emulator has to refuse what the parser refuses, here with no place given for the reason.
    QVERIFY(!m_emulator->addFaultRule(text));
}

ZW_TEST_GUILESS_MAIN(TestEmulator)
#include "tst_emulator.moc"
