#ifndef REGIONGEOMETRY_H
#define REGIONGEOMETRY_H

#include "regionpoint.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>

// Plane geometry shared by the region strategies.
namespace RegionGeometry {

// Length of the ray that the add operations cast along a grid angle.
constexpr double AddRayLength = 2147483647.0;
// Length of the ray that removing a vertex casts.
constexpr double RemoveRayLength = 10000000.0;

bool isOrigin(const QPointF &p);
// The segment from the origin along angle (degrees) with the given length.
QLineF ray(double angle, double length);
// The crossing of two segments, when it lies on both.
bool crossing(const QLineF &a, const QLineF &b, QPointF *at);
// Whether the segment can touch the rectangle (borders included); a cheap
// test before crossing the segment with every edge inside it.
bool mayTouch(const QLineF &segment, const QRectF &bounds);
// Consecutive vertex pairs; coinciding vertices and non-finite coordinates
// give no edge. The last vertex is not joined to the first.
QVector<QLineF> polylineEdges(const QPolygonF &polyline);
// The ellipse of the square around centre, flattened.
QPolygonF circlePolygon(const QPointF &centre, double radius);
// The pie sector from start to end (degrees), flattened, without its vertices
// on the origin.
QPolygonF arcPolygon(const QPointF &centre, double radius, double start, double end);

// Each angular step drawn as factor points at its own distance, then the
// last point; an empty grid gives none.
QVector<RegionPoint> subdivide(const QVector<RegionPoint> &grid, int factor);
// Stretches of points beyond minRange must hold limit points to count; see
// the protection and warning tests. insideMakesValid: a point inside outside
// any stretch makes the grid valid (warning).
bool stretchesValid(const QVector<RegionPoint> &grid, double minRange, int limit,
                    bool insideMakesValid);
// The first two stretches of at least two beyond points hold four together.
bool referenceValid(const QVector<RegionPoint> &grid, double minRange);

// The first index of each run of distances above 0 with its last index.
QVector<QPair<int, int>> distanceRuns(const QVector<RegionPoint> &grid);

} // namespace RegionGeometry

#endif // REGIONGEOMETRY_H
