#ifndef VSERIALCONNECTION_H
#define VSERIALCONNECTION_H

#include "vconnection.h"

#include <QSerialPort>

// The link over a serial port (the scanner's USB virtual COM port), 8N1,
// no flow control, RTS and DTR on.
class VSerialConnection : public VConnection
{
    Q_OBJECT

public:
    explicit VSerialConnection(QObject *parent = nullptr);
    ~VSerialConnection() override;

    using VConnection::open;
    bool open(const QString &device, long extra) override;
    void close() override;
    bool isConnected() const override;
    qlonglong send(const QByteArray &data) override;
    void flush() override;
    VConnectionType connectionType() const override { return SerialConnectionType; }
    QString deviceName() const override { return m_portName; }
    long deviceExtra() const override { return m_baudRate; }
    QString errorString() const override;
    // The port's last error (a missing or busy device among them).
    QSerialPort::SerialPortError portError() const;

    // Stores the rate and applies it, both directions, to the open port.
    bool setBaudRate(int baud);

private:
    QSerialPort *m_port;
    // Before the first open the link assumes the scanner's usual rate.
    long m_baudRate = 115200;
    QString m_portName;
};

#endif // VSERIALCONNECTION_H
