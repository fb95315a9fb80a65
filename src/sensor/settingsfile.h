#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

#include "savefailure.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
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

// The values of the known keys that an INI text holds in a form its key can
// take, each of its key's type: byte arrays for the window's geometry and
// state (the form the window writes, checked before it reaches the window),
// bool, int, double or text for the others; the last address and port only
// when valid. Any other key, and any value of a serialised form
// ("@Variant(...)", "@Rect(...)" ...) on a key that holds none, is left out:
// the reader takes the key's default.
QVariantMap settingsFromText(const QByteArray &text);
// The INI text of the values, known keys only, in the order of
// SettingsKeys::all(), in the form Qt's settings store writes.
QByteArray settingsText(const QVariantMap &values);

// The known keys Settings.ini holds (settingsFromText); none when it is
// missing, not a regular file, unreadable or larger than any settings file.
QVariantMap readSettings();

// Writes top-level values into Settings.ini through the save helper, keeping
// its other known keys (unknown ones are dropped; a kept key whose value
// cannot be read gets the default where it has one), all or none: a file
// the user write-protected is refused, and on any failure the previous file
// stays as it was, false is returned and failure (when given) says why.
bool writeSettingsValues(const SettingsValues &values, SaveFailure *failure = nullptr);
bool writeSettingsValue(const QString &key, const QVariant &value, SaveFailure *failure = nullptr);

// One known key's value from Settings.ini; defaultValue when the file lacks
// it or holds it in a form that cannot be read.
QVariant readSettingsValue(const QString &key, const QVariant &defaultValue);

// The connection form's last address and port as stored, each checked by
// its nature (an IPv4 address; a port of 1-65535): a value outside it, or
// none, gives the default.
QString checkedLastAddress(const QVariant &stored);
int checkedLastPort(const QVariant &stored);

#endif // SETTINGSFILE_H
