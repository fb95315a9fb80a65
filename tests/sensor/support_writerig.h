#ifndef SUPPORT_WRITERIG_H
#define SUPPORT_WRITERIG_H

#include "areaobject.h"
#include "faultrule.h"
#include "regionfactory.h"
#include "safetycatprotocol.h"
#include "safetycatprotocolcommand.h"
#include "scanneremulator.h"
#include "testprogram.h"
#include "vethernetconnection.h"

#include <QObject>
#include <QStringList>

#include <functional>

// A protocol as the sensor object builds it, lent a TCP connection to an
// emulated scanner that is in setting mode, for driving the write machines
// directly. Every error message of the protocol is recorded.
// Replies are awaited for the shared bound, so that a reply that comes late
// on a loaded machine is never sent for again; a request the emulator leaves
// unanswered on purpose (addFaultRule) is awaited for UnansweredTimeoutMs,
// under a third of the real second, from its arrival on, until its last copy
// was answered or the protocol gave up; so is every request once the link
// closed.
class WriteRig
{
public:
    static constexpr int UnansweredTimeoutMs = 300;

    using Areas = QVector<QSharedPointer<AreaObject>>;

    WriteRig();
    ~WriteRig();

    bool connect();
    // Adds a fault rule to the emulator (FaultRule::parse's text); false when
    // it does not parse.
    bool addFaultRule(const QString &text);

    // The reference area (with its region when referenceEnabled) and one
    // numbered area per entry of counts (protection, warning regions).
    Areas makeAreas(const QVector<QPair<int, int>> &counts, bool referenceEnabled = true);

    // The command letters and sub-code of each request the scanner got;
    // zone payloads keep their zone block ("PW0010").
    QStringList requestHeads() const;
    int requestCount(const QByteArray &payload) const;

    static bool waitFor(const std::function<bool()> &condition,
                        int timeoutMs = TestProgram::WaitBoundMs);
    // Waits until the protocol has nothing to send, awaits no reply and
    // runs no reply timer: nothing more goes out unless asked for.
    bool waitUntilIdle() const;

    ScannerEmulator emulator;
    VEthernetConnection connection;
    RegionFactory factory;
    QObject owner;
    SafetyCatProtocol *protocol;
    SafetyCatProtocolCommand *command;
    QStringList errors;

private:
    void awaitReplyTo(const QByteArray &request);

    // The rules that leave requests unanswered, as many times as they still
    // will.
    QList<FaultRule> m_unanswered;
};

#endif // SUPPORT_WRITERIG_H
