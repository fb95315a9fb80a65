/*
 * Reads a scanner's configuration into one settings object, using a state machine to order the
 * requests. Init prepares the settings and the reply log, SettingRead requests the settings,
 * AllAreasRead requests the zones, and one of three final states records the outcome. The decoded
 * replies do not pass through the states: protocol signals call the setters directly, and these
 * write to the shared m_settings. setProtocol() has to come before start(), because it creates the
 * states and names the initial one.
 */
#include "sensorreadmachine.h"

#include "guardedtransition.h"
#include "safetycatprotocol.h"
#include "safetysensorsettings.h"

#include <QFinalState>
#include <QSignalTransition>
#include <QState>

#include <algorithm>
#include <functional>

namespace {

// Puts the prefix in front unless the text already contains it: "1A2B" becomes "0x1A2B", while
// "0x1A2B" stays as it is. An empty text becomes "0x".
QString withHexPrefix(const QString &text)
{
    static const QString prefix = QStringLiteral("0x");
    return text.contains(prefix) ? text : prefix + text;
}

// The parameter types that setExtendedEncoderInput() tells apart; each one brings a different part
// of the encoder record.
constexpr int EncoderBasicBlock = 0;
constexpr int EncoderSpeedLowTable = 17;
constexpr int EncoderSpeedHighTable = 18;
constexpr int EncoderPatternCount = 8;

} // namespace

// The settings object is a child of the machine and is deleted with it. No state exists until
// setProtocol() is called.
SensorReadMachine::SensorReadMachine(QObject *parent)
    : QStateMachine(parent), m_settings(new SafetyData::SafetySensorSettings(this))
{}

SensorReadMachine::~SensorReadMachine() = default;

SafetyCatProtocol *SensorReadMachine::protocol() const
{
    return m_protocol;
}

// Gives -1 as long as no protocol is set.
int SensorReadMachine::versionType() const
{
    return m_protocol ? m_protocol->versionType() : -1;
}

void SensorReadMachine::setAreas(const AreaList &areas)
{
    if (m_areas != areas)
        m_areas = areas;
}

// Decides by the first two bytes alone. A payload shorter than that matches nothing. It is static
// so that sensorReadCleared() can pass it as a plain predicate, which leaves commands other than
// reads in the queue.
bool SensorReadMachine::isReadRequest(const QByteArray &payload)
{
    static const QList<QByteArray> readCommands{"SR", "PR", "WR", "MR", "RR"};
    return readCommands.contains(payload.left(2));
}

// Counts only commands still waiting in the send queue, and of these only the "SR" ones; the other
// read commands do not hold the machine in SettingRead.
bool SensorReadMachine::settingReadsPending() const
{
    if (!m_protocol)
        return false;
    // Held in a local so that both iterators below belong to the same list.
    const QList<QByteArray> queued = m_protocol->sendQueue();
    return std::any_of(queued.cbegin(), queued.cend(),
                       [](const QByteArray &payload) { return payload.startsWith("SR"); });
}

// Takes effect once. A null protocol or a second call is ignored; otherwise the states and
// connections would be made twice and each reply stored twice.
void SensorReadMachine::setProtocol(SafetyCatProtocol *protocol)
{
    if (!protocol || m_protocol)
        return;
    m_protocol = protocol;

    // The states are children of the machine, which deletes them. Entering one of the three
    // QFinalState objects ends the run.
    auto *init = new QState(this);
    auto *settingRead = new QState(this);
    auto *allAreasRead = new QState(this);
    auto *finished = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cleared = new QFinalState(this);
    init->setObjectName(QStringLiteral("Init"));
    settingRead->setObjectName(QStringLiteral("SettingRead"));
    allAreasRead->setObjectName(QStringLiteral("AllAreasRead"));
    finished->setObjectName(QStringLiteral("Finished"));
    error->setObjectName(QStringLiteral("Error"));
    cleared->setObjectName(QStringLiteral("Cleared"));

    // The work of each state hangs on its entered signal. A final state is entered before the
    // machine emits finished(), so the outcome is already set when a listener of finished() asks
    // for it.
    connect(init, &QState::entered, this, &SensorReadMachine::parameterInitialized);
    connect(settingRead, &QState::entered, this, &SensorReadMachine::settingReadEntered);
    connect(allAreasRead, &QState::entered, this, &SensorReadMachine::allAreasReadEntered);
    connect(finished, &QState::entered, this, &SensorReadMachine::sensorReadFinished);
    connect(error, &QState::entered, this, &SensorReadMachine::sensorReadError);
    connect(cleared, &QState::entered, this, &SensorReadMachine::sensorReadCleared);

    // The id's slot connection is made before the transitions listen, so the
    // id is stored before the machine moves on.
    connectDecoders();

    // QStateMachine emits started() after it has entered the initial state, so
    // parameterInitialized() has run before the first read is requested.
    init->addTransition(this, &QStateMachine::started, settingRead);
    // The configuration id marks the end of the settings only when no "SR" command is left in the
    // queue. An id that arrives while others still wait is stored, but the machine stays in
    // SettingRead.
    auto *lastSetting
        = new GuardedTransition(protocol, &SafetyProtocol::configurationIdReady, settingRead,
                                [this] { return !settingReadsPending(); });
    lastSetting->setTargetState(allAreasRead);
    allAreasRead->addTransition(protocol, &SafetyProtocol::allCommandsReceived, finished);
    allAreasRead->addTransition(this, &SensorReadMachine::noZonesToRead, finished);
    // Clearing and both protocol errors can come in any phase, so each state that is not final
    // gets the same three ways out. Without them a read whose replies stop would stay in its
    // state.
    for (QState *state : {init, settingRead, allAreasRead}) {
        state->addTransition(this, &SensorReadMachine::errorStateCleared, cleared);
        state->addTransition(protocol, &SafetyProtocol::retryCountError, error);
        state->addTransition(protocol, &SafetyProtocol::behavingStrangeError, error);
    }
    // A QStateMachine needs its initial state before start(); without one it does not run.
    setInitialState(init);
}

// The connections do not depend on the current state: a reply decoded while the machine is stopped
// is stored as well. They end when either the protocol or this object is destroyed.
void SensorReadMachine::connectDecoders()
{
    SafetyCatProtocol *protocol = m_protocol;
    connect(protocol, &SafetyProtocol::generalSettingReady, this, &SensorReadMachine::setGeneral);
    connect(protocol, &SafetyProtocol::sensingSettingReady, this, &SensorReadMachine::setSensing);
    connect(protocol, &SafetyProtocol::auxiliarySettingReady, this,
            &SensorReadMachine::setAuxiliarySettings);
    connect(protocol, &SafetyProtocol::areaInfoReady, this, &SensorReadMachine::setAreaInformation);
    connect(protocol, &SafetyProtocol::areaSequenceReady, this,
            &SensorReadMachine::setAreaSequence);
    connect(protocol, &SafetyProtocol::interlockReady, this, &SensorReadMachine::setInterlock);
    connect(protocol, &SafetyProtocol::UdpCommunicationReady, this, &SensorReadMachine::setUdpComm);
    connect(protocol, &SafetyProtocol::referenceMonitorReady, this,
            &SensorReadMachine::setReferenceMonitor);
    connect(protocol, &SafetyProtocol::mutingReady, this, &SensorReadMachine::setMuting);
    connect(protocol, &SafetyProtocol::encoderInputReady, this,
            &SensorReadMachine::setEncoderInput);
    connect(protocol, &SafetyProtocol::extendedEncoderInputReady, this,
            &SensorReadMachine::setExtendedEncoderInput);
    connect(protocol, &SafetyProtocol::configurationIdReady, this,
            &SensorReadMachine::setConfigrationId);
    connect(protocol, &SafetyProtocol::addressReady, this, &SensorReadMachine::setAddress);
    connect(protocol, &SafetyProtocol::nanoSegDisplayReady, this,
            &SensorReadMachine::set7SegDisplay);
    connect(protocol, &SafetyProtocol::laserOffModeReady, this,
            &SensorReadMachine::setLaserOffMode);
    connect(protocol, &SafetyProtocol::responseTimeReady, this,
            &SensorReadMachine::setResponseTime);
    connect(protocol, &SafetyProtocol::scanSkipCountReady, this,
            &SensorReadMachine::setScanSkipCount);
    connect(protocol, &SafetyProtocol::auxiliaryOutputReady, this,
            &SensorReadMachine::setAuxiliaryOutput);
    connect(protocol, &SafetyProtocol::referenceResponseTimeReady, this,
            &SensorReadMachine::setReferenceResponseTime);
    connect(protocol, &SafetyProtocol::zoneReadReady, this, &SensorReadMachine::zoneReadUpdate);
}

void SensorReadMachine::parameterInitialized()
{
    // Entry to Init begins each run, so the result of an earlier run is withdrawn here. The reply
    // log is opened next, before SettingRead queues its first request.
    m_outcome = NotEnded;
    if (m_protocol)
        m_protocol->startReplyLog();
    m_settings->init();
}

void SensorReadMachine::settingReadEntered()
{
    if (m_protocol)
        m_protocol->readAllSettings();
}

void SensorReadMachine::allAreasReadEntered()
{
    if (!m_protocol)
        return;
    m_protocol->readAllZones();
    // Without a zone in use and without a reference monitor nothing was
    // queued, and no reply would ever end the read. Looked at once the
    // current signal has been handled; whatever got queued meanwhile ends
    // the read through its own replies.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // This runs on a later pass of the event loop, so the protocol is checked again. Only
            // AllAreasRead has a transition for the signal; if the machine has left that state by
            // then, the signal changes nothing.
            if (m_protocol && m_protocol->queuesEmpty())
                emit noZonesToRead();
        },
        Qt::QueuedConnection);
}

void SensorReadMachine::sensorReadFinished()
{
    endReplyCapture();
    m_outcome = Completed;
}

void SensorReadMachine::sensorReadError()
{
    endReplyCapture();
    m_outcome = Failed;
}

void SensorReadMachine::sensorReadCleared()
{
    endReplyCapture();
    // The requests this read queued go with it; the one on the wire is still
    // answered and settled by the engine.
    if (m_protocol)
        m_protocol->dropQueuedCommands(&SensorReadMachine::isReadRequest);
    m_outcome = Cleared;
}

// Shared by all three endings. The log is stopped before it is cleared, so it stays empty until
// the next run opens it again.
void SensorReadMachine::endReplyCapture()
{
    if (!m_protocol)
        return;
    m_protocol->stopReplyLog();
    m_protocol->clearReplyLog();
}

void SensorReadMachine::setGeneral(GeneralSetting *data)
{
    m_settings->setGeneralSetting(data);
}

void SensorReadMachine::setSensing(SensingSetting *data)
{
    m_settings->setSensingSetting(data);
}

void SensorReadMachine::setAuxiliarySettings(AuxiliarySetting *data)
{
    m_settings->setAuxiliarySetting(data);
}

// The type doubles as the index of the first area in the block. With a type value of 4 and three
// comments, the areas 4, 5 and 6 are written and the comments of other areas are not touched, so
// the blocks can arrive one by one.
void SensorReadMachine::setAreaInformation(const QStringList &comments, FromAreaType type)
{
    AreaParameterSetting *record = m_settings->areaParameterSetting();
    for (int i = 0; i < comments.size(); ++i)
        record->setComments(type + i, comments.at(i));
    m_settings->setAreaParameterSetting(record);
}

// Only the block that starts at area 0 is stored; blocks of another type are ignored.
void SensorReadMachine::setAreaSequence(AreaSequenceSetting *data, FromAreaType type)
{
    if (type == 0)
        m_settings->setAreaSequenceSetting(data);
}

// The position in the list is the protection type: item 0 goes to type 0, item 1 to type 1. An
// empty list changes nothing.
void SensorReadMachine::setInterlock(const QList<InterlockSetting *> &data)
{
    for (int i = 0; i < data.size(); ++i)
        m_settings->setInterlockSetting(
            static_cast<SafetyData::SafetySensorSettings::ProtectionType>(i), data.at(i));
}

void SensorReadMachine::setUdpComm(UdpCommunicationSetting *data)
{
    m_settings->setUdpCommunicationSetting(data);
}

void SensorReadMachine::setReferenceMonitor(ReferenceMonitorSetting *data)
{
    m_settings->setReferenceMonitorSetting(data);
}

void SensorReadMachine::setMuting(const QList<MutingSetting *> &data)
{
    for (int i = 0; i < data.size(); ++i)
        m_settings->setMutingSetting(
            static_cast<SafetyData::SafetySensorSettings::ProtectionType>(i), data.at(i));
}

void SensorReadMachine::setEncoderInput(EncoderInputSetting *data)
{
    m_settings->setEncoderInputSetting(data);
}

// Merges one part of the encoder data into the stored record. Each type copies only its own
// fields, so what earlier parts brought is kept.
void SensorReadMachine::setExtendedEncoderInput(EncoderInputSetting *data,
                                                EncoderParameterType type)
{
    if (!data)
        return;
    EncoderInputSetting *record = m_settings->encoderInputSetting();
    switch (type) {
    case EncoderBasicBlock:
        record->setEnabled(data->enabled());
        record->setInputEEnabled(data->inputEEnabled());
        record->setEncoderPulse(data->encoderPulse());
        record->setErrorTolerance(data->errorTolerance());
        record->setSpeedMonitorChecked(data->speedMonitorChecked());
        record->setUseType(data->useType());
        record->setStaticArea(data->staticArea());
        record->setIndependentCheck(data->independentCheck());
        record->setEncoder2SpeedMin(data->encoder2SpeedMin());
        record->setEncoder2SpeedMax(data->encoder2SpeedMax());
        break;
    case EncoderSpeedLowTable:
        record->setSpeedLow(data->speedLow());
        break;
    case EncoderSpeedHighTable: {
        record->setSpeedHigh(data->speedHigh());
        QList<qint32> staticLow;
        QList<qint32> staticHigh;
        // Picks, for each pattern, the speed limits of that pattern's static area: if pattern 3
        // has static area 5, entry 3 of the lists comes from (3, 5) in the speed tables. The
        // values are read from the record and not from data, so the static areas and the low speed
        // table have to be in it before the high speed table arrives.
        for (int pattern = 0; pattern < EncoderPatternCount; ++pattern) {
            const int area = record->staticAreaAt(pattern);
            staticLow << record->speedLowAt(pattern, area);
            staticHigh << record->speedHighAt(pattern, area);
        }
        record->setStaticSpeedLow(staticLow);
        record->setStaticSpeedHigh(staticHigh);
        break;
    }
    // An unknown type leaves without handing the record back to the settings.
    default:
        return;
    }
    m_settings->setEncoderInputSetting(record);
}

// Changes only the two id fields of the general record and gives both the same hexadecimal form.
void SensorReadMachine::setConfigrationId(GeneralSetting *data)
{
    if (!data)
        return;
    GeneralSetting *record = m_settings->generalSetting();
    record->setConfigurationID(withHexPrefix(data->configurationID()));
    record->setConfigurationIDNotFull(withHexPrefix(data->configurationIDNotFull()));
    m_settings->setGeneralSetting(record);
}

void SensorReadMachine::setAddress(IPAddressSetting *data)
{
    m_settings->setIpAddressSetting(data);
}

void SensorReadMachine::set7SegDisplay(NanoSegDisplaySetting *data)
{
    m_settings->setNanoSegDisplaySetting(data);
}

void SensorReadMachine::setLaserOffMode(LaserOffModeSetting *data)
{
    m_settings->setLaserOffModeSetting(data);
}

// Copies just the two delay lists, because the same record also holds the area comments and the
// scan skip counts, which come in other replies.
void SensorReadMachine::setResponseTime(AreaParameterSetting *data)
{
    if (!data)
        return;
    AreaParameterSetting *record = m_settings->areaParameterSetting();
    record->setResponseOffDelays(data->responseOffDelays());
    record->setResponseOnDelays(data->responseOnDelays());
    m_settings->setAreaParameterSetting(record);
}

void SensorReadMachine::setScanSkipCount(AreaParameterSetting *data)
{
    if (!data)
        return;
    AreaParameterSetting *record = m_settings->areaParameterSetting();
    record->setScanSkipCount(data->scanSkipCount());
    m_settings->setAreaParameterSetting(record);
}

// The auxiliary outputs arrive separately but belong to the sensing record, so they are merged
// into it.
void SensorReadMachine::setAuxiliaryOutput(SensingSetting *data)
{
    if (!data)
        return;
    SensingSetting *record = m_settings->sensingSetting();
    record->setAuxOutput1(data->auxOutput1());
    record->setAuxOutput2(data->auxOutput2());
    m_settings->setSensingSetting(record);
}

void SensorReadMachine::setReferenceResponseTime(ReferenceMonitorSetting::ResponseTimeType type)
{
    // Written straight into the record that the settings return, so the other values of the
    // reference monitor stay as they are.
    m_settings->referenceMonitorSetting()->setResponseTime(type);
}
