/*
 * Looks up a header and returns the decoded lines or key pairs below it, from a device or from
 * bytes in memory. A non-null m_content selects the memory branch, which keeps its own m_position;
 * otherwise the device's position is used. A lookup moves that one shared position and
 * sectionLines reads on from it, so findSection has to come first, with no other lookup in
 * between. Raw lines come from readRawLine and are decoded by the scrambler.
 */
#include "sectionreader.h"

#include <QIODevice>

#include <algorithm>

SectionReader::SectionReader(QIODevice *device, bool scrambled, const LineScrambler &scrambler)
    : m_device(device), m_scrambled(scrambled), m_scrambler(scrambler)
{}

SectionReader::SectionReader(const QByteArray *content, bool scrambled,
                             const LineScrambler &scrambler)
    : m_content(content), m_scrambled(scrambled), m_scrambler(scrambler)
{}

bool SectionReader::rewind()
{
    if (m_content) {
        m_position = 0;
        return true;
    }
    return m_device && m_device->seek(0);
}

qint64 SectionReader::position() const
{
    return m_content ? m_position : (m_device ? m_device->pos() : 0);
}

bool SectionReader::moveTo(qint64 position)
{
    if (m_content) {
        m_position = int(position);
        return true;
    }
    return m_device && m_device->seek(position);
}

bool SectionReader::indexSections()
{
    // The old index goes first, so a failed rewind leaves the reader unindexed and the next
    // bracketed lookup tries again.
    m_sections.clear();
    m_indexed = false;
    if (!rewind())
        return false;
    while (!atEnd()) {
        const QByteArray line = readRawLine();
        // Only a line that begins with "[" (after blanks) can be a header:
        // the others, the long area lines among them, are not decoded.
        if (m_scrambler.firstVisibleCharacter(line, m_scrambled) != '[')
            continue;
        const QString text = m_scrambler.decodeLine(line, m_scrambled).trimmed().toLower();
        // position() is already past the line: "[a]" with its line end at offset 0 stores 4. A
        // repeated header keeps its first entry.
        if (!m_sections.contains(text))
            m_sections.insert(text, position());
    }
    m_indexEnd = position();
    m_indexed = true;
    return true;
}

bool SectionReader::scanForSection(const QString &wanted)
{
    if (!rewind() || atEnd())
        return false;
    while (!atEnd()) {
        if (readDecodedLine().trimmed().toLower() == wanted)
            return true;
    }
    return false;
}

bool SectionReader::findSection(const QString &header)
{
    const QString wanted = header.toLower();
    // Only case is folded here, while the file's lines are also trimmed, so a header passed with
    // blanks around it matches nothing.
    if (!wanted.startsWith(QLatin1Char('[')))
        return scanForSection(wanted);
    // The index is kept until setEnd drops it, so the content must not change between lookups.
    if (!m_indexed && !indexSections())
        return false;
    const auto found = m_sections.constFind(wanted);
    if (found == m_sections.constEnd()) {
        // A miss leaves the reader at the end, where sectionLines returns nothing.
        moveTo(m_indexEnd);
        return false;
    }
    return moveTo(found.value());
}

QStringList SectionReader::sectionLines()
{
    QStringList lines;
    while (!atEnd()) {
        const QString line = nextLine();
        // The line that ends the section is already consumed, so reading on afterwards starts
        // below it.
        if (line.isEmpty() || line.startsWith(QLatin1Char('[')))
            break;
        lines.append(line);
    }
    return lines;
}

QStringList SectionReader::section(const QString &header)
{
    return findSection(header) ? sectionLines() : QStringList();
}

QVector<QPair<QString, QString>> SectionReader::keyValues(const QString &header)
{
    QVector<QPair<QString, QString>> pairs;
    for (const QString &line : section(header)) {
        QString key;
        QString value;
        if (splitKeyValue(line, &key, &value))
            pairs.append({key, value});
    }
    return pairs;
}

QString SectionReader::readDecodedLine()
{
    return m_scrambler.decodeLine(readRawLine(), m_scrambled);
}

QByteArray SectionReader::readRawLine()
{
    if (m_content) {
        const int end = m_content->indexOf('\n', m_position);
        // The last line may lack a line end: in "ab\ncd", position 3 finds none, so the line runs
        // to size 5.
        const int lineEnd = end < 0 ? m_content->size() : end;
        const QByteArray line
            = m_content->mid(m_position, std::min<int>(lineEnd - m_position, maxLineLength));
        // Moves past the whole line even when the returned part was cut at maxLineLength.
        m_position = end < 0 ? m_content->size() : end + 1;
        return line;
    }
    // Read in pieces, so that neither a short line nor a long one costs
    // more memory than it holds, and no line more than maxLineLength.
    QByteArray line;
    char piece[8192];
    bool ended = false;
    while (line.size() < maxLineLength) {
        // readLine puts a closing zero inside the given size, hence the + 1: with one byte left to
        // fill, room is 2 and one byte is read.
        const qint64 room = std::min<qint64>(sizeof(piece), maxLineLength - line.size() + 1);
        const qint64 count = m_device->readLine(piece, room);
        if (count <= 0)
            break;
        line.append(piece, int(count));
        if (line.endsWith('\n')) {
            ended = true;
            break;
        }
    }
    if (ended) {
        line.chop(1);
    } else if (!m_device->atEnd()) {
        // Skip the rest of an over-long line.
        char c = 0;
        while (m_device->getChar(&c) && c != '\n') {
        }
    }
    return line;
}

QString SectionReader::nextLine()
{
    // An empty line gives the same result as the end, so a caller that must tell them apart asks
    // atEnd first.
    return atEnd() ? QString() : readDecodedLine();
}

bool SectionReader::atEnd() const
{
    // m_end is compared between lines only: a line that starts before it is not cut there.
    if (m_content)
        return m_position >= m_content->size() || (m_end >= 0 && m_position >= m_end);
    return !m_device || m_device->atEnd() || (m_end >= 0 && m_device->pos() >= m_end);
}

bool SectionReader::splitKeyValue(const QString &line, QString *key, QString *value)
{
    // The parts are not trimmed. "a==b" and "a=b=c" both give "a" and "b"; "a=" has one part and
    // is refused.
    const QStringList parts = line.split(QLatin1Char('='), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    *key = parts.at(0);
    *value = parts.at(1);
    return true;
}

bool SectionReader::parseBool(const QString &value)
{
    const QString lower = value.toLower();
    return lower == QLatin1String("true") || lower == QLatin1String("1");
}

int SectionReader::parseInt(const QString &value)
{
    return value.toInt();
}
