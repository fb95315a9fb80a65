/*
 * Settles which key the configuration files are read with: a stored setting that parses wins, and
 * a missing or malformed one gives way to the built-in key.
 */
#include "configurationcipherkey.h"

#include "usersettings.h"

quint64 ConfigurationCipherKey::current()
{
    // Initialised once, on the first call, so a setting changed later has no effect until the next
    // start.
    static const quint64 key = fromSettings(UserSettings());
    return key;
}

quint64 ConfigurationCipherKey::fromSettings(const UserSettings &settings)
{
    const QString name = QString::fromLatin1(SettingKey);
    if (!settings.contains(name))
        return builtIn();
    quint64 key = 0;
    if (!parse(settings.value(name).toString(), &key)) {
        qWarning("The stored %s is not %d hexadecimal digits; the built-in key is used", SettingKey,
                 Digits);
        return builtIn();
    }
    return key;
}

quint64 ConfigurationCipherKey::builtIn()
{
    return Q_UINT64_C(0x6B1F3A9C5E27D084);
}

bool ConfigurationCipherKey::parse(const QString &text, quint64 *key)
{
    if (text.size() != Digits)
        return false;
    // Each character is checked first because toULongLong() alone would also accept a "0x" prefix,
    // a sign or surrounding spaces.
    for (const QChar c : text) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                         || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                         || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex)
            return false;
    }
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, 16);
    if (ok && key)
        *key = value;
    return ok;
}
