#ifndef SAFETYCATPROTOCOL_H
#define SAFETYCATPROTOCOL_H

#include "safetyprotocol_t05_ver2_4_x.h"

// The protocol of the EtherCAT scanners: the layer that is built. The
// sensor object creates it, hands it a SafetyCatProtocolCommand with
// setCommand, calls createCommandGenerator and lends it a connection.
class SafetyCatProtocol : public SafetyProtocol_t05_Ver2_4_X
{
    Q_OBJECT

public:
    explicit SafetyCatProtocol(QObject *parent = nullptr);

    // Running zone numbers of the zone reads.
    int protectionZoneIndex() const { return m_protectionZoneIndex; }
    int warningZoneIndex() const { return m_warningZoneIndex; }
    int mutingZoneIndex() const { return m_mutingZoneIndex; }

public slots:
    // One code for the three kinds: the echo after the zone block is what
    // the read-back is compared with.
    void onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;
    void onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;
    void onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data) override;

protected:
    void setProtectionZoneIndex(int index) { m_protectionZoneIndex = index; }
    void setWarningZoneIndex(int index) { m_warningZoneIndex = index; }
    void setMutingZoneIndex(int index) { m_mutingZoneIndex = index; }

private:
    void confirmZoneWrite(const SafetyProtocolCommand::SendData &data);

    int m_protectionZoneIndex = 0;
    int m_warningZoneIndex = 0;
    int m_mutingZoneIndex = 0;
};

#endif // SAFETYCATPROTOCOL_H
