#ifndef ENCODERREPLYDECODER_H
#define ENCODERREPLYDECODER_H

#include <QByteArray>

class EncoderInputSetting;

// Decodes the encoder-input replies: the basic block ("19"), which resets
// the record and rebuilds its 32 patterns, and the sixteen speed groups
// ("1A" to "29"), each filling four patterns according to the pattern
// types that the basic block set.
class EncoderReplyDecoder
{
public:
    static constexpr int PatternCount = 32;
    static constexpr int PatternsPerGroup = 4;
    static constexpr int LowGroupCount = 8;
    static constexpr int LastGroup = 2 * LowGroupCount;
    static constexpr int SpeedAreaCount = 176;
    // A speed field that carries no speed.
    static constexpr int NoSpeed = 0x7FFF;

    static void decodeBasic(const QByteArray &payload, EncoderInputSetting *encoder);

    // Group 1 to 8 carries low speeds, 9 to 16 high speeds, of the four
    // patterns from firstPattern on. A pattern that does not exist, or whose
    // type is neither static nor encoder input, only consumes its fields.
    static void decodeSpeedGroup(const QByteArray &payload, int group, int firstPattern,
                                 EncoderInputSetting *encoder);
};

#endif // ENCODERREPLYDECODER_H
