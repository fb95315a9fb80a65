#ifndef MEASUREMENTHEADERFORMAT_H
#define MEASUREMENTHEADERFORMAT_H

#include "linescrambler.h"
#include "measurementinfo.h"

#include <QByteArray>
#include <QString>

class MeasurementLineSource;

// The header of a measurement log: fifteen tag and value line pairs that
// describe the scanner and the scan geometry of the records after them.
class MeasurementHeaderFormat
{
public:
    struct Reading
    {
        MeasurementInfo info;
        bool ok = true;
        // For a missing mandatory tag: the tag, ":" and the value read last.
        QString errorText;
        // The data ends inside the configuration or the header, before any
        // record: a field is missing, or its value line or line end.
        bool cut = false;
    };

    // The header's lines as stored, each followed by "\n".
    static QByteArray encode(const MeasurementInfo &info, bool scrambled,
                             const LineScrambler &scrambler = LineScrambler());

    // Every tag is searched from the start of the data, as a whole line that
    // is compared trimmed and case-insensitively; the search ends at the
    // first record, which no header line follows. A field found with an empty
    // value, or an optional field that is missing, keeps its value in
    // `previous`.
    static Reading read(MeasurementLineSource &source, const MeasurementInfo &previous);

    // Where the configuration sections before the header end: the position
    // of the first header tag line or record; -1 when there is neither.
    static qint64 sectionsEnd(MeasurementLineSource &source);
};

#endif // MEASUREMENTHEADERFORMAT_H
