#ifndef BOUNDEDUNCOMPRESS_H
#define BOUNDEDUNCOMPRESS_H

#include <QByteArray>

// The largest configuration file, and the largest text any of its
// compressed layers may unpack to.
constexpr int maxConfigurationBytes = 16 * 1024 * 1024;

// Unpacks bytes in Qt's compressed form (4 bytes big-endian uncompressed
// length, then a zlib stream) without trusting the stated length: a length
// above limit is refused before anything is allocated, and a stream that
// unpacks to more than its stated length is refused once it passes it.
// ok (when given) tells an empty result from a failure. Failures are
// silent: the caller decides what to report.
QByteArray boundedUncompress(const QByteArray &packed, int limit = maxConfigurationBytes,
                             bool *ok = nullptr);

#endif // BOUNDEDUNCOMPRESS_H
