#ifndef MEASUREMENTRECORDFORMAT_H
#define MEASUREMENTRECORDFORMAT_H

#include "linescrambler.h"
#include "measurementdata.h"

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
    // goes: true when it has its time stamp, log time and scan and nothing
    // broke on the way. A failed read leaves the source at the next record.
    // With scanValues above 0 a scan line is whole only when it holds that
    // many distances (and as many intensities, when it holds any) and ends
    // in a line end; a scan line cut short fails the read.
    static bool read(MeasurementLineSource &source, MeasurementData *record, int scanValues = 0);
};

#endif // MEASUREMENTRECORDFORMAT_H
