#ifndef CONFIGURATIONCIPHERKEY_H
#define CONFIGURATIONCIPHERKEY_H

#include <QString>
#include <QtGlobal>

class UserSettings;

// The 64-bit key of the flavour and sensor profile files.
//
// Like the transfer access code, the key hides the files' text from casual
// reading and editing; it protects nothing (the files' checksums are
// unkeyed). It is read here and nowhere else: from the per-user setting
// "ConfigurationCipherKey" (16 hexadecimal digits) when one is stored, else
// the built-in key, which the sealing tool uses by default too. It is never
// written to a log, a trace or a message.
class ConfigurationCipherKey
{
public:
    static constexpr int Digits = 16;
    static constexpr const char *SettingKey = "ConfigurationCipherKey";

    // The key from the application's per-user settings, read on the first
    // call and kept for the rest of the run. The first call must come before
    // the application is renamed by the flavour file, which moves the
    // per-user store.
    static quint64 current();

    // The key from the given settings: the stored value when it is exactly
    // 16 hexadecimal digits, else the built-in key (a malformed value is
    // reported without being printed).
    static quint64 fromSettings(const UserSettings &settings);

    static quint64 builtIn();

    // Exactly 16 hexadecimal digits, either case, nothing else.
    static bool parse(const QString &text, quint64 *key);
};

#endif // CONFIGURATIONCIPHERKEY_H
