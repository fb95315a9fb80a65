#ifndef GUARDEDTRANSITION_H
#define GUARDEDTRANSITION_H

#include <QSignalTransition>

#include <functional>
#include <utility>

// A signal transition that also asks a question of its owner before it
// fires.
class GuardedTransition : public QSignalTransition
{
public:
    template<typename Sender, typename Signal>
    GuardedTransition(const Sender *sender, Signal signal, QState *source,
                      std::function<bool()> guard)
        : QSignalTransition(sender, signal, source), m_guard(std::move(guard))
    {}

protected:
    bool eventTest(QEvent *event) override
    {
        return QSignalTransition::eventTest(event) && m_guard();
    }

private:
    std::function<bool()> m_guard;
};

#endif // GUARDEDTRANSITION_H
