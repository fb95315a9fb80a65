#include "connectioncontroller.h"

#include "connectionwidget.h"
#include "disconnectionmachine.h"
#include "inputhold.h"
#include "linkfailure.h"
#include "prompts.h"
#include "safetycatprotocol.h"
#include "safetysensor.h"
#include "sensorversion.h"
#include "settingscollectionmachine.h"
#include "vconnection.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>

#include <utility>

ConnectionController::ConnectionController(ConnectionWidget *panel, SafetySensor *sensor,
                                           ConnectionHost *host, QWidget *dialogParent,
                                           QObject *parent)
    : QObject(parent), m_panel(panel), m_sensor(sensor), m_host(host), m_dialogParent(dialogParent),
      m_listing(systemPortListing())
{
    Q_ASSERT(panel && sensor && host);
    panel->setLinkLossOwner([this] { return leavesLinkLossToProcedures(); });
    connect(panel, &ConnectionWidget::reconnectPending, this,
            &ConnectionController::holdBoxesWhileReconnecting);
    connect(panel, &ConnectionWidget::reconnectEnded, this,
            &ConnectionController::releaseHeldBoxes);
    connect(panel, &ConnectionWidget::connexionDropped, this,
            &ConnectionController::connexionDropped);
    panel->setLinkServedCheck([this] { return m_linkServed; });
}

ConnectionController::~ConnectionController()
{
    if (m_panel) {
        m_panel->setLinkLossOwner({});
        m_panel->setLinkServedCheck({});
    }
    releaseHeldBoxes();
}

void ConnectionController::holdBoxesWhileReconnecting()
{
    if (!m_heldBoxes.isEmpty())
        return;
    // The pages ask the installed prompts, the controller its own.
    m_heldBoxes.append(&prompts());
    if (&boxes() != &prompts())
        m_heldBoxes.append(&boxes());
    for (Prompts *held : qAsConst(m_heldBoxes))
        held->holdBoxes();
}

void ConnectionController::releaseHeldBoxes()
{
    // The boxes that waited show now, in the order they were asked for.
    const QList<QPointer<Prompts>> held = std::exchange(m_heldBoxes, {});
    for (Prompts *boxes : held) {
        if (boxes)
            boxes->releaseBoxes();
    }
}

void ConnectionController::setDisconnectionMachine(DisconnectionMachine *machine)
{
    if (m_disconnection)
        m_disconnection->disconnect(this);
    m_disconnection = machine;
    m_disconnecting = false;
    if (!machine)
        return;
    connect(machine, &QStateMachine::stopped, this, [this] { m_disconnecting = false; });
}

void ConnectionController::setCollectionMachine(SettingsCollectionMachine *machine)
{
    m_collection = machine;
}

void ConnectionController::setPrompts(Prompts *prompts)
{
    m_prompts = prompts;
}

void ConnectionController::setPortListing(PortListing listing)
{
    m_listing = std::move(listing);
}

void ConnectionController::setCloseUnderWay(bool underWay)
{
    m_closeUnderWay = underWay;
}

bool ConnectionController::isDisconnecting() const
{
    return m_disconnection && m_disconnecting;
}

void ConnectionController::connectToSerialSensor(const QString &port, long baud)
{
    connectFromWelcome(true, [this, port, baud] {
        m_panel->rescanAndSelect(port);
        m_panel->setSerialBaudRate(static_cast<int>(baud));
        m_panel->connectByType(0);
    });
}

void ConnectionController::connectToEthernetSensor(const QString &address, quint16 port)
{
    connectFromWelcome(false, [this, address, port] {
        m_panel->setEthernetAddress(address);
        m_panel->setEthernetPort(port);
        m_panel->connectByType(1);
    });
}

void ConnectionController::connectFromWelcome(bool serial, const std::function<void()> &connect)
{
    // The connect runs its attempts in a nested loop: the link's reports and
    // the version read may be handled before it returns.
    QScopedValueRollback<bool> opening(m_openingFromWelcome, true);
    m_host->selectConnectionKind(serial);
    if (m_panel)
        connect();
    // A connect that failed has already left the window as a clean start
    // shows it; only an open link is waited on in monitoring.
    if (m_sensor->connection())
        m_host->finishWelcomeConnect();
}

void ConnectionController::connexionReady(VConnection *connection)
{
    m_linkServed = false;
    m_droppedLink.clear();
    emit linkReady();
    m_sensor->setConnection(connection);
    if (m_sensor->isConnected()) {
        if (m_panel)
            m_panel->setConnectionType(connection->connectionType() == EthernetConnectionType ? 1
                                                                                              : 0);
        m_host->sensorBound();
    }
    m_host->setConnectionKindsEnabled(false);
    m_sensor->readVersion();
}

void ConnectionController::onVersionRead(const QList<QByteArray> &version)
{
    // A box of the checks runs a nested loop; a second reply must not be
    // checked inside it. Within one connection the incomplete-configuration
    // warning also keeps further reads unchecked until the next login.
    if (m_checkingVersion || m_host->isIncompleteWarningShown())
        return;
    QScopedValueRollback<bool> checking(m_checkingVersion, true);
    const SensorVersion sensorVersion = SensorVersion::fromReply(version);
    const QString unsupported = tr("The connected sensor is not supported.\n"
                                   "Please check the sensor model and its firmware version.");
    switch (sensorVersion.verdict()) {
    case SensorVersion::Unreadable:
        onVersionReadFailed();
        return;
    case SensorVersion::ModelUnsupported:
        connexionLostProcessing(false);
        warn(unsupported);
        backToWelcome();
        return;
    case SensorVersion::StatusUnsupported:
        backToWelcome();
        warn(unsupported);
        return;
    case SensorVersion::Accepted:
        break;
    }
    m_linkServed = true;
    m_host->selectConnectedVersion();
    m_sensor->unsetUnsupportConnection();
    m_host->acceptConnectedSensor(sensorVersion);
    if (m_sensor->isConnected() && m_host->checkedMode() == ConnectionHost::Mode::Monitor)
        m_sensor->requestNormalMode();
}

void ConnectionController::onVersionReadFailed()
{
    backToWelcome();
    warn(tr("The connected sensor is not supported."));
}

void ConnectionController::onVersionTypeFailed()
{
    backToWelcome();
    warn(tr("This application is not compatible with the connected sensor version.") + "\n"
         + tr("Update the application to the latest version."));
}

void ConnectionController::connexionLost(VConnection *connection)
{
    m_host->linkEnded();
    if (connection) {
        qInfo() << "connexionLost" << m_sensor->isConnected();
        connexionLostProcessing(true);
    } else {
        // A connect that failed or a device that vanished: no switch can go
        // on.
        m_host->giveUpPendingSwitch();
        cleanUpAfterDisconnection();
        emit linkReleased(true);
        m_host->settleOffline(m_host->checkedMode());
        m_host->settleOfflineWindow();
    }
    // The scanner is still connected while it is returned to normal
    // operation; the procedure's end releases it.
    if (!isDisconnecting())
        m_host->sensorReleased();
}

void ConnectionController::connexionLostProcessing(bool askIfNM)
{
    // A switch still waiting on its questions or its login cannot go on
    // without the link: the mode left is the mode of the page shown.
    if (!m_sensor->isConnected())
        m_host->giveUpPendingSwitch();
    if (askIfNM)
        giveUpWaits();
    const ConnectionHost::Mode mode = m_host->checkedMode();
    if (askIfNM && mode == ConnectionHost::Mode::Configuration && !m_host->isTransmitStepChecked()
        && m_sensor->isConnected() && m_disconnection) {
        // The scanner is in its setting mode: it is returned to normal mode
        // first, and the machine's end does the rest.
        startDisconnection();
        return;
    }
    // A link that ended another way tells the waits it ended itself.
    const QString givenUpEnd = askIfNM ? takeGivenUpEnd(false) : QString();
    if (mode == ConnectionHost::Mode::Monitor)
        m_sensor->pauseMeasurement();
    m_host->leaveConnectedMode(mode);
    cleanUpAfterDisconnection();
    m_host->setFileActionsEnabled(false);
    m_host->settleOfflineWindow();
    emit linkReleased(false);
    if (!givenUpEnd.isEmpty())
        warn(givenUpEnd);
}

void ConnectionController::giveUpWaits()
{
    if (m_sensor->isConnected())
        m_givenUp += m_sensor->withdrawWaits();
}

void ConnectionController::giveUpWaitsAtClose()
{
    giveUpWaits();
    const QString givenUpEnd = takeGivenUpEnd(false);
    if (givenUpEnd.isEmpty())
        return;
    m_sensor->close();
    warn(givenUpEnd);
}

QString ConnectionController::takeGivenUpEnd(bool returnedToNormal)
{
    const QList<SensorWaitHold::Wait> givenUp = std::exchange(m_givenUp, {});
    if (givenUp.isEmpty())
        return QString();
    QStringList lines;
    for (const SensorWaitHold::Wait wait : givenUp) {
        // A new password on the wire is told with its doubt, below.
        if (wait != SensorWaitHold::PasswordChange || !m_sensor->isPasswordChangeUnanswered())
            lines << SensorWaitHold::givenUpText(wait);
    }
    if (returnedToNormal)
        lines << tr("The sensor returned to normal operation.");
    const LinkEndWriteFailure doubt = takeLinkEndFailure();
    for (const QString &line : {doubt.failure, doubt.advice}) {
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

bool ConnectionController::leavesLinkLossToProcedures() const
{
    // A procedure of the configuration (login, read, transmission and its
    // question, default restore, return to normal mode, any request still
    // waiting for its reply) ends a dead link itself: its own failure, then
    // "Connection failed.". A reconnect under it would re-enter the mode in
    // the middle of it. A close of the window, in any mode, waits for no
    // link opened again either: the end is told while the window is there.
    // Otherwise, and always in monitoring and on the report page, a link the
    // scanner closed ends as a lost link.
    if (m_closeUnderWay)
        return true;
    if (m_host->checkedMode() != ConnectionHost::Mode::Configuration)
        return false;
    if (m_host->isTransmitStepChecked() || m_host->isEditionProcedureRunning() || isDisconnecting()
        || (m_collection && m_collection->isRunning()))
        return true;
    const SafetyCatProtocol *protocol = m_sensor->currentProtocol();
    return protocol && !protocol->queuesEmpty();
}

void ConnectionController::startDisconnection()
{
    if (!m_disconnection || isDisconnecting()) {
        qWarning() << "disconnection machine is running";
        if (m_disconnection)
            m_disconnection->stop();
        return;
    }
    // A wait the user gave up (a login the scanner has not answered yet,
    // say) leaves the scanner's mode unknown: its end is told once the
    // scanner is back in normal operation or the link has gone, in one box.
    // Without its close button the window is transmitting; no box then.
    if (m_givenUp.isEmpty() && m_host->hasCloseButton())
        boxes().warning(m_dialogParent, QCoreApplication::applicationName(),
                        tr("Sensor is in setting mode."),
                        tr("Normal operation will continue with the previous settings if "
                           "the sensor is disconnected."));
    // The box runs a nested loop: the link may have ended meanwhile, and
    // its end has been dealt with; nothing is left to return to normal
    // operation.
    if (!m_disconnection || isDisconnecting() || !m_sensor->isConnected())
        return;
    // A read still queued would keep the normal-mode request off the wire.
    stopProcedures();
    m_disconnecting = true;
    m_disconnection->setPauseFirst(m_host->isAreaStepChecked());
    m_disconnection->start();
}

void ConnectionController::cleanUpAfterDisconnection()
{
    // Whatever ends the link now tells its end.
    m_givenUp.clear();
    // A question about something the link was needed for is answered
    // Cancel now; the box that tells the link's end waits for it to close.
    prompts().closeLinkQuestions();
    if (&boxes() != &prompts())
        boxes().closeLinkQuestions();
    if (m_panel && m_panel->isSerialType())
        m_panel->setSerialConnected(false);
    stopProcedures();
    m_host->resetAfterDisconnection();
    m_sensor->unsetConnection();
}

void ConnectionController::stopProcedures()
{
    if (isDisconnecting()) {
        // A machine stops once the event loop turns; its hold ends now, so
        // that the box that tells why shows over a window that waits for
        // nothing.
        m_disconnection->stop();
        InputHold::release(m_disconnection);
    }
    m_disconnecting = false;
    // Ended here: the box that tells why follows over a window without the
    // read's progress.
    if (m_collection && m_collection->isRunning())
        m_collection->stopNow();
    m_host->stopPageProcedures();
    m_sensor->stopMachines();
}

void ConnectionController::finishDisconnectMachine()
{
    const QString givenUpEnd = takeGivenUpEnd(m_disconnection && m_disconnection->completed());
    m_disconnecting = false;
    m_host->leaveConnectedMode(ConnectionHost::Mode::Configuration);
    cleanUpAfterDisconnection();
    m_host->settleOfflineWindow();
    if (m_panel && m_panel->isEthernetType())
        m_panel->closeTcpDevice();
    if (givenUpEnd.isEmpty()) {
        emit disconnectionFinished();
        return;
    }
    // Told once the machine has stopped running, and with it its hold: the
    // box tells an end, over a window that waits for nothing. A close goes
    // on once it has been read.
    QTimer::singleShot(0, this, [this, givenUpEnd] {
        warn(givenUpEnd);
        emit disconnectionFinished();
    });
}

void ConnectionController::connexionError(const QString &message)
{
    // The window is offline and back on the page it connects from before the
    // box opens: the box stands over a page drawn whole, not over a page
    // half switched to monitoring. A connect of the welcome page (refused,
    // or its links taken and closed at once, so that no mode was entered)
    // leaves the window as a clean start does.
    const QString readLine = unappliedReadLine();
    if (m_openingFromWelcome || m_host->isWelcomePageShown())
        returnToWelcomeOffline();
    else
        connexionLost(nullptr);
    warn(message + readLine);
}

void ConnectionController::backToWelcome()
{
    // A connect of the welcome page that never entered a mode chose none:
    // the selector is left as the start leaves it.
    // A mode entered on the link (its version accepted) stays chosen, also
    // when a failure of its own showed the welcome page first: the edits
    // made in it are still offered for saving.
    const bool modeEntered = m_linkServed || !m_host->isWelcomePageShown();
    m_host->switchToWelcomeWindow();
    if (!modeEntered)
        m_host->clearModeChoice();
}

void ConnectionController::returnToWelcomeOffline()
{
    // No link of this connect was served.
    m_linkServed = false;
    m_host->linkEnded();
    cleanUpAfterDisconnection();
    emit linkReleased(true);
    m_host->sensorReleased();
    backToWelcome();
}

void ConnectionController::showConnectFailure()
{
    warn(tr("The application could not connect to the sensor."));
}

void ConnectionController::connectionRetryErrorDetected()
{
    const VConnection *link = m_sensor->connection();
    const SafetyCatProtocol *protocol = m_sensor->currentProtocol();
    QString why = std::exchange(m_droppedLink, QString());
    // The window gives up a link on which every reply was refused or
    // damaged, and closes it.
    QString closedAfterRefusals;
    if (why.isEmpty() && link) {
        const bool closed = !link->isConnected();
        const bool badReplies
            = !closed && protocol && protocol->lastGiveUp() == SafetyProtocol::GiveUp::BadReplies;
        // A link found closed (its end not reported yet) was not merely
        // silent.
        why = closed       ? LinkFailure::closed(*link)
              : badReplies ? LinkFailure::unusable(*link)
                           : LinkFailure::unanswered(*link, m_linkServed);
        if (badReplies)
            closedAfterRefusals = LinkFailure::closedByTheApplication(*link);
    }
    endDeadLink(why, closedAfterRefusals);
}

void ConnectionController::connexionDropped(VConnection *connection)
{
    // Nothing can answer any more: the procedures on the link fail now as
    // after their last reply time-out, each telling its own failure, and the
    // window shows no link that is gone.
    // The link reports from inside its own socket handling; the boxes of
    // the failures run once that has returned.
    if (!connection)
        return;
    m_droppedLink = LinkFailure::closed(*connection);
    QTimer::singleShot(0, this, [this, link = QPointer<VConnection>(connection)] {
        // Already ended another way meanwhile.
        if (!link || m_sensor->connection() != link || m_droppedLink.isEmpty())
            return;
        if (SafetyCatProtocol *protocol = m_sensor->currentProtocol())
            protocol->giveUp();
        else
            connectionRetryErrorDetected();
        m_droppedLink.clear();
    });
}

void ConnectionController::endDeadLink(const QString &why, const QString &closedAfterRefusals)
{
    // A close that waited for the disconnection goes on once this end has
    // been told.
    const bool disconnecting = isDisconnecting();
    // A write the link's end stops (a transmission, a default restore, a
    // new password) or a login it leaves unanswered is told in the same box:
    // what it left, then how the link ended, then what to do, and last the
    // way back to a configuration a cut read kept. A write the scanner
    // refused until the window gave the link up says why itself; the box
    // tells that the window closed the link.
    const LinkEndWriteFailure write = takeLinkEndFailure();
    const QString readLine = unappliedReadLine();
    releaseDeadLink();
    backToWelcome();
    QString text = write.isEmpty() ? tr("Connection failed.") : write.failure;
    const QString linkEnd
        = write.refused && !closedAfterRefusals.isEmpty() ? closedAfterRefusals : why;
    if (!linkEnd.isEmpty())
        text += QLatin1Char('\n') + linkEnd;
    const QString advice = write.advice.isEmpty() ? tr("Please restart the sensor.") : write.advice;
    warn(text + QLatin1Char('\n') + advice + readLine);
    m_host->restoreCloseButton();
    if (!write.isEmpty())
        m_host->finishWriteFailure();
    if (disconnecting)
        emit disconnectionFinished();
}

void ConnectionController::releaseDeadLink()
{
    // A link the scanner closed is no longer "connected", so the welcome
    // switch would leave it bound and the window half connected.
    if (m_sensor->connection() && !m_sensor->isConnected())
        connexionLostProcessing(false);
}

void ConnectionController::notifyStrangeError()
{
    if (!m_sensor->isConnected())
        return;
    warn(communicationFailed(unappliedReadLine()));
    backToWelcome();
}

void ConnectionController::notifyError(const QString &header, const QString &message)
{
    boxes().warning(m_dialogParent, header, message);
}

void ConnectionController::notifyProtocolError(const QString &error)
{
    if (!m_sensor->isConnected() || error.trimmed() != QLatin1String("CRCError"))
        return;
    const QString readLine = unappliedReadLine();
    backToWelcome();
    warn(communicationFailed(readLine));
}

void ConnectionController::handleDeviceChange()
{
    QPointer<VConnection> link = m_sensor->connection();
    if (m_sensor->isConnected() && link && link->connectionType() == SerialConnectionType
        && serialPortVanished()) {
        // A write the unplug stops, or a login it leaves unanswered, is told
        // in the same box, as for any other end of the link.
        const LinkEndWriteFailure write = takeLinkEndFailure();
        const QString readLine = unappliedReadLine();
        connexionLost(nullptr);
        if (link)
            link->close();
        m_host->deviceUnplugged();
        QString text = tr("The sensor is unplugged from the computer.\n"
                          "The application is closing the connection.");
        if (!write.isEmpty())
            text.prepend(write.failure + QLatin1Char('\n'));
        if (!write.advice.isEmpty())
            text += QLatin1Char('\n') + write.advice;
        warn(text + readLine);
        if (!write.isEmpty())
            m_host->finishWriteFailure();
    }
    m_host->rescanPorts();
}

bool ConnectionController::serialPortVanished() const
{
    const VConnection *link = m_sensor->connection();
    if (!link)
        return true;
    const QString device = link->deviceName();
    const QString shortName = QFileInfo(device).fileName();
    const SerialPortPairs ports = m_listing ? m_listing() : SerialPortPairs();
    for (const auto &port : ports) {
        if (port.first == device || port.first == shortName)
            return false;
    }
    return true;
}

QString ConnectionController::communicationFailed(const QString &readLine)
{
    return tr("Communication with sensor failed.") + "\n" + tr("Please restart the sensor.")
           + readLine;
}

LinkEndWriteFailure ConnectionController::takeLinkEndFailure()
{
    LinkEndWriteFailure failure = m_host->takeWriteFailure();
    if (m_sensor->takeUnansweredLogin())
        failure.append({loginUnansweredText(),
                        tr("Restart the sensor: it then returns to normal operation with its "
                           "previous settings.")});
    return failure;
}

QString ConnectionController::loginUnansweredText()
{
    return tr("The sensor did not answer the login to its setting mode: it may or may not be in "
              "setting mode.");
}

QString ConnectionController::unappliedReadLine()
{
    if (!m_host->takeUnappliedRead())
        return QString();
    return QLatin1Char('\n') + tr("The configuration from before the read was kept.")
           + QLatin1Char('\n')
           + tr("To return to it, connect again, choose Configuration and answer No when asked "
                "whether to read settings from sensor.");
}

Prompts &ConnectionController::boxes() const
{
    return m_prompts ? *m_prompts : prompts();
}

void ConnectionController::warn(const QString &text)
{
    boxes().warning(m_dialogParent, QCoreApplication::applicationName(), text);
    // A box told while no link is bound tells how the link ended.
    if (!m_sensor->connection())
        emit linkEndTold();
}
