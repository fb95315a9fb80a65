#include "vconnection.h"

VConnection::VConnection(QObject *parent)
    : QObject(parent)
{
}

bool VConnection::reopen()
{
    return open(deviceName(), deviceExtra());
}

bool VConnection::open(const QString &device)
{
    return open(device, deviceExtra());
}

void VConnection::deliverReceived(const QByteArray &bytes)
{
    emit info(QStringLiteral("Recv"), QString::fromLatin1(m_receiveMasker.mask(bytes)));
    emit dataReceived(bytes);
}

void VConnection::traceSend(const QByteArray &data)
{
    emit info(QStringLiteral("send"), QString::fromLatin1(m_sendMasker.mask(data)));
}

void VConnection::traceClose()
{
    // A new link starts with fresh frames in both directions.
    m_receiveMasker.reset();
    m_sendMasker.reset();
    emit info(QStringLiteral("close"), QString());
}
