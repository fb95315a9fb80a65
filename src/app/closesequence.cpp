#include "closesequence.h"

#include "connectioncontroller.h"
#include "connectionhost.h"
#include "safetysensor.h"
#include "shutdownhost.h"

CloseSequence::CloseSequence(ConnectionController *controller, SafetySensor *sensor,
                             ConnectionHost *connectionHost, ShutdownHost *shutdownHost,
                             QObject *parent)
    : QObject(parent), m_controller(controller), m_sensor(sensor), m_connectionHost(connectionHost),
      m_shutdownHost(shutdownHost)
{
    Q_ASSERT(controller && sensor && connectionHost && shutdownHost);
    connect(controller, &ConnectionController::linkReady, this, &CloseSequence::onLinkReady);
    connect(controller, &ConnectionController::linkReleased, this, &CloseSequence::onLinkReleased);
    connect(controller, &ConnectionController::disconnectionFinished, this,
            &CloseSequence::onDisconnectionFinished);
    connect(controller, &ConnectionController::linkEndTold, this, &CloseSequence::onLinkEndTold);
}

bool CloseSequence::handleCloseRequest()
{
    // Only a write to the scanner holds the window: the Transmit step
    // stays checked on the other pages, and an FoE save is over before a
    // close can come.
    if (m_shutdownHost->refuseDuringTransmission())
        return false;
    // The close already asked for is under way; stopping the procedure now
    // would lose it.
    if (m_closeRequested && m_controller && m_controller->isDisconnecting())
        return false;
    // Decided anew from here; it goes on by itself.
    m_waitingForScanner = false;
    setCloseUnderWay(true);
    if (!m_closeRequested
        && !m_shutdownHost->askToSaveChanges(tr("The application is quitting."),
                                             tr("Do you want to save your changes?"))) {
        m_closeRequested = false;
        m_readyToClose = false;
        setCloseUnderWay(false);
        return false;
    }
    // The question runs a nested loop: the link may have gone meanwhile.
    if (!m_readyToClose && m_sensor && m_sensor->isConnected()
        && m_connectionHost->checkedMode() == ConnectionHost::Mode::Configuration) {
        m_closeRequested = true;
        // A disconnection started meanwhile (while the question was open) is
        // waited for, not stopped by a second one.
        if (m_controller && !m_controller->isDisconnecting())
            m_controller->connexionLostProcessing(true);
        // Without a procedure to wait for (the Transmit step left checked)
        // the link is released at once: the close goes on.
        if (!m_readyToClose) {
            m_waitingForScanner = true;
            return false;
        }
    }
    // A wait with no box of its own ends with the close, told before the
    // window goes.
    if (m_controller)
        m_controller->giveUpWaitsAtClose();
    m_shutdownHost->hideWindow();
    if (m_sensor && m_sensor->connection())
        m_sensor->close();
    m_shutdownHost->saveSettings();
    return true;
}

void CloseSequence::setCloseUnderWay(bool underWay)
{
    if (m_controller)
        m_controller->setCloseUnderWay(underWay);
}

void CloseSequence::onLinkReady()
{
    m_closeRequested = false;
    m_readyToClose = false;
    m_waitingForScanner = false;
    setCloseUnderWay(false);
}

void CloseSequence::onLinkReleased(bool failed)
{
    if (failed || m_closeRequested)
        m_readyToClose = true;
}

void CloseSequence::onLinkEndTold()
{
    // The link ended while the close waited for the scanner's return to
    // normal operation: the close goes on once the end has been told.
    if (m_waitingForScanner && m_readyToClose)
        m_shutdownHost->closeAgain();
}

void CloseSequence::onDisconnectionFinished()
{
    if (!m_closeRequested)
        return;
    m_readyToClose = true;
    m_shutdownHost->closeAgain();
}
