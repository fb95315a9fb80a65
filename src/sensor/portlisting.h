#ifndef PORTLISTING_H
#define PORTLISTING_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// The serial ports present on the machine as (port name, description) pairs.
using SerialPortPairs = QList<QPair<QString, QString>>;

// A source of the present serial ports; the panel and the device watcher take
// one so that tests can feed them fixed lists.
using PortListing = std::function<SerialPortPairs()>;

// The machine's own listing.
PortListing systemPortListing();

// The entries a port form offers for a listing: the ports whose description
// holds the scanner's "KTR Series" (letter case counts), each labelled with
// its name and " [QXR]", in the listing's order.
QStringList scannerPortEntries(const SerialPortPairs &ports);

#endif // PORTLISTING_H
