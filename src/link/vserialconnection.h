#ifndef VSERIALCONNECTION_H
#define VSERIALCONNECTION_H

#include "vconnection.h"

#include <QSerialPort>

// The link over a serial port (the scanner's USB virtual COM port), 8N1,
// no flow control, RTS and DTR on. A port whose device goes (the scanner
// switched off, its adapter removed, the other end of a pty closed) is
// closed at once and reported by connectionFailed, as a TCP link that the
// other end closed.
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
    // The port's last error (a missing or busy device among them); after
    // the device went, the error that told it, until the next open.
    QSerialPort::SerialPortError portError() const;
    // Whether the error of an open port means that its device has gone.
    static bool meansDeviceGone(QSerialPort::SerialPortError error);

    // Stores the rate and applies it, both directions, to the open port.
    bool setBaudRate(int baud);

private:
    void onPortError(QSerialPort::SerialPortError error);

    QSerialPort *m_port;
    // Before the first open the link assumes the scanner's usual rate.
    long m_baudRate = 115200;
    QString m_portName;
    // The error by which the open port's device went; NoError while the
    // link lasts.
    QSerialPort::SerialPortError m_endError = QSerialPort::NoError;
    // While the port is being closed: a flush or close that fails on a
    // device already gone ends nothing more.
    bool m_closing = false;
};

#endif // VSERIALCONNECTION_H
