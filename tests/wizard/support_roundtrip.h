#ifndef SUPPORT_ROUNDTRIP_H
#define SUPPORT_ROUNDTRIP_H

class SensorRig;

// Checks that something did not happen are made once something that must
// come after it has happened.

// Runs the calls queued so far, then reads the scanner's version through the
// sensor and waits for its answer: whatever the sensor had sent before has
// reached the emulator by then, and its replies have been handled. False on no connection or no
// answer.
bool roundTrip(SensorRig &rig);

#endif // SUPPORT_ROUNDTRIP_H
