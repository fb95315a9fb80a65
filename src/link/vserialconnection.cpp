#include "vserialconnection.h"

#include <QSerialPort>

VSerialConnection::VSerialConnection(QObject *parent)
    : VConnection(parent), m_port(new QSerialPort(this))
{
    attachDevice(m_port);
}

VSerialConnection::~VSerialConnection()
{
    close();
}

bool VSerialConnection::open(const QString &device, long extra)
{
    m_portName = device;
    m_baudRate = extra;
    if (m_port->isOpen())
        m_port->close();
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
    m_port->clear(QSerialPort::AllDirections);
    m_port->close();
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
    return m_port->error();
}

bool VSerialConnection::setBaudRate(int baud)
{
    m_baudRate = baud;
    return m_port->setBaudRate(baud, QSerialPort::AllDirections);
}
