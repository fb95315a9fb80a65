/*
 * Puts a scanner link behind one sensor object: requests go to the protocol of the current version
 * type, state machines run the long reads and writes, and protocol replies come out as the
 * sensor's own signals. A request that somebody waits for goes through waitsFor, which opens a
 * wait that a reply, a lost link or a withdrawal ends. The mode flags, the waits and the
 * unanswered flags are shared by these paths. The constructor only stores its connection;
 * setConnection wires a link's signals and hands it to the protocols, and setVersionType decides
 * which protocol and machines are used.
 */
#include "safetysensor.h"

#include "areascommandmachine.h"
#include "areatablemodel.h"
#include "configurationcrc.h"
#include "foebody.h"
#include "measurementmetatypes.h"
#include "safetycatcommnadgenerator.h"
#include "safetycatprotocol.h"
#include "safetycatprotocolcommand.h"
#include "scanfan.h"
#include "sdcardlistfile.h"
#include "sensorerrorcatalogue.h"
#include "sensorreadmachine.h"
#include "sensorwritemachine.h"
#include "vconnection.h"

#include <QtGlobal>

#include <utility>

namespace {

// The scanner's error numbers become the catalogue's error codes.
constexpr int ErrorCodeOffset = 64;

// The command letters of a request, whatever its data (a password).
constexpr int CommandLetters = 2;
// Cut from a command made by the builder itself, so the comparison follows what is really sent.
// The empty password does not matter, since only the leading letters are kept.
const QByteArray LoginCommand
    = SafetyProtocolCommand::makeSettingModeCommand(QString()).left(CommandLetters);
const QByteArray PasswordChangeCommand
    = SafetyProtocolCommand::makePasswordChangeCommand(QString()).left(CommandLetters);
const QByteArray DefaultSettingsCommand
    = SafetyProtocolCommand::makeDefaultSensorCommand().left(CommandLetters);

// The predicate isLoginUnanswered counts pending commands with; it matches a login whatever
// password follows the letters.
bool isLogin(const QByteArray &payload)
{
    return payload.startsWith(LoginCommand);
}

// The command letters of the requests of a wait that may be given up; the
// identification's request is the version read's own.
QList<QByteArray> commandsOf(SensorWaitHold::Wait wait)
{
    switch (wait) {
    case SensorWaitHold::Login:
        return {LoginCommand};
    case SensorWaitHold::PasswordChange:
        return {PasswordChangeCommand};
    case SensorWaitHold::LogRead:
        return {QByteArrayLiteral("ER"), QByteArrayLiteral("DL")};
    case SensorWaitHold::LogClear:
        return {QByteArrayLiteral("EC"), QByteArrayLiteral("DC")};
    // An empty list matches no queued command, so withdrawing a NormalMode wait takes nothing back
    // and just ends the wait. For Identification withdraw() does not ask this function.
    case SensorWaitHold::Identification:
    case SensorWaitHold::NormalMode:
        break;
    }
    return {};
}

} // namespace

SafetySensor::SafetySensor(VConnection *connection, QObject *parent)
    : VSensor(parent), m_connection(connection)
{
    registerMeasurementMetaTypes();
    registerVersionTypeMetaType();
    m_waits = new SensorWaitHold(this);
    m_protocols.append(new SafetyCatProtocol(this));
    // The protocol's signals are connected before its machines are made, so the sensor's slots run
    // ahead of those a machine connects to the same signals later.
    for (SafetyCatProtocol *protocol : qAsConst(m_protocols)) {
        protocol->setCommand(new SafetyCatProtocolCommand(this));
        protocol->createCommandGenerator();
        connectProtocol(protocol);
        addReadMachine(protocol);
        addWriteMachine(protocol);
    }
}

// The machines are children of the sensor and are deleted by the QObject base, after this class's
// own members are gone.
SafetySensor::~SafetySensor()
{
    // The machines must not report into a half-destroyed sensor.
    for (SensorReadMachine *machine : qAsConst(m_readMachines))
        machine->disconnect(this);
    for (SensorWriteMachine *machine : qAsConst(m_writeMachines))
        machine->disconnect(this);
}

// Wires one protocol to the sensor. Slots of one signal run in the order they were connected, and
// the method relies on it: for settingModeShifted the Login wait is closed first, then
// m_loginUnanswered is cleared, and only then does shift2settingMode tell the listeners. Moving a
// connection changes what a listener finds when it is called.
void SafetySensor::connectProtocol(SafetyCatProtocol *protocol)
{
    // The waits end before anybody is told of their answers: the boxes that
    // tell them are not held.
    const auto closing = [this](SensorWaitHold::Wait wait) {
        // The wait is captured by value, since the outer lambda's parameter no longer exists when
        // the signal arrives.
        return [this, wait] {
            m_waits->close(wait);
        };
    };
    connect(protocol, &SafetyProtocol::versionReadDone, this,
            closing(SensorWaitHold::Identification));
    connect(protocol, &SafetyProtocol::versionReadFailed, this,
            closing(SensorWaitHold::Identification));
    connect(protocol, &SafetyProtocol::versionTypeInvalid, this,
            closing(SensorWaitHold::Identification));
    connect(protocol, &SafetyProtocol::settingModeShifted, this, closing(SensorWaitHold::Login));
    connect(protocol, &SafetyProtocol::settingModeFailed, this, closing(SensorWaitHold::Login));
    // A refused new password is sent again: its wait goes on until it is
    // taken or given up.
    connect(protocol, &SafetyProtocol::passwordChangeDone, this,
            closing(SensorWaitHold::PasswordChange));
    connect(protocol, &SafetyProtocol::normalModeShifted, this,
            closing(SensorWaitHold::NormalMode));
    connect(protocol, &SafetyProtocol::errorLogReady, this, closing(SensorWaitHold::LogRead));
    connect(protocol, &SafetyProtocol::detectionLogReady, this, closing(SensorWaitHold::LogRead));
    connect(protocol, &SafetyProtocol::errorLogClearDone, this, closing(SensorWaitHold::LogClear));
    connect(protocol, &SafetyProtocol::detectionLogClearDone, this,
            closing(SensorWaitHold::LogClear));
    // Given up: no answer is coming.
    connect(protocol, &SafetyProtocol::retryCountError, m_waits, &SensorWaitHold::closeAll);
    connect(protocol, &SafetyProtocol::behavingStrangeError, m_waits, &SensorWaitHold::closeAll);
    connect(protocol, &SafetyProtocol::info, this, &SafetySensor::info);
    connect(protocol, &SafetyProtocol::warning, this, &SafetySensor::warning);
    connect(protocol, &SafetyProtocol::error, this, &SafetySensor::error);
    connect(protocol, &SafetyProtocol::retryCountError, this, &SafetySensor::retryCountError);
    connect(protocol, &SafetyProtocol::behavingStrangeError, this,
            &SafetySensor::behavingStrangeError);
    connect(protocol, &SafetyProtocol::crcClaculated, this, &SafetySensor::crcCalculationDone);
    connect(protocol, &SafetyProtocol::sensingSettingWrote, this, &SafetySensor::sensingWriteDone);
    // A login answered either way, or a scanner back in normal mode, leaves
    // no doubt about the mode; settled before the answer is told, so that a
    // link ending under what it starts is plain.
    const auto loginSettled = [this] {
        m_loginUnanswered = false;
    };
    connect(protocol, &SafetyProtocol::settingModeShifted, this, loginSettled);
    connect(protocol, &SafetyProtocol::settingModeFailed, this, loginSettled);
    connect(protocol, &SafetyProtocol::normalModeShifted, this, loginSettled);
    connect(protocol, &SafetyProtocol::normalModeShifted, this, &SafetySensor::shift2normalMode);
    connect(protocol, &SafetyProtocol::settingModeShifted, this, &SafetySensor::shift2settingMode);
    connect(protocol, &SafetyProtocol::settingModeFailed, this, &SafetySensor::failSettingMode);
    // A new password counts as unanswered from the moment it is on the
    // wire until the scanner takes or refuses it; settled before the
    // success is told, so that a link ending under that box is plain. So
    // does a login until it is answered. A refusal of the default settings
    // holds only until a copy of the command goes out again.
    connect(protocol, &SafetyProtocol::requestSent, this, [this](const QByteArray &command) {
        // Compared for equality with the two-letter constants, so a match needs a signal that
        // carries the command letters alone, without the data of the request.
        if (command == PasswordChangeCommand)
            m_passwordChangeUnanswered = true;
        else if (command == DefaultSettingsCommand)
            m_defaultSettingRefused = false;
        else if (command == LoginCommand)
            m_loginUnanswered = true;
    });
    connect(protocol, &SafetyProtocol::passwordChangeRefused, this,
            [this] { m_passwordChangeUnanswered = false; });
    connect(protocol, &SafetyProtocol::passwordChangeDone, this, [this] {
        m_passwordChangeUnanswered = false;
        emit passwordChangeCompleted();
    });
    connect(protocol, &SafetyProtocol::defaultParamSetRefused, this,
            [this] { m_defaultSettingRefused = true; });
    connect(protocol, &SafetyProtocol::defaultParamSetDone, this, [this] {
        m_defaultSettingRefused = false;
        emit defaultSettingDone();
    });
    connect(protocol, &SafetyProtocol::versionReadDone, this, &SafetySensor::versionReadDone);
    connect(protocol, &SafetyProtocol::versionReadFailed, this, &SafetySensor::versionReadFailed);
    connect(protocol, &SafetyProtocol::versionTypeInvalid, this, &SafetySensor::versionTypeFailed);
    connect(protocol, &SafetyProtocol::errorLogClearDone, this, &SafetySensor::errorLogCleared);
    connect(protocol, &SafetyProtocol::errorLogReady, this, &SafetySensor::errorLogReady);
    connect(protocol, &SafetyProtocol::detectionLogClearDone, this,
            &SafetySensor::detectionLogCleared);
    connect(protocol, &SafetyProtocol::detectionLogReady, this, &SafetySensor::detectionLogReady);
    connect(protocol, &SafetyProtocol::flashUpdateIncompleted, this,
            &SafetySensor::flashUpdateIncompleted);
    // Keeps the measuring loop going: each scan that arrives makes measurmentAvailable send the
    // next request unless the measurement is paused.
    connect(protocol, &SafetyProtocol::sensorDataReady, this, &SafetySensor::measurmentAvailable);
    connect(protocol, &SafetyProtocol::parametersWriteFailed, this,
            &SafetySensor::failParameterWrite);
    connect(protocol, &SafetyProtocol::areasWriteFailed, this, &SafetySensor::failAreaWrite);
}

// QStateMachine emits finished when a final state is reached and stopped after stop() was called.
// The first leads to finishReadMachine, which reports the result; the second leads to
// onReadMachineStopped, which may start the read again.
void SafetySensor::addReadMachine(SafetyCatProtocol *protocol)
{
    auto *machine = new SensorReadMachine(this);
    machine->setProtocol(protocol);
    connect(machine, &QStateMachine::finished, this, &SafetySensor::finishReadMachine);
    connect(machine, &QStateMachine::started, this, &SafetySensor::readingStarted);
    connect(machine, &QStateMachine::stopped, this, &SafetySensor::onReadMachineStopped);
    connect(machine, &SensorReadMachine::zoneReadUpdate, this, &SafetySensor::zoneReadReady);
    m_readMachines.append(machine);
}

// The graph is built once, here; a later write only sets the settings and areas and starts the
// machine. Results and counts are passed on from signal to signal, so the sensor keeps no record
// of how far a write has come.
void SafetySensor::addWriteMachine(SafetyCatProtocol *protocol)
{
    auto *machine = new SensorWriteMachine(this);
    machine->buildGraph(protocol);
    using W = SensorWriteMachine;
    connect(machine, &W::flashWriteStarted, this, &SafetySensor::writingStarted);
    connect(machine, &W::flashWriteFinished, this, &SafetySensor::writingEnded);
    connect(machine, &W::parameterWriteSucceeded, this, &SafetySensor::parameterWriteSucceeded);
    connect(machine, &W::referenceAreaWriteSucceeded, this,
            &SafetySensor::referenceAreaWriteSucceeded);
    connect(machine, &W::protectAreaWriteSucceeded, this, &SafetySensor::protectAreaWriteSucceeded);
    connect(machine, &W::warningAreaWriteSucceeded, this, &SafetySensor::warningAreaWriteSucceeded);
    connect(machine, &W::mutingAreaWriteSucceeded, this, &SafetySensor::mutingAreaWriteSucceeded);
    connect(machine, &W::flashWriteStartFailed, this, &SafetySensor::writingStartFailed);
    connect(machine, &W::flashWriteEndFailed, this, &SafetySensor::writingEndFailed);
    connect(machine, &W::parameterWriteFailed, this, &SafetySensor::parameterWriteFailed);
    connect(machine, &W::referenceAreaWriteFailed, this, &SafetySensor::referenceAreaWriteFailed);
    connect(machine, &W::protectAreaWriteFailed, this, &SafetySensor::protectAreaWriteFailed);
    connect(machine, &W::warningAreaWriteFailed, this, &SafetySensor::warningAreaWriteFailed);
    connect(machine, &W::mutingAreaWriteFailed, this, &SafetySensor::mutingAreaWriteFailed);
    connect(machine, &W::parameterCountUpdated, this, &SafetySensor::parameterCountUpdated);
    connect(machine, &W::protectionAreaCountUpdated, this,
            &SafetySensor::protectionAreaCountUpdated);
    connect(machine, &W::warningAreaCountUpdated, this, &SafetySensor::warningAreaCountUpdated);
    connect(machine, &W::mutingAreaCountUpdated, this, &SafetySensor::mutingAreaCountUpdated);
    connect(machine, &W::referenceAreaCountUpdated, this, &SafetySensor::referenceAreaCountUpdated);
    m_writeMachines.append(machine);
}

QString SafetySensor::errorString() const
{
    return m_connection ? m_connection->errorString() : QString();
}

ScanGeometry SafetySensor::scanGeometry() const
{
    return m_geometry;
}

// Opens the link the sensor already holds and returns false without one. The device name is taken
// to be in the local 8-bit encoding.
bool SafetySensor::open(const char *device, int baudRate)
{
    if (!m_connection)
        return false;
    return m_connection->open(QString::fromLocal8Bit(device), baudRate);
}

// Replaces the link: the old binding is undone, then every protocol gets the new link and its
// signals are wired. A null link leaves the sensor unbound. The same link may be passed again; it
// is then rebound without being closed.
void SafetySensor::setConnection(VConnection *connection)
{
    // A link lent again after it was reopened stays open.
    unbind(connection != m_connection);
    for (SafetyCatProtocol *protocol : qAsConst(m_protocols))
        protocol->setConnection(connection);
    if (!connection)
        return;
    // unbind cuts the link's signals to the sensor but not those to m_waits, so for a link lent
    // again the unique connection keeps closeAll from being connected twice.
    m_connection = connection;
    // Nothing of a gone link is waited for, also while its end is told.
    connect(connection, &VConnection::disconnected, m_waits, &SensorWaitHold::closeAll,
            Qt::UniqueConnection);
    connect(connection, &VConnection::connected, this, &VSensor::connected, Qt::UniqueConnection);
    connect(connection, &VConnection::disconnected, this, &VSensor::disconnected,
            Qt::UniqueConnection);
    // Connected after the signal above, so listeners hear of the lost link before the running read
    // and write are ended.
    connect(connection, &VConnection::disconnected, this, &SafetySensor::onConnectionLost,
            Qt::UniqueConnection);
    // A link that was open before it was handed over has emitted its connected signal already, so
    // the listeners are told here.
    if (connection->isConnected())
        emit connected();
}

void SafetySensor::unsetConnection()
{
    unbind(true);
}

// Takes the sensor back to having no link, for both setConnection and unsetConnection. closeLink
// is false when the same link is about to be bound again.
void SafetySensor::unbind(bool closeLink)
{
    // Closed while the link's signals are still connected, so that a disconnected signal it emits
    // still reaches the sensor and its listeners.
    if (closeLink)
        close();
    // What is known about the mode was learnt over this link. On the next one isSettingMode stays
    // false until a login succeeds.
    m_settingMode = false;
    m_normalMode = false;
    m_passwordChangeUnanswered = false;
    m_waits->closeAll();
    m_loginUnanswered = false;
    // Without a link the read could never end.
    clearRunningRead();
    for (SafetyCatProtocol *protocol : qAsConst(m_protocols)) {
        protocol->cancelVersionRead();
        protocol->unsetConnection();
    }
    // Unbound first, so that the write sees that nothing can answer its
    // discard and ends at once.
    cancelWriting();
    if (m_connection)
        m_connection->disconnect(this);
    m_connection = nullptr;
}

// Ends what waits for replies when the link drops. Unlike unbind it keeps m_connection and the
// signal connections, so the same link can be opened again without a new setConnection.
void SafetySensor::onConnectionLost()
{
    clearRunningRead();
    // A version reply can no longer come: without the cancel the version read
    // would wait for it for ever.
    for (SafetyCatProtocol *protocol : qAsConst(m_protocols))
        protocol->cancelVersionRead();
    cancelWriting();
}

// Ends a running write by emitting the machine's own signal from outside: errorStateCleared serves
// as input to the machine here. Idle machines are left alone.
void SafetySensor::cancelWriting()
{
    for (SensorWriteMachine *machine : qAsConst(m_writeMachines)) {
        if (machine->isRunning())
            emit machine->errorStateCleared();
    }
}

// Does for the read machines what cancelWriting does for the write machines. The machine may then
// finish through finishReadMachine, which ends the wait of the listeners.
void SafetySensor::clearRunningRead()
{
    for (SensorReadMachine *machine : qAsConst(m_readMachines)) {
        if (machine->isRunning())
            emit machine->errorStateCleared();
    }
}

VConnection *SafetySensor::connection() const
{
    return m_connection;
}

void SafetySensor::close()
{
    if (m_connection && m_connection->isConnected())
        m_connection->close();
}

bool SafetySensor::isConnected() const
{
    return m_connection && m_connection->isConnected();
}

// Starts the request loop with a single request; from then on each reply triggers the next one in
// measurmentAvailable. Without an open link nothing changes and no signal is sent.
void SafetySensor::startMeasurement()
{
    if (!isConnected())
        return;
    // Cleared before the request, so that its reply finds the loop running and asks for another
    // scan.
    m_paused = false;
    requestMeasurement();
    emit measurementStarted();
}

// Only sets the flag. A request already sent is still answered, and its scan is delivered before
// measurementStopped is emitted.
void SafetySensor::pauseMeasurement()
{
    if (!isConnected())
        return;
    m_paused = true;
    emit measurementPaused();
}

bool SafetySensor::requestMeasurement()
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol && protocol->requestSensorData();
}

bool SafetySensor::isMeasuring() const
{
    return !m_paused;
}

// The index is ignored, as the sensor keeps one mode for its one link. Both mode flags are false
// after unbind until the scanner reports a mode, so "not in setting mode" does not mean "in normal
// mode".
bool SafetySensor::isSettingMode(int index) const
{
    Q_UNUSED(index)
    return m_settingMode;
}

bool SafetySensor::isNormalMode(int index) const
{
    Q_UNUSED(index)
    return m_normalMode;
}

std::array<qreal, 4> SafetySensor::zeroQuad() const
{
    return {0.0, 0.0, 0.0, 0.0};
}

LnxInformation *SafetySensor::information()
{
    return &m_info;
}

// Starts a write and returns; true means only that it has begun, and the outcome arrives through
// the write machine's signals. All checks come before the machine is given anything, so a refused
// call does not disturb it.
bool SafetySensor::writeSettings(const AreaList &areas, SafetyData::SafetySensorSettings *settings)
{
    SensorWriteMachine *machine = writeMachine();
    if (!isConnected() || !machine || !settings)
        return false;
    // The caller has to pause first: unlike changePassword, this method does not pause the
    // measurement itself.
    if (isMeasuring()) {
        qCritical("writeSettings: measurement is running");
        return false;
    }
    // A running write keeps the configuration it was given.
    if (machine->isRunning()) {
        qCritical("m_writeMachine is running");
        return false;
    }
    if (!checkAreaGrids(areas))
        return false;
    machine->setSettings(settings);
    machine->setAreas(areas);
    machine->start();
    return true;
}

// Returns true when coarseGridArea finds no area to object to, which it tells by a negative
// number. Otherwise the number it returns goes into the error message, so a result of 3 names
// "Area 3". Writing, the checksum and the file image all pass through this check.
bool SafetySensor::checkAreaGrids(const AreaList &areas)
{
    const int area = AreasCommandMachine::coarseGridArea(areas);
    if (area < 0)
        return true;
    emit error(QStringLiteral("Grid error:"),
               QStringLiteral("Area %1 does not have the full grid of %2 points.")
                   .arg(area)
                   .arg(AreasCommandMachine::ZonePointCount));
    return false;
}

bool SafetySensor::startFlashWrite()
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol && protocol->requestFlashWriteStart();
}

// finishFlashWrite, confirmFlashWrite and discardFlashWrite send the same end request and differ
// in its status: 0, 1 and 2 in that order.
bool SafetySensor::finishFlashWrite()
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol && protocol->requestFlashWriteEnd(SafetyProtocolCommand::ConfirmStatus(0));
}

bool SafetySensor::confirmFlashWrite()
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol && protocol->requestFlashWriteEnd(SafetyProtocolCommand::ConfirmStatus(1));
}

bool SafetySensor::discardFlashWrite()
{
    SensorWriteMachine *machine = writeMachine();
    // A running write has to leave its own graph, so it is told to give up instead of getting an
    // end request sent past it. True then means that the machine was told, not that the scanner
    // has answered.
    if (machine && machine->isRunning()) {
        emit machine->errorStateCleared();
        return true;
    }
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol && protocol->requestFlashWriteEnd(SafetyProtocolCommand::ConfirmStatus(2));
}

bool SafetySensor::requestNormalMode()
{
    SafetyCatProtocol *protocol = currentProtocol();
    // Without a protocol the lambda returns false, and waitsFor closes the wait it has just
    // opened. The other requests written this way behave alike.
    return waitsFor(SensorWaitHold::NormalMode,
                    [&] { return protocol && protocol->requestNormalMode(); });
}

int SafetySensor::pendingNormalModeRequests() const
{
    const SafetyCatProtocol *protocol = currentProtocol();
    if (!protocol)
        return 0;
    const QByteArray request = SafetyCommandGenerator::normalModeCommand();
    // The whole payload is compared, since this command is built without any data; a login is
    // matched by its letters because a password follows them.
    return protocol->pendingCommandCount(
        [&request](const QByteArray &payload) { return payload == request; });
}

bool SafetySensor::requestSettingMode(const QString &password)
{
    SafetyCatProtocol *protocol = currentProtocol();
    return waitsFor(SensorWaitHold::Login,
                    [&] { return protocol && protocol->requestSettingMode(password); });
}

// Asks the protocol for logins still pending. m_loginUnanswered is a separate record: it is set
// when a login goes on the wire and stays until an answer, unbind or takeUnansweredLogin clears
// it.
bool SafetySensor::isLoginUnanswered() const
{
    const SafetyCatProtocol *protocol = currentProtocol();
    return protocol && protocol->pendingCommandCount(isLogin) > 0;
}

bool SafetySensor::withdrawLogin()
{
    return withdraw(SensorWaitHold::Login);
}

// Gives up the open waits that may be given up and returns them, so the caller can tell what was
// dropped. A wait is listed even if no command could be taken back for it.
QList<SensorWaitHold::Wait> SafetySensor::withdrawWaits()
{
    QList<SensorWaitHold::Wait> givenUp;
    for (const SensorWaitHold::Wait wait : SensorWaitHold::mayBeGivenUp()) {
        if (m_waits->isOpen(wait)) {
            withdraw(wait);
            givenUp.append(wait);
        }
    }
    return givenUp;
}

// Takes the requests of a wait back from the protocol and ends the wait. The result says whether a
// request was really withdrawn; the wait ends in both cases, also without a protocol.
bool SafetySensor::withdraw(SensorWaitHold::Wait wait)
{
    SafetyCatProtocol *protocol = currentProtocol();
    bool withdrawn = false;
    if (protocol && wait == SensorWaitHold::Identification) {
        withdrawn = protocol->withdrawVersionRead();
    } else if (protocol) {
        const QList<QByteArray> commands = commandsOf(wait);
        // Matches each letter pair of the wait in one pass, because a log wait does not tell which
        // of the two logs was asked for. The returned count becomes true when it is above zero.
        withdrawn = protocol->withdrawCommands([&commands](const QByteArray &payload) {
            return commands.contains(payload.left(CommandLetters));
        }) > 0;
    }
    // Nothing waits for its answer any more.
    m_waits->end(wait);
    return withdrawn;
}

// Reads and clears the flag in one step, so one unanswered login is reported once: a second call
// returns false until another login goes out.
bool SafetySensor::takeUnansweredLogin()
{
    return std::exchange(m_loginUnanswered, false);
}

// Needs setting mode. A password of exactly MaxPasswordLength characters passes, one more is
// refused. These checks come before the pause, so a refused call leaves the measurement running.
bool SafetySensor::changePassword(const QString &password)
{
    SafetyCatProtocol *protocol = currentProtocol();
    if (!protocol || !isSettingMode(0) || password.size() > MaxPasswordLength)
        return false;
    // Keeps further scan requests from being sent while the password is changed. The measurement
    // is not resumed here; that takes a new startMeasurement.
    if (isMeasuring())
        pauseMeasurement();
    return waitsFor(SensorWaitHold::PasswordChange,
                    [&] { return protocol->requestPasswordChange(password); });
}

// Clears the flag as it is read, like takeUnansweredLogin.
bool SafetySensor::takeUnansweredPasswordChange()
{
    return std::exchange(m_passwordChangeUnanswered, false);
}

// Allowed in setting mode only. True means that the request was taken; success comes later as
// defaultSettingDone, while a refusal is kept in m_defaultSettingRefused.
bool SafetySensor::restoreDefaultSettings()
{
    // A new restore starts without the refusal of an earlier one.
    m_defaultSettingRefused = false;
    SafetyCatProtocol *protocol = currentProtocol();
    if (!protocol || !isSettingMode(0))
        return false;
    return protocol->requestDefaultSettings();
}

// Shares the LogClear wait with clearDetectionLog; the reply for either log closes it.
bool SafetySensor::clearErrorLog()
{
    SafetyCatProtocol *protocol = currentProtocol();
    return waitsFor(SensorWaitHold::LogClear,
                    [&] { return protocol && protocol->requestErrorLogClear(); });
}

// Shares the LogRead wait with readDetectionLog, on the same terms as the two clears.
bool SafetySensor::readErrorLog()
{
    SafetyCatProtocol *protocol = currentProtocol();
    return waitsFor(SensorWaitHold::LogRead,
                    [&] { return protocol && protocol->requestErrorLogRead(); });
}

// Opens no wait; the result is told by crcCalculationDone.
bool SafetySensor::requestCrcCalculation()
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol && protocol->requestCrcCalculation();
}

bool SafetySensor::clearDetectionLog()
{
    SafetyCatProtocol *protocol = currentProtocol();
    return waitsFor(SensorWaitHold::LogClear,
                    [&] { return protocol && protocol->requestDetectionLogClear(); });
}

bool SafetySensor::readDetectionLog()
{
    SafetyCatProtocol *protocol = currentProtocol();
    return waitsFor(SensorWaitHold::LogRead,
                    [&] { return protocol && protocol->requestDetectionLogRead(); });
}

// The link is checked before the wait is opened, so without one no Identification wait appears
// even for a moment.
bool SafetySensor::readVersion()
{
    SafetyCatProtocol *protocol = currentProtocol();
    if (!protocol || !isConnected())
        return false;
    return waitsFor(SensorWaitHold::Identification, [&] { return protocol->startVersionRead(); });
}

// Opens the wait, sends the request and closes the wait again if it was not taken. With the order
// turned round, an answer or failure arriving inside request() would close a wait not yet open,
// which would then be opened with nothing left to end it.
bool SafetySensor::waitsFor(SensorWaitHold::Wait wait, const std::function<bool()> &request)
{
    // Held from the moment the request goes out.
    m_waits->open(wait);
    const bool requested = request();
    if (!requested)
        m_waits->close(wait);
    return requested;
}

bool SafetySensor::isWaitingFor(SensorWaitHold::Wait wait) const
{
    return m_waits->isOpen(wait);
}

// Starts a read of the scanner's configuration and returns; finishReadMachine reports the result.
// With no link and no read running it reports failure at once. A call during a read stops that
// read and starts a new one when the stop is through.
void SafetySensor::readSettings()
{
    SensorReadMachine *machine = readMachine();
    SafetyCatProtocol *protocol = currentProtocol();
    if (!machine || !protocol)
        return;
    if (!isConnected() && !machine->isRunning()) {
        // Nothing could be read, and nothing would ever end the wait.
        emit readingFailed();
        emit readingEnded();
        return;
    }
    if (machine->isRunning()) {
        // Set before stop(), because onReadMachineStopped restarts the read only if it finds the
        // flag.
        m_restartRead = true;
        machine->stop();
        qCritical("read machine is running");
        return;
    }
    SafetyData::SafetySensorSettings *settings = protocol->settings();
    // Done before the machine starts, so that no reply of this read can arrive ahead of the
    // initialised muting settings.
    for (int channel = 0; channel < SafetyData::SafetySensorSettings::ProtectionCount; ++channel) {
        const auto type = static_cast<SafetyData::SafetySensorSettings::ProtectionType>(channel);
        MutingSetting *muting = settings->mutingSetting(channel);
        if (muting)
            muting->init();
        settings->setMutingSetting(type, muting);
    }
    protocol->setMutingSettings(settings->mutingSettings());
    // The model gets its reference row and region slots before the areas are collected, since the
    // machine works on the list collected here.
    prepareAreaModel(protocol);
    machine->setAreas(protocol->collectAreas(AreaTableItem::RemoteAreaType));
    machine->start();
}

// Makes the area model ready to receive a read. A region maximum of 0 in m_info leaves the model's
// region count as it is, and rows already present are kept.
void SafetySensor::prepareAreaModel(SafetyCatProtocol *protocol)
{
    AreaTableModel *model = protocol->areaModel();
    if (!model)
        return;
    // Each area needs its region slots before zone replies can land in
    // them, and row 0 must be the reference area for the reference zone.
    if (m_info.maxRegions() > 0)
        model->setRegionCount(m_info.maxRegions());
    // An empty model gets only the reference row; the sensing reply sets the real number of rows
    // during the read.
    if (model->rowCount() < 1)
        model->setItemCount(1);
    model->markReferenceArea(false);
}

void SafetySensor::onReadMachineStopped()
{
    // Only a stop that readSettings asked for starts the read again; the
    // stopped read's queued requests are dropped first, the one on the wire
    // is still answered.
    if (!m_restartRead)
        return;
    // Cleared before readSettings is called, so that a later stop does not start yet another read
    // by itself.
    m_restartRead = false;
    // The filter drops read requests only; other commands in the queue stay there.
    if (SafetyCatProtocol *protocol = currentProtocol())
        protocol->dropQueuedCommands(&SensorReadMachine::isReadRequest);
    readSettings();
}

void SafetySensor::stopMachines()
{
    // Cleared first, so that a read already being stopped for a restart is not started again.
    m_restartRead = false;
    clearRunningRead();
    cancelWriting();
}

// Reports a finished read: the areas and then the settings if it completed, readingFailed if not.
// readingEnded follows in both cases, so a listener that only waits for the end needs no other
// signal.
void SafetySensor::finishReadMachine()
{
    SensorReadMachine *machine = readMachine();
    if (machine && machine->outcome() == SensorReadMachine::Completed) {
        // The sensing reply sets the number of area rows during the read, so
        // the rows read are those the model holds now.
        if (SafetyCatProtocol *protocol = machine->protocol())
            machine->setAreas(protocol->collectAreas(AreaTableItem::RemoteAreaType));
        emit allAreasReady(machine->areas());
        emit sensorSettingsReady(machine->settings());
    } else {
        emit readingFailed();
    }
    emit readingEnded();
}

// Finds the protocol by m_versionType, the last match if several fit, and null if none does.
// Callers have to expect null. readMachine and writeMachine search by the same value, so a new
// version type switches all three together.
SafetyCatProtocol *SafetySensor::currentProtocol() const
{
    SafetyCatProtocol *found = nullptr;
    for (SafetyCatProtocol *protocol : m_protocols) {
        if (protocol->versionType() == m_versionType)
            found = protocol;
    }
    return found;
}

SensorReadMachine *SafetySensor::readMachine() const
{
    SensorReadMachine *found = nullptr;
    for (SensorReadMachine *machine : m_readMachines) {
        if (machine->versionType() == m_versionType)
            found = machine;
    }
    return found;
}

SensorWriteMachine *SafetySensor::writeMachine() const
{
    SensorWriteMachine *found = nullptr;
    for (SensorWriteMachine *machine : m_writeMachines) {
        // The version type is that of the machine's protocol; a machine without a protocol is
        // passed over.
        if (machine->protocol() && machine->protocol()->versionType() == m_versionType)
            found = machine;
    }
    return found;
}

// Returns a pair of empty strings without a protocol or when an area's grid is not full; in the
// second case an error has been emitted too.
QPair<QString, QString> SafetySensor::configurationCrc(SafetyData::SafetySensorSettings *settings,
                                                       const AreaList &areas)
{
    SafetyCatProtocol *protocol = currentProtocol();
    if (!protocol || !checkAreaGrids(areas))
        return {};
    return ConfigurationCrc::compute(protocol, settings, areas);
}

// Builds the file image from what the protocol holds at present. An empty array stands for
// failure, which is how saveFoeFile recognises it.
QByteArray SafetySensor::buildFoeBody(bool flag)
{
    SafetyCatProtocol *protocol = currentProtocol();
    if (!protocol || !checkAreaGrids(protocol->collectAreas(1)))
        return QByteArray();
    // The image builder gets two functions: one wraps the payloads by means of the protocol, the
    // other appends a CRC16 to each.
    return protocol->buildTransferImage(
        [protocol](const QList<QByteArray> &payloads) {
            return FoeBody::wrapEachPayload(protocol, payloads);
        },
        FoeBody::appendCrc16ToEachPayload, flag);
}

// The failure pointer may be null. With no image to write the reason is Other and the file is not
// touched; after that FoeBody::save gives the result.
bool SafetySensor::saveFoeFile(const QString &fileName, bool flag, SaveFailure *failure)
{
    const QByteArray body = buildFoeBody(flag);
    if (body.isEmpty()) {
        if (failure)
            *failure = SaveFailure(SaveFailure::Other);
        return false;
    }
    return FoeBody::save(fileName, body, failure);
}

// Builds the image from the given settings, areas and devices, not from those the protocol holds,
// and checks the given areas.
QByteArray SafetySensor::buildFoeBody(SafetyData::SafetySensorSettings *settings,
                                      const AreaList &areas, const QList<QByteArray> &devices)
{
    SafetyCatProtocol *protocol = currentProtocol();
    if (!protocol || !settings || !checkAreaGrids(areas))
        return QByteArray();
    return protocol->buildTransferImage(
        [protocol](const QList<QByteArray> &payloads) {
            return FoeBody::wrapEachPayload(protocol, payloads);
        },
        FoeBody::appendCrc16ToEachPayload, settings, areas, devices);
}

// Without a protocol the result is a default SDCardSettings, which alone does not tell that
// nothing was parsed.
SDCardSettings SafetySensor::parseSdCardInfo(const QByteArray &bytes)
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol ? protocol->loadSdCardData(bytes) : SDCardSettings();
}

bool SafetySensor::loadSdCardInfo(const QString &fileName)
{
    // The loader gets the parser as a function, so the way the bytes are read depends on the
    // version type while the file handling does not.
    const std::optional<SDCardSettings> settings = SdCardListFile::load(
        fileName, [this](const QByteArray &bytes) { return parseSdCardInfo(bytes); });
    if (!settings)
        return false;
    emit sdCardInfoReady(*settings);
    return true;
}

QPainterPath SafetySensor::detectionRangePath() const
{
    return ScanFan::path(m_info.areaMaxRange(), m_info.minRange(), m_info.fieldOfView());
}

// This and the area accessors below answer with null, 0 or an empty list when no protocol has the
// current version type.
AreaTableModel *SafetySensor::areaModel() const
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol ? protocol->areaModel() : nullptr;
}

int SafetySensor::areaCount() const
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol ? protocol->areaCount() : 0;
}

QSharedPointer<AreaObject> SafetySensor::areaAt(int row) const
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol ? protocol->areaAt(row) : QSharedPointer<AreaObject>();
}

VSensor::AreaList SafetySensor::allAreas() const
{
    SafetyCatProtocol *protocol = currentProtocol();
    return protocol ? protocol->collectAreas(AreaTableItem::RemoteAreaType) : AreaList();
}

// The largest region count of the areas, at least 1. Row 0, the reference area, is left out and
// null areas are skipped. Counts of 2, 4 and 3 in rows 1 to 3 give 4; an empty list gives 1.
int SafetySensor::maxRegionCount() const
{
    const AreaList areas = allAreas();
    int count = 1;
    for (int row = 1; row < areas.size(); ++row) {
        if (areas.at(row))
            count = qMax(count, areas.at(row)->regionCount(3));
    }
    return count;
}

// Has to be called again when the step values in m_info change: scanGeometry() returns the stored
// copy, and each scan is stamped with it.
void SafetySensor::updateScanGeometry()
{
    m_geometry = ScanGeometry(m_info.frontStep(), m_info.totalSteps(), m_info.firstStep(),
                              m_info.lastStep());
}

// True means that the command was queued; the scanner's answer is told by sensingWriteDone.
bool SafetySensor::writeSensingSetting(SafetyData::SafetySensorSettings *settings)
{
    SafetyCatProtocol *protocol = currentProtocol();
    SafetyCatCommnadGenerator *generator = protocol ? protocol->commandGenerator() : nullptr;
    if (!generator || !settings)
        return false;
    protocol->enqueueCommand(generator->sensingWriteCommand(
        settings, protocol->collectAreas(AreaTableItem::RemoteAreaType), false));
    return true;
}

void SafetySensor::setRegionParametersModel(const QJsonObject &model)
{
    if (AreaTableModel *areas = areaModel())
        areas->setRegionParametersModel(model);
}

QHash<int, QString> SafetySensor::errorDetails()
{
    return SensorErrorCatalogue::details();
}

// Chooses which protocol and machines the later calls use. It moves no link;
// unsetUnsupportConnection does that afterwards.
void SafetySensor::setVersionType(VersionType type)
{
    m_versionType = type;
}

// setConnection gives the link to every protocol. Once the version type is set, this takes it away
// from those of another type; a later setConnection hands it to all of them again.
void SafetySensor::unsetUnsupportConnection()
{
    if (!isConnected())
        return;
    for (SafetyCatProtocol *protocol : qAsConst(m_protocols)) {
        if (protocol->versionType() != m_versionType)
            protocol->unsetConnection();
    }
}

void SafetySensor::setMeasurmentType(VSensor::MeasurementType type)
{
    Q_UNUSED(type)
}

void SafetySensor::setSdCardInfo(const QList<QByteArray> &info)
{
    if (SafetyCatProtocol *protocol = currentProtocol())
        protocol->setSdCardInfo(info);
}

// Reaches the current protocol only, so the version type has to be set first and the value does
// not follow a change of type. setReplyTimeout goes to every protocol.
void SafetySensor::setMaxRetryCount(int maxCount)
{
    if (SafetyCatProtocol *protocol = currentProtocol())
        protocol->setMaxRetryCount(maxCount);
}

void SafetySensor::setReplyTimeout(int milliseconds)
{
    for (SafetyCatProtocol *protocol : qAsConst(m_protocols))
        protocol->setReplyTimeout(milliseconds);
}

void SafetySensor::setTimestampMultiple(int value)
{
    if (SafetyCatProtocol *protocol = currentProtocol())
        protocol->setTimestampMultiple(value);
}

void SafetySensor::setErrDistThreshold(int threshold)
{
    for (SafetyCatProtocol *protocol : qAsConst(m_protocols))
        protocol->setErrDistThreshold(threshold);
}

void SafetySensor::setErrDistLimit(long value)
{
    for (SafetyCatProtocol *protocol : qAsConst(m_protocols))
        protocol->setErrDistLimit(value);
}

// Every protocol gets the same model, so a change of version type does not change the areas that
// are shown.
void SafetySensor::setAreaModel(AreaTableModel *model)
{
    for (SafetyCatProtocol *protocol : qAsConst(m_protocols))
        protocol->setAreaModel(model);
}

// The flags are set before the signal, so a handler that asks isSettingMode or isNormalMode gets
// the new mode. shift2settingMode keeps the same order.
void SafetySensor::shift2normalMode()
{
    m_settingMode = false;
    m_normalMode = true;
    emit modeChanged(NormalMode, false);
}

void SafetySensor::shift2settingMode(bool flashIncompleted)
{
    m_settingMode = true;
    m_normalMode = false;
    emit modeChanged(SettingMode, flashIncompleted);
}

// m_normalMode keeps its value, so a scanner known to be in normal mode still counts as such after
// a refused login.
void SafetySensor::failSettingMode()
{
    m_settingMode = false;
    emit settingModeChangeFailed();
}

void SafetySensor::failParameterWrite()
{
    emit parameterWriteFailed();
}

void SafetySensor::failAreaWrite()
{
    emit areaWriteFailed();
}

// Handles one scan: stamps it with the geometry, requests the next one and only then hands the
// scan to the listeners. Together with startMeasurement this forms the measuring loop, which ends
// when m_paused is found set.
void SafetySensor::measurmentAvailable(const MeasurementResponse &response,
                                       const SafetyData::SafetyOperatingStatus &status)
{
    MeasurementResponse stamped(response);
    stamped.setScanGeometry(scanGeometry());
    SafetyData::SafetyOperatingStatus shifted(status);
    // Moves the scanner's number into the range of the catalogue's codes: 1 becomes 65. The shift
    // is made on a copy, since the status arrives as a const reference.
    shifted.lastErrorNumber += ErrorCodeOffset;
    // The next request leaves before this scan is processed and drawn, so
    // the scanner measures while the pages work. A pause asked for by a
    // handler of this scan stops after the request already sent.
    const bool again = !m_paused;
    // The flush pushes the request out now; otherwise it could wait in the link's buffer while the
    // handlers below work on the scan.
    if (again && requestMeasurement() && m_connection)
        m_connection->flush();
    emit measurmentReady(SafetyLogData(stamped, shifted));
    // Uses the flag as it was before the handlers ran. If one of them pauses, measurementStarted
    // is still emitted for the request already sent, and measurementStopped follows with the next
    // scan.
    if (!again) {
        emit measurementStopped();
        return;
    }
    emit measurementStarted();
}
