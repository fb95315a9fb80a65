/*
 * Runs the scanner through stop, mode change, settings read and start as a chain of states.
 * Entering a state calls its slot, which makes one request of the sensor; the sensor's answering
 * signal, or jumpToNextTarget for a step with nothing to do, leads to the next state. Errors, a
 * refused step and a cancel lead to final states of their own. The skip flags are set before a
 * start and last for one run.
 */
#include "sensormonitormachine.h"

#include "inputhold.h"
#include "safetysensorsettings.h"

#include <QFinalState>
#include <QMetaObject>
#include <QSignalTransition>
#include <QState>

SensorMonitorMachine::SensorMonitorMachine(QObject *parent)
    : QStateMachine(parent), m_settings(new SafetyData::SafetySensorSettings(this))
{
    // Nothing starts while the scanner is taken to the monitoring.
    InputHold::holdWhileRunning(this, [] { return tr("Starting the monitoring..."); });
}

// Looks the signal up by name first, so that a sensor class without it gives a logged false. The
// signature is normalized because the meta-object lists signals in that form.
bool SensorMonitorMachine::addSensorTransition(QState *from, const char *signal, QAbstractState *to)
{
    const QByteArray normalized = QMetaObject::normalizedSignature(signal);
    if (m_sensor->metaObject()->indexOfSignal(normalized.constData()) < 0) {
        qCritical("SensorMonitorMachine: the sensor has no signal %s", normalized.constData());
        return false;
    }
    // QSignalTransition takes the signal in the form SIGNAL() gives it.
    const QByteArray coded = QByteArray::number(QSIGNAL_CODE) + normalized;
    return from->addTransition(m_sensor, coded.constData(), to) != nullptr;
}

bool SensorMonitorMachine::setSensor(VSensor *sensor)
{
    // The states and transitions are built once for one sensor, so a second sensor is refused just
    // like null.
    if (!sensor || m_sensor)
        return false;
    m_sensor = sensor;

    auto *initial = new QState(this);
    auto *measurementStop = new QState(this);
    auto *modeChange = new QState(this);
    auto *settingRead = new QState(this);
    m_settingRead = settingRead;
    auto *measurementStart = new QState(this);
    // Each of the three is a final state of the machine itself, so QStateMachine::finished follows
    // a failed or cancelled run as well as a good one.
    auto *finished = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancelled = new QFinalState(this);
    initial->setObjectName(QStringLiteral("Initial"));
    measurementStop->setObjectName(QStringLiteral("MeasurementStop"));
    modeChange->setObjectName(QStringLiteral("MonitorModeChange"));
    settingRead->setObjectName(QStringLiteral("SettingRead"));
    measurementStart->setObjectName(QStringLiteral("MeasurementStart"));
    finished->setObjectName(QStringLiteral("Finished"));
    error->setObjectName(QStringLiteral("Error"));
    cancelled->setObjectName(QStringLiteral("Cancelled"));

    connect(initial, &QState::entered, this, &SensorMonitorMachine::parameterInitialized);
    connect(measurementStop, &QState::entered, this, &SensorMonitorMachine::measurementStopEntered);
    connect(modeChange, &QState::entered, this, &SensorMonitorMachine::monitorModeChangeEntered);
    connect(settingRead, &QState::entered, this, &SensorMonitorMachine::settingReadEntered);
    connect(measurementStart, &QState::entered, this,
            &SensorMonitorMachine::measurementStartEntered);
    connect(finished, &QState::entered, this, &SensorMonitorMachine::monitorModeChangeFinished);
    connect(error, &QState::entered, this, &SensorMonitorMachine::monitorModeChangeError);
    connect(cancelled, &QState::entered, this, &SensorMonitorMachine::cancelStateMachine);

    initial->addTransition(this, &QStateMachine::started, measurementStop);
    initial->addTransition(this, &SensorMonitorMachine::stateMachineCancelled, cancelled);

    // The chain stops at the first signal that is missing, and the result is then false.
    bool found
        = addSensorTransition(measurementStop, "measurementPaused()", modeChange)
          && addSensorTransition(measurementStop, "measurementStopped()", modeChange)
          && addSensorTransition(modeChange, "modeChanged(VSensor::ActionMode,bool)", settingRead)
          && addSensorTransition(settingRead, "allAreasReady(QVector<QSharedPointer<AreaObject>>)",
                                 measurementStart)
          && addSensorTransition(settingRead, "readingFailed()", error)
          && addSensorTransition(measurementStart, "measurementStarted()", finished);
    // A step's slot may emit this while its state is still being entered: the machine already
    // watches the state's transitions then, and takes the signal once the entry is done.
    measurementStop->addTransition(this, &SensorMonitorMachine::jumpToNextTarget, modeChange);
    modeChange->addTransition(this, &SensorMonitorMachine::jumpToNextTarget, settingRead);
    settingRead->addTransition(this, &SensorMonitorMachine::jumpToNextTarget, measurementStart);

    for (QState *state : {measurementStop, modeChange, settingRead, measurementStart}) {
        // The call stands before found, so that the transition is added even when an earlier one
        // has failed.
        found = addSensorTransition(state, "behavingStrangeError()", error) && found;
        found = addSensorTransition(state, "retryCountError()", error) && found;
        // No step can complete without the link.
        state->addTransition(m_sensor, &VSensor::disconnected, error);
        state->addTransition(this, &SensorMonitorMachine::stepRefused, error);
        state->addTransition(this, &SensorMonitorMachine::stateMachineCancelled, cancelled);
    }
    setInitialState(initial);

    // This connection is no transition: it passes on a change to normal mode at any time, whether
    // or not the machine runs.
    const bool relayed = connect(m_sensor, SIGNAL(modeChanged(VSensor::ActionMode, bool)), this,
                                 SLOT(change2MonitorMode(VSensor::ActionMode)));
    return found && relayed;
}

bool SensorMonitorMachine::isReadingSettings() const
{
    // A skipped read still passes through the SettingRead state for a moment, which must not count
    // as reading.
    return m_settingRead && !m_skipSettingsRead && configuration().contains(m_settingRead);
}

void SensorMonitorMachine::parameterInitialized() {}

void SensorMonitorMachine::measurementStopEntered()
{
    // The link is checked before the measuring flag, since a pause asked of a lost link would
    // leave the machine waiting for an answer.
    if (!m_sensor->isConnected())
        emit stepRefused();
    else if (m_sensor->isMeasuring())
        m_sensor->pauseMeasurement();
    else
        emit jumpToNextTarget();
}

void SensorMonitorMachine::monitorModeChangeEntered()
{
    // A skipped mode change needs no link here; the start step checks the link again.
    if (m_skipModeChange)
        emit jumpToNextTarget();
    else if (!m_sensor->isConnected() || !m_sensor->requestNormalMode())
        emit stepRefused();
}

void SensorMonitorMachine::settingReadEntered()
{
    if (m_skipSettingsRead) {
        emit jumpToNextTarget();
        return;
    }
    m_sensor->readSettings();
    emit readSettingStarted();
}

void SensorMonitorMachine::measurementStartEntered()
{
    if (m_sensor->isConnected())
        m_sensor->startMeasurement();
    else
        emit stepRefused();
}

void SensorMonitorMachine::monitorModeChangeFinished()
{
    // Clearing both flags makes the next run do every step unless told otherwise. Error and
    // Cancelled come through here too, but a run ended by stop() enters no final state and leaves
    // the flags as they were.
    m_skipModeChange = false;
    m_skipSettingsRead = false;
}

void SensorMonitorMachine::monitorModeChangeError()
{
    monitorModeChangeFinished();
}

void SensorMonitorMachine::cancelStateMachine()
{
    monitorModeChangeError();
}

void SensorMonitorMachine::change2MonitorMode(VSensor::ActionMode mode)
{
    if (mode == VSensor::NormalMode)
        emit monitorModeChangeReady(mode);
}
