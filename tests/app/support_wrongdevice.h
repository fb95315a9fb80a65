#ifndef SUPPORT_WRONGDEVICE_H
#define SUPPORT_WRONGDEVICE_H

#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// Something at a loopback address that is no scanner: it takes every
// connection and closes it at once, or takes it and never answers.
class WrongDevice : public QObject
{
public:
    enum Behaviour { ClosesAtOnce, Silent };

    explicit WrongDevice(Behaviour behaviour);

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    // Connections taken so far.
    int accepted() const { return m_accepted; }

private:
    void take();

    Behaviour m_behaviour;
    QTcpServer m_server;
    QList<QTcpSocket *> m_held;
    int m_accepted = 0;
};

#endif // SUPPORT_WRONGDEVICE_H
