#include "linkdropschedule.h"

#include "scanneremulator.h"

LinkDropSchedule::LinkDropSchedule(ScannerEmulator &emulator, int request, QObject *parent)
    : QObject(parent), m_emulator(emulator), m_remaining(request)
{
    connect(&emulator, &ScannerEmulator::requestReceived, this, [this] {
        if (m_remaining <= 0 || --m_remaining > 0)
            return;
        m_dropped = true;
        // The rule is in place before the request's reply is planned.
        m_emulator.addFaultRule(FaultRule::make(QByteArray(), FaultRule::Drop, FaultRule::Always));
    });
}
