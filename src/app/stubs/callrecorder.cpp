/*
 * Appends calls to one list, repeats included, and answers names, count and last by scanning it.
 */
#include "callrecorder.h"

void CallRecorder::record(const QString &name, const QVariantList &arguments)
{
    m_calls.append({name, arguments});
}

QStringList CallRecorder::names() const
{
    QStringList list;
    for (const Call &call : m_calls)
        list.append(call.name);
    return list;
}

int CallRecorder::count(const QString &name) const
{
    int n = 0;
    for (const Call &call : m_calls)
        if (call.name == name)
            ++n;
    return n;
}

QVariantList CallRecorder::last(const QString &name) const
{
    // Searching from the end finds the newest match: after "a" with {1}, then "a" with {2},
    // last("a") gives {2}.
    for (auto it = m_calls.crbegin(); it != m_calls.crend(); ++it)
        if (it->name == name)
            return it->arguments;
    // A call recorded without arguments gives the same empty list; contains tells the two cases
    // apart.
    return {};
}
