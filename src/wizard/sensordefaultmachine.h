#ifndef SENSORDEFAULTMACHINE_H
#define SENSORDEFAULTMACHINE_H

#include <QPointer>
#include <QStateMachine>

class SafetySensor;

// Restores the scanner's default settings: pauses the measurement stream,
// waits for its last reply and sends the default-settings command. A
// refused command, a lost link or a scanner that stops answering ends it
// in Error; a cancel ends it in Cancelled. A command sent and left
// unanswered by the link's end leaves the scanner's settings unknown: it
// may or may not hold its defaults. A command the scanner refused until the
// link was given up left them as they were.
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
    // The default-settings command of this run went out and no answer came
    // (yet, or before the run ended).
    bool isSentUnanswered() const { return m_sent && !m_succeeded && !isRefused(); }
    // The default-settings command of this run went out and the last answer
    // to it was a refusal, with no copy sent since: the scanner kept its
    // settings.
    bool isRefused() const;
    // The run ended because its link did: closed, unplugged, or given up
    // after the scanner stopped answering.
    bool endedWithTheLink() const { return m_linkEnded; }

    // What the box that tells the end of the link says of a restore left
    // unanswered, and what to do.
    static QString unansweredText();
    static QString unansweredAdvice();
    // What the box that tells the end of the link says of a refused
    // restore: the failure, then that the scanner kept its settings.
    static QString refusedText();
    // The restore did not succeed.
    static QString failedText();
    // What the restore's progress box and the held window's status say.
    static QString progressText();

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
    bool m_sent = false;
    bool m_linkEnded = false;
};

#endif // SENSORDEFAULTMACHINE_H
