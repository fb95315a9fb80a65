#ifndef GENERALSECTIONS_H
#define GENERALSECTIONS_H

class SectionReader;
class SectionWriter;

namespace SafetyData {
class SafetySensorSettings;
}

// The [General] (with [FRAM]), [Sensing], [NanoSegDisplay],
// [UdpCommunication], [ReferenceMonitor] and [Auxiliary] sections.
class GeneralSections
{
public:
    static void writeGeneral(SectionWriter &writer,
                             const SafetyData::SafetySensorSettings &settings);
    // The scanner password as one bare line; an empty line when it is left out.
    static void writeFram(SectionWriter &writer, const SafetyData::SafetySensorSettings &settings,
                          bool withPassword);
    static void writeSensing(SectionWriter &writer,
                             const SafetyData::SafetySensorSettings &settings);
    static void writeNanoSegDisplay(SectionWriter &writer,
                                    const SafetyData::SafetySensorSettings &settings);
    static void writeUdpCommunication(SectionWriter &writer,
                                      const SafetyData::SafetySensorSettings &settings);
    static void writeReferenceMonitor(SectionWriter &writer,
                                      const SafetyData::SafetySensorSettings &settings);

    // [General] and [FRAM]; the general record is not reset first.
    static void readGeneral(SectionReader &reader, SafetyData::SafetySensorSettings *settings);
    static void readSensing(SectionReader &reader, SafetyData::SafetySensorSettings *settings);
    static void readNanoSegDisplay(SectionReader &reader,
                                   SafetyData::SafetySensorSettings *settings);
    static void readUdpCommunication(SectionReader &reader,
                                     SafetyData::SafetySensorSettings *settings);
    static void readReferenceMonitor(SectionReader &reader,
                                     SafetyData::SafetySensorSettings *settings);
    static void readAuxiliary(SectionReader &reader, SafetyData::SafetySensorSettings *settings);
};

#endif // GENERALSECTIONS_H
