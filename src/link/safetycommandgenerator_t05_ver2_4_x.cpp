/*
 * Builds the payloads that read and write the configuration identifiers and that read encoder
 * parameters. Each starts with the inherited settingCommand, followed by a sub code; the write
 * adds replySuffix and two fields of 8 characters. The encoder sub code is left to a derived
 * class.
 */
#include "safetycommandgenerator_t05_ver2_4_x.h"

#include "generalsetting.h"
#include "payloadfields.h"
#include "safetysensorsettings.h"

SafetyCommandGenerator_t05_Ver2_4_X::SafetyCommandGenerator_t05_Ver2_4_X(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_3_X(parent)
{}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::configurationIdSubCode() const
{
    return QByteArrayLiteral("18");
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::configurationIdReadCommand() const
{
    return settingCommand(true) + configurationIdSubCode();
}

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::encoderReadCommand(int index) const
{
    return settingCommand(true) + encoderSubCode(index);
}

namespace {
QByteArray identifierField(const QString &identifier)
{
    constexpr int width = 8;
    if (identifier.size() < width)
        return QByteArray(width, '0');
    return PayloadFields::text(identifier.right(width), width);
}
} // namespace

QByteArray SafetyCommandGenerator_t05_Ver2_4_X::configurationIdWriteCommand(
    SafetyData::SafetySensorSettings *settings, bool replyForm) const
{
    // Missing settings or a missing general setting leave both strings empty, so identifierField
    // fills each field with zeros and the payload keeps its length.
    const GeneralSetting *general = settings ? settings->generalSetting() : nullptr;
    const QString full = general ? general->configurationID() : QString();
    const QString notFull = general ? general->configurationIDNotFull() : QString();
    return settingCommand(replyForm) + configurationIdSubCode() + replySuffix(replyForm)
           + identifierField(full) + identifierField(notFull);
}
