#include "safetycatcommnadgenerator.h"

namespace {
// Areas carried by each comment parameter.
constexpr int areasPerComment = 32;
// Encoder parameters: EncoderBasic, then the eight low and eight high speeds.
constexpr int encoderParameterCount = 17;
} // namespace

SafetyCatCommnadGenerator::SafetyCatCommnadGenerator(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_4_X(parent)
{
}

QByteArray SafetyCatCommnadGenerator::parameterReadCommand(SensorParamType type) const
{
    if (type >= EncoderBasic && type <= EncoderSpeedHigh8)
        return encoderReadCommand(type - EncoderBasic);
    if (type == ConfigurationID)
        return configurationIdReadCommand();
    const QByteArray subCode = parameterSubCode(type);
    return subCode.isEmpty() ? QByteArray() : settingCommand(true) + subCode;
}

QByteArray SafetyCatCommnadGenerator::warningZoneReadCommand(int zoneNumber) const
{
    return warningCommand(true) + zoneHeader(zoneNumber) + zoneReadSuffix(0);
}

QByteArray SafetyCatCommnadGenerator::protectionZoneReadCommand(int zoneNumber) const
{
    return protectionCommand(true) + zoneHeader(zoneNumber) + zoneReadSuffix(0);
}

QByteArray SafetyCatCommnadGenerator::mutingZoneReadCommand(int zoneNumber) const
{
    return mutingCommand(true) + zoneHeader(zoneNumber);
}

QByteArray SafetyCatCommnadGenerator::areaSequenceSubCode() const
{
    return QByteArrayLiteral("10");
}

QByteArray SafetyCatCommnadGenerator::encoderSubCode(int index) const
{
    constexpr int firstEncoderSubCode = 0x19;
    if (index < 0 || index >= encoderParameterCount)
        index = 0;
    return twoDigitHex(firstEncoderSubCode + index);
}

QByteArray SafetyCatCommnadGenerator::slaveAddressSubCode() const
{
    return QByteArrayLiteral("03");
}

QByteArray SafetyCatCommnadGenerator::projectInfoSubCode() const
{
    return QByteArrayLiteral("07");
}

QByteArray SafetyCatCommnadGenerator::commentSubCode(int firstArea) const
{
    constexpr int firstCommentSubCode = 0x08;
    constexpr int commentParameters = 6;
    const int block = firstArea / areasPerComment;
    if (firstArea % areasPerComment != 0 || block < 0 || block >= commentParameters)
        return twoDigitHex(firstCommentSubCode);
    return twoDigitHex(firstCommentSubCode + block);
}

QByteArray SafetyCatCommnadGenerator::parameterSubCode(SensorParamType type) const
{
    switch (type) {
    case Sensing:
        return sensingSubCode();
    case AreaCount:
        return QByteArrayLiteral("01");
    case Udp:
        return QByteArrayLiteral("02");
    case SlaveAddress:
        return slaveAddressSubCode();
    case Interlock:
        return QByteArrayLiteral("04");
    case Muting:
        return QByteArrayLiteral("06");
    case ProjectInfo:
        return projectInfoSubCode();
    case Comment:
    case Comment2:
    case Comment3:
    case Comment4:
    case Comment5:
    case Comment6:
        return commentSubCode((type - Comment) * areasPerComment);
    case AreaSequence:
        return areaSequenceSubCode();
    case EncoderBasic:
    case EncoderSpeedLow1:
    case EncoderSpeedLow2:
    case EncoderSpeedLow3:
    case EncoderSpeedLow4:
    case EncoderSpeedLow5:
    case EncoderSpeedLow6:
    case EncoderSpeedLow7:
    case EncoderSpeedLow8:
    case EncoderSpeedHigh1:
    case EncoderSpeedHigh2:
    case EncoderSpeedHigh3:
    case EncoderSpeedHigh4:
    case EncoderSpeedHigh5:
    case EncoderSpeedHigh6:
    case EncoderSpeedHigh7:
    case EncoderSpeedHigh8:
        return encoderSubCode(type - EncoderBasic);
    case ConfigurationID:
        return QByteArrayLiteral("18");
    case TotalCount:
        break;
    }
    return QByteArray();
}

QByteArray SafetyCatCommnadGenerator::zoneHeader(int zoneNumber) const
{
    return QByteArrayLiteral("0") + twoDigitHex(zoneNumber) + QByteArrayLiteral("0");
}
