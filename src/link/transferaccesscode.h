#ifndef TRANSFERACCESSCODE_H
#define TRANSFERACCESSCODE_H

#include <QByteArray>

class UserSettings;

// The access code that opens a transfer file ("SX" + 8 decimal digits).
//
// The code only marks a transfer file as one this application wrote; it is
// obfuscation of the file's first entry, not a secret that protects the
// scanner (the live link logs in with the user's password instead). It is
// still kept out of the source of every caller: it is read here and nowhere
// else, from the setting "TransferAccessCode" when one is stored, and it is
// never written to a log, a trace or a message.
class TransferAccessCode
{
public:
    static constexpr int Digits = 8;
    static constexpr const char *SettingKey = "TransferAccessCode";

    // The code from the application's settings.
    static QByteArray current();

    // The code from the given settings: the stored value when it is exactly
    // 8 decimal digits, else the built-in code (a malformed value is reported
    // without being printed).
    static QByteArray fromSettings(const UserSettings &settings);

    static QByteArray builtIn();

    static bool isWellFormed(const QByteArray &code);
};

#endif // TRANSFERACCESSCODE_H
