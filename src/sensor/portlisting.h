#ifndef PORTLISTING_H
#define PORTLISTING_H

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// The serial ports present on the machine as (port name, description) pairs.
using SerialPortPairs = QList<QPair<QString, QString>>;

// A source of the present serial ports; the panel and the device watcher take
// one so that tests can feed them fixed lists.
using PortListing = std::function<SerialPortPairs()>;

// The machine's own listing.
PortListing systemPortListing();

#endif // PORTLISTING_H
