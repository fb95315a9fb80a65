#include "tracetextmasker.h"

#include "passwordtracemasker.h"
#include "safetyprotocolformat.h"

namespace {

// STX and four length characters put a quoted command where a frame has it.
const QByteArray FrameLead = QByteArray(1, SafetyProtocolFormat::STX) + "0000";
// The command, the longest head ahead of a password and the password.
constexpr int QuotedSpan = 2 + 2 + 8;

// Where the next setting-mode or password-change command starts, from
// `from` on, or -1. Qt's search skips the bytes between commands, which a
// long reply quoted in an error is mostly made of.
int nextPasswordCommand(const QByteArray &bytes, int from)
{
    const int settingMode = bytes.indexOf("SM", from);
    const int passwordChange = bytes.indexOf("UW", from);
    if (settingMode < 0 || passwordChange < 0)
        return qMax(settingMode, passwordChange);
    return qMin(settingMode, passwordChange);
}

} // namespace

QByteArray TraceTextMasker::mask(const QByteArray &bytes)
{
    QByteArray shown = bytes;
    for (int at = nextPasswordCommand(shown, 0); at >= 0; at = nextPasswordCommand(shown, at + 1)) {
        PasswordTraceMasker masker;
        const QByteArray quoted = shown.mid(at, QuotedSpan);
        const QByteArray masked = masker.mask(FrameLead + quoted).mid(FrameLead.size());
        shown.replace(at, quoted.size(), masked);
    }
    return shown;
}

QString TraceTextMasker::mask(const QString &text)
{
    // Latin-1 keeps one byte per character for the protocol's own texts;
    // other characters cannot be part of a command and pass unchanged.
    QString shown = text;
    const QByteArray latin = text.toLatin1();
    const QByteArray masked = mask(latin);
    for (int i = 0; i < shown.size() && i < masked.size(); ++i) {
        if (masked.at(i) != latin.at(i))
            shown[i] = QLatin1Char(masked.at(i));
    }
    return shown;
}
