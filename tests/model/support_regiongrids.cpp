/*
 * Builds point grids for tests: each starts from emptyGrid, whose angles fall by step per index,
 * and then gets its distances.
 */
#include "support_regiongrids.h"

#include <cmath>

QVector<RegionPoint> emptyGrid(int count, double firstAngle, double step)
{
    QVector<RegionPoint> grid;
    for (int i = 0; i < count; ++i)
        grid.append(RegionPoint(false, 0, firstAngle - i * step));
    return grid;
}

QVector<RegionPoint> uniformGrid(int distance, int count)
{
    QVector<RegionPoint> grid = emptyGrid(count);
    for (RegionPoint &point : grid)
        point.setPolar(distance, point.angle);
    // first() and last() need at least one point, so count must not be 0.
    grid.first().markControl();
    grid.last().markControl();
    return grid;
}

QVector<RegionPoint> gridWith(const QVector<int> &distances, int count)
{
    QVector<RegionPoint> grid = emptyGrid(count);
    for (int i = 0; i < distances.size() && i < count; ++i)
        grid[i].setPolar(distances.at(i), grid.at(i).angle);
    return grid;
}

int defaultIndexOf(double angle)
{
    // Angle 90 gives (135 - 90) / 0.25 = 180; rounding absorbs small floating-point errors.
    return int(std::lround((135 - angle) / 0.25));
}
