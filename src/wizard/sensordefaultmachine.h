#ifndef SENSORDEFAULTMACHINE_H
#define SENSORDEFAULTMACHINE_H

#include <QPointer>
#include <QStateMachine>

class SafetySensor;

// Restores the scanner's default settings: pauses the measurement stream,
// waits for its last reply and sends the default-settings command. A
// refused command, a lost link or a scanner that stops answering ends it
// in Error; a cancel ends it in Cancelled.
class SensorDefaultMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit SensorDefaultMachine(QObject *parent = nullptr);
    ~SensorDefaultMachine() override;

    // Builds the states once; a null sensor builds nothing.
    void setSensor(SafetySensor *sensor);
    bool hasStates() const { return m_built; }
    bool succeeded() const { return m_succeeded; }

signals:
    void stateMachineCancelled();
    void skipToNext();
    void defaultRefused();

public slots:
    void parameterInitialized();
    void measurementStopped();
    void sensorDefaulted();
    void sensorDefaultEnd();
    void sensorDefaultError();

private:
    QPointer<SafetySensor> m_sensor;
    bool m_succeeded = false;
    bool m_built = false;
};

#endif // SENSORDEFAULTMACHINE_H
