/*
 * Reads fields from the front of a payload, moving one shared position by what each call really
 * consumed. Calls must therefore follow the order of the layout, and a short payload leaves the
 * position at its end.
 */
#include "replyfieldreader.h"

#include "safetyprotocolformat.h"

QByteArray ReplyFieldReader::take(int count)
{
    const QByteArray field = m_payload.mid(m_position, qMax(count, 0));
    m_position += field.size();
    return field;
}

void ReplyFieldReader::skip(int count)
{
    m_position = qMin(m_payload.size(), m_position + qMax(count, 0));
}

int ReplyFieldReader::hex(int count)
{
    // Read in place: a reply may carry hundreds of numbers.
    const int length = qMin(qMax(count, 0), remaining());
    // With nothing left the conversion is not called and the field reads as 0.
    const int value
        = length > 0 ? SafetyProtocolFormat::hexFieldAt(m_payload.constData() + m_position, length)
                     : 0;
    m_position += length;
    return value;
}

qint16 ReplyFieldReader::signedHex(int count)
{
    const QByteArray field = take(count);
    return field.isEmpty() ? qint16(0) : SafetyProtocolFormat::hexToShort(field);
}

qint64 ReplyFieldReader::hex64(int count)
{
    const QByteArray field = take(count);
    return field.isEmpty() ? 0 : SafetyProtocolFormat::hexToLongLong(field);
}

bool ReplyFieldReader::flag(int count)
{
    return hex(count) == 1;
}

bool ReplyFieldReader::oneCharacter()
{
    return take(1) == "1";
}

QString ReplyFieldReader::text(int count)
{
    // The position moves by the whole field, padding included; only the returned text is trimmed.
    return QString::fromLatin1(take(count)).trimmed();
}
