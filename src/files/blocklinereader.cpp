#include "blocklinereader.h"

#include <QIODevice>

#include <cstring>

BlockLineReader::BlockLineReader(QIODevice *device, int keep) : m_device(device), m_keep(keep) {}

void BlockLineReader::follow()
{
    if (!m_device || !m_device->isOpen()) {
        m_begin = m_end = 0;
        m_deviceAt = -1;
        return;
    }
    const qint64 at = m_device->pos();
    if (at != m_deviceAt) {
        m_begin = m_end = 0;
        m_deviceAt = at;
    }
}

qint64 BlockLineReader::fill(int from)
{
    const int held = m_end - from;
    // Room for what the device still holds, up to a block: a small file
    // needs no 1 MiB of buffer. The buffer only grows.
    qint64 ahead = blockSize;
    if (!m_device->isSequential())
        ahead = qBound<qint64>(0, m_device->size() - m_device->pos(), blockSize);
    const int wanted = int(qMin<qint64>(m_keep + qint64(blockSize), held + ahead + 1));
    if (m_data.size() < wanted)
        m_data.resize(wanted);
    if (from > 0 && held > 0)
        std::memmove(m_data.data(), m_data.constData() + from, static_cast<size_t>(held));
    m_begin -= from;
    m_end = held;
    const int room = qMin(blockSize, m_data.size() - m_end);
    if (room <= 0)
        return 0;
    // Stored bytes: a text-mode device would drop every "\r" and lose the
    // link between bytes and positions.
    const bool text = m_device->isTextModeEnabled();
    m_device->setTextModeEnabled(false);
    const qint64 count = m_device->read(m_data.data() + m_end, room);
    m_device->setTextModeEnabled(text);
    m_deviceAt = m_device->pos();
    if (count <= 0)
        return 0;
    m_end += static_cast<int>(count);
    return count;
}

bool BlockLineReader::next(Line *line)
{
    follow();
    *line = Line();
    if (m_deviceAt < 0 || atEnd())
        return false;
    line->start = pos();
    qint64 size = 0;
    int scan = m_begin;
    for (;;) {
        const char *found = static_cast<const char *>(
            std::memchr(m_data.constData() + scan, '\n', static_cast<size_t>(m_end - scan)));
        if (found) {
            const int end = static_cast<int>(found - m_data.constData());
            size += end - scan;
            line->ended = true;
            line->data = m_data.constData() + m_begin;
            line->size = size;
            m_begin = end + 1;
            return true;
        }
        size += m_end - scan;
        // Keep at most m_keep bytes of the line; whatever is beyond is
        // scanned and dropped.
        m_end = m_begin + static_cast<int>(qMin<qint64>(size, m_keep));
        const int newData = m_end - m_begin;
        if (fill(m_begin) <= 0) {
            line->data = m_data.constData() + m_begin;
            line->size = size;
            m_begin = m_end;
            return true;
        }
        scan = newData;
    }
}

QByteArray BlockLineReader::peek(int count)
{
    follow();
    if (m_deviceAt < 0)
        return QByteArray();
    if (m_end - m_begin < count)
        fill(m_begin);
    return QByteArray(m_data.constData() + m_begin, qMin(count, m_end - m_begin));
}

bool BlockLineReader::atEnd()
{
    follow();
    return m_deviceAt < 0 || (m_begin == m_end && m_device->atEnd());
}

qint64 BlockLineReader::pos()
{
    follow();
    return m_deviceAt < 0 ? -1 : m_deviceAt - (m_end - m_begin);
}

bool BlockLineReader::seek(qint64 position)
{
    if (!m_device || !m_device->isOpen() || !m_device->seek(position))
        return false;
    m_begin = m_end = 0;
    m_deviceAt = m_device->pos();
    return true;
}
