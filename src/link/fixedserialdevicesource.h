#ifndef FIXEDSERIALDEVICESOURCE_H
#define FIXEDSERIALDEVICESOURCE_H

#include "serialdevicesource.h"

// A fixed device list, for tests and for machines without serial ports.
class FixedSerialDeviceSource : public SerialDeviceSource
{
public:
    explicit FixedSerialDeviceSource(const QVector<SerialDeviceInfo> &devices = {});

    void setDevices(const QVector<SerialDeviceInfo> &devices) { m_devices = devices; }
    QVector<SerialDeviceInfo> presentDevices() const override { return m_devices; }

private:
    QVector<SerialDeviceInfo> m_devices;
};

#endif // FIXEDSERIALDEVICESOURCE_H
