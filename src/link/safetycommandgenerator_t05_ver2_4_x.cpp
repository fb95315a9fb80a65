#include "safetycommandgenerator_t05_ver2_4_x.h"

SafetyCommandGenerator_t05_Ver2_4_X::SafetyCommandGenerator_t05_Ver2_4_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_3_X(parent)
{
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::configurationIdReadCommand() const
{
    return QByteArrayLiteral("SR18");
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::encoderReadCommand(int index) const
{
    return settingCommand(true) + encoderSubCode(index);
}
