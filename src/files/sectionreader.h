#ifndef SECTIONREADER_H
#define SECTIONREADER_H

#include "linescrambler.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVector>

class QIODevice;

// Reads the sections of a sectioned configuration file from a device: finds a
// header (sections may stand in any order and only the first header of a
// name counts) and reads its lines. The first lookup lists every header line
// in one pass; later lookups go straight to theirs.
class SectionReader
{
public:
    // A longer line is damage: it is read up to this length and the rest of it
    // is skipped, so memory stays bounded whatever the file holds.
    static constexpr qint64 maxLineLength = 4 * 1024 * 1024;

    SectionReader(QIODevice *device, bool scrambled,
                  const LineScrambler &scrambler = LineScrambler());
    // Reads lines straight from content held in memory (which must outlive
    // the reader).
    SectionReader(const QByteArray *content, bool scrambled,
                  const LineScrambler &scrambler = LineScrambler());

    // Positions the device on the line after the first line that equals the
    // header (trimmed, case-insensitively); false when there is none.
    bool findSection(const QString &header);
    // The lines of the section found last: up to the end of the file, an
    // empty line or a line that begins with "[".
    QStringList sectionLines();
    // findSection followed by sectionLines; empty when the section is missing.
    QStringList section(const QString &header);
    // The key lines of a section as (key, value) pairs in file order; lines
    // that do not split into a key and a value are left out.
    QVector<QPair<QString, QString>> keyValues(const QString &header);

    // One line from the current position, without its line end, decoded.
    QString readDecodedLine();
    // An empty text at the end of the device, otherwise readDecodedLine.
    QString nextLine();
    // True at the end of the device or of the sections (see setEnd).
    bool atEnd() const;
    // Where the sections end, when other content follows them (a
    // measurement log's records): nothing from there on is searched or read.
    // -1: at the end of the device.
    void setEnd(qint64 position)
    {
        m_end = position;
        m_indexed = false;
    }

    // A key line split at "=" with empty parts dropped: false when fewer than
    // two parts remain; the value ends at a second "=".
    static bool splitKeyValue(const QString &line, QString *key, QString *value);
    // True for "true" (any case) and "1".
    static bool parseBool(const QString &value);
    // A decimal integer, 0 when the text is not one.
    static int parseInt(const QString &value);

private:
    QByteArray readRawLine();
    bool rewind();
    qint64 position() const;
    bool moveTo(qint64 position);
    // One pass from the start: where the first line of each header text
    // ends. False when the device cannot be rewound.
    bool indexSections();
    // The lookup line by line from the start, for a header that is not
    // bracketed and so not indexed.
    bool scanForSection(const QString &wanted);

    QIODevice *m_device = nullptr;
    const QByteArray *m_content = nullptr;
    int m_position = 0;
    bool m_scrambled;
    LineScrambler m_scrambler;
    qint64 m_end = -1;
    // Header lines by their trimmed, lower-case text: the position after the
    // first line of that text.
    QHash<QString, qint64> m_sections;
    qint64 m_indexEnd = 0;
    bool m_indexed = false;
};

#endif // SECTIONREADER_H
