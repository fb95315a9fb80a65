/*
 * Copies live area objects into plain ReportArea values that the report tables can read on their
 * own. fromAreas converts each area through fromArea, which passes its regions to addRegion to be
 * filed by kind; regionCount and region read them back.
 */
#include "reportarea.h"

#include "areaobject.h"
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

ReportArea ReportArea::fromArea(const AreaObject &area)
{
    ReportArea shown;
    shown.comment = area.comment();
    shown.scanSkipCount = area.scanSkipCount();
    for (int i = 0; i < area.regionCount(-1); ++i)
        if (const auto *region = qobject_cast<const RegionObject *>(area.regionAt(i)))
            shown.addRegion(*region);
    return shown;
}

QVector<QSharedPointer<const ReportArea>>
ReportArea::fromAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    QVector<QSharedPointer<const ReportArea>> shown;
    shown.reserve(areas.size());
    // A null area keeps its slot, so element k still means area k.
    for (const QSharedPointer<AreaObject> &area : areas)
        shown << (area ? QSharedPointer<const ReportArea>::create(fromArea(*area)) : nullptr);
    return shown;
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
    // Matches by id, not position. The pointer goes into the stored list, so a later addRegion of
    // that kind can invalidate it.
    for (const ReportRegion &region : kindRegions.value())
        if (region.id == id)
            return &region;
    return nullptr;
}
