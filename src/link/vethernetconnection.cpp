#include "vethernetconnection.h"

#include <QTcpSocket>
#include <QtDebug>

#include <utility>

VEthernetConnection::VEthernetConnection(QObject *parent)
    : VConnection(parent), m_socket(new QTcpSocket(this))
{
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    attachDevice(m_socket);
    connect(m_socket, &QTcpSocket::connected, this, &VConnection::connected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &VEthernetConnection::onError);
    connect(m_socket, &QTcpSocket::disconnected, this, &VEthernetConnection::onSocketDisconnected);
}

VEthernetConnection::~VEthernetConnection()
{
    close();
}

bool VEthernetConnection::open(const QString &host, long port)
{
    m_host = host;
    m_port = port;
    m_closeRequested = true;
    m_socket->abort();
    m_socket->close();
    m_closeRequested = false;
    if (port < 0 || port > 65535)
        return false;
    m_socket->connectToHost(host, static_cast<quint16>(port), QIODevice::ReadWrite,
                            QAbstractSocket::IPv4Protocol);
    if (!m_socket->waitForConnected(ConnectTimeoutMs))
        return false;
    // Each request is one small frame that the scanner answers before the
    // next leaves: it goes out at once, never held back to be merged.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return true;
}

void VEthernetConnection::close()
{
    traceClose();
    // A socket stays "open" after a failed attempt; only an established link
    // counts as one to report closed.
    const bool wasConnected = m_socket->state() == QAbstractSocket::ConnectedState;
    if (m_socket->isOpen()) {
        m_closeRequested = m_socket->state() != QAbstractSocket::UnconnectedState;
        m_socket->disconnectFromHost();
        m_socket->close();
    }
    if (wasConnected)
        emit disconnected();
}

bool VEthernetConnection::isConnected() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

qlonglong VEthernetConnection::send(const QByteArray &data)
{
    traceSend(data);
    return m_socket->write(data);
}

void VEthernetConnection::flush()
{
    m_socket->flush();
}

QString VEthernetConnection::errorString() const
{
    return m_socket->errorString();
}

QAbstractSocket::SocketError VEthernetConnection::socketError() const
{
    return m_socket->error();
}

void VEthernetConnection::onError(QAbstractSocket::SocketError error)
{
    // Refused, unknown host and access errors end the attempt. A remote close
    // ends an established link: it is reported once the socket has gone to
    // its unconnected state (onSocketDisconnected), so that whoever handles
    // the report sees the link closed. Time-outs are left to the protocol's
    // reply time-outs.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::SocketAccessError:
        emit connectionFailed();
        break;
    default:
        break;
    }
}

void VEthernetConnection::onSocketDisconnected()
{
    if (std::exchange(m_closeRequested, false))
        return;
    // The owner of the link tells its loss; here it is traced only.
    qInfo() << "The link to" << m_host << m_port << "was closed by the other end";
    emit connectionFailed();
}
