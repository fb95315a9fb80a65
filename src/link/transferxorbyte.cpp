/*
 * Supplies the transfer byte, from the setting or built in, and applies it to byte strings; one
 * function serves both scrambling and unscrambling.
 */
#include "transferxorbyte.h"

#include "usersettings.h"

#include <QtGlobal>

char TransferXorByte::current()
{
    return fromSettings(UserSettings());
}

char TransferXorByte::fromSettings(const UserSettings &settings)
{
    const QString key = QString::fromLatin1(SettingKey);
    if (!settings.contains(key))
        return builtIn();
    bool ok = false;
    // Base 0 lets the prefix choose the base: "0x1F" and "31" both give 31, but "010" is read as
    // octal and gives 8.
    const int value = settings.value(key).toString().trimmed().toInt(&ok, 0);
    if (!ok || value < 1 || value > 255) {
        qWarning("The stored %s is not a number from 1 to 255; the built-in byte is used",
                 SettingKey);
        return builtIn();
    }
    return char(value);
}

char TransferXorByte::builtIn()
{
    return char(0x5A);
}

QByteArray TransferXorByte::apply(const QByteArray &bytes, char key)
{
    // Works on a copy, so the caller's bytes stay unchanged.
    QByteArray result = bytes;
    for (char &byte : result)
        byte = char(byte ^ key);
    return result;
}
