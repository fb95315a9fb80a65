#ifndef MEASUREMENTRECORDLAYOUT_H
#define MEASUREMENTRECORDLAYOUT_H

#include "measurementdata.h"
#include "measurementindex.h"

#include <QByteArray>

// The lines of one measurement log record in the order a recording writes
// them: each tag line spelt as written, followed by its value line. The
// time stamp, log time, scan and the nine status fields come first; then the
// OSSD, warning, muting and reset request groups, each whole or left out, in
// this order. A time stamp is a 64-bit decimal number, the other numbers
// decimal within the range of int, the flags and the operation mode "0" or
// "1", the log time any text that is not empty and the scan as ScanLineCodec
// checks it.
//
// The record's lines are taken one at a time, from its "[timestamp]" line up
// to the next record's first line or the end of the data; the first line
// that breaks the layout makes the record garbled, and the lines after it
// are only counted. With a record to fill, the values taken are stored in it.
class MeasurementRecordLayout
{
public:
    // The groups of status entries, in record order.
    enum Group : int { OssdGroup, WarningGroup, MutingGroup, ResetRequestGroup, GroupCount };

    explicit MeasurementRecordLayout(MeasurementData *record = nullptr);

    // The tag line of a group entry (from 0) as written.
    static const QByteArray &groupTag(Group group, int entry);
    // The number of entries a record carries of a group.
    static int groupSize(Group group);
    // The status list a group's entries come from.
    template<typename Status>
    static auto &groupList(Status &status, Group group)
    {
        switch (group) {
        case OssdGroup:
            return status.ossdStatus;
        case WarningGroup:
            return status.warningStatus;
        case MutingGroup:
            return status.mutingState;
        default:
            return status.resetRequest;
        }
    }

    // The next line of the record, descrambled and without its line end.
    // `ended`: it ended in a line end; `readable`: it was not too long and
    // descrambled.
    void take(const char *line, int size, bool ended, bool readable);
    // The next line is the scan's value, and nothing is stored: it may be
    // checked as it is decoded and handed over as takeScan.
    bool awaitsScan() const;
    // The scan line, checked by ScanLineCodec: whether it is well formed,
    // and its steps.
    void takeScan(bool wellFormed, int steps, bool ended);
    // Once true, no line can make the record whole.
    bool broken() const { return m_broken; }
    // The record ends, at the end of the data or else at the next record's
    // first line: why it is not whole, or None. A record whose last line has
    // no line end, or that stops before its layout could, is cut when the
    // data ends there.
    RecordDamage finish(bool atDataEnd) const;
    // The steps of its scan, once that was taken well formed; 0 before.
    int steps() const { return m_steps; }

private:
    bool takeTag(const char *line, int size);
    bool takeValue(const char *line, int size);
    bool atEnd() const;

    MeasurementData *m_record;
    int m_entry = 0;
    bool m_awaitingValue = false;
    bool m_broken = false;
    bool m_lastEnded = true;
    int m_steps = 0;
};

#endif // MEASUREMENTRECORDLAYOUT_H
