#ifndef SERIALDEVICESOURCE_H
#define SERIALDEVICESOURCE_H

#include <QString>
#include <QVector>

// One present serial device as the platform describes it: a friendly name
// that ends in the port name in parentheses, a description and the device's
// hardware id text ("VID_hhhh&PID_hhhh", empty when unknown).
struct SerialDeviceInfo
{
    QString friendlyName;
    QString description;
    QString hardwareId;
};

// Where the serial-port listing gets the machine's present devices from.
class SerialDeviceSource
{
public:
    virtual ~SerialDeviceSource() = default;
    virtual QVector<SerialDeviceInfo> presentDevices() const = 0;

    // The friendly name of a port: the description without parentheses of
    // its own, then the port name in parentheses.
    static QString friendlyNameFor(const QString &description, const QString &portName);
    // "VID_hhhh&PID_hhhh" (upper-case hex), or empty without both ids.
    static QString hardwareIdFor(bool hasIds, quint16 vendorId, quint16 productId);
};

#endif // SERIALDEVICESOURCE_H
