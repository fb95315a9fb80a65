/*
 * Encodes text lines and key lines and sends them to a device. The key and flag helpers all end in
 * writeLine, which adds the line end and passes the bytes to writeRaw, the one place that touches
 * the device and m_ok.
 */
#include "sectionwriter.h"

#include <QIODevice>

SectionWriter::SectionWriter(QIODevice *device, bool scrambled, bool keepCopy,
                             const LineScrambler &scrambler)
    : m_device(device), m_scrambled(scrambled), m_keepCopy(keepCopy), m_scrambler(scrambler)
{}

bool SectionWriter::writeLine(const QString &text)
{
    QByteArray bytes = m_scrambler.encodeLine(text, m_scrambled);
    bytes.append('\n');
    return writeRaw(bytes);
}

bool SectionWriter::writeKey(const QString &key, const QString &value)
{
    return writeLine(key + QLatin1Char('=') + value);
}

bool SectionWriter::writeKey(const QString &key, int value)
{
    return writeKey(key, QString::number(value));
}

bool SectionWriter::writeFlag(const QString &key, bool value)
{
    return writeKey(key, flagText(value));
}

bool SectionWriter::writeRaw(const QByteArray &bytes)
{
    if (!m_ok)
        return false;
    // A short write counts as a failure too. The copy below grows only after a full write.
    if (!m_device || m_device->write(bytes) != bytes.size()) {
        m_ok = false;
        return false;
    }
    if (m_keepCopy)
        m_written.append(bytes);
    return true;
}
