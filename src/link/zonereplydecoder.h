#ifndef ZONEREPLYDECODER_H
#define ZONEREPLYDECODER_H

#include "zonedataargs.h"

#include <QVector>

class RegionObject;

// Puts zone-read replies into regions. Zones of one kind are numbered
// across the areas in area order, so a reply is placed by counting the
// regions of that kind, not by the number it echoes.
class ZoneReplyDecoder
{
public:
    static constexpr int PointLength = 4;
    static constexpr int ControlBit = 0x8000;

    struct Place
    {
        // -1 when the zone lies beyond the regions counted.
        int area = -1;
        int region = -1;
    };

    // Where zone number zoneIndex lands, given the number of regions of its
    // kind in each area (index = area number; an area that takes no zones,
    // such as the reference area or one not in use, counts 0).
    static Place locate(const QVector<int> &regionCounts, int zoneIndex);

    // Writes the zone into region: the reference region's tolerance and
    // response time, or a protection or warning region's off- and on-delay,
    // from the zone's header; then the distance and control flag of every
    // point the zone carries (bit 15 is the control flag, which a distance
    // of 0 never has). The region is refreshed and enabled. A null region,
    // or one without geometry, is left alone.
    static void decodeInto(RegionObject *region, const ZoneDataArgs &zone);
};

#endif // ZONEREPLYDECODER_H
