/*
 * Adds an abort flag to a state machine: run clears it and starts, abort sets it and stops a
 * running machine, and entry actions test it through stopIfAborted.
 */
#include "abortablemachine.h"

#include <QFinalState>

#include <algorithm>

AbortableMachine::AbortableMachine(QObject *parent) : QStateMachine(parent) {}

void AbortableMachine::run()
{
    m_aborted = false;
    start();
}

void AbortableMachine::abort()
{
    // A run in its final state is finishing: it sends nothing more.
    if (isRunning() && inFinalState())
        return;
    // Set even when the machine is not running yet: start() takes effect in the event loop, so the
    // first entry action still finds the flag.
    m_aborted = true;
    if (isRunning())
        stop();
}

bool AbortableMachine::stopIfAborted()
{
    if (!m_aborted)
        return false;
    stop();
    return true;
}

bool AbortableMachine::inFinalState() const
{
    const QSet<QAbstractState *> states = configuration();
    return std::any_of(states.cbegin(), states.cend(), [](QAbstractState *state) {
        return qobject_cast<QFinalState *>(state) != nullptr;
    });
}
