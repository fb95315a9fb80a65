#ifndef SUPPORT_EMULATORCLIENT_H
#define SUPPORT_EMULATORCLIENT_H

#include "safetyprotocolformat.h"
#include "testprogram.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTcpSocket>

// A bare client of the emulator: writes request frames and keeps every
// chunk it receives, cutting frames with the project's codec.
class EmulatorClient : public QObject
{
    Q_OBJECT

public:
    explicit EmulatorClient(quint16 port);

    void request(const QByteArray &payload) { sendRaw(codec.wrap(payload)); }
    void sendRaw(const QByteArray &bytes);

    // The payloads of the complete frames received so far; bad frames are
    // counted in frameErrors.
    QList<QByteArray> takePayloads();
    // Waits until count frames (good or bad) have come in.
    bool waitForFrames(int count, int timeoutMs = TestProgram::WaitBoundMs);
    // Sends one request and returns the payload of its reply, empty when
    // none came.
    QByteArray ask(const QByteArray &payload);

    QTcpSocket socket;
    SafetyProtocolFormat codec;
    QByteArray buffer;
    QList<QByteArray> chunks;
    QList<qint64> chunkTimes;
    QList<SafetyProtocolFormat::FormatErrorType> frameErrors;
    QElapsedTimer clock;
    bool connected = false;
};

#endif // SUPPORT_EMULATORCLIENT_H
