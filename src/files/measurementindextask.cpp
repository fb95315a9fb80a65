#include "measurementindextask.h"

#include "measurementlinesource.h"
#include "measurementrecordlayout.h"
#include "measurementtags.h"
#include "scanlinecodec.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDevice>
#include <QHash>
#include <QIODevice>
#include <QThread>
#include <QtConcurrent>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A record found, before the file's step count is known.
struct FoundRecord
{
    qint64 offset = 0;
    RecordDamage damage = RecordDamage::None;
    int steps = 0;
};

// Where the index reads the bytes from: a buffer's own bytes in place, a
// file through a device of each reader's own (so that parts of it can be
// read at the same time), or else a copy of the device read whole.
class ByteSource
{
public:
    explicit ByteSource(QIODevice &device)
    {
        auto *file = qobject_cast<QFileDevice *>(&device);
        if (file && !file->fileName().isEmpty() && !file->isSequential()) {
            m_fileName = file->fileName();
            m_size = file->size();
            return;
        }
        if (auto *buffer = qobject_cast<QBuffer *>(&device)) {
            m_memory = buffer->data().constData();
            m_size = buffer->data().size();
            return;
        }
        const bool text = device.isTextModeEnabled();
        device.setTextModeEnabled(false);
        if (device.reset())
            m_copy = device.readAll();
        device.setTextModeEnabled(text);
        m_memory = m_copy.constData();
        m_size = m_copy.size();
    }
    ByteSource(const ByteSource &) = delete;
    ByteSource &operator=(const ByteSource &) = delete;

    qint64 size() const { return m_size; }
    // The bytes when they are in memory; null when they are read from the
    // file.
    const char *memory() const { return m_memory; }
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    QByteArray m_copy;
    const char *m_memory = nullptr;
    qint64 m_size = 0;
};

// The bytes of a source up to `end`, read forward in blocks into a buffer
// of its own: a file is never held whole, and a line longer than the limit
// of a line is passed over, never kept.
class ByteWindow
{
public:
    // Small enough that a block is still in the cache when it is checked.
    static constexpr qint64 blockSize = 128 * 1024;

    ByteWindow(const ByteSource &source, qint64 end)
        : m_memory(source.memory()), m_end(qMin(end, source.size()))
    {
        if (!m_memory) {
            m_file = std::make_unique<QFile>(source.fileName());
            if (!m_file->open(QIODevice::ReadOnly))
                m_end = 0;
        }
    }

    qint64 end() const { return m_end; }
    // Makes at least `count` bytes from `pos` readable, as far as there are
    // any: the number readable at at(pos).
    qint64 fetch(qint64 pos, qint64 count)
    {
        if (m_memory)
            return m_end - pos;
        const qint64 held = m_start + m_held;
        if (pos >= m_start && pos + count <= held)
            return held - pos;
        // What is held from `pos` on is kept, moved to the front.
        m_held = pos < m_start || pos > held ? 0 : held - pos;
        if (m_held > 0)
            std::memmove(m_buffer.get(), m_buffer.get() + (pos - m_start), size_t(m_held));
        m_start = pos;
        // A block more than what is kept: a line end is looked for across it.
        const qint64 wanted = qMin(qMax(count, m_held + blockSize), m_end - pos);
        if (wanted > m_capacity) {
            // Grown without filling: the bytes are read into it.
            std::unique_ptr<char[]> grown(new char[size_t(wanted)]);
            if (m_held > 0)
                std::memcpy(grown.get(), m_buffer.get(), size_t(m_held));
            m_buffer = std::move(grown);
            m_capacity = wanted;
        }
        if (wanted > m_held) {
            const qint64 read = m_file->seek(pos + m_held)
                                    ? m_file->read(m_buffer.get() + m_held, wanted - m_held)
                                    : -1;
            m_held += qMax<qint64>(0, read);
        }
        return m_held;
    }
    const char *at(qint64 pos) const
    {
        return m_memory ? m_memory + pos : m_buffer.get() + (pos - m_start);
    }

private:
    const char *m_memory;
    qint64 m_end;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<char[]> m_buffer;
    qint64 m_capacity = 0;
    qint64 m_held = 0;
    qint64 m_start = 0;
};

// The lines of the bytes as MeasurementLineSource reads them from the
// device: a "\r" before the line end dropped on a text-mode device, a line
// over the length limit unreadable and unended, a scrambled line
// descrambled, and unreadable when it is no hexadecimal pairs.
class StoredLines
{
public:
    StoredLines(const ByteSource &source, qint64 end, bool scrambled, bool textMode)
        : m_bytes(source, end), m_scrambled(scrambled), m_textMode(textMode)
    {}

    qint64 end() const { return m_bytes.end(); }

    // The position after the line at `pos`; `stored` its bytes before the
    // line end, readable at `line` unless they are over the limit (null).
    qint64 next(qint64 pos, qint64 *stored = nullptr, bool *ended = nullptr,
                const char **line = nullptr)
    {
        const auto done = [&](qint64 length, bool withEnd, const char *kept) {
            if (stored)
                *stored = length;
            if (ended)
                *ended = withEnd;
            if (line)
                *line = kept;
            return pos + length + (withEnd ? 1 : 0);
        };
        // Looked for in one window while the line can still be kept.
        const qint64 keep = MeasurementLineSource::maxLineLength + 2;
        qint64 searched = 0;
        while (searched < keep) {
            const qint64 ahead = m_bytes.fetch(pos, searched + 1);
            const char *start = m_bytes.at(pos);
            const auto *found = static_cast<const char *>(
                std::memchr(start + searched, '\n', size_t(ahead - searched)));
            if (found)
                return done(found - start, true, start);
            if (pos + ahead >= m_bytes.end() || ahead <= searched)
                return done(ahead, false, start);
            searched = ahead;
        }
        // Longer: passed over block by block, nothing kept.
        for (qint64 from = pos + searched;;) {
            const qint64 ahead = m_bytes.fetch(from, 1);
            const char *start = m_bytes.at(from);
            const auto *found = static_cast<const char *>(
                std::memchr(start, '\n', size_t(qMax<qint64>(0, ahead))));
            if (found)
                return done(from - pos + (found - start), true, nullptr);
            if (from + ahead >= m_bytes.end() || ahead <= 0)
                return done(from - pos + qMax<qint64>(0, ahead), false, nullptr);
            from += ahead;
        }
    }
    bool startsRecord(qint64 pos)
    {
        const int length = MeasurementTags::recordStartLength(m_scrambled);
        return m_bytes.fetch(pos, length) >= length
               && MeasurementTags::isRecordStart(m_bytes.at(pos), length, m_scrambled);
    }
    // Hands the line at `pos` to the layout; the position after it.
    qint64 feed(qint64 pos, MeasurementRecordLayout &layout)
    {
        qint64 size = 0;
        bool ended = false;
        const char *line = nullptr;
        const qint64 after = next(pos, &size, &ended, &line);
        if (line && ended && m_textMode && size > 0 && line[size - 1] == '\r')
            --size;
        if (!line || size > MeasurementLineSource::maxLineLength) {
            layout.take(nullptr, 0, false, false);
            return after;
        }
        if (!m_scrambled || layout.broken()) {
            layout.take(line, int(size), ended, true);
            return after;
        }
        if (m_line.size() < size_t(size / 2 + 1))
            m_line.resize(size_t(size / 2 + 1));
        const bool readable = m_scrambler.unscrambleChecked(line, int(size), m_line.data());
        if (layout.awaitsScan()) {
            // Most of a log's bytes: checked where they were descrambled.
            int steps = 0;
            const bool wellFormed
                = readable && ScanLineCodec::check(m_line.data(), int(size / 2), &steps);
            layout.takeScan(wellFormed, steps, ended);
            return after;
        }
        layout.take(m_line.data(), readable ? int(size / 2) : 0, ended, readable);
        return after;
    }

private:
    ByteWindow m_bytes;
    bool m_scrambled;
    bool m_textMode;
    LineScrambler m_scrambler;
    std::vector<char> m_line;
};

// How the index reads: from where, and the lines as stored.
struct Reading
{
    const ByteSource &source;
    bool scrambled;
    bool textMode;
};

// The records that start in [begin, end), where `begin` is a line start and
// `end` a record start or the end of the data; lines before the first
// record belong to none. `found` is called with each record's offset. An
// empty list when stopped.
QVector<FoundRecord> scanRecords(const Reading &reading, qint64 begin, qint64 end,
                                 const std::atomic<bool> &stop,
                                 const std::function<void(qint64)> &found)
{
    StoredLines lines(reading.source, end, reading.scrambled, reading.textMode);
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
        record.damage = layout.finish(pos >= reading.source.size());
        record.steps = layout.steps();
        records.append(record);
        if (found)
            found(record.offset);
    }
    return records;
}

// Where the records are split for scanning apart: record starts at about
// equal distances, one part per core for a large log.
QVector<qint64> splitPoints(const Reading &reading)
{
    constexpr qint64 smallestPart = 4 * 1024 * 1024;
    const qint64 size = reading.source.size();
    const int parts
        = int(qBound<qint64>(1, size / smallestPart, qMax(1, QThread::idealThreadCount())));
    QVector<qint64> points = {0};
    StoredLines lines(reading.source, size, reading.scrambled, reading.textMode);
    for (int i = 1; i < parts; ++i) {
        // From the next line start on, to the next record start.
        qint64 pos = lines.next(size / parts * i);
        while (pos < size && !lines.startsRecord(pos))
            pos = lines.next(pos);
        if (pos > points.last() && pos < size)
            points.append(pos);
    }
    points.append(size);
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
    const ByteSource source(device);
    const Reading reading{source, scrambled, device.isTextModeEnabled()};
    const qint64 size = source.size();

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
    const QVector<qint64> points = splitPoints(reading);
    QVector<QFuture<QVector<FoundRecord>>> others;
    for (int i = 1; i + 1 < points.size(); ++i) {
        const qint64 begin = points.at(i);
        const qint64 end = points.at(i + 1);
        others.append(QtConcurrent::run([&reading, begin, end, &stop] {
            return scanRecords(reading, begin, end, stop, nullptr);
        }));
    }
    QVector<FoundRecord> found = scanRecords(reading, 0, points.at(1), stop, report);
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
