#ifndef LINESCRAMBLER_H
#define LINESCRAMBLER_H

#include <QByteArray>
#include <QString>

// Line scrambling of configuration files and measurement logs: every byte is
// XOR-ed with a five-character key (restarting at the key's first character
// on every line) and written as two lower-case hexadecimal digits.
//
// This is obfuscation against casual editing, not protection: the key is a
// constant of the program. Never log the key or a descrambled line.
class LineScrambler
{
public:
    // The key every project, FoE, template file and measurement log uses.
    static QByteArray defaultKey();

    explicit LineScrambler(const QByteArray &key = defaultKey());

    // Each byte XOR key[i mod length] as two lower-case hex digits; empty when
    // the key or the data is empty.
    QByteArray scrambleBytes(const QByteArray &data) const;
    // The reverse: pairs of characters read as hex (a pair that is not hex
    // gives 0), XOR key[i mod length]; an odd last character is ignored.
    QByteArray unscrambleBytes(const QByteArray &text) const;
    // The reverse as a recording is read: `size` characters into size / 2
    // bytes at `out`. False, with `out` undefined, when a pair is not two
    // hexadecimal digits or a character is left over: such a line was not
    // written scrambled.
    bool unscrambleChecked(const char *text, int size, char *out) const;

    // Reads a scrambled line one byte at a time without storing it: a pair
    // that is not hexadecimal reads as a zero byte, a character left over
    // is not read.
    class Reader
    {
    public:
        Reader(const LineScrambler &scrambler, const char *text, int size)
            : m_text(text), m_decoded(decodedPairs(scrambler.m_key)),
              m_end(m_decoded ? text + size / 2 * 2 : text), m_keyLength(scrambler.m_key.size())
        {}
        bool atEnd() const { return m_text == m_end; }
        char peek() const
        {
            return static_cast<char>(
                m_decoded[unsigned(m_keyAt) << 16 | static_cast<unsigned char>(m_text[0]) << 8
                          | static_cast<unsigned char>(m_text[1])]);
        }
        void next()
        {
            m_text += 2;
            if (++m_keyAt == m_keyLength)
                m_keyAt = 0;
        }

    private:
        const char *m_text;
        const unsigned char *m_decoded;
        const char *m_end;
        int m_keyLength;
        int m_keyAt = 0;
    };

    // A text as written to a file: its Latin-1 bytes, scrambled when asked for
    // and the text is not empty. The line end is not included.
    QByteArray encodeLine(const QString &text, bool scrambled) const;
    // A line as read from a file (without its line end) back to text, as
    // Latin-1, descrambled when asked for.
    QString decodeLine(const QByteArray &line, bool scrambled) const;
    // The first character of the decoded line that is not white space, as
    // Latin-1, or -1 when there is none: decodes no more than it needs.
    int firstVisibleCharacter(const QByteArray &line, bool scrambled) const;

private:
    // The byte of every pair of characters read as hexadecimal, indexed by
    // the first character times 256 plus the second; -1 for a pair that is
    // not hexadecimal.
    static const qint16 *pairValues();
    // For each key position in turn, the byte every pair of characters
    // gives there (0 for a pair that is not hexadecimal), indexed as
    // pairValues; kept for the program's life, one table per key. Null for
    // an empty key.
    static const unsigned char *decodedPairs(const QByteArray &key);

    QByteArray m_key;
    // The key repeated over a stretch of whole turns: a line is descrambled
    // a stretch at a time, byte for byte against it.
    QByteArray m_keyRun;
};

#endif // LINESCRAMBLER_H
