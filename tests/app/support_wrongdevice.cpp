/*
 * Accepts TCP connections on loopback and either drops each one or holds it unanswered.
 */
#include "support_wrongdevice.h"

#include <QTcpSocket>

WrongDevice::WrongDevice(Behaviour behaviour) : m_behaviour(behaviour)
{
    connect(&m_server, &QTcpServer::newConnection, this, &WrongDevice::take);
    // Port 0 lets the system pick a free one, read back through port().
    m_server.listen(QHostAddress::LocalHost, 0);
}

void WrongDevice::take()
{
    // One signal may stand for several waiting connections.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_accepted;
        if (m_behaviour == ClosesAtOnce) {
            socket->disconnectFromHost();
            socket->deleteLater();
        } else {
            // Held open, parented to the server: nothing is ever answered.
            m_held.append(socket);
        }
    }
}
