#ifndef FAULTSCRIPT_H
#define FAULTSCRIPT_H

#include "faultrule.h"
#include "replyplan.h"

#include <QVector>

// The scripted faults of an emulator. Every rule whose prefix starts a
// request shapes the reply to it and uses up one of its repetitions.
class FaultScript
{
public:
    void add(const FaultRule &rule) { m_rules.append(rule); }
    void clear() { m_rules.clear(); }
    bool isEmpty() const { return m_rules.isEmpty(); }
    // The plan for the reply to request; counts the rules used.
    ReplyPlan planFor(const QByteArray &request);

private:
    static void apply(const FaultRule &rule, ReplyPlan &plan);

    QVector<FaultRule> m_rules;
};

#endif // FAULTSCRIPT_H
