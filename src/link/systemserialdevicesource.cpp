/*
 * Takes a fresh list of the serial ports from Qt on each call and turns each port into one device
 * entry, keeping Qt's order.
 */
#include "systemserialdevicesource.h"

#include <QSerialPortInfo>

QVector<SerialDeviceInfo> SystemSerialDeviceSource::presentDevices() const
{
    QVector<SerialDeviceInfo> devices;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    devices.reserve(ports.size());
    for (const QSerialPortInfo &port : ports) {
        // One identifier alone does not count: hardwareIdFor is told they exist only when both do.
        const bool hasIds = port.hasVendorIdentifier() && port.hasProductIdentifier();
        devices.append({friendlyNameFor(port.description(), port.portName()), port.description(),
                        hardwareIdFor(hasIds, port.vendorIdentifier(), port.productIdentifier())});
    }
    return devices;
}
