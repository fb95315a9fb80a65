#ifndef FRAMERECEIVEBUFFER_H
#define FRAMERECEIVEBUFFER_H

#include <QByteArray>

// The bytes received and not yet taken as frames. Taking bytes from the front
// only moves a read offset; the consumed bytes are given back (one move of
// the rest to the front) once they make up more than half of the storage, so
// cutting many frames out of one long buffer costs each frame its own length
// rather than the whole buffer's. Every position below counts from the first
// unread byte.
class FrameReceiveBuffer
{
public:
    FrameReceiveBuffer() = default;
    explicit FrameReceiveBuffer(const QByteArray &bytes);

    void append(const QByteArray &bytes);
    void clear();

    int size() const { return m_storage.size() - m_offset; }
    bool isEmpty() const { return size() == 0; }
    // The unread bytes.
    QByteArray bytes() const;
    QByteArray mid(int position, int length) const;

    int indexOf(char byte, int from = 0) const;
    // The last byte at or before from (the end of the buffer when from is
    // negative), or -1.
    int lastIndexOf(char byte, int from = -1) const;
    // The first position of end, resuming after the part an earlier call
    // found free of it (the buffer serves one end marker), or -1.
    int indexOfEnd(char end);

    // Drops the first count unread bytes.
    void remove(int count);

private:
    const char *unread() const { return m_storage.constData() + m_offset; }

    QByteArray m_storage;
    int m_offset = 0;
    // m_storage[0, m_searched) holds no end marker.
    int m_searched = 0;
};

#endif // FRAMERECEIVEBUFFER_H
