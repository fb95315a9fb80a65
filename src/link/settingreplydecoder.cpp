/*
 * Decodes the payloads of setting replies into the application's setting objects. Each payload is
 * a run of fixed-width fields without separators, so the order of the reader calls is the wire
 * layout and must not change. Timing codes pass through m_generator, which converts them from the
 * sensor's form to the application's. A null target is skipped, and nothing is returned to the
 * caller.
 */
#include "settingreplydecoder.h"

#include "replyfieldreader.h"
#include "safetycommandgenerator_t05.h"
#include "safetysensorsettings.h"

#include <QStringList>

using SafetyData::SafetySensorSettings;

namespace {

constexpr auto ToApplication = SafetyCommandGenerator::Sensor_To_Application;
constexpr int AddressPartLength = 3;
constexpr int AddressPartCount = 4;
constexpr int IdentifierLength = 8;
constexpr int TextLength = 128;

// Four groups of three decimal digits as a dotted address without leading
// zeros ("192168000010" is "192.168.0.10"); a group that is not a number
// reads 0.
QString readAddress(ReplyFieldReader &reader)
{
    // toInt() reads base ten, so "010" becomes 10 and not octal 8, and the leading zeros vanish
    // when the number is written back.
    QStringList parts;
    for (int i = 0; i < AddressPartCount; ++i)
        parts.append(QString::number(reader.take(AddressPartLength).toInt()));
    return parts.join(QLatin1Char('.'));
}

QString readIdentifier(ReplyFieldReader &reader)
{
    // "1234ABCD" becomes "0x1234ABCD"; a text that already contains "0x" is left alone, so the
    // prefix is not doubled.
    const QString text = QString::fromLatin1(reader.take(IdentifierLength));
    return text.contains(QLatin1String("0x")) ? text : QStringLiteral("0x") + text;
}

} // namespace

// Folds two wire fields into one mode. Type 1 with value 1 gives 1, any other type with value 0
// gives 2, and every other pair gives 0.
int SettingReplyDecoder::startRestartMode(int restartType, int value)
{
    if (restartType == 1)
        return value == 1 ? 1 : 0;
    return value == 0 ? 2 : 0;
}

void SettingReplyDecoder::decodeSensing(const QByteArray &payload, SensingSetting *sensing,
                                        LaserOffModeSetting *laserOff,
                                        NanoSegDisplaySetting *segmentDisplay,
                                        ReferenceMonitorSetting *referenceMonitor) const
{
    // All fields are read into locals before any target is looked at. The caller may pass null for
    // settings it does not want, and the later fields still come from their right positions.
    ReplyFieldReader reader(payload);
    const int detectionWidth = reader.hex(2);
    const int inputDelay = m_generator.inputDelayCode(reader.hex(2), ToApplication);
    const bool laserOffEnabled = reader.oneCharacter();
    const bool segmentDisplayEnabled = reader.oneCharacter();
    const int activeAreas = reader.hex(2);
    const bool referenceEnabled = reader.flag(2);
    const int auxOutput1 = reader.hex(2);
    const int auxOutput2 = reader.hex(2);
    // These four characters are not decoded, but they must be passed over to reach the muting and
    // interlock flags.
    reader.skip(4);
    // The list index is the input's position in the payload, one character per input.
    QList<bool> mutingInputs;
    for (int i = 0; i < 2; ++i)
        mutingInputs.append(reader.flag(1));
    QList<bool> interlockInputs;
    for (int i = 0; i < 2; ++i)
        interlockInputs.append(reader.flag(1));

    // In each block init() runs before the setters, so that the decoded values are the ones that
    // remain.
    if (sensing) {
        sensing->init();
        sensing->setMinimumDetectionWidth(detectionWidth);
        sensing->setAreaInputDelay(inputDelay);
        sensing->setActiveAreas(activeAreas);
        sensing->setAuxOutput1(auxOutput1);
        sensing->setAuxOutput2(auxOutput2);
        sensing->setMutingHardwareInputUsed(mutingInputs);
        sensing->setInterlockHardwareInputUsed(interlockInputs);
    }
    if (laserOff) {
        laserOff->init();
        laserOff->setEnabled(laserOffEnabled);
    }
    if (segmentDisplay) {
        segmentDisplay->init();
        segmentDisplay->setEnabled(segmentDisplayEnabled);
    }
    if (referenceMonitor) {
        referenceMonitor->init();
        referenceMonitor->setEnabled(referenceEnabled);
    }
}

void SettingReplyDecoder::decodeUdp(const QByteArray &payload, UdpCommunicationSetting *udp) const
{
    if (!udp)
        return;
    // init() is not called here, so the object keeps anything these setters do not touch.
    ReplyFieldReader reader(payload);
    udp->setEnabled(reader.flag(1));
    udp->setCommunicationMode(
        static_cast<UdpCommunicationSetting::CommunicationModeType>(reader.hex(1)));
    udp->setCommunicationData(
        static_cast<UdpCommunicationSetting::CommunicationDataType>(reader.hex(1)));
    udp->setInterval(reader.hex(2));
    // Four hexadecimal digits cover the whole port range: "1F90" is 8080.
    udp->setPortNumber(reader.hex(4));
    // Three addresses of twelve digits follow each other, so these calls must stay in this order.
    udp->setIpAddress(readAddress(reader));
    udp->setSubnetMask(readAddress(reader));
    udp->setGateway(readAddress(reader));
}

void SettingReplyDecoder::decodeSlaveAddress(const QByteArray &payload,
                                             GeneralSetting *general) const
{
    if (!general)
        return;
    // The other two decoders that fill a GeneralSetting do not call init(). When one object serves
    // all three, this one belongs first, or init() may reset what they stored.
    general->init();
    general->setSlaveAddress(ReplyFieldReader(payload).hex(4));
}

void SettingReplyDecoder::decodeInterlock(const QByteArray &payload,
                                          SafetySensorSettings *settings) const
{
    if (!settings)
        return;
    ReplyFieldReader reader(payload);
    for (int n = 0; n < SafetySensorSettings::ProtectionCount; ++n) {
        // The four fields are read even when the setting turns out to be null. Each protection
        // takes eight characters, so protection 1 starts at offset 8 whatever happened to
        // protection 0.
        const bool enabled = reader.flag(2);
        const int restartType = reader.hex(2);
        const int value = reader.hex(2);
        const int delay = m_generator.interlockDelayCode(reader.hex(2), ToApplication);
        InterlockSetting *interlock = settings->interlockSetting(n);
        if (!interlock)
            continue;
        interlock->init();
        interlock->setEnabled(enabled);
        // The mode needs both the type and the value, since the same value means different things
        // under different types.
        interlock->setStartRestartMode(startRestartMode(restartType, value));
        interlock->setDelay(delay);
        settings->setInterlockSetting(SafetySensorSettings::ProtectionType(n), interlock);
    }
}

void SettingReplyDecoder::decodeMuting(const QByteArray &payload,
                                       SafetySensorSettings *settings) const
{
    if (!settings)
        return;
    ReplyFieldReader reader(payload);
    for (int n = 0; n < SafetySensorSettings::ProtectionCount; ++n) {
        // One protection takes 2 + 2 + 4 + 4 + 4 = 16 characters, again read before the null test
        // to keep the next one aligned.
        const bool enabled = reader.flag(2);
        const int sequence = reader.hex(2);
        // The three times are four digits wide, unlike the two-digit interlock delay, and each has
        // its own conversion.
        const int timeDifference = m_generator.mutingInputTimeCode(reader.hex(4), ToApplication);
        const int mutingPeriod = m_generator.mutingPeriodCode(reader.hex(4), ToApplication);
        const int overridePeriod = m_generator.overridePeriodCode(reader.hex(4), ToApplication);
        MutingSetting *muting = settings->mutingSetting(n);
        if (!muting)
            continue;
        muting->init();
        muting->setEnabled(enabled);
        muting->setInputSequence(sequence);
        muting->setInputTimeDifference(timeDifference);
        muting->setMaximumMutingPeriod(mutingPeriod);
        muting->setMaximumOverridePeriod(overridePeriod);
        settings->setMutingSetting(SafetySensorSettings::ProtectionType(n), muting);
    }
}

void SettingReplyDecoder::decodeProjectInfo(const QByteArray &payload,
                                            GeneralSetting *general) const
{
    if (!general)
        return;
    ReplyFieldReader reader(payload);
    // Three blocks of 128 characters, 384 in all. The slave address and configuration ids in the
    // same object are not set here.
    general->setProductID(reader.text(TextLength));
    general->setDate(reader.text(TextLength));
    general->setUserName(reader.text(TextLength));
}

void SettingReplyDecoder::decodeConfigurationId(const QByteArray &payload,
                                                GeneralSetting *general) const
{
    if (!general)
        return;
    ReplyFieldReader reader(payload);
    // The first eight characters are the full id and the next eight the other one; swapping the
    // calls would exchange them.
    general->setConfigurationID(readIdentifier(reader));
    general->setConfigurationIDNotFull(readIdentifier(reader));
}
