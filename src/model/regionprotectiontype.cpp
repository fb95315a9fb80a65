/*
 * Gives the protection strategy its id and hands the validity decision to the shared stretch
 * check.
 */
#include "regionprotectiontype.h"

#include "regiongeometry.h"

int RegionProtectionType::typeId() const
{
    return ProtectionRegion;
}

bool RegionProtectionType::isValid(QVector<RegionPoint> grid, double minRange)
{
    return RegionGeometry::stretchesValid(grid, minRange, stretchLimit(), false);
}
