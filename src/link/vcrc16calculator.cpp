/*
 * Constructs the CRC-16 calculator with its base class's default configuration.
 */
#include "vcrc16calculator.h"

VCRC16Calculator::VCRC16Calculator() = default;
