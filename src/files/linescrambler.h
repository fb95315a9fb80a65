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
    QByteArray m_key;
    // The key repeated over a stretch of whole turns: a line is descrambled
    // a stretch at a time, byte for byte against it.
    QByteArray m_keyRun;
};

#endif // LINESCRAMBLER_H
