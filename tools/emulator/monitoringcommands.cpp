#include "monitoringcommands.h"

#include "replytable.h"
#include "requestformattable.h"
#include "scannerstate.h"

namespace {

constexpr int ErrorEntries = 64;
constexpr int DetectionRecords = 30;
constexpr int DetectionPairs = 8;
constexpr int Outputs = 5;

QByteArray hexText(qint64 value, int width)
{
    const quint64 mask = width >= 16 ? ~quint64(0) : (quint64(1) << (4 * width)) - 1;
    return QByteArray::number(quint64(value) & mask, 16).toUpper().rightJustified(width, '0');
}

QByteArray flagText(bool on)
{
    return on ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
}

// Exactly count characters: cut, or padded with "0".
QByteArray fixed(const QByteArray &text, int count)
{
    return text.left(count).leftJustified(count, '0');
}

QByteArray measurementBody(const MeasurementScript &script)
{
    QByteArray body;
    body += flagText(script.operationMode);
    body += hexText(script.areaNumber, 2);
    body += flagText(script.errorStatus);
    body += hexText(script.lastErrorNumber, 2);
    body += flagText(script.lockoutStatus);
    body += fixed(script.ossd, 8);
    body += fixed(script.warning, 7);
    body += fixed(script.muting, 8);
    body += fixed(script.resetRequest, 8);
    body += hexText(script.encoderSpeed, 4);
    body += hexText(script.timestamp + quint32(script.repliesSent), 8);
    body += flagText(script.laserOff);
    body += flagText(script.contamination);
    body += hexText(script.patternNumber, 2);
    body += "00000";
    for (int step = 0; step < MeasurementScript::StepCount; ++step)
        body += hexText(script.ranges.value(step, 0), 4);
    return body;
}

// 64 entries of the given width: the codes in order, then empty entries.
QByteArray errorBlock(const QList<int> &codes, int width)
{
    QByteArray block;
    for (int i = 0; i < ErrorEntries; ++i)
        block += i < codes.size() ? hexText(codes.at(i), width) : QByteArray(width, '0');
    return block;
}

QByteArray detectionRecord(const DetectionEntry &entry)
{
    QByteArray record = hexText(entry.areaNumber - 1, 2) + hexText(entry.outputBits, 2);
    for (int i = 0; i < DetectionPairs; ++i) {
        record += hexText(i < Outputs ? entry.distances.value(i, 0) : 0, 4);
        // The scanner counts half steps.
        record += hexText(i < Outputs ? 2 * entry.steps.value(i, 0) : 0, 4);
    }
    return record + hexText(entry.time, 8);
}

QByteArray emptyDetectionRecord()
{
    return QByteArrayLiteral("FFFF") + QByteArray(72, '0');
}

// The log is a ring of 30 records: detection k (counted from the first
// ever) lies in record k mod 30, and the record after the newest one is
// empty, so 29 detections are kept. Records never written are empty too.
QByteArray detectionLog(const QList<DetectionEntry> &detections)
{
    QVector<QByteArray> ring(DetectionRecords, emptyDetectionRecord());
    const int total = detections.size();
    for (int k = qMax(0, total - (DetectionRecords - 1)); k < total; ++k)
        ring[k % DetectionRecords] = detectionRecord(detections.at(k));
    QByteArray log;
    for (const QByteArray &record : qAsConst(ring))
        log += record;
    return log;
}

} // namespace

void addMonitoringCommands(RequestFormatTable &formats, ReplyTable &replies)
{
    formats.add("AR", QByteArrayLiteral("00"), 0);
    replies.add("AR", [](const QByteArray &, ScannerState &state) {
        MeasurementScript shown = state.measurement;
        if (shown.ranges.isEmpty())
            state.scene.stage(shown, state.image);
        const QByteArray body = measurementBody(shown);
        ++state.measurement.repliesSent;
        EmulatorReply reply
            = EmulatorReply::statusAfterSubCode("AR", "00", EmulatorReply::Success, body);
        reply.delayMs = state.measurement.replyDelayMs;
        return reply;
    });

    formats.add("ER", QByteArrayLiteral("02"), 0);
    replies.add("ER", [](const QByteArray &, ScannerState &state) {
        // The first block holds the codes since power-on in its last two
        // characters, the second the codes before it, the third their times.
        const QByteArray body = errorBlock(state.logs.currentErrors, 4)
                                + errorBlock(state.logs.pastErrors, 4)
                                + QByteArray(ErrorEntries * 8, '0');
        return EmulatorReply::statusAfterSubCode("ER", "02", EmulatorReply::Success, body);
    });

    formats.add("DL", QByteArrayLiteral("00"), 0);
    replies.add("DL", [](const QByteArray &, ScannerState &state) {
        return EmulatorReply::statusAfterSubCode("DL", "00", EmulatorReply::Success,
                                                 detectionLog(state.logs.detections));
    });
}
