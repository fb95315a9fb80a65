#include "measurementindextask.h"

#include "measurementtags.h"

#include <QElapsedTimer>
#include <QIODevice>

namespace {
// Enough for the record tag; the rest of a line is skipped unread.
constexpr qint64 headSize = 64 * 1024;
} // namespace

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

    QByteArray buffer(static_cast<int>(headSize), Qt::Uninitialized);
    char *const head = buffer.data();
    bool lineStart = true;
    while (!device.atEnd()) {
        if (stop.load(std::memory_order_relaxed))
            return QVector<qint64>();
        const qint64 position = device.pos();
        const qint64 count = device.readLine(head, headSize);
        if (count <= 0)
            break;
        if (lineStart && MeasurementTags::isRecordStart(head, count, scrambled)) {
            offsets.append(position);
            const int percent = static_cast<int>(position / static_cast<double>(size) * 100.0);
            const int reached = percent + 1;
            const qint64 elapsed = stopwatch.elapsed();
            const qint64 left
                = elapsed >= 0 && reached > 0 ? elapsed / reached * (100 - reached) : elapsed;
            if (progress)
                progress(reached, left);
        }
        // A piece that does not end in "\n" leaves the rest of its line for
        // the next read, which is not a line start.
        lineStart = head[count - 1] == '\n';
    }
    *completed = true;
    return offsets;
}
