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

// The connection form's last address and port as stored, each checked by
// its nature (an IPv4 address; a port of 1-65535): a value outside it, or
// none, gives the default. The window's own keys are checked where they are
// applied and rewritten whole at every exit.
QString checkedLastAddress(const QVariant &stored);
int checkedLastPort(const QVariant &stored);
// A known key's stored value as a rewrite carries it over: the last address
// and port checked as above, every other key's unchanged.
QVariant checkedSettingsValue(const QString &key, const QVariant &stored);

#endif // SETTINGSFILE_H
