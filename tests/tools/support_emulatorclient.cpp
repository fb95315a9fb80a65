/*
 * Talks to the emulator over a local TCP socket: readyRead appends arriving bytes to one buffer,
 * waitForFrames counts the ETX bytes in it, and takePayloads cuts the frames out. Frames left in
 * the buffer count towards the next wait, so take them between exchanges.
 */
#include "support_emulatorclient.h"

#include <QHostAddress>
#include <QTest>

EmulatorClient::EmulatorClient(quint16 port)
{
    connect(&socket, &QTcpSocket::readyRead, this, [this] {
        const QByteArray bytes = socket.readAll();
        chunks.append(bytes);
        chunkTimes.append(clock.elapsed());
        buffer += bytes;
    });
    connect(&codec, &SafetyProtocolFormat::errorDetected, this,
            [this](SafetyProtocolFormat::FormatErrorType error, const QByteArray &) {
                frameErrors.append(error);
            });
    socket.connectToHost(QHostAddress::LocalHost, port);
    connected = socket.waitForConnected(TestProgram::WaitBoundMs);
    clock.start();
}

void EmulatorClient::sendRaw(const QByteArray &bytes)
{
    socket.write(bytes);
    socket.flush();
}

QList<QByteArray> EmulatorClient::takePayloads()
{
    QList<QByteArray> payloads;
    for (;;) {
        const QByteArray content = codec.extractFrame(buffer, true);
        if (content.isEmpty())
            break;
        const auto parsed = codec.parse(content);
        if (!parsed.first.isEmpty())
            payloads.append(parsed.first + parsed.second);
    }
    return payloads;
}

bool EmulatorClient::waitForFrames(int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // qWait runs the event loop, without which readyRead would not fill the buffer.
    while (buffer.count('\x03') < count && timer.elapsed() < timeoutMs)
        QTest::qWait(5);
    return buffer.count('\x03') >= count;
}

// Expects a buffer without older frames, because the first payload found is returned as the reply.
QByteArray EmulatorClient::ask(const QByteArray &payload)
{
    request(payload);
    if (!waitForFrames(1))
        return QByteArray();
    return takePayloads().value(0);
}
