#include "scanfan.h"

#include <QLineF>
#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace {

QPointF polar(double distance, double degrees)
{
    return QLineF::fromPolar(distance, degrees).p2();
}

} // namespace

QPainterPath ScanFan::path(double maxRange, double minRange, double fieldOfView)
{
    // The fan less the disc of the minimum range is an annular sector: out
    // along the first edge, along the outer arc, in along the last edge and
    // back along the inner arc (of no length without a minimum range). Its
    // points are computed along that outline, no curve is flattened.
    const double outer = maxRange;
    const double inner = minRange > 0 ? std::min(minRange, outer) : 0.0;
    const double first = fieldOfView / 2 + Margin;
    const double sweep = -(fieldOfView + 2 * Margin);
    const double radians = qDegreesToRadians(std::abs(sweep));
    const double edge = outer - inner;
    const double outerArc = outer * radians;
    const double innerArc = inner * radians;
    const double length = 2 * edge + outerArc + innerArc;

    const auto pointAt = [&](double along) {
        if (along < edge)
            return polar(inner + along, first);
        along -= edge;
        if (along < outerArc)
            return polar(outer, first + sweep * along / outerArc);
        along -= outerArc;
        if (along < edge)
            return polar(outer - along, first + sweep);
        along -= edge;
        return polar(inner, first + sweep - sweep * (innerArc > 0 ? along / innerArc : 0.0));
    };

    QPainterPath fan;
    fan.setFillRule(Qt::WindingFill);
    const int count = static_cast<int>(std::lround(1.0 / FlattenStep));
    QPolygonF polygon;
    polygon.reserve(count + 1);
    if (!(length > 0)) {
        fan.moveTo(QPointF());
        return fan;
    }
    for (int i = 0; i < count; ++i)
        polygon.append(pointAt(length * i / count));
    polygon.append(polygon.first());
    fan.addPolygon(polygon);
    fan.closeSubpath();
    return fan;
}
