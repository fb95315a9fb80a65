#ifndef MEASUREMENTINDEXTASK_H
#define MEASUREMENTINDEXTASK_H

#include "measurementindex.h"

#include <QVector>

#include <atomic>
#include <functional>

class QIODevice;

// Lists the records of a measurement log that replay, in one pass over the
// file's bytes: every record is checked line by line as a replay reads it
// (MeasurementRecordLayout), without storing its values, so that one cut
// short, garbled or of another scan step count than the file's other records
// is left out (and listed as skipped) wherever it stands. A large file is
// split at record starts and its parts checked on the global thread pool at
// the same time.
class MeasurementIndexTask
{
public:
    // Called with the percentage reached (1 to 100) and an estimate of the
    // milliseconds left at the first record found in each percent of the
    // file.
    using Progress = std::function<void(int progress, qint64 left)>;

    // About one record per this many bytes: the offsets are reserved up front.
    static constexpr qint64 bytesPerRecordEstimate = 10400;

    // Scans the device from its start: a file is read in blocks, each part
    // through a device of its own, a buffer in place, any other device read
    // whole. The scan checks `stop` before every
    // record and gives up when it is raised: `completed` is then false and
    // the index empty.
    static MeasurementIndex run(QIODevice &device, bool scrambled, const std::atomic<bool> &stop,
                                const Progress &progress, bool *completed);

    // The scan step count of a file's records, given the counts of those that
    // read whole in file order: the count most of them hold, and on a tie
    // the one met first. A record cut or garbled in the middle of its scan
    // line holds fewer (or, joined to the next, more) steps than the others,
    // while a file recorded with another geometry than its header states
    // holds one count throughout. 0 for none.
    static int prevailingStepCount(const QVector<int> &counts);
};

#endif // MEASUREMENTINDEXTASK_H
