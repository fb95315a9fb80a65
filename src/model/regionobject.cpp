/*
 * Keeps one region as a grid of points by angle and distance, with what follows from it: the list
 * of vertices, the outline and the text form. An edit goes to the strategy of the region's type,
 * which returns a new grid; limitToMaxRange then cuts it to the range and rebuilds the vertex
 * list, and path() redraws the outline when it finds it dirty. Signals are blocked while an update
 * is open, and regionChanged reports its end. A region that follows a master hands the master's
 * grid to its strategy before settling or drawing its own points.
 */
#include "regionobject.h"

#include "abstractregionfactory.h"
#include "fanoutline.h"
#include "regiongeometry.h"
#include "regionmutingtype.h"
#include "regionname.h"
#include "regionprotectiontype.h"
#include "regiontypefactory.h"
#include "regionwarningtype.h"
#include "storeifchanged.h"
#include "textpieces.h"

#include <QVarLengthArray>
#include <QtMath>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

const QString OnDelayKey = QStringLiteral("OnDelay");
const QString OffDelayKey = QStringLiteral("OffDelay");
constexpr int DefaultTolerance = RegionObject::MinTolerance;

// Qt needs these types registered by name to carry them through queued connections. The static
// initialiser runs once, on the first call, however many regions are made.
void registerRegionMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<RegionPoint>("RegionPoint");
        qRegisterMetaType<QVector<RegionPoint>>("QVector<RegionPoint>");
        qRegisterMetaType<QVector<QPair<QPointF, QPointF>>>("QVector<QPair<QPointF,QPointF> >");
        qRegisterMetaType<RegionType::RegionTypeEnum>("RegionType::RegionTypeEnum");
        qRegisterMetaType<RegionParams *>("RegionParams*");
        qRegisterMetaType<AbstractRegionFactory *>("AbstractRegionFactory*");
        return true;
    }();
    Q_UNUSED(registered)
}

// A text number in base 10; anything else (a fraction too) reads as 0.
int integerOf(const QStringRef &text)
{
    return text.toInt(nullptr, 10);
}

// A floating-point text truncated toward zero; NaN reads as 0 and values
// beyond the int range as its limits.
int truncatedOf(const QStringRef &text)
{
    // Plain digits, as every written point has them, need no floating point.
    const int size = text.size();
    // Nine digits stay below the int limit (999999999 against 2147483647), so the sum cannot
    // overflow. Empty text, and text with any other character, goes to the conversion below.
    if (size >= 1 && size <= 9) {
        int value = 0;
        const QChar *const digits = text.unicode();
        int i = 0;
        for (; i < size; ++i) {
            const ushort c = digits[i].unicode();
            if (c < '0' || c > '9')
                break;
            value = value * 10 + (c - '0');
        }
        if (i == size)
            return value;
    }
    // Here "12.7" gives 12, "-3.9" gives -3, "1e12" the upper int limit, and text that is no
    // number 0.
    const double value = text.toDouble();
    if (std::isnan(value))
        return 0;
    return int(qBound<double>(std::numeric_limits<int>::min(), std::trunc(value),
                              std::numeric_limits<int>::max()));
}

QColor zoneColor(RegionType::RegionTypeEnum type)
{
    switch (type) {
    case RegionType::ReferenceRegion:
        return QColor(170, 255, 127);
    case RegionType::ProtectionRegion:
        return QColor(255, 0, 0);
    case RegionType::WarningRegion:
        return QColor(255, 255, 0);
    case RegionType::MutingRegion:
        return QColor(255, 170, 255);
    default:
        return QColor(Qt::black);
    }
}

bool isZoneWithStrategy(int type)
{
    return type == RegionType::ReferenceRegion || type == RegionType::ProtectionRegion
           || type == RegionType::WarningRegion || type == RegionType::MutingRegion;
}

// Appends the points of a region text, each as its separator, control flag,
// value separator and distance.
void writePoints(QString *text, const QVector<RegionPoint> &grid, const QString &pointSeparator,
                 const QString &valueSeparator)
{
    constexpr int distanceWidth = 11; // "-2147483648"
    // The most room one point can take: with separators of one character, 1 + 1 + 1 + 11 = 14
    // bytes. The buffer sized by it holds the whole grid, so to_chars cannot run out of room.
    const int pointWidth = pointSeparator.size() + 1 + valueSeparator.size() + distanceWidth;
    // The points go through one Latin-1 buffer, written in place: the
    // separators are plain ASCII, the rest digits. What comes before a
    // distance is one of two runs, by the control flag.
    const QByteArray plain = pointSeparator.toLatin1() + '0' + valueSeparator.toLatin1();
    const QByteArray vertex = pointSeparator.toLatin1() + '1' + valueSeparator.toLatin1();
    const char *const runs[2] = {plain.constData(), vertex.constData()};
    const size_t runSize = size_t(plain.size());
    QByteArray points(grid.size() * pointWidth, Qt::Uninitialized);
    char *const start = points.data();
    char *out = start;
    for (const RegionPoint &point : grid) {
        std::memcpy(out, runs[point.control ? 1 : 0], runSize);
        out += runSize;
        out = std::to_chars(out, out + distanceWidth, point.distance).ptr;
    }
    *text += QLatin1String(start, int(out - start));
}

// Appends the points text of a grid; that of the shared cleared grid, which
// every region has until it is edited, is written once.
void appendPoints(QString *text, const QVector<RegionPoint> &grid, const QString &pointSeparator,
                  const QString &valueSeparator)
{
    if (!isSharedClearedGrid(grid)) {
        writePoints(text, grid, pointSeparator, valueSeparator);
        return;
    }
    struct Written
    {
        // This copy keeps the grid's data alive, so isSharedWith cannot mistake a later grid at
        // the same address for it.
        QVector<RegionPoint> grid;
        QString pointSeparator;
        QString valueSeparator;
        QString text;
    };
    thread_local Written cleared;
    if (!cleared.grid.isSharedWith(grid) || cleared.pointSeparator != pointSeparator
        || cleared.valueSeparator != valueSeparator) {
        cleared = {grid, pointSeparator, valueSeparator, QString()};
        writePoints(&cleared.text, grid, pointSeparator, valueSeparator);
    }
    *text += cleared.text;
}

// The strategy when its outline is the polygon strategy's fan (protection
// and warning regions), else null.
const RegionPolygonType *fanStrategy(const RegionType *type)
{
    // A muting strategy is a RegionPolygonType as well, so a cast to that base would let it
    // through; its outline is a band and takes the other way in path().
    if (const auto *protection = dynamic_cast<const RegionProtectionType *>(type))
        return protection;
    return dynamic_cast<const RegionWarningType *>(type);
}

} // namespace

// The grid is built before the slots are connected. A change of id is passed on as regionChanged,
// signal to signal, while the range signals come back to this object's own slots.
RegionObject::RegionObject(QObject *parent) : AbstractRegionObject(parent)
{
    registerRegionMetaTypes();
    rebuildGrid();
    connect(this, &AbstractRegionObject::maxRangeChanged, this, &RegionObject::onMaxRangeChanged);
    connect(this, &AbstractRegionObject::minRangeChanged, this, &RegionObject::onMinRangeChanged);
    connect(this, &AbstractRegionObject::idChanged, this, &AbstractRegionObject::regionChanged);
}

RegionObject::~RegionObject() = default;

// Blocking covers the signals that this object's own slots listen to as well. Setters that open an
// update therefore send their own signal after endUpdate.
void RegionObject::onBeginUpdate()
{
    blockSignals(true);
}

void RegionObject::onEndUpdate()
{
    // Unblocking comes first; regionChanged would otherwise be lost.
    blockSignals(false);
    emit regionChanged();
}

void RegionObject::onMaxRangeChanged(double range)
{
    if (m_regionType)
        m_regionType->setMaxRange(range);
    // A new range is no edit of the region unless it cuts a point back.
    if (clipToMaxRange())
        setChangeState(true);
    // limitToMaxRange would do this too, but it marks the region as changed even when no point was
    // cut.
    rebuildControls();
    emit regionChanged();
}

void RegionObject::onMinRangeChanged(double range)
{
    QPainterPath circle;
    circle.addEllipse(QRectF(-range, -range, 2 * range, 2 * range));
    setMinRangePath(circle);
    // setMinRangePath sets the radius to 0, so the radius is stored after that call. With it
    // known, the outline can be cut by a disc instead of by a general path.
    m_minRangeRadius = range;
    m_dirty = true;
    limitToMaxRange();
    emit regionChanged();
}

// ---- reading ---------------------------------------------------------------

int RegionObject::id() const
{
    return m_regionId;
}

RegionPoint RegionObject::regionPoint(int index) const
{
    return index >= 0 && index < m_points.size() ? m_points.at(index) : RegionPoint();
}

// An index outside the grid gives a scratch point, reset on each such call, so writing to it
// changes no region. Writing to a real point does not update the vertex list or the outline;
// refresh() does. The reference holds only until the grid is replaced or resized.
RegionPoint &RegionObject::pointRef(int index)
{
    if (index >= 0 && index < m_points.size())
        return m_points[index];
    m_scratchPoint = RegionPoint();
    return m_scratchPoint;
}

// index counts vertices, not grid steps; m_controls turns it into a grid index.
QPointF RegionObject::controlPoint(int index) const
{
    if (index < 0 || index >= m_controls.size())
        return QPointF();
    return m_points.at(m_controls.at(index)).point;
}

bool RegionObject::allDistancesZero() const
{
    for (const RegionPoint &point : m_points) {
        if (point.distance != 0)
            return false;
    }
    return true;
}

int RegionObject::maxDistance() const
{
    // 64 bits hold distance plus tolerance without overflow. A reference region that reaches 5000
    // with a tolerance of 30 gives 5030, or the maximum range if that is lower; a range of 0 sets
    // no cap.
    qint64 distance = 0;
    for (const RegionPoint &point : m_points)
        distance = qMax<qint64>(distance, point.distance);
    if (m_zoneType == RegionType::ReferenceRegion)
        distance += m_tolerance;
    if (maxRange() > 0)
        distance = qMin<qint64>(distance, toDistance(maxRange()));
    return int(
        qBound<qint64>(std::numeric_limits<int>::min(), distance, std::numeric_limits<int>::max()));
}

int RegionObject::onDelay() const
{
    // -1 stands for a region without a parameter set. It goes into the text like that, and reading
    // it back into such a region changes nothing.
    return m_parametersManager ? m_parametersManager->value(OnDelayKey).toInt() : -1;
}

int RegionObject::offDelay() const
{
    return m_parametersManager ? m_parametersManager->value(OffDelayKey).toInt() : -1;
}

bool RegionObject::isValid() const
{
    return m_regionType && m_regionType->isValid(m_points, minRange());
}

bool RegionObject::followsMaster() const
{
    return m_masterRegion && m_regionType && m_regionType->followsMaster();
}

bool RegionObject::isDefault() const
{
    if (m_parametersManager && !m_parametersManager->isDefault())
        return false;
    return m_tolerance == DefaultTolerance && m_responseTime == 0 && allDistancesZero();
}

QStringList RegionObject::parametersContent() const
{
    return m_parametersManager ? m_parametersManager->parametersContent() : QStringList();
}

// ---- editing ---------------------------------------------------------------

template<typename Edit>
void RegionObject::edit(Edit operation)
{
    if (!m_regionType)
        return;
    // The operation gets the strategy and the present grid and returns the new one.
    // limitToMaxRange runs inside the update, so listeners find the grid already cut to the range
    // and the vertex list in step with it.
    beginUpdate();
    m_points = operation(*m_regionType, m_points);
    limitToMaxRange();
    endUpdate();
}

void RegionObject::addPoint(QPointF position)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.addPoint(grid, position);
    });
}

void RegionObject::addLine(QLineF line)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.addLine(grid, line);
    });
}

void RegionObject::addSquare(QPolygonF corners)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.addSquare(grid, corners);
    });
}

void RegionObject::addCircle(QPointF centre, double radius)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.addCircle(grid, centre, radius);
    });
}

void RegionObject::addArc(QPointF centre, double radius, double start, double end)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.addArc(grid, centre, radius, start, end);
    });
}

void RegionObject::removePoint(QPointF position)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.removePoint(grid, position);
    });
}

void RegionObject::removeControl(int control)
{
    if (control >= 0 && control < m_controls.size())
        removePoint(controlPoint(control));
}

void RegionObject::removeLine(QLineF line)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.removeLine(grid, line);
    });
}

void RegionObject::removeSquare(QPolygonF corners)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.removeSquare(grid, corners);
    });
}

void RegionObject::removeCircle(QPointF centre, double radius)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.removeCircle(grid, centre, radius);
    });
}

void RegionObject::removeArc(QPointF centre, double radius, double start, double end)
{
    edit([&](RegionType &type, const QVector<RegionPoint> &grid) {
        return type.removeArc(grid, centre, radius, start, end);
    });
}

void RegionObject::resetPoints()
{
    if (!m_regionType)
        return;
    beginUpdate();
    // A grid cleared already (a new region's) stays shared.
    if (!isClearedGrid(m_points)) {
        RegionPoint *const points = m_points.data();
        for (int i = 0, size = m_points.size(); i < size; ++i)
            points[i].clear();
    }
    m_points = m_regionType->preparePoints(std::move(m_points));
    m_dirty = true;
    limitToMaxRange();
    endUpdate();
}

void RegionObject::setPoints(QVector<RegionPoint> points)
{
    // The sharing test is cheap and can spare comparing point by point. What passes is stored
    // without the strategy preparing or settling it, so the caller has to supply a grid of the
    // right size and form.
    if (points.isSharedWith(m_points) || points == m_points)
        return;
    beginUpdate();
    m_points = points;
    limitToMaxRange();
    endUpdate();
}

// ---- dragging --------------------------------------------------------------

void RegionObject::selectControl(int control)
{
    // moveControl names the control it moves; the snapshot serves any of them.
    Q_UNUSED(control)
    if (!m_regionType)
        return;
    // moveControl works out each position of a drag from this snapshot, so the places passed on
    // the way leave no trace in the grid. It has to be taken before the first move: without saved
    // vertices moveControl returns -1.
    m_savedPoints = m_points;
    m_savedControls = m_controls;
}

// Finds a vertex by comparing point values, not indices, and returns its place in the vertex list,
// or -1 when none equals the point at gridIndex.
int RegionObject::controlPositionOf(const QVector<int> &controls, const QVector<RegionPoint> &grid,
                                    int gridIndex) const
{
    if (gridIndex < 0 || gridIndex >= grid.size())
        return -1;
    const RegionPoint &wanted = grid.at(gridIndex);
    for (int j = 0; j < controls.size(); ++j) {
        const int index = controls.at(j);
        if (index >= 0 && index < grid.size() && grid.at(index) == wanted)
            return j;
    }
    return -1;
}

int RegionObject::moveControl(int control, QPointF position)
{
    position = clampToRange(position);
    if (control < 0 || control >= m_savedControls.size())
        return -1;
    int gridIndex = m_savedControls.at(control);
    if (!m_regionType)
        return control;
    // moveVertex takes gridIndex by reference and may change it, as the muting strategy does when
    // the vertex goes to another ray.
    m_points = m_regionType->moveVertex(m_savedPoints, gridIndex, position);
    limitToMaxRange();
    // The result is a place in the snapshot's list, the numbering the next call uses; -1 means the
    // snapshot has no such vertex. No regionChanged is sent here, unlike in setControlPoint.
    return controlPositionOf(m_savedControls, m_savedPoints, gridIndex);
}

int RegionObject::setControlPoint(int control, QPointF position)
{
    position = clampToRange(position);
    if (control < 0 || control >= m_controls.size())
        return -1;
    int gridIndex = m_controls.at(control);
    if (!m_regionType)
        return control;
    // Works on the live grid, so a second call starts from the result of the first. The lookup has
    // to follow limitToMaxRange, which rebuilds m_controls.
    m_points = m_regionType->moveVertex(m_points, gridIndex, position);
    limitToMaxRange();
    const int result = controlPositionOf(m_controls, m_points, gridIndex);
    emit regionChanged();
    return result;
}

QPointF RegionObject::clampToRange(QPointF p) const
{
    // The origin has no direction to scale along and a non-finite position no usable length, so
    // both pass unchanged.
    if (RegionGeometry::isOrigin(p) || !std::isfinite(p.x()) || !std::isfinite(p.y()))
        return p;
    QLineF line(QPointF(), p);
    if (line.length() < minRange())
        line.setLength(minRange());
    if (maxRange() > 0 && line.length() > maxRange())
        line.setLength(maxRange());
    // Snap to the grid: an exact half step rounds down. The allowance keeps
    // an exact half step computed with rounding noise on that side.
    const double angle = line.angle();
    // With a resolution of 0.5, an angle of 10.3 leaves 0.3, more than half a step, and goes up to
    // 10.5; 10.25 leaves just the half and goes down to 10.
    const double remainder = std::fmod(angle, m_resolution);
    const double half = m_resolution / 2;
    const double snapped
        = remainder > half + 1e-9 ? angle + (m_resolution - remainder) : angle - remainder;
    const double length = std::round(line.length());
    return QLineF::fromPolar(length, snapped).p2();
}

// ---- maintenance -----------------------------------------------------------

void RegionObject::refresh()
{
    // Brings the vertex list and the outline up to date after points were written through
    // pointRef, and reports the change.
    beginUpdate();
    rebuildControls();
    endUpdate();
}

// Has to run after each change of m_points, because controlPoint and setControlPoint use the
// listed grid indices as they are. The indices come out ascending, and the outline is marked for
// redrawing.
void RegionObject::rebuildControls()
{
    m_controls.clear();
    m_dirty = true;
    // The shared cleared grid has no vertex.
    if (isSharedClearedGrid(m_points))
        return;
    const RegionPoint *const points = m_points.constData();
    for (int i = 0, size = m_points.size(); i < size; ++i) {
        if (points[i].control)
            m_controls.append(i);
    }
}

void RegionObject::limitToMaxRange()
{
    setChangeState(true);
    clipToMaxRange();
    // The control list and the outline follow every edit, limited or not.
    rebuildControls();
}

// Returns whether a point was cut. The angle stays and the distance becomes the limit: with a
// range of 4000, a point at 4500 comes to 4000 on the same ray. A range that is not above 0 sets
// no limit.
bool RegionObject::clipToMaxRange()
{
    // The shared cleared grid lies within every range.
    if (!(maxRange() > 0) || isSharedClearedGrid(m_points))
        return false;
    const int limit = toDistance(maxRange());
    const double range = maxRange();
    // Written only when a point lies beyond: a grid within the range stays
    // shared.
    const auto beyond
        = std::find_if(m_points.cbegin(), m_points.cend(),
                       [range](const RegionPoint &point) { return point.distance > range; });
    if (beyond == m_points.cend())
        return false;
    for (int i = int(beyond - m_points.cbegin()), size = m_points.size(); i < size; ++i) {
        if (m_points.at(i).distance <= range)
            continue;
        RegionPoint &point = m_points[i];
        point.setPolar(limit, point.angle);
        if (limit == 0)
            point.control = false;
    }
    return true;
}

int RegionObject::gridStepsFor(double fieldOfView, double resolution) const
{
    // -1 tells the callers to refuse the values. Written as !(resolution > 0), the test catches
    // NaN too.
    if (!(resolution > 0) || !std::isfinite(fieldOfView) || fieldOfView < 0)
        return -1;
    // Counts steps, one fewer than the points of the grid: 270 degrees at 0.5 give 540 steps and
    // 541 points. Rounding absorbs the noise of the division.
    const double steps = std::round(fieldOfView / resolution);
    if (!std::isfinite(steps) || steps > MaxGridSteps)
        return -1;
    return int(steps);
}

QVector<RegionPoint> RegionObject::emptyGrid(int steps, double resolution)
{
    return clearedGrid(steps, resolution);
}

// Fits the grid to the present field of view and resolution. Where one step count is a whole
// multiple of the other the contour is kept, with points put in between or left out; otherwise
// distances on changed angles are cleared. Nothing happens when the values give no usable count or
// the grid already has it.
void RegionObject::rebuildGrid()
{
    const int c = gridStepsFor(m_fieldOfViewDegrees, m_resolution);
    if (c < 0)
        return;
    const int n = m_points.size();
    const int m = n > 0 ? n - 1 : 0;
    if (c == m)
        return;

    if (n == 0) {
        m_points = emptyGrid(c, m_resolution);
    } else if (m < 1 || c < 1 || (c % m != 0 && m % c != 0)) {
        // The rays run from half steps above 0 to half steps below: c = 6 at 0.5 gives 1.5 down to
        // -1.5, seven points. An odd c loses one step, since the grid stays symmetric.
        const int half = c / 2;
        m_points.reserve(2 * half + 1);
        int i = 0;
        for (int k = half; k >= -half; --k, ++i) {
            const double angle = k * m_resolution;
            if (i >= m_points.size()) {
                m_points.append(RegionPoint(false, 0, angle));
                continue;
            }
            RegionPoint &point = m_points[i];
            // A distance belongs to its ray, so a point that gets another angle is cleared if it
            // held one.
            if (point.angle != angle) {
                point.setPolar(point.distance, angle);
                if (point.distance != 0)
                    point.clear();
            }
        }
        m_points.resize(2 * half + 1);
    } else if (c > m) {
        // From 100 to 60 with factor 4, the difference of 40 is shifted by 2 to 10, and 90, 80 and
        // 70 go in between. From 100 to 90 with factor 3, the step is 3 and the new points are 97
        // and 94.
        const int factor = c / m;
        const int shift = factor == 2 ? 1 : factor == 4 ? 2 : 0;
        QVector<RegionPoint> grid;
        grid.reserve(c + 1);
        for (int i = 0; i < m; ++i) {
            grid.append(m_points.at(i));
            const int difference = m_points.at(i).distance - m_points.at(i + 1).distance;
            // The scanner's own factors halve or quarter by an arithmetic
            // shift; any other factor divides the difference in as many
            // parts, so the new points stay between their neighbours.
            const int stepDown = shift > 0 ? difference >> shift : difference / factor;
            // Each new point builds on the one before it. m_resolution has to be the new step
            // width by now, which is why setResolution stores it before calling rebuildGrid.
            for (int j = 1; j < factor; ++j) {
                const RegionPoint &previous = grid.last();
                grid.append(RegionPoint(false, previous.distance - stepDown,
                                        previous.angle - m_resolution));
            }
        }
        grid.append(m_points.last());
        m_points = grid;
    } else {
        // With 8 old and 4 new steps, step is 2: points 0, 2, 4 and 6 are kept, and the last one,
        // 8, is added after the loop.
        const int step = m / c;
        QVector<RegionPoint> grid;
        grid.reserve(c + 1);
        for (int i = 0; i < c; ++i)
            grid.append(m_points.at(i * step));
        grid.append(m_points.last());
        // A vertex that falls between two kept points marks both.
        for (int kept = 0; kept < c; ++kept) {
            const int from = kept * step + 1;
            const int to = kept + 1 < c ? (kept + 1) * step : m;
            for (int i = from; i < to; ++i) {
                if (m_points.at(i).control) {
                    grid[kept].markControl();
                    grid[kept + 1].markControl();
                    break;
                }
            }
        }
        m_points = grid;
    }
    rebuildControls();
}

// This and setZoneType call each other. setZoneType passes on a type whose strategy is not in
// place; the strategy is made here before the call back, so the second round sets label and
// colour, and its own call to this method returns at the first test.
void RegionObject::setRegionType(int typeId)
{
    if (m_regionType && m_regionType->typeId() == typeId)
        return;
    m_regionType.reset(createRegionType(typeId));
    setZoneType(static_cast<RegionType::RegionTypeEnum>(typeId));
    if (!m_regionType)
        return;
    // A region that follows a master starts as a copy of the master's contour. The strategy needs
    // the master's grid before preparePoints, which may cut against it.
    if (m_masterRegion && m_regionType->followsMaster()) {
        takeMasterGrid();
        if (const auto *master = qobject_cast<const RegionObject *>(m_masterRegion.data()))
            m_points = master->points();
    }
    m_points = m_regionType->preparePoints(std::move(m_points));
    limitToMaxRange();
}

// Gives the strategy the master's points and type as they are now, so it has to be called again
// once the master has changed. A master that is no RegionObject leaves the strategy as it was.
void RegionObject::takeMasterGrid()
{
    const auto *master = qobject_cast<const RegionObject *>(m_masterRegion.data());
    if (!master || !m_regionType)
        return;
    m_regionType->setMasterPoints(master->points());
    m_regionType->setMasterType(master->regionType());
}

void RegionObject::reset()
{
    beginUpdate();
    if (m_parametersManager)
        m_parametersManager->reset();
    setTolerance(DefaultTolerance);
    setResponseTime(0);
    resetPoints();
    endUpdate();
}

// ---- setters ---------------------------------------------------------------

void RegionObject::setZoneType(RegionType::RegionTypeEnum arg)
{
    // A new geometry comes back here once it is made: label and colour are
    // set there, once.
    if (isZoneWithStrategy(arg) && !(m_regionType && m_regionType->typeId() == arg)) {
        setRegionType(arg);
        return;
    }
    setZoneLabel(arg);
    setColor(zoneColor(arg));
    if (isZoneWithStrategy(arg))
        setRegionType(arg);
    else
        m_regionType.reset(); // an unknown zone has no geometry
    // The type is stored and reported after label, colour and strategy are in place, so a listener
    // finds them settled.
    if (arg != m_zoneType) {
        m_zoneType = arg;
        emit onZoneTypeChanged(arg);
    }
}

// Ids count from 0 and names from 1, so id 0 reads "Protection 1". The label is made from the id
// of this moment, and setId does not renew it. A muting region gets an empty label.
void RegionObject::setZoneLabel(RegionType::RegionTypeEnum type)
{
    switch (type) {
    case RegionType::ReferenceRegion:
        setLabel(tr("Reference area"));
        break;
    case RegionType::ProtectionRegion:
        setLabel(RegionName::protection(id() + 1));
        break;
    case RegionType::WarningRegion:
        setLabel(RegionName::warning(id() + 1));
        break;
    default:
        setLabel(QString());
        break;
    }
}

void RegionObject::setLabel(QString arg)
{
    if (arg == m_label)
        return;
    beginUpdate();
    m_label = arg;
    endUpdate();
    emit onLabelChanged();
}

void RegionObject::setTolerance(int arg)
{
    if (arg == m_tolerance)
        return;
    beginUpdate();
    m_tolerance = arg;
    if (m_regionType)
        m_regionType->setTolerance(arg);
    m_dirty = true;
    endUpdate();
}

void RegionObject::setStepsFactor(int stepsFactor)
{
    if (stepsFactor == m_stepsFactor || stepsFactor == 0)
        return;
    beginUpdate();
    m_stepsFactor = stepsFactor;
    if (m_regionType)
        m_regionType->setStepsFactor(stepsFactor);
    m_dirty = true;
    endUpdate();
    emit onStepsFactorChanged(stepsFactor);
}

void RegionObject::setStepCount(double value)
{
    if (value == m_stepCount)
        return;
    beginUpdate();
    m_stepCount = value;
    endUpdate();
    emit onStepCountChanged(value);
}

void RegionObject::setTotalSteps(double value)
{
    // A step count whose grid would not fit is refused like one not above 0.
    if (value == m_totalSteps || !(value > 0)
        || gridStepsFor(m_fieldOfViewDegrees, 360 / value) < 0)
        return;
    beginUpdate();
    m_totalSteps = value;
    // 720 steps per turn give 0.5 degrees. setResolution also rebuilds the grid; called on its
    // own, it leaves m_totalSteps as it is.
    setResolution(360 / value);
    endUpdate();
    emit onTotalStepsChanged(value);
}

void RegionObject::setResolution(double resolution)
{
    if (qFuzzyCompare(resolution, m_resolution)
        || gridStepsFor(m_fieldOfViewDegrees, resolution) < 0)
        return;
    beginUpdate();
    m_resolution = resolution;
    if (m_regionType)
        m_regionType->setResolution(resolution);
    rebuildGrid();
    endUpdate();
    emit resolutionChanged(resolution);
}

void RegionObject::setFieldOfView(double fieldOfView)
{
    if (qFuzzyCompare(fieldOfView, m_fieldOfViewDegrees)
        || gridStepsFor(fieldOfView, m_resolution) < 0)
        return;
    // The grid itself stays as it is here. It follows with the next rebuildGrid, on a changed
    // resolution or when a text with another number of points is read.
    m_fieldOfViewDegrees = fieldOfView;
    emit fieldOfViewChanged(fieldOfView);
}

void RegionObject::setResponseTime(int index)
{
    if (index == m_responseTime)
        return;
    beginUpdate();
    m_responseTime = index;
    m_dirty = true;
    endUpdate();
}

void RegionObject::setEnabled(bool isEnabled)
{
    m_enabled = isEnabled;
    m_dirty = true;
}

void RegionObject::setId(int value)
{
    beginUpdate();
    m_regionId = value;
    endUpdate();
}

void RegionObject::setChangeState(bool state)
{
    m_changeState = state;
}

bool RegionObject::setOnDelay(int value)
{
    // Without a parameter set there is nothing to refuse the value, so the answer is true though
    // nothing is stored.
    return !m_parametersManager || m_parametersManager->setValue(OnDelayKey, value);
}

bool RegionObject::setOffDelay(int value)
{
    return !m_parametersManager || m_parametersManager->setValue(OffDelayKey, value);
}

void RegionObject::setOnDelayDefault(int value)
{
    if (m_parametersManager)
        m_parametersManager->setDefaultValue(OnDelayKey, value);
}

void RegionObject::setOffDelayDefault(int value)
{
    if (m_parametersManager)
        m_parametersManager->setDefaultValue(OffDelayKey, value);
}

void RegionObject::setParametersContent(QStringList list)
{
    if (m_parametersManager)
        m_parametersManager->setParametersContent(list);
}

// The region takes the manager over: reset lets go of the previous one, so the connections with it
// are cut first. A null manager leaves the region without parameters, and the delays then read -1.
void RegionObject::setParametersManager(RegionParams *manager)
{
    if (manager == m_parametersManager.data())
        return;
    if (m_parametersManager) {
        disconnect(m_parametersManager.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, m_parametersManager.data(), nullptr);
    }
    m_parametersManager.reset(manager);
    if (manager) {
        manager->setModel(parametersModel());
        connect(this, &AbstractRegionObject::parametersModelChanged, manager,
                &RegionParams::setModel);
        connect(manager, &RegionParams::parametersChanged, this,
                &AbstractRegionObject::regionChanged);
    }
    emit regionChanged();
    emit parametersManagerChanged(manager);
}

void RegionObject::setMasterRegion(QSharedPointer<AbstractRegionObject> masterRegion)
{
    // A region cannot follow itself.
    if (masterRegion == m_masterRegion || masterRegion.data() == this)
        return;
    if (m_masterRegion)
        disconnect(m_masterRegion.data(), nullptr, this, nullptr);
    m_masterRegion = masterRegion;
    if (m_masterRegion) {
        connect(m_masterRegion.data(), &AbstractRegionObject::regionChanged, this,
                &RegionObject::masterRegionChanged, Qt::UniqueConnection);
        masterRegionChanged();
    }
    // A new master replaces the contour by its own, whereas later changes of the same master
    // settle the contour that is there.
    if (followsMaster()) {
        beginUpdate();
        if (const auto *master = qobject_cast<const RegionObject *>(m_masterRegion.data()))
            m_points = master->points();
        limitToMaxRange();
        endUpdate();
    }
}

void RegionObject::masterRegionChanged()
{
    if (!followsMaster())
        return;
    beginUpdate();
    // The order matters: settlePoints cuts against the points that takeMasterGrid hands to the
    // strategy.
    takeMasterGrid();
    m_points = m_regionType->settlePoints(std::move(m_points));
    limitToMaxRange();
    endUpdate();
}

void RegionObject::setCenter(QPoint center)
{
    if (storeIfChanged(m_center, center))
        emit centerChanged(center);
}

void RegionObject::setMinRangePath(QPainterPath minRangePath)
{
    // A path given from outside need not be a disc around the origin.
    m_minRangeRadius = 0;
    if (storeIfChanged(m_minRangePath, minRangePath)) {
        m_dirty = true;
        emit minRangePathChanged(minRangePath);
    }
}

void RegionObject::setRangePoints(QVector<QPair<QPointF, QPointF>> rangePoints)
{
    m_rangePoints = rangePoints;
}

void RegionObject::setNamedColor(QString name)
{
    if (!name.isEmpty())
        setColor(QColor(name));
}

void RegionObject::setFieldSeparator(QString fieldSeparator)
{
    if (!fieldSeparator.isEmpty())
        m_fieldSeparator = fieldSeparator;
}

void RegionObject::setDirty()
{
    m_dirty = true;
    emit regionChanged();
}

void RegionObject::paramsChanged()
{
    beginUpdate();
    endUpdate();
}

// ---- outline ---------------------------------------------------------------

QPainterPath RegionObject::path()
{
    // The outline is drawn when asked for and kept until something sets m_dirty. Without a
    // strategy it is empty.
    if (!m_dirty)
        return m_outline;
    QPainterPath outline;
    if (m_regionType) {
        if (followsMaster())
            takeMasterGrid();
        // Protection and warning regions hand over their polygon, from which the disc of the
        // minimum range can be cut before a path is built; the other types give a finished path.
        const RegionPolygonType *fan = fanStrategy(m_regionType.data());
        outline = fan ? fanOutline(fan->fanPolygon(m_points))
                      : outsideMinRange(m_regionType->path(m_points));
    }
    m_outline = outline;
    m_dirty = false;
    return m_outline;
}

// For a muting region this is the whole area inside the contour, whereas path() gives the band
// between contour and master. It is worked out on each call and not kept.
QPainterPath RegionObject::zonePath()
{
    const auto *muting = dynamic_cast<const RegionMutingType *>(m_regionType.data());
    if (!muting)
        return path();
    if (followsMaster())
        takeMasterGrid();
    return fanOutline(muting->fanPolygon(muting->fillFromMaster(m_points)));
}

QPainterPath RegionObject::fanOutline(const QPolygonF &fan) const
{
    // The disc is cut from the polygon before it becomes a path.
    QPainterPath outline;
    // When the disc cannot be cut from the polygon, subtractDisc returns false and the outline
    // goes through outsideMinRange as a path.
    if (!m_minRangePath.isEmpty() && FanOutline::subtractDisc(fan, m_minRangeRadius, &outline))
        return outline;
    outline.addPolygon(fan);
    return outsideMinRange(outline);
}

QPainterPath RegionObject::outsideMinRange(const QPainterPath &outline) const
{
    if (m_minRangePath.isEmpty())
        return outline;
    QPainterPath cut;
    if (FanOutline::subtractDisc(outline, m_minRangeRadius, &cut))
        return cut;
    return outline.subtracted(m_minRangePath);
}

// ---- copying ---------------------------------------------------------------

void RegionObject::copy(const AbstractRegionObject *other)
{
    AbstractRegionObject::copy(other);
    beginUpdate();
    // A region of another class gives null here, and copyFrom then does nothing.
    copyFrom(qobject_cast<const RegionObject *>(other));
    endUpdate();
}

void RegionObject::copyRegion(const RegionObject *other)
{
    copy(other);
}

void RegionObject::copyFrom(const RegionObject *other)
{
    if (!other || other == this)
        return;
    if (m_regionType && other->m_regionType) {
        // The assignment goes through the base class RegionType, so an object of the right type is
        // made first and then given the other's state. If createRegionType returns null, this
        // region is left without a strategy.
        RegionType *strategy = createRegionType(other->m_regionType->typeId());
        if (strategy)
            *strategy = *other->m_regionType;
        m_regionType.reset(strategy);
        m_points = other->m_points;
        rebuildControls();
    }
    // The values go into this region's own parameter set; the two sets stay separate objects. If
    // either region has none, nothing is copied.
    if (m_parametersManager && other->m_parametersManager)
        m_parametersManager->copy(*other->m_parametersManager);
    m_fieldSeparator = other->m_fieldSeparator;
    m_valueSeparator = other->m_valueSeparator;
    m_pointSeparator = other->m_pointSeparator;
    m_label = other->m_label;
    m_rangePoints = other->m_rangePoints;
    m_center = other->m_center;
    m_outline = other->m_outline;
    m_dirty = true;
    emit regionChanged();
}

// ---- text form -------------------------------------------------------------

QString RegionObject::content() const
{
    QString text;
    appendContent(&text);
    return text;
}

void RegionObject::appendContent(QString *out) const
{
    if (!m_regionType)
        return;
    QString &text = *out;
    const auto item = [this, &text](QLatin1String key, const QString &value) {
        text += key;
        text += QLatin1Char('=');
        text += value;
        text += m_fieldSeparator;
    };
    // Whole numbers are written in place, as QString::number writes them.
    const auto whole = [this, &text](QLatin1String key, int value) {
        char digits[12]; // "-2147483648"
        const char *const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text += key;
        text += QLatin1Char('=');
        text += QLatin1String(digits, int(end - digits));
        text += m_fieldSeparator;
    };
    const auto number = [](double value) {
        return QString::number(value, 'g', 6);
    };
    // setContent applies the items as they come. Type stands before Points because points are read
    // only when there is a strategy, and TotalSteps because it sets the resolution of the grid
    // they go into.
    whole(QLatin1String("Type"), m_regionType->typeId());
    whole(QLatin1String("Id"), id());
    whole(QLatin1String("Enabled"), m_enabled ? 1 : 0);
    whole(QLatin1String("OnDelay"), onDelay());
    whole(QLatin1String("OffDelay"), offDelay());
    whole(QLatin1String("Tolerance"), m_tolerance);
    item(QLatin1String("TotalSteps"), number(m_totalSteps));
    item(QLatin1String("StepCount"), number(m_stepCount));
    whole(QLatin1String("StepsFactor"), m_stepsFactor);
    item(QLatin1String("MinRange"), number(minRange()));
    item(QLatin1String("MaxRange"), number(maxRange()));
    whole(QLatin1String("Tolerance"), m_tolerance);
    whole(QLatin1String("ResponseTime"), m_responseTime);
    text += QLatin1String("Points=");
    appendPoints(&text, m_points, m_pointSeparator, m_valueSeparator);
}

void RegionObject::setContent(QString content)
{
    setContent(content, QStringList());
}

void RegionObject::setContent(QString content, QStringList exceptions)
{
    // With "preserve" the region keeps its own id and type and takes the remaining items.
    const bool preserve = exceptions.contains(QStringLiteral("preserve"));
    beginUpdate();
    // The pieces refer into content, which as a by-value parameter outlives the loop and must not
    // be changed in it.
    TextPieces parts(QStringRef(&content), m_fieldSeparator);
    const QString keySeparator = QStringLiteral("=");
    QStringRef part;
    while (parts.next(&part)) {
        // An item is a key and a value around "=", nothing more.
        TextPieces pieces(part, keySeparator);
        QStringRef key;
        QStringRef value;
        QStringRef extra;
        // "Id=3" is taken, while a piece without "=" or with two of them is skipped.
        if (!pieces.next(&key) || !pieces.next(&value) || pieces.next(&extra))
            continue;
        if (key == QLatin1String("Id")) {
            if (!preserve)
                setId(integerOf(value));
        } else if (key == QLatin1String("Type")) {
            if (!preserve)
                setRegionType(integerOf(value));
        } else if (key == QLatin1String("Tolerance")) {
            setTolerance(integerOf(value));
        } else if (key == QLatin1String("ResponseTime")) {
            setResponseTime(integerOf(value));
        } else if (key == QLatin1String("OnDelay")) {
            setOnDelay(integerOf(value));
        } else if (key == QLatin1String("OffDelay")) {
            setOffDelay(integerOf(value));
        } else if (key == QLatin1String("Enabled")) {
            m_enabled = integerOf(value) == 1;
            m_dirty = true;
        } else if (key == QLatin1String("TotalSteps")) {
            setTotalSteps(integerOf(value));
        } else if (key == QLatin1String("StepCount")) {
            setStepCount(integerOf(value));
        } else if (key == QLatin1String("StepsFactor")) {
            const int factor = integerOf(value);
            if (factor >= 1 && factor <= MaxStepsFactor)
                setStepsFactor(factor);
        } else if (key == QLatin1String("MinRange")) {
            setMinRange(integerOf(value));
        } else if (key == QLatin1String("MaxRange")) {
            setMaxRange(integerOf(value));
        } else if (key == QLatin1String("Points")) {
            readPoints(value);
        }
    }
    endUpdate();
}

void RegionObject::readPoints(const QStringRef &text)
{
    // Without a strategy there is no geometry to read points into.
    if (!m_regionType)
        return;
    // One pass over the text: the entries first, the grid to put them in
    // follows their number.
    struct Entry
    {
        // An entry without two fields stays unread but still takes its place, so the entries after
        // it keep their index.
        int distance = -1;
        bool control = false;
        bool read = false;
    };
    QVarLengthArray<Entry, 1100> entries;
    TextPieces reader(text, m_pointSeparator);
    QStringRef entryText;
    while (reader.next(&entryText)) {
        Entry entry;
        TextPieces fields(entryText, m_valueSeparator);
        QStringRef control;
        QStringRef distance;
        if (fields.next(&control) && fields.next(&distance)) {
            entry.read = true;
            entry.distance = truncatedOf(distance);
            entry.control = control == QLatin1String("1");
        }
        entries.append(entry);
    }
    // rebuildGrid goes by the field of view and resolution, not by the number of entries, so the
    // two counts can still differ afterwards.
    if (entries.size() != m_points.size())
        rebuildGrid();
    // Entries beyond the grid have no point to go to and are dropped.
    const int count = qMin(entries.size(), m_points.size());
    // Taken after rebuildGrid, which may replace the grid and would leave an earlier pointer
    // dangling.
    RegionPoint *const points = m_points.data();
    for (int i = 0; i < count; ++i) {
        const Entry &entry = entries[i];
        if (!entry.read)
            continue;
        RegionPoint &point = points[i];
        // A negative distance leaves the point where it is, though its control flag is still read.
        // An entry of "1" and "2500.9" makes a vertex at 2500 on the point's own ray.
        if (entry.distance >= 0)
            point.setPolar(entry.distance, point.angle);
        point.control = entry.control;
        if (point.distance < 1)
            point.control = false;
    }
    // For a muting region settlePoints, unlike preparePoints, keeps the vertices as read unless a
    // point has to be cut.
    m_points = m_regionType->settlePoints(std::move(m_points));
    limitToMaxRange();
}
