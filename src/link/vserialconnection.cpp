#include "vserialconnection.h"

#include <QScopedValueRollback>
#include <QSerialPort>
#include <QtDebug>

VSerialConnection::VSerialConnection(QObject *parent)
    : VConnection(parent), m_port(new QSerialPort(this))
{
    attachDevice(m_port);
    connect(m_port, &QSerialPort::errorOccurred, this, &VSerialConnection::onPortError);
}

VSerialConnection::~VSerialConnection()
{
    close();
}

bool VSerialConnection::open(const QString &device, long extra)
{
    m_portName = device;
    m_baudRate = extra;
    m_endError = QSerialPort::NoError;
    if (m_port->isOpen()) {
        const QScopedValueRollback<bool> closing(m_closing, true);
        m_port->close();
    }
    m_port->setPortName(device);
    if (!m_port->open(QIODevice::ReadWrite))
        return false;
    m_port->setBaudRate(static_cast<qint32>(extra), QSerialPort::AllDirections);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // Some ports (a pty, several USB bridges) have no modem lines; a failure
    // to raise them is no reason to refuse the link.
    m_port->setRequestToSend(true);
    m_port->setDataTerminalReady(true);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    m_port->setSettingsRestoredOnClose(false);
    QT_WARNING_POP
    emit connected();
    return true;
}

void VSerialConnection::close()
{
    traceClose();
    if (!m_port->isOpen())
        return;
    {
        const QScopedValueRollback<bool> closing(m_closing, true);
        m_port->clear(QSerialPort::AllDirections);
        m_port->close();
    }
    emit disconnected();
}

bool VSerialConnection::isConnected() const
{
    return m_port->isOpen();
}

qlonglong VSerialConnection::send(const QByteArray &data)
{
    traceSend(data);
    return m_port->write(data);
}

void VSerialConnection::flush()
{
    m_port->flush();
}

QString VSerialConnection::errorString() const
{
    return m_port->errorString();
}

QSerialPort::SerialPortError VSerialConnection::portError() const
{
    return m_endError != QSerialPort::NoError ? m_endError : m_port->error();
}

bool VSerialConnection::meansDeviceGone(QSerialPort::SerialPortError error)
{
    // The port's notifier told that it could be read or written, and then
    // it could not: on a raw port that is a hang-up (the device removed, the
    // other end of a pty closed), not a byte that has yet to come.
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        return true;
    default:
        return false;
    }
}

void VSerialConnection::onPortError(QSerialPort::SerialPortError error)
{
    // Errors of an open that fails are the open's result, and a port
    // without modem lines refuses RTS and DTR: neither ends a link.
    if (m_closing || !m_port->isOpen() || !meansDeviceGone(error))
        return;
    // The port keeps its notifiers after such an error and would report it
    // again at every turn of the event loop: it is closed now. The link is
    // reported closed, as a TCP link is, once nothing of it is left open.
    m_endError = error;
    qInfo().noquote() << "The serial device" << m_portName << "has gone:" << error;
    {
        const QScopedValueRollback<bool> closing(m_closing, true);
        m_port->close();
    }
    emit connectionFailed();
}

bool VSerialConnection::setBaudRate(int baud)
{
    m_baudRate = baud;
    return m_port->setBaudRate(baud, QSerialPort::AllDirections);
}
