#ifndef MACHINETRANSITIONS_H
#define MACHINETRANSITIONS_H

class QAbstractState;
class QFinalState;
class QObject;
class QState;
class QStateMachine;
class QString;

// A state or final state of the machine, named for traces.
QState *addNamedState(QStateMachine *machine, const QString &name);
QFinalState *addNamedFinalState(QStateMachine *machine, const QString &name);

// Adds a transition from `source` to `target` on the sender's signal, given
// by its SIGNAL() signature; false (with a warning) when Qt refused it.
bool addSignalTransition(QState *source, const QObject *sender, const char *signal,
                         QAbstractState *target);

#endif // MACHINETRANSITIONS_H
