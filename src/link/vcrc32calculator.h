#ifndef VCRC32CALCULATOR_H
#define VCRC32CALCULATOR_H

#include "vtablecrc.h"

// The 32-bit CRC of configuration dumps. Its defaults are the reflected
// polynomial 0x04C11DB7 with initial value 0 and no final inversion (not the
// usual CRC-32); the check value of "123456789" is "2DFD2D88".
class VCRC32Calculator : public VTableCrc<quint32, 0xEDB88320u, 0x04C11DB7u>
{
public:
    VCRC32Calculator();
};

#endif // VCRC32CALCULATOR_H
