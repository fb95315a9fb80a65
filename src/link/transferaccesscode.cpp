/*
 * Chooses the access code: the stored setting if it passes the digit check, otherwise the built-in
 * code, so callers get eight digits either way.
 */
#include "transferaccesscode.h"

#include "usersettings.h"

#include <QtGlobal>

QByteArray TransferAccessCode::current()
{
    return fromSettings(UserSettings());
}

QByteArray TransferAccessCode::fromSettings(const UserSettings &settings)
{
    const QString key = QString::fromLatin1(SettingKey);
    if (!settings.contains(key))
        return builtIn();
    const QByteArray stored = settings.value(key).toString().toLatin1();
    if (!isWellFormed(stored)) {
        qWarning("The stored %s is not %d decimal digits; the built-in code is used", SettingKey,
                 Digits);
        return builtIn();
    }
    return stored;
}

QByteArray TransferAccessCode::builtIn()
{
    return QByteArrayLiteral("40735186");
}

bool TransferAccessCode::isWellFormed(const QByteArray &code)
{
    // With the length checked first, an empty value is refused here instead of passing a loop that
    // never runs.
    if (code.size() != Digits)
        return false;
    // Compares character ranges directly, so the locale has no influence.
    for (const char c : code) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}
