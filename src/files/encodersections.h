#ifndef ENCODERSECTIONS_H
#define ENCODERSECTIONS_H

class EncoderPatternSetting;
class QString;
class SectionReader;
class SectionWriter;

namespace SafetyData {
class SafetySensorSettings;
}

// The [EncoderInput] section (flags, pulse counts and one record line per
// pattern) and the [AreaSequence] section (one record line per destination).
class EncoderSections
{
public:
    static void writeEncoderInput(SectionWriter &writer,
                                  const SafetyData::SafetySensorSettings &settings);
    static void writeAreaSequence(SectionWriter &writer,
                                  const SafetyData::SafetySensorSettings &settings);

    static void readEncoderInput(SectionReader &reader, SafetyData::SafetySensorSettings *settings);
    static void readAreaSequence(SectionReader &reader, SafetyData::SafetySensorSettings *settings);

    // One pattern line: the defaults, changed by the items the line carries.
    static EncoderPatternSetting readPattern(const QString &line);
};

#endif // ENCODERSECTIONS_H
