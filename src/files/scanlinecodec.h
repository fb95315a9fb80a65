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
    enum CharClass : unsigned {
        DigitClass,
        BarClass,
        SemicolonClass,
        MinusClass,
        OtherClass,
        StartClass
    };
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
    // Bit previous * 8 + current is set where `current` may follow
    // `previous`.
    static constexpr quint64 follows(unsigned previous, unsigned current)
    {
        return quint64(1) << (previous * 8 + current);
    }
    static constexpr quint64 followers()
    {
        return follows(StartClass, DigitClass) | follows(StartClass, MinusClass)
               | follows(DigitClass, DigitClass) | follows(DigitClass, BarClass)
               | follows(DigitClass, SemicolonClass) | follows(BarClass, DigitClass)
               | follows(BarClass, MinusClass) | follows(SemicolonClass, DigitClass)
               | follows(SemicolonClass, MinusClass) | follows(MinusClass, DigitClass);
    }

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
    // Each character is checked against the one before it, without a branch
    // that depends on the data: digits, "|" and ";" between numbers, "-"
    // before one. Separators alternate "|", ";", "|" … "|" when there are
    // intensities, and are ";" alone when there are none. Only a number of
    // ten digits may be out of range: a line with one is checked again
    // number by number.
    const Chars start = chars;
    // A copy of its own keeps the reader in registers.
    Chars line = chars;
    unsigned previous = StartClass;
    unsigned lastSeparator = OtherClass;
    unsigned wellFormed = 1;
    unsigned sameSeparatorTwice = 0;
    unsigned longNumber = 0;
    int run = 0;
    int bars = 0;
    int semicolons = 0;
    constexpr quint64 allowed = followers();
    for (; !line.atEnd(); line.next()) {
        const unsigned current = charClass(line.peek());
        wellFormed &= unsigned(allowed >> (previous * 8 + current)) & 1u;
        run = current == DigitClass ? run + 1 : 0;
        longNumber |= unsigned(run >= 10);
        const bool separator = current == BarClass || current == SemicolonClass;
        sameSeparatorTwice |= unsigned(separator && current == lastSeparator);
        lastSeparator = separator ? current : lastSeparator;
        bars += current == BarClass;
        semicolons += current == SemicolonClass;
        previous = current;
    }
    wellFormed &= unsigned(previous == DigitClass);
    if (bars > 0)
        wellFormed &= unsigned(bars == semicolons + 1 && !sameSeparatorTwice);
    if (!wellFormed)
        return false;
    chars = line;
    if (longNumber) {
        Chars again = start;
        return checkExactly(again, steps);
    }
    if (steps)
        *steps = semicolons + 1;
    return true;
}

#endif // SCANLINECODEC_H
