#include "windowsettings.h"

#include "settingsfile.h"

#include "savefilecommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cmath>

namespace {

const QString GeometryKey = QStringLiteral("MainWindowGeometry");
const QString StateKey = QStringLiteral("MainWindowState");
const QString SerialKey = QStringLiteral("SerialConnectionDefault");
const QString CurrentPathKey = QStringLiteral("CurrentPath");
const QString MonitorZoomKey = QStringLiteral("MonitorZoomLevel");
const QString EditionZoomKey = QStringLiteral("EditionZoomLevel");
const QString RotationKey = QStringLiteral("SensorRotation");
const QString FlippedKey = QStringLiteral("SensorFlipped");
const QString VersionKey = QStringLiteral("VersionSelection");

int readInt(const QSettings &settings, const QString &key, int fallback)
{
    bool ok = false;
    const int value = settings.value(key).toString().trimmed().toInt(&ok);
    return ok ? value : fallback;
}

double readReal(const QSettings &settings, const QString &key, double fallback)
{
    bool ok = false;
    const double value = settings.value(key).toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

bool readBool(const QSettings &settings, const QString &key, bool fallback)
{
    const QString text = settings.value(key).toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}

QByteArray readBytes(const QSettings &settings, const QString &key)
{
    const QVariant value = settings.value(key);
    return value.type() == QVariant::ByteArray ? value.toByteArray() : QByteArray();
}

using SettingValues = QVector<QPair<QString, QVariant>>;

// Whether a value read back from a file is the one that was written.
bool sameValue(const QVariant &read, const QVariant &written)
{
    if (written.type() == QVariant::ByteArray)
        return read.type() == QVariant::ByteArray && read.toByteArray() == written.toByteArray();
    return read.toString() == written.toString();
}

// Writes the values into the INI file at path, keeping its other keys.
//
// QSettings renames its new file over the old one even when the disk filled
// up under it and still reports success, so the new content is first made in
// a scratch file beside the target and read back, and only content that
// holds every key as intended replaces the file, through the one commit
// helper.
bool writeIniValues(const QString &path, const SettingValues &values)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QTemporaryFile scratch(QFileInfo(path).absolutePath() + QStringLiteral("/Settings.XXXXXX"));
    if (!scratch.open())
        return false;
    scratch.close();
    QStringList keptKeys;
    {
        const QSettings previous(path, QSettings::IniFormat);
        QSettings next(scratch.fileName(), QSettings::IniFormat);
        keptKeys = previous.allKeys();
        for (const QString &key : qAsConst(keptKeys))
            next.setValue(key, previous.value(key));
        for (const auto &value : values) {
            next.setValue(value.first, value.second);
            keptKeys.removeAll(value.first);
        }
        next.sync();
        if (next.status() != QSettings::NoError)
            return false;
    }
    QFile source(scratch.fileName());
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = source.readAll();
    // QSettings answers a path it wrote from its own memory, so the content
    // is read back through a second file it has never seen.
    QTemporaryFile check(QFileInfo(path).absolutePath() + QStringLiteral("/Settings.XXXXXX"));
    if (!check.open() || check.write(content) != content.size() || !check.flush())
        return false;
    check.close();
    {
        const QSettings previous(path, QSettings::IniFormat);
        const QSettings written(check.fileName(), QSettings::IniFormat);
        if (written.status() != QSettings::NoError)
            return false;
        for (const QString &key : qAsConst(keptKeys)) {
            if (written.value(key) != previous.value(key))
                return false;
        }
        for (const auto &value : values) {
            if (!sameValue(written.value(value.first), value.second))
                return false;
        }
    }
    QSaveFile target(path);
    return target.open(QIODevice::WriteOnly) && target.write(content) == content.size()
           && commitSaveFile(target);
}

} // namespace

WindowSettings readWindowSettings()
{
    const QSettings file(settingsFilePath(), QSettings::IniFormat);
    WindowSettings settings;
    settings.geometry = readBytes(file, GeometryKey);
    settings.state = readBytes(file, StateKey);
    settings.serialConnection = readBool(file, SerialKey, settings.serialConnection);
    settings.currentPath = file.value(CurrentPathKey).toString();
    settings.monitorZoomLevel = readInt(file, MonitorZoomKey, settings.monitorZoomLevel);
    settings.editionZoomLevel = readInt(file, EditionZoomKey, settings.editionZoomLevel);
    settings.sensorRotation = readReal(file, RotationKey, settings.sensorRotation);
    settings.sensorFlipped = readBool(file, FlippedKey, settings.sensorFlipped);
    settings.versionSelection = readInt(file, VersionKey, settings.versionSelection);
    return settings;
}

bool writeWindowSettings(const WindowSettings &settings)
{
    return writeIniValues(settingsFilePath(), {{GeometryKey, settings.geometry},
                                               {StateKey, settings.state},
                                               {SerialKey, settings.serialConnection},
                                               {CurrentPathKey, settings.currentPath},
                                               {MonitorZoomKey, settings.monitorZoomLevel},
                                               {EditionZoomKey, settings.editionZoomLevel},
                                               {RotationKey, settings.sensorRotation},
                                               {FlippedKey, settings.sensorFlipped},
                                               {VersionKey, settings.versionSelection}});
}

QString interfaceLanguageCode(const QString &storedName)
{
    const int cut = storedName.lastIndexOf(QLatin1Char('_'));
    const QString code = cut < 0 ? storedName : storedName.left(cut);
    if (code == QLatin1String("ja") || code == QLatin1String("zh"))
        return code;
    return QStringLiteral("en");
}
