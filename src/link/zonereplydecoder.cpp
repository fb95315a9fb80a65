/*
 * Places a zone-read reply among the areas and writes its values into a region. locate turns a
 * running zone number into an area and region index; decodeInto then fills the region given to it.
 */
#include "zonereplydecoder.h"

#include "regionobject.h"
#include "replyfieldreader.h"

// With counts 0, 2, 3, zone 3 passes the two regions of area 1 and lands in area 2, region 1.
// Negative counts are taken as 0.
ZoneReplyDecoder::Place ZoneReplyDecoder::locate(const QVector<int> &regionCounts, int zoneIndex)
{
    Place place;
    if (zoneIndex < 0)
        return place;
    int before = 0;
    for (int area = 0; area < regionCounts.size(); ++area) {
        const int count = qMax(regionCounts.at(area), 0);
        if (before + count > zoneIndex) {
            place.area = area;
            place.region = zoneIndex - before;
            return place;
        }
        before += count;
    }
    return place;
}

void ZoneReplyDecoder::decodeInto(RegionObject *region, const ZoneDataArgs &zone)
{
    if (!region || !region->regionType())
        return;
    switch (region->regionType()->typeId()) {
    case RegionType::ReferenceRegion: {
        // The fields are cut from the header's tail, so whatever precedes them does not matter.
        ReplyFieldReader header(zone.header.right(6));
        region->setTolerance(header.hex(4));
        region->setResponseTime(header.hex(2));
        break;
    }
    case RegionType::ProtectionRegion:
    case RegionType::WarningRegion: {
        ReplyFieldReader header(zone.header.right(4));
        region->setOffDelay(header.hex(2));
        region->setOnDelay(header.hex(2));
        break;
    }
    default:
        break;
    }

    ReplyFieldReader points(zone.points);
    // An incomplete last group is dropped, and region points beyond the reply keep their values.
    const int count = qMin(int(zone.points.size() / PointLength), region->pointCount());
    for (int i = 0; i < count; ++i) {
        const int value = points.hex(PointLength);
        // 0x81F4 splits into distance 500 and a set control flag.
        const int distance = value & (ControlBit - 1);
        RegionPoint &point = region->pointRef(i);
        point.setPolar(distance, point.angle);
        point.control = (value & ControlBit) != 0 && distance != 0;
    }
    region->refresh();
    region->setEnabled(true);
}
