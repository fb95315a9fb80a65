#include "measurementindex.h"

qint64 MeasurementIndex::fileRecordNumber(qint64 index) const
{
    // Each record left out before it moves it one further in the file.
    qint64 number = index;
    for (const SkippedRecord &skippedRecord : skipped) {
        if (skippedRecord.record > number)
            break;
        ++number;
    }
    return number;
}
