#include "defaultconfiguration.h"

namespace {

constexpr int TextLength = 128;
constexpr int Areas = 176;

QByteArray text(const QByteArray &value)
{
    return value.rightJustified(TextLength, ' ');
}

QByteArray twoDigits(int code)
{
    return QByteArray::number(code, 16).toUpper().rightJustified(2, '0');
}

// An outline at distance millimetres over the middle of the field, with
// vertices at its two ends.
QByteArray arcPoints(int distance)
{
    const QByteArray empty = "0000";
    const QByteArray plain = QByteArray::number(distance, 16).toUpper().rightJustified(4, '0');
    const QByteArray vertex = QByteArray::number(distance | 0x8000, 16).toUpper();
    QByteArray points;
    for (int step = 0; step < ConfigurationImage::StepCount; ++step) {
        if (step < 180 || step > 900)
            points += empty;
        else if (step == 180 || step == 900)
            points += vertex;
        else
            points += plain;
    }
    return points;
}

QByteArray commentBlock(int firstArea)
{
    QByteArray block;
    for (int area = firstArea + 1; area <= firstArea + 32; ++area) {
        if (area > Areas)
            block += QByteArray(TextLength, '0');
        else
            block += text(area == 1 ? QByteArray("Default area") : QByteArray());
    }
    return block;
}

} // namespace

QList<QByteArray> DefaultConfiguration::settingSubCodes()
{
    QList<QByteArray> codes = {"00", "01", "02", "03", "04", "06", "07"};
    for (int code = 0x08; code <= 0x0D; ++code)
        codes.append(twoDigits(code));
    codes.append("10");
    for (int code = 0x19; code <= 0x29; ++code)
        codes.append(twoDigits(code));
    codes.append("18");
    return codes;
}

QByteArray DefaultConfiguration::settingData(const QByteArray &subCode)
{
    const int code = subCode.toInt(nullptr, 16);
    if (subCode == "00") // width 70, delay code 4, one area, all else off
        return "46"
               "04"
               "0"
               "0"
               "01"
               "00"
               "00"
               "00"
               "0000"
               "0000";
    if (subCode == "01") // area 1: one protection and one warning region
        return QByteArray("01").repeated(Areas) + "01" + QByteArray("00").repeated(Areas - 1)
               + QByteArray("00").repeated(Areas);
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
    if (subCode == "04") // restart interlock, shortest delay
        return QByteArray("00010022").repeated(8);
    if (subCode == "06")
        return QByteArray("0000"
                          "0022"
                          "07D0"
                          "07D0")
            .repeated(8);
    if (subCode == "07")
        return text("Emulated scanner") + text("2026-12-14") + text("zonewright-emulator");
    if (code >= 0x08 && code <= 0x0D)
        return commentBlock((code - 0x08) * 32);
    if (subCode == "10")
        return "00" + QByteArray(Areas * 20, 'F');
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
        return QByteArray("7FFF").repeated(4 * Areas);
    return QByteArray();
}

QByteArray DefaultConfiguration::zone(ConfigurationImage::ZoneKind kind, int number)
{
    if (number >= zoneCount(kind))
        return QByteArray(ConfigurationImage::ZoneDataLength, '0')
               + ConfigurationImage::emptyPoints();
    const QByteArray totals = "0101";
    if (kind == ConfigurationImage::Protection)
        return totals + "0009" + arcPoints(1000);
    return totals + "0009" + arcPoints(2000);
}

QByteArray DefaultConfiguration::referenceZone(int variant)
{
    const QByteArray points = ConfigurationImage::emptyPoints();
    return variant == 0 ? QByteArray(ConfigurationImage::ReferenceCentreDataLength, '0') + points
                        : points;
}

int DefaultConfiguration::zoneCount(ConfigurationImage::ZoneKind kind)
{
    return kind == ConfigurationImage::Muting ? 0 : 1;
}
