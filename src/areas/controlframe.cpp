/*
 * Converts points between the scanner frame and the two forms shown to the user, Cartesian and
 * polar. Each conversion passes through the plot frame: toPlot flips y and then rotates, and
 * fromPlot undoes the two in reverse order, so a point survives a round trip up to rounding.
 */
#include "controlframe.h"

#include <QtMath>

#include <cmath>

namespace {

QPointF rotated(const QPointF &p, double degrees)
{
    const double r = qDegreesToRadians(degrees);
    const double c = std::cos(r);
    const double s = std::sin(r);
    return QPointF(p.x() * c - p.y() * s, p.x() * s + p.y() * c);
}

} // namespace

QPointF ControlFrame::toPlot(const QPointF &point) const
{
    const QPointF f(point.x(), m_flipped ? -point.y() : point.y());
    return rotated(f, m_rotation);
}

QPointF ControlFrame::fromPlot(const QPointF &plotPoint) const
{
    const QPointF f = rotated(plotPoint, -m_rotation);
    return QPointF(f.x(), m_flipped ? -f.y() : f.y());
}

QPointF ControlFrame::toCartesian(const QPointF &point) const
{
    const QPointF q = toPlot(point);
    return QPointF(-q.y(), q.x());
}

QPointF ControlFrame::fromCartesian(const QPointF &xy) const
{
    return fromPlot(QPointF(xy.y(), -xy.x()));
}

QPointF ControlFrame::toPolar(const QPointF &point) const
{
    const QPointF q = toPlot(point);
    const double length = std::hypot(q.x(), q.y());
    // Since atan2 lies within -180 to 180, the sum lies within -90 to 270. A sum of exactly -90
    // becomes 270 below and stays there.
    double angle = std::fmod(90.0 + qRadiansToDegrees(std::atan2(q.y(), q.x())), 360.0);
    if (angle < 0)
        angle += 360.0;
    if (angle > 270.0)
        angle -= 360.0;
    return QPointF(length, angle);
}

QPointF ControlFrame::fromPolar(const QPointF &rth) const
{
    const double r = rth.x();
    const double th = qDegreesToRadians(rth.y());
    return fromPlot(QPointF(r * std::sin(th), -r * std::cos(th)));
}
