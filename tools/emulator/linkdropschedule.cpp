/*
 * Counts the emulator's requests and, at the chosen one, adds a fault rule that matches every
 * request from then on. It acts once; the rule then stays with the emulator.
 */
#include "linkdropschedule.h"

#include "scanneremulator.h"

LinkDropSchedule::LinkDropSchedule(ScannerEmulator &emulator, int request, QObject *parent)
    : QObject(parent), m_emulator(emulator), m_remaining(request)
{
    connect(&emulator, &ScannerEmulator::requestReceived, this, &LinkDropSchedule::onRequest);
}

LinkDropSchedule::LinkDropSchedule(ScannerEmulator &emulator, const QByteArray &prefix,
                                   FaultRule::Kind kind, QObject *parent)
    : LinkDropSchedule(emulator, prefix, 1, kind, parent)
{}

LinkDropSchedule::LinkDropSchedule(ScannerEmulator &emulator, const QByteArray &prefix,
                                   int occurrence, FaultRule::Kind kind, QObject *parent)
    : QObject(parent), m_emulator(emulator), m_remaining(occurrence), m_prefix(prefix), m_kind(kind)
{
    connect(&emulator, &ScannerEmulator::requestReceived, this, &LinkDropSchedule::onRequest);
}

void LinkDropSchedule::onRequest(const QByteArray &payload)
{
    if (m_dropped)
        return;
    // The prefix is tested first, so other requests do not use up the count. Starting from 3, the
    // third match brings it to 0 and goes on; a start of 0 or less never does.
    if (!payload.startsWith(m_prefix) || m_remaining <= 0 || --m_remaining > 0)
        return;
    m_dropped = true;
    // The rule is in place before the request's reply is planned.
    m_emulator.addFaultRule(FaultRule::make(QByteArray(), m_kind, FaultRule::Always));
}
