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

    // Reads the record at the source's position into `record` (which starts
    // empty). Tags match by prefix and case; other lines are skipped. The
    // record ends after its last status line, at the next record's first line
    // (which stays unread) or at the end of the data. It is read as far as it
    // goes: true when it is whole, that is, it has its time stamp, log time
    // and a scan line as a recording writes it (ScanLineCodec), every line
    // it read ended in a line end and nothing broke on the way. A failed read
    // leaves the source at the next record. `damage` (when given) tells why
    // a record is not whole: cut when the data ends inside it, else garbled.
    static bool read(MeasurementLineSource &source, MeasurementData *record,
                     RecordDamage *damage = nullptr);
};

#endif // MEASUREMENTRECORDFORMAT_H
