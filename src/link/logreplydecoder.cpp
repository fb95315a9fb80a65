/*
 * Walks fixed-width hexadecimal fields with a ReplyFieldReader that the helpers share by
 * reference, so each helper starts where the last one stopped and blocks must be read in reply
 * order. Both error-log forms build their entries through errorLog, which turns scanner codes into
 * catalogue numbers. The detection log is decoded record by record and then reordered around its
 * first empty record.
 */
#include "logreplydecoder.h"

#include "replyfieldreader.h"

namespace {

const QByteArray NoErrorCode = QByteArrayLiteral("00");
const QByteArray EmptyErrorEntry = QByteArrayLiteral("0000");
const QByteArray EmptyDetectionHead = QByteArrayLiteral("FFFF");
constexpr int DetectionPairCount = 8;
constexpr int DetectionValueLength = 4;
constexpr int DetectionTimeLength = 8;
// Bit of output flag 0; flags 1 to 4 follow in the lower bits.
constexpr int FirstOutputBit = 7;

ErrorLogData::ErrorLog errorLog(int scannerCode)
{
    ErrorLogData::ErrorLog log;
    log.errorNumber = scannerCode + LogReplyDecoder::ErrorNumberOffset;
    return log;
}

// The entries of one block of four-digit error entries, "0000" skipped.
QVector<ErrorLogData::ErrorLog> readErrorBlock(ReplyFieldReader &reader)
{
    QVector<ErrorLogData::ErrorLog> list;
    for (int i = 0; i < LogReplyDecoder::ErrorEntryCount; ++i) {
        const QByteArray entry = reader.take(LogReplyDecoder::ErrorEntryLength);
        // Entries missing from a short body are skipped like empty ones, so a reply cut off early
        // adds no errors for them.
        if (entry.size() < LogReplyDecoder::ErrorEntryLength || entry == EmptyErrorEntry)
            continue;
        // Only the last two digits are the code: "0105" gives 5, and the entry gets number 69.
        list.append(errorLog(ReplyFieldReader(entry.right(2)).hex(2)));
    }
    return list;
}

DetectionLogData readDetection(const QByteArray &head, ReplyFieldReader &reader,
                               int timestampMultiple, const QDateTime &readTime)
{
    DetectionLogData detection;
    ReplyFieldReader headReader(head);
    detection.areaNumber = headReader.hex(2) + 1;
    const int bits = headReader.hex(2);
    // Flag 0 is bit 7 and flag 4 is bit 3: a field of A0 sets flags 0 and 2.
    for (int i = 0; i < DetectionLogData::OutputCount; ++i)
        detection.ioFlags.insert(i, (bits >> (FirstOutputBit - i)) & 1);
    // All eight pairs are read although five are kept, because the time value follows the eighth.
    for (int i = 0; i < DetectionPairCount; ++i) {
        const int distance = reader.hex(DetectionValueLength);
        const int step = reader.hex(DetectionValueLength);
        if (i < DetectionLogData::OutputCount) {
            detection.minDistances.insert(i, distance);
            detection.steps.insert(i, step >> 1);
        }
    }
    detection.timestamp = reader.hex64(DetectionTimeLength) * timestampMultiple;
    detection.readTime = readTime;
    return detection;
}

} // namespace

ErrorLogData LogReplyDecoder::decodeErrorLog02(const QByteArray &body, const QDateTime &readTime)
{
    ReplyFieldReader reader(body);
    QVector<QByteArray> codes;
    for (int i = 0; i < ErrorEntryCount; ++i)
        codes.append(reader.take(ErrorEntryLength).right(2));
    ErrorLogData log;
    log.updateTime = readTime;
    log.errorLists.insert(1, readErrorBlock(reader));
    reader.skip(ErrorEntryCount * ErrorTimeLength);

    QVector<ErrorLogData::ErrorLog> first;
    for (const QByteArray &code : qAsConst(codes)) {
        // Here the last two digits alone tell whether there is an error, so "0100" is dropped,
        // while readErrorBlock compares all four.
        if (code.isEmpty() || code == NoErrorCode)
            continue;
        first.append(errorLog(ReplyFieldReader(code).hex(2)));
    }
    log.errorLists.insert(0, first);
    return log;
}

ErrorLogData LogReplyDecoder::decodeErrorLog01(const QByteArray &body)
{
    ReplyFieldReader reader(body);
    ErrorLogData log;
    log.errorLists.insert(0, readErrorBlock(reader));
    log.errorLists.insert(1, readErrorBlock(reader));
    return log;
}

QVector<DetectionLogData> LogReplyDecoder::decodeDetectionLog(const QByteArray &body,
                                                              int timestampMultiple,
                                                              const QDateTime &readTime)
{
    ReplyFieldReader reader(body);
    QVector<DetectionLogData> before;
    QVector<DetectionLogData> after;
    bool emptySeen = false;
    for (int i = 0; i < DetectionRecordCount && reader.remaining() > 0; ++i) {
        const QByteArray head = reader.take(4);
        // Decoded even when the head is empty, so that the reader passes the whole record: 4 + 8 *
        // 8 + 8 = 76 characters.
        const DetectionLogData detection = readDetection(head, reader, timestampMultiple, readTime);
        if (head == EmptyDetectionHead) {
            emptySeen = true;
            continue;
        }
        (emptySeen ? after : before).append(detection);
    }
    // Records A, B, empty, C, D come out as C, D, A, B; without an empty record the order stays as
    // read.
    return after + before;
}
