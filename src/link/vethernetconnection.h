#ifndef VETHERNETCONNECTION_H
#define VETHERNETCONNECTION_H

#include "vconnection.h"

#include <QAbstractSocket>

class QTcpSocket;

// The link over TCP (IPv4). Opening waits up to a second for the connection.
// An established link that ends without our asking (the peer closed it, or
// the network reset it) is reported as connectionFailed, as a refused
// attempt is.
class VEthernetConnection : public VConnection
{
    Q_OBJECT

public:
    static constexpr long DefaultPort = 10940;
    static constexpr int ConnectTimeoutMs = 1000;

    explicit VEthernetConnection(QObject *parent = nullptr);
    ~VEthernetConnection() override;

    using VConnection::open;
    bool open(const QString &host, long port) override;
    void close() override;
    bool isConnected() const override;
    qlonglong send(const QByteArray &data) override;
    void flush() override;
    VConnectionType connectionType() const override { return EthernetConnectionType; }
    QString deviceName() const override { return m_host; }
    long deviceExtra() const override { return m_port; }
    QString errorString() const override;
    // The socket's last error (a refused or timed-out attempt among them).
    QAbstractSocket::SocketError socketError() const;

private slots:
    void onError(QAbstractSocket::SocketError error);
    void onSocketDisconnected();

private:
    QTcpSocket *m_socket;
    QString m_host;
    long m_port = DefaultPort;
    // Raised by our own close until the socket reports its end, which may
    // come later when written bytes are still going out.
    bool m_closeRequested = false;
};

#endif // VETHERNETCONNECTION_H
