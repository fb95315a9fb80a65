/*
 * Runs the factory reset of a sensor as a state machine: clear the flags, stop a running
 * measurement, send the restore command and wait for its answer. Entry handlers do the work of
 * each state, and signals from the sensor or from the machine itself move it on. It ends in one of
 * three final states, for success, error or cancellation. The flags tell afterwards how far the
 * run came, and setSensor has to be called before the start because it builds the states.
 */
#include "sensordefaultmachine.h"

#include "inputhold.h"
#include "machinetransitions.h"
#include "safetysensor.h"

#include <QFinalState>
#include <QState>

SensorDefaultMachine::SensorDefaultMachine(QObject *parent) : QStateMachine(parent)
{
    // Nothing starts under the restore, its pause before the box included.
    InputHold::holdWhileRunning(this, &SensorDefaultMachine::progressText);
}

SensorDefaultMachine::~SensorDefaultMachine() = default;

void SensorDefaultMachine::setSensor(SafetySensor *sensor)
{
    // The states are built once, for the first sensor; a null sensor or a later call changes
    // nothing.
    if (!sensor || m_built)
        return;
    m_sensor = sensor;
    m_built = true;

    // Noted before the transitions on the same signals run (they are
    // connected as their states are entered): the end it causes reads it.
    const auto linkEnded = [this] {
        // A link lost outside a run must not mark the next one.
        if (isRunning())
            m_linkEnded = true;
    };
    connect(sensor, &SafetySensor::retryCountError, this, linkEnded);
    connect(sensor, &SafetySensor::disconnected, this, linkEnded);

    auto *init = addNamedState(this, QStringLiteral("Init"));
    auto *stop = addNamedState(this, QStringLiteral("MeasurementStop"));
    auto *restore = addNamedState(this, QStringLiteral("Default"));
    auto *end = addNamedFinalState(this, QStringLiteral("End"));
    auto *error = addNamedFinalState(this, QStringLiteral("Error"));
    auto *cancelled = addNamedFinalState(this, QStringLiteral("Cancelled"));
    setInitialState(init);

    // These handlers run as a state is entered, when its own transitions are already connected, so
    // a signal they emit can move the machine on.
    connect(init, &QState::entered, this, &SensorDefaultMachine::parameterInitialized);
    connect(stop, &QState::entered, this, &SensorDefaultMachine::measurementStopped);
    connect(restore, &QState::entered, this, &SensorDefaultMachine::sensorDefaulted);
    connect(end, &QState::entered, this, &SensorDefaultMachine::sensorDefaultEnd);
    connect(error, &QState::entered, this, &SensorDefaultMachine::sensorDefaultError);
    connect(cancelled, &QState::entered, this, &SensorDefaultMachine::sensorDefaultError);

    addSignalTransition(init, this, SIGNAL(started()), stop);
    // The command goes out only after the last measurement reply came in.
    addSignalTransition(stop, sensor, SIGNAL(measurementStopped()), restore);
    // Second way into the restore, for a sensor with no measurement to stop.
    addSignalTransition(stop, this, SIGNAL(skipToNext()), restore);
    addSignalTransition(restore, sensor, SIGNAL(defaultSettingDone()), end);
    addSignalTransition(restore, this, SIGNAL(defaultRefused()), error);
    // Every state that is not final can be left by a cancel or a sensor failure, so the machine
    // does not hang waiting for an answer.
    for (QState *state : {init, stop, restore}) {
        addSignalTransition(state, this, SIGNAL(stateMachineCancelled()), cancelled);
        addSignalTransition(state, sensor, SIGNAL(retryCountError()), error);
        addSignalTransition(state, sensor, SIGNAL(behavingStrangeError()), error);
        addSignalTransition(state, sensor, SIGNAL(disconnected()), error);
    }
}

void SensorDefaultMachine::parameterInitialized()
{
    // The machine can be started again, so the results of the previous run are cleared before any
    // other state is entered.
    m_succeeded = false;
    m_sent = false;
    m_linkEnded = false;
}

void SensorDefaultMachine::measurementStopped()
{
    // With a running measurement the machine waits for the sensor's measurementStopped signal.
    // Without a sensor it skips ahead too, and the next state then ends in the error.
    if (m_sensor && m_sensor->isMeasuring())
        m_sensor->pauseMeasurement();
    else
        emit skipToNext();
}

void SensorDefaultMachine::sensorDefaulted()
{
    // Refused when the setting mode was lost meanwhile: nothing will answer.
    if (!m_sensor || !m_sensor->restoreDefaultSettings()) {
        emit defaultRefused();
        return;
    }
    // Set only once the sensor took the command, so a run that failed earlier is never reported as
    // refused by the sensor.
    m_sent = true;
}

void SensorDefaultMachine::sensorDefaultEnd()
{
    m_succeeded = true;
}

// Nothing to record: m_succeeded is still false from the start of the run, for an error as for a
// cancel.
void SensorDefaultMachine::sensorDefaultError() {}

bool SensorDefaultMachine::isRefused() const
{
    // The sensor's own refusal flag counts only for a command this run sent and that did not
    // succeed; a deleted sensor gives false.
    return m_sent && !m_succeeded && m_sensor && m_sensor->isDefaultSettingRefused();
}

QString SensorDefaultMachine::unansweredText()
{
    return tr("The sensor did not answer the initialization: it may or may not have been "
              "initialized.");
}

QString SensorDefaultMachine::unansweredAdvice()
{
    return tr("Restart the sensor, then read the configuration from it to check what it holds.");
}

QString SensorDefaultMachine::progressText()
{
    return tr("Initializing in factory default state...");
}

QString SensorDefaultMachine::failedText()
{
    return tr("Sensor initialization process failed.");
}

QString SensorDefaultMachine::refusedText()
{
    // The general failure stays on the first line, and the reason follows on a second.
    return failedText() + QLatin1Char('\n')
           + tr("The sensor refused the initialization: its settings were not changed.");
}
