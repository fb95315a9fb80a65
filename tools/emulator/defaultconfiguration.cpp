/*
 * Builds the setting data, zones and reference points of the default configuration afresh on each
 * call, as fixed-width text fields. The outlines are joined from arcs and lines in millimetres
 * around the scanner at the origin, and ZoneOutline turns them into points. heldSetting() and
 * heldZone() put what was written to a ConfigurationImage ahead of these defaults. LiveScene reads
 * region counts and outlines through those two, so setting 01 and zone() depend on each other.
 */
#include "defaultconfiguration.h"

#include "configurationimage.h"
#include "scansteps.h"
#include "scenelayout.h"
#include "zoneoutline.h"

#include <QtMath>

namespace {

constexpr int TextLength = 128;

QByteArray text(const QByteArray &value)
{
    // The spaces go in front of the value. A value longer than TextLength is not cut and would
    // shift the fields after it.
    return value.rightJustified(TextLength, ' ');
}

QByteArray hexField(int value, int width)
{
    // For example, 100 in width 4 gives 0064. The width is only a minimum.
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

// Area 1's protection region: a rectangle 1400 mm wide reaching 1000 mm
// ahead, between two arcs of 1000 mm that close it at the sides.
ZoneOutline protectionOutline()
{
    constexpr double radius = 1000;
    constexpr double halfWidth = 700;
    constexpr double reach = 1000;
    // Where the arcs meet the straight sides: the root of 1000 * 1000 - 700 * 700 = 510000, about
    // 714 mm ahead. halfWidth must not exceed radius.
    const double side = qSqrt(radius * radius - halfWidth * halfWidth);
    const QPointF lowLeft(-halfWidth, side);
    const QPointF lowRight(halfWidth, side);
    ZoneOutline outline;
    outline.addArc(-90, ScanSteps::degreesOf(lowLeft), radius);
    outline.addLine(lowLeft, QPointF(-halfWidth, reach));
    outline.addLine(QPointF(-halfWidth, reach), QPointF(halfWidth, reach));
    outline.addLine(QPointF(halfWidth, reach), lowRight);
    outline.addArc(ScanSteps::degreesOf(lowRight), 90, radius);
    return outline;
}

// Area 1's warning region: a straight front 2000 mm ahead and 3000 mm
// wide, with arcs of 2500 mm at the sides, around the protection region.
ZoneOutline warningOutline()
{
    const QPointF frontLeft(-1500, 2000);
    const QPointF frontRight(1500, 2000);
    // The root of 1500 * 1500 + 2000 * 2000 is 2500 mm, so the arcs end on the front corners.
    const double radius = qSqrt(QPointF::dotProduct(frontLeft, frontLeft));
    ZoneOutline outline;
    outline.addArc(-90, ScanSteps::degreesOf(frontLeft), radius);
    outline.addLine(frontLeft, frontRight);
    outline.addArc(ScanSteps::degreesOf(frontRight), 90, radius);
    return outline;
}

// The reference region: a stretch of the wall behind the scanner.
ZoneOutline referenceOutline()
{
    ZoneOutline outline;
    outline.addLine(SceneLayout::wallPoint(ScanSteps::stepAt(115)),
                    SceneLayout::wallPoint(ScanSteps::stepAt(130)));
    return outline;
}

QByteArray commentBlock(int firstArea)
{
    QByteArray block;
    // firstArea counts from 0 and area from 1: firstArea 32 covers areas 33 to 64. Fields past
    // AreaCount hold zeros instead of spaces, which keeps each block at 32 * 128 = 4096
    // characters.
    for (int area = firstArea + 1; area <= firstArea + 32; ++area) {
        if (area > ConfigurationImage::AreaCount)
            block += QByteArray(TextLength, '0');
        else
            block += text(area == 1 ? QByteArray("Default area") : QByteArray());
    }
    return block;
}

} // namespace

QList<QByteArray> DefaultConfiguration::settingSubCodes()
{
    // 05 is not among the codes, and 18 follows 29, so sorting this list would change the read
    // order.
    QList<QByteArray> codes = {"00", "01", "02", "03", "04", "06", "07"};
    for (int code = 0x08; code <= 0x0D; ++code)
        codes.append(hexField(code, 2));
    codes.append("10");
    for (int code = 0x19; code <= 0x29; ++code)
        codes.append(hexField(code, 2));
    codes.append("18");
    return codes;
}

QByteArray DefaultConfiguration::settingData(const QByteArray &subCode)
{
    // Text that is not hexadecimal gives 0, which is outside both ranges tested below, and ends in
    // the empty result.
    const int code = subCode.toInt(nullptr, 16);
    if (subCode == "00") // width code 2 (70 mm), delay code 4, one area, reference monitoring
        return "02"
               "04"
               "0"
               "0"
               "01"
               "01"
               "00"
               "00"
               "0000"
               "0000";
    // Three blocks of AreaCount two-digit counts. LiveScene takes block 0 as protection and block
    // 1 as warning, so a block of another length would shift the counts behind it. Each area
    // counts one protection region, but only the first a warning region.
    if (subCode == "01") // area 1: one protection and one warning region
        return QByteArray("01").repeated(ConfigurationImage::AreaCount) + "01"
               + QByteArray("00").repeated(ConfigurationImage::AreaCount - 1)
               + QByteArray("00").repeated(ConfigurationImage::AreaCount);
    if (subCode == "02")
        return "0"
               "0"
               "1"
               "0A"
               "2AFC"
               "192168000010"
               "255255255000"
               "192168000001";
    if (subCode == "03")
        return "0001";
    if (subCode == "04") // interlock off: the outputs come back on their own
        return QByteArray("00010022").repeated(8);
    if (subCode == "06")
        return QByteArray("0000"
                          "0022"
                          "07D0"
                          "07D0")
            .repeated(8);
    if (subCode == "07")
        return text("Emulated scanner") + text("2026-12-14") + text("zonewright-emulator");
    // For example, 0A gives (0x0A - 0x08) * 32 = 64, the comments of areas 65 to 96.
    if (code >= 0x08 && code <= 0x0D)
        return commentBlock((code - 0x08) * 32);
    if (subCode == "10")
        return "00" + QByteArray(ConfigurationImage::AreaCount * 20, 'F');
    if (subCode == "18")
        return "1A2B3C4D"
               "00000000";
    if (subCode == "19")
        return "00"
               "01"
               "0032"
               "0032"
               "05"
               "20"
               + QByteArray("01").repeated(32) + QByteArray("00").repeated(32)
               + QByteArray("FF").repeated(32) + QByteArray("00").repeated(32)
               + QByteArray("F830").repeated(32) + QByteArray("07D0").repeated(32);
    if (code >= 0x1A && code <= 0x29)
        return QByteArray("7FFF").repeated(4 * ConfigurationImage::AreaCount);
    return QByteArray();
}

QByteArray DefaultConfiguration::zone(ConfigurationImage::ZoneKind kind, int number)
{
    // Numbers start at 0 and run on across the areas, so zone 0 is the only one with an outline,
    // and muting has none.
    if (number >= zoneCount(kind))
        return QByteArray(ConfigurationImage::ZoneDataLength, '0')
               + ConfigurationImage::emptyPoints();
    // These 8 characters must fill ZoneDataLength, as LiveScene skips that many to reach the
    // points.
    const QByteArray data = "0101"
                            "0009";
    if (kind == ConfigurationImage::Protection)
        return data + protectionOutline().points();
    return data + warningOutline().points();
}

QByteArray DefaultConfiguration::referenceZone(int variant)
{
    // The centre, then the inner and outer edges of the tolerance band.
    const ZoneOutline outline = referenceOutline();
    // Any variant other than 1 and 2 is taken as the centre, which starts with 0064 and 00.
    if (variant == 1)
        return outline.points(-ReferenceTolerance);
    if (variant == 2)
        return outline.points(ReferenceTolerance);
    const QByteArray responseTime = "00";
    return hexField(ReferenceTolerance, 4) + responseTime + outline.points();
}

int DefaultConfiguration::zoneCount(ConfigurationImage::ZoneKind kind)
{
    return kind == ConfigurationImage::Muting ? 0 : 1;
}

QByteArray DefaultConfiguration::heldSetting(const ConfigurationImage &image,
                                             const QByteArray &subCode)
{
    // A written setting counts even if it is empty; the default stands in for a missing entry.
    return image.settings.value(subCode, settingData(subCode));
}

QByteArray DefaultConfiguration::heldZone(const ConfigurationImage &image,
                                          ConfigurationImage::ZoneKind kind, int number)
{
    // Unlike a setting, a zone stored as empty counts as not written.
    const QByteArray written = image.zones[kind].value(number);
    return written.isEmpty() ? zone(kind, number) : written;
}
