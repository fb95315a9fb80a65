/*
 * Plane geometry and grid scans that the region strategies share: rays and crossings, shapes
 * flattened to polygons, and searches for stretches of points. The shape builders answer
 * non-finite input, or a radius not above 0, with an empty polygon. The scans go through a grid in
 * index order and take neighbouring indices as neighbouring rays. Nothing here keeps state between
 * calls.
 */
#include "regiongeometry.h"

#include <QPair>
#include <QTransform>

#include <cmath>

namespace RegionGeometry {

namespace {

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool samePoint(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
}

bool validCircle(const QPointF &centre, double radius)
{
    return isFinite(centre) && std::isfinite(radius) && radius > 0;
}

} // namespace

bool isOrigin(const QPointF &p)
{
    return qAbs(p.x()) <= 1e-12 && qAbs(p.y()) <= 1e-12;
}

QLineF ray(double angle, double length)
{
    return QLineF::fromPolar(length, angle);
}

bool crossing(const QLineF &a, const QLineF &b, QPointF *at)
{
    return a.intersects(b, at) == QLineF::BoundedIntersection;
}

bool mayTouch(const QLineF &segment, const QRectF &bounds)
{
    // Clips the segment's parameter range against each slab of the box.
    constexpr double margin = 1e-6;
    // The segment is its first point plus t times (dx, dy), with t from 0 to 1, and both clip
    // calls narrow the same range low to high. From (0, 0) to (10, 0) with a box from x 4 to 6,
    // the first call leaves about 0.4 to 0.6. The segment may touch as long as the range is not
    // empty.
    const double dx = segment.dx();
    const double dy = segment.dy();
    double low = 0;
    double high = 1;
    const auto clip = [&](double direction, double distanceToLow, double distanceToHigh) {
        // A segment parallel to this slab has no t to solve for, and the division would give
        // infinities or NaN; its position alone decides.
        if (direction == 0)
            return distanceToLow <= margin && distanceToHigh >= -margin;
        double a = distanceToLow / direction;
        double b = distanceToHigh / direction;
        if (a > b)
            std::swap(a, b);
        low = qMax(low, a);
        high = qMin(high, b);
        return low <= high;
    };
    return clip(dx, bounds.left() - margin - segment.x1(), bounds.right() + margin - segment.x1())
           && clip(dy, bounds.top() - margin - segment.y1(),
                   bounds.bottom() + margin - segment.y1());
}

QVector<QLineF> polylineEdges(const QPolygonF &polyline)
{
    QVector<QLineF> edges;
    if (polyline.isEmpty())
        return edges;
    // One non-finite vertex empties the whole result, not just its own edges.
    for (const QPointF &p : polyline) {
        if (!isFinite(p))
            return edges;
    }
    QPointF from = polyline.first();
    for (int i = 1; i < polyline.size(); ++i) {
        const QPointF to = polyline.at(i);
        // from moves on only when an edge is made, so the edges stay joined and a chain of tiny
        // steps is measured from the last kept vertex.
        if (samePoint(from, to))
            continue;
        edges.append(QLineF(from, to));
        from = to;
    }
    return edges;
}

QPolygonF circlePolygon(const QPointF &centre, double radius)
{
    if (!validCircle(centre, radius))
        return QPolygonF();
    QPainterPath path;
    path.addEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
    return path.toFillPolygon(QTransform());
}

QPolygonF arcPolygon(const QPointF &centre, double radius, double start, double end)
{
    if (!validCircle(centre, radius) || !std::isfinite(start) || !std::isfinite(end))
        return QPolygonF();
    const QRectF rect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    if (end == start) {
        path.addEllipse(rect);
    } else {
        // Mirrors an angle into the range from 0 to below 360 for arcTo: 90 becomes 270 and 0
        // stays 0.
        const auto wrapped = [](double angle) {
            const double r = std::fmod(360 - angle, 360.0);
            return r < 0 ? r + 360 : r;
        };
        const double low = wrapped(start);
        const double high = wrapped(end);
        // The sector is drawn with a negative sweep: start 0 and end 90 give low 0 and high 270,
        // and 270 - 360 makes -90.
        double sweep = high - low;
        if (low < high)
            sweep = std::fmod(sweep - 360, 360.0);
        // Ends that fall together after wrapping, such as 0 and 360, mean a full turn, not an
        // empty sector.
        if (qAbs(sweep) < 0.25)
            sweep = 360;
        path.moveTo(centre);
        path.arcTo(rect, low, sweep);
        path.closeSubpath();
    }
    QPolygonF polygon = path.toFillPolygon(QTransform());
    polygon.erase(std::remove_if(polygon.begin(), polygon.end(),
                                 [](const QPointF &p) { return p == QPointF(0, 0); }),
                  polygon.end());
    return polygon;
}

QVector<RegionPoint> subdivide(const QVector<RegionPoint> &grid, int factor)
{
    QVector<RegionPoint> points;
    if (grid.isEmpty())
        return points;
    const int k = qMax(1, factor);
    points.reserve((grid.size() - 1) * k + 1);
    for (int i = 0; i + 1 < grid.size(); ++i) {
        const RegionPoint &here = grid.at(i);
        // Angles fall along the grid: from 10 to 8 with k = 4 the step is 0.5, giving 10, 9.5, 9
        // and 8.5 at the first point's distance.
        const double step = (here.angle - grid.at(i + 1).angle) / k;
        for (int j = 0; j < k; ++j)
            points.append(RegionPoint(false, here.distance, here.angle - j * step));
    }
    points.append(RegionPoint(false, grid.last().distance, grid.last().angle));
    return points;
}

// A stretch ended by a point inside needs limit points, one still open at the end of the grid more
// than limit. A shorter stretch stays open over the point inside and goes on counting: with limit
// 8, 5 points, one inside and 3 more make 8, and the next point inside closes it as valid. An
// empty grid is invalid.
bool stretchesValid(const QVector<RegionPoint> &grid, double minRange, int limit,
                    bool insideMakesValid)
{
    bool run = false;
    bool valid = false;
    int count = 0;
    for (const RegionPoint &point : grid) {
        const bool beyond = point.distance > minRange;
        if (!run) {
            if (beyond) {
                run = true;
                ++count;
            } else {
                count = 0;
                if (insideMakesValid)
                    valid = true;
            }
        } else if (beyond) {
            ++count;
        } else if (count >= limit) {
            run = false;
            valid = true;
            count = 0;
        } else {
            valid = false;
        }
    }
    return run ? count > limit : valid;
}

bool referenceValid(const QVector<RegionPoint> &grid, double minRange)
{
    int total = 0;
    int count = 0;
    bool first = true;
    for (int i = 0; i <= grid.size(); ++i) {
        // One extra point of distance 0 closes a stretch open at the end.
        const int distance = i < grid.size() ? grid.at(i).distance : 0;
        if (distance > minRange) {
            ++count;
        } else if (count < 2) {
            // A lone point is dropped without using up one of the two stretches: 3, 1 and 2 points
            // give 3 + 2 = 5.
            count = 0;
        } else if (first) {
            total += count;
            first = false;
            count = 0;
        } else {
            total += count;
            break;
        }
    }
    return total >= 4;
}

// Both indices are inclusive: distances 0, 5, 7, 0, 3 give (1, 2) and (4, 4).
QVector<QPair<int, int>> distanceRuns(const QVector<RegionPoint> &grid)
{
    QVector<QPair<int, int>> runs;
    int start = -1;
    for (int i = 0; i < grid.size(); ++i) {
        if (grid.at(i).distance > 0) {
            if (start < 0)
                start = i;
        } else if (start >= 0) {
            runs.append(qMakePair(start, i - 1));
            start = -1;
        }
    }
    if (start >= 0)
        runs.append(qMakePair(start, grid.size() - 1));
    return runs;
}

} // namespace RegionGeometry
