/*
 * Supplies the system's serial port listing as a callable and turns a listing into labelled
 * entries for the ports whose description matches the scanner.
 */
#include "portlisting.h"

#include "serialportlisting.h"

PortListing systemPortListing()
{
    return [] {
        return enumerateSerialPorts();
    };
}

QStringList scannerPortEntries(const SerialPortPairs &ports)
{
    const QString description = QStringLiteral("KTR Series");
    const QString tag = QStringLiteral(" [QXR]");
    QStringList entries;
    for (const auto &port : ports) {
        if (port.second.contains(description))
            entries << port.first + tag;
    }
    return entries;
}
