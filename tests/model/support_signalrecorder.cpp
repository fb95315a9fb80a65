/*
 * Connects one slot to each signal that a watched object's class adds to QObject, and flattens
 * variants for comparison.
 */
#include "support_signalrecorder.h"

#include <QMetaMethod>
#include <QSequentialIterable>

SignalRecorder::SignalRecorder(QObject *watched)
{
    const QMetaObject *meta = watched->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("record()"));
    // Starting past QObject's own methods leaves out destroyed and objectNameChanged.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            connect(watched, method, this, slot);
    }
}

void SignalRecorder::record()
{
    // Both calls give a result only while a signal is running this slot.
    const QMetaMethod method = sender()->metaObject()->method(senderSignalIndex());
    m_names.append(QString::fromLatin1(method.name()));
}

QVariant plainVariant(const QVariant &value)
{
    // Strings are kept whole; list entries go through the same conversion, so nested lists are
    // flattened too.
    if (value.userType() != QMetaType::QString && value.canConvert<QVariantList>()) {
        QVariantList list;
        const QSequentialIterable iterable = value.value<QSequentialIterable>();
        for (const QVariant &entry : iterable)
            list.append(plainVariant(entry));
        return list;
    }
    if (value.userType() >= QMetaType::User && value.canConvert<int>())
        return value.toInt();
    return value;
}
