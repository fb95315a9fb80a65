#ifndef PROTECTIONSECTIONS_H
#define PROTECTIONSECTIONS_H

class SectionReader;
class SectionWriter;

namespace SafetyData {
class SafetySensorSettings;
}

// The [Interlock] and [Muting] sections: protection channels 0 to 4 and the
// hardware-input flags of channels 0 and 1, which these sections decide.
class ProtectionSections
{
public:
    static constexpr int channelCount = 5;
    static constexpr int hardwareInputCount = 2;

    static void writeInterlock(SectionWriter &writer,
                               const SafetyData::SafetySensorSettings &settings);
    static void writeMuting(SectionWriter &writer,
                            const SafetyData::SafetySensorSettings &settings);

    // Neither reader resets the records; both replace the sensing record's
    // hardware-input list with the flags read (empty when there are none).
    static void readInterlock(SectionReader &reader, SafetyData::SafetySensorSettings *settings);
    static void readMuting(SectionReader &reader, SafetyData::SafetySensorSettings *settings);
};

#endif // PROTECTIONSECTIONS_H
