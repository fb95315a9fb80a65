#ifndef MEASUREMENTREPLYDECODER_H
#define MEASUREMENTREPLYDECODER_H

#include "measurementresponse.h"
#include "safetyoperatingstatus.h"

#include <QByteArray>
#include <QList>

// Decodes the body of a measurement reply ("AR", after sub-code and
// status): the operating status at its front and the scan of 1081 ranges at
// its end. Runs once per scan on the GUI thread.
class MeasurementReplyDecoder
{
public:
    static constexpr int StepCount = 1081;
    static constexpr int RangeLength = 4;
    static constexpr int RangesLength = StepCount * RangeLength;
    // The largest range a reply carries: RangeLength hexadecimal digits.
    static constexpr int LargestRange = (1 << (4 * RangeLength)) - 1;
    // The characters of status, reserved fields and ranges.
    static constexpr int BodyLength = 4383;
    // Characters after the pattern number that are not read.
    static constexpr int ReservedLength = 5;
    // A last-error field at or above this is not an error number.
    static constexpr int ErrorNumberLimit = 0xC0;

    static SafetyData::SafetyOperatingStatus decodeOperatingStatus(const QByteArray &body);
    // The ranges of the last 4324 characters, none when the body is shorter
    // than that plus one; the scan is valid while fewer than errDistThreshold
    // ranges reach errDistLimit. Intensities are not carried.
    static MeasurementResponse decodeRanges(const QByteArray &body, long errDistLimit,
                                            int errDistThreshold);

    // Field readers: each takes its field off the front of data.
    static void readOperationMode(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void readAreaNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void readErrorStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void readLastErrorNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void readLockoutStatus(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void readEncoderSpeed(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void readTimestamp(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void readLaserOff(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void readContamination(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    static void readPatternNumber(QByteArray &data, SafetyData::SafetyOperatingStatus &status);
    // count one-character flags, each true only for "1".
    static QList<bool> readBitList(QByteArray &data, int count);
};

#endif // MEASUREMENTREPLYDECODER_H
