/*
 * Runs a configuration write as a state graph in which entering a state sends a request or runs a
 * sub-machine, and the signals that come back choose the next state. The straight path is start,
 * parameters, areas, complete, confirm, end; a failure before the confirm passes through discard
 * to error, one during it goes to error directly. m_phase follows the progress, while
 * m_failingPhase keeps the phase that broke, from which enterErrorState picks the failure to
 * report. buildGraph has to run before the machine is started, and the settings and areas must be
 * set before their phases are entered.
 */
#include "sensorwritemachine.h"

#include "areascommandmachine.h"
#include "guardedtransition.h"
#include "parameterscommandmachine.h"
#include "safetyprotocol.h"
#include "safetysensorsettings.h"
#include "singlecommandmachine.h"
#include "vconnection.h"

#include <QFinalState>
#include <QState>

SensorWriteMachine::SensorWriteMachine(QObject *parent)
    : QStateMachine(parent), m_parameters(new ParametersCommandMachine(this)),
      m_areas(new AreasCommandMachine(this)), m_settings(new SafetyData::SafetySensorSettings(this))
{
    // Qt emits stopped for a stop() from outside, and finished when a final state is reached, so
    // this covers a run cut off without passing through discard.
    connect(this, &QStateMachine::stopped, this, &SensorWriteMachine::stopStateMachine);
}

void SensorWriteMachine::setAreas(const Areas &areas)
{
    m_parameters->setAreas(areas);
    m_areas->setAreas(areas);
}

void SensorWriteMachine::buildGraph(SafetyProtocol *protocol)
{
    // While a protocol is set a further call does nothing; building again would double the states
    // and deliver each relayed signal twice.
    if (!protocol || m_protocol)
        return;
    m_protocol = protocol;
    m_parameters->buildGraph(protocol);
    m_areas->buildGraph(protocol);

    auto *start = new QState(this);
    auto *parameters = new QState(this);
    auto *areas = new QState(this);
    auto *complete = new QState(this);
    auto *confirm = new QState(this);
    auto *discard = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);

    using Parameters = ParametersCommandMachine;
    using Areas = AreasCommandMachine;
    start->addTransition(protocol, &SafetyProtocol::flashWriteStarted, parameters);
    // A finished parameter machine has not necessarily written everything; finishParameterWrite,
    // connected to the same signal, raises jumpToErrorState when it failed.
    parameters->addTransition(m_parameters, &QStateMachine::finished, areas);
    parameters->addTransition(m_parameters, &Parameters::cancelled, discard);
    parameters->addTransition(m_parameters, &Parameters::failed, discard);
    parameters->addTransition(m_parameters, &Parameters::jumpToErrorState, discard);
    areas->addTransition(m_areas, &QStateMachine::finished, complete);
    areas->addTransition(m_areas, &Areas::machineCancelled, discard);
    areas->addTransition(m_areas, &Areas::failed, discard);
    areas->addTransition(m_areas, &Areas::jumpToErrorState, discard);
    // Only an EndWriting reply lets "FE01" go out. Another status means the scanner did not accept
    // the end as expected, so the run fails without a confirm.
    complete->addTransition(this, &SensorWriteMachine::writingEndAnswered, confirm);
    complete->addTransition(this, &SensorWriteMachine::confirmAnswered, discard);
    complete->addTransition(this, &SensorWriteMachine::otherEndAnswered, discard);
    // Exits shared by the states before the confirm. The confirm state is left out because "FE01"
    // may already have taken effect: there jumpToErrorState is ignored and errorStateCleared
    // counts only through the guard below.
    for (QState *state : {start, parameters, areas, complete}) {
        state->addTransition(this, &SensorWriteMachine::errorStateCleared, discard);
        state->addTransition(this, &SensorWriteMachine::jumpToErrorState, discard);
        state->addTransition(protocol, &SafetyProtocol::retryCountError, discard);
        state->addTransition(protocol, &SafetyProtocol::behavingStrangeError, discard);
    }
    // "FE01" is out: its reply, the protocol giving up on it, or the end of
    // the link, which leaves nothing to answer it, ends the run. A reply
    // already in is the answer, whatever its relay sets off.
    auto *linkGone = new GuardedTransition(this, &SensorWriteMachine::errorStateCleared, confirm,
                                           [this] { return m_confirmUnanswered && !linkUsable(); });
    linkGone->setTargetState(error);
    confirm->addTransition(this, &SensorWriteMachine::confirmAnswered, end);
    confirm->addTransition(this, &SensorWriteMachine::writingEndAnswered, error);
    confirm->addTransition(this, &SensorWriteMachine::otherEndAnswered, error);
    confirm->addTransition(this, &SensorWriteMachine::discardSettled, error);
    confirm->addTransition(protocol, &SafetyProtocol::retryCountError, error);
    confirm->addTransition(protocol, &SafetyProtocol::behavingStrangeError, error);
    // The run has failed by now, so the status of the reply no longer matters and each one leads
    // to error. A second abort leaves too, without waiting for the reply to "FE02".
    for (const auto answer :
         {&SensorWriteMachine::writingEndAnswered, &SensorWriteMachine::confirmAnswered,
          &SensorWriteMachine::otherEndAnswered, &SensorWriteMachine::errorStateCleared,
          &SensorWriteMachine::jumpToErrorState, &SensorWriteMachine::discardSettled})
        discard->addTransition(this, answer, error);
    discard->addTransition(protocol, &SafetyProtocol::retryCountError, error);
    discard->addTransition(protocol, &SafetyProtocol::behavingStrangeError, error);

    // These string-based connections are resolved at run time: a renamed slot still compiles, but
    // its state would then do nothing on entry and the run would stall there.
    connect(start, SIGNAL(entered()), this, SLOT(enterStartState()));
    connect(parameters, SIGNAL(entered()), this, SLOT(enterParametersWrite()));
    connect(areas, SIGNAL(entered()), this, SLOT(enterAreasWrite()));
    connect(complete, SIGNAL(entered()), this, SLOT(completeWriteProcess()));
    connect(confirm, SIGNAL(entered()), this, SLOT(confirmWriteProcess()));
    connect(discard, SIGNAL(entered()), this, SLOT(discardWriteProcess()));
    connect(end, SIGNAL(entered()), this, SLOT(enterEndState()));
    connect(error, SIGNAL(entered()), this, SLOT(enterErrorState()));
    setInitialState(start);

    connect(protocol, &SafetyProtocol::flashWriteStarted, this,
            &SensorWriteMachine::flashWriteStarted);
    connect(protocol, &SafetyProtocol::flashWriteEnded, this,
            &SensorWriteMachine::onFlashWriteEnded);
    // Connected before the run, whereas Qt connects a signal transition when its source state is
    // entered. The slot therefore runs first, and its jump to discard comes ahead of the move to
    // areas.
    connect(m_parameters, &QStateMachine::finished, this,
            &SensorWriteMachine::finishParameterWrite);
    // The machine listens to its own failure signals, which catches both those it emits itself and
    // those relayed from the area machine. enterErrorState reads the flag to avoid reporting one
    // failure twice.
    for (const auto failure :
         {&SensorWriteMachine::parameterWriteFailed, &SensorWriteMachine::referenceAreaWriteFailed,
          &SensorWriteMachine::protectAreaWriteFailed, &SensorWriteMachine::warningAreaWriteFailed,
          &SensorWriteMachine::mutingAreaWriteFailed})
        connect(this, failure, this, [this] { m_phaseFailureReported = true; });
    connect(m_parameters, &Parameters::parameterCountUpdated, this,
            &SensorWriteMachine::parameterCountUpdated);
    connect(m_areas, &Areas::referenceAreaWriteSucceeded, this,
            &SensorWriteMachine::referenceAreaWriteSucceeded);
    connect(m_areas, &Areas::protectAreaWriteSucceeded, this,
            &SensorWriteMachine::protectAreaWriteSucceeded);
    connect(m_areas, &Areas::warningAreaWriteSucceeded, this,
            &SensorWriteMachine::warningAreaWriteSucceeded);
    connect(m_areas, &Areas::mutingAreaWriteSucceeded, this,
            &SensorWriteMachine::mutingAreaWriteSucceeded);
    connect(m_areas, &Areas::referenceAreaWriteFailed, this,
            &SensorWriteMachine::referenceAreaWriteFailed);
    connect(m_areas, &Areas::protectAreaWriteFailed, this,
            &SensorWriteMachine::protectAreaWriteFailed);
    connect(m_areas, &Areas::warningAreaWriteFailed, this,
            &SensorWriteMachine::warningAreaWriteFailed);
    connect(m_areas, &Areas::mutingAreaWriteFailed, this,
            &SensorWriteMachine::mutingAreaWriteFailed);
    connect(m_areas, &Areas::referenceAreaCountUpdated, this,
            &SensorWriteMachine::referenceAreaCountUpdated);
    connect(m_areas, &Areas::protectionAreaCountUpdated, this,
            &SensorWriteMachine::protectionAreaCountUpdated);
    connect(m_areas, &Areas::warningAreaCountUpdated, this,
            &SensorWriteMachine::warningAreaCountUpdated);
    connect(m_areas, &Areas::mutingAreaCountUpdated, this,
            &SensorWriteMachine::mutingAreaCountUpdated);
}

void SensorWriteMachine::onFlashWriteEnded(SafetyProtocolCommand::ConfirmStatus status)
{
    // Any flash-write end reply after "FE01" is the scanner's answer to it.
    m_confirmUnanswered = false;
    // The flag is already false here. If a listener reacts to this relay with errorStateCleared,
    // the guard on the confirm state refuses it, and the signal emitted below still decides
    // between end and error.
    emit flashWriteFinished(status);
    // The status is split into three signals because the transitions select by signal alone. The
    // same status can mean different things: EndWriting moves complete on to confirm, but moves
    // confirm to error.
    if (status == SafetyProtocolCommand::EndWriting)
        emit writingEndAnswered();
    else if (status == SafetyProtocolCommand::ConfirmWriting)
        emit confirmAnswered();
    else
        emit otherEndAnswered();
}

bool SensorWriteMachine::linkUsable() const
{
    return m_protocol && m_protocol->connection() && m_protocol->connection()->isConnected();
}

void SensorWriteMachine::enterStartState()
{
    // Clears what the previous run left behind, since phase, outcome and flags stay readable after
    // a run has ended.
    m_phase = FlashStartPhase;
    m_failingPhase = FlashStartPhase;
    m_success = false;
    m_phaseFailureReported = false;
    m_confirmUnanswered = false;
    if (!m_protocol || !linkUsable()) {
        // With no link the run goes to discard, which sends nothing and emits discardSettled, and
        // then to error, where FlashStartPhase yields flashWriteStartFailed.
        emit jumpToErrorState();
        return;
    }
    m_protocol->requestFlashWriteStart();
}

void SensorWriteMachine::enterParametersWrite()
{
    // Set before the check, so that a jump from here is reported as a parameter failure and not as
    // a failed start.
    m_phase = ParametersPhase;
    if (m_parameters->isRunning()) {
        qCritical("SensorWriteMachine::enterParametersWrite param machine is running");
        emit jumpToErrorState();
        return;
    }
    // Handed over on each entry because setSettings may have replaced the set since the last run;
    // areas are passed on by setAreas at once.
    m_parameters->setSettings(m_settings);
    m_parameters->run();
}

void SensorWriteMachine::enterAreasWrite()
{
    m_phase = AreasPhase;
    if (m_areas->isRunning()) {
        qCritical("SensorWriteMachine::enterAreasWrite area machine is running");
        emit jumpToErrorState();
        return;
    }
    m_areas->run();
}

void SensorWriteMachine::completeWriteProcess()
{
    // From here on a discard sees that an end has been sent and sends no "FE02" after it.
    m_phase = FlashEndPhase;
    m_protocol->requestFlashWriteEnd(SafetyProtocolCommand::EndWriting);
}

void SensorWriteMachine::confirmWriteProcess()
{
    m_phase = FlashEndPhase;
    // The confirm state leads to error without passing through discard, so the failing phase has
    // to be recorded here in advance.
    m_failingPhase = FlashEndPhase;
    // Raised before the request, so that a reply can only clear it and never be overwritten by it.
    m_confirmUnanswered = true;
    m_protocol->requestFlashWriteEnd(SafetyProtocolCommand::ConfirmWriting);
}

void SensorWriteMachine::stopSubMachines()
{
    // Both machines are aborted whatever the phase, together with the single-command machines they
    // use, because this also serves a stop at any point of the run.
    m_parameters->abort();
    m_areas->abort();
    for (SingleCommandMachine *single :
         {m_parameters->singleCommandMachine(), m_areas->singleCommandMachine()}) {
        if (single)
            single->abort();
    }
    // A write or read of theirs still waiting to be sent goes too; the one
    // on the wire gets its reply before the discard leaves.
    if (m_protocol)
        m_protocol->dropQueuedCommands([](const QByteArray &payload) {
            // Matched on the first two characters of the payload. The flash-write commands are not
            // in the list, so a queued "FE00" stays while a queued "SW" command is dropped.
            static const QList<QByteArray> ItemCommands{"SW", "SR", "PW", "PR", "WW",
                                                        "WR", "MW", "MR", "RW", "RR"};
            return ItemCommands.contains(payload.left(2));
        });
}

void SensorWriteMachine::discardWriteProcess()
{
    // Copied before m_phase is overwritten below. A failed area write keeps AreasPhase here while
    // m_phase moves to FlashEndPhase, so the error state still reports the areas.
    m_failingPhase = m_phase;
    // Comes before the "FE02" request, so that item commands still queued are gone by the time the
    // discard is requested.
    stopSubMachines();
    // True when the run came from the complete state, where "FE00" is out. The discard then waits
    // for its reply only while the protocol still has something in its queues; if that reply is
    // what led here, nothing more would come.
    const bool endAlreadySent = m_phase == FlashEndPhase;
    if (!endAlreadySent) {
        m_phase = FlashEndPhase;
        if (linkUsable())
            m_protocol->requestFlashWriteEnd(SafetyProtocolCommand::DiscardWriting);
    }
    // Nothing can answer once the link is gone, or when the protocol gave
    // up on the end that was sent.
    if (!linkUsable() || (endAlreadySent && m_protocol->queuesEmpty()))
        emit discardSettled();
}

void SensorWriteMachine::enterEndState()
{
    m_success = true;
}

void SensorWriteMachine::enterErrorState()
{
    // Reports the phase that failed, not the current one, which after a discard is FlashEndPhase
    // in each case.
    switch (m_failingPhase) {
    case FlashStartPhase:
        emit flashWriteStartFailed();
        break;
    case ParametersPhase:
        // A parameter write stopped by an abort or a link failure did not
        // get to report itself.
        if (!m_phaseFailureReported)
            emit parameterWriteFailed();
        break;
    case AreasPhase:
        // This phase spans reference, protection, warning and muting areas, so the phase number
        // cannot tell which kind failed and the report is left to the area machine.
        if (!m_phaseFailureReported)
            m_areas->reportPhaseFailed();
        break;
    default:
        emit flashWriteEndFailed();
        break;
    }
}

void SensorWriteMachine::stopStateMachine()
{
    stopSubMachines();
}

void SensorWriteMachine::finishParameterWrite()
{
    if (m_parameters->success()) {
        emit parameterWriteSucceeded();
        return;
    }
    // Reported before the jump, which may end the run at once.
    emit parameterWriteFailed();
    // The signal above has set m_phaseFailureReported, so the error state reached through discard
    // does not emit parameterWriteFailed again.
    emit jumpToErrorState();
}
