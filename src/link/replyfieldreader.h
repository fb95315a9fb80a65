#ifndef REPLYFIELDREADER_H
#define REPLYFIELDREADER_H

#include <QByteArray>
#include <QString>

// Reads the fixed-width fields of a reply payload from the front. The reply
// checker has verified the length before a decoder runs, but the reader
// never relies on it: a field that runs past the end of a short payload
// gets what is left, and a number that is missing or not hexadecimal reads
// as 0, a flag as false, a text as empty.
class ReplyFieldReader
{
public:
    explicit ReplyFieldReader(const QByteArray &payload) : m_payload(payload) {}

    // The next count characters (fewer at the end of the payload).
    QByteArray take(int count);
    void skip(int count);
    int remaining() const { return m_payload.size() - m_position; }

    // An unsigned hexadecimal field of up to 8 characters.
    int hex(int count);
    // A hexadecimal field read as a signed 16-bit value ("FF9C" is -100).
    qint16 signedHex(int count);
    // A hexadecimal field of up to 16 characters as a 64-bit value.
    qint64 hex64(int count);
    // A flag field: true only when its hexadecimal value is 1.
    bool flag(int count);
    // A one-character flag: true only for the character "1".
    bool oneCharacter();
    // A text field: Latin-1, as the payloads are written, trimmed of white
    // space at both ends.
    QString text(int count);

private:
    QByteArray m_payload;
    int m_position = 0;
};

#endif // REPLYFIELDREADER_H
