#ifndef READBACKALTERATION_H
#define READBACKALTERATION_H

#include <QByteArray>

class ScannerEmulator;

// Makes the emulated scanner send back something other than what it stored
// for one item: the replies to reads whose payload starts with a prefix
// (such as "SR00" for a setting or "PR0010" for a protection zone) get
// their last character changed, count times (-1: always). Installed on top
// of whatever answers the command now; the stored image stays as written.
class ReadBackAlteration
{
public:
    static void install(ScannerEmulator &emulator, const QByteArray &prefix, int count = -1);
    // The character put in place of c.
    static char altered(char c) { return c == '0' ? '1' : '0'; }
};

#endif // READBACKALTERATION_H
