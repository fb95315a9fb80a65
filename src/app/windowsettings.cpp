#include "windowsettings.h"

#include "settingsfile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <cmath>

namespace {

const QString GeometryKey = SettingsKeys::mainWindowGeometry();
const QString StateKey = SettingsKeys::mainWindowState();
const QString SerialKey = SettingsKeys::serialConnection();
const QString CurrentPathKey = SettingsKeys::currentPath();
const QString MonitorZoomKey = SettingsKeys::monitorZoomLevel();
const QString EditionZoomKey = SettingsKeys::editionZoomLevel();
const QString RotationKey = SettingsKeys::sensorRotation();
const QString FlippedKey = SettingsKeys::sensorFlipped();
const QString VersionKey = SettingsKeys::versionSelection();

int boundedZoomLevel(int level)
{
    return level >= WindowSettings::MinimumZoomLevel && level <= WindowSettings::MaximumZoomLevel
               ? level
               : WindowSettings::DefaultZoomLevel;
}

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

WindowSettings boundedWindowSettings(WindowSettings settings)
{
    const WindowSettings defaults;
    settings.monitorZoomLevel = boundedZoomLevel(settings.monitorZoomLevel);
    settings.editionZoomLevel = boundedZoomLevel(settings.editionZoomLevel);
    if (!(settings.sensorRotation >= 0.0
          && settings.sensorRotation <= WindowSettings::MaximumRotation))
        settings.sensorRotation = defaults.sensorRotation;
    return settings;
}

bool fitsAvailableScreens(const QRect &geometry)
{
    if (!geometry.isValid())
        return false;
    QRect desktop;
    bool centreOnScreen = false;
    for (const QScreen *screen : QGuiApplication::screens()) {
        desktop |= screen->availableGeometry();
        centreOnScreen = centreOnScreen || screen->availableGeometry().contains(geometry.center());
    }
    return centreOnScreen && geometry.width() <= desktop.width()
           && geometry.height() <= desktop.height();
}

bool writeWindowSettings(const WindowSettings &settings)
{
    return writeSettingsValues({{GeometryKey, settings.geometry},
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
