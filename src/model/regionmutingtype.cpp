/*
 * Edits a contour that has to stay within the grid of a master region, on top of the polygon
 * strategy. An edit fills the grid from the master, lets the base class change it and passes the
 * result through preparePoints, which clears points beyond the master and flags the ends of each
 * run. Lines, circles and arcs call the base operation of the opposite name, since adding to the
 * muted band means taking from the contour. Filling and cutting leave a grid alone when its size
 * differs from the master's.
 */
#include "regionmutingtype.h"

#include "regiongeometry.h"

int RegionMutingType::typeId() const
{
    return MutingRegion;
}

// cutToMaster reads the master at the grid's own indices, so preparePoints and settlePoints ask
// this first.
bool RegionMutingType::masterMatches(const QVector<RegionPoint> &grid) const
{
    return masterPoints().size() == grid.size();
}

QVector<RegionPoint> RegionMutingType::fillFromMaster(QVector<RegionPoint> grid) const
{
    const QVector<RegionPoint> master = masterPoints();
    if (master.isEmpty() || master.size() != grid.size())
        return grid;
    for (int i = 0; i < grid.size(); ++i) {
        RegionPoint &point = grid[i];
        if (point.distance != 0)
            continue;
        const int distance = master.at(i).distance;
        // A negative master distance leaves the point at 0. Where the master is at 0 or below, the
        // point cannot be a vertex.
        if (distance >= 0)
            point.setPolar(distance, point.angle);
        if (distance <= 0)
            point.control = false;
    }
    return grid;
}

QVector<RegionPoint> RegionMutingType::markRunEnds(QVector<RegionPoint> grid)
{
    for (const auto &run : RegionGeometry::distanceRuns(grid)) {
        grid[run.first].markControl();
        grid[run.second].markControl();
    }
    return grid;
}

QVector<RegionPoint> RegionMutingType::cutToMaster(QVector<RegionPoint> grid, bool *cut) const
{
    *cut = false;
    const QVector<RegionPoint> master = masterPoints();
    for (int i = 0; i < grid.size(); ++i) {
        if (grid.at(i).distance > master.at(i).distance) {
            grid[i].clear();
            *cut = true;
        }
    }
    return grid;
}

QVector<RegionPoint> RegionMutingType::preparePoints(QVector<RegionPoint> grid)
{
    if (!masterMatches(grid))
        return grid;
    bool cut = false;
    // Cutting comes first, so that the run ends are found on the grid as it is kept.
    return markRunEnds(cutToMaster(std::move(grid), &cut));
}

QVector<RegionPoint> RegionMutingType::settlePoints(QVector<RegionPoint> grid)
{
    if (!masterMatches(grid))
        return grid;
    bool cut = false;
    grid = cutToMaster(std::move(grid), &cut);
    // Without a cut the vertices stay as they were given; marking regardless would flag run ends
    // that the given grid did not have.
    return cut ? markRunEnds(std::move(grid)) : grid;
}

QVector<RegionPoint> RegionMutingType::addPoint(QVector<RegionPoint> grid, QPointF position)
{
    grid = markRunEnds(fillFromMaster(grid));
    return preparePoints(RegionPolygonType::addPoint(grid, position));
}

QVector<RegionPoint> RegionMutingType::moveVertex(QVector<RegionPoint> grid, int &index,
                                                  QPointF position)
{
    // k is the index of the ray the position lies on. If there is none, or index is out of range,
    // grid and index come back unchanged.
    const int k = indexOfAngle(grid, position);
    if (k < 0 || index < 0 || index >= grid.size())
        return grid;
    grid = fillFromMaster(grid);
    const QVector<RegionPoint> master = masterPoints();
    if (k < master.size()) {
        const double reach = master.at(k).distance;
        QLineF line(QPointF(), position);
        // A drag beyond the master ends on the master's contour: with a reach of 3000, a position
        // at 4000 is brought back to 3000. Left outside, the point could be cleared by
        // preparePoints.
        if (line.length() > reach) {
            line.setLength(reach);
            position = line.p2();
        }
    }
    // The base methods are named outright, because the overrides would fill and cut the grid
    // between the two steps.
    grid = RegionPolygonType::removePoint(grid, grid.at(index).point);
    grid = RegionPolygonType::addPoint(grid, position);
    // Tells the caller on which step the vertex now sits.
    index = k;
    return preparePoints(grid);
}

QVector<RegionPoint> RegionMutingType::removePoint(QVector<RegionPoint> grid, QPointF position)
{
    return preparePoints(RegionPolygonType::removePoint(fillFromMaster(grid), position));
}

QVector<RegionPoint> RegionMutingType::addLine(QVector<RegionPoint> grid, QLineF line)
{
    return preparePoints(RegionPolygonType::removeLine(fillFromMaster(grid), line));
}

QVector<RegionPoint> RegionMutingType::removeLine(QVector<RegionPoint> grid, QLineF line)
{
    return preparePoints(RegionPolygonType::addLine(fillFromMaster(grid), line));
}

QVector<RegionPoint> RegionMutingType::addSquare(QVector<RegionPoint> grid, QPolygonF corners)
{
    return preparePoints(RegionPolygonType::addSquare(fillFromMaster(grid), corners));
}

QVector<RegionPoint> RegionMutingType::removeSquare(QVector<RegionPoint> grid, QPolygonF corners)
{
    return preparePoints(RegionPolygonType::removeSquare(fillFromMaster(grid), corners));
}

QVector<RegionPoint> RegionMutingType::addCircle(QVector<RegionPoint> grid, QPointF centre,
                                                 double radius)
{
    return preparePoints(RegionPolygonType::removeCircle(fillFromMaster(grid), centre, radius));
}

QVector<RegionPoint> RegionMutingType::removeCircle(QVector<RegionPoint> grid, QPointF centre,
                                                    double radius)
{
    return preparePoints(RegionPolygonType::addCircle(fillFromMaster(grid), centre, radius));
}

QVector<RegionPoint> RegionMutingType::addArc(QVector<RegionPoint> grid, QPointF centre,
                                              double radius, double start, double end)
{
    return preparePoints(
        RegionPolygonType::removeArc(fillFromMaster(grid), centre, radius, start, end));
}

QVector<RegionPoint> RegionMutingType::removeArc(QVector<RegionPoint> grid, QPointF centre,
                                                 double radius, double start, double end)
{
    return preparePoints(
        RegionPolygonType::addArc(fillFromMaster(grid), centre, radius, start, end));
}

QPainterPath RegionMutingType::path(QVector<RegionPoint> grid)
{
    QPainterPath band;
    const QVector<RegionPoint> master = masterPoints();
    // A contour equal to the master leaves no band between them.
    if (fillFromMaster(grid) == master)
        return band;
    for (const auto &run : RegionGeometry::distanceRuns(grid)) {
        // Each run is drawn out along the contour and back along the master: a run from 3 to 5
        // gives contour 3, 4, 5, master 5, 4, 3 and contour 3 again. The way back ends by itself
        // at the point before the run, whose distance is below 1.
        QPolygonF polygon;
        for (int j = run.first; j <= run.second; ++j)
            polygon.append(grid.at(j).point);
        if (run.second > run.first) {
            for (int j = run.second; j >= 0 && grid.at(j).distance >= 1 && j < master.size(); --j)
                polygon.append(master.at(j).point);
        }
        polygon.append(grid.at(run.first).point);
        band.addPolygon(polygon);
    }
    if (!band.isEmpty())
        band.closeSubpath();
    return band;
}

bool RegionMutingType::isValid(QVector<RegionPoint> grid, double minRange)
{
    // Points at 0 are tested with the master's distance, as the edits see them.
    return RegionGeometry::stretchesValid(fillFromMaster(grid), minRange, MutingStretchLimit, true);
}
