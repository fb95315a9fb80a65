#ifndef SERIALPORTLISTING_H
#define SERIALPORTLISTING_H

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class SerialDeviceSource;

// The present serial ports as (port name, description) pairs in the order
// the source lists them. Scanner ports carry the scanner driver's
// description; devices whose friendly name names no port are left out.
QList<QPair<QString, QString>> enumerateSerialPorts();
QList<QPair<QString, QString>> enumerateSerialPorts(const SerialDeviceSource &source);

// Replaces the source that enumerateSerialPorts() asks; null restores the
// machine's own ports. GUI thread only.
void installSerialDeviceSource(std::shared_ptr<const SerialDeviceSource> source);

#endif // SERIALPORTLISTING_H
