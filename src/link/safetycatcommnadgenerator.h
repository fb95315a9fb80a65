#ifndef SAFETYCATCOMMNADGENERATOR_H
#define SAFETYCATCOMMNADGENERATOR_H

#include "safetycommandgenerator_t05_ver2_4_x.h"

// The generator that runs: the setting parameter payloads, the zone
// payloads and the sub-code tables of the current firmware.
class SafetyCatCommnadGenerator : public SafetyCommandGenerator_t05_Ver2_4_X
{
    Q_OBJECT
public:
    explicit SafetyCatCommnadGenerator(QObject *parent = nullptr);

public slots:
    // "SR" + the parameter's sub-code; empty for TotalCount and any value
    // outside the enum.
    virtual QByteArray parameterReadCommand(SensorParamType type) const;

    // "PR", "WR", "MR" + "0" + the zone number in 2 hex digits + "0". The
    // zone number counts the zones of one kind across areas; it is not the
    // area number.
    virtual QByteArray warningZoneReadCommand(int zoneNumber) const;
    virtual QByteArray protectionZoneReadCommand(int zoneNumber) const;
    virtual QByteArray mutingZoneReadCommand(int zoneNumber) const;

    virtual QByteArray areaSequenceSubCode() const;
    QByteArray encoderSubCode(int index) const override;
    virtual QByteArray slaveAddressSubCode() const;
    virtual QByteArray projectInfoSubCode() const;
    virtual QByteArray commentSubCode(int firstArea) const;

protected:
    // The two characters after "SR"/"SW" of a parameter; empty for
    // TotalCount and any value outside the enum.
    QByteArray parameterSubCode(SensorParamType type) const;

    // "0" + the zone number in 2 hex digits + "0".
    QByteArray zoneHeader(int zoneNumber) const;
};

#endif // SAFETYCATCOMMNADGENERATOR_H
