/*
 * Turns raw scans into teaching data in two steps and outlines the result. A scan is first
 * shortened and clipped by filterScan, then mergeScan folds it into the data gathered so far, and
 * teachingFanPath makes a drawable shape of the points. Nothing is stored between calls, so the
 * caller carries the merged vector from one scan to the next.
 */
#include "teachingscan.h"

#include <QLineF>
#include <QPolygonF>

#include <cmath>
#include <limits>

namespace {

double capOf(qint64 maxRange)
{
    // Infinity lets qMin leave a distance unchanged, so no caller needs a separate branch for "no
    // cap".
    return maxRange > 0 ? double(maxRange) : std::numeric_limits<double>::infinity();
}

// The point on the ray from origin through p at length d; p on the origin
// stays there.
QPointF atLength(QPointF origin, QPointF p, double d)
{
    const double dx = p.x() - origin.x();
    const double dy = p.y() - origin.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    // Written as a negated comparison so that NaN is caught along with zero; either would spoil
    // the division below.
    if (!(length > 0) || !std::isfinite(length))
        return origin;
    const double scale = d / length;
    return QPointF(origin.x() + dx * scale, origin.y() + dy * scale);
}

double lengthOf(QPointF origin, QPointF p)
{
    const double dx = p.x() - origin.x();
    const double dy = p.y() - origin.y();
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

QVector<QPointF> filterScan(const QVector<QPointF> &scan, int offset, TeachingRanges ranges)
{
    const double cap = capOf(ranges.maxRange);
    const double minimum = double(ranges.minRange);
    QVector<QPointF> filtered;
    filtered.reserve(scan.size());
    for (const QPointF &point : scan) {
        const double length = lengthOf(QPointF(), point);
        if (!std::isfinite(length)) {
            // The entry is kept, not dropped, because mergeScan pairs scans by index.
            filtered.append(QPointF());
            continue;
        }
        const double r = qMin(length - offset, cap);
        const double f = r > 0 ? r : 0;
        // With offset 50, minimum 100 and cap 900, a length of 1000 becomes 900, while 140 becomes
        // 90 and goes to the origin. A result of exactly 100 goes there too.
        filtered.append(f > minimum ? atLength(QPointF(), point, f) : QPointF());
    }
    return filtered;
}

QVector<QPointF> mergeScan(const QVector<QPointF> &previous, const QVector<QPointF> &current,
                           QPointF origin, const QVector<RegionPoint> &limit, qint64 maxRange)
{
    if (current.isEmpty())
        return previous;
    const bool restart = previous.size() != current.size();
    const double cap = capOf(maxRange);
    QVector<QPointF> merged;
    merged.reserve(current.size());
    for (int i = 0; i < current.size(); ++i) {
        const QPointF &c = current.at(i);
        double d = lengthOf(origin, c);
        if (!restart)
            d = qMin(d, lengthOf(origin, previous.at(i)));
        // A square root is never negative, so this catches only NaN.
        if (!(d >= 0))
            d = 0;
        // For a current distance of 1000, a previous one of 800 and a limit of 600, the point
        // lands at 600. A non-empty limit replaces maxRange altogether.
        const double l = limit.isEmpty() ? cap : i < limit.size() ? limit.at(i).distance : 0.0;
        merged.append(atLength(origin, c, qMin(d, l)));
    }
    return merged;
}

QPainterPath teachingFanPath(const QVector<QPointF> &points, QPointF origin)
{
    QPolygonF polygon;
    polygon.reserve(points.size() + 2);
    polygon.append(origin);
    for (const QPointF &point : points)
        polygon.append(point);
    // With no points the path only joins the origin to itself and encloses no area.
    polygon.append(origin);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}
