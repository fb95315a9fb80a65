/*
 * Builds the stamp from the version set on QCoreApplication, or number() when that is empty, and
 * the fixed revision.
 */
#include "applicationversion.h"

#include <QCoreApplication>

namespace ApplicationVersion {

QString number()
{
    return QStringLiteral("1.0.0");
}

QString revision()
{
    return QStringLiteral("244");
}

QString stamp()
{
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = number();
    return QStringLiteral("Ver_%1:Rev_%2").arg(version, revision());
}

} // namespace ApplicationVersion
