#ifndef SETTINGSCOLLECTIONMACHINE_H
#define SETTINGSCOLLECTIONMACHINE_H

#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QTimer>
#include <QVector>

class AreaObject;
class QFinalState;
class QState;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Reads the whole configuration from the scanner: pauses the live
// measurement, waits a moment for the scanner to settle, then runs the
// sensor's read of all settings and areas. Every run ends in one of three
// final states (finished, error, cancelled); `collected` tells whether the
// read succeeded.
class SettingsCollectionMachine : public QStateMachine
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    static constexpr int DefaultReadDelayMs = 1000;
    static constexpr int DefaultStopTimeoutMs = 3000;
    static constexpr double CollectedProtectionRange = 5300.0;

    explicit SettingsCollectionMachine(QObject *parent = nullptr);

    // Stores the sensor and builds the state graph; called once.
    static void build(SettingsCollectionMachine *machine, SafetySensor *sensor);

    bool collected() const { return m_collected; }
    SafetyData::SafetySensorSettings *sensorSettings() const;

    // The areas the next run prepares (disabled, their range set), shared
    // with whoever hands them; the sensor hands its own after each read.
    void setAllAreas(AreaList areas);
    AreaList areas() const { return m_areas; }
    // The scanner copies of every row of the sensor's area model.
    AreaList allAreas() const;

    // The pause between the measurement stop and the read.
    void setReadDelay(int ms);
    int readDelay() const { return m_readTimer.interval(); }
    // How long the measurement stop may take before the run fails.
    void setStopTimeout(int ms);
    int stopTimeout() const { return m_stopTimer.interval(); }

    // Stops a run and lets it end here, not on the next turn of the event
    // loop as QStateMachine::stop does: when this returns the machine no
    // longer runs and `stopped` has been told (its progress taken down),
    // so a box that follows shows over nothing of the run. Called from
    // inside the machine's own transitions, the run ends once they return.
    void stopNow();

signals:
    void jumpToNextTarget();
    void stateMachineCancelled();
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void errorOccurred();
    // The run cannot go on: the measurement did not stop in time, or no
    // connected sensor was there to read from.
    void waitFailed();

public slots:
    void parameterInitialized();
    void measurementStopEntered();
    void settingReadEntered();
    void settingsCollectFinished();
    void settingsCollectError();
    void cancelStateMachine();
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);

private:
    void buildGraph();
    void readWhenDue();
    void stopTimers();

    bool m_collected = false;
    QPointer<SafetySensor> m_sensor;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    AreaList m_areas;
    QTimer m_readTimer;
    QTimer m_stopTimer;
    QState *m_settingRead = nullptr;
};

#endif // SETTINGSCOLLECTIONMACHINE_H
