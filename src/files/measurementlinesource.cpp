#include "measurementlinesource.h"

#include "measurementtags.h"

#include <QIODevice>

namespace {
constexpr int chunkSize = 64 * 1024;
} // namespace

MeasurementLineSource::MeasurementLineSource(QIODevice *device, bool scrambled,
                                             const LineScrambler &scrambler)
    : m_device(device), m_scrambled(scrambled), m_scrambler(scrambler)
{
    // Kept across lines: a reserved array keeps its memory when emptied.
    m_raw.reserve(chunkSize);
}

MeasurementLineSource::Status MeasurementLineSource::readLine(QByteArray *line)
{
    line->clear();
    const Status status = readRawLine();
    if (status != LineRead)
        return status;
    // A copy, never a share: the buffer is reused for the next line.
    *line = m_scrambled && !m_raw.isEmpty() ? m_scrambler.unscrambleBytes(m_raw)
                                            : QByteArray(m_raw.constData(), m_raw.size());
    return LineRead;
}

MeasurementLineSource::Status MeasurementLineSource::readRawLine()
{
    m_raw.resize(0);
    m_lineEnded = false;
    if (atEnd())
        return EndOfData;
    // Read in chunks up to one byte past the limit, so that a line of exactly
    // maxLineLength bytes is told apart from a longer one.
    for (;;) {
        const int used = m_raw.size();
        const int room = qMin(chunkSize, maxLineLength + 1 - used);
        if (room <= 0) {
            m_raw.resize(0);
            skipRestOfLine();
            return LineTooLong;
        }
        // readLine stores at most room bytes plus a terminating NUL, which
        // goes into the byte QByteArray keeps after its size.
        m_raw.resize(used + room);
        const qint64 count = m_device->readLine(m_raw.data() + used, room + 1);
        if (count <= 0) {
            m_raw.resize(used);
            break;
        }
        m_raw.resize(used + static_cast<int>(count));
        if (m_raw.endsWith('\n')) {
            m_raw.chop(1);
            m_lineEnded = true;
            break;
        }
        if (m_device->atEnd())
            break;
    }
    if (m_raw.size() > maxLineLength) {
        m_raw.resize(0);
        return LineTooLong;
    }
    return LineRead;
}

void MeasurementLineSource::skipRestOfLine()
{
    char buffer[4096];
    for (;;) {
        const qint64 count = m_device->readLine(buffer, sizeof buffer);
        if (count <= 0 || buffer[count - 1] == '\n')
            return;
    }
}

bool MeasurementLineSource::atEnd() const
{
    return !m_device || !m_device->isOpen() || m_device->atEnd();
}

bool MeasurementLineSource::nextStartsRecord() const
{
    if (atEnd())
        return false;
    char head[64];
    const int wanted = MeasurementTags::recordStartLength(m_scrambled);
    const qint64 count = m_device->peek(head, qMin<qint64>(wanted, sizeof head));
    return count > 0 && MeasurementTags::isRecordStart(head, count, m_scrambled);
}

bool MeasurementLineSource::rewind()
{
    return m_device && m_device->isOpen() && m_device->seek(0);
}

qint64 MeasurementLineSource::pos() const
{
    return m_device && m_device->isOpen() ? m_device->pos() : -1;
}
