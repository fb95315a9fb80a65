/*
 * Turns INI text into an ordered list of keys and values, and back. fromText cuts the bytes into
 * lines, follows which section is open, and passes each top-level value through unescaped into
 * put; toText writes the entries back through escaped. A null value marks an entry that holds a
 * list, while an empty text is an ordinary value, and the reading, setting and writing code all
 * keep the two apart. escaped and unescaped must change together, since one has to read what the
 * other writes.
 */
#include "inidocument.h"

#include <QChar>
#include <QLatin1String>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

// The character a one-letter escape stands for; 0 for none.
char simpleEscape(char c)
{
    // The escape \0 is not listed because 0 already means "none" here; unescaped reads it as an
    // octal escape.
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return c;
    default:
        return 0;
    }
}

// toText writes keys without any escaping, so a key set by a caller may hold only characters that
// cannot be taken for '=', ';', a section or a line end.
bool isPlainKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    for (const QChar c : key) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_')
            && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

// One line of the file without its line end.
struct Line
{
    const char *begin;
    const char *end;
};

// Where a line's content ends: at an unquoted ';' (a comment follows), or
// at its end. equals is set to the first unquoted '=' before it, or null.
const char *contentEnd(const Line &line, const char **equals)
{
    bool quoted = false;
    *equals = nullptr;
    // For the line a="x;y" ; note the first ';' is inside quotes and is passed over, equals points
    // behind the a, and the content ends at the second ';'.
    for (const char *p = line.begin; p < line.end; ++p) {
        if (*p == '\\') {
            // The character after a backslash is skipped, so that \" does not switch the quoted
            // state.
            ++p;
        } else if (*p == '"') {
            quoted = !quoted;
        } else if (!quoted && *p == ';') {
            return p;
        } else if (!quoted && *p == '=' && !*equals) {
            *equals = p;
        }
    }
    return line.end;
}

QByteArray trimmed(const char *begin, const char *end)
{
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    return QByteArray(begin, int(end - begin));
}

} // namespace

IniDocument IniDocument::fromText(const QByteArray &text)
{
    IniDocument document;
    bool topLevel = true;
    const char *p = text.constData();
    const char *const end = p + text.size();
    while (p < end) {
        Line line{p, p};
        while (line.end < end && !isLineEnd(*line.end))
            ++line.end;
        p = line.end;
        // A run of line ends counts as one, which covers both "\r\n" and empty lines.
        while (p < end && isLineEnd(*p))
            ++p;
        while (line.begin < line.end && isBlank(*line.begin))
            ++line.begin;
        if (line.begin == line.end || *line.begin == ';')
            continue;
        if (*line.begin == '[') {
            // Without a closing ']' the rest of the line is the section's name.
            const char *close = line.begin + 1;
            while (close < line.end && *close != ']')
                ++close;
            const QByteArray section = trimmed(line.begin + 1, close);
            // Set anew at each section line, so a later "[General]" opens the top level again.
            topLevel = section.compare("General", Qt::CaseInsensitive) == 0;
            continue;
        }
        const char *equals = nullptr;
        const char *valueEnd = contentEnd(line, &equals);
        if (!topLevel || !equals)
            continue;
        const QByteArray key = trimmed(line.begin, equals);
        if (key.isEmpty())
            continue;
        // put replaces an earlier value of the same key, also with null: after a=1 a line a=2,3
        // leaves the key a present but unreadable.
        document.put(QString::fromLatin1(key.constData(), key.size()),
                     unescaped(QByteArray(equals + 1, int(valueEnd - equals - 1))));
    }
    return document;
}

QByteArray IniDocument::toText() const
{
    if (m_entries.isEmpty())
        return QByteArray();
    QByteArray text("[General]\n");
    for (const Entry &entry : m_entries) {
        // A list has no text to write, so its key gets no line.
        if (entry.value.isNull())
            continue;
        text += entry.key.toLatin1();
        text += '=';
        text += escaped(entry.value);
        text += '\n';
    }
    return text;
}

QStringList IniDocument::keys() const
{
    QStringList keys;
    keys.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        keys.append(entry.key);
    return keys;
}

bool IniDocument::contains(const QString &key) const
{
    // True also for a key that holds a list, which value alone cannot tell from a missing one.
    return find(key) != nullptr;
}

QString IniDocument::value(const QString &key) const
{
    const Entry *entry = find(key);
    return entry ? entry->value : QString();
}

void IniDocument::setValue(const QString &key, const QString &text)
{
    // A null text is stored as an empty one; left null, it would mark the entry as unreadable and
    // toText would leave it out.
    if (isPlainKey(key))
        put(key, text.isNull() ? QString(QLatin1String("")) : text);
}

IniDocument::Entry *IniDocument::find(const QString &key)
{
    for (Entry &entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

const IniDocument::Entry *IniDocument::find(const QString &key) const
{
    for (const Entry &entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

// Keeps the place of a key that exists and appends a new one, which gives keys and toText their
// order. It does not check the key, so keys read from a file may hold characters that setValue
// refuses.
void IniDocument::put(const QString &key, const QString &value)
{
    if (Entry *entry = find(key))
        entry->value = value;
    else
        m_entries.append({key, value});
}

QByteArray IniDocument::escaped(const QString &text)
{
    QByteArray result;
    result.reserve(text.size() + text.size() / 2 + 2);
    bool needsQuotes = false;
    // After a numeric escape a following hexadecimal digit would be read
    // as part of it: it is escaped too.
    bool escapeNextIfDigit = false;
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code == ';' || code == ',' || code == '=')
            needsQuotes = true;
        // The flag stays set after this escape, so a whole run of digits is covered: the character
        // 0xe9 followed by "ab" becomes \xe9\x61\x62. Written plainly, the a and b would be read
        // as part of the number.
        if (escapeNextIfDigit && code < 0x80 && hexValue(char(code)) >= 0) {
            result += "\\x" + QByteArray::number(code, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (code) {
        case 0:
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(code);
            break;
        default:
            // Everything outside printable ASCII is written as a number, which keeps the file's
            // bytes independent of an encoding.
            if (code <= 0x1f || code >= 0x7f) {
                result += "\\x" + QByteArray::number(code, 16);
                escapeNextIfDigit = true;
            } else {
                result += char(code);
            }
        }
    }
    // Only spaces need checking at the ends, as a tab has become \t by now. Quotes inside the text
    // are already escaped, so the outer pair stays unambiguous.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result.prepend('"');
        result += '"';
    }
    return result;
}

QString IniDocument::unescaped(const QByteArray &raw)
{
    QString result;
    result.reserve(raw.size());
    const char *p = raw.constData();
    const char *const end = p + raw.size();
    bool quoted = false;
    // Trailing blanks are dropped up to here: never those inside quotes
    // or written as escapes.
    int keep = 0;
    while (p < end && isBlank(*p))
        ++p;
    while (p < end) {
        const char c = *p++;
        if (c == '\\') {
            // A lone backslash at the end has nothing to escape and is dropped.
            if (p == end)
                break;
            const char code = *p++;
            if (const char simple = simpleEscape(code)) {
                result += QLatin1Char(simple);
            } else if (code == 'x' && p < end && hexValue(*p) >= 0) {
                uint value = 0;
                // Takes as many hexadecimal digits as follow and keeps the low 16 bits: \x12345
                // gives 0x2345.
                while (p < end && hexValue(*p) >= 0)
                    value = (value << 4 | uint(hexValue(*p++))) & 0xffffu;
                result += QChar(ushort(value));
            } else if (isOctal(code)) {
                // The first digit is already consumed. For \101 the value goes 1, 8, 65, which is
                // 'A'.
                uint value = uint(code - '0');
                while (p < end && isOctal(*p))
                    value = (value << 3 | uint(*p++ - '0')) & 0xffffu;
                result += QChar(ushort(value));
            }
            // Any other escaped character stands for nothing.
            keep = result.size();
        } else if (c == '"') {
            quoted = !quoted;
            // Blanks before an opening quote now lie inside the text and are kept: a "b" reads as
            // "a b". Blanks after a closing quote are skipped, so "a" b reads as "ab".
            keep = result.size();
            if (!quoted) {
                while (p < end && isBlank(*p))
                    ++p;
            }
        } else if (c == ',' && !quoted) {
            // A list: no value of a single text.
            return QString();
        } else {
            result += QLatin1Char(c);
            if (quoted || !isBlank(c))
                keep = result.size();
        }
    }
    result.truncate(keep);
    // Null is reserved for lists, so an empty value must leave here as an empty string that is not
    // null.
    if (result.isNull())
        result = QLatin1String("");
    return result;
}
