#ifndef SUPPORT_TRANSMISSIONBOUND_H
#define SUPPORT_TRANSMISSIONBOUND_H

#include "testprogram.h"

// The bound of a wait on a whole transmission of the settings to the
// scanner: twice the shared bound, as the sensor rig gives its own load of a
// configuration.
constexpr int TransmissionBoundMs = 2 * TestProgram::WaitBoundMs;

#endif // SUPPORT_TRANSMISSIONBOUND_H
