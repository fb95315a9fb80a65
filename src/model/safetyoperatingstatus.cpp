/*
 * Builds and compares the status record. The constructor copies its arguments field by field and
 * then calls the meta-type registration. Equality covers the complete record, the timestamp and
 * the reserved fields included.
 */
#include "safetyoperatingstatus.h"

#include "measurementmetatypes.h"

namespace SafetyData {

// The parameters bear the names of the fields: outside the parentheses the name means the field,
// inside it means the argument. Many neighbours share a type, so two swapped arguments still
// compile; keep the order in step with the declaration.
SafetyOperatingStatus::SafetyOperatingStatus(
    int operationMode, int areaNumber, bool errorStatus, int lastErrorNumber, bool lockoutStatus,
    const QList<bool> &ossdStatus, const QList<bool> &auxiliaryOssdStatus,
    const QList<bool> &warningStatus, const QList<bool> &auxiliaryWarningStatus,
    const QList<bool> &mutingState, const QList<bool> &resetRequest, int encoderSpeed,
    int patternNumber, int reservedValue1, int reservedValue2, bool contaminationStatus,
    const QString &statusText, qint64 timestamp, bool reservedFlag, bool laserOff, int kind)
    : operationMode(operationMode), areaNumber(areaNumber), errorStatus(errorStatus),
      lastErrorNumber(lastErrorNumber), lockoutStatus(lockoutStatus), ossdStatus(ossdStatus),
      auxiliaryOssdStatus(auxiliaryOssdStatus), warningStatus(warningStatus),
      auxiliaryWarningStatus(auxiliaryWarningStatus), mutingState(mutingState),
      resetRequest(resetRequest), encoderSpeed(encoderSpeed), patternNumber(patternNumber),
      reservedValue1(reservedValue1), reservedValue2(reservedValue2),
      contaminationStatus(contaminationStatus), statusText(statusText), timestamp(timestamp),
      reservedFlag(reservedFlag), laserOff(laserOff), kind(kind)
{
    registerMeasurementMetaTypes();
}

bool SafetyOperatingStatus::operator==(const SafetyOperatingStatus &other) const
{
    // Two replies with the same state but different timestamps are unequal, so this alone does not
    // tell whether the state changed. Lists compare by length as well, so an empty list differs
    // from one holding false. A new field has to be added here too.
    return operationMode == other.operationMode && areaNumber == other.areaNumber
           && errorStatus == other.errorStatus && lastErrorNumber == other.lastErrorNumber
           && lockoutStatus == other.lockoutStatus && ossdStatus == other.ossdStatus
           && auxiliaryOssdStatus == other.auxiliaryOssdStatus
           && warningStatus == other.warningStatus
           && auxiliaryWarningStatus == other.auxiliaryWarningStatus
           && mutingState == other.mutingState && resetRequest == other.resetRequest
           && encoderSpeed == other.encoderSpeed && patternNumber == other.patternNumber
           && reservedValue1 == other.reservedValue1 && reservedValue2 == other.reservedValue2
           && contaminationStatus == other.contaminationStatus && statusText == other.statusText
           && timestamp == other.timestamp && reservedFlag == other.reservedFlag
           && laserOff == other.laserOff && kind == other.kind;
}

} // namespace SafetyData
