#include "disconnectionmachine.h"

#include "safetysensor.h"

#include <QFinalState>
#include <QState>

DisconnectionMachine::DisconnectionMachine(QObject *parent) : QStateMachine(parent)
{
    for (QTimer *timer : {&m_stopTimer, &m_modeTimer}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &DisconnectionMachine::waitFailed);
    }
    m_stopTimer.setInterval(DefaultStopTimeoutMs);
    m_modeTimer.setInterval(DefaultModeTimeoutMs);
    connect(this, &QStateMachine::stopped, this, &DisconnectionMachine::stopTimers);
    connect(this, &QStateMachine::finished, this, &DisconnectionMachine::stopTimers);
}

void DisconnectionMachine::build(DisconnectionMachine *machine, SafetySensor *sensor)
{
    if (!machine)
        return;
    machine->m_sensor = sensor;
    machine->buildGraph();
}

void DisconnectionMachine::buildGraph()
{
    auto *measure = new QState(this);
    auto *normalMode = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);
    measure->setObjectName(QStringLiteral("measure"));
    normalMode->setObjectName(QStringLiteral("normalMode"));
    end->setObjectName(QStringLiteral("end"));
    error->setObjectName(QStringLiteral("error"));
    setInitialState(measure);

    measure->addTransition(this, &DisconnectionMachine::skipToNext, normalMode);
    for (QState *waiting : {measure, normalMode})
        waiting->addTransition(this, &DisconnectionMachine::waitFailed, error);
    if (SafetySensor *sensor = m_sensor) {
        measure->addTransition(sensor, &SafetySensor::measurementStopped, normalMode);
        normalMode->addTransition(sensor, &SafetySensor::modeChanged, end);
        for (QState *waiting : {measure, normalMode}) {
            waiting->addTransition(sensor, &SafetySensor::behavingStrangeError, error);
            waiting->addTransition(sensor, &SafetySensor::retryCountError, error);
            waiting->addTransition(sensor, &VSensor::disconnected, error);
        }
    }

    connect(measure, &QState::entered, this, &DisconnectionMachine::enterMeasureState);
    connect(measure, &QState::exited, &m_stopTimer, &QTimer::stop);
    connect(normalMode, &QState::entered, this, &DisconnectionMachine::enterNormalModeState);
    connect(normalMode, &QState::exited, &m_modeTimer, &QTimer::stop);
    connect(end, &QState::entered, this, &DisconnectionMachine::enterEndState);
    connect(error, &QState::entered, this, &DisconnectionMachine::enterErrorState);
}

void DisconnectionMachine::setPauseFirst(bool pause)
{
    m_pauseFirst = pause;
}

void DisconnectionMachine::setStopTimeout(int ms)
{
    m_stopTimer.setInterval(ms);
}

void DisconnectionMachine::setModeTimeout(int ms)
{
    m_modeTimer.setInterval(ms);
}

void DisconnectionMachine::enterMeasureState()
{
    m_completed = false;
    // A measurement that is not running never reports its stop.
    if (!m_pauseFirst || !m_sensor || !m_sensor->isMeasuring()) {
        emit skipToNext();
        return;
    }
    m_stopTimer.start();
    m_sensor->pauseMeasurement();
}

void DisconnectionMachine::enterNormalModeState()
{
    if (!m_sensor || !m_sensor->isConnected() || !m_sensor->requestNormalMode()) {
        emit waitFailed();
        return;
    }
    m_modeTimer.start();
}

void DisconnectionMachine::enterEndState()
{
    m_completed = true;
    m_pauseFirst = false;
}

void DisconnectionMachine::enterErrorState()
{
    m_completed = false;
    m_pauseFirst = false;
}

void DisconnectionMachine::stopTimers()
{
    m_stopTimer.stop();
    m_modeTimer.stop();
}
