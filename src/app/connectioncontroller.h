#ifndef CONNECTIONCONTROLLER_H
#define CONNECTIONCONTROLLER_H

#include "connectionhost.h"
#include "portlisting.h"
#include "sensorwaithold.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ConnectionWidget;
class Prompts;
class DisconnectionMachine;
class SafetySensor;
class SettingsCollectionMachine;
class VConnection;
class QWidget;

// Connects the main window to a scanner and lets it go. The connection panel
// opens the link; this controller binds it to the sensor, reads and checks
// the scanner's version and, whenever the link ends, takes the scanner out of
// its setting mode when it still can, stops every procedure and leaves the
// window cleanly offline with the matching warning. The window's own steps
// go through its ConnectionHost. The window connects the panel's, the
// sensor's and the disconnection machine's reports to the slots of the same
// names.
class ConnectionController : public QObject
{
    Q_OBJECT

public:
    ConnectionController(ConnectionWidget *panel, SafetySensor *sensor, ConnectionHost *host,
                         QWidget *dialogParent, QObject *parent = nullptr);
    ~ConnectionController() override;

    void setDisconnectionMachine(DisconnectionMachine *machine);
    void setCollectionMachine(SettingsCollectionMachine *machine);
    // The boxes the controller shows; null for the installed prompts.
    void setPrompts(Prompts *prompts);
    // Where a device change looks for the serial port in use.
    void setPortListing(PortListing listing);

    // From the close request of the window on (its questions, the return
    // to normal operation) until it is given up: a link that ends meanwhile
    // is not opened again (see leavesLinkLossToProcedures).
    void setCloseUnderWay(bool underWay);

    bool isOpeningFromWelcome() const { return m_openingFromWelcome; }
    bool isDisconnecting() const;
    // Whether a procedure on the link, or a close of the window, reports
    // the link's end itself; the connection panel then leaves a link the
    // scanner closed to it.
    bool leavesLinkLossToProcedures() const;

signals:
    // A link was bound to the sensor.
    void linkReady();
    // The link is gone and the window offline; `failed` for a link that
    // never came up or vanished under the window.
    void linkReleased(bool failed);
    // The disconnection procedure ended and its cleanup ran, or the link's
    // end ended it and has been told.
    void disconnectionFinished();
    // The box that tells how the link ended has been asked for, the link
    // released.
    void linkEndTold();

public slots:
    void connectToSerialSensor(const QString &port, long baud);
    void connectToEthernetSensor(const QString &address, quint16 port);
    void connexionReady(VConnection *connection);
    void connexionLost(VConnection *connection);
    void connexionLostProcessing(bool askIfNM = false);
    // The scanner closed the link under a procedure of the configuration.
    void connexionDropped(VConnection *connection);
    // The panel's message naming the link that failed and why.
    void connexionError(const QString &message);
    void showConnectFailure();
    void connectionRetryErrorDetected();
    void notifyStrangeError();
    // A component's error report: a warning box titled with its header.
    void notifyError(const QString &header, const QString &message);
    // A reply the protocol could not take; a CRC error while connected ends
    // the connection.
    void notifyProtocolError(const QString &error);
    void onVersionRead(const QList<QByteArray> &version);
    void onVersionReadFailed();
    void onVersionTypeFailed();
    void handleDeviceChange();
    void startDisconnection();
    void cleanUpAfterDisconnection();
    void finishDisconnectMachine();
    // A close of the window that needs no disconnection procedure: the
    // waits with no box of their own are given up, the link closed and the
    // end told, before the window goes.
    void giveUpWaitsAtClose();

private:
    void warn(const QString &text);
    Prompts &boxes() const;
    // "Communication with sensor failed.", the read's line, the restart.
    static QString communicationFailed(const QString &readLine);
    // The line a box about the link's end adds when a read into the editor
    // ended with the link without changing it (a line break first), or
    // nothing. Taken once per read: asked before the link is released.
    QString unappliedReadLine();
    // What the link's end stopped and left in doubt: the host's writes, then
    // a login the scanner had not answered. Taken before the link is
    // released, which ends them.
    LinkEndWriteFailure takeLinkEndFailure();
    static QString loginUnansweredText();
    // The user's Disconnect or close ends the waits that have no box of
    // their own: their requests are given up now.
    void giveUpWaits();
    // What ended with the waits given up, once: each wait, the scanner's
    // return to normal operation when it answered, and what is left in
    // doubt; nothing when none was given up. Taken before the link is
    // released, which ends the doubts.
    QString takeGivenUpEnd(bool returnedToNormal);
    bool serialPortVanished() const;
    void stopProcedures();
    // Runs a connect the welcome page asked for.
    void connectFromWelcome(bool serial, const std::function<void()> &connect);
    // The welcome page, whatever ended the link.
    void backToWelcome();
    // A failed connect of the welcome page leaves the window as a clean
    // start shows it: offline, on the welcome page, no mode entered.
    void returnToWelcomeOffline();
    // A link the sensor still holds but that no longer answers.
    void releaseDeadLink();
    // A link that failed under the window and is not opened again: the
    // welcome page, and the warning naming the link and why; a write the
    // scanner refused until the window gave the link up is told with
    // closedAfterRefusals instead.
    void endDeadLink(const QString &why, const QString &closedAfterRefusals);
    // Boxes wait while a lost link is opened again: the panel's busy window
    // would stand over them.
    void holdBoxesWhileReconnecting();
    void releaseHeldBoxes();

    QPointer<ConnectionWidget> m_panel;
    QPointer<SafetySensor> m_sensor;
    ConnectionHost *m_host;
    QPointer<QWidget> m_dialogParent;
    QPointer<DisconnectionMachine> m_disconnection;
    QPointer<SettingsCollectionMachine> m_collection;
    PortListing m_listing;
    Prompts *m_prompts = nullptr;
    bool m_openingFromWelcome = false;
    bool m_closeUnderWay = false;
    // From the start of the disconnection procedure to its end; a machine
    // only counts as running once the event loop has started it.
    bool m_disconnecting = false;
    // Keeps a version read from being checked again while one of the
    // checks' boxes is open.
    bool m_checkingVersion = false;
    // The prompts holding their boxes for the reconnect under way; a set
    // that went meanwhile is not released.
    QList<QPointer<Prompts>> m_heldBoxes;
    // The scanner's version was read and accepted on the link now bound.
    bool m_linkServed = false;
    // Why the link just dropped under the procedures ended, while they are
    // told.
    QString m_droppedLink;
    // The waits the user's Disconnect or close gave up, until their end is
    // told; the link's end tells it when it comes first.
    QList<SensorWaitHold::Wait> m_givenUp;
};

#endif // CONNECTIONCONTROLLER_H
