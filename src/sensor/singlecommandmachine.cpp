/*
 * Runs a write, a read and a comparison as a state machine on a SafetyProtocol. buildGraph wires
 * the states; on entry each one calls its slot here, which does the step and either waits for the
 * protocol or emits the signal that leads on. The two payloads are read only as the states are
 * entered, so they must be set before the start, not before buildGraph. Every working state can
 * leave to error, and the final state's slot settles m_success.
 */
#include "singlecommandmachine.h"

#include "safetyprotocol.h"

#include <QFinalState>
#include <QLoggingCategory>
#include <QState>

namespace {

const QString VerificationHeader = QStringLiteral("Verification error:");

} // namespace

SingleCommandMachine::SingleCommandMachine(QObject *parent) : AbortableMachine(parent) {}

void SingleCommandMachine::buildGraph(SafetyProtocol *protocol)
{
    if (!protocol)
        return;
    if (m_protocol)
        m_protocol->disconnect(this);
    // A graph built before goes with its states.
    const auto oldStates = findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly);
    for (QAbstractState *state : oldStates)
        delete state;
    m_protocol = protocol;

    auto *start = new QState(this);
    auto *writing = new QState(this);
    auto *reading = new QState(this);
    auto *verifying = new QState(this);
    auto *end = new QFinalState(this);
    auto *error = new QFinalState(this);

    start->addTransition(this, &SingleCommandMachine::singleCommandReady, writing);
    // The same signal drives this step and the next; only the active state's transition reacts, so
    // the first arrival ends the write and the second ends the read.
    writing->addTransition(protocol, &SafetyProtocol::allCommandsReceived, reading);
    reading->addTransition(protocol, &SafetyProtocol::allCommandsReceived, verifying);
    verifying->addTransition(this, &SingleCommandMachine::verifySucceeded, end);
    for (QState *state : {start, writing, reading, verifying}) {
        state->addTransition(this, &SingleCommandMachine::jumpToErrorState, error);
        state->addTransition(protocol, &SafetyProtocol::behavingStrangeError, error);
        state->addTransition(protocol, &SafetyProtocol::retryCountError, error);
    }

    // The slots are found by name at run time, so a renamed slot would still compile but its state
    // would do nothing.
    connect(start, SIGNAL(entered()), this, SLOT(enterStartState()));
    connect(writing, SIGNAL(entered()), this, SLOT(enterWritingState()));
    connect(reading, SIGNAL(entered()), this, SLOT(enterReadingState()));
    connect(verifying, SIGNAL(entered()), this, SLOT(enterVerifyingState()));
    connect(end, SIGNAL(entered()), this, SLOT(enterEndState()));
    connect(error, SIGNAL(entered()), this, SLOT(enterErrorState()));
    setInitialState(start);
}

void SingleCommandMachine::enterStartState()
{
    // Cleared first, so a run that stops below does not keep the last run's result.
    m_success = false;
    if (stopIfAborted())
        return;
    if (m_writeCommand.isEmpty() || m_readCommand.isEmpty()) {
        qCritical("SingleCommandMachine::enterStartState Command not set !!!");
        emit jumpToErrorState();
        return;
    }
    emit singleCommandReady();
}

bool SingleCommandMachine::sendOrFail(const QByteArray &payload, const char *failure)
{
    if (stopIfAborted())
        return false;
    // m_protocol is a QPointer and turns null if the protocol is destroyed between steps.
    if (!m_protocol) {
        qCritical("%s", failure);
        emit jumpToErrorState();
        return false;
    }
    m_protocol->enqueueCommand(payload);
    return true;
}

void SingleCommandMachine::enterWritingState()
{
    sendOrFail(m_writeCommand, "SingleCommandMachine::enterWritingState error");
}

void SingleCommandMachine::enterReadingState()
{
    sendOrFail(m_readCommand, "SingleCommandMachine::enterReadingState error");
}

void SingleCommandMachine::enterVerifyingState()
{
    if (stopIfAborted())
        return;
    if (!m_protocol) {
        qCritical("SingleCommandMachine::enterVerifyingState error");
        emit jumpToErrorState();
        return;
    }
    // Both replies were decoded before allCommandsReceived went out, so the
    // two copies are complete here; no event processing is needed.
    const QByteArray written = m_protocol->writtenData();
    const QByteArray readBack = m_protocol->readBackData();
    if (written == readBack) {
        emit verifySucceeded();
        return;
    }
    // Sent through the protocol's own error signal, so its listeners get it. Written "A1" and read
    // "A0" give "write:A1 read:A0".
    emit m_protocol->error(VerificationHeader,
                           QStringLiteral("write:%1 read:%2")
                               .arg(QString::fromLatin1(written), QString::fromLatin1(readBack)));
    emit jumpToErrorState();
}

void SingleCommandMachine::enterEndState()
{
    // Set before the signal, so a slot on succeeded already sees success() as true.
    m_success = true;
    emit succeeded();
}

void SingleCommandMachine::enterErrorState()
{
    m_success = false;
    emit singleCommandCancelled();
}
