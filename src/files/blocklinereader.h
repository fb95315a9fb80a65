#ifndef BLOCKLINEREADER_H
#define BLOCKLINEREADER_H

#include <QByteArray>

class QIODevice;

// Reads a device in large blocks and cuts it into lines at "\n" with memchr,
// so that long lines cost one pass instead of one device call per byte. The
// bytes are the device's own: a text-mode device is read as stored, and line
// ends are left to the caller. Positions are device positions.
//
// The reader follows the device: when something else moves the device, the
// blocks held are dropped at the next call and reading goes on from there.
class BlockLineReader
{
public:
    static constexpr int blockSize = 1024 * 1024;

    struct Line
    {
        qint64 start = -1;          // device position of the line's first byte
        const char *data = nullptr; // the first min(size, keep) bytes
        qint64 size = 0;            // bytes before the line end
        bool ended = false;         // false when the data ends inside the line
    };

    // `keep`: how many bytes of a line are kept readable at most; the rest
    // of a longer line is passed over without being stored.
    BlockLineReader(QIODevice *device, int keep);

    // The next line, consumed with its "\n"; data stays valid until the next
    // call. False at the end of the data.
    bool next(Line *line);
    // Up to `count` bytes ahead of the position without consuming them.
    QByteArray peek(int count);
    bool atEnd();
    qint64 pos();
    bool seek(qint64 position);

private:
    void follow();
    // Moves [from, end) to the front and reads one block after it; the bytes
    // read (0 at the end of the data or on an error).
    qint64 fill(int from);

    QIODevice *m_device;
    int m_keep;
    QByteArray m_data;
    int m_begin = 0;
    int m_end = 0;
    qint64 m_deviceAt = -1;
};

#endif // BLOCKLINEREADER_H
