/*
 * Turns a device's raw blocks into single log lines: it drops a carriage return on text-mode
 * devices, refuses overlong lines and descrambles the others when the log is scrambled. Reading,
 * peeking and seeking share one BlockLineReader and so one position, which is why a peek at the
 * next record start fits between two reads.
 */
#include "measurementlinesource.h"

#include "measurementtags.h"

#include <QIODevice>

MeasurementLineSource::MeasurementLineSource(QIODevice *device, bool scrambled,
                                             const LineScrambler &scrambler)
    : m_device(device), m_scrambled(scrambled), m_scrambler(scrambler),
      // One byte past the limit tells a line of exactly maxLineLength bytes
      // apart from a longer one.
      m_reader(std::make_unique<BlockLineReader>(device, maxLineLength + 1))
{}

MeasurementLineSource::~MeasurementLineSource() = default;

MeasurementLineSource::Status MeasurementLineSource::readLine(QByteArray *line)
{
    line->clear();
    m_lineEnded = false;
    BlockLineReader::Line raw;
    if (!m_reader->next(&raw))
        return EndOfData;
    // A line of exactly maxLineLength bytes plus a '\r' arrives one byte over the limit and still
    // passes once the '\r' is taken off.
    qint64 size = raw.size;
    // Only the kept bytes can be looked at; a longer line is too long anyway.
    if (raw.ended && size > 0 && size <= maxLineLength + 1 && m_device->isTextModeEnabled()
        && raw.data[size - 1] == '\r')
        --size;
    if (size > maxLineLength)
        return LineTooLong;
    // An overlong line has returned before this, so lineEnded() stays false for it even if it had
    // a line end.
    m_lineEnded = raw.ended;
    const int length = static_cast<int>(size);
    if (!m_scrambled) {
        *line = QByteArray(raw.data, length);
        return LineRead;
    }
    // Two hexadecimal digits make one byte, so 10 stored characters give 5.
    line->resize(length / 2);
    if (!m_scrambler.unscrambleChecked(raw.data, length, line->data())) {
        line->clear();
        return NotHexadecimal;
    }
    return LineRead;
}

bool MeasurementLineSource::atEnd() const
{
    return m_reader->atEnd();
}

bool MeasurementLineSource::nextStartsRecord() const
{
    if (atEnd())
        return false;
    const QByteArray head = m_reader->peek(MeasurementTags::recordStartLength(m_scrambled));
    return !head.isEmpty()
           && MeasurementTags::isRecordStart(head.constData(), head.size(), m_scrambled);
}

bool MeasurementLineSource::rewind()
{
    return seek(0);
}

bool MeasurementLineSource::seek(qint64 position)
{
    return m_reader->seek(position);
}

qint64 MeasurementLineSource::pos() const
{
    return m_reader->pos();
}
