#ifndef MEASUREMENTINFO_H
#define MEASUREMENTINFO_H

#include <QString>

// The header of a measurement log: who wrote it, the scanner and the scan
// geometry the records were taken with.
struct MeasurementInfo
{
    QString appVersion;
    QString model;
    QString serialNumber;
    int startStep = 0;
    int endStep = 0;
    int frontStep = 0;
    int minDistance = 0;
    int maxDistance = 0;
    int totalSteps = 0;
    int scanMsec = 0;
    int grouping = 1;
    QString captureMode;
    int motorSpeed = 0;
    // The scanner's firmware version type; -1 when none is known.
    int version = -1;
    // The areas section numbers its rows sparsely (only the areas written).
    bool detectArea = false;

    // The values a complete scan line holds: the steps from startStep to
    // endStep, grouping steps to a value; 0 when the header gives no field.
    int scanValueCount() const;

    bool operator==(const MeasurementInfo &other) const;
    bool operator!=(const MeasurementInfo &other) const { return !(*this == other); }
};

#endif // MEASUREMENTINFO_H
