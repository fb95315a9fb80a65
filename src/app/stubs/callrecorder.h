#ifndef CALLRECORDER_H
#define CALLRECORDER_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What a stand-in page was asked to do: every call by name, in order, with
// its arguments as far as they are plain values.
class CallRecorder
{
public:
    struct Call
    {
        QString name;
        QVariantList arguments;
    };

    void record(const QString &name, const QVariantList &arguments = {});
    void clear() { m_calls.clear(); }

    QList<Call> calls() const { return m_calls; }
    QStringList names() const;
    int count(const QString &name) const;
    bool contains(const QString &name) const { return count(name) > 0; }
    // The arguments of the last call of that name; empty when there was none.
    QVariantList last(const QString &name) const;

private:
    QList<Call> m_calls;
};

#endif // CALLRECORDER_H
