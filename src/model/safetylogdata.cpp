/*
 * Builds the scan and status pair; the default constructor also calls the measurement meta-type
 * registration.
 */
#include "safetylogdata.h"

#include "measurementmetatypes.h"

SafetyLogData::SafetyLogData()
{
    registerMeasurementMetaTypes();
}

SafetyLogData::SafetyLogData(const MeasurementResponse &response,
                             const SafetyData::SafetyOperatingStatus &status)
    : response(response), status(status)
{}
