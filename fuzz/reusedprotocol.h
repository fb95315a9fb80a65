#ifndef REUSEDPROTOCOL_H
#define REUSEDPROTOCOL_H

#include "safetycatprotocol.h"
#include "safetycatprotocolcommand.h"

// The protocol and its reply checker, built once per fuzzing process (a
// protocol costs more to build than most inputs cost to run) and set back
// to fresh area rows, limits and zone counters before each input. The
// setting records keep what the last input decoded into them, as they do
// from one read to the next.
class ReusedProtocol : public SafetyCatProtocol
{
public:
    static ReusedProtocol &instance()
    {
        static ReusedProtocol protocol;
        return protocol;
    }

    SafetyCatProtocolCommand &replyChecker() { return m_command; }

    void startAfresh(int rows, bool referenceMonitor)
    {
        areaModel()->setItemCount(0);
        areaModel()->setItemCount(rows);
        setAreaLimit(DefaultAreaLimit);
        setReferenceMonitorFlag(referenceMonitor);
        setProtectionZoneIndex(0);
        setWarningZoneIndex(0);
        setMutingZoneIndex(0);
    }

private:
    ReusedProtocol()
    {
        setCommand(&m_command);
        createCommandGenerator();
    }

    SafetyCatProtocolCommand m_command;
};

#endif // REUSEDPROTOCOL_H
