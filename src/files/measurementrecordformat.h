#ifndef MEASUREMENTRECORDFORMAT_H
#define MEASUREMENTRECORDFORMAT_H

#include "linescrambler.h"
#include "measurementdata.h"
#include "measurementindex.h"

#include <QByteArray>

class MeasurementLineSource;

// One record of a measurement log as tag and value lines: the time stamp, the
// log time, the scan line and the operating status. The four status lists
// are written only when complete, and then only their first entries.
class MeasurementRecordFormat
{
public:
    // The record's lines as stored, each followed by "\n".
    static QByteArray encode(const MeasurementData &record, bool scrambled,
                             const LineScrambler &scrambler = LineScrambler());

    // Reads the record at the source's position (or at the first record
    // after it) into `record` (which starts empty), up to the next record's
    // first line (which stays unread) or the end of the data. True when it is
    // whole: every line as MeasurementRecordLayout has it, the last one
    // ended. `damage` (when given) tells why a record is not whole: cut when
    // the data ends inside it, else garbled. The values taken before a
    // record broke stay in `record`.
    static bool read(MeasurementLineSource &source, MeasurementData *record,
                     RecordDamage *damage = nullptr);
};

#endif // MEASUREMENTRECORDFORMAT_H
