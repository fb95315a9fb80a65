#ifndef MEASUREMENTINDEXTASK_H
#define MEASUREMENTINDEXTASK_H

#include <QVector>

#include <atomic>
#include <functional>

class QIODevice;

// Lists where each record of a measurement log starts, in one pass over the
// file. Lines are compared as stored: every line is scrambled from the key's
// first byte, so a record start is recognised without decoding the long scan
// lines, and memory stays bounded whatever the lines hold.
class MeasurementIndexTask
{
public:
    // Called with the percentage reached (1 to 100) and an estimate of the
    // milliseconds left at the first record found in each percent of the
    // file.
    using Progress = std::function<void(int progress, qint64 left)>;

    // About one record per this many bytes: the offsets are reserved up front.
    static constexpr qint64 bytesPerRecordEstimate = 10400;

    // Scans the device from its start. The scan checks `stop` before every
    // line and gives up when it is raised: `completed` is then false.
    static QVector<qint64> run(QIODevice &device, bool scrambled, const std::atomic<bool> &stop,
                               const Progress &progress, bool *completed);
};

#endif // MEASUREMENTINDEXTASK_H
