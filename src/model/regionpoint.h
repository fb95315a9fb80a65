#ifndef REGIONPOINT_H
#define REGIONPOINT_H

#include <QMetaType>
#include <QPair>
#include <QPointF>
#include <QVector>

// One step of a region's polar grid: the distance of the region's boundary
// on the ray at `angle` (degrees), the matching cartesian point (x = d·cos a,
// y = -d·sin a, millimetres) and whether the point is a vertex of the outline.
class RegionPoint
{
public:
    RegionPoint() = default;
    RegionPoint(bool control, int distance, double angle);

    bool control = false;
    QPointF point;
    int distance = 0;
    double angle = 0.0;

    // Stores distance and angle and recomputes the cartesian point.
    void setPolar(int distance, double angle);
    // Makes the point a vertex, unless it lies on the origin.
    void markControl() { control = distance >= 1; }
    // Moves the point to p: its distance becomes |p| truncated; angle and
    // control flag stay.
    void setCartesian(const QPointF &p);
    // Distance 0, on the origin, no vertex; the angle stays.
    void clear();
    // Whether clear() would leave the point exactly as it is.
    bool isCleared() const;

    // Equal in control flag, distance and angle; the cartesian point follows.
    bool operator==(const RegionPoint &other) const;
    bool operator!=(const RegionPoint &other) const { return !(*this == other); }
};

Q_DECLARE_TYPEINFO(RegionPoint, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(RegionPoint)

// The grid of a region without points: cleared points at steps + 1 angles
// from +steps/2 · resolution down. Every new region starts from it, so it is
// built once per geometry (and thread) and shared until a region writes to
// its copy.
QVector<RegionPoint> clearedGrid(int steps, double resolution);
// Whether every point of a grid is cleared; at once for the shared grid.
bool isClearedGrid(const QVector<RegionPoint> &grid);
// Whether a grid is the shared cleared grid itself (not a written copy of
// it): told without a look at the points.
bool isSharedClearedGrid(const QVector<RegionPoint> &grid);

// A length in millimetres as a whole distance: truncated, NaN as 0 and
// anything beyond the int range as the largest int.
int toDistance(double length);

#endif // REGIONPOINT_H
