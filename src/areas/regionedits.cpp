/*
 * Turns gestures on the plot and taught contours into changes of a RegionObject. Lines, squares
 * and circles pass through plotToRegionPoint before the region adds or removes them, and arcs go
 * to the region as given. A control drag is snapped by snapToGrid, moves the region's control and
 * leaves continuous operation on until finishControlDrag ends it. Taught contours are checked for
 * size, then written at the taught resolution inside one update. The functions keep no state
 * between calls.
 */
#include "regionedits.h"

#include "regionobject.h"

#include <QLineF>
#include <QPolygonF>
#include <QtMath>

#include <cmath>
#include <limits>

namespace {

constexpr double TaughtResolution = 0.25;
constexpr double CornerTurnDegrees = 20.0;

// A quotient as a whole number the way QPointF::toPoint rounds it, kept
// inside the int range so that huge points stay finite.
double roundedQuotient(double value, double grid)
{
    const double limit = std::numeric_limits<int>::max();
    return QPointF(qBound(-limit, value / grid, limit), 0).toPoint().x();
}

// The turn from direction a1 to direction a2 (degrees), in [-180, 180): a
// small turn across 0 degrees stays small.
double turnBetween(double a1, double a2)
{
    // The added 540 is a full turn plus 180: it keeps the dividend positive for angles from 0 up
    // to 360, as fmod takes the sign of its dividend. From 350 to 10 degrees, -340 + 540 = 200 and
    // 200 - 180 gives a turn of 20.
    return std::fmod(a2 - a1 + 540.0, 360.0) - 180.0;
}

int taughtDistance(const QPointF &point)
{
    return toDistance(std::floor(QLineF(QPointF(), point).length() + 0.5));
}

// Past either end of the contour the neighbour is the origin, so the first and last points are
// judged against the ray from the scanner. A first point at (1000, 0) followed by (1000, 10) turns
// by 90 degrees and counts as a corner.
bool isCorner(const QVector<QPointF> &points, int i)
{
    const QPointF previous = i > 0 ? points.at(i - 1) : QPointF();
    const QPointF next = i + 1 < points.size() ? points.at(i + 1) : QPointF();
    const double a1 = QLineF(previous, points.at(i)).angle();
    const double a2 = QLineF(points.at(i), next).angle();
    return std::abs(turnBetween(a1, a2)) > CornerTurnDegrees;
}

// The grid size of a region at the taught resolution.
int taughtGridSize(const RegionObject &region)
{
    if (qFuzzyCompare(region.resolution(), TaughtResolution))
        return region.pointCount();
    // A 270 degree field gives 1080 steps and 1081 points. The halving keeps the count odd: 1079
    // steps give 1079 points.
    const double steps = std::round(region.fieldOfView() / TaughtResolution);
    return 2 * (int(steps) / 2) + 1;
}

} // namespace

QPointF plotToRegionPoint(QPointF point, double rotation, bool flipped)
{
    const double radians = qDegreesToRadians(rotation);
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // With a rotation of 90 degrees the plot point (0, 1000) becomes (1000, 0). The mirroring has
    // to follow the turn, since swapping the two gives another point.
    const double x = point.x() * c + point.y() * s;
    double y = -point.x() * s + point.y() * c;
    if (flipped)
        y = -y;
    return QPointF(x, y);
}

QPointF snapToGrid(QPointF point, bool shift, bool control)
{
    // NaN cannot be converted to an int, so non-finite points go back unsnapped.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return point;
    double grid = shift ? 100.0 : 1.0;
    if (control)
        grid *= 10.0;
    return QPointF(roundedQuotient(point.x(), grid) * grid,
                   roundedQuotient(point.y(), grid) * grid);
}

void editRegionLine(RegionObject &region, DrawToolFrame::OperationType type, QPointF start,
                    QPointF end, PlotPosture posture)
{
    const QLineF line(plotToRegionPoint(start, posture.rotation, posture.flipped),
                      plotToRegionPoint(end, posture.rotation, posture.flipped));
    if (type == DrawToolFrame::AddOperation)
        region.addLine(line);
    else if (type == DrawToolFrame::RemoveOperation)
        region.removeLine(line);
}

void editRegionSquare(RegionObject &region, DrawToolFrame::OperationType type,
                      const QVector<QPointF> &points, PlotPosture posture)
{
    QPolygonF polygon;
    polygon.reserve(points.size());
    for (const QPointF &point : points)
        polygon.append(plotToRegionPoint(point, posture.rotation, posture.flipped));
    if (type == DrawToolFrame::AddOperation)
        region.addSquare(polygon);
    else if (type == DrawToolFrame::RemoveOperation)
        region.removeSquare(polygon);
}

void editRegionCircle(RegionObject &region, DrawToolFrame::OperationType type, QPointF centre,
                      QPointF edge, PlotPosture posture)
{
    const QPointF c = plotToRegionPoint(centre, posture.rotation, posture.flipped);
    const QPointF e = plotToRegionPoint(edge, posture.rotation, posture.flipped);
    const double radius = QLineF(c, e).length();
    if (type == DrawToolFrame::AddOperation)
        region.addCircle(c, radius);
    else if (type == DrawToolFrame::RemoveOperation)
        region.removeCircle(c, radius);
}

void editRegionArc(RegionObject &region, DrawToolFrame::OperationType type, QPointF centre,
                   double radius, double startAngle, double endAngle)
{
    if (type == DrawToolFrame::AddOperation)
        region.addArc(centre, radius, startAngle, endAngle);
    else if (type == DrawToolFrame::RemoveOperation)
        region.removeArc(centre, radius, startAngle, endAngle);
}

ControlDrag dragRegionControl(RegionObject *region, int id, QPointF proposed, bool dragging,
                              bool shift, bool control, bool alt)
{
    if (!region)
        return {proposed, false};
    const QPointF snapped = snapToGrid(proposed, shift, control);
    // Returning before the region is touched is what makes Alt a preview.
    if (alt)
        return {snapped, false};
    if (id < 0) {
        region->setContinuousOperation(true);
        return {snapped, false};
    }
    if (region->regionType() && dragging) {
        region->moveControl(id, snapped);
        region->setContinuousOperation(true);
        return {snapped, true};
    }
    return {snapped, false};
}

// The empty update pair edits nothing and serves for the announcement; continuous operation is off
// before it.
void finishControlDrag(RegionObject &region)
{
    region.setContinuousOperation(false);
    region.beginUpdate();
    region.endUpdate();
}

bool applyTaughtPoints(RegionObject &region, const QVector<QPointF> &points, bool showAll)
{
    if (points.isEmpty())
        return false;
    if (points.size() < taughtGridSize(region)) {
        qWarning("Taught contour of %d points ignored: the region has %d", int(points.size()),
                 taughtGridSize(region));
        return false;
    }
    const double kept = region.resolution();
    region.beginUpdate();
    region.setResolution(TaughtResolution);
    // The count is read after the switch of resolution, and points.at(i) relies on the size check
    // above covering it.
    for (int i = 0, count = region.pointCount(); i < count; ++i) {
        RegionPoint &point = region.pointRef(i);
        const int distance = taughtDistance(points.at(i));
        point.setPolar(distance, point.angle);
        point.control = distance > 0 && (showAll || isCorner(points, i));
    }
    region.limitToMaxRange();
    region.setResolution(kept);
    region.endUpdate();
    return true;
}
