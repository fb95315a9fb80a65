#ifndef TRANSFERXORBYTE_H
#define TRANSFERXORBYTE_H

#include <QByteArray>

class UserSettings;

// The byte that every byte of a transfer image (the FoE file and the SD
// card's copy of it) is XORed with.
//
// Like the transfer access code (TransferAccessCode), this is obfuscation
// that keeps the image from being read or edited as plain text; it protects
// nothing, and the image's CRC, not the scrambling, is what detects damage.
// The byte is read here and nowhere else, from the setting
// "TransferXorByte" when one is stored (decimal, or hexadecimal with "0x"),
// and it is never written to a log, a trace or a message.
class TransferXorByte
{
public:
    static constexpr const char *SettingKey = "TransferXorByte";

    // The byte from the application's settings.
    static char current();

    // The byte from the given settings: the stored value when it is a number
    // from 1 to 255, else the built-in byte (a malformed value is reported
    // without being printed). 0 is refused: it would leave the image plain.
    static char fromSettings(const UserSettings &settings);

    static char builtIn();

    // Every byte XORed with key; applying it twice gives the bytes back.
    static QByteArray apply(const QByteArray &bytes, char key);
};

#endif // TRANSFERXORBYTE_H
