#ifndef CONNECTIONWIDGET_H
#define CONNECTIONWIDGET_H

#include "operationprogress.h"
#include "portlisting.h"
#include "vethernetconnection.h"
#include "vserialconnection.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <functional>

class EthernetConnectionWidget;
class QEventLoop;
class SerialConnectionWidget;

// Turns the connect and disconnect requests of the two connection forms into
// an opened or closed link to the scanner. It owns the one serial and the one
// TCP link of the process, opens the chosen one with a bounded, cancellable
// number of attempts under its progress box, reports the outcome, reconnects
// a TCP link that fails and fills the serial form's port list.
class ConnectionWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DefaultSerialRetries = 40;
    static constexpr int DefaultEthernetRetries = 30;
    // A link opened again and lost within this time did not serve.
    static constexpr int QuickLossMs = 2000;
    static constexpr int SerialPauseMs = 500;
    static constexpr int EthernetPauseMs = 1000;

    explicit ConnectionWidget(QWidget *parent = nullptr);
    ~ConnectionWidget() override;

    void setSerialWidget(SerialConnectionWidget *form);
    void setEthernetWidget(EthernetConnectionWidget *form);
    void setBusyIndicator(QWidget *widget);
    void setSerialBaudRate(int baud);
    void setEthernetAddress(const QString &address);
    void setEthernetPort(int port);
    void setConnectionType(int kind);
    // The pauses between two connection attempts (SerialPauseMs and
    // EthernetPauseMs unless set).
    void setRetryPauses(int serialMs, int ethernetMs);
    bool isSerialType() const { return m_kind == SerialKind; }
    bool isEthernetType() const { return m_kind != SerialKind; }
    void connectByType(int kind);
    // A disconnect the user asked for; nothing happens while the guard
    // refuses it.
    void disconnectCurrent();
    // Asked before a disconnect the user asked for (disconnectCurrent or a
    // form's Disconnect button); true keeps the link as it is. A link that
    // fails is never kept.
    void setDisconnectGuard(std::function<bool()> refuse);
    // Asked when the established link fails (the scanner closed it): true
    // when procedures run on the link that a link opened again would find
    // in the middle of their work; the panel then does not connect again
    // but reports connexionDropped, for the owner to end them.
    void setLinkLossOwner(std::function<bool()> owned);
    // Asked when a link fails: whether the scanner answered on it since it
    // was opened. A link that never served is one more failed attempt of
    // the connect: it counts against the attempts whenever it is lost, and
    // when no link of a connect ever served, its failure is told as a
    // connect that failed. Without the check every link counts as serving.
    void setLinkServedCheck(std::function<bool()> served);
    void setSerialConnected(bool connected);
    void rescanAndSelect(const QString &port);

    // Where the rescan gets the present serial ports; the machine's listing
    // unless replaced.
    void setPortListing(PortListing listing);

    bool isConnecting() const { return m_loopLink != nullptr; }
    VConnection *currentConnection() const { return m_current; }
    VSerialConnection *serialConnection() { return &m_serial; }
    VEthernetConnection *ethernetConnection() { return &m_tcp; }
    OperationProgress *progressBox() { return &m_progress; }

signals:
    void connexionReady(VConnection *connection);
    void connexionLost(VConnection *connection);
    // A connect that failed: the message names the link (address and port,
    // or device) and why, and whether it was a lost link opened again.
    void connexionError(const QString &message);
    // A lost link is about to be opened again (emitted before connexionLost),
    // and the attempts to do so have ended, whatever their outcome (after
    // connexionReady or connexionError). The two come in pairs.
    void reconnectPending();
    void reconnectEnded();
    // The established link failed under procedures of the owner (see
    // setLinkLossOwner): it is not opened again.
    void connexionDropped(VConnection *connection);
    void error(const QString &header, const QString &message);
    void warning(const QString &header, const QString &message);
    void information(const QString &header, const QString &message);

public slots:
    void closeTcpDevice();
    void rescanPressed();
    void serialConnectPressed(bool connection, const QString &device, long baude);
    void ethernetConnectPressed(bool connection, const QString &device, unsigned short port);
    void deviceConnected(VConnection *con);
    void deviceConnectFailed(VConnection *con);
    void disconnectEthernet();
    void disconnectSerial();
    void cancelOperation();
    void lostEthernet();
    void lostSerial();

private:
    enum LinkKind : int { SerialKind = 0, EthernetKind = 1 };

    struct LoopPlan
    {
        VConnection *link;
        QString device;
        long extra;
        int defaultRetries;
        int pauseMs;
    };

    void connectLink(const LoopPlan &plan);
    bool runConnectLoop(const LoopPlan &plan);
    void pause(int ms);
    bool refuseWhileConnecting(VConnection *requested);
    bool isDisconnectRefused() const;
    void showBusy(bool busy);
    void setFormsIdle(VConnectionType type);
    void handleLinkFailure(VConnection *link, LinkKind kind);
    bool linkServed() const;
    // Tells the end of a connect that failed: its signal and one line on
    // the terminal.
    void tellConnectFailure(VConnection *link);
    void reconnect(LinkKind kind);
    static int connectionRetries(int defaultCount);

    QPointer<EthernetConnectionWidget> m_ethernetForm;
    QPointer<SerialConnectionWidget> m_serialForm;
    VConnection *m_current = nullptr;
    QPointer<QWidget> m_busy;
    bool m_cancel = false;
    // While a lost link is being opened again.
    bool m_reconnecting = false;
    // A link of the present connect served (see setLinkServedCheck); a
    // connect of the user's own starts without.
    bool m_connectServed = false;
    // Since a lost link was opened again; invalid after a connect of the
    // user's own.
    QElapsedTimer m_restoredAt;
    // Links opened again and lost at once, in a row: a scanner that takes
    // the link and drops it at every request is given up after as many of
    // these as a connect has attempts.
    int m_quickLosses = 0;
    int m_serialPauseMs = SerialPauseMs;
    int m_ethernetPauseMs = EthernetPauseMs;
    int m_kind = SerialKind;
    VConnection *m_loopLink = nullptr;
    // The connect loops begun so far.
    int m_connectsRun = 0;
    QEventLoop *m_pauseLoop = nullptr;
    bool m_rescanPending = false;
    PortListing m_listing;
    std::function<bool()> m_disconnectGuard;
    std::function<bool()> m_linkLossOwner;
    std::function<bool()> m_linkServedCheck;
    OperationProgress m_progress;
    VSerialConnection m_serial;
    VEthernetConnection m_tcp;
};

#endif // CONNECTIONWIDGET_H
