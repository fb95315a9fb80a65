#ifndef VCRC16CALCULATOR_H
#define VCRC16CALCULATOR_H

#include "vtablecrc.h"

// The 16-bit CRC of the scanner's frames and of the project files. With its
// defaults (reflected, initial value 0, no final inversion) it is the
// CRC-16/KERMIT; the check value of "123456789" is "2189".
class VCRC16Calculator : public VTableCrc<quint16, 0x8408, 0x1021>
{
public:
    VCRC16Calculator();
};

#endif // VCRC16CALCULATOR_H
