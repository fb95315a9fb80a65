/*
 * Runs the steps that precede closing the link as a small state graph. The measure state pauses a
 * running measurement or is skipped, normalMode sends the request and waits for its own answer,
 * and the run then finishes in end or error, which completed() tells apart. The two waits have a
 * timer each, and both timers report through waitFailed, as does a request that could not be sent.
 * The graph must be built before the machine is started.
 */
#include "disconnectionmachine.h"

#include "inputhold.h"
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
    // Stopping the machine from outside does not exit the active state, so the handlers on exited
    // are not enough to end the timers.
    connect(this, &QStateMachine::stopped, this, &DisconnectionMachine::stopTimers);
    connect(this, &QStateMachine::finished, this, &DisconnectionMachine::stopTimers);
    // Nothing starts while the scanner is returned to its normal operation.
    InputHold::holdWhileRunning(this,
                                [] { return tr("Returning the sensor to normal operation..."); });
}

// A second call on the same machine would add a second set of states and count each mode reply
// twice.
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
    // A pause that times out also leads to error, so the normal mode is then not requested at all.
    for (QState *waiting : {measure, normalMode})
        waiting->addTransition(this, &DisconnectionMachine::waitFailed, error);
    // Without a sensor the graph still ends: measure is skipped and normalMode fails at once.
    if (SafetySensor *sensor = m_sensor) {
        measure->addTransition(sensor, &SafetySensor::measurementStopped, normalMode);
        // An answer to an earlier request (the one sent on entering the
        // monitor mode, say) is not this run's: ending on it would close the
        // link with this run's request still unsent.
        connect(sensor, &SafetySensor::modeChanged, this,
                [this](VSensor::ActionMode mode) { countModeReply(mode); });
        normalMode->addTransition(this, &DisconnectionMachine::normalModeConfirmed, end);
        for (QState *waiting : {measure, normalMode}) {
            waiting->addTransition(sensor, &SafetySensor::behavingStrangeError, error);
            waiting->addTransition(sensor, &SafetySensor::retryCountError, error);
            waiting->addTransition(sensor, &VSensor::disconnected, error);
        }
    }

    connect(measure, &QState::entered, this, &DisconnectionMachine::enterMeasureState);
    connect(measure, &QState::exited, &m_stopTimer, &QTimer::stop);
    connect(normalMode, &QState::entered, this, &DisconnectionMachine::enterNormalModeState);
    // The reply connection lasts as long as the machine and the sensor, not just this state;
    // clearing the flag makes later replies count for nothing.
    connect(normalMode, &QState::exited, this, [this] {
        m_awaitingMode = false;
        m_modeTimer.stop();
    });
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
    // Cleared on entry so that a run stopped halfway does not show the result of the one before.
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
    // Taken before the request is sent, so that this run's own request cannot be among the earlier
    // ones.
    const int earlier = m_sensor ? m_sensor->pendingNormalModeRequests() : 0;
    if (!m_sensor || !m_sensor->isConnected() || !m_sensor->requestNormalMode()) {
        emit waitFailed();
        return;
    }
    m_earlierModeReplies = earlier;
    m_awaitingMode = true;
    m_modeTimer.start();
}

void DisconnectionMachine::countModeReply(int mode)
{
    if (!m_awaitingMode || mode != VSensor::NormalMode)
        return;
    // With one earlier request pending, the first normal-mode reply lowers the count from 1 to 0
    // and the second confirms this run.
    if (m_earlierModeReplies > 0) {
        --m_earlierModeReplies;
        return;
    }
    m_awaitingMode = false;
    emit normalModeConfirmed();
}

void DisconnectionMachine::enterEndState()
{
    m_completed = true;
    // Both final states clear the wish to pause, so it has to be set again before the next run.
    m_pauseFirst = false;
}

void DisconnectionMachine::enterErrorState()
{
    m_completed = false;
    m_pauseFirst = false;
}

void DisconnectionMachine::stopTimers()
{
    m_awaitingMode = false;
    m_stopTimer.stop();
    m_modeTimer.stop();
}
