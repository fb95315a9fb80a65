/*
 * Prepares regions in two ways: createRegion() builds a new one of a given type, initRegion()
 * resets the first of an existing list. Both make their changes between beginUpdate() and
 * endUpdate().
 */
#include "regionfactory.h"

#include "regionobject.h"
#include "regionparams.h"

RegionFactory::RegionFactory(QObject *parent) : AbstractRegionFactory(parent) {}

RegionObject *RegionFactory::createRegion(int id, RegionType::RegionTypeEnum type)
{
    // Built without a parent, so the caller has to take ownership.
    auto *region = new RegionObject;
    region->beginUpdate();
    region->setId(id);
    region->setZoneType(type);
    region->resetPoints();
    // Only these two types get a parameters object here; other types are left as the RegionObject
    // constructor made them.
    if (type == RegionType::ProtectionRegion || type == RegionType::WarningRegion)
        region->setParametersManager(new RegionParams);
    region->setEnabled(true);
    region->endUpdate();
    return region;
}

void RegionFactory::initRegion(int areaNumber,
                               QVector<QSharedPointer<AbstractRegionObject>> &regions)
{
    if (regions.isEmpty())
        return;
    // The cast gives null for an empty pointer or another kind of region, which is then left
    // untouched.
    auto *region = qobject_cast<RegionObject *>(regions.first().data());
    if (!region)
        return;
    region->beginUpdate();
    region->setId(0);
    // Area 0 gets a disabled reference region; area 3, say, gets an enabled protection region.
    region->setZoneType(areaNumber > 0 ? RegionType::ProtectionRegion
                                       : RegionType::ReferenceRegion);
    region->resetPoints();
    // Set for the reference region too, unlike in createRegion().
    region->setParametersManager(new RegionParams);
    region->setEnabled(areaNumber > 0);
    region->endUpdate();
}
