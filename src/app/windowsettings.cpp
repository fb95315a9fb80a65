/*
 * Loads the main window's saved state from the settings file into a WindowSettings value and
 * writes such a value back under the same keys. Reading and writing pass the numbers through as
 * they are; boundedWindowSettings is the separate step that makes zoom and rotation usable. The
 * last two checks cover a window rectangle, tested against the screens present now, and a stored
 * language name.
 */
#include "windowsettings.h"

#include "settingsfile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariantMap>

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

// An outside level falls back to the default and is not clamped to the nearer limit: 9000 gives
// 50, not 8000, and 0 gives 50 too.
int boundedZoomLevel(int level)
{
    return level >= WindowSettings::MinimumZoomLevel && level <= WindowSettings::MaximumZoomLevel
               ? level
               : WindowSettings::DefaultZoomLevel;
}

} // namespace

WindowSettings readWindowSettings()
{
    const QVariantMap file = readSettings();
    WindowSettings settings;
    settings.geometry = file.value(GeometryKey).toByteArray();
    settings.state = file.value(StateKey).toByteArray();
    // The field's own initial value is the fallback for a missing key, so the defaults are defined
    // in the struct alone.
    settings.serialConnection = file.value(SerialKey, settings.serialConnection).toBool();
    settings.currentPath = file.value(CurrentPathKey).toString();
    settings.monitorZoomLevel = file.value(MonitorZoomKey, settings.monitorZoomLevel).toInt();
    settings.editionZoomLevel = file.value(EditionZoomKey, settings.editionZoomLevel).toInt();
    settings.sensorRotation = file.value(RotationKey, settings.sensorRotation).toDouble();
    settings.sensorFlipped = file.value(FlippedKey, settings.sensorFlipped).toBool();
    settings.versionSelection = file.value(VersionKey, settings.versionSelection).toInt();
    return settings;
}

WindowSettings boundedWindowSettings(WindowSettings settings)
{
    const WindowSettings defaults;
    settings.monitorZoomLevel = boundedZoomLevel(settings.monitorZoomLevel);
    settings.editionZoomLevel = boundedZoomLevel(settings.editionZoomLevel);
    // The test is negated so that NaN, which fails every comparison, is replaced as well; 359.99
    // stays and 360.0 becomes 0.0.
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
        // The union is one bounding rectangle and can cover gaps between screens of unequal size,
        // so the centre is tested against each screen instead. Two 1920x1080 screens side by side
        // give 3840x1080, and a window 3000 wide still fits.
        desktop |= screen->availableGeometry();
        centreOnScreen = centreOnScreen || screen->availableGeometry().contains(geometry.center());
    }
    return centreOnScreen && geometry.width() <= desktop.width()
           && geometry.height() <= desktop.height();
}

bool writeWindowSettings(const WindowSettings &settings, SaveFailure *failure)
{
    return writeSettingsValues({{GeometryKey, settings.geometry},
                                {StateKey, settings.state},
                                {SerialKey, settings.serialConnection},
                                {CurrentPathKey, settings.currentPath},
                                {MonitorZoomKey, settings.monitorZoomLevel},
                                {EditionZoomKey, settings.editionZoomLevel},
                                {RotationKey, settings.sensorRotation},
                                {FlippedKey, settings.sensorFlipped},
                                {VersionKey, settings.versionSelection}},
                               failure);
}

QString interfaceLanguageCode(const QString &storedName)
{
    // Without an underscore the whole name is the code. The comparison is case-sensitive, and an
    // empty name ends as "en".
    const int cut = storedName.lastIndexOf(QLatin1Char('_'));
    const QString code = cut < 0 ? storedName : storedName.left(cut);
    if (code == QLatin1String("ja") || code == QLatin1String("zh"))
        return code;
    return QStringLiteral("en");
}
