#ifndef TCPEMULATORCHANNEL_H
#define TCPEMULATORCHANNEL_H

#include "emulatorchannel.h"

class QTcpSocket;

// A client that connected over TCP; the channel owns its socket.
class TcpEmulatorChannel : public EmulatorChannel
{
    Q_OBJECT

public:
    explicit TcpEmulatorChannel(QTcpSocket *socket, QObject *parent = nullptr);

    void write(const QByteArray &bytes) override;
    void drop() override;

private:
    QTcpSocket *m_socket;
};

#endif // TCPEMULATORCHANNEL_H
