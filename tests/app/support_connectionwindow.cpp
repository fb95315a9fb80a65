/*
 * Joins the connection panel, the controller, two state machines and the password handling to an
 * emulated scanner, and records what happens for tests to read. Requests the emulator receives go
 * to wire, while events on the window's side go to steps. connectEthernet opens a link,
 * connectEdition builds on it for configuration mode, and load writes a whole source configuration
 * over it. offlineAndClean tells whether all of it has come to rest again.
 */
#include "support_connectionwindow.h"

#include "lnxinformation.h"
#include "prompts.h"
#include "safetycatprotocol.h"
#include "sensorversion.h"
#include "sourceconfiguration.h"
#include "testprogram.h"

#include <QCoreApplication>
#include <QTcpServer>

namespace ConnectionTexts {
const QString ScannerDriver = QStringLiteral("KTR Series USB Device Driver");
const QString NotSupported = QStringLiteral("The connected sensor is not supported.");
const QString NotSupportedModel
    = QStringLiteral("The connected sensor is not supported.\nPlease check the sensor model and "
                     "its firmware version.");
const QString ConnectionFailed = QStringLiteral("Connection failed.\nPlease restart the sensor.");
const QString SettingModeBox = QStringLiteral("Sensor is in setting mode.");
const QString Quitting = QStringLiteral("The application is quitting.");
} // namespace ConnectionTexts

using Mode = ConnectionHost::Mode;

QString modeName(Mode mode)
{
    switch (mode) {
    case Mode::Configuration:
        return QStringLiteral("configuration");
    case Mode::Monitor:
        return QStringLiteral("monitor");
    case Mode::Report:
        return QStringLiteral("report");
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // about a mode added later.
    return QString();
}

ConnectionWindow::ConnectionWindow()
{
    // Makes the sensor's region count agree with the slots of the source configurations that load
    // writes.
    rig.sensor.information()->setValue(QStringLiteral("max_regions"),
                                       QString::number(SourceConfiguration::RegionSlots));
    panel.setSerialWidget(&serialForm);
    panel.setEthernetWidget(&ethernetForm);
    panel.setRetryPauses(20, 20);
    // The list is read at each call, so a test can change ports after construction; the controller
    // below is given the same list.
    panel.setPortListing([this] { return ports; });
    // The disconnection waits as long as the window's does: the tests compare
    // the exact wire of its run, which a shorter wait could cut off.
    DisconnectionMachine::build(&disconnection, &rig.sensor);
    SettingsCollectionMachine::build(&collection, &rig.sensor);
    collection.setReadDelay(20);
    controller.setDisconnectionMachine(&disconnection);
    controller.setCollectionMachine(&collection);
    controller.setPortListing([this] { return ports; });
    wireAsTheWindowDoes();
    // An attempt to log in takes the warning down again, whatever comes of the attempt.
    QObject::connect(&passwords, &PasswordRequests::loginAttempted, this,
                     [this] { incompleteWarningShown = false; });
    QObject::connect(&passwords, &PasswordRequests::loginCancelled, this,
                     [this] { steps << "cancelLogin"; });
    // The emulator's view of the order of requests (live measurement left
    // out) and the link's end.
    QObject::connect(&rig.emulator, &ScannerEmulator::requestReceived, this,
                     [this](const QByteArray &payload) {
                         // Live measurement requests would fall between the others and make their
                         // order hard to compare.
                         if (!payload.startsWith("AR"))
                             wire << payload;
                     });
    // The link's end goes into the same list as the requests, so a test can check that it came
    // after the last of them.
    QObject::connect(&rig.emulator, &ScannerEmulator::clientDisconnected, this,
                     [this] { wire << "<closed>"; });
}

ConnectionWindow::~ConnectionWindow()
{
    // The link is dropped while the members that its signals reach still exist; they are destroyed
    // only after this body.
    rig.sensor.unsetConnection();
}

void ConnectionWindow::wireAsTheWindowDoes()
{
    connect(&panel, &ConnectionWidget::connexionReady, &controller,
            &ConnectionController::connexionReady);
    connect(&panel, &ConnectionWidget::connexionLost, &controller,
            &ConnectionController::connexionLost);
    connect(&panel, &ConnectionWidget::connexionError, &controller,
            &ConnectionController::connexionError);
    SafetySensor *sensor = &rig.sensor;
    connect(sensor, &SafetySensor::versionReadDone, &controller,
            &ConnectionController::onVersionRead);
    connect(sensor, &SafetySensor::versionReadFailed, &controller,
            &ConnectionController::onVersionReadFailed);
    connect(sensor, &SafetySensor::versionTypeFailed, &controller,
            &ConnectionController::onVersionTypeFailed);
    connect(sensor, &SafetySensor::retryCountError, &controller,
            &ConnectionController::connectionRetryErrorDetected);
    connect(sensor, &SafetySensor::behavingStrangeError, &controller,
            &ConnectionController::notifyStrangeError);
    // Progress goes to the read procedure, unlike the sensor's other signals here, which go to the
    // controller.
    connect(sensor, &SafetySensor::zoneReadReady, &reading,
            &SettingsReadProcedure::updateZoneReadProgress);
    // A state machine emits finished when it reaches its final state; one ended by stop() emits
    // stopped instead and does not get here.
    connect(&disconnection, &QStateMachine::finished, &controller,
            &ConnectionController::finishDisconnectMachine);
    connect(&collection, &QStateMachine::started, &reading,
            &SettingsReadProcedure::readParamsMachineStarted);
    connect(&collection, &QStateMachine::finished, &reading,
            &SettingsReadProcedure::readParamsMachineFinished);
    connect(&watcher, &DeviceWatcher::deviceListChanged, &controller,
            &ConnectionController::handleDeviceChange);
    connect(&dialog, &PasswordDialog::passwordSizeCorrected, &passwords,
            &PasswordRequests::loginSettingMode);
    connect(&dialog, &PasswordDialog::newPasswordSizeCorrected, &passwords,
            &PasswordRequests::changePassword);
    connect(&dialog, &PasswordDialog::operationCancelled, &passwords,
            &PasswordRequests::cancelPassword);
}

bool ConnectionWindow::connectEthernet()
{
    // Port 0 lets the system choose a free port, so tests do not clash over a fixed one; the port
    // chosen is read back for the connection.
    if (!rig.emulator.listen(0))
        return false;
    controller.connectToEthernetSensor(QStringLiteral("127.0.0.1"), rig.emulator.serverPort());
    // Accepted, and the request the checked mode sends on acceptance (normal
    // mode for the monitor) answered: a test that clears the wire next sees
    // only its own traffic.
    return SensorRig::waitFor([this] {
        // Fetched anew at each poll, since there may be no protocol yet when the waiting starts.
        const SafetyCatProtocol *protocol = rig.sensor.currentProtocol();
        return accepted && protocol && protocol->queuesEmpty();
    });
}

bool ConnectionWindow::connectEdition()
{
    if (!connectEthernet())
        return false;
    // Set after the link was accepted, so the step that acceptConnectedSensor recorded names the
    // mode from before.
    mode = Mode::Configuration;
    unsavedChanges = true;
    // The emulator's state is changed directly, so no login appears among the requests.
    rig.emulator.state().settingMode = true;
    wire.clear();
    return true;
}

bool ConnectionWindow::load(const SourceConfiguration &source)
{
    rig.emulator.state().settingMode = true;
    // A link must be open already, as connectEthernet leaves it: the protocol is used at once.
    SafetyCatProtocol *protocol = rig.sensor.currentProtocol();
    for (const QByteArray &payload : source.writePayloads())
        protocol->enqueueCommand(payload);
    const bool written = SensorRig::waitFor([protocol] { return protocol->queuesEmpty(); },
                                            TestProgram::ExchangeBoundMs);
    // Both records are emptied even when the write failed, so the test that follows sees only its
    // own traffic.
    rig.emulator.clearRequestLog();
    wire.clear();
    // An empty queue only says that nothing is waiting any more; the emulator must also have found
    // no fault in what it received.
    return written && rig.emulator.protocolFaults().isEmpty();
}

bool ConnectionWindow::requestClose()
{
    // This local hides the member of the same name, which tells of the sensor and is not touched
    // here. A refused request leaves closed as it was.
    const bool accepted = sequence.handleCloseRequest();
    if (accepted)
        closed = true;
    return accepted;
}

// Matches by prefix and keeps the order: "accepted" finds both "accepted monitor" and "accepted
// configuration".
QStringList ConnectionWindow::stepsNamed(const QString &prefix) const
{
    QStringList found;
    for (const QString &step : steps) {
        if (step.startsWith(prefix))
            found << step;
    }
    return found;
}

void ConnectionWindow::acceptConnectedSensor(const SensorVersion &version)
{
    accepted = true;
    welcomeShown = false;
    statusText = version.model + " " + version.firmware + " " + version.serialNumber;
    // Recorded before an incomplete configuration changes the mode. With warnIncomplete set in
    // monitor mode the steps are "accepted monitor" and "monitorStart", yet the window ends in
    // configuration mode.
    steps << "accepted " + modeName(mode);
    if (mode == Mode::Monitor)
        steps << "monitorStart";
    if (warnIncomplete) {
        incompleteWarningShown = true;
        mode = Mode::Configuration;
    }
}

bool ConnectionWindow::askToSaveChanges(const QString &text, const QString &informativeText)
{
    // With nothing to save the caller may go on, and no question is asked.
    if (!unsavedChanges)
        return true;
    const QMessageBox::StandardButton answer = prompts().question(
        nullptr, QCoreApplication::applicationName(), text, informativeText,
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    // Yes and No both let the caller go on, and nothing is saved here; only Cancel holds it back.
    return answer != QMessageBox::Cancel;
}

quint16 closedPort()
{
    // The system picks a free port, and closing the server leaves it with no listener, so a
    // connection to it should be refused. 0 means that no port could be had.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

bool offlineAndClean(ConnectionWindow &w)
{
    // A sensor without a link is not enough: either machine could still be running, and the status
    // text and the choice of connection kinds must be back as well.
    return !w.rig.sensor.isConnected() && !w.rig.sensor.connection()
           && w.statusText == QStringLiteral("--") && w.connectionKindsEnabled
           && !w.disconnection.isRunning() && !w.collection.isRunning();
}
