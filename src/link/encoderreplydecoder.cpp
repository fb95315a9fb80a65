/*
 * Rebuilds the encoder patterns from two kinds of reply that depend on each other. decodeBasic
 * starts from fresh patterns and sets their types; decodeSpeedGroup then works on a copy of the
 * record's patterns, reads the speed fields of four of them, hands the fields to applyStatic or
 * applyEncoder by type, and stores the copy back. The basic block must therefore come first, and
 * for encoder patterns the low group must come before the high one, which only fills bands that
 * exist.
 */
#include "encoderreplydecoder.h"

#include "encoderinputsetting.h"
#include "replyfieldreader.h"

#include <QPair>
#include <algorithm>

namespace {

// An unknown type value becomes NotUsed, so the speed groups pass over such a pattern.
UseType useType(int value)
{
    switch (value) {
    case StaticInput:
        return StaticInput;
    case EncoderInput:
        return EncoderInput;
    default:
        return NotUsed;
    }
}

// The (area, speed) pairs of the 176 speed fields of one pattern that carry
// a speed, in area order.
QVector<QPair<int, qint32>> readSpeedFields(ReplyFieldReader &reader)
{
    QVector<QPair<int, qint32>> fields;
    for (int area = 0; area < EncoderReplyDecoder::SpeedAreaCount; ++area) {
        const qint32 speed = reader.signedHex(4);
        // The area number is the field's position, so a field without a speed still counts: speeds
        // in fields 2 and 5 give areas 2 and 5.
        if (speed != EncoderReplyDecoder::NoSpeed)
            fields.append({area, speed});
    }
    return fields;
}

// A static pattern keeps one speed per direction, so with several filled fields the last one wins,
// which is the highest area.
void applyStatic(EncoderPatternSetting &pattern, const QVector<QPair<int, qint32>> &fields,
                 bool low)
{
    for (const auto &field : fields) {
        if (low) {
            pattern.setStaticArea(field.first);
            pattern.setFromSpeed1(field.second);
        } else {
            pattern.setToSpeed1(field.second);
        }
    }
}

// Low speeds: bands in ascending speed order, each with the area whose
// field holds its speed; missing bands are added. High speeds: the upper
// ends of the existing bands, in ascending order.
void applyEncoder(EncoderPatternSetting &pattern, const QVector<QPair<int, qint32>> &fields,
                  bool low)
{
    QVector<qint32> sorted;
    for (const auto &field : fields)
        sorted.append(field.second);
    std::sort(sorted.begin(), sorted.end());

    QVector<EncoderSpeedArgs> speeds = pattern.speeds();
    // For low speeds, the pairs (2, 300) and (5, 100) sort to 100, 300: band 0 gets speed 100 with
    // area 5, band 1 gets 300 with area 2.
    for (int j = 0; j < sorted.size(); ++j) {
        const qint32 speed = sorted.at(j);
        if (!low) {
            if (j < speeds.size())
                speeds[j].highSpeed = speed;
            continue;
        }
        // Finds the first area with this speed, so two areas with equal speeds both yield bands
        // for the lower area.
        const auto holder
            = std::find_if(fields.cbegin(), fields.cend(),
                           [speed](const auto &field) { return field.second == speed; });
        const int area = holder->first;
        if (j < speeds.size()) {
            speeds[j].lowSpeed = speed;
            speeds[j].selectArea = area;
        } else {
            speeds.append(EncoderSpeedArgs(speed, 0, area));
        }
    }
    pattern.setSpeeds(speeds);
}

} // namespace

void EncoderReplyDecoder::decodeBasic(const QByteArray &payload, EncoderInputSetting *encoder)
{
    if (!encoder)
        return;
    ReplyFieldReader reader(payload);
    encoder->init();
    encoder->setEnabled(reader.flag(2));
    // The field is inverted: 0 means that the hardware input is used.
    encoder->setHardwareInputUsed(reader.hex(2) == 0);
    const int pulse1 = reader.hex(4);
    const int pulse2 = reader.hex(4);
    encoder->setEncoderPulse(QList<int>{pulse1, pulse2});
    encoder->setErrorTolerance(reader.hex(2));
    reader.skip(2);

    // The block holds one attribute for all 32 patterns before the next attribute starts, so the
    // loops below cannot be merged or reordered.
    QVector<EncoderPatternSetting> patterns(PatternCount);
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setCheckSpeed(reader.flag(2));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setType(useType(reader.hex(2)));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setStaticArea(reader.hex(2));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setCheckIndepend(reader.flag(2));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setFromSpeed2(reader.signedHex(4));
    for (EncoderPatternSetting &pattern : patterns)
        pattern.setToSpeed2(reader.signedHex(4));
    encoder->setPatterns(patterns);
}

void EncoderReplyDecoder::decodeSpeedGroup(const QByteArray &payload, int group, int firstPattern,
                                           EncoderInputSetting *encoder)
{
    if (!encoder || group < 1 || group > LastGroup)
        return;
    const bool low = group <= LowGroupCount;
    ReplyFieldReader reader(payload);
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    for (int p = firstPattern; p < firstPattern + PatternsPerGroup; ++p) {
        // Reading has to precede the index check, or the next pattern would start at this one's
        // fields.
        const QVector<QPair<int, qint32>> fields = readSpeedFields(reader);
        if (p < 0 || p >= patterns.size())
            continue;
        EncoderPatternSetting &pattern = patterns[p];
        if (pattern.type() == StaticInput)
            applyStatic(pattern, fields, low);
        else if (pattern.type() == EncoderInput)
            applyEncoder(pattern, fields, low);
    }
    encoder->setPatterns(patterns);
}
