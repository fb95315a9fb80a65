/*
 * Keeps the unread bytes behind a read offset in one storage array. append adds at the end,
 * indexOfEnd finds a frame's end and remove drops what was taken. Callers' positions count from
 * the first unread byte, while m_searched counts from the start of the storage, so m_offset
 * converts between the two.
 */
#include "framereceivebuffer.h"

#include <QtGlobal>

#include <cstring>

FrameReceiveBuffer::FrameReceiveBuffer(const QByteArray &bytes) : m_storage(bytes) {}

void FrameReceiveBuffer::append(const QByteArray &bytes)
{
    if (isEmpty()) {
        // Nothing unread: the new bytes replace the storage, shared if they can be.
        m_storage = bytes;
        m_offset = 0;
        m_searched = 0;
        return;
    }
    m_storage += bytes;
}

void FrameReceiveBuffer::clear()
{
    m_storage.clear();
    m_offset = 0;
    m_searched = 0;
}

QByteArray FrameReceiveBuffer::bytes() const
{
    return m_offset == 0 ? m_storage : m_storage.mid(m_offset);
}

QByteArray FrameReceiveBuffer::mid(int position, int length) const
{
    return m_storage.mid(m_offset + position, length);
}

int FrameReceiveBuffer::indexOf(char byte, int from) const
{
    const int count = size();
    if (from < 0 || from >= count)
        return -1;
    const void *found = std::memchr(unread() + from, byte, size_t(count - from));
    return found ? int(static_cast<const char *>(found) - unread()) : -1;
}

int FrameReceiveBuffer::lastIndexOf(char byte, int from) const
{
    const int count = size();
    if (count == 0)
        return -1;
    if (from < 0 || from >= count)
        from = count - 1;
    const char *data = unread();
    for (int i = from; i >= 0; --i) {
        if (data[i] == byte)
            return i;
    }
    return -1;
}

int FrameReceiveBuffer::indexOfEnd(char end)
{
    const int found = indexOf(end, qMax(0, m_searched - m_offset));
    // A hit is remembered at the marker itself, so asking again before remove finds the same one;
    // after a miss the next call looks at new bytes only.
    m_searched = found < 0 ? m_storage.size() : m_offset + found;
    return found;
}

void FrameReceiveBuffer::remove(int count)
{
    count = qBound(0, count, size());
    m_offset += count;
    if (m_offset == m_storage.size()) {
        clear();
        return;
    }
    if (m_offset > m_storage.size() / 2) {
        m_storage.remove(0, m_offset);
        // With 10 bytes stored, offset 6 and searched 8, the storage shrinks to 4 bytes and
        // searched becomes 2.
        m_searched = qMax(0, m_searched - m_offset);
        m_offset = 0;
    }
}
