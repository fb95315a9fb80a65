#include "settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
           + QStringLiteral("/Settings.ini");
}

bool writeSettingsValue(const QString &key, const QVariant &value)
{
    const QString path = settingsFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSettings saves through a temporary file that replaces the old one only
    // once it is complete, so a failed write keeps the previous content.
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QVariant readSettingsValue(const QString &key, const QVariant &defaultValue)
{
    const QSettings settings(settingsFilePath(), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}
