#include "measurementindextask.h"

#include "blocklinereader.h"
#include "measurementtags.h"

#include <QElapsedTimer>
#include <QIODevice>

QVector<qint64> MeasurementIndexTask::run(QIODevice &device, bool scrambled,
                                          const std::atomic<bool> &stop, const Progress &progress,
                                          bool *completed)
{
    *completed = false;
    QElapsedTimer stopwatch;
    stopwatch.start();
    QVector<qint64> offsets;
    const qint64 size = device.size();
    if (!device.reset())
        return offsets;
    offsets.reserve(static_cast<int>(qMin<qint64>(size / bytesPerRecordEstimate, 1 << 24)));

    // Enough of each line for the record tag; the rest is passed over.
    BlockLineReader reader(&device, MeasurementTags::recordStartLength(scrambled) + 1);
    BlockLineReader::Line line;
    int reported = 0;
    for (;;) {
        if (stop.load(std::memory_order_relaxed))
            return QVector<qint64>();
        if (!reader.next(&line))
            break;
        // The compared size counts the line end, as a read line does.
        const qint64 count = line.size + (line.ended ? 1 : 0);
        if (MeasurementTags::isRecordStart(line.data, count, scrambled)) {
            const qint64 position = line.start;
            offsets.append(position);
            const int percent = static_cast<int>(position / static_cast<double>(size) * 100.0);
            const int reached = percent + 1;
            // One report per percent reached: a report wakes the receiving
            // thread, and a large log holds tens of thousands of records.
            if (reached <= reported)
                continue;
            reported = reached;
            const qint64 elapsed = stopwatch.elapsed();
            const qint64 left
                = elapsed >= 0 && reached > 0 ? elapsed / reached * (100 - reached) : elapsed;
            if (progress)
                progress(reached, left);
        }
    }
    *completed = true;
    return offsets;
}
