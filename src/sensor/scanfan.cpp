#include "scanfan.h"

#include <QRectF>

namespace {

QRectF squareAround(double halfSide)
{
    return QRectF(-halfSide, -halfSide, 2 * halfSide, 2 * halfSide);
}

} // namespace

QPainterPath ScanFan::path(double maxRange, double minRange, double fieldOfView)
{
    QPainterPath sector;
    sector.setFillRule(Qt::WindingFill);
    sector.arcTo(squareAround(maxRange), fieldOfView / 2 + Margin, -(fieldOfView + 2 * Margin));
    sector.closeSubpath();
    const QPainterPath fan = flattened(sector, FlattenStep);
    if (!(minRange > 0))
        return fan;
    QPainterPath circle;
    circle.arcTo(squareAround(minRange), 0, 360);
    circle.closeSubpath();
    return fan.subtracted(flattened(circle, FlattenStep));
}

QPainterPath ScanFan::flattened(const QPainterPath &path, double step)
{
    QPainterPath polygon(path.pointAtPercent(0));
    if (path.isEmpty() || !(step > 0))
        return polygon;
    for (double t = 0; t < 1; t += step)
        polygon.lineTo(path.pointAtPercent(t));
    polygon.closeSubpath();
    return polygon;
}
