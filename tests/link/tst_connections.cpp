#include "passwordtracemasker.h"
#include "safetyprotocolcommand.h"
#include "safetyprotocolformat.h"
#include "scanneremulator.h"
#include "testprogram.h"
#include "vethernetconnection.h"
#include "vserialconnection.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

QByteArray frame(const QByteArray &body)
{
    // Only the framing matters to the masker; the CRC is a placeholder.
    const QByteArray length
        = QByteArray::number(body.size() + 10, 16).toUpper().rightJustified(4, '0');
    return '\x02' + length + body + "ABCD" + '\x03';
}

// Every "info" message of a connection, joined.
QString tracedText(const QSignalSpy &spy)
{
    QString text;
    for (const QList<QVariant> &call : spy)
        text += call.at(1).toString();
    return text;
}

} // namespace

class TestConnections : public QObject
{
    Q_OBJECT

private slots:
    void maskerHidesPasswords_data();
    void maskerHidesPasswords();
    void maskerKeepsOtherFrames();
    void maskerFollowsFramesAcrossPasswords();
    void newConnections();
    void tcpRoundTrip();
    void tcpRefusedPort();
    void tcpUnknownHost();
    void tcpCloseTwice();
    void tcpReopen();
    void tcpEndOfLink_data();
    void tcpEndOfLink();
    void serialMissingPort();
    void tcpAgainstEmulator();
    void passwordsStayOutOfTraces();
    void serialOverPty();
    void serialCarriesLongFrames();
    void serialEndOfLink_data();
    void serialEndOfLink();
};

void TestConnections::maskerHidesPasswords_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArray>("masked");
    const QByteArray login = frame("SMpa55word");
    const QByteArray loginReply = frame("SMpa55word00");
    const QByteArray change = frame("UW00n3wsecret");
    const QByteArray changeReply = frame("UW00n3wsecre00");
    QTest::newRow("setting-mode request") << login << frame("SM********");
    QTest::newRow("setting-mode reply") << loginReply << frame("SM********00");
    QTest::newRow("password-change request") << change << frame("UW00********t");
    QTest::newRow("password-change reply") << changeReply << frame("UW00********00");
    QTest::newRow("setting-mode request, multi-byte password")
        << frame(SafetyProtocolCommand::makeSettingModeCommand(
               QString::fromUtf8("\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4"
                                 "abcd")))
        << frame("SM********");
    QTest::newRow("two frames with noise")
        << QByteArray("xx") + login + "\x03" + loginReply
        << QByteArray("xx") + frame("SM********") + "\x03" + frame("SM********00");
}

void TestConnections::maskerHidesPasswords()
{
    QFETCH(QByteArray, stream);
    QFETCH(QByteArray, masked);
    // Cut the stream at every position: the result never depends on where
    // the chunks end.
    for (int cut = 0; cut <= stream.size(); ++cut) {
        for (int second = cut; second <= stream.size(); second += 3) {
            PasswordTraceMasker masker;
            QByteArray shown = masker.mask(stream.left(cut));
            shown += masker.mask(stream.mid(cut, second - cut));
            shown += masker.mask(stream.mid(second));
            QCOMPARE(shown, masked);
        }
    }
}

void TestConnections::maskerKeepsOtherFrames()
{
    PasswordTraceMasker masker;
    const QByteArray plain = frame("SR00") + frame("NM0000") + frame("SW0312345600") + "loose";
    QCOMPARE(masker.mask(plain), plain);
}

void TestConnections::maskerFollowsFramesAcrossPasswords()
{
    PasswordTraceMasker masker;
    // A password holding frame bytes is still hidden whole, and a frame cut
    // short inside its password does not hide the next frame's password.
    QCOMPARE(masker.mask(frame("SMab\x02\x03wxyz")), frame("SM********"));
    const QByteArray cut = QByteArray("\x02") + "0014SMabc";
    QByteArray shown = masker.mask(cut);
    shown += masker.mask(frame("SMsecret12"));
    QVERIFY2(!shown.contains("secret12"), shown.constData());
    QVERIFY(!shown.contains("abc"));
}

void TestConnections::newConnections()
{
    VEthernetConnection ethernet;
    QCOMPARE(ethernet.deviceExtra(), 10940L);
    QVERIFY(ethernet.deviceName().isEmpty());
    QCOMPARE(ethernet.connectionType(), EthernetConnectionType);
    QVERIFY(!ethernet.isConnected());

    VSerialConnection serial;
    QVERIFY(serial.deviceName().isEmpty());
    QCOMPARE(serial.connectionType(), SerialConnectionType);
    QVERIFY(!serial.isConnected());
    QVERIFY(serial.setBaudRate(230400));
    QCOMPARE(serial.deviceExtra(), 230400L);
}

void TestConnections::tcpRoundTrip()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    VEthernetConnection connection;
    QSignalSpy connectedSpy(&connection, &VConnection::connected);
    QSignalSpy receivedSpy(&connection, &VConnection::dataReceived);
    QSignalSpy sentSpy(&connection, &VConnection::dataSentCount);
    QSignalSpy infoSpy(&connection, &VConnection::info);

    QVERIFY(connection.open(QStringLiteral("127.0.0.1"), server.serverPort()));
    QVERIFY(connection.isConnected());
    QTRY_COMPARE(connectedSpy.count(), 1);
    QCOMPARE(connection.deviceName(), QStringLiteral("127.0.0.1"));
    QCOMPARE(connection.deviceExtra(), long(server.serverPort()));
    QTRY_VERIFY(server.hasPendingConnections());
    QTcpSocket *peer = server.nextPendingConnection();

    const QByteArray request = frame("SMsecret99");
    QCOMPARE(connection.send(request), qlonglong(request.size()));
    QTRY_COMPARE(peer->bytesAvailable(), qint64(request.size()));
    QCOMPARE(peer->readAll(), request);
    QTRY_COMPARE(sentSpy.count(), 1);
    QCOMPARE(sentSpy.at(0).at(0).toLongLong(), qlonglong(request.size()));

    // The reply arrives in two chunks cut inside the password.
    const QByteArray reply = frame("SMsecret9900");
    peer->write(reply.left(10));
    peer->flush();
    QTRY_COMPARE(receivedSpy.count(), 1);
    peer->write(reply.mid(10));
    peer->flush();
    QTRY_COMPARE(receivedSpy.count(), 2);
    QCOMPARE(receivedSpy.at(0).at(0).toByteArray() + receivedSpy.at(1).at(0).toByteArray(), reply);

    const QString traced = tracedText(infoSpy);
    QVERIFY(traced.contains(QStringLiteral("SM********")));
    for (const char *piece : {"secret", "cret9", "t99", "ecr"})
        QVERIFY2(!traced.contains(piece), qPrintable(traced));
    QCOMPARE(infoSpy.at(0).at(0).toString(), QStringLiteral("send"));
    QCOMPARE(infoSpy.at(1).at(0).toString(), QStringLiteral("Recv"));
}

void TestConnections::tcpRefusedPort()
{
    // A port that was just free is refused.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();

    VEthernetConnection connection;
    QSignalSpy failedSpy(&connection, &VConnection::connectionFailed);
    QSignalSpy connectedSpy(&connection, &VConnection::connected);
    QVERIFY(!connection.open(QStringLiteral("127.0.0.1"), port));
    QTRY_COMPARE(failedSpy.count(), 1);
    QVERIFY(!connection.isConnected());
    QCOMPARE(connectedSpy.count(), 0);
    QVERIFY(!connection.errorString().isEmpty());
}

void TestConnections::tcpUnknownHost()
{
    // Whether the name lookup fails or times out first depends on the
    // machine; either way the open fails.
    VEthernetConnection connection;
    QVERIFY(!connection.open(QStringLiteral("no-such-host.invalid"), 10940));
    QVERIFY(!connection.isConnected());
    QVERIFY(!connection.open(QStringLiteral("127.0.0.1"), 70000));
    QVERIFY(!connection.isConnected());
}

void TestConnections::tcpCloseTwice()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    VEthernetConnection connection;
    QSignalSpy disconnectedSpy(&connection, &VConnection::disconnected);
    QSignalSpy infoSpy(&connection, &VConnection::info);
    QVERIFY(connection.open(QStringLiteral("127.0.0.1"), server.serverPort()));
    connection.close();
    QVERIFY(!connection.isConnected());
    connection.close();
    QCOMPARE(disconnectedSpy.count(), 1);
    QCOMPARE(infoSpy.count(), 2);
    for (const QList<QVariant> &call : infoSpy) {
        QCOMPARE(call.at(0).toString(), QStringLiteral("close"));
        QVERIFY(call.at(1).toString().isEmpty());
    }
}

void TestConnections::tcpReopen()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    VEthernetConnection connection;
    // Every link sends its small request frames at once (no Nagle delay).
    const auto sendsAtOnce = [&connection] {
        auto *socket = connection.findChild<QTcpSocket *>();
        return socket && socket->socketOption(QAbstractSocket::LowDelayOption).toInt() == 1;
    };
    QVERIFY(connection.open(QStringLiteral("127.0.0.1"), server.serverPort()));
    QVERIFY(sendsAtOnce());
    connection.close();
    QVERIFY(connection.reopen());
    QVERIFY(connection.isConnected());
    QVERIFY(sendsAtOnce());
    QTRY_COMPARE(server.hasPendingConnections(), true);
    connection.close();
    QVERIFY(connection.open(QStringLiteral("127.0.0.1")));
    QCOMPARE(connection.deviceExtra(), long(server.serverPort()));
    QVERIFY(sendsAtOnce());
}

void TestConnections::tcpEndOfLink_data()
{
    QTest::addColumn<QString>("end");
    // Whether the end is reported as a failed link.
    QTest::addColumn<bool>("failed");
    // Whether close() reported the end as ours.
    QTest::addColumn<bool>("closed");

    // The other end goes: an orderly close or a reset.
    QTest::newRow("peer closes") << "peer close" << true << false;
    QTest::newRow("peer resets") << "peer abort" << true << false;
    // Our own ends are never failures: a close, a close that first has
    // to send what is still queued, and an open that replaces the link.
    QTest::newRow("own close") << "own close" << false << true;
    QTest::newRow("own close with bytes queued") << "own close queued" << false << true;
    QTest::newRow("reopened") << "reopen" << false << false;
}

void TestConnections::tcpEndOfLink()
{
    QFETCH(QString, end);
    QFETCH(bool, failed);
    QFETCH(bool, closed);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    VEthernetConnection connection;
    QSignalSpy failedSpy(&connection, &VConnection::connectionFailed);
    QSignalSpy disconnectedSpy(&connection, &VConnection::disconnected);
    // Whether the link still counted as open when the failure came.
    QList<bool> openAtFailure;
    connect(&connection, &VConnection::connectionFailed, this,
            [&] { openAtFailure << connection.isConnected(); });
    QVERIFY(connection.open(QStringLiteral("127.0.0.1"), server.serverPort()));
    QVERIFY(server.waitForNewConnection(TestProgram::WaitBoundMs));
    QTcpSocket *peer = server.nextPendingConnection();
    QVERIFY(peer);
    // The peer drains whatever the link sends.
    qint64 drained = 0;
    connect(peer, &QTcpSocket::readyRead, this, [&] { drained += peer->readAll().size(); });

    if (end == "peer close") {
        peer->disconnectFromHost();
    } else if (end == "peer abort") {
        peer->abort();
    } else if (end == "own close") {
        connection.close();
    } else if (end == "own close queued") {
        // More than the socket buffers take at once, so the close has to
        // wait for the bytes to leave.
        const QByteArray bulk(8 * 1024 * 1024, 'x');
        QCOMPARE(connection.send(bulk), qlonglong(bulk.size()));
        connection.close();
        QTRY_COMPARE(drained, qint64(bulk.size()));
    } else if (end == "reopen") {
        QVERIFY(connection.open(QStringLiteral("127.0.0.1"), server.serverPort()));
        QVERIFY(server.waitForNewConnection(TestProgram::WaitBoundMs));
    }
    // Any report of the end has arrived by the time the peer sees it.
    QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
    QTRY_VERIFY(end == "reopen" || !connection.isConnected());
    // A report still queued is dealt with before a marker queued after it.
    QVERIFY(TestProgram::processQueuedCalls());

    QCOMPARE(failedSpy.count(), failed ? 1 : 0);
    // A failure is reported once the link is no longer open, so its
    // handler can release it.
    QCOMPARE(openAtFailure, failed ? QList<bool>{false} : QList<bool>{});
    QCOMPARE(disconnectedSpy.count(), closed ? 1 : 0);
    QCOMPARE(connection.isConnected(), end == "reopen");
    // A link that failed opens again.
    if (failed) {
        QVERIFY(connection.open(QStringLiteral("127.0.0.1"), server.serverPort()));
        QVERIFY(connection.isConnected());
        QCOMPARE(failedSpy.count(), 1);
    }
}

void TestConnections::serialMissingPort()
{
    VSerialConnection connection;
    QSignalSpy connectedSpy(&connection, &VConnection::connected);
    QSignalSpy disconnectedSpy(&connection, &VConnection::disconnected);
    QVERIFY(!connection.open(QStringLiteral("/dev/no-such-port"), 115200));
    QVERIFY(!connection.isConnected());
    QVERIFY(!connection.errorString().isEmpty());
    QCOMPARE(connection.deviceName(), QStringLiteral("/dev/no-such-port"));
    QCOMPARE(connection.deviceExtra(), 115200L);
    connection.close();
    connection.close();
    QCOMPARE(connectedSpy.count(), 0);
    QCOMPARE(disconnectedSpy.count(), 0);
}

void TestConnections::tcpAgainstEmulator()
{
    ScannerEmulator emulator;
    QVERIFY(emulator.listen(0));
    VEthernetConnection connection;
    QSignalSpy receivedSpy(&connection, &VConnection::dataReceived);
    QVERIFY(connection.open(QStringLiteral("127.0.0.1"), emulator.serverPort()));

    SafetyProtocolFormat codec;
    connection.send(codec.wrap("NM00"));
    QTRY_VERIFY(!receivedSpy.isEmpty());
    QByteArray received;
    for (const QList<QVariant> &call : receivedSpy)
        received += call.at(0).toByteArray();
    QCOMPARE(codec.parse(codec.extractFrame(received, true)),
             qMakePair(QByteArray("NM"), QByteArray("0000")));
    QCOMPARE(emulator.requestLog(), QList<QByteArray>{"NM00"});
    QVERIFY(emulator.protocolFaults().isEmpty());
}

void TestConnections::passwordsStayOutOfTraces()
{
    ScannerEmulator emulator;
    QVERIFY(emulator.listen(0));
    emulator.state().password = "sqrtPWxy";
    // The reply comes in two chunks cut inside the echoed password.
    QVERIFY(emulator.addFaultRule(QStringLiteral("SM:split=11/50")));
    VEthernetConnection connection;
    QSignalSpy receivedSpy(&connection, &VConnection::dataReceived);
    QSignalSpy infoSpy(&connection, &VConnection::info);
    QVERIFY(connection.open(QStringLiteral("127.0.0.1"), emulator.serverPort()));

    SafetyProtocolFormat codec;
    connection.send(codec.wrap("SMsqrtPWxy"));
    QTRY_COMPARE(receivedSpy.count(), 2);
    QByteArray received = receivedSpy.at(0).at(0).toByteArray();
    received += receivedSpy.at(1).at(0).toByteArray();
    QCOMPARE(codec.parse(codec.extractFrame(received, true)).second, QByteArray("sqrtPWxy00"));

    const QString traced = tracedText(infoSpy);
    QCOMPARE(traced.count(QStringLiteral("********")), 2);
    // No password character at all: the masked frames hold none of them.
    for (const QChar c : QStringLiteral("sqrtPWxy"))
        QVERIFY2(!traced.contains(c), qPrintable(traced));
}

void TestConnections::serialOverPty()
{
    ScannerEmulator emulator;
    if (!emulator.openPty())
        QSKIP(qPrintable(QStringLiteral("no pty here: ") + emulator.errorString()));
    VSerialConnection connection;
    QSignalSpy connectedSpy(&connection, &VConnection::connected);
    QSignalSpy disconnectedSpy(&connection, &VConnection::disconnected);
    QSignalSpy receivedSpy(&connection, &VConnection::dataReceived);
    // A pty has no modem lines: raising RTS and DTR fails there, the open
    // does not.
    QVERIFY2(connection.open(emulator.ptyPath(), 115200), qPrintable(connection.errorString()));
    QCOMPARE(connectedSpy.count(), 1);
    QVERIFY(connection.isConnected());

    SafetyProtocolFormat codec;
    auto exchange = [&](const QByteArray &request) {
        receivedSpy.clear();
        const QByteArray frame = codec.wrap(request);
        if (connection.send(frame) != frame.size())
            return QByteArray("send failed");
        QByteArray received;
        QElapsedTimer timer;
        timer.start();
        while (!received.contains('\x03') && timer.elapsed() < TestProgram::WaitBoundMs) {
            QTest::qWait(5);
            for (const QList<QVariant> &call : receivedSpy)
                received += call.at(0).toByteArray();
            receivedSpy.clear();
        }
        const auto parsed = codec.parse(codec.extractFrame(received, true));
        return parsed.first + parsed.second;
    };
    QCOMPARE(exchange("FS00"), QByteArray("FS0000"));

    connection.close();
    QCOMPARE(disconnectedSpy.count(), 1);
    QVERIFY(connection.reopen());
    QCOMPARE(connection.deviceName(), emulator.ptyPath());
    QCOMPARE(connection.deviceExtra(), 115200L);
    QCOMPARE(exchange("FE01"), QByteArray("FE0100"));
    QVERIFY(connection.setBaudRate(921600));
    QCOMPARE(exchange("CC00"), QByteArray("CC0000"));
    QCOMPARE(emulator.requestLog(), QList<QByteArray>({"FS00", "FE01", "CC00"}));
    QVERIFY(emulator.protocolFaults().isEmpty());
}

void TestConnections::serialCarriesLongFrames()
{
    // Frames far beyond the terminal's buffer arrive whole and in order, in
    // however many chunks: the emulator waits for the pty to drain.
    ScannerEmulator emulator;
    if (!emulator.openPty())
        QSKIP(qPrintable(QStringLiteral("no pty here: ") + emulator.errorString()));
    VSerialConnection connection;
    QSignalSpy receivedSpy(&connection, &VConnection::dataReceived);
    QVERIFY2(connection.open(emulator.ptyPath(), 921600), qPrintable(connection.errorString()));

    QList<QByteArray> payloads;
    for (const char letter : {'A', 'B', 'C'}) {
        QByteArray payload = QByteArray("AR00") + letter + '0';
        for (int i = 0; payload.size() < 60000; ++i)
            payload += QByteArray::number(i % 0x10000, 16).toUpper().rightJustified(4, '0');
        payloads.append(payload);
        emulator.sendUnsolicited(payload);
    }
    SafetyProtocolFormat codec;
    QByteArray received;
    QList<QByteArray> arrived;
    QElapsedTimer timer;
    timer.start();
    while (arrived.size() < payloads.size() && timer.elapsed() < TestProgram::WaitBoundMs) {
        QTest::qWait(5);
        for (const QList<QVariant> &call : receivedSpy)
            received += call.at(0).toByteArray();
        receivedSpy.clear();
        for (QByteArray content = codec.extractFrame(received, true); !content.isEmpty();
             content = codec.extractFrame(received, true)) {
            const auto parsed = codec.parse(content);
            arrived.append(parsed.first + parsed.second);
        }
    }
    QCOMPARE(arrived, payloads);
}

void TestConnections::serialEndOfLink_data()
{
    QTest::addColumn<QString>("end");
    // Whether the end is reported as a failed link.
    QTest::addColumn<bool>("failed");
    // Whether close() reported the end as ours.
    QTest::addColumn<bool>("closed");

    // The other end of the pty closes (the scanner switched off, its
    // adapter removed): while the link waits, or with a request on its way.
    QTest::newRow("scanner gone") << "gone" << true << false;
    QTest::newRow("scanner gone under a request") << "gone under a request" << true << false;
    // Our own ends are never failures.
    QTest::newRow("own close") << "own close" << false << true;
    QTest::newRow("reopened") << "reopen" << false << false;
}

// A serial link whose device goes is closed at once and reported once as a
// failed link, as a TCP link the other end closed; it then stays quiet (no
// report at every turn of the event loop) and opens again once the device
// is back.
void TestConnections::serialEndOfLink()
{
    QFETCH(QString, end);
    QFETCH(bool, failed);
    QFETCH(bool, closed);

    ScannerEmulator emulator;
    if (!emulator.openPty())
        QSKIP(qPrintable(QStringLiteral("no pty here: ") + emulator.errorString()));
    VSerialConnection connection;
    QSignalSpy failedSpy(&connection, &VConnection::connectionFailed);
    QSignalSpy disconnectedSpy(&connection, &VConnection::disconnected);
    // Whether the link still counted as open when the failure came.
    QList<bool> openAtFailure;
    connect(&connection, &VConnection::connectionFailed, this,
            [&] { openAtFailure << connection.isConnected(); });
    QVERIFY2(connection.open(emulator.ptyPath(), 115200), qPrintable(connection.errorString()));
    QVERIFY(!VSerialConnection::meansDeviceGone(connection.portError()));

    if (end == "gone") {
        emulator.dropConnections();
    } else if (end == "gone under a request") {
        // The request arrives; the scanner goes instead of answering it.
        QVERIFY(emulator.addFaultRule(QStringLiteral("FS:drop")));
        SafetyProtocolFormat codec;
        const QByteArray frame = codec.wrap("FS00");
        QCOMPARE(connection.send(frame), qlonglong(frame.size()));
    } else if (end == "own close") {
        connection.close();
    } else if (end == "reopen") {
        QVERIFY(connection.open(emulator.ptyPath(), 115200));
    }
    QTRY_VERIFY(!failed || !failedSpy.isEmpty());
    // A report still queued is dealt with before a marker queued after it.
    QVERIFY(TestProgram::processQueuedCalls());

    QCOMPARE(failedSpy.count(), failed ? 1 : 0);
    QCOMPARE(openAtFailure, failed ? QList<bool>{false} : QList<bool>{});
    QCOMPARE(disconnectedSpy.count(), closed ? 1 : 0);
    QCOMPARE(connection.isConnected(), end == "reopen");
    QCOMPARE(VSerialConnection::meansDeviceGone(connection.portError()), failed);
    if (!failed)
        return;
    // Our own close of the ended link reports nothing more.
    connection.close();
    QCOMPARE(disconnectedSpy.count(), 0);
    QCOMPARE(failedSpy.count(), 1);
    // The device back (a new pty pair), the link opens again, unfailed.
    QVERIFY2(emulator.openPty(), qPrintable(emulator.errorString()));
    QVERIFY2(connection.open(emulator.ptyPath(), 115200), qPrintable(connection.errorString()));
    QVERIFY(connection.isConnected());
    QVERIFY(!VSerialConnection::meansDeviceGone(connection.portError()));
}

ZW_TEST_GUILESS_MAIN(TestConnections)
#include "tst_connections.moc"
