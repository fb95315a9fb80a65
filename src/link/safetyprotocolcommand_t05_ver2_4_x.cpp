/*
 * Checks replies that carry response-time tables and configuration ids, and gives the scan step
 * count for a step factor. Writes are verified as echoes through checkSettingEcho(), while reads
 * are measured and stripped of their first four characters before the rest is emitted.
 */
#include "safetyprotocolcommand_t05_ver2_4_x.h"

namespace {

// Response times: 1024 characters of table after the sub-code and status.
constexpr int responseTimeLength = 1024;
// Two identifiers of eight characters each, as SettingReplyDecoder::decodeConfigurationId() reads
// them.
constexpr int configurationIdLength = 16;

} // namespace

SafetyProtocolCommand_t05_Ver2_4_X::SafetyProtocolCommand_t05_Ver2_4_X(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_3_X(parent)
{}

bool SafetyProtocolCommand_t05_Ver2_4_X::checkResponseTimeWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, responseTimeLength,
                            &SafetyProtocolCommand::respTimeWriteCommandDone);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::checkResponseTimeRead(const ReceivedEventArgs &reply)
{
    // 1024 + 4 = 1028 characters. Here the status stands ahead of the table, whereas a write echo
    // has it at the end.
    if (!checkLength(reply, responseTimeLength + 4)
        || !checkReplyStatus(reply, leadingStatus(reply), true))
        return false;
    emit respTimeReadCommandDone(reply.data.mid(4));
    return true;
}

bool SafetyProtocolCommand_t05_Ver2_4_X::checkConfigurationIdWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, configurationIdLength,
                            &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyProtocolCommand_t05_Ver2_4_X::checkConfigurationIdRead(const ReceivedEventArgs &reply)
{
    return checkReadLength(reply, configurationIdLength + 4,
                           [this](const QByteArray &id) { emit configIdReadCommandDone(id); });
}

int SafetyProtocolCommand_t05_Ver2_4_X::scanStepCount(int stepFactor)
{
    // Each count is 1080 divided by 1, 2 or 4, plus one for the closing step: 1080 / 4 + 1 = 271.
    switch (stepFactor) {
    case 0:
        return 1081;
    case 1:
        return 541;
    case 2:
        return 271;
    default:
        return 0;
    }
}
