#include "simplecommands.h"

#include "replytable.h"
#include "requestformattable.h"
#include "scannerstate.h"

namespace {

constexpr int PasswordLength = 8;

// The commands whose reply is the command, the echoed sub-code and the
// status, and what each does to the scanner.
struct EchoCommand
{
    const char *command;
    void (*effect)(const QByteArray &subCode, ScannerState &state);
};

const EchoCommand EchoCommands[] = {
    {"NM",
     [](const QByteArray &, ScannerState &state) {
         state.settingMode = false;
     }},
    // In setting mode the configuration goes back to the factory one: the
    // reads answer from the default configuration again.
    {"DS",
     [](const QByteArray &, ScannerState &state) {
         ++state.defaultRestoreCount;
         if (state.settingMode)
             state.image = ConfigurationImage();
     }},
    {"FS",
     [](const QByteArray &, ScannerState &state) {
         state.flashWriting = true;
     }},
    {"FE",
     [](const QByteArray &subCode, ScannerState &state) {
         state.flashWriting = false;
         state.lastFlashEndStatus = subCode.toInt(nullptr, 16);
     }},
    // A cleared log is read back empty.
    {"EC",
     [](const QByteArray &, ScannerState &state) {
         ++state.errorLogClearCount;
         state.logs.currentErrors.clear();
         state.logs.pastErrors.clear();
     }},
    {"DC",
     [](const QByteArray &, ScannerState &state) {
         ++state.detectionLogClearCount;
         state.logs.detections.clear();
     }},
    {"CC",
     [](const QByteArray &, ScannerState &state) {
         ++state.checksumCount;
     }},
};

} // namespace

void addSimpleCommands(RequestFormatTable &formats, ReplyTable &replies)
{
    for (const EchoCommand &entry : EchoCommands) {
        const QByteArray command(entry.command);
        if (command == "FE")
            formats.add(command, QList<QByteArray>{"00", "01", "02"}, 0);
        else
            formats.add(command, QByteArrayLiteral("00"), 0);
        const auto effect = entry.effect;
        replies.add(command, [effect](const QByteArray &request, ScannerState &state) {
            const QByteArray subCode = request.mid(2, 2);
            effect(subCode, state);
            return EmulatorReply::statusLast(request.left(4), EmulatorReply::Success);
        });
    }

    // Setting mode: the password is echoed; a wrong one is refused.
    formats.add("SM", QByteArray(), PasswordLength);
    replies.add("SM", [](const QByteArray &request, ScannerState &state) {
        const QByteArray password = request.mid(2, PasswordLength);
        const bool accepted = password == state.password;
        if (accepted)
            state.settingMode = true;
        return EmulatorReply::statusLast(request.left(2 + PasswordLength),
                                         accepted ? EmulatorReply::Success
                                                  : EmulatorReply::Refused);
    });

    // Password change: only in setting mode; the new password is echoed.
    formats.add("UW", QByteArrayLiteral("00"), PasswordLength);
    replies.add("UW", [](const QByteArray &request, ScannerState &state) {
        if (state.settingMode)
            state.password = request.mid(4, PasswordLength);
        return EmulatorReply::statusLast(request.left(4 + PasswordLength),
                                         state.settingMode ? EmulatorReply::Success
                                                           : EmulatorReply::Refused);
    });
}
