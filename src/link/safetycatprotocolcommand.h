#ifndef SAFETYCATPROTOCOLCOMMAND_H
#define SAFETYCATPROTOCOLCOMMAND_H

#include "safetyprotocolcommand_t05_ver2_4_x.h"

// The reply checker of the EtherCAT scanners: setting reads and writes by
// sub-code, zone reads and area writes, measurement replies. This is the
// layer that is built.
class SafetyCatProtocolCommand : public SafetyProtocolCommand_t05_Ver2_4_X
{
    Q_OBJECT

public:
    explicit SafetyCatProtocolCommand(QObject *parent = nullptr);

    bool checkSettingRead(const ReceivedEventArgs &reply) override;
    bool checkSettingWrite(const ReceivedEventArgs &reply) override;
    bool checkProtectionZoneRead(const ReceivedEventArgs &reply) override;
    bool checkProtectionAreaWrite(const ReceivedEventArgs &reply) override;
    bool checkWarningZoneRead(const ReceivedEventArgs &reply) override;
    bool checkWarningAreaWrite(const ReceivedEventArgs &reply) override;
    bool checkMutingZoneRead(const ReceivedEventArgs &reply) override;
    bool checkMutingAreaWrite(const ReceivedEventArgs &reply) override;
    bool checkReferenceZoneRead(const ReceivedEventArgs &reply) override;
    bool checkReferenceAreaWrite(const ReceivedEventArgs &reply) override;
    bool checkProjectInfoWrite(const ReceivedEventArgs &reply) override;
    bool checkSlaveAddressWrite(const ReceivedEventArgs &reply) override;
    bool checkAreaSequenceWrite(const ReceivedEventArgs &reply) override;
    bool checkInterlockWrite(const ReceivedEventArgs &reply) override;
    bool checkProjectInfoRead(const ReceivedEventArgs &reply) override;
    bool checkSlaveAddressRead(const ReceivedEventArgs &reply) override;
    bool checkAreaSequenceRead(const ReceivedEventArgs &reply) override;
    bool checkInterlockRead(const ReceivedEventArgs &reply) override;
    bool checkSensorDataRead(const ReceivedEventArgs &reply) override;
    bool checkSensingRead(const ReceivedEventArgs &reply) override;
    bool checkSensingWrite(const ReceivedEventArgs &reply) override;
    bool checkMutingRead(const ReceivedEventArgs &reply) override;
    bool checkMutingWrite(const ReceivedEventArgs &reply) override;
    bool checkAreaCountRead(const ReceivedEventArgs &reply) override;
    bool checkAreaCountWrite(const ReceivedEventArgs &reply) override;
    bool checkUdpRead(const ReceivedEventArgs &reply) override;
    bool checkUdpWrite(const ReceivedEventArgs &reply) override;
    bool checkCommentRead(const ReceivedEventArgs &reply, FromAreaType firstArea) override;
    bool checkCommentWrite(const ReceivedEventArgs &reply) override;
    bool checkEncoderRead(const ReceivedEventArgs &reply, EncoderParameterType index) override;
    bool checkEncoderWrite(const ReceivedEventArgs &reply, EncoderParameterType index) override;

    // An area write echo: headLength characters of head, dataLength of
    // points, then the status; the area data starts at areaDataStart.
    bool checkAreaWriteEcho(const ReceivedEventArgs &reply, SendData &out, int headLength,
                            int dataLength, int areaDataStart);
    // A protection, warning or muting zone read; out.regionType selects the
    // layout and must be set.
    bool checkZoneData(const ReceivedEventArgs &reply, ZoneDataArgs &out);
    bool checkReferenceZoneData(const ReceivedEventArgs &reply, ZoneDataArgs &out);

private:
    // The setting's number from its sub-code, -1 when the sub-code is not
    // two upper-case hexadecimal digits.
    static int subCodeNumber(const QByteArray &subCode);
    // An area write echo of the zone points; emits done with it or
    // areaWriteCommanderrorDetected().
    bool checkAreaWrite(const ReceivedEventArgs &reply, int headLength, int areaDataStart,
                        WriteDoneSignal done);
    bool checkZoneRead(const ReceivedEventArgs &reply, int regionType,
                       void (SafetyProtocolCommand::*done)(ZoneDataArgs));
};

#endif // SAFETYCATPROTOCOLCOMMAND_H
