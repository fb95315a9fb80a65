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
bool ScanLineCodec::checkChars(Chars &chars, int *steps)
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

#endif // SCANLINECODEC_H
