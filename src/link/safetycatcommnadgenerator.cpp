/*
 * Builds the payloads that write and read the settings and zones of a scanner, as runs of
 * fixed-width fields without separators. parameterWriteCommand() and parameterReadCommand() pick a
 * builder or a sub-code from the parameter type, and the setting builders put a head before the
 * fields they encode through PayloadFields. The zone writers add points only when the region is
 * enabled and of the matching kind. Missing settings records are replaced by default ones, so the
 * field order and widths stay the same. An empty array is the result when no payload can be built.
 */
#include "safetycatcommnadgenerator.h"

#include "areaobject.h"
#include "areasequencesetting.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "payloadfields.h"
#include "referencemonitorsetting.h"
#include "regionobject.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "udpcommunicationsetting.h"

#include <QHash>

#include <memory>

using SafetyData::SafetySensorSettings;

namespace {
using Gen = SafetyCommandGenerator;

// A range test, so the encoder values of the enum must stay consecutive: callers subtract
// EncoderBasic to get the index 0 to 16.
bool isEncoderParameter(Gen::SensorParamType type)
{
    return type >= Gen::EncoderBasic && type <= Gen::EncoderSpeedHigh8;
}

// Also a range test; firstAreaOfComment() relies on the same consecutive order.
bool isCommentParameter(Gen::SensorParamType type)
{
    return type >= Gen::Comment && type <= Gen::Comment6;
}

// Areas carried by each comment parameter.
constexpr int areasPerComment = 32;

// The number of the area before the first one a comment parameter carries.
int firstAreaOfComment(Gen::SensorParamType type)
{
    // Comment itself gives 0, so its block starts with area 1; the type five values later gives
    // 160, so its block starts with area 161.
    return (type - Gen::Comment) * areasPerComment;
}

// Areas the scanner has, numbered 1 to 176 (0 is the reference area).
constexpr int userAreaCount = 176;
// Encoder parameters: EncoderBasic, then the eight low and eight high speeds.
constexpr int encoderParameterCount = 17;
constexpr int speedParametersPerKind = 8;
// Eight parameters of four patterns cover the 32 patterns, so these three constants have to change
// together.
constexpr int patternsPerSpeedParameter = 4;
constexpr int encoderPatternCount = 32;
constexpr int protectionChannelCount = 8;
constexpr int destinationsPerArea = 10;
// A speed field that carries no speed.
constexpr int noSpeed = 0x7FFF;
// Written as "FF" for a pattern that the list does not hold.
constexpr int missingStaticArea = 255;
// Fills the destination slots that name no area, as "FF".
constexpr int noDestination = 0xFF;
// Fills all ten slots of an area whose row has every destination assigned, as "FE".
constexpr int allDestinations = 0xFE;

// The record the builder reads, or a record holding the defaults when the
// settings set lacks it: a builder never fails on a missing record.
template<class Record>
class RecordOrDefault
{
public:
    // A given record stays with its owner and must outlive this object. Only the default record is
    // owned here, and it is destroyed together with the wrapper.
    explicit RecordOrDefault(Record *record) : m_record(record)
    {
        if (!m_record) {
            m_fallback = std::make_unique<Record>();
            m_record = m_fallback.get();
        }
    }
    // Returns a const pointer, so a builder cannot change the caller's record by accident.
    const Record *operator->() const { return m_record; }

private:
    Record *m_record;
    std::unique_ptr<Record> m_fallback;
};

// An index outside the list and a null entry both come back as nullptr, so callers need only one
// check for a missing area.
const AreaObject *areaAt(const QVector<QSharedPointer<AreaObject>> &areas, int number)
{
    return number >= 0 && number < areas.size() ? areas.at(number).data() : nullptr;
}

// Only the last two digits are kept: -1 becomes "FF" and 256 becomes "00".
QByteArray hex2(int value)
{
    return PayloadFields::hex(value, 2);
}

// Takes 64 bits because the encoder speeds are collected as qint64. Digits above the fourth are
// lost, so 65536 becomes "0000".
QByteArray hex4(qint64 value)
{
    return PayloadFields::hex(value, 4);
}
} // namespace

SafetyCatCommnadGenerator::SafetyCatCommnadGenerator(QObject *parent)
    : SafetyCommandGenerator_t05_Ver2_4_X(parent)
{}

QByteArray SafetyCatCommnadGenerator::parameterWriteCommand(
    SensorParamType type, SafetySensorSettings *settings, QVector<QSharedPointer<AreaObject>> areas,
    bool replyForm) const
{
    // The encoder and comment ranges are tested ahead of the switch because each spans several
    // enum values served by one builder, told apart by an index or a first area.
    if (isEncoderParameter(type))
        return encoderWriteCommand(settings, type - EncoderBasic, replyForm);
    if (isCommentParameter(type))
        return commentWriteCommand(areas, firstAreaOfComment(type), replyForm);
    switch (type) {
    case Sensing:
        return sensingWriteCommand(settings, areas, replyForm);
    case AreaCount:
        return areaCountWriteCommand(areas, replyForm);
    case Udp:
        return udpWriteCommand(settings, replyForm);
    case SlaveAddress:
        return slaveAddressWriteCommand(settings, replyForm);
    case Interlock:
        return interlockWriteCommand(settings, replyForm);
    case Muting:
        return mutingWriteCommand(settings, replyForm);
    case ProjectInfo:
        return projectInfoWriteCommand(settings, replyForm);
    case AreaSequence:
        return areaSequenceWriteCommand(settings, replyForm);
    case ConfigurationID:
        return configurationIdWriteCommand(settings, replyForm);
    // A type without a builder ends in the empty array below.
    default:
        break;
    }
    return QByteArray();
}

QByteArray SafetyCatCommnadGenerator::parameterReadCommand(SensorParamType type) const
{
    if (isEncoderParameter(type))
        return encoderReadCommand(type - EncoderBasic);
    // The configuration ID leaves here although parameterSubCode() has a sub-code for it, because
    // its read request comes from a builder of its own.
    if (type == ConfigurationID)
        return configurationIdReadCommand();
    const QByteArray subCode = parameterSubCode(type);
    // A read request uses the same command as the reply form of a write, settingCommand(true), but
    // ends after the sub-code. Without the empty check, a type that has no sub-code would give a
    // bare command.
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
    // Unlike the warning and protection reads, this request ends after the zone block and takes no
    // read suffix.
    return mutingCommand(true) + zoneHeader(zoneNumber);
}

QByteArray SafetyCatCommnadGenerator::areaSequenceSubCode() const
{
    return QByteArrayLiteral("10");
}

QByteArray SafetyCatCommnadGenerator::encoderSubCode(int index) const
{
    constexpr int firstEncoderSubCode = 0x19;
    // An index out of range gets the sub-code of the basic parameter, not an empty one. Valid ones
    // are added in hexadecimal: index 7 gives 0x20 and index 16 gives 0x29.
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
    // Only the first area of a block is valid: 0 leads to 0x08, 32 to 0x09 and 160 to 0x0D. Other
    // values get the sub-code of the first block.
    if (firstArea % areasPerComment != 0 || block < 0 || block >= commentParameters)
        return twoDigitHex(firstCommentSubCode);
    return twoDigitHex(firstCommentSubCode + block);
}

// Serves both parameterHead() and parameterReadCommand(), so the write and the read of a setting
// carry the same sub-code. The result is empty for a type it does not list, which the read side
// tests for.
QByteArray SafetyCatCommnadGenerator::parameterSubCode(SensorParamType type) const
{
    if (isEncoderParameter(type))
        return encoderSubCode(type - EncoderBasic);
    if (isCommentParameter(type))
        return commentSubCode(firstAreaOfComment(type));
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
    case AreaSequence:
        return areaSequenceSubCode();
    case ConfigurationID:
        return configurationIdSubCode();
    default:
        break;
    }
    return QByteArray();
}

// Puts the two-digit zone number between two zeros, so zone 5 gives "0050" and zone 26 gives
// "01A0". ReplyEchoMatcher compares a zone echo over this four-character block, so its width must
// not change.
QByteArray SafetyCatCommnadGenerator::zoneHeader(int zoneNumber) const
{
    return QByteArrayLiteral("0") + twoDigitHex(zoneNumber) + QByteArrayLiteral("0");
}

// The two totals describe the whole configuration, not this zone, and do not come from the
// arguments. They have to be right before a zone payload is built.
QByteArray SafetyCatCommnadGenerator::zoneWriteHead(const QByteArray &command, int zoneNumber,
                                                    bool replyForm) const
{
    return command + zoneHeader(zoneNumber) + replySuffix(replyForm) + hex2(totalProtectionCount())
           + hex2(totalWarningCount());
}

// The sub-code follows the command directly in both forms, which is where ReplyEchoMatcher looks
// for the echo. The reply suffix may only come after it.
QByteArray SafetyCatCommnadGenerator::settingHead(const QByteArray &subCode, bool replyForm) const
{
    return settingCommand(replyForm) + subCode + replySuffix(replyForm);
}

QByteArray SafetyCatCommnadGenerator::parameterHead(SensorParamType type, bool replyForm) const
{
    return settingHead(parameterSubCode(type), replyForm);
}

QByteArray SafetyCatCommnadGenerator::sensingWriteCommand(SafetySensorSettings *settings,
                                                          QVector<QSharedPointer<AreaObject>> areas,
                                                          bool replyForm) const
{
    const RecordOrDefault<SensingSetting> sensing(settings ? settings->sensingSetting() : nullptr);
    const RecordOrDefault<NanoSegDisplaySetting> display(
        settings ? settings->nanoSegDisplaySetting() : nullptr);
    const RecordOrDefault<ReferenceMonitorSetting> reference(
        settings ? settings->referenceMonitorSetting() : nullptr);
    const QList<bool> mutingInputs = sensing->mutingHardwareInputUsed();
    const QList<bool> interlockInputs = sensing->interlockHardwareInputUsed();
    // The list holds the reference area first; at least one user area.
    const int userAreas = qMax(areas.size() - 1, 1);

    // The fields below add up to 22 characters whatever the settings hold. Their order is the
    // layout itself, so a swapped line or another width would change the meaning of the later
    // fields.
    QByteArray data;
    data += hex2(sensing->minimumDetectionWidth());
    data += hex2(inputDelayCode(sensing->areaInputDelay(), Application_To_Sensor));
    // The laser-off mode is not sent with the sensing parameter.
    data += PayloadFields::flag(false, 1);
    data += PayloadFields::flag(display->enabled(), 1);
    data += hex2(userAreas);
    data += PayloadFields::flag(reference->enabled(), 2);
    data += hex2(sensing->auxOutput1());
    data += hex2(sensing->auxOutput2());
    data += hex4(0);
    // value() with a default covers lists that hold fewer than two inputs, where at() would be out
    // of range.
    data += PayloadFields::flag(mutingInputs.value(0, false), 1);
    data += PayloadFields::flag(mutingInputs.value(1, false), 1);
    data += PayloadFields::flag(interlockInputs.value(0, false), 1);
    data += PayloadFields::flag(interlockInputs.value(1, false), 1);
    return parameterHead(Sensing, replyForm) + data;
}

// The layout groups by kind and not by area, so three runs grow side by side and are joined at the
// end. Each run holds 176 areas of 2 characters, which makes 352 per run and 1056 in all.
QByteArray
SafetyCatCommnadGenerator::areaCountWriteCommand(QVector<QSharedPointer<AreaObject>> areas,
                                                 bool replyForm) const
{
    QByteArray protection;
    QByteArray warning;
    QByteArray scanSkip;
    // Counting starts at 1 because index 0 of the list is the reference area.
    for (int number = 1; number <= userAreaCount; ++number) {
        const AreaObject *area = areaAt(areas, number);
        // A missing area is reported with one protection region, no warning region and no scan
        // skip.
        protection += hex2(area ? area->regionCount(RegionType::ProtectionRegion) : 1);
        warning += hex2(area ? area->regionCount(RegionType::WarningRegion) : 0);
        scanSkip += hex2(area ? area->scanSkipCount() : 0);
    }
    return parameterHead(AreaCount, replyForm) + protection + warning + scanSkip;
}

QByteArray SafetyCatCommnadGenerator::udpWriteCommand(SafetySensorSettings *settings,
                                                      bool replyForm) const
{
    const RecordOrDefault<UdpCommunicationSetting> udp(
        settings ? settings->udpCommunicationSetting() : nullptr);
    // The data is 45 characters long: 9 for the first five fields, then three addresses of 12.
    QByteArray data;
    data += PayloadFields::flag(udp->enabled(), 1);
    // One digit holds 0 to 15; from a larger value only the last hexadecimal digit would be sent.
    data += PayloadFields::hex(udp->communicationMode(), 1);
    data += PayloadFields::hex(udp->communicationData(), 1);
    data += hex2(udp->interval());
    // Four digits cover the whole port range, since 65535 is "FFFF".
    data += hex4(udp->portNumber());
    data += PayloadFields::address(udp->ipAddress(), "UDP ipAddress");
    data += PayloadFields::address(udp->subnetMask(), "UDP subnetMask");
    data += PayloadFields::address(udp->gateway(), "UDP gateway");
    return parameterHead(Udp, replyForm) + data;
}

QByteArray SafetyCatCommnadGenerator::slaveAddressWriteCommand(SafetySensorSettings *settings,
                                                               bool replyForm) const
{
    const RecordOrDefault<GeneralSetting> general(settings ? settings->generalSetting() : nullptr);
    return parameterHead(SlaveAddress, replyForm) + hex4(general->slaveAddress());
}

QByteArray SafetyCatCommnadGenerator::interlockWriteCommand(SafetySensorSettings *settings,
                                                            bool replyForm) const
{
    const QList<InterlockSetting *> interlocks
        = settings ? settings->interlockSettings() : QList<InterlockSetting *>();
    QByteArray data;
    // Eight blocks of 8 characters go out however many settings exist. value() gives nullptr for a
    // channel the list lacks, and the block is then written from a default record.
    for (int channel = 0; channel < protectionChannelCount; ++channel)
        appendInterlockBlock(data, interlocks.value(channel, nullptr));
    return parameterHead(Interlock, replyForm) + data;
}

void SafetyCatCommnadGenerator::appendInterlockBlock(QByteArray &data,
                                                     InterlockSetting *setting) const
{
    const RecordOrDefault<InterlockSetting> interlock(setting);
    // Start/restart mode 0 is sent as "01" "00", 1 as "01" "01", 2 as "00" "00".
    const int mode = interlock->startRestartMode();
    data += PayloadFields::flag(interlock->enabled(), 2);
    data += PayloadFields::flag(mode != 2, 2);
    // A mode outside 0 to 2 is sent like mode 1: for 3 both conditions hold, which gives "01"
    // "01".
    data += PayloadFields::flag(mode != 0 && mode != 2, 2);
    data += hex2(interlockDelayCode(interlock->delay(), Application_To_Sensor));
}

QByteArray SafetyCatCommnadGenerator::mutingWriteCommand(SafetySensorSettings *settings,
                                                         bool replyForm) const
{
    const QList<MutingSetting *> mutings
        = settings ? settings->mutingSettings() : QList<MutingSetting *>();
    QByteArray data;
    // As with the interlocks, missing channels are written from defaults. A block has 16
    // characters, so the data is 128 long.
    for (int channel = 0; channel < protectionChannelCount; ++channel)
        appendMutingBlock(data, mutings.value(channel, nullptr));
    return parameterHead(Muting, replyForm) + data;
}

void SafetyCatCommnadGenerator::appendMutingBlock(QByteArray &data, MutingSetting *setting) const
{
    const RecordOrDefault<MutingSetting> muting(setting);
    data += PayloadFields::flag(muting->enabled(), 2);
    data += hex2(muting->inputSequence());
    // The three times are converted to the scanner's codes before they are written; the raw
    // settings values must not go into these fields.
    data += hex4(mutingInputTimeCode(muting->inputTimeDifference(), Application_To_Sensor));
    data += hex4(mutingPeriodCode(muting->maximumMutingPeriod(), Application_To_Sensor));
    data += hex4(overridePeriodCode(muting->maximumOverridePeriod(), Application_To_Sensor));
}

QByteArray SafetyCatCommnadGenerator::projectInfoWriteCommand(SafetySensorSettings *settings,
                                                              bool replyForm) const
{
    const RecordOrDefault<GeneralSetting> general(settings ? settings->generalSetting() : nullptr);
    // Three text fields of 128 characters each, in the order product ID, date, user name. A
    // shorter text is padded on the left, so the later fields keep their places.
    return parameterHead(ProjectInfo, replyForm) + PayloadFields::text(general->productID())
           + PayloadFields::text(general->date()) + PayloadFields::text(general->userName());
}

QByteArray SafetyCatCommnadGenerator::commentWriteCommand(QVector<QSharedPointer<AreaObject>> areas,
                                                          int firstArea, bool replyForm) const
{
    QByteArray data = settingHead(commentSubCode(firstArea), replyForm);
    for (int number = firstArea + 1; number <= firstArea + areasPerComment; ++number) {
        // The last block starts after area 160 and runs to 192, but areas end at 176. The 16
        // fields from 177 on are filled with "0" characters, whereas a missing area up to 176 gets
        // 128 spaces.
        if (number > userAreaCount) {
            data += QByteArray(PayloadFields::TextWidth, '0');
            continue;
        }
        const AreaObject *area = areaAt(areas, number);
        data += PayloadFields::text(area ? area->comment() : QString());
    }
    return data;
}

QByteArray SafetyCatCommnadGenerator::areaSequenceWriteCommand(SafetySensorSettings *settings,
                                                               bool replyForm) const
{
    const RecordOrDefault<AreaSequenceSetting> sequence(settings ? settings->areaSequenceSetting()
                                                                 : nullptr);
    const QVector<AreaSequenceDestination> rows = sequence->destination();
    // Maps each area to its row, so that the rows may come in any order and areas without a row
    // are found at once.
    QHash<int, int> rowOfArea;
    for (int i = 0; i < rows.size(); ++i) {
        // The first row of an area wins; insert() alone would let a later duplicate replace it.
        if (!rowOfArea.contains(rows.at(i).areaId()))
            rowOfArea.insert(rows.at(i).areaId(), i);
    }

    QByteArray data = PayloadFields::flag(sequence->isEnabled(), 2);
    // Area ids count from 0 to 175 here, unlike the area list, where 0 is the reference area. Each
    // pass adds ten destinations of 2 characters, so the data is 2 + 176 * 20 = 3522 characters
    // long.
    for (int area = 0; area < userAreaCount; ++area) {
        const int row = rowOfArea.value(area, -1);
        if (row < 0) {
            data += PayloadFields::repeated(hex2(noDestination), destinationsPerArea);
            continue;
        }
        if (rows.at(row).allAssigned()) {
            data += PayloadFields::repeated(hex2(allDestinations), destinationsPerArea);
            continue;
        }
        const QVector<int> destinations = rows.at(row).destination();
        // A short destination list is filled up with "FF", and entries after the tenth are not
        // sent.
        for (int i = 0; i < destinationsPerArea; ++i)
            data += hex2(destinations.value(i, noDestination));
    }
    return parameterHead(AreaSequence, replyForm) + data;
}

QByteArray SafetyCatCommnadGenerator::encoderWriteCommand(SafetySensorSettings *settings, int index,
                                                          bool replyForm) const
{
    // This has to come before encoderSubCode(), which would turn a bad index into the sub-code of
    // the basic parameter and so give the payload a wrong head.
    if (index < 0 || index >= encoderParameterCount)
        return QByteArray();
    const RecordOrDefault<EncoderInputSetting> encoder(settings ? settings->encoderInputSetting()
                                                                : nullptr);
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const QByteArray head = settingHead(encoderSubCode(index), replyForm);

    // Index 0 is the basic parameter: 16 characters of general fields and then six runs over the
    // 32 patterns, 528 in all.
    if (index == 0) {
        const QList<int> pulses = encoder->encoderPulse();
        QByteArray data;
        data += PayloadFields::flag(encoder->enabled(), 2);
        // The scanner's flag says the hardware input is free.
        data += PayloadFields::flag(!encoder->hardwareInputUsed(), 2);
        data += hex4(pulses.value(0, 0));
        data += hex4(pulses.value(1, 0));
        data += hex2(encoder->errorTolerance());
        data += hex2(encoder->patternCount());
        // One run per field, because the layout lists a field for all patterns before the next
        // field starts.
        QByteArray checkSpeed, type, staticArea, checkIndepend, fromSpeed, toSpeed;
        for (int p = 0; p < encoderPatternCount; ++p) {
            const bool present = p < patterns.size();
            // Points into the local list, which is not changed while the loop runs. It is null
            // past the end of the list, where the lines below write the values of an unused
            // pattern.
            const EncoderPatternSetting *pattern = present ? &patterns.at(p) : nullptr;
            checkSpeed += PayloadFields::flag(pattern && pattern->checkSpeed(), 2);
            type += hex2(pattern ? int(pattern->type()) : 0);
            staticArea += hex2(pattern ? pattern->staticArea() : missingStaticArea);
            checkIndepend += PayloadFields::flag(pattern && pattern->checkIndepend(), 2);
            // The second speed pair belongs to the basic parameter. The first pair of a static
            // pattern goes out with the speed parameters further down.
            fromSpeed += hex4(pattern ? pattern->fromSpeed2() : noSpeed);
            toSpeed += hex4(pattern ? pattern->toSpeed2() : noSpeed);
        }
        return head + data + checkSpeed + type + staticArea + checkIndepend + fromSpeed + toSpeed;
    }

    // Low speeds for 1-8, high speeds for 9-16; four patterns each. A pattern
    // past the end of the list is written like an unused one.
    const bool low = index <= speedParametersPerKind;
    const int first = encoderPatternOffset(index);
    QByteArray data;
    for (int p = first; p < first + patternsPerSpeedParameter; ++p) {
        // Every area starts without a speed, so one that the pattern does not select is sent as
        // "7FFF".
        QVector<qint64> speeds(userAreaCount, noSpeed);
        if (p < patterns.size()) {
            const EncoderPatternSetting &pattern = patterns.at(p);
            if (pattern.type() == StaticInput) {
                // A static pattern sets the speed of a single area. The range check also drops
                // 255, the value for a missing static area, and all 176 fields then stay "7FFF".
                const int area = pattern.staticArea();
                if (area >= 0 && area < userAreaCount)
                    speeds[area] = low ? pattern.fromSpeed1() : pattern.toSpeed1();
            } else if (pattern.type() == EncoderInput) {
                const QVector<EncoderSpeedArgs> bands = pattern.speeds();
                // The first band that selects an area gives its speed.
                for (int b = bands.size() - 1; b >= 0; --b) {
                    // Going backwards lets an earlier band overwrite a later one: if bands 0 and 3
                    // both select area 5, band 0 writes last and its speed stays.
                    const int area = bands.at(b).selectArea;
                    if (area >= 0 && area < userAreaCount)
                        speeds[area] = low ? bands.at(b).lowSpeed : bands.at(b).highSpeed;
                }
            }
        }
        // A pattern adds 176 speeds of 4 characters, 704 in all, so the four patterns of one
        // parameter make 2816.
        for (const qint64 speed : speeds)
            data += hex4(speed);
    }
    return head + data;
}

// Shared by the warning and protection writers, which pass a command and a region kind that must
// belong together.
QByteArray SafetyCatCommnadGenerator::delayedZoneWriteCommand(const QByteArray &command,
                                                              AbstractRegionObject *region,
                                                              RegionType::RegionTypeEnum kind,
                                                              int zoneNumber, bool replyForm) const
{
    // The cast gives null both for a null region and for an object of another class, and either
    // way the result is an empty array.
    const auto *object = qobject_cast<RegionObject *>(region);
    if (!object)
        return QByteArray();
    // A region without parameters reports -1 for both delays, sent as "FF".
    QByteArray payload = zoneWriteHead(command, zoneNumber, replyForm) + hex2(object->offDelay())
                         + hex2(object->onDelay());
    // A region that is disabled or of another kind is still written, but its payload ends after
    // the two delays.
    if (object->isEnabled() && object->zoneType() == kind)
        payload += pointData(object->points(), object->maxRange(), 0);
    return payload;
}

QByteArray SafetyCatCommnadGenerator::warningZoneWriteCommand(AbstractRegionObject *region,
                                                              int zoneNumber, bool replyForm) const
{
    return delayedZoneWriteCommand(warningCommand(replyForm), region, RegionType::WarningRegion,
                                   zoneNumber, replyForm);
}

QByteArray SafetyCatCommnadGenerator::protectionZoneWriteCommand(AbstractRegionObject *region,
                                                                 int zoneNumber,
                                                                 bool replyForm) const
{
    return delayedZoneWriteCommand(protectionCommand(replyForm), region,
                                   RegionType::ProtectionRegion, zoneNumber, replyForm);
}

QByteArray SafetyCatCommnadGenerator::mutingZoneWriteCommand(AbstractRegionObject *region,
                                                             int zoneNumber, bool replyForm) const
{
    const auto *object = qobject_cast<RegionObject *>(region);
    if (!object)
        return QByteArray();
    // The four zeros fill the place of the two delays in the other zone writers, so the points
    // start at the same offset.
    QByteArray payload = zoneWriteHead(mutingCommand(replyForm), zoneNumber, replyForm) + hex4(0);
    // The points are built only when there is a master region; otherwise the payload ends after
    // the zeros.
    if (object->isEnabled() && object->zoneType() == RegionType::MutingRegion
        && object->masterRegion())
        payload += mutingPointData(region);
    return payload;
}

QByteArray SafetyCatCommnadGenerator::referenceZoneWriteCommand(AbstractRegionObject *region,
                                                                ReferenceAreaType variant,
                                                                bool replyForm) const
{
    const auto *object = qobject_cast<RegionObject *>(region);
    if (!object)
        return QByteArray();
    QByteArray payload
        = referenceCommand(replyForm) + twoDigitHex(variant) + replySuffix(replyForm);
    // A disabled region returns before the range check, so a tolerance that does not fit cannot
    // stop its payload from being built.
    if (!object->isEnabled() || object->zoneType() != RegionType::ReferenceRegion)
        return payload;
    // Only the Center variant carries tolerance and response time. They are checked because hex4()
    // and hex2() would cut them silently: a tolerance of 65536 would go out as "0000". The limits
    // are 65535 and 255.
    if (variant == Center) {
        if (!PayloadFields::fits(object->tolerance(), 4)
            || !PayloadFields::fits(object->responseTime(), 2)) {
            qWarning("Reference tolerance %d or response time %d does not fit its field",
                     object->tolerance(), object->responseTime());
            // Drops the payload built so far, so that no shortened value is sent.
            return QByteArray();
        }
        payload += hex4(object->tolerance()) + hex2(object->responseTime());
    }
    return payload + referencePointData(region, variant);
}
