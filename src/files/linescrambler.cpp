/*
 * Turns lines of text into XOR-ed hexadecimal and back. encodeLine and decodeLine convert between
 * QString and Latin-1 bytes and leave the XOR to scrambleBytes and unscrambleBytes. Reading has
 * two paths: a lenient one through a look-up table, where a bad pair counts as 0, and a strict one
 * in unscrambleChecked, which rejects the whole line. The key and its repeated run are set once in
 * the constructor, so no state passes from one line to the next.
 */
#include "linescrambler.h"

namespace {

// The value of each byte as a hexadecimal digit; -1 for any other byte.
struct HexTable
{
    signed char value[256];
    constexpr HexTable() : value()
    {
        for (int c = 0; c < 256; ++c) {
            value[c] = c >= '0' && c <= '9'   ? static_cast<signed char>(c - '0')
                       : c >= 'a' && c <= 'f' ? static_cast<signed char>(c - 'a' + 10)
                       : c >= 'A' && c <= 'F' ? static_cast<signed char>(c - 'A' + 10)
                                              : static_cast<signed char>(-1);
        }
    }
};

constexpr HexTable hexTable;

int hexValue(char c)
{
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    return hexTable.value[static_cast<unsigned char>(c)];
}

// The value of a hexadecimal digit, in arithmetic alone; a character that
// is none sets `invalid` (and gives a value of no meaning).
inline unsigned char hexDigit(unsigned char c, unsigned char *invalid)
{
    // Characters below '0' wrap round to large values, so the single test against 9 covers both
    // ends of the range: '/' gives 255.
    const auto digit = static_cast<unsigned char>(c - '0');
    // Setting bit 0x20 folds upper case onto lower case: 'B' (0x42) becomes 0x62, which gives 1
    // and so the digit 11.
    const auto letter = static_cast<unsigned char>((c | 0x20) - 'a');
    *invalid |= static_cast<unsigned char>(digit > 9) & static_cast<unsigned char>(letter > 5);
    return digit <= 9 ? digit : static_cast<unsigned char>(letter + 10);
}

// The byte of a pair of characters read as hex (0 when they are not) XOR the
// key character.
unsigned char unscrambledByte(const char *pair, char key)
{
    const int high = hexValue(pair[0]);
    const int low = hexValue(pair[1]);
    // One bad character voids the whole pair, so the byte returned is then the key character
    // itself.
    const int value = (high < 0 || low < 0) ? 0 : (high << 4) | low;
    return static_cast<unsigned char>(value ^ static_cast<unsigned char>(key));
}

} // namespace

QByteArray LineScrambler::defaultKey()
{
    return QByteArrayLiteral("Zw7kQ");
}

LineScrambler::LineScrambler(const QByteArray &key) : m_key(key)
{
    // Long enough that the loop over a stretch runs many bytes at once.
    constexpr int turns = 64;
    // The run is a whole number of key turns, so every stretch in unscrambleChecked starts again
    // at the key's first character. A five-character key gives 320 bytes.
    m_keyRun.reserve(key.size() * turns);
    for (int turn = 0; turn < turns; ++turn)
        m_keyRun.append(key);
}

QByteArray LineScrambler::scrambleBytes(const QByteArray &data) const
{
    static const char digits[] = "0123456789abcdef";
    if (m_key.isEmpty() || data.isEmpty())
        return QByteArray();
    const int keyLength = m_key.size();
    const char *const key = m_key.constData();
    const char *const in = data.constData();
    const int size = data.size();
    QByteArray result(size * 2, Qt::Uninitialized);
    char *out = result.data();
    for (int i = 0, k = 0; i < size; ++i) {
        // For example, 0x41 with the key character 0x20 gives 0x61, written as "61".
        const auto b = static_cast<unsigned char>(in[i] ^ key[k]);
        *out++ = digits[b >> 4];
        *out++ = digits[b & 0x0f];
        if (++k == keyLength)
            k = 0;
    }
    return result;
}

QByteArray LineScrambler::unscrambleBytes(const QByteArray &text) const
{
    if (m_key.isEmpty() || text.isEmpty())
        return QByteArray();
    const int keyLength = m_key.size();
    const char *const key = m_key.constData();
    const char *in = text.constData();
    const int count = text.size() / 2;
    QByteArray result(count, Qt::Uninitialized);
    char *const out = result.data();
    for (int i = 0, k = 0; i < count; ++i, in += 2) {
        out[i] = static_cast<char>(unscrambledByte(in, key[k]));
        if (++k == keyLength)
            k = 0;
    }
    return result;
}

bool LineScrambler::unscrambleChecked(const char *text, int size, char *out) const
{
    // Past this check an empty key comes only with size 0, so the loop below, whose step would
    // then be 0, never runs. An empty text succeeds and writes nothing.
    if (size % 2 != 0 || (m_key.isEmpty() && size > 0))
        return false;
    const int count = size / 2;
    const auto *in = reinterpret_cast<const unsigned char *>(text);
    const auto *keys = reinterpret_cast<const unsigned char *>(m_keyRun.constData());
    // Plain arithmetic on every pair, no look-up and no branch, so that the
    // compiler takes many pairs at once; any character that is no hex digit
    // sets `invalid`.
    unsigned char invalid = 0;
    for (int start = 0; start < count; start += m_keyRun.size()) {
        const int stretch = qMin(count - start, int(m_keyRun.size()));
        const unsigned char *pairs = in + 2 * start;
        unsigned char *bytes = reinterpret_cast<unsigned char *>(out) + start;
        for (int i = 0; i < stretch; ++i) {
            const unsigned char high = hexDigit(pairs[2 * i], &invalid);
            const unsigned char low = hexDigit(pairs[2 * i + 1], &invalid);
            bytes[i] = static_cast<unsigned char>((high << 4 | low) ^ keys[i]);
        }
    }
    return invalid == 0;
}

QByteArray LineScrambler::encodeLine(const QString &text, bool scrambled) const
{
    // Latin-1 holds only characters up to U+00FF; others do not survive a round trip.
    const QByteArray bytes = text.toLatin1();
    if (scrambled && !bytes.isEmpty())
        return scrambleBytes(bytes);
    return bytes;
}

int LineScrambler::firstVisibleCharacter(const QByteArray &line, bool scrambled) const
{
    const char *const in = line.constData();
    if (!scrambled || line.isEmpty()) {
        for (int i = 0; i < line.size(); ++i) {
            // Unsigned, so that 0xA0 is tested as the no-break space and skipped as white space.
            if (!QChar::isSpace(uint(static_cast<unsigned char>(in[i]))))
                return static_cast<unsigned char>(in[i]);
        }
        return -1;
    }
    // Agrees with decodeLine, which gives an empty text for a scrambled line without a key.
    if (m_key.isEmpty())
        return -1;
    const int keyLength = m_key.size();
    const int count = line.size() / 2;
    for (int i = 0, k = 0; i < count; ++i) {
        const unsigned char byte = unscrambledByte(in + 2 * i, m_key.at(k));
        if (!QChar::isSpace(uint(byte)))
            return byte;
        if (++k == keyLength)
            k = 0;
    }
    return -1;
}

QString LineScrambler::decodeLine(const QByteArray &line, bool scrambled) const
{
    // Lenient: a damaged pair yields a wrong character here, not an error.
    if (scrambled && !line.isEmpty())
        return QString::fromLatin1(unscrambleBytes(line));
    return QString::fromLatin1(line);
}
