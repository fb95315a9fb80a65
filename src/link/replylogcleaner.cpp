#include "replylogcleaner.h"

#include "safetyprotocolformat.h"

#include <QtGlobal>

namespace {

// STX, LEN, header, sub-code and one more character tell replies apart.
constexpr int KeyLength = 10;
// From the header back to the frame's STX, and to its LEN.
constexpr int StxBeforeHeader = 5;
constexpr int LenDigits = 4;
// Header and sub-code, which every removal leaves in place.
constexpr int HeaderLength = 4;
constexpr int CrcDigits = 4;

// The tail of the first "SR02" frame's data that the checksum leaves out,
// with the CRC after it.
constexpr int Sr02ExcludedTail = 40 + CrcDigits;
// The span of the first "SR07" frame's payload that the checksum leaves out.
constexpr int Sr07ExcludedStart = 134;
constexpr int Sr07ExcludedLength = 128;

} // namespace

int ReplyLogCleaner::frameLength(const QByteArray &bytes, int stx)
{
    if (stx < 0 || stx + 1 + LenDigits > bytes.size())
        return 0;
    const int length = SafetyProtocolFormat::hexField(bytes.mid(stx + 1, LenDigits));
    return length > 0 ? length : 0;
}

void ReplyLogCleaner::removeRange(QByteArray &bytes, int from, int to, int floor)
{
    from = qMax(from, qMax(floor, 0));
    to = qMin(to, bytes.size());
    if (from < to)
        bytes.remove(from, to - from);
}

QByteArray ReplyLogCleaner::cleanedCopy(const QByteArray &log)
{
    QByteArray rest = log;
    QByteArray result;
    for (int stx = rest.indexOf(SafetyProtocolFormat::STX); stx >= 0;
         stx = rest.indexOf(SafetyProtocolFormat::STX)) {
        const int length = frameLength(rest, stx);
        if (length == 0 || stx + length > rest.size()) {
            // No frame can be read from here: the STX goes, the search goes on.
            rest.remove(stx, 1);
            continue;
        }
        const QByteArray key = rest.mid(stx, KeyLength);
        result += rest.mid(stx, length);
        // Every copy of this reply goes, the first one included, so each
        // round removes at least this STX.
        for (int at = stx; at >= 0; at = rest.indexOf(key, at)) {
            const int copyLength = frameLength(rest, at);
            removeRange(rest, at, at + qMax(copyLength, 1), at);
        }
    }
    for (const char *header : {"VR10", "NM00", "SR18"})
        removeFrameWithHeader(result, header);
    return result;
}

void ReplyLogCleaner::removeFrameWithHeader(QByteArray &frames, const QByteArray &header)
{
    // The first frame that carries the text as its header; the same text
    // inside another frame's data is not a frame of its own.
    for (int at = frames.indexOf(header); at >= 0; at = frames.indexOf(header, at + 1)) {
        const int stx = at - StxBeforeHeader;
        if (stx < 0 || frames.at(stx) != SafetyProtocolFormat::STX)
            continue;
        const int length = frameLength(frames, stx);
        if (length == 0)
            continue;
        removeRange(frames, stx, stx + length, stx);
        return;
    }
}

int ReplyLogCleaner::frameEnd(const QByteArray &frames, int header)
{
    if (header < StxBeforeHeader)
        return -1;
    const int length = frameLength(frames, header - StxBeforeHeader);
    return length > 0 ? header - StxBeforeHeader + length - 1 : -1;
}

QByteArray ReplyLogCleaner::removeCrcExcludedFields(const QByteArray &frames)
{
    QByteArray result = frames;

    const int sr02 = result.indexOf("SR02");
    const int sr02End = frameEnd(result, sr02);
    if (sr02End >= 0)
        removeRange(result, sr02End - Sr02ExcludedTail, sr02End, sr02 + HeaderLength);

    const int sr07 = result.indexOf("SR07");
    const int sr07End = frameEnd(result, sr07);
    if (sr07End >= 0) {
        // The CRC lies after the excluded span, so removing it first leaves
        // the span where it was.
        removeRange(result, sr07End - CrcDigits, sr07End, sr07 + HeaderLength);
        const int start = sr07 + Sr07ExcludedStart;
        removeRange(result, start, start + Sr07ExcludedLength, sr07 + HeaderLength);
    }
    return result;
}
