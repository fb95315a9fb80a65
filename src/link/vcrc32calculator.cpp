/*
 * Constructs the CRC-32 calculator with its base class's default configuration.
 */
#include "vcrc32calculator.h"

VCRC32Calculator::VCRC32Calculator() = default;
