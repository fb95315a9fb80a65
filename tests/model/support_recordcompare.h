#pragma once

#include <QMetaMethod>
#include <QStringList>
#include <QVariant>

class QObject;

// Value comparison for the setting records' properties that does not depend
// on registered comparators: enumerations by number, containers element by
// element.
namespace RecordCompare {

bool sameValue(const QVariant &a, const QVariant &b);

// Every property the record's own class declares, except those named in
// skipped.
bool sameProperties(const QObject &a, const QObject &b,
                    const QList<QByteArray> &skipped = QList<QByteArray>());

// Names of the methods of one kind that the class itself declares, in
// meta-object order.
QStringList declaredMethods(const QMetaObject &meta, QMetaMethod::MethodType type);

} // namespace RecordCompare
