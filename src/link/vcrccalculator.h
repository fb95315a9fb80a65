#ifndef VCRCCALCULATOR_H
#define VCRCCALCULATOR_H

#include <QByteArray>
#include <QtGlobal>

// A table-driven CRC whose result is text: upper-case hexadecimal digits,
// zero-padded on the left to the width the caller asks for.
class VCRCCalculator
{
public:
    // Mode 1 is the reflected (least significant bit first) algorithm; any
    // other value selects the non-reflected one.
    enum Mode : int { NormalMode = 0, ReflectedMode = 1 };

    virtual ~VCRCCalculator() = default;

    // Sets the algorithm and rebuilds the table. The initial value is cut to
    // the register width of the calculator.
    virtual void configure(int mode, quint32 init, bool invert, bool byteSwap) = 0;

    // The checksum of data as hexadecimal text, at least width characters
    // long (never cut).
    virtual QByteArray checksum(const QByteArray &data, int width) const = 0;

protected:
    VCRCCalculator() = default;
    VCRCCalculator(const VCRCCalculator &) = default;
    VCRCCalculator &operator=(const VCRCCalculator &) = default;
};

#endif // VCRCCALCULATOR_H
