#include "configurationwrites.h"

#include "replytable.h"
#include "requestformattable.h"
#include "scannerstate.h"

#include <QList>

namespace {

// The setting parameters the scanner takes: sub-code and data length.
struct SettingParameter
{
    QByteArray subCode;
    int dataLength;
};

QList<SettingParameter> settingParameters()
{
    QList<SettingParameter> parameters = {
        {"00", 22},   // sensing
        {"01", 1056}, // area count and area information
        {"02", 45},   // UDP output
        {"03", 4},    // slave address
        {"04", 64},   // interlock
        {"06", 128},  // muting
        {"07", 384},  // project information
        {"10", 3522}, // area sequence
        {"18", 16},   // configuration id
        {"19", 528},  // encoder input
    };
    // Six blocks of area comments, 32 areas each.
    for (int code = 0x08; code <= 0x0D; ++code)
        parameters.append({QByteArray::number(code, 16).toUpper().rightJustified(2, '0'), 4096});
    // Sixteen encoder speed tables.
    for (int code = 0x1A; code <= 0x29; ++code)
        parameters.append({QByteArray::number(code, 16).toUpper().rightJustified(2, '0'), 2816});
    return parameters;
}

QByteArray statusFor(const ScannerState &state)
{
    return state.settingMode ? EmulatorReply::Success : EmulatorReply::Refused;
}

// "PW", "WW", "MW" + "0", zone number, "0", the zone data, and the points
// unless the zone is empty.
void addZoneWrite(RequestFormatTable &formats, ReplyTable &replies, const QByteArray &command,
                  ConfigurationImage::ZoneKind kind)
{
    formats.add(command, QByteArrayLiteral("0##0"), ConfigurationImage::ZoneDataLength);
    formats.add(command, QByteArrayLiteral("0##0"),
                ConfigurationImage::ZoneDataLength + ConfigurationImage::PointsLength);
    replies.add(command, [command, kind](const QByteArray &request, ScannerState &state) {
        const QByteArray zoneBlock = request.mid(2, 4);
        QByteArray zone = request.mid(6);
        if (zone.size() == ConfigurationImage::ZoneDataLength)
            zone += ConfigurationImage::emptyPoints();
        if (state.settingMode)
            state.image.zones[kind].insert(zoneBlock.mid(1, 2).toInt(nullptr, 16), zone);
        return EmulatorReply::statusLast(command + zoneBlock + zone, statusFor(state));
    });
}

} // namespace

void addConfigurationWrites(RequestFormatTable &formats, ReplyTable &replies)
{
    for (const SettingParameter &parameter : settingParameters())
        formats.add("SW", parameter.subCode, parameter.dataLength);
    replies.add("SW", [](const QByteArray &request, ScannerState &state) {
        const QByteArray subCode = request.mid(2, 2);
        if (state.settingMode)
            state.image.settings.insert(subCode, request.mid(4));
        return EmulatorReply::statusLast(request, statusFor(state));
    });

    addZoneWrite(formats, replies, "PW", ConfigurationImage::Protection);
    addZoneWrite(formats, replies, "WW", ConfigurationImage::Warning);
    addZoneWrite(formats, replies, "MW", ConfigurationImage::Muting);

    // The reference zone by variant: the centre may carry its tolerance and
    // response time with the points; a disabled zone carries nothing.
    constexpr int centreLength
        = ConfigurationImage::ReferenceCentreDataLength + ConfigurationImage::PointsLength;
    formats.add("RW", QByteArrayLiteral("00"), 0);
    formats.add("RW", QByteArrayLiteral("00"), centreLength);
    formats.add("RW", QList<QByteArray>{"01", "02"}, 0);
    formats.add("RW", QList<QByteArray>{"01", "02"}, ConfigurationImage::PointsLength);
    replies.add("RW", [](const QByteArray &request, ScannerState &state) {
        const QByteArray variant = request.mid(2, 2);
        const int index = variant.toInt(nullptr, 16);
        QByteArray zone = request.mid(4);
        if (zone.isEmpty()) {
            if (index == 0)
                zone = QByteArray(ConfigurationImage::ReferenceCentreDataLength, '0');
            zone += ConfigurationImage::emptyPoints();
        }
        if (state.settingMode)
            state.image.referenceZones[index] = zone;
        return EmulatorReply::statusLast("RW" + variant + zone, statusFor(state));
    });
}
