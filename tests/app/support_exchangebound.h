#ifndef SUPPORT_EXCHANGEBOUND_H
#define SUPPORT_EXCHANGEBOUND_H

#include "testprogram.h"

// The bound of a wait on a whole exchange with the scanner: a read or a
// transmission of the settings, a procedure that holds one, or an event
// recording's run of scans. Twice the shared bound, as the sensor rig gives
// its own load of a configuration.
constexpr int ExchangeBoundMs = 2 * TestProgram::WaitBoundMs;

#endif // SUPPORT_EXCHANGEBOUND_H
