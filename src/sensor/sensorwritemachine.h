#ifndef SENSORWRITEMACHINE_H
#define SENSORWRITEMACHINE_H

#include "safetyprotocolcommand.h"

#include <QPointer>
#include <QSharedPointer>
#include <QStateMachine>
#include <QVector>

class AreaObject;
class AreasCommandMachine;
class ParametersCommandMachine;
class QState;
#include "safetyprotocol.h"
namespace SafetyData {
class SafetySensorSettings;
}

// Transfers a whole configuration inside one flash-write transaction:
// "FS00", the verified parameter writes, the verified area writes, then
// "FE00" and, after its reply, "FE01". Any failure before the end closes
// the transaction with one "FE02" instead; a failure after an end was sent
// sends nothing more. The machine always ends, in End or Error: once
// nothing can answer any more (the link is gone, or the protocol gave up on
// the last flash-write end) it does not wait.
//
// The owner aborts a run by emitting errorStateCleared(). Once "FE01" is
// out an abort on a live link changes nothing: the scanner may already have
// committed, so the run waits for that reply, or for the protocol to give up
// on it. An abort once the link is gone ends the run at once, in Error, with
// the confirm unanswered: whether the scanner stored the configuration is
// not known.
class SensorWriteMachine : public QStateMachine
{
    Q_OBJECT

public:
    using Areas = QVector<QSharedPointer<AreaObject>>;
    enum Phase : int { FlashStartPhase, ParametersPhase, AreasPhase, FlashEndPhase };

    explicit SensorWriteMachine(QObject *parent = nullptr);

    void setSettings(SafetyData::SafetySensorSettings *settings) { m_settings = settings; }
    SafetyData::SafetySensorSettings *settings() const { return m_settings; }
    // Passed on to both sub-machines.
    void setAreas(const Areas &areas);

    void buildGraph(SafetyProtocol *protocol);
    SafetyProtocol *protocol() const { return m_protocol; }
    ParametersCommandMachine *parametersMachine() const { return m_parameters; }
    AreasCommandMachine *areasMachine() const { return m_areas; }

    int phase() const { return m_phase; }
    // True only once End was reached; false from every start on.
    bool success() const { return m_success; }
    int failingPhase() const { return m_failingPhase; }
    // "FE01" went out in this run and no reply to it came (yet): the
    // scanner may or may not have stored the configuration.
    bool isConfirmUnanswered() const { return m_confirmUnanswered; }

signals:
    void flashWriteStarted();
    void flashWriteFinished(SafetyProtocolCommand::ConfirmStatus status);
    void parameterWriteSucceeded();
    void referenceAreaWriteSucceeded();
    void protectAreaWriteSucceeded();
    void warningAreaWriteSucceeded();
    void mutingAreaWriteSucceeded();
    void flashWriteStartFailed();
    void flashWriteEndFailed();
    void parameterWriteFailed();
    void referenceAreaWriteFailed();
    void protectAreaWriteFailed();
    void warningAreaWriteFailed();
    void mutingAreaWriteFailed();
    void parameterCountUpdated(int current);
    void referenceAreaCountUpdated(int current);
    void protectionAreaCountUpdated(int current);
    void warningAreaCountUpdated(int current);
    void mutingAreaCountUpdated(int current);
    void errorStateCleared();
    void jumpToErrorState();
    // Internal triggers: the reply to a flash-write end, by its status, and
    // a discard that nothing can answer any more.
    void writingEndAnswered();
    void confirmAnswered();
    void otherEndAnswered();
    void discardSettled();

public slots:
    void enterStartState();
    void enterParametersWrite();
    void enterAreasWrite();
    void completeWriteProcess();
    void confirmWriteProcess();
    void discardWriteProcess();
    void enterEndState();
    void enterErrorState();
    void stopStateMachine();
    void finishParameterWrite();

private:
    void onFlashWriteEnded(SafetyProtocolCommand::ConfirmStatus status);
    bool linkUsable() const;
    // Stops the sub-machines and drops whatever they left queued.
    void stopSubMachines();

    QPointer<SafetyProtocol> m_protocol;
    ParametersCommandMachine *m_parameters;
    AreasCommandMachine *m_areas;
    SafetyData::SafetySensorSettings *m_settings;
    int m_phase = FlashStartPhase;
    int m_failingPhase = FlashStartPhase;
    bool m_success = false;
    bool m_phaseFailureReported = false;
    bool m_confirmUnanswered = false;
};

#endif // SENSORWRITEMACHINE_H
