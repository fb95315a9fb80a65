#ifndef LINKDROPSCHEDULE_H
#define LINKDROPSCHEDULE_H

#include <QObject>

class ScannerEmulator;

// Drops the emulated scanner's links at the n-th request from now: that
// request and every later one get no reply, and the connection is closed
// instead.
class LinkDropSchedule : public QObject
{
    Q_OBJECT

public:
    LinkDropSchedule(ScannerEmulator &emulator, int request, QObject *parent = nullptr);

    bool hasDropped() const { return m_dropped; }

private:
    ScannerEmulator &m_emulator;
    int m_remaining;
    bool m_dropped = false;
};

#endif // LINKDROPSCHEDULE_H
