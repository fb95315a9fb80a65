/*
 * Reports the warning id and runs protection's stretch check with its last argument true.
 */
#include "regionwarningtype.h"

#include "regiongeometry.h"

int RegionWarningType::typeId() const
{
    return WarningRegion;
}

bool RegionWarningType::isValid(QVector<RegionPoint> grid, double minRange)
{
    return RegionGeometry::stretchesValid(grid, minRange, stretchLimit(), true);
}
