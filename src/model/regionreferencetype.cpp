/*
 * Draws the contour as a band, one polygon per run of grid points, and leaves validity to the
 * shared reference check.
 */
#include "regionreferencetype.h"

#include "regiongeometry.h"

int RegionReferenceType::typeId() const
{
    return ReferenceRegion;
}

QPainterPath RegionReferenceType::path(QVector<RegionPoint> grid)
{
    QPainterPath band;
    const int limit = rangeLimit();
    for (const auto &run : RegionGeometry::distanceRuns(grid)) {
        QPolygonF polygon;
        for (int j = run.first; j < grid.size() && grid.at(j).distance >= 1; ++j) {
            const RegionPoint &point = grid.at(j);
            // The sum is taken in 64 bits so that it cannot overflow int before the cap: with
            // tolerance 100 and limit 20000, distance 19950 gives 20000.
            const qint64 outer = qMin<qint64>(qint64(point.distance) + tolerance(), limit);
            polygon.append(outer < 0 ? point.point
                                     : RegionPoint(false, int(outer), point.angle).point);
        }
        // The way back along the inner edge closes the band; a run of a single point has no inner
        // edge.
        if (run.second > run.first) {
            for (int j = run.second; j >= 0 && grid.at(j).distance >= 1; --j) {
                const RegionPoint &point = grid.at(j);
                polygon.append(
                    RegionPoint(false, qMax(point.distance - tolerance(), 0), point.angle).point);
            }
        }
        polygon.append(grid.at(run.first).point);
        band.addPolygon(polygon);
    }
    if (!band.isEmpty())
        band.closeSubpath();
    return band;
}

bool RegionReferenceType::isValid(QVector<RegionPoint> grid, double minRange)
{
    return RegionGeometry::referenceValid(grid, minRange);
}
