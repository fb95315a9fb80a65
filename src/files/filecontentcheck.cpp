/*
 * Decides whether a file can be read as a configuration or a measurement log and, if not, names
 * the reason and, for damage, the byte offset. A configuration passes through ordered steps:
 * section header, line by line search for impossible bytes, then the check sum at the end. The
 * first step that fails gives the answer, so a precise position is preferred to a mere check sum
 * mismatch. The file variants first ask OpenFailure::ofFile and then read a bounded amount; a log
 * is judged by its first line alone.
 */
#include "filecontentcheck.h"

#include "crctrailer.h"

#include <QFile>

#include <algorithm>

namespace {

// Longest first line read to tell a log from another file.
constexpr qint64 logFirstLineLimit = 4096;
// Number of upper case hex digits in the check sum line, which stands unscrambled even in a
// scrambled file.
constexpr int trailerChecksumWidth = 4;

bool isLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool isUpperHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// True for a length of 0, so callers that need content must test for an empty line themselves.
bool isLowerHexText(const char *text, int length)
{
    return std::all_of(text, text + length, [](char c) { return isLowerHex(c); });
}

// A character no line of this application holds. A scrambled line may
// hold line ends: an area's text is scrambled as one line.
bool isControl(unsigned char c)
{
    // Bytes from 0x80 up are let through, so text outside ASCII does not count as damage.
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f;
}

// A line as offsets into the raw content rather than a copy, so that a damaged byte can be
// reported by its place in the file.
struct Line
{
    int start = 0;
    int length = 0; // without "\n" or "\r\n"
    bool last = false;
};

QByteArray firstLine(const QByteArray &content)
{
    // Without a line end indexOf gives -1, and left then returns the whole content.
    QByteArray line = content.left(content.indexOf('\n'));
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// The first byte of the line that is not what this application writes
// there; -1 when the whole line is.
int damagedByte(const QByteArray &raw, const Line &line, bool scrambled,
                const LineScrambler &scrambler)
{
    const char *const text = raw.constData() + line.start;
    if (line.last && line.length == trailerChecksumWidth
        && std::all_of(text, text + trailerChecksumWidth, [](char c) { return isUpperHex(c); }))
        return -1;
    if (!scrambled) {
        for (int i = 0; i < line.length; ++i) {
            if (isControl(static_cast<unsigned char>(text[i])))
                return line.start + i;
        }
        return -1;
    }
    for (int i = 0; i < line.length; ++i) {
        if (!isLowerHex(text[i]))
            return line.start + i;
    }
    // A pair broken in the middle of the content.
    if (line.length % 2 != 0)
        return line.start + line.length - 1;
    // fromRawData does not copy the bytes, so the wrapper is valid only while raw lives; it is
    // used up within this statement.
    const QByteArray decoded
        = scrambler.unscrambleBytes(QByteArray::fromRawData(text, line.length));
    for (int i = 0; i < decoded.size(); ++i) {
        // Two hex digits make one byte, so decoded byte 3 of a line starting at 100 is reported at
        // 100 + 2 * 3 = 106.
        if (isControl(static_cast<unsigned char>(decoded.at(i))))
            return line.start + 2 * i;
    }
    return -1;
}

} // namespace

bool FileContentCheck::isSectionHeader(const QByteArray &line, bool scrambled,
                                       const LineScrambler &scrambler)
{
    if (scrambled
        && (line.isEmpty() || line.size() % 2 != 0
            || !isLowerHexText(line.constData(), line.size())))
        return false;
    const QString text = scrambler.decodeLine(line, scrambled).trimmed();
    // More than two characters are required, so "[]" is no header while "[A]" is.
    return text.size() > 2 && text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'));
}

OpenFailure FileContentCheck::configuration(const QByteArray &raw, bool scrambled,
                                            const LineScrambler &scrambler)
{
    if (raw.isEmpty())
        return OpenFailure(OpenFailure::Empty);
    if (!isSectionHeader(firstLine(raw), scrambled, scrambler))
        return OpenFailure(OpenFailure::NotAProject);

    // Where the last line that holds anything ends.
    int contentEnd = raw.size();
    // Trailing line ends are left out so that the check sum line still counts as the last one. In
    // "[A]\n12AB\r\n" the content ends at 8, and the line at 4 with length 4 reaches it.
    while (contentEnd > 0 && (raw.at(contentEnd - 1) == '\n' || raw.at(contentEnd - 1) == '\r'))
        --contentEnd;
    Line previous;
    for (int start = 0; start < contentEnd;) {
        int end = raw.indexOf('\n', start);
        if (end < 0)
            end = raw.size();
        Line line;
        line.start = start;
        line.length = end - start;
        if (line.length > 0 && raw.at(end - 1) == '\r')
            --line.length;
        line.last = line.start + line.length >= contentEnd;
        // The last pair broken: the content stops there.
        if (scrambled && line.last && line.length % 2 != 0
            && isLowerHexText(raw.constData() + line.start, line.length))
            return OpenFailure(OpenFailure::CutShort, raw.size());
        const int damaged = damagedByte(raw, line, scrambled, scrambler);
        if (damaged >= 0)
            return OpenFailure(OpenFailure::DamagedAt, damaged);
        if (line.length > 0)
            previous = line;
        start = end + 1;
    }

    QByteArray content = raw;
    // The check sum is compared on a copy with plain "\n" line ends; raw stays unchanged because
    // the offsets reported refer to it.
    content.replace("\r\n", "\n");
    const CrcTrailer::Reading trailer = CrcTrailer::read(content, scrambled, scrambler);
    if (trailer.headerFound) {
        if (CrcTrailer::matches(content, trailer.crcText))
            return OpenFailure();
        return OpenFailure(OpenFailure::ChecksumMismatch);
    }
    // A check sum in place whose header line reads otherwise: the header
    // line is what changed.
    const QByteArray lastLine = raw.mid(previous.start, previous.length);
    const bool checksumLast
        = previous.last && lastLine.size() == trailerChecksumWidth
          && std::all_of(lastLine.begin(), lastLine.end(), [](char c) { return isUpperHex(c); });
    if (checksumLast) {
        // Steps back over the line end before the check sum to the start of the line above. In
        // "[A]\nxy\n12AB" the check sum starts at 7, headerEnd is 6 and headerStart is 3 + 1 = 4.
        const int headerEnd = raw.lastIndexOf('\n', previous.start - 1);
        const int headerStart = headerEnd <= 0 ? 0 : raw.lastIndexOf('\n', headerEnd - 1) + 1;
        return OpenFailure(OpenFailure::DamagedAt, headerStart);
    }
    return OpenFailure(OpenFailure::CutShort, raw.size());
}

OpenFailure FileContentCheck::configurationFile(const QString &path, bool scrambled, qint64 maxSize,
                                                const LineScrambler &scrambler)
{
    const OpenFailure failure = OpenFailure::ofFile(path, maxSize);
    if (failure.isFailure())
        return failure;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OpenFailure(OpenFailure::Unreadable);
    // One byte more than allowed is requested, so a file that is too long shows without being read
    // whole: with a limit of 100, getting 101 bytes is enough.
    const QByteArray raw = file.read(maxSize + 1);
    // Tested before the content is judged, as a failed read can return no bytes and would
    // otherwise be reported as Empty.
    if (file.error() != QFileDevice::NoError)
        return OpenFailure(OpenFailure::Unreadable);
    if (raw.size() > maxSize)
        return OpenFailure(OpenFailure::TooLarge, -1, maxSize);
    return configuration(raw, scrambled, scrambler);
}

OpenFailure FileContentCheck::measurementLog(const QString &path, bool scrambled,
                                             const LineScrambler &scrambler)
{
    const OpenFailure failure = OpenFailure::ofFile(path);
    if (failure.isFailure())
        return failure;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OpenFailure(OpenFailure::Unreadable);
    // A first line longer than the limit is judged by its first 4096 bytes. What follows the
    // header line is not examined here.
    if (!isSectionHeader(firstLine(file.read(logFirstLineLimit)), scrambled, scrambler))
        return OpenFailure(OpenFailure::NotALog);
    return OpenFailure();
}
