#ifndef CRCTRAILER_H
#define CRCTRAILER_H

#include "linescrambler.h"

#include <QByteArray>

class SectionWriter;

// The trailer of project, FoE and template files: the line "[CRC]" and then
// the four upper-case hexadecimal characters of the CRC-16 of everything
// before them, without a line end.
class CrcTrailer
{
public:
    struct Reading
    {
        QByteArray crcText; // empty when the trailer is missing or damaged
        bool headerFound = false;
    };

    static QByteArray header() { return QByteArrayLiteral("[CRC]"); }

    // Looks for the trailer at the end of the content (with "\n" line ends).
    static Reading read(const QByteArray &content, bool scrambled,
                        const LineScrambler &scrambler = LineScrambler());
    // True when the CRC-16 of the content without its last four bytes equals
    // crcText exactly.
    static bool matches(const QByteArray &content, const QByteArray &crcText);
    // The four-character CRC-16 text of data.
    static QByteArray checksum(const QByteArray &data);
    // Writes the header line and the CRC of everything the writer wrote,
    // header included; the writer must keep a copy of what it writes.
    static bool write(SectionWriter &writer);
};

#endif // CRCTRAILER_H
