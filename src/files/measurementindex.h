#ifndef MEASUREMENTINDEX_H
#define MEASUREMENTINDEX_H

#include <QMetaType>
#include <QVector>

// Why a record of a measurement log is not replayed.
enum class RecordDamage : int {
    None,
    // The file ends inside the record.
    Cut,
    // A line of the record is missing, unreadable or not what a recording
    // writes.
    Garbled,
    // The record reads whole, but its scan holds another number of steps
    // than the other records of its file.
    OtherStepCount
};

// A record left out of a log's index.
struct SkippedRecord
{
    // The record's number among the records of the file, from 0.
    qint64 record = -1;
    RecordDamage damage = RecordDamage::Garbled;
    // The steps its scan holds, when it read whole.
    int steps = 0;
};

// The records of a log that replay: where each starts, in file order, the
// records left out, and the step count that every replayed scan holds.
struct MeasurementIndex
{
    QVector<qint64> offsets;
    QVector<SkippedRecord> skipped;
    // 0 when the log holds no whole record.
    int steps = 0;

    // The number among the records of the file of the whole record at index.
    qint64 fileRecordNumber(qint64 index) const;
};

Q_DECLARE_TYPEINFO(SkippedRecord, Q_MOVABLE_TYPE);

#endif // MEASUREMENTINDEX_H
