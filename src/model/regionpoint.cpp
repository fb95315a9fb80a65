#include "regionpoint.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// The point at distance 1 of every angle met lately: a region grid has a few
// thousand angles, and each point of every edit, read or limit is worked out
// again from its angle. The cosine and sine come from QLineF::fromPolar, so a
// point is the same to the last bit as the one worked out in full.
class UnitVectors
{
public:
    // Neighbouring angles of a grid go to neighbouring slots: a grid of up
    // to 1/16 degree over less than 512 degrees never shares a slot.
    static constexpr int Slots = 8192;
    static constexpr double SlotsPerDegree = 16;

    static bool takes(double angle) { return angle > -1e6 && angle < 1e6; }

    const QPointF &of(double angle)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &angle, sizeof bits);
        const auto slot = std::size_t(std::int64_t(angle * SlotsPerDegree)) & (Slots - 1);
        Entry &entry = m_entries[slot];
        if (!entry.used || entry.bits != bits) {
            entry.used = true;
            entry.bits = bits;
            entry.unit = QLineF::fromPolar(1.0, angle).p2();
        }
        return entry.unit;
    }

private:
    struct Entry
    {
        std::uint64_t bits = 0;
        bool used = false;
        QPointF unit;
    };
    Entry m_entries[Slots];
};

// Writes the point one coordinate at a time: a QPointF handed back in
// registers and stored whole stalls on the way through the stack.
void putPolarPoint(int distance, double angle, QPointF *point)
{
    if (distance == 0 && angle == 0.0) {
        *point = QPointF();
        return;
    }
    if (!UnitVectors::takes(angle)) {
        *point = QLineF::fromPolar(distance, angle).p2();
        return;
    }
    thread_local std::unique_ptr<UnitVectors> units;
    if (!units)
        units = std::make_unique<UnitVectors>();
    const QPointF &unit = units->of(angle);
    // fromPolar scales its unit cosine and sine by the length alone.
    const double length = distance;
    point->setX(unit.x() * length);
    point->setY(unit.y() * length);
}

} // namespace

int toDistance(double length)
{
    if (!(length > 0))
        return 0;
    if (length >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(length);
}

RegionPoint::RegionPoint(bool control, int distance, double angle)
    : control(control), distance(distance), angle(angle)
{
    putPolarPoint(distance, angle, &point);
}

void RegionPoint::setPolar(int distance, double angle)
{
    this->distance = distance;
    this->angle = angle;
    putPolarPoint(distance, angle, &point);
}

void RegionPoint::setCartesian(const QPointF &p)
{
    if (qAbs(p.x()) <= 1e-12 && qAbs(p.y()) <= 1e-12) {
        point = p;
        distance = 0;
        return;
    }
    point = p;
    distance = toDistance(QLineF(QPointF(), p).length());
}

void RegionPoint::clear()
{
    distance = 0;
    point = QPointF();
    control = false;
}

bool RegionPoint::isCleared() const
{
    // The origin as QPointF() holds it: both coordinates +0.
    return distance == 0 && !control && point.x() == 0.0 && point.y() == 0.0
           && !std::signbit(point.x()) && !std::signbit(point.y());
}

namespace {

struct ClearedGrid
{
    int steps = -1;
    double resolution = 0;
    QVector<RegionPoint> grid;
};

ClearedGrid &sharedClearedGrid()
{
    thread_local ClearedGrid shared;
    return shared;
}

} // namespace

QVector<RegionPoint> clearedGrid(int steps, double resolution)
{
    ClearedGrid &shared = sharedClearedGrid();
    if (shared.steps != steps || shared.resolution != resolution) {
        const int half = steps / 2;
        QVector<RegionPoint> grid;
        grid.reserve(2 * half + 1);
        for (int k = half; k >= -half; --k) {
            grid.append(RegionPoint(false, 0, k * resolution));
            grid.last().clear();
        }
        shared = {steps, resolution, grid};
    }
    return shared.grid;
}

bool isSharedClearedGrid(const QVector<RegionPoint> &grid)
{
    return grid.isSharedWith(sharedClearedGrid().grid);
}

bool isClearedGrid(const QVector<RegionPoint> &grid)
{
    if (isSharedClearedGrid(grid))
        return true;
    return std::all_of(grid.cbegin(), grid.cend(),
                       [](const RegionPoint &point) { return point.isCleared(); });
}

bool RegionPoint::operator==(const RegionPoint &other) const
{
    return control == other.control && distance == other.distance && angle == other.angle;
}
