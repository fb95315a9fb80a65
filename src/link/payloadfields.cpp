/*
 * Encodes values as fixed-width text fields that are joined without separators, so a width mistake
 * in one field would shift those after it. Numbers and flags go through hex(), which drops upper
 * digits silently; a caller that must not lose digits asks fits() first. A width or count of zero
 * or less gives an empty field, and nothing is kept between calls.
 */
#include "payloadfields.h"

#include <QStringList>
#include <QVector>
#include <QtGlobal>

QByteArray PayloadFields::hex(qint64 value, int width)
{
    if (width <= 0)
        return QByteArray();
    // Formatting a negative number in base 16 gives "-7d0"; through an
    // unsigned 32-bit value it gives the two's complement the scanner expects.
    const quint32 word = static_cast<quint32>(value);
    // number() writes no leading zeros, so 10 in 4 digits starts as "A" and gets "000" in front.
    QByteArray digits = QByteArray::number(word, 16).toUpper();
    if (digits.size() < width)
        digits.prepend(QByteArray(width - digits.size(), '0'));
    return digits.right(width);
}

bool PayloadFields::fits(qint64 value, int width)
{
    // A negative value never fits, although hex() would still write its two's complement.
    if (width <= 0 || value < 0)
        return false;
    // hex() writes at most the 32 bits of one word.
    return value < (qint64(1) << qMin(4 * width, 32));
}

QByteArray PayloadFields::flag(bool value, int width)
{
    return hex(value ? 1 : 0, width);
}

QByteArray PayloadFields::text(const QString &value, int width)
{
    if (width <= 0)
        return QByteArray();
    QByteArray latin1;
    latin1.reserve(width);
    // Code points, not UTF-16 units: a character stored as a surrogate pair counts once and
    // becomes one "?".
    const QVector<uint> codePoints = value.toUcs4();
    for (const uint codePoint : codePoints) {
        if (latin1.size() == width)
            break;
        latin1.append(codePoint <= 0xFF ? static_cast<char>(codePoint) : '?');
    }
    if (latin1.size() < width)
        latin1.prepend(QByteArray(width - latin1.size(), ' '));
    return latin1;
}

QByteArray PayloadFields::address(const QString &value, const char *fieldName)
{
    const QStringList parts = value.split(QLatin1Char('.'));
    QByteArray field;
    field.reserve(AddressWidth);
    bool malformed = false;
    for (int i = 0; i < AddressPartCount; ++i) {
        // A missing part is not malformed: "10.1" gives "010001000000" without a warning, while
        // the empty part in "10..1" sets off the warning.
        const int part = i < parts.size() ? addressPartValue(parts.at(i)) : 0;
        malformed = malformed || part < 0;
        field += QByteArray::number(qMax(part, 0)).rightJustified(AddressPartWidth, '0');
    }
    if (malformed) {
        qWarning(
            "Address field %s has a part that is not a number from 0 to 255; it is sent as 000",
            fieldName);
    }
    return field;
}

int PayloadFields::addressPartValue(const QString &part)
{
    // toInt() alone would accept a sign or leading spaces, so the digits are checked first;
    // toInt() then clears isNumber on overflow.
    bool isNumber = !part.isEmpty();
    for (const QChar c : part)
        isNumber = isNumber && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const int value = isNumber ? part.toInt(&isNumber, 10) : -1;
    return isNumber && value <= 255 ? value : -1;
}

QByteArray PayloadFields::repeated(const QByteArray &field, int count)
{
    return count > 0 ? field.repeated(count) : QByteArray();
}
