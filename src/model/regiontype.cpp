/*
 * Supplies the neutral behaviour that strategies fall back on: unless overridden, an operation
 * returns its grid unchanged, the outline is empty and a grid counts as valid. It also holds the
 * settings that strategies work with, plus two helpers that read them: the lookup from a direction
 * to a grid index and the distance cap.
 */
#include "regiontype.h"

#include "regionpoint.h"

#include <limits>

RegionType::~RegionType() = default;

int RegionType::typeId() const
{
    return UnknownRegion;
}

QVector<RegionPoint> RegionType::preparePoints(QVector<RegionPoint> grid)
{
    return grid;
}

QVector<RegionPoint> RegionType::settlePoints(QVector<RegionPoint> grid)
{
    // The call is virtual, so a subclass that overrides only preparePoints gets its own
    // preparation here too.
    return preparePoints(std::move(grid));
}

QVector<RegionPoint> RegionType::addPoint(QVector<RegionPoint> grid, QPointF)
{
    return grid;
}

QVector<RegionPoint> RegionType::addLine(QVector<RegionPoint> grid, QLineF)
{
    return grid;
}

QVector<RegionPoint> RegionType::addSquare(QVector<RegionPoint> grid, QPolygonF)
{
    return grid;
}

QVector<RegionPoint> RegionType::addCircle(QVector<RegionPoint> grid, QPointF, double)
{
    return grid;
}

QVector<RegionPoint> RegionType::addArc(QVector<RegionPoint> grid, QPointF, double, double, double)
{
    return grid;
}

QVector<RegionPoint> RegionType::moveVertex(QVector<RegionPoint> grid, int &, QPointF)
{
    return grid;
}

QVector<RegionPoint> RegionType::removePoint(QVector<RegionPoint> grid, QPointF)
{
    return grid;
}

QVector<RegionPoint> RegionType::removeLine(QVector<RegionPoint> grid, QLineF)
{
    return grid;
}

QVector<RegionPoint> RegionType::removeSquare(QVector<RegionPoint> grid, QPolygonF)
{
    return grid;
}

QVector<RegionPoint> RegionType::removeCircle(QVector<RegionPoint> grid, QPointF, double)
{
    return grid;
}

QVector<RegionPoint> RegionType::removeArc(QVector<RegionPoint> grid, QPointF, double, double,
                                           double)
{
    return grid;
}

QVector<RegionPoint> RegionType::passPoints(QVector<RegionPoint> grid)
{
    return grid;
}

QPainterPath RegionType::path(QVector<RegionPoint>)
{
    return QPainterPath();
}

bool RegionType::isValid(QVector<RegionPoint>, double)
{
    return true;
}

int RegionType::indexOfAngle(const QVector<RegionPoint> &grid, const QPointF &position) const
{
    double a = QLineF(QPointF(), position).angle();
    // QLineF angles run from 0 up to 360; those above 180 become negative, so 270 turns into -90
    // and can match grid angles on that side.
    if (a > 180)
        a -= 360;
    // A small allowance keeps directions computed at an exact half step on
    // the larger angle despite rounding in the trigonometry.
    constexpr double allowance = 1e-9;
    const double h = m_resolution / 2;
    for (int i = 0; i < grid.size(); ++i) {
        const double angle = grid.at(i).angle;
        // The step is half open, so neighbours do not both claim a boundary: at resolution 0.25,
        // angle 10 holds 9.875 up to 10.125, and 10.125 itself falls to 10.25.
        if (angle - h - allowance <= a && a < angle + h - allowance)
            return i;
    }
    return -1;
}

int RegionType::rangeLimit() const
{
    if (!hasRangeLimit())
        return std::numeric_limits<int>::max();
    return toDistance(m_maxRange);
}

void RegionType::setMasterType(const QSharedPointer<RegionType> &masterType)
{
    m_masterType = masterType;
}

void RegionType::setMasterPoints(const QVector<RegionPoint> &masterPoints)
{
    // This is a snapshot: later edits to the master's grid do not show here until it is set again.
    m_masterPoints = masterPoints;
}

void RegionType::setTolerance(int tolerance)
{
    m_tolerance = tolerance;
}

void RegionType::setResolution(double resolution)
{
    m_resolution = resolution;
}

void RegionType::setMaxRange(double maxRange)
{
    m_maxRange = maxRange;
}

void RegionType::setStepsFactor(int stepsFactor)
{
    m_stepsFactor = stepsFactor;
}
