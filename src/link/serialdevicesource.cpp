/*
 * Builds the name and hardware id texts that the serial-port listing later searches.
 */
#include "serialdevicesource.h"

QString SerialDeviceSource::friendlyNameFor(const QString &description, const QString &portName)
{
    QString plain = description;
    // portNameOf() takes the first parenthesised text, so "USB (A)" on COM3 must become "USB A
    // (COM3)".
    plain.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return plain + QStringLiteral(" (") + portName + QLatin1Char(')');
}

QString SerialDeviceSource::hardwareIdFor(bool hasIds, quint16 vendorId, quint16 productId)
{
    if (!hasIds)
        return QString();
    return QStringLiteral("VID_%1&PID_%2")
        .arg(vendorId, 4, 16, QLatin1Char('0'))
        .arg(productId, 4, 16, QLatin1Char('0'))
        .toUpper();
}
