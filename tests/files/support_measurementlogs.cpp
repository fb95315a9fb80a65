/*
 * Makes measurement records from an index, encodes them as log bytes and works out what a reader
 * should return for them. A record from variedRecord goes through logBytes, asRead turns the same
 * record into the expected result, and difference compares that with what was decoded. Equal
 * indexes give equal records, so a failure can be repeated.
 */
#include "support_measurementlogs.h"

#include "measurementheaderformat.h"
#include "measurementrecordformat.h"

namespace LogFixtures {

namespace {

QList<bool> flags(int count, int seed)
{
    QList<bool> list;
    // Flag i is bit i of the seed, lowest first: seed 5 with four flags gives true, false, true,
    // false. The shift limits count to the width of an int.
    for (int i = 0; i < count; ++i)
        list.append(((seed >> i) & 1) != 0);
    return list;
}

QList<bool> cut(const QList<bool> &list, int complete, int written)
{
    // A list shorter than complete gives no flags at all rather than a shorter list: with 8 and 5,
    // eight flags become the first five and seven become none.
    return list.size() >= complete ? list.mid(0, written) : QList<bool>();
}

} // namespace

QVector<int> scanOf(int index, int steps)
{
    QVector<int> values(steps);
    // Index 2 at step 3 gives 20 + 107 = 127, and non-negative indexes stay within 20 to 6019.
    for (int i = 0; i < steps; ++i)
        values[i] = 20 + (index * 37 + i * 11) % 6000;
    return values;
}

MeasurementData variedRecord(int index)
{
    MeasurementData record;
    record.distanceRows.append(scanOf(index));
    // Odd indexes get no intensity row, so both record shapes occur. The offset of 500 keeps
    // intensities from repeating the distances: at index 0 the first distance is 20 and the first
    // intensity 520.
    if (index % 2 == 0) {
        QVector<int> intensities = scanOf(index + 500);
        for (int &value : intensities)
            value %= 1024;
        record.intensityRows.append(intensities);
    }
    // Every seventh index counts down from the largest unsigned 32-bit value, so 7 gives
    // 4294967288. The 64-bit constants keep the arithmetic from overflowing an int.
    record.timestamp = index % 7 == 0 ? Q_INT64_C(4294967295) - index : Q_INT64_C(1000003) * index;
    // Minutes and seconds are padded but the fraction is not, so index 1 ends in "07:00:01.7".
    record.logtime = QStringLiteral("2026/12/14 07:%1:%2.%3")
                         .arg(index / 60 % 60, 2, 10, QLatin1Char('0'))
                         .arg(index % 60, 2, 10, QLatin1Char('0'))
                         .arg(index * 7 % 1000);
    if (index % 5 == 0)
        record.logtime += QStringLiteral(" run %1").arg(index);

    SafetyData::SafetyOperatingStatus &status = record.status;
    status.operationMode = index % 3;
    status.areaNumber = index % 128;
    status.errorStatus = index % 4 == 1;
    status.lastErrorNumber = index % 176;
    status.lockoutStatus = index % 6 == 5;
    // Odd indexes give negative speeds, such as -39 for index 3.
    status.encoderSpeed = (index % 2 ? -1 : 1) * (index * 13 % 32768);
    status.patternNumber = index % 9 - 1;
    status.laserOff = index % 10 == 3;
    status.contaminationStatus = index % 11 == 4;
    status.timestamp = record.timestamp;
    // Every third record gets flag lists below their complete length, which asRead expects to come
    // back empty.
    const bool complete = index % 3 != 0;
    status.ossdStatus = flags(complete ? 8 : 7, index);
    status.warningStatus = flags(complete ? 7 : 6, index / 2);
    status.mutingState = flags(complete ? 8 : 5, index / 3);
    status.resetRequest = flags(complete ? 8 : 0, index / 4);
    return record;
}

SafetyLogData liveDataOf(const MeasurementData &record)
{
    MeasurementResponse response;
    // A record without rows yields an empty vector here, as happens for the intensities of odd
    // indexes.
    response.ranges = record.distanceRows.value(0);
    response.intensities = record.intensityRows.value(0);
    response.logTime = record.logtime;
    return SafetyLogData(response, record.status);
}

MeasurementData asRead(const MeasurementData &written)
{
    MeasurementData read = written;
    const SafetyData::SafetyOperatingStatus &source = written.status;
    // Starting from a fresh status leaves any field not assigned below at its default instead of
    // carrying over the written value.
    SafetyData::SafetyOperatingStatus status;
    // Only mode 1 survives; the mode 2 that variedRecord also produces is expected back as 0.
    status.operationMode = source.operationMode == 1 ? 1 : 0;
    status.areaNumber = source.areaNumber;
    status.errorStatus = source.errorStatus;
    status.lastErrorNumber = source.lastErrorNumber;
    status.lockoutStatus = source.lockoutStatus;
    status.encoderSpeed = source.encoderSpeed;
    status.patternNumber = source.patternNumber;
    status.laserOff = source.laserOff;
    status.contaminationStatus = source.contaminationStatus;
    status.timestamp = written.timestamp;
    status.ossdStatus = cut(source.ossdStatus, 8, 5);
    status.warningStatus = cut(source.warningStatus, 7, 4);
    status.mutingState = cut(source.mutingState, 8, 5);
    status.resetRequest = cut(source.resetRequest, 8, 5);
    read.status = status;
    return read;
}

QString difference(const MeasurementData &expected, const MeasurementData &actual)
{
    // An empty result means the records match; otherwise each differing part is named, with both
    // values for the log time and timestamp.
    QStringList differences;
    if (expected.distanceRows != actual.distanceRows)
        differences << QStringLiteral("distances");
    if (expected.intensityRows != actual.intensityRows)
        differences << QStringLiteral("intensities");
    if (expected.logtime != actual.logtime)
        differences << QStringLiteral("logtime %1 != %2").arg(expected.logtime, actual.logtime);
    if (expected.timestamp != actual.timestamp)
        differences
            << QStringLiteral("timestamp %1 != %2").arg(expected.timestamp).arg(actual.timestamp);
    if (expected.status != actual.status)
        differences << QStringLiteral("status");
    return differences.join(QStringLiteral(", "));
}

MeasurementInfo sampleHeader()
{
    MeasurementInfo info;
    info.appVersion = QStringLiteral("Ver_1.0.0:Rev_244");
    info.model = QStringLiteral("QXR-50EC");
    info.serialNumber = QStringLiteral("S123456");
    info.startStep = 0;
    info.endStep = 1080;
    info.frontStep = 540;
    info.minDistance = 20;
    info.maxDistance = 6000;
    info.totalSteps = 1440;
    info.scanMsec = 30;
    info.grouping = 1;
    info.captureMode = QStringLiteral("GD_Capture_mode");
    info.motorSpeed = 0;
    info.version = 0;
    info.detectArea = true;
    return info;
}

QByteArray logBytes(const MeasurementInfo &header, const QVector<MeasurementData> &records,
                    bool scrambled)
{
    QByteArray bytes = MeasurementHeaderFormat::encode(header, scrambled);
    for (const MeasurementData &record : records)
        bytes += MeasurementRecordFormat::encode(record, scrambled);
    return bytes;
}

} // namespace LogFixtures
