/*
 * Small helpers for building a Qt state machine, whose states belong to the machine and are
 * deleted with it.
 */
#include "machinetransitions.h"

#include <QDebug>
#include <QFinalState>
#include <QState>
#include <QStateMachine>

QState *addNamedState(QStateMachine *machine, const QString &name)
{
    auto *state = new QState(machine);
    state->setObjectName(name);
    return state;
}

QFinalState *addNamedFinalState(QStateMachine *machine, const QString &name)
{
    auto *state = new QFinalState(machine);
    state->setObjectName(name);
    return state;
}

bool addSignalTransition(QState *source, const QObject *sender, const char *signal,
                         QAbstractState *target)
{
    // Qt returns null, for example, when the sender lacks the signal; the transition would then
    // never fire.
    if (source->addTransition(sender, signal, target))
        return true;
    qWarning() << "transition refused:" << source->objectName() << signal;
    return false;
}
