#ifndef PAYLOADFIELDS_H
#define PAYLOADFIELDS_H

#include <QByteArray>
#include <QString>

// The fixed-width field encodings of every command payload. A payload is a
// run of fields without separators, so each encoder returns exactly the
// width it is asked for, whatever the value: one character too many or too
// few would shift every later field.
class PayloadFields
{
public:
    enum : int {
        TextWidth = 128,
        AddressPartWidth = 3,
        AddressPartCount = 4,
        AddressWidth = AddressPartWidth * AddressPartCount
    };

    // Upper-case hexadecimal of the value taken as a 32-bit two's-complement
    // number, keeping its last `width` digits: 300 in 2 digits is "2C",
    // -2000 in 4 digits is "F830".
    static QByteArray hex(qint64 value, int width);

    // Whether the value is written by hex() in `width` digits without losing
    // any: from 0 below 16 to the power of width.
    static bool fits(qint64 value, int width);

    // A flag is a hex field holding 1 or 0.
    static QByteArray flag(bool value, int width);

    // Latin-1 text right-aligned with spaces. A longer text keeps its first
    // `width` characters; a character outside Latin-1 becomes one "?".
    static QByteArray text(const QString &value, int width = TextWidth);

    // The first four parts of a dotted address as 3 decimal digits each,
    // "000" for a missing part; parts after the fourth are dropped. A part that
    // is not a decimal number from 0 to 255 is written "000", and the address
    // is reported once as a warning naming `fieldName`.
    static QByteArray address(const QString &value, const char *fieldName);

    // `count` copies of `field`, for the runs of defaults that fill a layout.
    static QByteArray repeated(const QByteArray &field, int count);

private:
    // The part's value, or -1 when it is not a decimal number from 0 to 255.
    static int addressPartValue(const QString &part);
};

#endif // PAYLOADFIELDS_H
