#ifndef SYSTEMSERIALDEVICESOURCE_H
#define SYSTEMSERIALDEVICESOURCE_H

#include "serialdevicesource.h"

// The machine's serial ports as Qt's serial-port information lists them.
class SystemSerialDeviceSource : public SerialDeviceSource
{
public:
    QVector<SerialDeviceInfo> presentDevices() const override;
};

#endif // SYSTEMSERIALDEVICESOURCE_H
