#ifndef CLOSESEQUENCE_H
#define CLOSESEQUENCE_H

#include <QObject>
#include <QPointer>

class ConnectionController;
class ConnectionHost;
class SafetySensor;
class ShutdownHost;

// Decides what a close request of the main window does. A close in edition
// while connected first returns the scanner to its normal mode and closes
// again once that has ended, or once the box that tells the link's end has
// been asked for when the link ended meanwhile; a close while a
// transmission to the scanner runs is refused with the reason; every other
// close asks about unsaved edits, ends the waits that have no box of their
// own (told in one box), then hides the window, closes the link and saves
// the window settings. From the request on, a link that ends is told at
// once, not opened again.
class CloseSequence : public QObject
{
    Q_OBJECT

public:
    CloseSequence(ConnectionController *controller, SafetySensor *sensor,
                  ConnectionHost *connectionHost, ShutdownHost *shutdownHost,
                  QObject *parent = nullptr);

    // True when the window may close now.
    bool handleCloseRequest();

    bool isCloseRequested() const { return m_closeRequested; }
    bool isReadyToClose() const { return m_readyToClose; }

private slots:
    void onLinkReady();
    void onLinkReleased(bool failed);
    void onDisconnectionFinished();
    void onLinkEndTold();

private:
    void setCloseUnderWay(bool underWay);

    QPointer<ConnectionController> m_controller;
    QPointer<SafetySensor> m_sensor;
    ConnectionHost *m_connectionHost;
    ShutdownHost *m_shutdownHost;
    // A close waits for the scanner's return to normal mode.
    bool m_closeRequested = false;
    // The scanner has been left or lost: a close needs no disconnection.
    bool m_readyToClose = false;
    // A close request waits for the scanner's return to normal operation
    // (its decision returned without closing).
    bool m_waitingForScanner = false;
};

#endif // CLOSESEQUENCE_H
