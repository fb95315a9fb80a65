#ifndef TEACHINGSCAN_H
#define TEACHINGSCAN_H

#include "regionpoint.h"

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// The reach of teaching: taught distances lie above minRange and at most at
// maxRange; a maxRange of 0 or less sets no cap.
struct TeachingRanges
{
    qint64 maxRange = 0;
    qint64 minRange = 0;
};

// One scan (scanner frame, scanner at the origin) pulled toward the scanner
// by offset millimetres and capped at the maximum range; a distance at or
// inside the minimum range (or not a number) goes to the origin. One output
// point per input point, each on its own ray.
QVector<QPointF> filterScan(const QVector<QPointF> &scan, int offset, TeachingRanges ranges);

// The teaching data after one more filtered scan: per direction the shortest
// distance seen, never beyond the limit. The limit of direction i is the
// distance of limit[i] (0 past its end), or the maximum range when limit is
// empty. The limit holds for every scan, also the first: a scan of another
// size than previous restarts the data from the scan itself. An empty scan
// carries nothing and leaves previous as it is.
QVector<QPointF> mergeScan(const QVector<QPointF> &previous, const QVector<QPointF> &current,
                           QPointF origin, const QVector<RegionPoint> &limit, qint64 maxRange);

// The fan of the teaching data: a closed polygon from the origin through
// every point.
QPainterPath teachingFanPath(const QVector<QPointF> &points, QPointF origin);

#endif // TEACHINGSCAN_H
