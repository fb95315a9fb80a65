#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

#include <QString>
#include <QVariant>

// The application's own settings file, Settings.ini in the user's
// configuration directory.
QString settingsFilePath();

// Writes one top-level value into Settings.ini and checks that it reached the
// disk; on failure the previous file stays as it was and false is returned.
bool writeSettingsValue(const QString &key, const QVariant &value);

// Reads one top-level value from Settings.ini.
QVariant readSettingsValue(const QString &key, const QVariant &defaultValue);

#endif // SETTINGSFILE_H
