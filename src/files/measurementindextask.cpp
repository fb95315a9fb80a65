#include "measurementindextask.h"

#include "measurementlinesource.h"
#include "measurementrecordlayout.h"
#include "measurementtags.h"
#include "scanlinecodec.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileDevice>
#include <QHash>
#include <QIODevice>
#include <QThread>
#include <QtConcurrent>

#include <cstring>
#include <vector>

namespace {

// A record found, before the file's step count is known.
struct FoundRecord
{
    qint64 offset = 0;
    RecordDamage damage = RecordDamage::None;
    int steps = 0;
};

// The stored bytes of the device, all at once: the file mapped, a buffer's
// own bytes, or else a copy read from the device.
class StoredBytes
{
public:
    explicit StoredBytes(QIODevice &device)
    {
        auto *file = qobject_cast<QFileDevice *>(&device);
        if (file && file->size() > 0)
            m_map = file->map(0, file->size());
        if (m_map) {
            m_file = file;
            m_data = reinterpret_cast<const char *>(m_map);
            m_size = file->size();
            return;
        }
        if (auto *buffer = qobject_cast<QBuffer *>(&device)) {
            m_data = buffer->data().constData();
            m_size = buffer->data().size();
            return;
        }
        const bool text = device.isTextModeEnabled();
        device.setTextModeEnabled(false);
        if (device.reset())
            m_copy = device.readAll();
        device.setTextModeEnabled(text);
        m_data = m_copy.constData();
        m_size = m_copy.size();
    }
    ~StoredBytes()
    {
        if (m_map)
            m_file->unmap(m_map);
    }
    StoredBytes(const StoredBytes &) = delete;
    StoredBytes &operator=(const StoredBytes &) = delete;

    const char *data() const { return m_data; }
    qint64 size() const { return m_size; }

private:
    QFileDevice *m_file = nullptr;
    uchar *m_map = nullptr;
    QByteArray m_copy;
    const char *m_data = nullptr;
    qint64 m_size = 0;
};

// The lines of the stored bytes as MeasurementLineSource reads them from the
// device: a "\r" before the line end dropped on a text-mode device, a line
// over the length limit unreadable and unended, a scrambled line
// descrambled, and unreadable when it is no hexadecimal pairs.
class StoredLines
{
public:
    StoredLines(const StoredBytes &bytes, bool scrambled, bool textMode)
        : m_data(bytes.data()), m_size(bytes.size()), m_scrambled(scrambled), m_textMode(textMode)
    {}

    qint64 size() const { return m_size; }

    // The position after the line at `pos`.
    qint64 next(qint64 pos, qint64 *stored = nullptr, bool *ended = nullptr) const
    {
        const auto *found
            = static_cast<const char *>(std::memchr(m_data + pos, '\n', size_t(m_size - pos)));
        const qint64 end = found ? found - m_data : m_size;
        if (stored)
            *stored = end - pos;
        if (ended)
            *ended = found != nullptr;
        return found ? end + 1 : end;
    }
    bool startsRecord(qint64 pos) const
    {
        const qint64 left = m_size - pos;
        const int length = MeasurementTags::recordStartLength(m_scrambled);
        return left >= length && MeasurementTags::isRecordStart(m_data + pos, length, m_scrambled);
    }
    // Hands the line at `pos` to the layout; the position after it.
    qint64 feed(qint64 pos, MeasurementRecordLayout &layout)
    {
        qint64 size = 0;
        bool ended = false;
        const qint64 after = next(pos, &size, &ended);
        const char *line = m_data + pos;
        if (ended && m_textMode && size > 0 && line[size - 1] == '\r')
            --size;
        if (size > MeasurementLineSource::maxLineLength) {
            layout.take(nullptr, 0, false, false);
            return after;
        }
        if (!m_scrambled || layout.broken()) {
            layout.take(line, int(size), ended, true);
            return after;
        }
        if (layout.awaitsScan()) {
            // Most of a log's bytes: checked as they are decoded.
            LineScrambler::Reader chars(m_scrambler, line, int(size));
            int steps = 0;
            const bool wellFormed = size % 2 == 0 && ScanLineCodec::checkChars(chars, &steps);
            layout.takeScan(wellFormed, steps, ended);
            return after;
        }
        if (m_line.size() < size_t(size / 2 + 1))
            m_line.resize(size_t(size / 2 + 1));
        const bool readable = m_scrambler.unscrambleChecked(line, int(size), m_line.data());
        layout.take(m_line.data(), readable ? int(size / 2) : 0, ended, readable);
        return after;
    }

private:
    const char *m_data;
    qint64 m_size;
    bool m_scrambled;
    bool m_textMode;
    LineScrambler m_scrambler;
    std::vector<char> m_line;
};

// The records that start in [begin, end), where `begin` is a line start and
// `end` a record start or the end of the data; lines before the first
// record belong to none. `found` is called with each record's offset. An
// empty list when stopped.
QVector<FoundRecord> scanRecords(StoredLines lines, qint64 begin, qint64 end,
                                 const std::atomic<bool> &stop,
                                 const std::function<void(qint64)> &found)
{
    QVector<FoundRecord> records;
    records.reserve(
        int(qMin<qint64>((end - begin) / MeasurementIndexTask::bytesPerRecordEstimate, 1 << 24)));
    qint64 pos = begin;
    while (pos < end && !lines.startsRecord(pos))
        pos = lines.next(pos);
    while (pos < end) {
        if (stop.load(std::memory_order_relaxed))
            return QVector<FoundRecord>();
        FoundRecord record;
        record.offset = pos;
        MeasurementRecordLayout layout;
        do {
            pos = lines.feed(pos, layout);
        } while (pos < end && !lines.startsRecord(pos));
        record.damage = layout.finish(pos >= lines.size());
        record.steps = layout.steps();
        records.append(record);
        if (found)
            found(record.offset);
    }
    return records;
}

// Where the records are split for scanning apart: record starts at about
// equal distances, one part per core for a large log.
QVector<qint64> splitPoints(const StoredLines &lines)
{
    constexpr qint64 smallestPart = 4 * 1024 * 1024;
    const int parts
        = int(qBound<qint64>(1, lines.size() / smallestPart, qMax(1, QThread::idealThreadCount())));
    QVector<qint64> points = {0};
    for (int i = 1; i < parts; ++i) {
        qint64 pos = lines.size() / parts * i;
        // From the next line start on, to the next record start.
        pos = lines.next(pos);
        while (pos < lines.size() && !lines.startsRecord(pos))
            pos = lines.next(pos);
        if (pos > points.last() && pos < lines.size())
            points.append(pos);
    }
    points.append(lines.size());
    return points;
}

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
    if (!device.isOpen())
        return index;
    const StoredBytes bytes(device);
    const StoredLines lines(bytes, scrambled, device.isTextModeEnabled());
    const qint64 size = lines.size();

    int reported = 0;
    const auto report = [&](qint64 offset) {
        const int percent = static_cast<int>(offset / static_cast<double>(size) * 100.0);
        const int reached = percent + 1;
        // One report per percent reached: a report wakes the receiving
        // thread, and a large log holds tens of thousands of records.
        if (reached <= reported)
            return;
        reported = reached;
        const qint64 elapsed = stopwatch.elapsed();
        const qint64 left
            = elapsed >= 0 && reached > 0 ? elapsed / reached * (100 - reached) : elapsed;
        if (progress)
            progress(reached, left);
    };

    // The first part is scanned here, reporting as it goes; the others on
    // the thread pool meanwhile, each starting at a record start.
    const QVector<qint64> points = splitPoints(lines);
    QVector<QFuture<QVector<FoundRecord>>> others;
    for (int i = 1; i + 1 < points.size(); ++i) {
        const qint64 begin = points.at(i);
        const qint64 end = points.at(i + 1);
        others.append(QtConcurrent::run(
            [lines, begin, end, &stop] { return scanRecords(lines, begin, end, stop, nullptr); }));
    }
    QVector<FoundRecord> found = scanRecords(lines, 0, points.at(1), stop, report);
    for (QFuture<QVector<FoundRecord>> &part : others) {
        const QVector<FoundRecord> records = part.result();
        found += records;
        if (!records.isEmpty())
            report(records.last().offset);
    }
    if (stop.load(std::memory_order_relaxed))
        return MeasurementIndex();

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
