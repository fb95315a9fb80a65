#include "regionpoint.h"

#include <QLineF>

#include <limits>

namespace {

QPointF polarPoint(int distance, double angle)
{
    if (distance == 0 && angle == 0.0)
        return QPointF();
    return QLineF::fromPolar(distance, angle).p2();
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
    : control(control), point(polarPoint(distance, angle)), distance(distance), angle(angle)
{}

void RegionPoint::setPolar(int distance, double angle)
{
    this->distance = distance;
    this->angle = angle;
    point = polarPoint(distance, angle);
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

bool RegionPoint::operator==(const RegionPoint &other) const
{
    return control == other.control && distance == other.distance && angle == other.angle;
}
