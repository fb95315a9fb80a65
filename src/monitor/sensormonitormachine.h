#ifndef SENSORMONITORMACHINE_H
#define SENSORMONITORMACHINE_H

#include "vsensor.h"

#include <QStateMachine>

class QState;

namespace SafetyData {
class SafetySensorSettings;
}

// Brings a connected scanner into monitoring: pauses the live stream,
// returns the scanner to normal operation, reads its settings and areas and
// starts the stream again. Each step is one call of the sensor object; the
// sensor's completion signals move the machine on, synchronously inside
// their emission. A step the run skips moves on through jumpToNextTarget.
// A failed read, a lost link or the sensor's error signals end in Error.
class SensorMonitorMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit SensorMonitorMachine(QObject *parent = nullptr);

    // Binds the machine to the sensor once and builds its states; null does
    // nothing. False when a signal the machine waits for is missing.
    bool setSensor(VSensor *sensor);
    VSensor *sensor() const { return m_sensor; }

    void setSkipModeChange(bool skip) { m_skipModeChange = skip; }
    bool skipModeChange() const { return m_skipModeChange; }
    void setSkipSettingsRead(bool skip) { m_skipSettingsRead = skip; }
    bool skipSettingsRead() const { return m_skipSettingsRead; }

    SafetyData::SafetySensorSettings *settings() const { return m_settings; }
    // True while the machine waits for the settings read it started.
    bool isReadingSettings() const;

signals:
    void jumpToNextTarget();
    void stateMachineCancelled();
    void readSettingStarted();
    void monitorModeChangeReady(VSensor::ActionMode mode);
    // A step found the link down: nothing would ever answer it.
    void stepRefused();

public slots:
    void parameterInitialized();
    void measurementStopEntered();
    void monitorModeChangeEntered();
    void settingReadEntered();
    void measurementStartEntered();
    void monitorModeChangeFinished();
    void monitorModeChangeError();
    void cancelStateMachine();
    void change2MonitorMode(VSensor::ActionMode mode);

private:
    bool addSensorTransition(QState *from, const char *signal, QAbstractState *to);

    bool m_skipModeChange = false;
    bool m_skipSettingsRead = false;
    VSensor *m_sensor = nullptr;
    QState *m_settingRead = nullptr;
    SafetyData::SafetySensorSettings *m_settings;
};

#endif // SENSORMONITORMACHINE_H
