#ifndef SUPPORT_REGIONGRIDS_H
#define SUPPORT_REGIONGRIDS_H

#include "regionpoint.h"

#include <QVector>

// Grids of the default scan field: 1081 points from +135° down to -135°.
QVector<RegionPoint> emptyGrid(int count = 1081, double firstAngle = 135, double step = 0.25);
// Every point at distance, with the first and last point as vertices.
QVector<RegionPoint> uniformGrid(int distance, int count = 1081);
// Distances given per index (the rest 0); no vertices.
QVector<RegionPoint> gridWith(const QVector<int> &distances, int count = 1081);
// The grid index of a direction on the default grid.
int defaultIndexOf(double angle);

#endif // SUPPORT_REGIONGRIDS_H
