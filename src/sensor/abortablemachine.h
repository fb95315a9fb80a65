#ifndef ABORTABLEMACHINE_H
#define ABORTABLEMACHINE_H

#include <QStateMachine>

// A state machine that its owner can abort at any moment, including the
// moment between start() and the first state, which QStateMachine::stop()
// alone misses. After abort() no entry action of the run sends anything:
// each one asks isAborted() first and, when set, stops the machine instead.
// A run that is already in a final state is left to finish.
class AbortableMachine : public QStateMachine
{
    Q_OBJECT

public:
    explicit AbortableMachine(QObject *parent = nullptr);

    // Starts a fresh run.
    void run();
    void abort();
    bool isAborted() const { return m_aborted; }

protected:
    // For entry actions: true (and the machine is being stopped) when the
    // run was aborted.
    bool stopIfAborted();

private:
    bool inFinalState() const;

    bool m_aborted = false;
};

#endif // ABORTABLEMACHINE_H
