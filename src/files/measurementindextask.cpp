#include "measurementindextask.h"

#include "measurementlinesource.h"
#include "measurementrecordformat.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIODevice>

namespace {

// A record found, before the file's step count is known.
struct FoundRecord
{
    qint64 offset = 0;
    RecordDamage damage = RecordDamage::None;
    int steps = 0;
};

} // namespace

Q_DECLARE_TYPEINFO(FoundRecord, Q_PRIMITIVE_TYPE);

MeasurementIndex MeasurementIndexTask::run(QIODevice &device, bool scrambled,
                                           const std::atomic<bool> &stop, const Progress &progress,
                                           bool *completed)
{
    *completed = false;
    QElapsedTimer stopwatch;
    stopwatch.start();
    MeasurementIndex index;
    const qint64 size = device.size();
    if (!device.reset())
        return index;
    QVector<FoundRecord> found;
    found.reserve(static_cast<int>(qMin<qint64>(size / bytesPerRecordEstimate, 1 << 24)));

    MeasurementLineSource source(&device, scrambled);
    QByteArray line;
    int reported = 0;
    while (!source.atEnd()) {
        if (stop.load(std::memory_order_relaxed))
            return MeasurementIndex();
        if (!source.nextStartsRecord()) {
            source.readLine(&line);
            continue;
        }
        FoundRecord record;
        record.offset = source.pos();
        MeasurementData data;
        MeasurementRecordFormat::read(source, &data, &record.damage);
        record.steps = data.distanceRows.value(0).size();
        found.append(record);

        const int percent = static_cast<int>(record.offset / static_cast<double>(size) * 100.0);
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

    QVector<int> counts;
    for (const FoundRecord &record : found) {
        if (record.damage == RecordDamage::None)
            counts.append(record.steps);
    }
    index.steps = prevailingStepCount(counts);
    index.offsets.reserve(counts.size());
    for (int i = 0; i < found.size(); ++i) {
        const FoundRecord &record = found.at(i);
        if (record.damage == RecordDamage::None && record.steps == index.steps)
            index.offsets.append(record.offset);
        else if (record.damage == RecordDamage::None)
            index.skipped.append({i, RecordDamage::OtherStepCount, record.steps});
        else
            index.skipped.append({i, record.damage, 0});
    }
    *completed = true;
    return index;
}

int MeasurementIndexTask::prevailingStepCount(const QVector<int> &counts)
{
    QHash<int, int> records;
    int most = 0;
    for (const int count : counts)
        most = qMax(most, ++records[count]);
    for (const int count : counts) {
        if (records.value(count) == most)
            return count;
    }
    return 0;
}
