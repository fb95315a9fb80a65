/*
 * Shares between the transports how received bytes are passed on and how traffic is traced. A
 * subclass attaches its device once, and from then on each chunk is traced and then emitted;
 * sending and closing are traced when the subclass calls the helpers.
 */
#include "vconnection.h"

#include <QIODevice>

VConnection::VConnection(QObject *parent) : QObject(parent) {}

bool VConnection::reopen()
{
    return open(deviceName(), deviceExtra());
}

bool VConnection::open(const QString &device)
{
    return open(device, deviceExtra());
}

void VConnection::attachDevice(QIODevice *device)
{
    connect(device, &QIODevice::readyRead, this, [this, device] {
        // A chunk is whatever has arrived so far, so it may hold part of a frame or several.
        const QByteArray bytes = device->readAll();
        if (!bytes.isEmpty())
            deliverReceived(bytes);
    });
    connect(device, &QIODevice::bytesWritten, this, &VConnection::dataSentCount);
}

void VConnection::deliverReceived(const QByteArray &bytes)
{
    // Only the trace text is masked; dataReceived carries the original bytes.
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
