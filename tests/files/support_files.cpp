/*
 * Turns lists of text lines into file bytes and back, with or without scrambling, and moves such
 * bytes to and from disk. The trailer function builds on the plain line encoder.
 */
#include "support_files.h"

#include "crctrailer.h"
#include "linescrambler.h"

#include <QFile>

namespace FileFixtures {

QByteArray encodedLines(const QStringList &lines, bool scrambled)
{
    const LineScrambler scrambler;
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += scrambler.encodeLine(line, scrambled) + '\n';
    return bytes;
}

QByteArray withTrailer(const QStringList &lines, bool scrambled)
{
    // The checksum covers the marker line and its newline too, and is appended without a newline
    // of its own.
    QByteArray bytes = encodedLines(lines + QStringList{QStringLiteral("[CRC]")}, scrambled);
    return bytes + CrcTrailer::checksum(bytes);
}

QStringList linesBeforeTrailer(const QByteArray &content, bool scrambled)
{
    const LineScrambler scrambler;
    QStringList lines;
    for (const QByteArray &line : content.split('\n')) {
        const QString text = scrambled ? QString::fromLatin1(scrambler.unscrambleBytes(line))
                                       : QString::fromLatin1(line);
        // The comparison needs decoded text because the marker is scrambled with the other lines.
        // Without a marker, every piece is returned, so plain "a\n" gives "a" and an empty string.
        if (text == QLatin1String("[CRC]"))
            break;
        lines << text;
    }
    return lines;
}

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

} // namespace FileFixtures
