#ifndef MEASUREMENTDATA_H
#define MEASUREMENTDATA_H

#include "safetyoperatingstatus.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVector>

// One record of a measurement log: the scan and the operating status taken
// with it. A record written holds one distance row and at most one intensity
// row; a record read gains a row of each kind per scan line it meets.
struct MeasurementData
{
    QList<QVector<int>> distanceRows;
    QList<QVector<int>> intensityRows;
    QString logtime;
    qint64 timestamp = 0;
    SafetyData::SafetyOperatingStatus status;
};

Q_DECLARE_METATYPE(MeasurementData)

#endif // MEASUREMENTDATA_H
