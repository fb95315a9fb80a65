/*
 * Reads a measurement reply from both ends. decodeOperatingStatus copies the status characters and
 * lets the field readers take their parts off the front of that copy in turn; nothing separates
 * the fields, so the order and widths of those calls are the format. decodeRanges counts back from
 * the end instead and does not depend on the status. When characters run out, flags read as false.
 */
#include "measurementreplydecoder.h"

#include "safetyprotocolformat.h"

using SafetyData::SafetyOperatingStatus;

namespace {

constexpr int OssdCount = 8;
constexpr int WarningCount = 7;
constexpr int MutingCount = 8;
constexpr int ResetCount = 8;
// The status fields up to the pattern number.
constexpr int StatusLength = 54;

// Returns fewer than count characters when data runs out, and removes just those.
QByteArray takeFront(int count, QByteArray &data)
{
    QByteArray front = data.left(count);
    data.remove(0, front.size());
    return front;
}

bool takeFlag(QByteArray &data)
{
    return takeFront(1, data) == "1";
}

int takeHex(int count, QByteArray &data)
{
    return SafetyProtocolFormat::hexField(takeFront(count, data));
}

// The value of one hexadecimal digit, or -1.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Four hexadecimal digits, or 0 when one of them is not.
int rangeValue(const char *text)
{
    int value = 0;
    for (int i = 0; i < MeasurementReplyDecoder::RangeLength; ++i) {
        const int digit = digitValue(text[i]);
        // One bad digit makes the whole range 0 rather than a partial value.
        if (digit < 0)
            return 0;
        // The text "0FA0" goes through 0, 15 and 250 to 4000.
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

SafetyOperatingStatus MeasurementReplyDecoder::decodeOperatingStatus(const QByteArray &body)
{
    SafetyOperatingStatus status;
    // The fields add up to 54: 1 + 2 + 1 + 2 + 1, then 31 flags, then 4 + 8 + 1 + 1 + 2. A field
    // added below needs StatusLength raised, or it reads nothing.
    QByteArray data = body.left(StatusLength);
    readOperationMode(data, status);
    readAreaNumber(data, status);
    readErrorStatus(data, status);
    readLastErrorNumber(data, status);
    readLockoutStatus(data, status);
    status.ossdStatus = readBitList(data, OssdCount);
    status.warningStatus = readBitList(data, WarningCount);
    status.mutingState = readBitList(data, MutingCount);
    status.resetRequest = readBitList(data, ResetCount);
    readEncoderSpeed(data, status);
    readTimestamp(data, status);
    readLaserOff(data, status);
    readContamination(data, status);
    readPatternNumber(data, status);
    return status;
}

MeasurementResponse MeasurementReplyDecoder::decodeRanges(const QByteArray &body, long errDistLimit,
                                                          int errDistThreshold)
{
    MeasurementResponse response;
    if (body.size() <= RangesLength)
        return response;
    // In a full body the ranges start at 4383 - 4324 = 59, after 54 status and 5 reserved
    // characters.
    const char *text = body.constData() + body.size() - RangesLength;
    response.ranges.resize(StepCount);
    int *ranges = response.ranges.data();
    int farCount = 0;
    for (int i = 0; i < StepCount; ++i, text += RangeLength) {
        ranges[i] = rangeValue(text);
        if (ranges[i] >= errDistLimit)
            ++farCount;
    }
    // With a threshold of 10, nine far ranges still give a valid scan and ten do not; a threshold
    // of 0 makes every scan invalid.
    response.rangesValid = farCount < errDistThreshold;
    return response;
}

void MeasurementReplyDecoder::readOperationMode(QByteArray &data, SafetyOperatingStatus &status)
{
    status.operationMode = takeFlag(data) ? 1 : 0;
}

void MeasurementReplyDecoder::readAreaNumber(QByteArray &data, SafetyOperatingStatus &status)
{
    status.areaNumber = takeHex(2, data);
}

void MeasurementReplyDecoder::readErrorStatus(QByteArray &data, SafetyOperatingStatus &status)
{
    status.errorStatus = takeFlag(data);
}

void MeasurementReplyDecoder::readLastErrorNumber(QByteArray &data, SafetyOperatingStatus &status)
{
    const int value = takeHex(2, data);
    // The limit is 192: a field of BF is stored as 191, while C0 or more leaves lastErrorNumber as
    // it was.
    if (value < ErrorNumberLimit)
        status.lastErrorNumber = value;
}

void MeasurementReplyDecoder::readLockoutStatus(QByteArray &data, SafetyOperatingStatus &status)
{
    status.lockoutStatus = takeFlag(data);
}

void MeasurementReplyDecoder::readEncoderSpeed(QByteArray &data, SafetyOperatingStatus &status)
{
    const QByteArray field = takeFront(4, data);
    status.encoderSpeed = field.isEmpty() ? 0 : SafetyProtocolFormat::hexToShort(field);
}

void MeasurementReplyDecoder::readTimestamp(QByteArray &data, SafetyOperatingStatus &status)
{
    status.timestamp = SafetyProtocolFormat::hexToLongLong(takeFront(8, data));
}

void MeasurementReplyDecoder::readLaserOff(QByteArray &data, SafetyOperatingStatus &status)
{
    status.laserOff = takeFlag(data);
}

void MeasurementReplyDecoder::readContamination(QByteArray &data, SafetyOperatingStatus &status)
{
    status.contaminationStatus = takeFlag(data);
}

void MeasurementReplyDecoder::readPatternNumber(QByteArray &data, SafetyOperatingStatus &status)
{
    const QByteArray field = takeFront(2, data);
    // A body that ends before the pattern number leaves patternNumber untouched.
    if (!field.isEmpty())
        status.patternNumber = SafetyProtocolFormat::hexField(field);
}

QList<bool> MeasurementReplyDecoder::readBitList(QByteArray &data, int count)
{
    QList<bool> bits;
    bits.reserve(count);
    // Appends count entries even when data runs out, the missing ones false, so the list length is
    // fixed.
    for (int i = 0; i < count; ++i)
        bits.append(takeFlag(data));
    return bits;
}
