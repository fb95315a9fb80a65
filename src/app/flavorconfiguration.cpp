/*
 * Turns the JSON settings of one file into the application's name, version and rendering choice.
 * The path comes from flavorConfigurationPath, and an empty object ends the work before anything
 * is set.
 */
#include "flavorconfiguration.h"

#include "configurationloader.h"
#include "softwareopengl.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>

QString flavorConfigurationPath(const QString &folder)
{
    return QDir(folder).absoluteFilePath(QStringLiteral("config.") + QStringLiteral("set"));
}

void applyFlavorConfiguration(const QString &folder)
{
    const QJsonObject flavor = loadConfiguration(flavorConfigurationPath(folder));
    if (flavor.isEmpty())
        return;
    // The text is added to the current name, so a second call would add it again.
    QCoreApplication::setApplicationName(QCoreApplication::applicationName()
                                         + QStringLiteral(" For ")
                                         + flavor.value(QStringLiteral("flavor")).toString());
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1%2").arg(flavor.value(QStringLiteral("version")).toString(),
                                   flavor.value(QStringLiteral("beta")).toString()));
    // Only a JSON true matches; the text "true" or the number 1 does not.
    if (flavor.value(QStringLiteral("software_render")) == QJsonValue(true))
        useSoftwareOpenGL();
}
