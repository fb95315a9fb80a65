#ifndef LINKFAILURE_H
#define LINKFAILURE_H

#include <QCoreApplication>
#include <QString>

class VConnection;

// What the connection panel tells when a link cannot be opened or is lost:
// which link (the address and port, or the serial device) and why, read off
// the link's last error.
class LinkFailure
{
    Q_DECLARE_TR_FUNCTIONS(LinkFailure)

public:
    // "the sensor at <address>, port <port>" or "the sensor on <device>".
    static QString target(const VConnection &link);
    // Why the last attempt on the link failed, as the end of a sentence;
    // "cancelled" when the user cancelled the attempts.
    static QString reason(const VConnection &link, bool cancelled);

    // A first connection that could not be opened.
    static QString connectFailed(const VConnection &link, bool cancelled);
    // An established link that was lost, while it is being opened again.
    static QString reconnecting(const VConnection &link);
    // A lost link that could not be opened again.
    static QString reconnectFailed(const VConnection &link, bool cancelled);
    // An established link that the scanner closed, and that is not opened
    // again.
    static QString closed(const VConnection &link);
    // A link on which the scanner stopped answering; `served` when it had
    // answered on it before.
    static QString unanswered(const VConnection &link, bool served);
    // A link on which every reply was refused (damaged, or an error status)
    // until the retries ran out.
    static QString unusable(const VConnection &link);
    // The same link, as the application then closes it.
    static QString closedByTheApplication(const VConnection &link);
};

#endif // LINKFAILURE_H
