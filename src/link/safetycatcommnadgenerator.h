#ifndef SAFETYCATCOMMNADGENERATOR_H
#define SAFETYCATCOMMNADGENERATOR_H

#include "safetycommandgenerator_t05_ver2_4_x.h"

#include <QSharedPointer>
#include <QVector>

class AreaObject;
class InterlockSetting;
class MutingSetting;

// The generator that runs: the setting parameter payloads, the zone
// payloads and the sub-code tables of the current firmware.
class SafetyCatCommnadGenerator : public SafetyCommandGenerator_t05_Ver2_4_X
{
    Q_OBJECT
public:
    explicit SafetyCatCommnadGenerator(QObject *parent = nullptr);

public slots:
    // Write payload of one setting parameter, or with `replyForm` the text of
    // the scanner's reply to its read (for checksums). Empty for TotalCount
    // and any value outside the enum. The area list is indexed by area
    // number; a missing area or record gives the layout's defaults, so every
    // payload has exactly the length of its layout.
    virtual QByteArray parameterWriteCommand(SensorParamType type,
                                             SafetyData::SafetySensorSettings *settings,
                                             QVector<QSharedPointer<AreaObject>> areas,
                                             bool replyForm) const;

    // "SR" + the parameter's sub-code; empty for TotalCount and any value
    // outside the enum.
    virtual QByteArray parameterReadCommand(SensorParamType type) const;

    virtual QByteArray sensingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                           QVector<QSharedPointer<AreaObject>> areas,
                                           bool replyForm) const;
    // EncoderBasic for index 0, the low speeds 1-8 for 1-8 and the high
    // speeds 1-8 for 9-16; empty for any other index.
    virtual QByteArray encoderWriteCommand(SafetyData::SafetySensorSettings *settings, int index,
                                           bool replyForm) const;
    virtual QByteArray projectInfoWriteCommand(SafetyData::SafetySensorSettings *settings,
                                               bool replyForm) const;
    virtual QByteArray slaveAddressWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                bool replyForm) const;
    // The comments of the 32 areas after `firstArea`; areas past the last
    // one the scanner has are filled with "0".
    virtual QByteArray commentWriteCommand(QVector<QSharedPointer<AreaObject>> areas, int firstArea,
                                           bool replyForm) const;
    virtual QByteArray areaCountWriteCommand(QVector<QSharedPointer<AreaObject>> areas,
                                             bool replyForm) const;
    virtual QByteArray udpWriteCommand(SafetyData::SafetySensorSettings *settings,
                                       bool replyForm) const;
    virtual QByteArray areaSequenceWriteCommand(SafetyData::SafetySensorSettings *settings,
                                                bool replyForm) const;
    virtual QByteArray interlockWriteCommand(SafetyData::SafetySensorSettings *settings,
                                             bool replyForm) const;
    virtual QByteArray mutingWriteCommand(SafetyData::SafetySensorSettings *settings,
                                          bool replyForm) const;
    // One 8-character interlock block; a missing record writes the defaults.
    virtual void appendInterlockBlock(QByteArray &data, InterlockSetting *setting) const;
    // One 16-character muting block; a missing record writes the defaults.
    virtual void appendMutingBlock(QByteArray &data, MutingSetting *setting) const;

    // "PR", "WR", "MR" + "0" + the zone number in 2 hex digits + "0". The
    // zone number counts the zones of one kind across areas; it is not the
    // area number.
    QByteArray warningZoneReadCommand(int zoneNumber) const override;
    QByteArray protectionZoneReadCommand(int zoneNumber) const override;
    QByteArray mutingZoneReadCommand(int zoneNumber) const override;

    // "PW"/"WW" ("PR"/"WR" in the reply form), the zone header, the totals
    // and the region's off and on delays ("FF" without region parameters),
    // then the points when the region is enabled and of the builder's kind.
    QByteArray warningZoneWriteCommand(AbstractRegionObject *region, int zoneNumber,
                                       bool replyForm) const override;
    QByteArray protectionZoneWriteCommand(AbstractRegionObject *region, int zoneNumber,
                                          bool replyForm) const override;
    // "MW" ("MR"), the zone header, the totals, "0000", then the points
    // completed from the master region when the region is enabled, a muting
    // region and has a master.
    QByteArray mutingZoneWriteCommand(AbstractRegionObject *region, int zoneNumber,
                                      bool replyForm) const override;
    // "RW" ("RR"), the variant, then for an enabled reference region the
    // tolerance and response-time index (Center only) and the points. Empty
    // when the tolerance does not fit its 4 digits or the index its 2: a
    // value is never cut to its last digits.
    virtual QByteArray referenceZoneWriteCommand(AbstractRegionObject *region,
                                                 ReferenceAreaType variant, bool replyForm) const;

    virtual QByteArray areaSequenceSubCode() const;
    QByteArray encoderSubCode(int index) const override;
    virtual QByteArray slaveAddressSubCode() const;
    virtual QByteArray projectInfoSubCode() const;
    virtual QByteArray commentSubCode(int firstArea) const;

protected:
    // "SW"/"SR", the sub-code and, in the reply form, "00".
    QByteArray settingHead(const QByteArray &subCode, bool replyForm) const;
    QByteArray parameterHead(SensorParamType type, bool replyForm) const;

    // The two characters after "SR"/"SW" of a parameter; empty for
    // TotalCount and any value outside the enum.
    QByteArray parameterSubCode(SensorParamType type) const;

    // "0" + the zone number in 2 hex digits + "0".
    QByteArray zoneHeader(int zoneNumber) const;
    // The command, zone header, reply suffix and the protection and warning
    // totals that start every protection, warning and muting zone write.
    QByteArray zoneWriteHead(const QByteArray &command, int zoneNumber, bool replyForm) const;

    // Header, totals and delays of a protection or warning zone, and its
    // points when the region is enabled and of `kind`.
    QByteArray delayedZoneWriteCommand(const QByteArray &command, AbstractRegionObject *region,
                                       RegionType::RegionTypeEnum kind, int zoneNumber,
                                       bool replyForm) const;
};

#endif // SAFETYCATCOMMNADGENERATOR_H
