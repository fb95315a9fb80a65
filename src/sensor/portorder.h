#ifndef PORTORDER_H
#define PORTORDER_H

#include <QStringList>

// Order of the entries of a serial-port list ("COM3 [QXR]", "ttyUSB0", ...):
// tagged entries (those with a blank) first, then by the number at the end of
// the port name, then by the whole text. The order is a strict weak ordering,
// so it is safe for std::sort, and the number is compared as digits, so no
// port name can overflow it.
bool portEntryLess(const QString &a, const QString &b);

// A copy of the entries sorted by portEntryLess.
QStringList sortedPortEntries(QStringList entries);

#endif // PORTORDER_H
