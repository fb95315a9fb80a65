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
    // The states of a line being checked: what came last (the start, a
    // digit with the length of its number so far, "|", ";" or "-"), the
    // separators so far (none, ";" alone, "|" last, or ";" after a "|"),
    // whether a number of ten digits was met, then a broken line. A digit
    // follows anything but a tenth digit; "|" and ";" follow a digit; "-"
    // starts a number. Separators are ";" alone, or alternate "|", ";", "|"
    // … and end in "|": every part then has an intensity.
    struct Transitions
    {
        // What came last: 0 the start, 1 to 10 a digit ending a number of
        // that length, 11 "|", 12 ";", 13 "-".
        static constexpr unsigned lasts = 14;
        static constexpr unsigned broken = lasts * 4 * 2;
        unsigned char next[(broken + 1) * 8];
        // Two characters at once: next of next, so that a line takes half
        // as many steps, each waiting on the one before.
        unsigned char nextTwo[(broken + 1) * 64];
        bool accepting[broken + 1];
        bool longNumber[broken + 1];

        static constexpr unsigned state(unsigned last, unsigned separators, unsigned tenDigits)
        {
            return (tenDigits * 4 + separators) * lasts + last;
        }
        // The separators after `current`; -1 when it breaks their order.
        static constexpr int separators(unsigned seen, unsigned current)
        {
            if (current == SemicolonClass)
                return seen == 0 || seen == 1 ? 1 : seen == 2 ? 3 : -1;
            if (current == BarClass)
                return seen == 0 || seen == 3 ? 2 : -1;
            return int(seen);
        }
        constexpr Transitions() : next(), nextTwo(), accepting(), longNumber()
        {
            for (unsigned from = 0; from < broken; ++from) {
                const unsigned last = from % lasts;
                const unsigned seen = from / lasts % 4;
                const unsigned tenDigits = from / (lasts * 4);
                const bool afterDigit = last >= 1 && last <= 10;
                accepting[from] = afterDigit && seen != 3;
                longNumber[from] = tenDigits == 1;
                for (unsigned current = 0; current < 8; ++current) {
                    unsigned to = broken;
                    const int order = separators(seen, current);
                    if (current == DigitClass && last != 10) {
                        const unsigned length = afterDigit ? last + 1 : 1;
                        to = state(length, seen, length == 10 ? 1 : tenDigits);
                    } else if ((current == BarClass || current == SemicolonClass) && afterDigit
                               && order >= 0) {
                        to = state(current == BarClass ? 11 : 12, unsigned(order), tenDigits);
                    } else if (current == MinusClass && (last == 0 || last == 11 || last == 12)) {
                        to = state(13, seen, tenDigits);
                    }
                    next[from * 8 + current] = static_cast<unsigned char>(to);
                }
            }
            for (unsigned current = 0; current < 8; ++current)
                next[broken * 8 + current] = static_cast<unsigned char>(broken);
            for (unsigned from = 0; from <= broken; ++from) {
                for (unsigned pair = 0; pair < 64; ++pair)
                    nextTwo[from * 64 + pair] = next[next[from * 8 + pair / 8] * 8 + pair % 8];
            }
        }
    };

    // check over a long stored line in `lanes` pieces side by side, each
    // cut after a separator and started in the state the piece before it
    // should end in: true when every piece ended in the state its
    // successor started in, `wellFormed` then told. False when a guess
    // missed (a garbled line, or one with a number of ten digits).
    static constexpr int lanes = 4;
    static bool checkInLanes(const char *line, int size, bool *wellFormed);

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
    // One table step per two characters, without a branch on the data (see
    // Transitions). Only a number of ten digits may be out of range: a line
    // with one is checked again number by number.
    static constexpr Transitions table;
    const Chars start = chars;
    // A copy of its own keeps the reader in registers.
    Chars line = chars;
    unsigned state = 0;
    int semicolons = 0;
    while (!line.atEnd()) {
        const unsigned first = charClass(line.peek());
        line.next();
        semicolons += first == SemicolonClass;
        if (line.atEnd()) {
            state = table.next[state * 8 + first];
            break;
        }
        const unsigned second = charClass(line.peek());
        line.next();
        semicolons += second == SemicolonClass;
        state = table.nextTwo[state * 64 + first * 8 + second];
    }
    chars = line;
    if (!table.accepting[state])
        return false;
    if (table.longNumber[state]) {
        Chars again = start;
        return checkExactly(again, steps);
    }
    if (steps)
        *steps = semicolons + 1;
    return true;
}

#endif // SCANLINECODEC_H
