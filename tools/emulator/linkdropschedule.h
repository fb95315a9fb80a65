#ifndef LINKDROPSCHEDULE_H
#define LINKDROPSCHEDULE_H

#include "faultrule.h"

#include <QByteArray>
#include <QObject>

class ScannerEmulator;

// Drops the emulated scanner's links at the n-th request from now: that
// request and every later one get no reply, and the connection is closed
// instead. Or ends its answers at the first request (or the given
// occurrence) that starts with a prefix: from that request on every request
// meets the fault (Drop: the connection is closed; NoReply: the scanner falls
// silent).
class LinkDropSchedule : public QObject
{
    Q_OBJECT

public:
    LinkDropSchedule(ScannerEmulator &emulator, int request, QObject *parent = nullptr);
    LinkDropSchedule(ScannerEmulator &emulator, const QByteArray &prefix, FaultRule::Kind kind,
                     QObject *parent = nullptr);
    LinkDropSchedule(ScannerEmulator &emulator, const QByteArray &prefix, int occurrence,
                     FaultRule::Kind kind, QObject *parent = nullptr);

    bool hasDropped() const { return m_dropped; }

private:
    void onRequest(const QByteArray &payload);

    ScannerEmulator &m_emulator;
    int m_remaining = 0;
    QByteArray m_prefix;
    FaultRule::Kind m_kind = FaultRule::Drop;
    bool m_dropped = false;
};

#endif // LINKDROPSCHEDULE_H
