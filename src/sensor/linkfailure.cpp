/*
 * Turns the state of a link into translated sentences for the user. Each message wraps target(),
 * which names the link, and those that give a cause end with a lower-case fragment that carries
 * the full stop. That fragment comes from reason(), which looks at the concrete connection class
 * and its last error when called, or is fixed text. Nothing is stored here, so a message describes
 * the link as it is at the moment of the call.
 */
#include "linkfailure.h"

#include "vethernetconnection.h"
#include "vserialconnection.h"

namespace {

// An empty result means there is no wording for this code, and reason() then falls back to the
// link's own error text.
QString socketReason(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return LinkFailure::tr("the connection was refused.");
    case QAbstractSocket::SocketTimeoutError:
        return LinkFailure::tr("no answer came in time.");
    case QAbstractSocket::NetworkError:
        return LinkFailure::tr("no route leads to the address.");
    case QAbstractSocket::HostNotFoundError:
        return LinkFailure::tr("the address was not found.");
    case QAbstractSocket::RemoteHostClosedError:
        return LinkFailure::tr("the sensor closed the connection.");
    default:
        return QString();
    }
}

QString portReason(QSerialPort::SerialPortError error)
{
    // Asked before the switch, so a code that counts as a removed device never reaches the cases
    // below.
    if (VSerialConnection::meansDeviceGone(error))
        return LinkFailure::tr(
            "the device was removed (the cable pulled or the sensor switched off).");
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return LinkFailure::tr("the device does not exist.");
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
        return LinkFailure::tr("the device is busy or may not be used.");
    default:
        return QString();
    }
}

} // namespace

QString LinkFailure::target(const VConnection &link)
{
    if (link.connectionType() == EthernetConnectionType)
        return tr("the sensor at %1, port %2").arg(link.deviceName()).arg(link.deviceExtra());
    return tr("the sensor on %1").arg(link.deviceName());
}

// A refused TCP connection gives "the connection was refused.", which connectFailed() places after
// "could not connect to the sensor at ..., port ...: ".
QString LinkFailure::reason(const VConnection &link, bool cancelled)
{
    // Cancelling outranks whatever error the link still holds.
    if (cancelled)
        return tr("the attempt was cancelled.");
    QString text;
    if (const auto *tcp = qobject_cast<const VEthernetConnection *>(&link))
        text = socketReason(tcp->socketError());
    else if (const auto *serial = qobject_cast<const VSerialConnection *>(&link))
        text = portReason(serial->portError());
    if (!text.isEmpty())
        return text;
    const QString system = link.errorString();
    if (system.isEmpty())
        return tr("the link could not be opened.");
    //: %1 is the system's own description of the error.
    return tr("the link could not be opened (%1).").arg(system);
}

QString LinkFailure::connectFailed(const VConnection &link, bool cancelled)
{
    // Both texts go into one arg() call, so a "%1" or "%2" inside a device name or system error is
    // not taken for a placeholder of this sentence.
    return tr("The application could not connect to %1: %2")
        .arg(target(link), reason(link, cancelled));
}

QString LinkFailure::reconnecting(const VConnection &link)
{
    return tr("The connection to %1 was lost.").arg(target(link)) + QLatin1Char('\n')
           + tr("Reconnecting...");
}

QString LinkFailure::reconnectFailed(const VConnection &link, bool cancelled)
{
    return tr("The connection to %1 was lost and could not be restored: %2")
        .arg(target(link), reason(link, cancelled));
}

QString LinkFailure::closed(const VConnection &link)
{
    // Passes false because no attempt is cancelled here: the cause comes from the link's error.
    return tr("The connection to %1 was lost: %2").arg(target(link), reason(link, false));
}

QString LinkFailure::unanswered(const VConnection &link, bool served)
{
    // A link that never answered is not called lost. In both cases the link's error is not
    // consulted.
    if (!served)
        return tr("No answer came from %1.").arg(target(link));
    return tr("The connection to %1 was lost: %2")
        .arg(target(link), tr("the sensor stopped answering."));
}

QString LinkFailure::unusable(const VConnection &link)
{
    return tr("No usable answer came from %1.").arg(target(link));
}

QString LinkFailure::closedByTheApplication(const VConnection &link)
{
    return tr("The application closed the connection to %1.").arg(target(link));
}
