#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

using SettingsValues = QVector<QPair<QString, QVariant>>;

// The keys of Settings.ini the application knows. Nothing else found in the
// file is read or written back.
namespace SettingsKeys {
QString mainWindowGeometry(); // "MainWindowGeometry"
QString mainWindowState();    // "MainWindowState"
QString serialConnection();   // "SerialConnectionDefault"
QString currentPath();        // "CurrentPath"
QString monitorZoomLevel();   // "MonitorZoomLevel"
QString editionZoomLevel();   // "EditionZoomLevel"
QString sensorRotation();     // "SensorRotation"
QString sensorFlipped();      // "SensorFlipped"
QString versionSelection();   // "VersionSelection"
QString lastAddress();        // "LastSelectedIPAdress"
QString lastPort();           // "LastSelectedIPPort"
const QStringList &all();
} // namespace SettingsKeys

// The application's own settings file, Settings.ini in the user's
// configuration directory.
QString settingsFilePath();

// Writes one top-level value into Settings.ini and checks that it reached the
// disk; on failure the previous file stays as it was and false is returned.
bool writeSettingsValue(const QString &key, const QVariant &value);

// Writes top-level values into Settings.ini, keeping its other known keys
// (unknown ones are dropped), all or none: on failure the previous file stays
// as it was and false is returned.
bool writeSettingsValues(const SettingsValues &values);

// Reads one top-level value from Settings.ini.
QVariant readSettingsValue(const QString &key, const QVariant &defaultValue);

#endif // SETTINGSFILE_H
