/*
 * Supplies the pieces from which scanner requests are put together: command letters, suffixes,
 * point data, and the conversion between list indexes and scanner codes. zoneWriteCommand and
 * zoneReadCommand choose a builder by region type and return an empty array when none fits. The
 * conversions all run through convert and one of the fixed maps. Point data ends up in pointData,
 * which encodes each point in four hex characters after applying tolerance and range. The
 * protection and warning totals are the state handled here, stored by their setters and returned
 * unchanged by their getters.
 */
#include "safetycommandgenerator_t05.h"

#include "payloadfields.h"
#include "regionobject.h"

#include <limits>

SafetyCommandGenerator_t05::SafetyCommandGenerator_t05(QObject *parent)
    : SafetyCommandGenerator(parent)
{}

// The list number is used directly as an array index, without a range check, so a new MappedList
// entry needs its map at the same position. The maps are built on the first call and live on,
// which keeps the returned reference valid. The second argument of each makeMap is the code used
// for an index outside the list.
const SafetyCommandGenerator_t05::CodeMap &SafetyCommandGenerator_t05::codeMap(MappedList list)
{
    // In the order of MappedList.
    static const CodeMap maps[] = {
        makeMap({1, 4, 9, 34, 67}, 1),       makeMap({34, 67, 100, 134, 167, 200}, 34),
        makeMap({34, 100, 167, 334}, 34),    makeMap({2000, 12000, 24000, 0}, 2000),
        makeMap({2000, 12000, 24000}, 2000),
    };
    return maps[list];
}

// Gives the value that would be seen after writing and reading back. With the codes 1, 4, 9, 34,
// 67, index 2 becomes 9 and then 2 again, while index 7 falls back to code 1 and returns as 0.
int SafetyCommandGenerator_t05::writtenValue(MappedList list, int value)
{
    const CodeMap &map = codeMap(list);
    return convert(map, convert(map, value, Application_To_Sensor), Sensor_To_Application);
}

// The position of a code in the list becomes its index, counted from 0, so reordering the codes
// changes the meaning of stored values.
SafetyCommandGenerator_t05::CodeMap
SafetyCommandGenerator_t05::makeMap(std::initializer_list<int> codes, int fallback)
{
    CodeMap map;
    map.fallback = fallback;
    int index = 0;
    for (const int code : codes)
        map.codes.insert(index++, code);
    return map;
}

int SafetyCommandGenerator_t05::convert(const CodeMap &map, int value, Direction direction)
{
    switch (direction) {
    case Application_To_Sensor:
        // Undoes the marking of an unlisted code: 0x10005 goes out as 5. Values beyond four hex
        // digits fail the test and take the fallback below.
        if (value >= UnlistedCode && value - UnlistedCode <= 0xFFFF)
            return value - UnlistedCode;
        return map.codes.value(value, map.fallback);
    // A code outside 0 to 0xFFFF cannot be marked as unlisted and becomes index 0.
    case Sensor_To_Application:
        // The codes of a map are unique, so the first match is the only one.
        for (auto it = map.codes.cbegin(); it != map.codes.cend(); ++it) {
            if (it.value() == value)
                return it.key();
        }
        // Kept as it came rather than taken for the first entry, which a
        // write would then put in its place.
        return value >= 0 && value <= 0xFFFF ? UnlistedCode + value : 0;
    }
    // Reached only with a direction that is neither of the two enumerators.
    return 0;
}

QByteArray SafetyCommandGenerator_t05::zoneWriteCommand(int zoneNumber,
                                                        AbstractRegionObject *region,
                                                        bool replyForm) const
{
    // An empty result means that there is nothing to send. It is returned for a missing region and
    // for types without a case below, the reference region among them.
    if (!region)
        return QByteArray();
    switch (region->zoneType()) {
    case RegionType::ProtectionRegion:
        return protectionZoneWriteCommand(region, zoneNumber, replyForm);
    case RegionType::WarningRegion:
        return warningZoneWriteCommand(region, zoneNumber, replyForm);
    case RegionType::MutingRegion:
        return mutingZoneWriteCommand(region, zoneNumber, replyForm);
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::zoneReadCommand(int number,
                                                       RegionType::RegionTypeEnum zoneType,
                                                       int extra) const
{
    // The zone read requests carry nothing more.
    Q_UNUSED(extra)
    switch (zoneType) {
    case RegionType::ReferenceRegion:
        // For the reference zone the number selects the variant, not an area: 0 for the centre, 1
        // for Min, 2 for Max.
        return referenceZoneReadCommand(static_cast<ReferenceAreaType>(number));
    case RegionType::ProtectionRegion:
        return protectionZoneReadCommand(number);
    case RegionType::WarningRegion:
        return warningZoneReadCommand(number);
    case RegionType::MutingRegion:
        return mutingZoneReadCommand(number);
    default:
        return QByteArray();
    }
}

QByteArray SafetyCommandGenerator_t05::referenceZoneReadCommand(ReferenceAreaType variant) const
{
    return referenceCommand(true) + twoDigitHex(variant);
}

QByteArray SafetyCommandGenerator_t05::detectionLogClearCommand() const
{
    return QByteArrayLiteral("DC00");
}

QByteArray SafetyCommandGenerator_t05::detectionLogReadCommand(DetectionLogType type) const
{
    return type == DetectionLog ? QByteArrayLiteral("DL00") : QByteArray();
}

void SafetyCommandGenerator_t05::setTotalProtectionCount(int count)
{
    m_totalProtectionCount = count;
}

void SafetyCommandGenerator_t05::setTotalWarningCount(int count)
{
    m_totalWarningCount = count;
}

int SafetyCommandGenerator_t05::inputDelayCode(int value, Direction direction) const
{
    // The meaning of value depends on the direction: a list index toward the scanner, a scanner
    // code on the way back. The four methods that follow differ only in their map.
    return convert(codeMap(InputDelayList), value, direction);
}

int SafetyCommandGenerator_t05::interlockDelayCode(int value, Direction direction) const
{
    return convert(codeMap(InterlockDelayList), value, direction);
}

int SafetyCommandGenerator_t05::mutingInputTimeCode(int value, Direction direction) const
{
    return convert(codeMap(MutingInputTimeList), value, direction);
}

int SafetyCommandGenerator_t05::mutingPeriodCode(int value, Direction direction) const
{
    return convert(codeMap(MutingPeriodList), value, direction);
}

int SafetyCommandGenerator_t05::overridePeriodCode(int value, Direction direction) const
{
    return convert(codeMap(OverridePeriodList), value, direction);
}

QByteArray SafetyCommandGenerator_t05::warningCommand(bool read) const
{
    return read ? QByteArrayLiteral("WR") : QByteArrayLiteral("WW");
}

QByteArray SafetyCommandGenerator_t05::mutingCommand(bool read) const
{
    return read ? QByteArrayLiteral("MR") : QByteArrayLiteral("MW");
}

QByteArray SafetyCommandGenerator_t05::protectionCommand(bool read) const
{
    return read ? QByteArrayLiteral("PR") : QByteArrayLiteral("PW");
}

QByteArray SafetyCommandGenerator_t05::referenceCommand(bool read) const
{
    return read ? QByteArrayLiteral("RR") : QByteArrayLiteral("RW");
}

QByteArray SafetyCommandGenerator_t05::twoDigitHex(int value) const
{
    return PayloadFields::hex(value, 2);
}

QByteArray SafetyCommandGenerator_t05::sensingSubCode() const
{
    return QByteArrayLiteral("00");
}

QByteArray SafetyCommandGenerator_t05::zoneReadSuffix(int extra) const
{
    Q_UNUSED(extra)
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::settingCommand(bool replyForm) const
{
    return replyForm ? QByteArrayLiteral("SR") : QByteArrayLiteral("SW");
}

QByteArray SafetyCommandGenerator_t05::replySuffix(bool replyForm) const
{
    // Returning an empty array for the request form lets a builder append the result without
    // asking which form it is making.
    return replyForm ? QByteArrayLiteral("00") : QByteArray();
}

int SafetyCommandGenerator_t05::totalProtectionCount() const
{
    return m_totalProtectionCount;
}

int SafetyCommandGenerator_t05::totalWarningCount() const
{
    return m_totalWarningCount;
}

QByteArray SafetyCommandGenerator_t05::warningPointData(AbstractRegionObject *region) const
{
    // The cast yields null for a null region as well as for one that is not a RegionObject; both
    // give empty point data.
    const auto *object = qobject_cast<RegionObject *>(region);
    return object ? pointData(object->points(), object->maxRange(), 0) : QByteArray();
}

QByteArray SafetyCommandGenerator_t05::protectionPointData(AbstractRegionObject *region) const
{
    // Protection and muting points are encoded by the warning method, so a change there changes
    // all three.
    return warningPointData(region);
}

QByteArray SafetyCommandGenerator_t05::mutingPointData(AbstractRegionObject *region) const
{
    return warningPointData(region);
}

QByteArray SafetyCommandGenerator_t05::referencePointData(AbstractRegionObject *region,
                                                          ReferenceAreaType variant) const
{
    const auto *object = qobject_cast<RegionObject *>(region);
    if (!object)
        return QByteArray();
    // The centre keeps the drawn distances; Min moves them inward by the tolerance and Max
    // outward.
    int offset = 0;
    if (variant == Min)
        offset = -object->tolerance();
    else if (variant == Max)
        offset = object->tolerance();
    return pointData(object->points(), object->maxRange(), offset);
}

QByteArray SafetyCommandGenerator_t05::pointData(const QVector<RegionPoint> &points,
                                                 double maxRange, int offset) const
{
    // A point is a 16-bit value: the low 15 bits hold the distance and the top bit the control
    // flag.
    constexpr qint64 distanceMask = 0x7FFF;
    constexpr qint64 controlBit = 0x8000;
    // The range is taken as a whole number of millimetres, truncated toward
    // zero; 0 or less means that no range limits the points.
    const qint64 range = maxRange >= 1 ? qint64(qMin(maxRange, double(distanceMask))) : 0;
    QByteArray data;
    data.reserve(points.size() * 4);
    for (const RegionPoint &point : points) {
        qint64 distance = point.distance;
        // A distance of 0 stays 0 in each variant; otherwise Max would turn it into the tolerance.
        if (distance != 0)
            distance += offset;
        // The limit applies after the offset, so a shifted point cannot pass the range: 3990 with
        // offset 50 and range 4000 gives 4000, written as 0FA0.
        if (range > 0 && range < distance)
            distance = range;
        // Keeps the value within its 15 bits. A point at 30 with offset -50 would be -20 and
        // becomes 0.
        distance = qBound<qint64>(0, distance, distanceMask);
        // Added after the bounding, which would otherwise cut the flag off again. With it, 4000
        // becomes 8FA0.
        if (point.control)
            distance += controlBit;
        data += PayloadFields::hex(distance, 4);
    }
    return data;
}
