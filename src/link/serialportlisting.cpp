/*
 * Lists serial ports by asking a device source and reducing each device to a port name and a
 * description. The installed source is used when there is one, otherwise a temporary system
 * source. The port name is cut from the friendly name, and known hardware ids replace the device's
 * own description.
 */
#include "serialportlisting.h"

#include "serialdevicesource.h"
#include "systemserialdevicesource.h"

namespace {

// Returned by reference so that installSerialDeviceSource() can assign to it. It starts out null,
// which selects the system source.
std::shared_ptr<const SerialDeviceSource> &installedSource()
{
    static std::shared_ptr<const SerialDeviceSource> source;
    return source;
}

// The port name between the parentheses of a friendly name, or empty when
// the name is too short or names no port.
QString portNameOf(const QString &friendlyName)
{
    // A bare "(COM1)" has six characters and is rejected too; some text must precede the
    // parentheses.
    if (friendlyName.size() <= 6)
        return QString();
    const int open = friendlyName.indexOf(QLatin1Char('('));
    if (open < 0)
        return QString();
    const int close = friendlyName.indexOf(QLatin1Char(')'), open + 1);
    if (close < 0)
        return QString();
    // In "USB Device (COM3)" the parentheses are at 11 and 16, so four characters from 12 give
    // "COM3".
    return friendlyName.mid(open + 1, close - open - 1);
}

QString descriptionOf(const SerialDeviceInfo &device)
{
    // When both ids match, the later rule wins.
    QString description = device.description;
    // The match is case-sensitive and relies on the upper-case ids that hardwareIdFor() produces.
    if (device.hardwareId.contains(QLatin1String("VID_2E6A&PID_0000")))
        description = QStringLiteral("KTR Series USB Device Driver");
    if (device.hardwareId.contains(QLatin1String("VID_3B07&PID_0021")))
        description = QStringLiteral("TLM USB Device Driver");
    return description;
}

} // namespace

QList<QPair<QString, QString>> enumerateSerialPorts(const SerialDeviceSource &source)
{
    QList<QPair<QString, QString>> ports;
    const QVector<SerialDeviceInfo> devices = source.presentDevices();
    for (const SerialDeviceInfo &device : devices) {
        const QString portName = portNameOf(device.friendlyName);
        // Also drops a name with empty parentheses.
        if (portName.isEmpty())
            continue;
        ports.append(qMakePair(portName, descriptionOf(device)));
    }
    return ports;
}

QList<QPair<QString, QString>> enumerateSerialPorts()
{
    if (const auto &source = installedSource())
        return enumerateSerialPorts(*source);
    return enumerateSerialPorts(SystemSerialDeviceSource());
}

void installSerialDeviceSource(std::shared_ptr<const SerialDeviceSource> source)
{
    installedSource() = std::move(source);
}
