#ifndef MEASUREMENTRESPONSE_H
#define MEASUREMENTRESPONSE_H

#include "scangeometry.h"

#include <QMetaType>
#include <QPointF>
#include <QString>
#include <QVector>
#include <array>

// One scan as received from the scanner: a distance per step plus the
// geometry needed to turn those distances into points. A plain value.
class MeasurementResponse
{
public:
    MeasurementResponse();

    void setScanGeometry(const ScanGeometry &geometry) { scanGeometry = geometry; }

    // The scan as points; empty when the scan is flagged or the geometry is
    // unusable. A positive offset is taken off every distance first.
    QVector<QPointF> toPoints(double baseAngle, double centreX, double centreY, int maxDistance,
                              int offset) const;
    // The intensities drawn as if they were distances.
    QVector<QPointF> intensityPoints(double baseAngle, double centreX, double centreY,
                                     int maxDistance) const;

    // Header of the response as the scanner frames it; carried unchanged.
    std::array<int, 5> headerValues{{0, 0, 0, 0, 1}};
    QString headerText;

    // The scanner's time value of the scan (the status's time stamp).
    qint64 timeValue = 0;
    QString logTime;
    bool flagged = false;
    bool rangesValid = true;
    QVector<int> ranges;
    QVector<int> intensities;
    ScanGeometry scanGeometry;

private:
    QVector<QPointF> valuesToPoints(const QVector<int> &values, double baseAngle, double centreX,
                                    double centreY, int maxDistance, int offset) const;
};

Q_DECLARE_METATYPE(MeasurementResponse)

#endif // MEASUREMENTRESPONSE_H
