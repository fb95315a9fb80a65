#ifndef SCANLINECODEC_H
#define SCANLINECODEC_H

#include <QByteArray>
#include <QVector>

#include <limits>

// The scan line of a measurement log record: one value per step separated by
// ";", each the distance in decimal, followed by "|" and the intensity when
// the scan has intensities, as in 1520|310;1518|305.
class ScanLineCodec
{
public:
    // Appends the line for the distances. When there are intensities, every
    // step carries one: missing ones are written as 0, surplus ones dropped.
    static void append(QByteArray &line, const QVector<int> &distances,
                       const QVector<int> &intensities);
    static QByteArray encode(const QVector<int> &distances, const QVector<int> &intensities);

    // Splits the line at ";" (empty parts dropped). A part with "|" is split
    // there (empty pieces dropped) and gives a distance and an intensity when
    // two pieces remain; a part without "|" gives a distance only. A value
    // that is not a decimal number reads as 0.
    // True when the line is as a recording writes it: every part a number,
    // or two numbers joined by one "|", and either every part or none with
    // an intensity. Anything else is a garbled line, decoded as far as it
    // goes.
    static bool decode(const char *line, int size, QVector<int> *distances,
                       QVector<int> *intensities);

    // Whether the line is as a recording writes it, as decode tells, in one
    // pass that stores nothing: `steps` (when given) is then its number of
    // parts.
    static bool check(const char *line, int size, int *steps = nullptr);
    // The same over characters handed out one at a time by `chars`, with
    // atEnd(), peek() for the character at the position and next(): a line
    // checked as it is decoded, never stored.
    template<typename Chars>
    static bool checkChars(Chars &chars, int *steps = nullptr);

    // A decimal number with optional sign and surrounding blanks, as in
    // "-12" or " 7 "; false when the text is anything else or out of range.
    static bool parseInteger(const char *begin, const char *end, qint64 *value);
    // parseInteger into an int; 0 when the text is no number or out of range.
    static int toInt(const char *begin, const char *end);
    static qint64 toInt64(const char *begin, const char *end);

private:
    enum CharClass : unsigned { DigitClass, BarClass, SemicolonClass, MinusClass, OtherClass };
    // The class of every byte, looked up: no branch on the data.
    struct ClassTable
    {
        unsigned char classes[256];
        constexpr ClassTable() : classes()
        {
            for (int c = 0; c < 256; ++c) {
                classes[c] = static_cast<unsigned char>(c >= '0' && c <= '9' ? DigitClass
                                                        : c == '|'           ? BarClass
                                                        : c == ';'           ? SemicolonClass
                                                        : c == '-'           ? MinusClass
                                                                             : OtherClass);
            }
        }
    };
    static unsigned charClass(char c)
    {
        static constexpr ClassTable table;
        return table.classes[static_cast<unsigned char>(c)];
    }
    // The states of a line being checked: the class of the character
    // before (start, digit, "|", ";" or "-") and the separators so far (none,
    // ";" alone, "|" last, or ";" after a "|"), then a broken line. A digit
    // follows anything but the end of a number's part; "|" and ";" follow a
    // digit; "-" starts a number. Separators are ";" alone, or alternate
    // "|", ";", "|" … and end in "|": every part then has an intensity.
    struct Transitions
    {
        static constexpr unsigned classes = 5;
        static constexpr unsigned broken = classes * 4;
        unsigned char next[(broken + 1) * 8];
        bool accepting[broken + 1];

        static constexpr bool follows(unsigned previous, unsigned current)
        {
            // Previous classes: 0 start, 1 digit, 2 "|", 3 ";", 4 "-".
            switch (current) {
            case DigitClass:
                return true;
            case BarClass:
            case SemicolonClass:
                return previous == 1;
            case MinusClass:
                return previous == 0 || previous == 2 || previous == 3;
            default:
                return false;
            }
        }
        // Separators: 0 none, 1 ";" alone, 2 "|" last, 3 ";" after "|";
        // -1 when the separator breaks the order.
        static constexpr int separators(unsigned seen, unsigned current)
        {
            if (current == SemicolonClass)
                return seen == 0 || seen == 1 ? 1 : seen == 2 ? 3 : -1;
            if (current == BarClass)
                return seen == 0 || seen == 3 ? 2 : -1;
            return int(seen);
        }
        constexpr Transitions() : next(), accepting()
        {
            for (unsigned state = 0; state <= broken; ++state) {
                const unsigned previous = state % classes;
                const unsigned seen = state / classes;
                accepting[state] = state != broken && previous == 1 && seen != 3;
                for (unsigned current = 0; current < 8; ++current) {
                    const int order = state == broken ? -1 : separators(seen, current);
                    const bool allowed
                        = state != broken && follows(previous, current) && order >= 0;
                    const unsigned kind = current == DigitClass       ? 1
                                          : current == BarClass       ? 2
                                          : current == SemicolonClass ? 3
                                                                      : 4;
                    next[state * 8 + current] = static_cast<unsigned char>(
                        allowed ? unsigned(order) * classes + kind : broken);
                }
            }
        }
    };

    template<typename Chars>
    static bool checkExactly(Chars &chars, int *steps);
    // Passes over a number as a recording writes it: an optional minus sign
    // and one to ten digits within the range of int. False when there is
    // none.
    template<typename Chars>
    static bool skipInteger(Chars &chars);
};

template<typename Chars>
bool ScanLineCodec::skipInteger(Chars &chars)
{
    const bool negative = !chars.atEnd() && chars.peek() == '-';
    if (negative)
        chars.next();
    int length = 0;
    qint64 number = 0;
    // One digit more than may come tells a number too long.
    while (length <= 10 && !chars.atEnd()) {
        const auto digit = static_cast<unsigned>(chars.peek() - '0');
        if (digit > 9)
            break;
        number = number * 10 + digit;
        ++length;
        chars.next();
    }
    if (length == 0 || length > 10)
        return false;
    return negative ? -number >= std::numeric_limits<int>::min()
                    : number <= std::numeric_limits<int>::max();
}

template<typename Chars>
bool ScanLineCodec::checkExactly(Chars &chars, int *steps)
{
    if (chars.atEnd())
        return false;
    int parts = 0;
    int withIntensity = 0;
    for (;;) {
        if (!skipInteger(chars))
            return false;
        if (!chars.atEnd() && chars.peek() == '|') {
            chars.next();
            if (!skipInteger(chars))
                return false;
            ++withIntensity;
        }
        ++parts;
        if (chars.atEnd())
            break;
        // Only the next part may follow; after its separator a part must
        // come.
        if (chars.peek() != ';')
            return false;
        chars.next();
        if (chars.atEnd())
            return false;
    }
    if (withIntensity != 0 && withIntensity != parts)
        return false;
    if (steps)
        *steps = parts;
    return true;
}

template<typename Chars>
bool ScanLineCodec::checkChars(Chars &chars, int *steps)
{
    // One table step per character, without a branch on the data (see
    // Transitions). Only a number of ten digits may be out of range: a line
    // with one is checked again number by number.
    static constexpr Transitions table;
    const Chars start = chars;
    // A copy of its own keeps the reader in registers.
    Chars line = chars;
    unsigned state = 0;
    unsigned digits = 0;
    unsigned longNumber = 0;
    int semicolons = 0;
    for (; !line.atEnd(); line.next()) {
        const unsigned current = charClass(line.peek());
        state = table.next[state * 8 + current];
        semicolons += current == SemicolonClass;
        // The last ten characters, a bit for each digit.
        digits = ((digits << 1) | unsigned(current == DigitClass)) & 0x3ffu;
        longNumber |= unsigned(digits == 0x3ffu);
    }
    chars = line;
    if (!table.accepting[state])
        return false;
    if (longNumber) {
        Chars again = start;
        return checkExactly(again, steps);
    }
    if (steps)
        *steps = semicolons + 1;
    return true;
}

#endif // SCANLINECODEC_H
