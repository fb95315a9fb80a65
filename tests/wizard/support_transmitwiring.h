#ifndef SUPPORT_TRANSMITWIRING_H
#define SUPPORT_TRANSMITWIRING_H

class SafetySensor;
class TransmitWidget;

// Connects the sensor object's write signals to the transmission page as
// the wizard does while its last step is shown: each step signal to the
// complete or fail slot of the same step, the counts straight to the
// progress slots.
void wireTransmission(SafetySensor &sensor, TransmitWidget &page);

#endif // SUPPORT_TRANSMITWIRING_H
