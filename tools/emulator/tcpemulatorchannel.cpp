/*
 * Carries an emulator channel over a TCP socket, passing received bytes on in whatever pieces
 * readyRead delivers, so one request may arrive split or joined with another.
 */
#include "tcpemulatorchannel.h"

#include <QTcpSocket>

TcpEmulatorChannel::TcpEmulatorChannel(QTcpSocket *socket, QObject *parent)
    : EmulatorChannel(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    // Each write is meant to leave as one chunk, now.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this,
            [this] { emit bytesArrived(m_socket->readAll()); });
    connect(m_socket, &QTcpSocket::disconnected, this, &EmulatorChannel::closed);
}

void TcpEmulatorChannel::write(const QByteArray &bytes)
{
    m_socket->write(bytes);
    // write() only queues; flush() sends what it can without waiting for the event loop.
    m_socket->flush();
}

void TcpEmulatorChannel::drop()
{
    m_socket->abort();
    emit closed();
}
