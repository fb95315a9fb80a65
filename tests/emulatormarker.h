#pragma once

#include "safetyprotocolformat.h"
#include "scanneremulator.h"
#include "testprogram.h"
#include "vconnection.h"

#include <QByteArray>
#include <QObject>
#include <QTest>

// A request written straight onto a link to the emulator, past whatever
// protocol uses the link: once the emulator logged it, everything written
// onto the link before it has reached the emulator. It is a read that
// changes nothing in the emulated scanner (the error log, "ER02"); the
// link's protocol, awaiting no such read, drops its echoing reply with a
// warning (droppedReplyWarning) and changes nothing either.
//
// Replies go out each on its own time, so a delayed reply to an earlier
// request can come after the marker's. A marker made on a link counts the
// bytes the emulator sent and the link received from then on: once the
// emulator has no output pending and the link has received all it sent,
// every reply to a request before the marker has been handled.
class EmulatorMarker
{
public:
    // Made before the link connects: it counts the traffic from the start.
    EmulatorMarker(ScannerEmulator &emulator, VConnection &link)
        : m_emulator(emulator), m_link(link)
    {
        QObject::connect(&emulator, &ScannerEmulator::bytesSent, &m_context,
                         [this](const QByteArray &bytes) { m_sent += bytes.size(); });
        QObject::connect(&link, &VConnection::dataReceived, &m_context,
                         [this](const QByteArray &bytes) { m_received += bytes.size(); });
    }

    static const QByteArray &payload()
    {
        static const QByteArray marker = QByteArrayLiteral("ER02");
        return marker;
    }

    // What the protocol says when it drops the marker's reply.
    static const QString &droppedReplyWarning()
    {
        static const QString warning = QStringLiteral("Unexpected reply ") + payload();
        return warning;
    }

    // Runs the calls queued so far (a request they send goes out ahead of
    // the marker), writes the marker and waits until the emulator logged
    // it; false when a wait ran out or the write failed.
    bool pass()
    {
        if (!TestProgram::processQueuedCalls())
            return false;
        const int before = m_emulator.requestLog().size();
        SafetyProtocolFormat codec;
        if (m_link.send(codec.wrap(payload())) <= 0)
            return false;
        return QTest::qWaitFor(
            [&] { return m_emulator.requestLog().mid(before).contains(payload()); },
            TestProgram::WaitBoundMs);
    }

    // Passes the marker, then waits until the link has received and handed
    // on every reply the emulator sent or was to send, the marker's last
    // among those to requests before it, and runs the calls they queued.
    bool passBothWays()
    {
        return pass()
               && QTest::qWaitFor([this] { return repliesArrived(); }, TestProgram::WaitBoundMs)
               && TestProgram::processQueuedCalls();
    }

    // The requests of a log that came ahead of the marker.
    static QList<QByteArray> ahead(const QList<QByteArray> &log)
    {
        const int marker = log.indexOf(payload());
        return marker < 0 ? log : log.mid(0, marker);
    }

    // The emulator has no reply pending and the link received all it sent.
    bool repliesArrived() const { return !m_emulator.hasOutputPending() && m_received == m_sent; }

private:
    ScannerEmulator &m_emulator;
    VConnection &m_link;
    QObject m_context;
    qint64 m_sent = 0;
    qint64 m_received = 0;
};
