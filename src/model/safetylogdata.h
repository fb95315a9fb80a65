#ifndef SAFETYLOGDATA_H
#define SAFETYLOGDATA_H

#include "measurementresponse.h"
#include "safetyoperatingstatus.h"

#include <QMetaType>

// One live measurement: a scan and the operating status of the same reply.
struct SafetyLogData
{
    SafetyLogData();
    SafetyLogData(const MeasurementResponse &response,
                  const SafetyData::SafetyOperatingStatus &status);

    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
};

Q_DECLARE_METATYPE(SafetyLogData)

#endif // SAFETYLOGDATA_H
