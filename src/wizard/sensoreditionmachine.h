#ifndef SENSOREDITIONMACHINE_H
#define SENSOREDITIONMACHINE_H

#include "safetysensorsettings.h"
#include "vsensor.h"

#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QVector>

class AreaObject;
class QAbstractState;
class SafetySensor;

// Brings a connected scanner into its setting mode: pauses the measurement
// stream, asks for the login (the password is the window's business, never
// held here) and starts measurement again when the Area step needs live
// scans. A lost link or a scanner that stops answering ends it in Error; a
// cancel ends it in Cancelled. It runs again after any end.
class SensorEditionMachine : public QStateMachine
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit SensorEditionMachine(QObject *parent = nullptr);
    ~SensorEditionMachine() override;

    // Builds the states once; a null sensor builds nothing.
    void setSensor(SafetySensor *sensor);
    bool hasStates() const { return m_built; }

    void setAreas(const AreaList &areas) { m_areas = areas; }
    AreaList areas() const { return m_areas; }
    // Not owned; null gives back the set made by the constructor.
    void setSettings(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *settings() const;

    void setReading(bool reading) { m_isReading = reading; }
    bool isReading() const { return m_isReading; }
    void setMonitor(bool monitor) { m_isMonitor = monitor; }
    bool isMonitor() const { return m_isMonitor; }
    void setRestartMeasurement(bool restart) { m_restartMeasurement = restart; }
    bool restartMeasurement() const { return m_restartMeasurement; }
    bool succeeded() const { return m_succeeded; }

signals:
    void jumpToNextTarget();
    void passwordChangeCompleted();
    void stateMachineCancelled();
    void passwordRequired();
    void editModeChangeReady(VSensor::ActionMode mode, bool flashIncompleted);

public slots:
    void parameterInitialized();
    void editModeChangeEntered();
    void editModeChangeFinished();
    void editModeChangeError();
    void cancelStateMachine();
    void measurementStartEntered();
    void measurementStopEntered();
    void change2EditMode(VSensor::ActionMode mode, bool flashIncompleted);

private:
    QPointer<SafetySensor> m_sensor;
    QAbstractState *m_modeChange = nullptr;
    AreaList m_areas;
    SafetyData::SafetySensorSettings *m_ownSettings = nullptr;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    bool m_isReading = false;
    bool m_isMonitor = false;
    bool m_restartMeasurement = false;
    bool m_succeeded = false;
    bool m_built = false;
};

#endif // SENSOREDITIONMACHINE_H
