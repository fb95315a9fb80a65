// Reads arbitrary bytes as Settings.ini, and as the per-user settings file,
// and checks that only the known keys
// come out, each of its own type, and that what is written of them reads
// back the same: no input reaches a decoder of serialised values, so none
// can crash or hang the start.
#include "inidocument.h"
#include "settingsfile.h"
#include "usersettings.h"

#include <QVariantMap>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "settings file invariant broken: %s\n", what);
        abort();
    }
}

bool hasKeyType(const QString &key, const QVariant &value)
{
    if (key == SettingsKeys::mainWindowGeometry() || key == SettingsKeys::mainWindowState())
        return value.type() == QVariant::ByteArray && value.toByteArray().size() >= 4;
    if (key == SettingsKeys::serialConnection() || key == SettingsKeys::sensorFlipped())
        return value.type() == QVariant::Bool;
    if (key == SettingsKeys::sensorRotation())
        return value.type() == QVariant::Double;
    if (key == SettingsKeys::lastPort())
        return value.type() == QVariant::Int && value.toInt() >= 1 && value.toInt() <= 65535;
    if (key == SettingsKeys::monitorZoomLevel() || key == SettingsKeys::editionZoomLevel()
        || key == SettingsKeys::versionSelection())
        return value.type() == QVariant::Int;
    return value.type() == QVariant::String;
}

bool hasUserKeyType(const QString &key, const QVariant &value)
{
    if (!value.isValid())
        return true;
    if (key == UserSettings::windowGeometry())
        return value.type() == QVariant::ByteArray && value.toByteArray().size() >= 4;
    if (key == UserSettings::connectionRetries() || key == UserSettings::reportZoomLevel())
        return value.type() == QVariant::Int;
    return value.type() == QVariant::String;
}

void checkUserSettings(const QByteArray &text)
{
    const QVariantMap values = UserSettings::fromText(text);
    QVariantMap readable;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        require(UserSettings::knownKeys().contains(value.key()), "only known user keys are read");
        require(hasUserKeyType(value.key(), value.value()), "each user key has its own type");
        if (value.value().isValid())
            readable.insert(value.key(), value.value());
    }
    const QByteArray written = UserSettings::toText(values);
    require(UserSettings::fromText(written) == readable,
            "what is written of the user keys reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const QVariantMap values = settingsFromText(text);
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        require(SettingsKeys::all().contains(value.key()), "only known keys are read");
        require(hasKeyType(value.key(), value.value()), "each key has its own type");
    }
    const QByteArray written = settingsText(values);
    require(settingsFromText(written) == values, "what is written reads back");
    require(settingsText(settingsFromText(written)) == written, "a rewrite changes nothing");

    // Every value the document reads is written in a form that reads back
    // as it is.
    const IniDocument document = IniDocument::fromText(text);
    for (const QString &key : document.keys()) {
        const QString value = document.value(key);
        if (!value.isNull())
            require(IniDocument::unescaped(IniDocument::escaped(value)) == value,
                    "an escaped value reads back");
    }
    checkUserSettings(text);
    return 0;
}
