#include "reportarea.h"

#include "regionobject.h"

void ReportArea::addRegion(int kind, const ReportRegion &region)
{
    regions_[kind].append(region);
}

void ReportArea::addRegion(const RegionObject &region)
{
    addRegion(region.zoneType(), {region.id(), region.tolerance(), region.responseTime(),
                                  region.onDelay(), region.offDelay()});
}

int ReportArea::regionCount(int kind) const
{
    return regions_.value(kind).size();
}

const ReportRegion *ReportArea::region(int kind, int id) const
{
    const auto kindRegions = regions_.constFind(kind);
    if (kindRegions == regions_.constEnd())
        return nullptr;
    for (const ReportRegion &region : kindRegions.value())
        if (region.id == id)
            return &region;
    return nullptr;
}
