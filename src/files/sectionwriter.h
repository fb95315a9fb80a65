#ifndef SECTIONWRITER_H
#define SECTIONWRITER_H

#include "linescrambler.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Writes encoded lines, each followed by "\n", to a device. Every write is
// checked; after the first failure nothing more is written and ok() stays
// false. When asked to, it keeps a copy of every byte written so that a
// checksum over the content needs no read-back.
class SectionWriter
{
public:
    SectionWriter(QIODevice *device, bool scrambled, bool keepCopy,
                  const LineScrambler &scrambler = LineScrambler());

    bool writeLine(const QString &text);
    // Key lines: key "=" value; integers in decimal, flags as "1" or "0".
    bool writeKey(const QString &key, const QString &value);
    bool writeKey(const QString &key, int value);
    bool writeFlag(const QString &key, bool value);
    static QString flagText(bool value)
    {
        return value ? QStringLiteral("1") : QStringLiteral("0");
    }
    // Writes bytes as they are (no encoding, no line end).
    bool writeRaw(const QByteArray &bytes);

    bool ok() const { return m_ok; }
    const QByteArray &written() const { return m_written; }

private:
    QIODevice *m_device;
    bool m_scrambled;
    bool m_keepCopy;
    bool m_ok = true;
    LineScrambler m_scrambler;
    QByteArray m_written;
};

#endif // SECTIONWRITER_H
