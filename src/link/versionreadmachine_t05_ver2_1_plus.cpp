/*
 * Runs one version request as a small state machine. Setting a protocol builds the states and ties
 * their transitions to its signals; starting the machine enters the transmit state, which queues
 * the request, and the first matching signal moves it to a final state. The handlers of the final
 * states record the result and, for success or failure, announce it. The protocol must therefore
 * be set before the machine is started.
 */
#include "versionreadmachine_t05_ver2_1_plus.h"

#include "safetyprotocol.h"

#include <QFinalState>
#include <QState>

VersionReadMachine_t05_Ver2_1_plus::VersionReadMachine_t05_Ver2_1_plus(QObject *parent)
    : VersionReadMachine(parent)
{}

void VersionReadMachine_t05_Ver2_1_plus::setProtocol(SafetyProtocol *protocol)
{
    // Null is ignored and the present protocol stays; detaching is done with unsetProtocol.
    if (!protocol)
        return;
    unsetProtocol();
    m_protocol = protocol;
    // Stored before any transition reacts to the same signal, so the fields
    // are there when succeeded goes out.
    connect(protocol, &SafetyProtocol::versionReadDone, this,
            [this](const QList<QByteArray> &version) { m_version = version; });
    buildStates(protocol);
}

void VersionReadMachine_t05_Ver2_1_plus::buildStates(SafetyProtocol *protocol)
{
    if (isRunning())
        stop();
    if (m_transmitState) {
        // The states of an earlier protocol go with their transitions.
        const QList<QAbstractState *> states
            = findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly);
        // Only direct children are collected, because deleting a state also deletes the objects it
        // owns; a deeper search could delete one twice.
        qDeleteAll(states);
        m_transmitState = nullptr;
    }

    auto *transmit = new QState(this);
    auto *end = new QFinalState(this);
    auto *failure = new QFinalState(this);
    auto *invalid = new QFinalState(this);
    auto *withdrawn = new QFinalState(this);

    transmit->addTransition(protocol, SIGNAL(versionReadDone(QList<QByteArray>)), end);
    transmit->addTransition(protocol, SIGNAL(versionTypeInvalid()), invalid);
    transmit->addTransition(protocol, SIGNAL(behavingStrangeError()), failure);
    transmit->addTransition(protocol, SIGNAL(retryCountError()), failure);
    // Cancelling shares the invalid state, so it clears the queues and emits neither succeeded nor
    // failed.
    transmit->addTransition(this, SIGNAL(cancelled()), invalid);
    // This final state has no entry handler, so success keeps the false that was set on entering
    // transmit.
    transmit->addTransition(this, SIGNAL(withdrawn()), withdrawn);
    setInitialState(transmit);

    connect(transmit, &QState::entered, this,
            &VersionReadMachine_t05_Ver2_1_plus::enterVR21PlusTransmitState);
    connect(end, &QState::entered, this, &VersionReadMachine_t05_Ver2_1_plus::enterEndState);
    connect(failure, &QState::entered, this, &VersionReadMachine_t05_Ver2_1_plus::enterErrorState);
    connect(invalid, &QState::entered, this,
            &VersionReadMachine_t05_Ver2_1_plus::enterVersionInvalidState);
    m_transmitState = transmit;
}

SafetyProtocol *VersionReadMachine_t05_Ver2_1_plus::protocol() const
{
    return m_protocol;
}

void VersionReadMachine_t05_Ver2_1_plus::unsetProtocol()
{
    if (m_protocol) {
        // Also drops the connection that stores the version fields; the states themselves remain
        // until the next setProtocol replaces them.
        m_protocol->disconnect(this);
        m_protocol = nullptr;
    }
}

void VersionReadMachine_t05_Ver2_1_plus::enterVR21PlusTransmitState()
{
    // Clears the result of an earlier run before the new request is queued.
    setSuccess(false);
    if (m_protocol)
        m_protocol->enqueueCommand(QByteArray(VersionRequest));
}

void VersionReadMachine_t05_Ver2_1_plus::enterEndState()
{
    setSuccess(true);
    emit succeeded();
}

void VersionReadMachine_t05_Ver2_1_plus::enterErrorState()
{
    // The queues are emptied before failed goes out, so a command that a directly connected
    // listener queues in response is not lost.
    if (m_protocol)
        m_protocol->clearQueues();
    setSuccess(false);
    emit failed();
}

void VersionReadMachine_t05_Ver2_1_plus::enterVersionInvalidState()
{
    if (m_protocol)
        m_protocol->clearQueues();
    // No signal: the protocol's own versionTypeInvalid has gone out.
    setSuccess(false);
}
