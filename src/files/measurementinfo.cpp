/*
 * Works out from a header's step range how many values a complete scan line holds, and compares
 * two headers field by field.
 */
#include "measurementinfo.h"

int MeasurementInfo::scanValueCount() const
{
    if (totalSteps <= 0 || endStep < startStep || grouping < 1)
        return 0;
    // Both end steps count and the division rounds down: steps 0 to 10 with grouping 4 give 10 / 4
    // + 1 = 3 values.
    return (endStep - startStep) / grouping + 1;
}

bool MeasurementInfo::operator==(const MeasurementInfo &other) const
{
    return appVersion == other.appVersion && model == other.model
           && serialNumber == other.serialNumber && startStep == other.startStep
           && endStep == other.endStep && frontStep == other.frontStep
           && minDistance == other.minDistance && maxDistance == other.maxDistance
           && totalSteps == other.totalSteps && scanMsec == other.scanMsec
           && grouping == other.grouping && captureMode == other.captureMode
           && motorSpeed == other.motorSpeed && version == other.version
           && detectArea == other.detectArea;
}
