/*
 * Compares QObjects of one class property by property and lists the methods a class declares
 * itself. sameProperties() reads each value as a QVariant and leaves the comparison to
 * sameValue().
 */
#include "support_recordcompare.h"

#include <QMetaProperty>
#include <QObject>
#include <QSequentialIterable>

namespace RecordCompare {

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.userType() != b.userType())
        return false;
    // QVariant may compare custom types by address, so enumerations are compared by number.
    if (QMetaType::typeFlags(a.userType()) & QMetaType::IsEnumeration)
        return a.toInt() == b.toInt();
    // Lists go element by element for the same reason, and nested ones recursively.
    if (a.userType() != QMetaType::QString && a.canConvert<QVariantList>()) {
        const QSequentialIterable left = a.value<QSequentialIterable>();
        const QSequentialIterable right = b.value<QSequentialIterable>();
        if (left.size() != right.size())
            return false;
        for (int i = 0; i < left.size(); ++i) {
            if (!sameValue(left.at(i), right.at(i)))
                return false;
        }
        return true;
    }
    return a == b;
}

bool sameProperties(const QObject &a, const QObject &b, const QList<QByteArray> &skipped)
{
    const QMetaObject *meta = a.metaObject();
    if (meta != b.metaObject())
        return false;
    // Starting at the offset leaves out inherited properties such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (skipped.contains(property.name()))
            continue;
        if (!sameValue(property.read(&a), property.read(&b)))
            return false;
    }
    return true;
}

QStringList declaredMethods(const QMetaObject &meta, QMetaMethod::MethodType type)
{
    QStringList names;
    // Inherited methods are left out; an overloaded name appears once per overload.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == type)
            names.append(meta.method(i).name());
    }
    return names;
}

} // namespace RecordCompare
