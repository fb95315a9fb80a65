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
            : m_text(text), m_end(text + size / 2 * 2), m_key(scrambler.m_key.constData()),
              m_keyLength(scrambler.m_key.size()), m_pairs(pairValues())
        {
            if (m_keyLength == 0)
                m_end = m_text;
        }
        bool atEnd() const { return m_text == m_end; }
        char peek() const
        {
            const int value = m_pairs[static_cast<unsigned char>(m_text[0]) << 8
                                      | static_cast<unsigned char>(m_text[1])];
            return value < 0 ? '\0' : static_cast<char>(value ^ m_key[m_keyAt]);
        }
        void next()
        {
            m_text += 2;
            if (++m_keyAt == m_keyLength)
                m_keyAt = 0;
        }

    private:
        const char *m_text;
        const char *m_end;
        const char *m_key;
        int m_keyLength;
        int m_keyAt = 0;
        const qint16 *m_pairs;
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

    QByteArray m_key;
};

#endif // LINESCRAMBLER_H
