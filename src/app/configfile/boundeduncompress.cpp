/*
 * Unpacks a length-prefixed zlib stream into a buffer sized from the stated length, once that
 * length has passed the limit.
 */
#include "boundeduncompress.h"

#include <zlib.h>

namespace {

constexpr int lengthBytes = 4;

QByteArray fail(bool *ok)
{
    if (ok)
        *ok = false;
    return QByteArray();
}

} // namespace

QByteArray boundedUncompress(const QByteArray &packed, int limit, bool *ok)
{
    if (ok)
        *ok = true;
    // No bytes at all count as an empty result, but one to three bytes are a cut-off length and
    // fail.
    if (packed.size() < lengthBytes)
        return packed.isEmpty() ? QByteArray() : fail(ok);
    const auto *bytes = reinterpret_cast<const uchar *>(packed.constData());
    // Big-endian: the bytes 00 00 01 00 state 256.
    const quint32 stated = (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16)
                           | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
    if (stated > quint32(limit))
        return fail(ok);
    // An empty input is packed as its length alone.
    if (packed.size() == lengthBytes)
        return stated == 0 ? QByteArray() : fail(ok);

    // One byte of room beyond the stated length shows a stream that is longer.
    QByteArray out(int(stated) + 1, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return fail(ok);
    stream.next_in = const_cast<Bytef *>(bytes + lengthBytes);
    stream.avail_in = uInt(packed.size() - lengthBytes);
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const uLong produced = stream.total_out;
    inflateEnd(&stream);
    // With 5 stated the buffer holds 6 bytes: a stream of 6 ends properly but exceeds 5, and one
    // of 7 never reaches its end. A stream shorter than stated is accepted.
    if (result != Z_STREAM_END || produced > stated)
        return fail(ok);
    out.truncate(int(produced));
    return out;
}
