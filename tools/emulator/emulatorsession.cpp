/*
 * Collects a client's bytes until the codec finds whole frames in them, and announces each frame
 * by signal. Output runs the other way as a chain of steps, each started once the one before it is
 * done. Once the channel has closed, m_ended stops reading, writing and any steps left.
 */
#include "emulatorsession.h"

#include "emulatorchannel.h"
#include "safetyprotocolformat.h"

#include <QTimer>

EmulatorSession::EmulatorSession(EmulatorChannel *channel, SafetyProtocolFormat *codec,
                                 QObject *parent)
    : QObject(parent), m_channel(channel), m_codec(codec)
{
    m_channel->setParent(this);
    connect(m_channel, &EmulatorChannel::bytesArrived, this, &EmulatorSession::receive);
    connect(m_channel, &EmulatorChannel::closed, this, &EmulatorSession::end);
}

void EmulatorSession::receive(const QByteArray &bytes)
{
    m_arrival.start();
    emit bytesReceived(bytes);
    m_buffer += bytes;
    // Checked on every turn, because a receiver of frameReceived may end the session while more
    // frames wait in the buffer.
    while (!m_ended) {
        const QByteArray content = m_codec->extractFrame(m_buffer, true);
        if (content.isEmpty())
            break;
        emit frameReceived(content);
    }
}

void EmulatorSession::play(QVector<OutputStep> steps)
{
    if (steps.isEmpty() || m_ended)
        return;
    const OutputStep step = steps.takeFirst();
    auto perform = [this, step, steps] {
        if (step.drop)
            drop();
        else
            write(step.bytes);
        // Delays add up along the chain: steps of 0, 50 and 50 ms leave at about 0, 50 and 100 ms.
        play(steps);
    };
    // The session is the timer's context: a step never outlives its client.
    if (step.delayMs > 0) {
        ++m_pendingSteps;
        QTimer::singleShot(step.delayMs, this, [this, perform] {
            --m_pendingSteps;
            perform();
        });
    } else {
        perform();
    }
}

int EmulatorSession::remainingMs(int delayMs) const
{
    if (delayMs <= 0 || !m_arrival.isValid())
        return delayMs;
    // Rounded to the nearest millisecond, the timer's unit.
    const qint64 left = qint64(delayMs) * 1000000 - m_arrival.nsecsElapsed();
    // With 1500 ms asked for and 0.4 ms gone, 1499.6 is rounded to 1500.
    return left > 0 ? int((left + 500000) / 1000000) : 0;
}

void EmulatorSession::write(const QByteArray &bytes)
{
    if (m_ended || bytes.isEmpty())
        return;
    m_channel->write(bytes);
    emit bytesWritten(bytes);
}

void EmulatorSession::drop()
{
    if (!m_ended)
        m_channel->drop();
}

QByteArray EmulatorSession::takeHeld()
{
    QByteArray held;
    held.swap(m_held);
    return held;
}

void EmulatorSession::end()
{
    if (m_ended)
        return;
    // Set before the signal, so receivers already see hasEnded() as true.
    m_ended = true;
    emit ended();
}
