/*
 * Turns the dispatcher's untyped confirmations into the engine's typed signals, reports codec and
 * dispatcher errors with passwords hidden, and schedules the version read. Setting the command
 * connects the codec first and then the dispatcher; from then on each write confirmation stores
 * its echoed bytes and emits the signal that names what was written. Log, mode and checksum
 * requests go the other way: a generator builds the payload and the engine's queue sends it, so
 * they return false until createCommandGenerator() has supplied a generator. The version read runs
 * as a state machine behind a short delay timer, and its stopped signal leads back into the start
 * method. Setting and zone read replies are accepted here but change nothing.
 */
#include "safetyprotocol_t05.h"

#include "mutingsetting.h"
#include "safetycatcommnadgenerator.h"
#include "safetycommandgeneratorfactory.h"
#include "tracetextmasker.h"
#include "versionreadmachine_t05_ver2_1_plus.h"

#include <QHash>
#include <QMetaType>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

namespace {

// Status text that accompanies errorDetected when a write confirmation echoes a sub-code missing
// from the table below.
const QByteArray UnknownCommandStatus = QByteArrayLiteral("Unknown command");

// The setting parameters by the sub-code their writes echo, as the command
// generator numbers them.
const QHash<QByteArray, SafetyCommandGenerator::SensorParamType> &parametersBySubCode()
{
    // Built on the first call and kept for the rest of the run, so the generator is needed only
    // inside the lambda. Since each call returns the same table, iterators from separate calls may
    // be compared with each other.
    static const QHash<QByteArray, SafetyCommandGenerator::SensorParamType> table = [] {
        const SafetyCatCommnadGenerator generator;
        QHash<QByteArray, SafetyCommandGenerator::SensorParamType> parameters;
        // Relies on the enumerators running without gaps from 0 up to TotalCount, which is itself
        // left out. A parameter numbered after TotalCount would never reach the table, and its
        // confirmation would be reported as unknown.
        for (int type = 0; type < SafetyCommandGenerator::TotalCount; ++type) {
            const auto parameter = static_cast<SafetyCommandGenerator::SensorParamType>(type);
            // The first two bytes are the command letters; what follows them is the key. Two
            // parameters with equal keys would collide, and the later one would replace the
            // earlier.
            parameters.insert(generator.parameterReadCommand(parameter).mid(2), parameter);
        }
        return parameters;
    }();
    return table;
}

// Characters 1 and 2 of a zone write's leading block: the zone number.
int zoneNumberOf(const QByteArray &subHeader)
{
    // Character 0 is skipped because it carries the dual flag or the warning number, which the
    // callers read themselves. For a block starting "10A", the digits "0A" are read as hexadecimal
    // and give zone 10.
    return SafetyProtocol::hexValue(subHeader.mid(1, 2));
}

} // namespace

SafetyProtocol_t05::SafetyProtocol_t05(QObject *parent) : SafetyProtocol(parent)
{
    // Qt needs these types registered by name before a queued connection can carry them as
    // arguments.
    qRegisterMetaType<FromAreaType>("FromAreaType");
    qRegisterMetaType<EncoderParameterType>("EncoderParameterType");

    // The machine and the factory are children of this object, so QObject deletes them only after
    // this class's own members are gone. That is why the destructor has to cut the machine loose
    // first.
    m_versionReadMachine = new VersionReadMachine_t05_Ver2_1_plus(this);
    m_generatorFactory = new SafetyCommandGeneratorFactory(this);
    // The codec belongs to the base class and only borrows the calculator, a member of this class.
    // The destructor takes it back, since the base outlives this member.
    frameFormat().setCrcCalculator(&m_crc16);
    m_versionReadMachine->setProtocol(this);
    connect(m_versionReadMachine, &VersionReadMachine::failed, this,
            &SafetyProtocol::versionReadFailed);
    // Closes the restart loop: stop() on a running machine ends in stopped, which calls
    // startVersionRead() again, this time with the machine idle. A machine that reaches its final
    // state emits finished instead, so a normal end does not start another read.
    connect(m_versionReadMachine, &QStateMachine::stopped, this,
            &SafetyProtocol_t05::startVersionRead);
    m_versionReadStart.setSingleShot(true);
    connect(&m_versionReadStart, &QTimer::timeout, this, [this] {
        // Checked again here because the delay lies between the request and this moment, and the
        // machine may have been started meanwhile.
        if (!m_versionReadMachine || m_versionReadMachine->isRunning())
            return;
        m_versionReadMachine->clearVersion();
        m_versionReadMachine->start();
    });
}

SafetyProtocol_t05::~SafetyProtocol_t05()
{
    // The machine goes with its parent; it must not reach back while the
    // layers below it are already gone.
    if (m_versionReadMachine) {
        // Without this, a stopped signal during teardown would call startVersionRead() on a
        // half-destroyed object.
        m_versionReadMachine->disconnect(this);
        m_versionReadMachine->unsetProtocol();
    }
    // The calculator is destroyed right after this body, while the codec lives on until the base
    // class is destroyed; clearing the pointer keeps it from dangling in between.
    frameFormat().setCrcCalculator(nullptr);
}

void SafetyProtocol_t05::createCommandGenerator()
{
    // versionType() is virtual, so the most derived class decides which generator is made. Called
    // from this constructor, it would not yet reach an override further down.
    if (m_generatorFactory)
        m_commandGenerator = m_generatorFactory->create(versionType(), this);
}

SafetyCatCommnadGenerator *SafetyProtocol_t05::commandGenerator() const
{
    return m_commandGenerator;
}

VersionReadMachine_t05_Ver2_1_plus *SafetyProtocol_t05::versionReadMachine() const
{
    return m_versionReadMachine;
}

SafetyCommandGeneratorFactory *SafetyProtocol_t05::generatorFactory() const
{
    return m_generatorFactory;
}

void SafetyProtocol_t05::setCommand(SafetyProtocolCommand *command)
{
    // Runs even for a null command, so codec errors are relayed before a dispatcher exists.
    wireCodec();
    if (!command)
        return;
    // Has to come before wireDispatcher(): it drops the previous dispatcher's connections, and the
    // ones made afterwards must stay.
    wireCommand(command);
    wireDispatcher(command);
}

void SafetyProtocol_t05::wireCodec()
{
    // Unique: a second dispatcher must not double every codec message.
    SafetyProtocolFormat *codec = &frameFormat();
    connect(codec, &SafetyProtocolFormat::errorDetected, this,
            &SafetyProtocol_t05::onFormatErrorDetected, Qt::UniqueConnection);
    connect(codec, &SafetyProtocolFormat::error, this, &SafetyProtocol_t05::relayCodecError,
            Qt::UniqueConnection);
    connect(codec, &SafetyProtocolFormat::info, this, &SafetyProtocol_t05::relayInfo,
            Qt::UniqueConnection);
}

// For that one header the text itself is replaced by its length: a message of 12 characters goes
// out as "12 bytes without a frame start". The comparison is on the literal header, so it must
// match the codec's spelling exactly.
void SafetyProtocol_t05::relayCodecError(const QString &header, const QString &message)
{
    // Bytes dropped for want of a frame start may be the tail of a frame
    // whose head was lost, a password included: only their count goes out.
    if (header == QLatin1String("STXLack error"))
        relayError(header, QStringLiteral("%1 bytes without a frame start").arg(message.size()));
    else
        relayError(header, message);
}

// Slots connected by member pointer still dispatch virtually, so an override in a derived layer
// receives the signal without connecting again; a second connection there would run it twice. Only
// the zone reads are connected as unique, so the others depend on earlier connections having been
// dropped before this runs again.
void SafetyProtocol_t05::wireDispatcher(SafetyProtocolCommand *command)
{
    using Command = SafetyProtocolCommand;
    using Self = SafetyProtocol_t05;
    connect(command, &Command::respTimeWriteCommandDone, this, &Self::onRespTimeWriteCommandDone);
    connect(command, &Command::interlockReadCommandDone, this, &Self::onInterlockReadCommandReady);
    connect(command, &Command::mutingReadCommandDone, this, &Self::onMutingReadCommandReady);
    connect(command, &Command::respTimeReadCommandDone, this, &Self::onRespTimeReadCommandDone);
    connect(command, &Command::configIdReadCommandDone, this,
            &Self::onConfigurationIdReadCommandReady);
    connect(command, &Command::encoderReadCommandDone, this, &Self::onEncoderReadCommandReady);
    connect(command, &Command::error02ReadCommandDone, this, &Self::onError02ReadCommandDone);
    connect(command, &Command::errorDetected, this, &Self::onCommandErrorDetected);
    connect(command, &Command::warnAreaWriteCommandDone, this, &Self::onWarnAreaWriteCommandDone);
    connect(command, &Command::protAreaWriteCommandDone, this, &Self::onProtAreaWriteCommandDone);
    connect(command, &Command::settingWriteCommandDone, this, &Self::onSettingWriteCommandDone);
    connect(command, &Command::mutAreaWriteCommandDone, this, &Self::onMutAreaWriteCommandDone);
    connect(command, &Command::refAreaWriteCommandDone, this, &Self::onRefAreaWriteCommandDone);
    // Signal to signal: the failure is passed on directly, and the arguments of the dispatcher's
    // signal, if it has some, are dropped.
    connect(command, &Command::settingWriteCommanderrorDetected, this,
            &SafetyProtocol::parametersWriteFailed);
    connect(command, &Command::areaWriteCommanderrorDetected, this,
            &SafetyProtocol::areasWriteFailed);
    // The signal and slot names differ here: the general setting reply is what feeds the sensing
    // handler.
    connect(command, &Command::geneSettingReadCommandDone, this, &Self::onSensingReadCommandReady);
    connect(command, &Command::areaCountReadCommandDone, this, &Self::onAreaCountReadCommandReady);
    connect(command, &Command::udpReadCommandDone, this, &Self::onUdpReadCommandReady);
    connect(command, &Command::projInfoReadCommandDone, this, &Self::onProjInfoReadCommandReady);
    connect(command, &Command::slaveAddressCommandDone, this, &Self::onSlaveAddressCommandReady);
    connect(command, &Command::commentReadCommandDone, this, &Self::onCommentReadCommandReady);
    connect(command, &Command::areaSeqReadCommandDone, this, &Self::onAreaSeqReadCommandReady);
    connect(command, &Command::warningZoneReadDone, this, &Self::onWarningZoneReadDone,
            Qt::UniqueConnection);
    connect(command, &Command::protectionZoneReadDone, this, &Self::onProtectionZoneReadDone,
            Qt::UniqueConnection);
    connect(command, &Command::mutingZoneReadDone, this, &Self::onMutingZoneReadDone,
            Qt::UniqueConnection);
    connect(command, &Command::referenceZoneReadDone, this, &Self::onReferenceZoneReadDone,
            Qt::UniqueConnection);
}

// Keeps the pointers without taking ownership, then reduces the list to one flag: on if at least
// one non-null setting is enabled. An empty list, or one holding only nulls, turns muting off.
void SafetyProtocol_t05::setMutingSettings(const QList<MutingSetting *> &settings)
{
    m_mutingSettings = settings;
    const bool mutingOn
        = std::any_of(settings.cbegin(), settings.cend(),
                      [](const MutingSetting *setting) { return setting && setting->enabled(); });
    if (AreaTableModel *model = areaModel())
        model->setMutingEnabled(mutingOn);
    // Hands the flag to the scanner copies that exist at this moment; the local copies are not
    // part of this loop.
    for (const QSharedPointer<AreaObject> &area : collectAreas(AreaTableItem::RemoteAreaType)) {
        if (area)
            area->setMutingEnabled(mutingOn);
    }
}

// True means a read is scheduled, not that it has succeeded; the outcome comes later through
// signals. False comes back without a machine, and also when a running one had to be stopped.
bool SafetyProtocol_t05::startVersionRead()
{
    if (!m_versionReadMachine)
        return false;
    if (!m_versionReadMachine->isRunning()) {
        // Two requests within the delay start one read.
        if (!m_versionReadStart.isActive())
            m_versionReadStart.start(m_versionReadDelay);
        return true;
    }
    qCritical("versionReadMachine does not finish!");
    // The stop takes effect later, from the event loop. Its stopped signal then calls this method
    // again, which finds the machine idle and starts the delay, so a fresh read follows even
    // though this call returns false.
    m_versionReadMachine->stop();
    return false;
}

// Acts on a running machine only. A start still waiting for the delay timer is left alone, as is a
// version request already queued; withdrawVersionRead() deals with those.
void SafetyProtocol_t05::cancelVersionRead()
{
    if (m_versionReadMachine && m_versionReadMachine->isRunning())
        emit m_versionReadMachine->cancelled();
}

// Takes back a version read at whichever stage it has reached: waiting for the delay, queued, on
// the wire, or running in the machine. Returns true if a start was pending or the machine was
// running.
bool SafetyProtocol_t05::withdrawVersionRead()
{
    // Must be read before stop(), which makes the timer inactive.
    const bool pending = m_versionReadStart.isActive();
    m_versionReadStart.stop();
    const QByteArray request(VersionReadMachine_t05_Ver2_1_plus::VersionRequest);
    // The request leaves the queues before the machine is told, so no further copy of it is sent;
    // an answer still due to a sent copy is dropped by the engine.
    withdrawCommands([&request](const QByteArray &payload) { return payload == request; });
    if (!m_versionReadMachine || !m_versionReadMachine->isRunning())
        return pending;
    emit m_versionReadMachine->withdrawn();
    return true;
}

bool SafetyProtocol_t05::requestNormalMode()
{
    // The command is static and needs no generator object, yet the check stays in front: without a
    // generator nothing is queued and the result is false. The same holds for the error log clear
    // and the checksum calculation.
    return commandGenerator() && queueRequest(SafetyCommandGenerator::normalModeCommand());
}

bool SafetyProtocol_t05::requestErrorLogClear()
{
    return commandGenerator() && queueRequest(SafetyCommandGenerator::errorClearCommand());
}

bool SafetyProtocol_t05::requestErrorLogRead()
{
    SafetyCatCommnadGenerator *generator = commandGenerator();
    return generator && queueRequest(generator->errorLogReadCommand());
}

bool SafetyProtocol_t05::requestCrcCalculation()
{
    return commandGenerator() && queueRequest(SafetyCommandGenerator::crcCalculationCommand());
}

bool SafetyProtocol_t05::requestDetectionLogClear()
{
    SafetyCatCommnadGenerator *generator = commandGenerator();
    return generator && queueRequest(generator->detectionLogClearCommand());
}

bool SafetyProtocol_t05::requestDetectionLogRead(SafetyCommandGenerator::DetectionLogType type)
{
    SafetyCatCommnadGenerator *generator = commandGenerator();
    if (!generator)
        return false;
    const QByteArray payload = generator->detectionLogReadCommand(type);
    // An empty payload means the generator has no command for this type; it is refused here and
    // never enters the queue.
    return !payload.isEmpty() && queueRequest(payload);
}

void SafetyProtocol_t05::onFormatErrorDetected(SafetyProtocolFormat::FormatErrorType error,
                                               const QByteArray &receiveData)
{
    if (error == 0)
        return;
    QString header;
    // There is no default branch: a value outside these four would still be reported, with an
    // empty header.
    switch (error) {
    case SafetyProtocolFormat::STXLackError:
    case SafetyProtocolFormat::CRCError:
    case SafetyProtocolFormat::CommandSizeError:
    case SafetyProtocolFormat::CommandMinError:
        header = SafetyProtocolFormat::errorName(error);
        break;
    }
    // Bytes without a frame start cannot be told apart from a password's
    // tail; they go out hidden, the rest with any password masked.
    const QByteArray shown = error == SafetyProtocolFormat::STXLackError
                                 ? QByteArray(receiveData.size(), '*')
                                 : TraceTextMasker::mask(receiveData);
    // The whole shown text travels as the header part with empty data, because a frame that failed
    // in the codec has not been split into the two.
    emit errorDetected(header, ReceivedEventArgs(shown, QByteArray()), QByteArray());
}

void SafetyProtocol_t05::onCommandErrorDetected(SafetyProtocolCommand::CommandErrorType error,
                                                const ReceivedEventArgs &receiveData,
                                                const QByteArray &status)
{
    QString header;
    switch (error) {
    case SafetyProtocolCommand::NoError:
        return;
    case SafetyProtocolCommand::StatusError:
        header = QStringLiteral("StatusError");
        break;
    case SafetyProtocolCommand::CommandLengthError:
        header = QStringLiteral("CommandLengthError");
        break;
    case SafetyProtocolCommand::ParameterWrong:
        header = QStringLiteral("ParameterWrong");
        break;
    case SafetyProtocolCommand::MismatchAreaCrc:
        header = QStringLiteral("MismatchAreaCrc");
        break;
    case SafetyProtocolCommand::UnknownSubHeader:
        header = QStringLiteral("UnknownSubHeader");
        break;
    case SafetyProtocolCommand::UnknownCommand:
        header = QStringLiteral("UnknownCommand");
        break;
    }
    // A refused setting-mode or password reply quotes the password.
    const QByteArray shown = TraceTextMasker::mask(receiveData.header + receiveData.data);
    // Header and data are masked joined together and then cut apart at the original header length.
    // With a 4-byte header, the first 4 bytes go back as header and the rest as data. This holds
    // only while masking keeps the length unchanged.
    emit errorDetected(header,
                       ReceivedEventArgs(shown.left(receiveData.header.size()),
                                         shown.mid(receiveData.header.size())),
                       status);
}

// Separates three outcomes: false for an unknown sub-code, with *signal left untouched; true with
// a null pointer for a known parameter that has no signal of its own; true with a pointer for the
// rest. Callers must therefore test the pointer even after true.
bool SafetyProtocol_t05::settingWroteSignal(const QByteArray &subCode, WroteSignal *signal)
{
    const auto parameter = parametersBySubCode().constFind(subCode);
    if (parameter == parametersBySubCode().constEnd())
        return false;
    switch (*parameter) {
    case SafetyCommandGenerator::Sensing:
        *signal = &SafetyProtocol::sensingSettingWrote;
        break;
    case SafetyCommandGenerator::Interlock:
        *signal = &SafetyProtocol::interlockSettingWrote;
        break;
    case SafetyCommandGenerator::Muting:
        *signal = &SafetyProtocol::mutingSettingWrote;
        break;
    case SafetyCommandGenerator::AreaSequence:
        *signal = &SafetyProtocol::areaSequenceSettingWrote;
        break;
    case SafetyCommandGenerator::Udp:
    case SafetyCommandGenerator::ConfigurationID:
    // Listed to keep it out of the default branch; the table never holds this value.
    case SafetyCommandGenerator::TotalCount:
        *signal = nullptr;
        break;
    // These writes share one signal, so a listener hears it once for each confirmed block, not
    // once for the whole group.
    case SafetyCommandGenerator::AreaCount:
    case SafetyCommandGenerator::SlaveAddress:
    case SafetyCommandGenerator::ProjectInfo:
    case SafetyCommandGenerator::Comment:
    case SafetyCommandGenerator::Comment2:
    case SafetyCommandGenerator::Comment3:
    case SafetyCommandGenerator::Comment4:
    case SafetyCommandGenerator::Comment5:
    case SafetyCommandGenerator::Comment6:
        *signal = &SafetyProtocol::generalSettingAndAreaInfoWrote;
        break;
    // Catches whatever is not named above, so a newly added parameter is announced as an encoder
    // write until it gets its own case.
    default:
        // The encoder block and its sixteen speed tables.
        *signal = &SafetyProtocol::encoderInputSettingWrote;
        break;
    }
    return true;
}

void SafetyProtocol_t05::onSettingWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    // Stored before a signal goes out, so that a directly connected handler already finds the new
    // bytes in writtenData(). They are stored for an unknown sub-code as well.
    setWrittenData(data.data);
    WroteSignal signal = nullptr;
    if (!settingWroteSignal(data.subHeader, &signal)) {
        emit errorDetected(QString::fromLatin1(data.command),
                           ReceivedEventArgs(data.subHeader, data.data), UnknownCommandStatus);
        return;
    }
    if (signal)
        (this->*signal)();
}

void SafetyProtocol_t05::onRespTimeWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.data);
    emit responseTimeWrote();
}

void SafetyProtocol_t05::onRefAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    // Takes areaData, where the other confirmations here take data.
    setWrittenData(data.areaData);
    // The first two characters give the reference type. When it equals Max, the signal for the
    // single region is followed by referenceAreaWrote.
    const int typeId = hexValue(data.subHeader.left(2));
    emit referenceRegionWrote(typeId);
    if (typeId == SafetyCommandGenerator::Max)
        emit referenceAreaWrote();
}

// The generation's own area confirmations keep the echoed points and tell
// the zone kinds apart; the built layer replaces all three.

void SafetyProtocol_t05::onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.data);
    // A block starting "105" reports zone 5 as dual; any first character other than '1' reports it
    // as not dual.
    emit protectRegionWrote(zoneNumberOf(data.subHeader), data.subHeader.startsWith('1'));
}

void SafetyProtocol_t05::onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.data);
    // Here the first character is a number, not a flag: "205" reports zone 5 with warning 2.
    emit warningRegionWrote(zoneNumberOf(data.subHeader), hexValue(data.subHeader.left(1)));
}

void SafetyProtocol_t05::onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.data);
    emit mutingRegionWrote(zoneNumberOf(data.subHeader), data.subHeader.startsWith('1'));
}

// Setting and zone replies of this generation's layouts are not read: the
// built layer decodes the current ones into the settings set and the area
// model.

void SafetyProtocol_t05::onSlaveAddressCommandReady(const QByteArray &data)
{
    // The slot is empty but stays connected, which is how an override in a derived layer gets
    // called.
    Q_UNUSED(data)
}

void SafetyProtocol_t05::onProjInfoReadCommandReady(const QByteArray &data, FromAreaType type)
{
    Q_UNUSED(data)
    Q_UNUSED(type)
}

void SafetyProtocol_t05::onCommentReadCommandReady(const QByteArray &data, FromAreaType type)
{
    Q_UNUSED(data)
    Q_UNUSED(type)
}

void SafetyProtocol_t05::onInterlockReadCommandReady(const QByteArray &data)
{
    Q_UNUSED(data)
}

void SafetyProtocol_t05::onEncoderReadCommandReady(const QByteArray &data,
                                                   EncoderParameterType type)
{
    Q_UNUSED(data)
    Q_UNUSED(type)
}

void SafetyProtocol_t05::onConfigurationIdReadCommandReady(const QByteArray &data)
{
    Q_UNUSED(data)
}

void SafetyProtocol_t05::onRespTimeReadCommandDone(const QByteArray &data)
{
    Q_UNUSED(data)
}

void SafetyProtocol_t05::onSensingReadCommandReady(const QByteArray &data)
{
    Q_UNUSED(data)
}

void SafetyProtocol_t05::onAreaSeqReadCommandReady(const QByteArray &data)
{
    Q_UNUSED(data)
}

void SafetyProtocol_t05::onMutingReadCommandReady(const QByteArray &data)
{
    // Does not reach setMutingSettings(), so the flag on the model and the areas stays as it was;
    // an override that decodes the reply has to pass the settings there.
    Q_UNUSED(data)
}

void SafetyProtocol_t05::onAreaCountReadCommandReady(const QByteArray &data)
{
    Q_UNUSED(data)
}

void SafetyProtocol_t05::onUdpReadCommandReady(const QByteArray &data)
{
    Q_UNUSED(data)
}

void SafetyProtocol_t05::onProtectionZoneReadDone(const ZoneDataArgs &args)
{
    // No zoneReadReady goes out from the four zone slots here. Listeners follow the progress of an
    // area read through that signal, so an override has to emit it.
    Q_UNUSED(args)
}

void SafetyProtocol_t05::onWarningZoneReadDone(const ZoneDataArgs &args)
{
    Q_UNUSED(args)
}

void SafetyProtocol_t05::onMutingZoneReadDone(const ZoneDataArgs &args)
{
    Q_UNUSED(args)
}

void SafetyProtocol_t05::onReferenceZoneReadDone(const ZoneDataArgs &args)
{
    Q_UNUSED(args)
}
