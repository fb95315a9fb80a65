#ifndef DISCONNECTIONMACHINE_H
#define DISCONNECTIONMACHINE_H

#include <QPointer>
#include <QStateMachine>
#include <QTimer>

class QState;
class SafetySensor;

// Takes the scanner out of its setting mode before the connection closes:
// pauses the live measurement when asked to, requests the normal mode and
// ends. Every wait is bounded: a scanner that stops answering ends the run in
// the error state.
class DisconnectionMachine : public QStateMachine
{
    Q_OBJECT

public:
    static constexpr int DefaultStopTimeoutMs = 3000;
    // Above the protocol's own five one-second retries.
    static constexpr int DefaultModeTimeoutMs = 10000;

    explicit DisconnectionMachine(QObject *parent = nullptr);

    // Stores the sensor and builds the state graph; called once.
    static void build(DisconnectionMachine *machine, SafetySensor *sensor);

    bool completed() const { return m_completed; }
    bool pauseFirst() const { return m_pauseFirst; }
    // Whether the next run pauses the measurement first.
    void setPauseFirst(bool pause);

    void setStopTimeout(int ms);
    int stopTimeout() const { return m_stopTimer.interval(); }
    void setModeTimeout(int ms);
    int modeTimeout() const { return m_modeTimer.interval(); }

signals:
    void skipToNext();
    // The scanner did not answer in time, or could not be asked.
    void waitFailed();
    // The scanner answered this run's own normal-mode request.
    void normalModeConfirmed();

public slots:
    void enterMeasureState();
    void enterNormalModeState();
    void enterEndState();
    void enterErrorState();

private:
    void buildGraph();
    void stopTimers();
    void countModeReply(int mode);

    bool m_completed = false;
    bool m_pauseFirst = false;
    bool m_awaitingMode = false;
    // Answers still due to normal-mode requests sent before this run's own.
    int m_earlierModeReplies = 0;
    QPointer<SafetySensor> m_sensor;
    QTimer m_stopTimer;
    QTimer m_modeTimer;
};

#endif // DISCONNECTIONMACHINE_H
