/*
 * Edits a region kept as one distance per grid angle, with control flags marking the vertices of
 * its outline. addPoint and removePoint lay the points between neighbouring vertices onto straight
 * segments. addShape and removeShape move the boundary ray by ray to a polyline, and the line,
 * square, circle and arc edits come down to these two. Grids are passed by value, so the caller's
 * own stays as it was. Completed edits go through preparePoints, and path draws a grid as a fan
 * from the origin.
 */
#include "regionpolygontype.h"

#include "regiongeometry.h"

using namespace RegionGeometry;

namespace {

// On curves every tenth grid index of a changed stretch becomes a vertex. Straight lines pass 0
// and get vertices only around the ends of the stretch.
constexpr int CurveVertexEvery = 10;

void markWithPrevious(QVector<RegionPoint> &grid, int i)
{
    grid[i].markControl();
    if (i > 0)
        grid[i - 1].markControl();
}

// Returns i itself when no vertex follows, which leaves the callers' loops nothing to do on that
// side.
int firstControlAfter(const QVector<RegionPoint> &grid, int i)
{
    for (int j = i + 1; j < grid.size(); ++j) {
        if (grid.at(j).control)
            return j;
    }
    return i;
}

int lastControlBefore(const QVector<RegionPoint> &grid, int i)
{
    for (int j = i - 1; j >= 0; --j) {
        if (grid.at(j).control)
            return j;
    }
    return i;
}

// Keeps the vertices of a stretch of changed points: its first and last
// changed point and, with every >= 1, each index that is a multiple of every;
// the points inside lose their flags.
void followStretch(QVector<RegionPoint> &grid, int i, bool changed, int every, bool &run)
{
    // run belongs to the caller, starts false and needs one call per index in ascending order. If
    // 23 to 47 change and every is 10, flags end up on 22, 23, 30, 40, 47 and 48, where the
    // distance is at least 1. The unchanged neighbours 22 and 48 keep the old boundary's side of
    // each jump.
    if (changed) {
        if (run) {
            grid[i].control = false;
        } else {
            run = true;
            markWithPrevious(grid, i);
        }
        if (every >= 1 && i % every == 0)
            grid[i].markControl();
    } else if (run) {
        run = false;
        markWithPrevious(grid, i);
    }
}

// A stretch that runs to the end of the grid meets no unchanged point to close it, so its last
// point is flagged here. Otherwise preparePoints would clear everything behind the last vertex.
void markLastIfReached(QVector<RegionPoint> &grid)
{
    if (!grid.isEmpty() && grid.last().distance > 0)
        grid.last().markControl();
}

bool anyCrossing(const QLineF &line, const QVector<QLineF> &edges)
{
    QPointF at;
    for (const QLineF &edge : edges) {
        if (crossing(line, edge, &at))
            return true;
    }
    return false;
}

// The crossing of line with the edges farthest from the origin; a crossing
// on the origin itself does not count.
bool farthestCrossing(const QLineF &line, const QVector<QLineF> &edges, QPointF *result)
{
    // A ray that enters a shape at 500 and leaves it at 900 gives 900, so an addition takes in the
    // whole shape.
    double best = -1;
    for (const QLineF &edge : edges) {
        QPointF at;
        if (!crossing(line, edge, &at) || isOrigin(at))
            continue;
        const double length = QLineF(QPointF(), at).length();
        if (length > best) {
            best = length;
            *result = at;
        }
    }
    return best >= 0;
}

// The crossing of line with the edges nearest to the origin.
bool nearestCrossing(const QLineF &line, const QVector<QLineF> &edges, QPointF *result)
{
    // The same ray gives 500 here, since a removal cuts where the shape begins. A crossing on the
    // origin counts and cuts the ray to 0.
    double best = -1;
    for (const QLineF &edge : edges) {
        QPointF at;
        if (!crossing(line, edge, &at))
            continue;
        const double length = QLineF(QPointF(), at).length();
        if (best < 0 || length < best) {
            best = length;
            *result = at;
        }
    }
    return best >= 0;
}

} // namespace

int RegionPolygonType::typeId() const
{
    return PolygonRegion;
}

QVector<RegionPoint> RegionPolygonType::preparePoints(QVector<RegionPoint> grid)
{
    // A grid without a vertex comes out cleared: one that is cleared already
    // is handed back untouched, still shared with whatever it came from.
    if (isClearedGrid(grid))
        return grid;
    const int limit = rangeLimit();
    const int size = grid.size();
    RegionPoint *const points = grid.data();
    int first = -1;
    int last = -1;
    for (int i = 0; i < size; ++i) {
        RegionPoint &point = points[i];
        const int distance = qMax(0, qMin(point.distance, limit));
        // setCartesian leaves an exact crossing beside a truncated distance. Working the point out
        // again makes them agree: a length of 3.7 becomes 3 on the same ray.
        point.setPolar(distance, point.angle);
        if (distance < 1)
            point.control = false;
        if (point.control) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    for (int i = 0; i < size; ++i) {
        // Only the span from the first to the last vertex belongs to the region, so both indices
        // must be final before this loop.
        if (first < 0 || i < first || i > last)
            points[i].clear();
    }
    return grid;
}

QVector<RegionPoint> RegionPolygonType::addPoint(QVector<RegionPoint> grid, QPointF position)
{
    const int i = indexOfAngle(grid, position);
    if (i < 0)
        return grid;
    RegionPoint &vertex = grid[i];
    const int d = toDistance(QLineF(QPointF(), position).length());
    if (d >= 0)
        vertex.setPolar(d, vertex.angle);
    if (d <= 0)
        vertex.control = false;
    vertex.markControl();

    const int next = firstControlAfter(grid, i);
    const int prev = lastControlBefore(grid, i);
    const QPointF from = grid.at(i).point;
    for (int j = prev + 1; j < next; ++j) {
        if (j == i)
            continue;
        // Points before i go onto the segment to the previous vertex, those after it onto the
        // segment to the next. A point whose ray misses the segment keeps its place.
        const QLineF segment(from, grid.at(j < i ? prev : next).point);
        QPointF at;
        if (crossing(ray(grid.at(j).angle, AddRayLength), segment, &at))
            grid[j].setCartesian(at);
    }
    return preparePoints(grid);
}

QVector<RegionPoint> RegionPolygonType::removePoint(QVector<RegionPoint> grid, QPointF position)
{
    const int i = indexOfAngle(grid, position);
    if (i < 0)
        return grid;
    grid[i].control = false;
    const int next = firstControlAfter(grid, i);
    const int prev = lastControlBefore(grid, i);
    // One straight segment bridges the gap. When the first or last vertex goes, one end is point i
    // itself, and preparePoints clears what then lies outside the remaining vertices.
    const QLineF segment(grid.at(prev).point, grid.at(next).point);
    for (int j = prev + 1; j < next; ++j) {
        QPointF at;
        if (!crossing(ray(grid.at(j).angle, RemoveRayLength), segment, &at))
            at = QPointF();
        grid[j].setCartesian(at);
    }
    return preparePoints(grid);
}

QVector<RegionPoint> RegionPolygonType::moveVertex(QVector<RegionPoint> grid, int &index,
                                                   QPointF position)
{
    // Checked before anything changes, so a position off the grid leaves the vertex in place. The
    // edits keep every angle, so k still fits afterwards.
    const int k = indexOfAngle(grid, position);
    if (k < 0 || index < 0 || index >= grid.size())
        return grid;
    grid = removePoint(grid, grid.at(index).point);
    grid = addPoint(grid, position);
    index = k;
    return preparePoints(grid);
}

QVector<RegionPoint> RegionPolygonType::addShape(QVector<RegionPoint> grid,
                                                 const QPolygonF &polyline, int every)
{
    const QVector<QLineF> edges = polylineEdges(polyline);
    if (edges.isEmpty())
        return preparePoints(grid);
    const QRectF bounds = polyline.boundingRect();
    bool run = false;
    for (int i = 0; i < grid.size(); ++i) {
        const QPointF p = grid.at(i).point;
        const QLineF cast = ray(grid.at(i).angle, AddRayLength);
        if (!mayTouch(cast, bounds)) {
            // A missed ray is reported too, so that an open stretch gets closed.
            followStretch(grid, i, false, every, run);
            continue;
        }
        // A region that already reaches past the shape on this ray keeps it.
        QPointF at;
        // With a closed shape from 500 to 900 on the ray, a boundary at 1200 stays, while one at
        // 300 or 700 moves out to 900.
        const bool blocked = !isOrigin(p) && !polyline.containsPoint(p, Qt::WindingFill)
                             && anyCrossing(QLineF(QPointF(), p), edges);
        const bool changed = !blocked && farthestCrossing(cast, edges, &at);
        if (changed)
            grid[i].setCartesian(at);
        followStretch(grid, i, changed, every, run);
    }
    markLastIfReached(grid);
    return preparePoints(grid);
}

QVector<RegionPoint> RegionPolygonType::removeShape(QVector<RegionPoint> grid,
                                                    const QPolygonF &polyline, int every)
{
    const QVector<QLineF> edges = polylineEdges(polyline);
    if (edges.isEmpty())
        return preparePoints(grid);
    const QRectF bounds = polyline.boundingRect();
    bool run = false;
    for (int i = 0; i < grid.size(); ++i) {
        const QPointF p = grid.at(i).point;
        QPointF at;
        // The cast ends at the boundary, so a shape farther out changes nothing. A boundary at
        // 1200 is cut to 500 by a shape from 500 to 900; the part behind the shape goes too, as a
        // ray holds a single distance.
        const QLineF reach(QPointF(), p);
        const bool changed
            = !isOrigin(p) && mayTouch(reach, bounds) && nearestCrossing(reach, edges, &at);
        if (changed)
            grid[i].setCartesian(at);
        followStretch(grid, i, changed, every, run);
    }
    markLastIfReached(grid);
    return preparePoints(grid);
}

QVector<RegionPoint> RegionPolygonType::addLine(QVector<RegionPoint> grid, QLineF line)
{
    return addShape(grid, QPolygonF(QVector<QPointF>{line.p1(), line.p2()}), 0);
}

QVector<RegionPoint> RegionPolygonType::removeLine(QVector<RegionPoint> grid, QLineF line)
{
    return removeShape(grid, QPolygonF(QVector<QPointF>{line.p1(), line.p2()}), 0);
}

QVector<RegionPoint> RegionPolygonType::addSquare(QVector<RegionPoint> grid, QPolygonF corners)
{
    // The last corner is not joined to the first, so a closed outline has to repeat its first
    // corner.
    for (int i = 0; i + 1 < corners.size(); ++i)
        grid = addLine(grid, QLineF(corners.at(i), corners.at(i + 1)));
    return preparePoints(grid);
}

QVector<RegionPoint> RegionPolygonType::removeSquare(QVector<RegionPoint> grid, QPolygonF corners)
{
    // Each side sees the cuts made before it: sides crossed at 900 and 500 leave 500 in either
    // order.
    for (int i = 0; i + 1 < corners.size(); ++i)
        grid = removeLine(grid, QLineF(corners.at(i), corners.at(i + 1)));
    return preparePoints(grid);
}

QVector<RegionPoint> RegionPolygonType::addCircle(QVector<RegionPoint> grid, QPointF centre,
                                                  double radius)
{
    return addShape(grid, circlePolygon(centre, radius), CurveVertexEvery);
}

QVector<RegionPoint> RegionPolygonType::removeCircle(QVector<RegionPoint> grid, QPointF centre,
                                                     double radius)
{
    return removeShape(grid, circlePolygon(centre, radius), CurveVertexEvery);
}

QVector<RegionPoint> RegionPolygonType::addArc(QVector<RegionPoint> grid, QPointF centre,
                                               double radius, double start, double end)
{
    return addShape(grid, arcPolygon(centre, radius, start, end), CurveVertexEvery);
}

QVector<RegionPoint> RegionPolygonType::removeArc(QVector<RegionPoint> grid, QPointF centre,
                                                  double radius, double start, double end)
{
    return removeShape(grid, arcPolygon(centre, radius, start, end), CurveVertexEvery);
}

QPainterPath RegionPolygonType::path(QVector<RegionPoint> grid)
{
    QPainterPath outline;
    outline.addPolygon(fanPolygon(grid));
    return outline;
}

QPolygonF RegionPolygonType::fanPolygon(const QVector<RegionPoint> &grid) const
{
    const QVector<RegionPoint> points = subdivide(grid, stepsFactor());
    if (points.isEmpty())
        return {};
    QPolygonF polygon;
    polygon.reserve(points.size() + 2);
    // The origin at both ends closes the outline, and accounts for the two extra places reserved.
    polygon.append(QPointF());
    for (const RegionPoint &point : points)
        polygon.append(point.point);
    polygon.append(QPointF());
    return polygon;
}

bool RegionPolygonType::isValid(QVector<RegionPoint>, double)
{
    return true;
}

int RegionPolygonType::stretchLimit() const
{
    const int factor = qMax(1, stepsFactor());
    // Factor 1 gives 8, factor 2 gives 4 + 1 = 5 and factor 16 gives 0 + 1 = 1, so the result is
    // at least 1. The qMax above keeps a zero out of the division.
    return 8 / factor + (factor > 1 ? 1 : 0);
}
