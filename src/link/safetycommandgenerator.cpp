#include "safetycommandgenerator.h"

#include "transferaccesscode.h"

SafetyCommandGenerator::SafetyCommandGenerator(QObject *parent) : QObject(parent) {}

QByteArray SafetyCommandGenerator::normalModeCommand()
{
    return QByteArrayLiteral("NM00");
}

QByteArray SafetyCommandGenerator::flashWriteEndCommand(SafetyProtocolCommand::ConfirmStatus status)
{
    // The reply checker builds the same request for the live link.
    return SafetyProtocolCommand::makeFlashWriteEndCommand(status);
}

QByteArray SafetyCommandGenerator::errorClearCommand()
{
    return QByteArrayLiteral("EC00");
}

QByteArray SafetyCommandGenerator::crcCalculationCommand()
{
    return QByteArrayLiteral("CC00");
}

int SafetyCommandGenerator::encoderPatternOffset(int index) const
{
    // Each speed parameter carries four patterns; the high speeds (9-16)
    // address the same groups as the low speeds (1-8).
    constexpr int patternsPerParameter = 4;
    constexpr int speedParameters = 8;
    if (index < 1 || index > 2 * speedParameters)
        return 0;
    return ((index - 1) % speedParameters) * patternsPerParameter;
}

QByteArray SafetyCommandGenerator::flashWriteStartCommand() const
{
    return SafetyProtocolCommand::makeFlashWriteStartCommand();
}

QByteArray SafetyCommandGenerator::transferAccessCommand() const
{
    return QByteArrayLiteral("SX") + TransferAccessCode::current();
}
