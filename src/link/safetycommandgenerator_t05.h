#ifndef SAFETYCOMMANDGENERATOR_T05_H
#define SAFETYCOMMANDGENERATOR_T05_H

#include "safetycommandgenerator.h"

#include "regiontype.h"

#include <QHash>
#include <QVector>

#include <initializer_list>

class AbstractRegionObject;
class RegionPoint;

// Generation t05: the conversion maps between the indexes the records keep
// and the codes the scanner expects, the zone totals, and the small pieces
// every setting and zone payload is assembled from.
class SafetyCommandGenerator_t05 : public SafetyCommandGenerator
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05(QObject *parent = nullptr);

    // The lists whose record values the conversion maps turn into codes.
    enum MappedList : int {
        InputDelayList,
        InterlockDelayList,
        MutingInputTimeList,
        MutingPeriodList,
        OverridePeriodList
    };
    // A record value of a mapped list as a write carries it, back in record
    // terms: the value itself for a row of the list or a kept scanner code
    // (UnlistedCode plus the code); for any other value, such as an index
    // beyond the list in a damaged project file, which has no code, the
    // row of the code written in its place.
    static int writtenValue(MappedList list, int value);

public slots:
    // The write payload of a protection (3), warning (4) or muting (19)
    // region; empty for any other zone type or no region.
    virtual QByteArray zoneWriteCommand(int zoneNumber, AbstractRegionObject *region,
                                        bool replyForm) const;
    // The read request of a zone: the reference variant `number` for type 2,
    // zone `number` of its kind for 3, 4 and 19; empty otherwise.
    virtual QByteArray zoneReadCommand(int number, RegionType::RegionTypeEnum zoneType,
                                       int extra) const;
    virtual QByteArray referenceZoneReadCommand(ReferenceAreaType variant) const;
    virtual QByteArray detectionLogClearCommand() const;
    virtual QByteArray detectionLogReadCommand(DetectionLogType type) const;

    // Numbers of protection and warning regions of the configuration being
    // transferred; the caller sets both before the first zone write.
    virtual void setTotalProtectionCount(int count);
    virtual void setTotalWarningCount(int count);

    virtual int inputDelayCode(int value, Direction direction) const;
    virtual int interlockDelayCode(int value, Direction direction) const;
    virtual int mutingInputTimeCode(int value, Direction direction) const;
    virtual int mutingPeriodCode(int value, Direction direction) const;
    virtual int overridePeriodCode(int value, Direction direction) const;

    virtual QByteArray warningCommand(bool read) const;
    virtual QByteArray mutingCommand(bool read) const;
    virtual QByteArray protectionCommand(bool read) const;
    virtual QByteArray referenceCommand(bool read) const;

    virtual QByteArray twoDigitHex(int value) const;
    virtual QByteArray sensingSubCode() const;
    virtual QByteArray zoneReadSuffix(int extra) const;
    virtual QByteArray settingCommand(bool replyForm) const;
    virtual QByteArray replySuffix(bool replyForm) const;

    virtual int totalProtectionCount() const;
    virtual int totalWarningCount() const;

    virtual QByteArray warningZoneReadCommand(int zoneNumber) const = 0;
    virtual QByteArray protectionZoneReadCommand(int zoneNumber) const = 0;
    virtual QByteArray mutingZoneReadCommand(int zoneNumber) const = 0;
    virtual QByteArray warningZoneWriteCommand(AbstractRegionObject *region, int zoneNumber,
                                               bool replyForm) const = 0;
    virtual QByteArray mutingZoneWriteCommand(AbstractRegionObject *region, int zoneNumber,
                                              bool replyForm) const = 0;
    virtual QByteArray protectionZoneWriteCommand(AbstractRegionObject *region, int zoneNumber,
                                                  bool replyForm) const = 0;

    // 4 hex digits per point of the region's grid (bit 15 the control flag,
    // bits 0-14 the distance); empty without a region.
    virtual QByteArray warningPointData(AbstractRegionObject *region) const;
    virtual QByteArray protectionPointData(AbstractRegionObject *region) const;
    // The muting region's own grid, step by step as it holds it: a step
    // without a distance stays empty and every vertex flag stays as it is,
    // so a zone read from the scanner goes back as it came and the scanner
    // holds what the Area page shows.
    virtual QByteArray mutingPointData(AbstractRegionObject *region) const;
    // The reference outline for Center, its inner band edge for Min and its
    // outer band edge for Max (the tolerance subtracted or added).
    virtual QByteArray referencePointData(AbstractRegionObject *region,
                                          ReferenceAreaType variant) const;

protected:
    // Distances move by `offset` (zero distances stay zero), are limited to
    // 0 ... `maxRange` (no upper limit when `maxRange` is 0 or less) and to
    // 15 bits, so a distance never reaches the control bit.
    QByteArray pointData(const QVector<RegionPoint> &points, double maxRange, int offset) const;

private:
    struct CodeMap
    {
        QHash<int, int> codes;
        int fallback = 0;
    };

    static CodeMap makeMap(std::initializer_list<int> codes, int fallback);
    static const CodeMap &codeMap(MappedList list);
    static int convert(const CodeMap &map, int value, Direction direction);

    int m_totalProtectionCount = 0;
    int m_totalWarningCount = 0;
};

#endif // SAFETYCOMMANDGENERATOR_T05_H
