#include "measurementresponse.h"

#include "measurementmetatypes.h"

MeasurementResponse::MeasurementResponse()
{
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
    const int shift = offset > 0 ? offset : 0;
    points.reserve(values.size());
    for (int i = 0; i < values.size(); ++i)
        points.append(scanGeometry.stepToPoint(i, values.at(i) - shift, baseAngle, centreX, centreY,
                                               maxDistance));
    return points;
}
