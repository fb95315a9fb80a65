#ifndef SUPPORT_SIGNALRECORDER_H
#define SUPPORT_SIGNALRECORDER_H

#include <QObject>
#include <QStringList>

// Records, in order, the names of every signal an object emits.
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    explicit SignalRecorder(QObject *watched);

    QStringList names() const { return m_names; }
    void clear() { m_names.clear(); }

private slots:
    void record();

private:
    QStringList m_names;
};

// Turns lists (nested or not) held in a variant into QVariantLists and
// enumerations into ints, so values of any list type compare as plain data.
QVariant plainVariant(const QVariant &value);

#endif // SUPPORT_SIGNALRECORDER_H
