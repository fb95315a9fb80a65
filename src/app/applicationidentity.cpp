/*
 * Holds the fixed identity strings and hands the message pattern, organisation and base name to Qt
 * in apply, while the version and the window icon are only returned, for the caller to set.
 */
#include "applicationidentity.h"

#include "applicationversion.h"

#include <QCoreApplication>

namespace ApplicationIdentity {

QString messagePattern()
{
    return QStringLiteral("%{time h:mm:ss.zzz t} %{type} %{file}:%{line} - %{message}");
}

QString organizationName()
{
    return QStringLiteral("VORELL WORKS");
}

QString organizationDomain()
{
    return QStringLiteral("vorell-works.example");
}

QString baseName()
{
    return QStringLiteral("Zonewright");
}

QString version()
{
    return ApplicationVersion::number();
}

QString windowIcon()
{
    return QStringLiteral(":/icons/tlm_50p");
}

void apply()
{
    // Set first, so that messages logged from here on have this form.
    qSetMessagePattern(messagePattern());
    QCoreApplication::setOrganizationName(organizationName());
    QCoreApplication::setOrganizationDomain(organizationDomain());
    QCoreApplication::setApplicationName(baseName());
}

} // namespace ApplicationIdentity
