#ifndef REPLYLOGCLEANER_H
#define REPLYLOGCLEANER_H

#include <QByteArray>

// The edits behind the configuration checksum: the raw reply log of a full
// settings read reduced to one copy of each reply, and the fields that the
// checksum leaves out cut from a run of frames. Both work on any bytes:
// lengths are read from the frames themselves, so a damaged log or a length
// that does not fit never reaches outside the buffer and never stalls.
class ReplyLogCleaner
{
public:
    // Each distinct reply once, in the order of first arrival, without the
    // version, normal-mode and configuration-id replies. Replies count as
    // the same when their first ten bytes (STX, LEN, header, sub-code and
    // one more character) agree. An STX whose LEN is not a positive
    // hexadecimal number, or runs past the log, is dropped.
    static QByteArray cleanedCopy(const QByteArray &log);

    // The frames without the trailing 40 data characters and the CRC of the
    // first "SR02" frame, and without the CRC and the 128 characters from
    // payload position 134 of the first "SR07" frame.
    static QByteArray removeCrcExcludedFields(const QByteArray &frames);

private:
    // The LEN of the frame whose STX is at stx, or 0 when it cannot be read
    // or is not positive.
    static int frameLength(const QByteArray &bytes, int stx);
    // The ETX position of the frame whose header is at header, or -1 when
    // no frame length can be read there.
    static int frameEnd(const QByteArray &frames, int header);
    // Removes [from, to) clipped to [floor, bytes.size()).
    static void removeRange(QByteArray &bytes, int from, int to, int floor);
    static void removeFrameWithHeader(QByteArray &frames, const QByteArray &header);
};

#endif // REPLYLOGCLEANER_H
