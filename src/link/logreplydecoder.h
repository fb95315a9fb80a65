#ifndef LOGREPLYDECODER_H
#define LOGREPLYDECODER_H

#include "detectionlogdata.h"
#include "errorlogdata.h"

#include <QByteArray>
#include <QDateTime>
#include <QVector>

// Decodes the bodies of the scanner's error-log ("ER") and detection-log
// ("DL") replies, the part after sub-code and status.
class LogReplyDecoder
{
public:
    static constexpr int ErrorEntryCount = 64;
    static constexpr int ErrorEntryLength = 4;
    static constexpr int ErrorTimeLength = 8;
    static constexpr int DetectionRecordCount = 30;
    static constexpr int DetectionRecordLength = 76;
    // What is added to a scanner error code to give its catalogue number.
    static constexpr int ErrorNumberOffset = 64;

    // "ER02": list 0 from the codes of the first block ("00" is no error),
    // list 1 from the second block ("0000" is no error); the third block
    // (times) is not read. updateTime is readTime.
    static ErrorLogData decodeErrorLog02(const QByteArray &body, const QDateTime &readTime);
    // "ER01": two blocks of four-digit entries; no time.
    static ErrorLogData decodeErrorLog01(const QByteArray &body);

    // "DL": the kept records, the ones after the first empty ("FFFF")
    // record first, then the ones before it.
    static QVector<DetectionLogData>
    decodeDetectionLog(const QByteArray &body, int timestampMultiple, const QDateTime &readTime);
};

#endif // LOGREPLYDECODER_H
