/*
 * Drives one read of the sensor's configuration as a state graph: preparing the areas, stopping
 * the measurement, then waiting and reading, with a final state for success, error or cancel.
 * Sensor signals and two timers cause the transitions, while the entered handlers do the work. The
 * constructor creates no states, so build must run before start. Settings and areas arrive through
 * sensor signals and replace the stored ones.
 */
#include "settingscollectionmachine.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "inputhold.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFinalState>
#include <QState>

SettingsCollectionMachine::SettingsCollectionMachine(QObject *parent)
    : QStateMachine(parent)
      // Owned by the machine: the record is only a placeholder until the
      // sensor delivers its own.
      ,
      m_settings(new SafetyData::SafetySensorSettings(this))
{
    m_readTimer.setSingleShot(true);
    m_readTimer.setInterval(DefaultReadDelayMs);
    m_stopTimer.setSingleShot(true);
    m_stopTimer.setInterval(DefaultStopTimeoutMs);
    connect(&m_readTimer, &QTimer::timeout, this, &SettingsCollectionMachine::readWhenDue);
    // The timeout is forwarded as the waitFailed signal, which the graph turns into a move to the
    // error state.
    connect(&m_stopTimer, &QTimer::timeout, this, &SettingsCollectionMachine::waitFailed);
    // A stopped or ended run leaves nothing pending.
    connect(this, &QStateMachine::stopped, this, &SettingsCollectionMachine::stopTimers);
    connect(this, &QStateMachine::finished, this, &SettingsCollectionMachine::stopTimers);
    // Nothing starts under the read, its wait before the box included.
    InputHold::holdWhileRunning(this, [] { return tr("Reading the settings from sensor..."); });
}

// A null machine is ignored. A null sensor still gives a complete graph, whose runs end in error
// at readWhenDue.
void SettingsCollectionMachine::build(SettingsCollectionMachine *machine, SafetySensor *sensor)
{
    if (!machine)
        return;
    machine->m_sensor = sensor;
    machine->buildGraph();
}

void SettingsCollectionMachine::buildGraph()
{
    auto *parameters = new QState(this);
    auto *measurementStop = new QState(this);
    m_settingRead = new QState(this);
    auto *finished = new QFinalState(this);
    auto *error = new QFinalState(this);
    auto *cancelled = new QFinalState(this);
    parameters->setObjectName(QStringLiteral("parameters"));
    measurementStop->setObjectName(QStringLiteral("measurementStop"));
    m_settingRead->setObjectName(QStringLiteral("settingRead"));
    finished->setObjectName(QStringLiteral("finished"));
    error->setObjectName(QStringLiteral("error"));
    cancelled->setObjectName(QStringLiteral("cancelled"));
    setInitialState(parameters);

    // The machine emits started after entering its initial state, so parameterInitialized has run
    // before this transition is taken.
    parameters->addTransition(this, &QStateMachine::started, measurementStop);
    measurementStop->addTransition(this, &SettingsCollectionMachine::jumpToNextTarget,
                                   m_settingRead);
    for (QState *waiting : {measurementStop, m_settingRead})
        waiting->addTransition(this, &SettingsCollectionMachine::waitFailed, error);
    for (QState *working : {parameters, measurementStop, m_settingRead})
        working->addTransition(this, &SettingsCollectionMachine::stateMachineCancelled, cancelled);

    if (SafetySensor *sensor = m_sensor) {
        measurementStop->addTransition(sensor, &SafetySensor::measurementStopped, m_settingRead);
        // The read publishes a failure before its end: a failed read is an
        // error, not a collection.
        m_settingRead->addTransition(sensor, &SafetySensor::readingFailed, error);
        m_settingRead->addTransition(sensor, &SafetySensor::readingEnded, finished);
        for (QState *waiting : {measurementStop, m_settingRead}) {
            waiting->addTransition(sensor, &SafetySensor::behavingStrangeError, error);
            waiting->addTransition(sensor, &SafetySensor::retryCountError, error);
            waiting->addTransition(sensor, &VSensor::disconnected, error);
        }
        // These two connections are not bound to a state: whatever the sensor publishes outside a
        // run is stored as well.
        connect(sensor, &SafetySensor::sensorSettingsReady, this,
                &SettingsCollectionMachine::setSensorSettings);
        connect(sensor, &SafetySensor::allAreasReady, this,
                &SettingsCollectionMachine::setAllAreas);
    }

    connect(parameters, &QState::entered, this, &SettingsCollectionMachine::parameterInitialized);
    connect(measurementStop, &QState::entered, this,
            &SettingsCollectionMachine::measurementStopEntered);
    // Without this a late timeout would fail a healthy run: with the default times, a stop
    // reported after 2900 ms would leave the timer to fire 100 ms into the 1000 ms wait before the
    // read.
    connect(measurementStop, &QState::exited, &m_stopTimer, &QTimer::stop);
    connect(m_settingRead, &QState::entered, this, &SettingsCollectionMachine::settingReadEntered);
    connect(m_settingRead, &QState::exited, &m_readTimer, &QTimer::stop);
    connect(finished, &QState::entered, this, &SettingsCollectionMachine::settingsCollectFinished);
    connect(error, &QState::entered, this, &SettingsCollectionMachine::settingsCollectError);
    connect(cancelled, &QState::entered, this, &SettingsCollectionMachine::cancelStateMachine);
}

SafetyData::SafetySensorSettings *SettingsCollectionMachine::sensorSettings() const
{
    return m_settings;
}

void SettingsCollectionMachine::setAllAreas(AreaList areas)
{
    m_areas = std::move(areas);
}

// Taken from the sensor's model at the time of the call, not from m_areas, which areas() returns.
// Empty when the sensor is gone or has no model.
SettingsCollectionMachine::AreaList SettingsCollectionMachine::allAreas() const
{
    AreaList areas;
    const AreaTableModel *model = m_sensor ? m_sensor->areaModel() : nullptr;
    if (!model)
        return areas;
    const int rows = model->rowCount();
    areas.reserve(rows);
    for (int row = 0; row < rows; ++row)
        areas.append(model->remoteArea(row));
    return areas;
}

void SettingsCollectionMachine::setReadDelay(int ms)
{
    m_readTimer.setInterval(ms);
}

void SettingsCollectionMachine::setStopTimeout(int ms)
{
    m_stopTimer.setInterval(ms);
}

// Other queued calls already pending for this machine are delivered here too, not just the stop.
void SettingsCollectionMachine::stopNow()
{
    stop();
    // The stop was posted to the machine as a queued call: it is delivered
    // now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void SettingsCollectionMachine::parameterInitialized()
{
    // Cleared at the start of each run, so one that ends in error or is cancelled cannot show the
    // success of an earlier run.
    m_collected = false;
    for (const QSharedPointer<AreaObject> &area : qAsConst(m_areas)) {
        if (!area)
            continue;
        area->setMutingEnabled(false);
        area->setEnabled(false);
        area->setRegionsEnabled(false);
        area->setProtectionRange(CollectedProtectionRange);
    }
}

// When nothing is being measured, or there is no sensor, no stop signal is awaited and the run
// moves on by itself. A missing sensor is then reported by readWhenDue, after the read delay.
void SettingsCollectionMachine::measurementStopEntered()
{
    if (!m_sensor || !m_sensor->isMeasuring()) {
        emit jumpToNextTarget();
        return;
    }
    m_stopTimer.start();
    m_sensor->pauseMeasurement();
}

void SettingsCollectionMachine::settingReadEntered()
{
    m_readTimer.start();
}

void SettingsCollectionMachine::readWhenDue()
{
    // Only a run still waiting for its read asks for one.
    if (!isRunning() || !configuration().contains(m_settingRead))
        return;
    // The connection is checked after the wait because the sensor may drop out during it. Once the
    // read is requested no timer of the machine is running: the sensor's end, failure, error or
    // disconnect signals, or a cancel, end the run.
    if (m_sensor && m_sensor->isConnected())
        m_sensor->readSettings();
    else
        emit waitFailed();
}

void SettingsCollectionMachine::settingsCollectFinished()
{
    // Set on entering the final state, before the machine emits finished, so a listener of that
    // signal can already rely on collected().
    m_collected = true;
}

void SettingsCollectionMachine::settingsCollectError()
{
    emit errorOccurred();
}

// Nothing to do: a cancelled run shows by collected() staying false without errorOccurred being
// emitted.
void SettingsCollectionMachine::cancelStateMachine() {}

void SettingsCollectionMachine::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Only the pointer changes. The placeholder remains a child of the machine, and the new object
    // is not taken into ownership; if its owner deletes it, the QPointer becomes null and so does
    // sensorSettings().
    m_settings = settings;
}

// Connected to both stopped and finished because a run emits only one of them: stopped after
// stop(), finished after a final state. stop() does not exit the current state, so the exited
// connections alone would leave a timer running.
void SettingsCollectionMachine::stopTimers()
{
    m_readTimer.stop();
    m_stopTimer.stop();
}
