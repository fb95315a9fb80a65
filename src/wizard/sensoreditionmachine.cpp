#include "sensoreditionmachine.h"

#include "inputhold.h"
#include "machinetransitions.h"
#include "safetysensor.h"

#include <QFinalState>
#include <QState>

SensorEditionMachine::SensorEditionMachine(QObject *parent)
    : QStateMachine(parent), m_ownSettings(new SafetyData::SafetySensorSettings(this))
{
    // Nothing starts while the scanner is taken to its setting mode; the
    // password dialog it opens takes input.
    InputHold::holdWhileRunning(this, [] { return tr("Entering setting mode..."); });
}

SensorEditionMachine::~SensorEditionMachine() = default;

void SensorEditionMachine::setSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

SafetyData::SafetySensorSettings *SensorEditionMachine::settings() const
{
    return m_settings ? m_settings.data() : m_ownSettings;
}

void SensorEditionMachine::setSensor(SafetySensor *sensor)
{
    if (!sensor || m_built)
        return;
    m_sensor = sensor;
    m_built = true;

    auto *init = addNamedState(this, QStringLiteral("Init"));
    auto *stop = addNamedState(this, QStringLiteral("MeasurementStop"));
    auto *modeChange = addNamedState(this, QStringLiteral("EditModeChange"));
    m_modeChange = modeChange;
    auto *start = addNamedState(this, QStringLiteral("MeasurementStart"));
    auto *finished = addNamedFinalState(this, QStringLiteral("Finished"));
    auto *error = addNamedFinalState(this, QStringLiteral("Error"));
    auto *cancelled = addNamedFinalState(this, QStringLiteral("Cancelled"));
    setInitialState(init);

    connect(init, &QState::entered, this, &SensorEditionMachine::parameterInitialized);
    connect(stop, &QState::entered, this, &SensorEditionMachine::measurementStopEntered);
    connect(modeChange, &QState::entered, this, &SensorEditionMachine::editModeChangeEntered);
    connect(start, &QState::entered, this, &SensorEditionMachine::measurementStartEntered);
    connect(finished, &QState::entered, this, &SensorEditionMachine::editModeChangeFinished);
    connect(error, &QState::entered, this, &SensorEditionMachine::editModeChangeError);
    connect(cancelled, &QState::entered, this, &SensorEditionMachine::cancelStateMachine);

    addSignalTransition(init, this, SIGNAL(started()), stop);
    addSignalTransition(stop, sensor, SIGNAL(measurementPaused()), modeChange);
    addSignalTransition(stop, sensor, SIGNAL(measurementStopped()), modeChange);
    addSignalTransition(stop, this, SIGNAL(jumpToNextTarget()), modeChange);
    // Only the setting mode answers the login: a normal mode reported
    // meanwhile (the answer to the monitoring's request, late) is not it.
    addSignalTransition(modeChange, this, SIGNAL(editModeChangeReady(VSensor::ActionMode, bool)),
                        start);
    addSignalTransition(modeChange, sensor, SIGNAL(behavingStrangeError()), error);
    addSignalTransition(modeChange, sensor, SIGNAL(retryCountError()), error);
    addSignalTransition(start, sensor, SIGNAL(measurementStarted()), finished);
    addSignalTransition(start, this, SIGNAL(jumpToNextTarget()), finished);
    // Every waiting state ends on a cancel, and on a lost link: a scanner
    // that is gone will answer nothing the procedure waits for.
    for (QState *state : {init, stop, modeChange, start}) {
        addSignalTransition(state, this, SIGNAL(stateMachineCancelled()), cancelled);
        addSignalTransition(state, sensor, SIGNAL(disconnected()), error);
    }

    connect(sensor, &SafetySensor::modeChanged, this, &SensorEditionMachine::change2EditMode);
    connect(sensor, &SafetySensor::passwordChangeCompleted, this,
            &SensorEditionMachine::passwordChangeCompleted);
}

void SensorEditionMachine::parameterInitialized()
{
    m_succeeded = false;
}

void SensorEditionMachine::measurementStopEntered()
{
    if (m_sensor && m_sensor->isMeasuring())
        m_sensor->pauseMeasurement();
    else
        emit jumpToNextTarget();
}

void SensorEditionMachine::editModeChangeEntered()
{
    // The window asks for the password in a modal dialog. Asked from the
    // event loop rather than from within this entry, the procedure still
    // follows a lost link, a mode change or a silent scanner while the
    // dialog is open; a procedure that has left the state asks nothing.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isRunning() && configuration().contains(m_modeChange))
                emit passwordRequired();
        },
        Qt::QueuedConnection);
}

void SensorEditionMachine::measurementStartEntered()
{
    if (!m_restartMeasurement)
        emit jumpToNextTarget();
    else if (m_sensor && m_sensor->isConnected())
        m_sensor->startMeasurement();
}

void SensorEditionMachine::editModeChangeFinished()
{
    m_succeeded = true;
    m_restartMeasurement = false;
}

void SensorEditionMachine::editModeChangeError()
{
    m_restartMeasurement = false;
}

void SensorEditionMachine::cancelStateMachine()
{
    m_restartMeasurement = false;
}

void SensorEditionMachine::change2EditMode(VSensor::ActionMode mode, bool flashIncompleted)
{
    if (mode == VSensor::SettingMode)
        emit editModeChangeReady(mode, flashIncompleted);
}
