/*
 * Declares the status record as a plain value with public fields and a meta-type declaration that
 * lets it travel in a QVariant. The fields have no initializers of their own; their starting
 * values come from the constructor's default arguments.
 */
#ifndef SAFETYOPERATINGSTATUS_H
#define SAFETYOPERATINGSTATUS_H

#include <QList>
#include <QMetaType>
#include <QString>

namespace SafetyData {

// The scanner's operating status as carried by each measurement reply. The
// field order is part of the type: the measurement log stores the fields in
// this order, the reserved ones included.
struct SafetyOperatingStatus
{
    // With a default for each argument this is also the default constructor. It is not explicit,
    // so a lone int converts silently to a status with that operationMode. patternNumber starts at
    // -1 and kind at 1.
    SafetyOperatingStatus(int operationMode = 0, int areaNumber = 0, bool errorStatus = false,
                          int lastErrorNumber = 0, bool lockoutStatus = false,
                          const QList<bool> &ossdStatus = {},
                          const QList<bool> &auxiliaryOssdStatus = {},
                          const QList<bool> &warningStatus = {},
                          const QList<bool> &auxiliaryWarningStatus = {},
                          const QList<bool> &mutingState = {}, const QList<bool> &resetRequest = {},
                          int encoderSpeed = 0, int patternNumber = -1, int reservedValue1 = 0,
                          int reservedValue2 = 0, bool contaminationStatus = false,
                          const QString &statusText = QString(), qint64 timestamp = 0,
                          bool reservedFlag = false, bool laserOff = false, int kind = 1);

    int operationMode;
    int areaNumber;
    bool errorStatus;
    int lastErrorNumber;
    bool lockoutStatus;
    // The flag lists start empty, so check the size before indexing.
    QList<bool> ossdStatus;
    QList<bool> auxiliaryOssdStatus;
    QList<bool> warningStatus;
    QList<bool> auxiliaryWarningStatus;
    QList<bool> mutingState;
    QList<bool> resetRequest;
    int encoderSpeed;
    int patternNumber;
    int reservedValue1;
    int reservedValue2;
    bool contaminationStatus;
    QString statusText;
    qint64 timestamp;
    bool reservedFlag;
    bool laserOff;
    int kind;

    bool operator==(const SafetyOperatingStatus &other) const;
    bool operator!=(const SafetyOperatingStatus &other) const { return !(*this == other); }
};

} // namespace SafetyData

// The macro specializes a template in the global namespace, so it stands outside SafetyData and
// needs the qualified name.
Q_DECLARE_METATYPE(SafetyData::SafetyOperatingStatus)

#endif // SAFETYOPERATINGSTATUS_H
