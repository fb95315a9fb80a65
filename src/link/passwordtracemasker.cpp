#include "passwordtracemasker.h"

#include "safetyprotocolformat.h"

namespace {

constexpr char Etx = SafetyProtocolFormat::ETX;
constexpr char MaskCharacter = '*';
constexpr int PasswordLength = 8;
// Offsets within a frame: STX, four characters of length, the command.
constexpr int CommandOffset = 5;
// "SM" + password; "UW" + "00" + password. The replies echo the same layout.
constexpr int SettingModePasswordOffset = CommandOffset + 2;
constexpr int PasswordChangeOffset = CommandOffset + 4;
// Nothing past this position matters; counting stops there.
constexpr int TrackedLength = PasswordChangeOffset + PasswordLength;

} // namespace

void PasswordTraceMasker::reset()
{
    m_position = -1;
    m_command[0] = m_command[1] = 0;
    m_pendingMask = 0;
}

void PasswordTraceMasker::startFrame()
{
    m_position = 0;
    m_command[0] = m_command[1] = 0;
}

void PasswordTraceMasker::trackFramePosition(char byte)
{
    if (m_position < 0)
        return;
    if (m_position == CommandOffset || m_position == CommandOffset + 1)
        m_command[m_position - CommandOffset] = byte;
    const bool settingMode = m_command[0] == 'S' && m_command[1] == 'M';
    const bool passwordChange = m_command[0] == 'U' && m_command[1] == 'W';
    if ((settingMode && m_position == SettingModePasswordOffset - 1)
        || (passwordChange && m_position == PasswordChangeOffset - 1))
        m_pendingMask = PasswordLength;
}

QByteArray PasswordTraceMasker::mask(const QByteArray &chunk)
{
    QByteArray shown = chunk;
    for (int i = 0; i < shown.size(); ++i) {
        const char byte = shown.at(i);
        // Inside a password every byte is hidden, STX and ETX included, so a
        // password holding control bytes cannot end the masking early.
        const bool hidden = m_pendingMask > 0;
        if (hidden)
            --m_pendingMask;
        // Frame starts are still followed while hiding, so a frame cut short
        // inside its password cannot hide the next frame's header from us.
        if (byte == SafetyProtocolFormat::STX)
            startFrame();
        else if (byte == Etx)
            m_position = -1;
        else if (m_position >= 0 && m_position < TrackedLength)
            ++m_position;
        trackFramePosition(byte);
        if (hidden)
            shown[i] = MaskCharacter;
    }
    return shown;
}
