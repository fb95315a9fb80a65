#include "configurationreads.h"

#include "defaultconfiguration.h"
#include "replytable.h"
#include "requestformattable.h"
#include "scannerstate.h"

namespace {

constexpr int TotalsLength = 4;

QByteArray twoDigits(int value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

// Zones of a kind that the scanner holds: those written, or the default
// configuration's when none was.
int zoneTotal(const ConfigurationImage &image, ConfigurationImage::ZoneKind kind)
{
    const int written = image.zones[kind].size();
    return written > 0 ? written : DefaultConfiguration::zoneCount(kind);
}

void addZoneRead(RequestFormatTable &formats, ReplyTable &replies, const QByteArray &command,
                 ConfigurationImage::ZoneKind kind)
{
    formats.add(command, QByteArrayLiteral("0##0"), 0);
    replies.add(command, [command, kind](const QByteArray &request, ScannerState &state) {
        const QByteArray zoneBlock = request.mid(2, 4);
        const int number = zoneBlock.mid(1, 2).toInt(nullptr, 16);
        const ConfigurationImage &image = state.image;
        QByteArray zone = image.zones[kind].value(number);
        if (zone.isEmpty()) {
            // A zone that was written keeps the totals its write carried.
            zone = DefaultConfiguration::zone(kind, number);
            const QByteArray totals = twoDigits(zoneTotal(image, ConfigurationImage::Protection))
                                      + twoDigits(zoneTotal(image, ConfigurationImage::Warning));
            zone.replace(0, TotalsLength, totals);
        }
        // The status follows the zone block: "0", the number, "0".
        return EmulatorReply::statusAfterSubCode(command, zoneBlock, EmulatorReply::Success, zone);
    });
}

} // namespace

void addConfigurationReads(RequestFormatTable &formats, ReplyTable &replies)
{
    formats.add("SR", DefaultConfiguration::settingSubCodes(), 0);
    replies.add("SR", [](const QByteArray &request, ScannerState &state) {
        const QByteArray subCode = request.mid(2, 2);
        const QByteArray data = DefaultConfiguration::heldSetting(state.image, subCode);
        return EmulatorReply::statusAfterSubCode("SR", subCode, EmulatorReply::Success, data);
    });

    addZoneRead(formats, replies, "PR", ConfigurationImage::Protection);
    addZoneRead(formats, replies, "WR", ConfigurationImage::Warning);
    addZoneRead(formats, replies, "MR", ConfigurationImage::Muting);

    formats.add("RR", QList<QByteArray>{"00", "01", "02"}, 0);
    replies.add("RR", [](const QByteArray &request, ScannerState &state) {
        const QByteArray variant = request.mid(2, 2);
        const int index = variant.toInt(nullptr, 16);
        QByteArray zone = state.image.referenceZones[index];
        if (zone.isEmpty())
            zone = DefaultConfiguration::referenceZone(index);
        return EmulatorReply::statusAfterSubCode("RR", variant, EmulatorReply::Success, zone);
    });
}
