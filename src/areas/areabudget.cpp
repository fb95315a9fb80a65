/*
 * Cuts single areas to their region limits and works out how many areas the shared budget of 176
 * allows. Both functions keep no state; the caller trims first and passes the counts left.
 */
#include "areabudget.h"

#include "areaobject.h"

#include <QtGlobal>

namespace AreaBudget {

int trimArea(AreaObject &area, bool muting)
{
    if (area.regionCount(RegionType::ProtectionRegion) > MaxProtections)
        area.setRegionsCount(RegionType::ProtectionRegion, MaxProtections);
    // Read after the cut, so muting regions are measured against the protections that remain: 7
    // and 7 become 5 and 5.
    const int protections = area.regionCount(RegionType::ProtectionRegion);
    if (muting && area.regionCount(RegionType::MutingRegion) > protections)
        area.setRegionsCount(RegionType::MutingRegion, protections);
    if (area.regionCount(RegionType::WarningRegion) > MaxWarnings)
        area.setRegionsCount(RegionType::WarningRegion, MaxWarnings);
    return area.regionCount(-1);
}

ActiveAreaLimit activeAreaLimit(const QVector<int> &regionCounts, bool muting, int remaining,
                                int value, int maximum, bool update)
{
    ActiveAreaLimit result;
    int used = 0;
    int bound = maximum;
    int limit = maximum;
    for (int row = 1; row <= regionCounts.size(); ++row) {
        const int count = regionCounts.at(row - 1);
        used += count;
        if (!muting)
            used -= 1;
        if (used > TotalRegions) {
            result.overflow = true;
            bound = row - 1;
            // With muting, counts 100, 76, 2 fill the budget exactly before row 3, so the limit is
            // 2; 100, 70, 10 give 3.
            limit = used - count == TotalRegions ? row - 1 : row;
            used = TotalRegions;
            break;
        }
    }

    int candidate = 0;
    if (muting) {
        const int half = remaining > 0 ? (remaining + 1) / 2 : 0;
        if (bound < value)
            value = bound;
        // Each further area costs two regions: value 83, used 166 and remaining 10 give 83 - 5 -
        // 166 + 176 = 88.
        candidate = update ? value - half - used + TotalRegions : bound;
        if (candidate < 0)
            candidate = bound;
        if (update && candidate < value)
            value = candidate;
    } else {
        // Three areas of two regions give used 3 and 173 areas: 6 regions plus 170 single ones
        // make 176.
        candidate = TotalRegions - used;
    }
    if (!result.overflow)
        limit = candidate;
    // Areas without regions count one region less each: the budget still
    // bounds how many may be active.
    limit = qMin(limit, TotalRegions);

    result.value = value;
    if (limit > 0 && limit >= value)
        result.maximum = limit;
    return result;
}

} // namespace AreaBudget
