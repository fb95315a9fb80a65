/*
 * Turns a scan's values into points. Distances and intensities share one conversion, which takes
 * the direction of each step from a table shared by geometry and base angle.
 */
#include "measurementresponse.h"

#include "measurementmetatypes.h"
#include "scandirectiontable.h"

MeasurementResponse::MeasurementResponse()
{
    // Building a value makes sure that the type names are registered before that value can travel
    // through a queued connection.
    registerMeasurementMetaTypes();
}

QVector<QPointF> MeasurementResponse::toPoints(double baseAngle, double centreX, double centreY,
                                               int maxDistance, int offset) const
{
    return valuesToPoints(ranges, baseAngle, centreX, centreY, maxDistance, offset);
}

QVector<QPointF> MeasurementResponse::intensityPoints(double baseAngle, double centreX,
                                                      double centreY, int maxDistance) const
{
    return valuesToPoints(intensities, baseAngle, centreX, centreY, maxDistance, 0);
}

QVector<QPointF> MeasurementResponse::valuesToPoints(const QVector<int> &values, double baseAngle,
                                                     double centreX, double centreY,
                                                     int maxDistance, int offset) const
{
    QVector<QPointF> points;
    if (flagged || !scanGeometry.isValid())
        return points;
    // A negative offset counts as 0, so it never lengthens a distance: with offset 30 a distance
    // of 1000 becomes 970, with -30 it stays 1000.
    const int shift = offset > 0 ? offset : 0;
    const ScanDirectionTable &directions = ScanDirectionTable::shared(scanGeometry, baseAngle);
    points.reserve(values.size());
    // The index is the step number that selects the direction, so values must start at the scan's
    // first step; the points keep that order.
    for (int i = 0; i < values.size(); ++i)
        points.append(directions.point(i, values.at(i) - shift, centreX, centreY, maxDistance));
    return points;
}
