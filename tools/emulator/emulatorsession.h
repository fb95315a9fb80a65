#ifndef EMULATORSESSION_H
#define EMULATORSESSION_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QVector>

class EmulatorChannel;
class SafetyProtocolFormat;

// One client of the emulator: cuts the frames out of what its channel
// receives and plays the emulator's output back to it, step by step.
class EmulatorSession : public QObject
{
    Q_OBJECT

public:
    // Something to do on the link, delayMs after the step before it.
    struct OutputStep
    {
        int delayMs = 0;
        QByteArray bytes;
        bool drop = false;
    };

    // Takes ownership of the channel.
    EmulatorSession(EmulatorChannel *channel, SafetyProtocolFormat *codec,
                    QObject *parent = nullptr);

    void play(QVector<OutputStep> steps);
    // What is left of holding a reply back delayMs, counted from the moment
    // the bytes that completed the request arrived: a scanner's reply time
    // runs from the request, not from when the emulator has worked out its
    // answer and printed the traffic.
    int remainingMs(int delayMs) const;
    void write(const QByteArray &bytes);
    void drop();
    bool hasEnded() const { return m_ended; }
    // Whether a step played earlier still waits for its time.
    bool hasPendingOutput() const { return m_pendingSteps > 0; }

    // A reply held back to go out together with the next one.
    void hold(const QByteArray &bytes) { m_held += bytes; }
    QByteArray takeHeld();

signals:
    void frameReceived(QByteArray content);
    void bytesReceived(QByteArray bytes);
    void bytesWritten(QByteArray bytes);
    void ended();

private:
    void receive(const QByteArray &bytes);
    void end();

    EmulatorChannel *m_channel;
    SafetyProtocolFormat *m_codec;
    QByteArray m_buffer;
    QByteArray m_held;
    QElapsedTimer m_arrival;
    int m_pendingSteps = 0;
    bool m_ended = false;
};

#endif // EMULATORSESSION_H
