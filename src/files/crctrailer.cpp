#include "crctrailer.h"

#include "sectionwriter.h"
#include "vcrc16calculator.h"

namespace {
constexpr int crcWidth = 4;
} // namespace

CrcTrailer::Reading CrcTrailer::read(const QByteArray &content, bool scrambled,
                                     const LineScrambler &scrambler)
{
    // Scrambled: ten hex characters of the header, "\n", four CRC characters.
    const int tailLength = scrambled ? 15 : header().size() + 5;
    QByteArray tail = content.right(tailLength);
    Reading reading;
    if (tail.size() > crcWidth) {
        const QByteArray endPiece = tail.right(crcWidth + 1);
        const int position = tail.indexOf(endPiece);
        reading.crcText = tail.endsWith('\n') ? tail.mid(tail.size() - crcWidth - 1, crcWidth)
                                              : tail.right(crcWidth);
        tail.remove(position, crcWidth + 1);
    }
    reading.headerFound = scrambler.decodeLine(tail, scrambled) == QLatin1String(header());
    if (!reading.headerFound)
        reading.crcText.clear();
    return reading;
}

bool CrcTrailer::matches(const QByteArray &content, const QByteArray &crcText)
{
    if (content.size() < crcWidth)
        return false;
    return checksum(content.left(content.size() - crcWidth)) == crcText;
}

QByteArray CrcTrailer::checksum(const QByteArray &data)
{
    return VCRC16Calculator().checksum(data, crcWidth);
}

bool CrcTrailer::write(SectionWriter &writer)
{
    if (!writer.writeLine(QString::fromLatin1(header())))
        return false;
    return writer.writeRaw(checksum(writer.written()));
}
