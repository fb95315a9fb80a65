#ifndef UNEDITEDRECORDS_H
#define UNEDITEDRECORDS_H

#include "safetysensorsettings.h"

// The values of a settings set that no editor page shows: the UDP subnet
// mask and gateway, the interlock and muting records beyond the five
// protections the pages edit, and the IP address, auxiliary output and
// laser-off records. The editor keeps them from the set it loaded and puts
// them back into every set it collects, so that a configuration read or
// opened, edited and then written or saved still carries them. It keeps as
// well the values the pages show only at times (hidden protections, encoder
// input off, the sensing values whose editors the sensor profile describes),
// for the exchange to put back while they are not shown.
class UneditedRecords
{
public:
    // Records the pages edit, from the first channel.
    static constexpr int EditedChannels = 5;

    UneditedRecords();

    // Copies the unedited values of settings; defaults when there is none.
    // A value of a list the scanner knows by codes that has no code is kept
    // as the row a write carries in its place.
    void keep(const SafetyData::SafetySensorSettings *settings);
    // Back to the defaults.
    void reset();
    // Writes the kept values into settings, each record through its own
    // setters.
    void restoreInto(SafetyData::SafetySensorSettings *settings) const;

    // Copies every stored property of one record into another of its kind.
    static void copyRecord(const QObject *from, QObject *to);

    // The values of records the pages edit only while they show them: the
    // interlock and muting records of a protection the Function page
    // hides, and the encoder values while encoder input is off. Each writes
    // the record's values as the set kept came, its switch aside.
    void restoreHiddenProtection(int channel, SafetyData::SafetySensorSettings *settings) const;
    void restoreEncoderValues(EncoderInputSetting *encoder) const;

    // The sensing values whose editors come from the sensor profile's
    // descriptors, as the set kept came: without the descriptor the page
    // has no editor and no value of its own for them.
    int minimumDetectionWidth() const;
    int auxOutput1() const;
    int auxOutput2() const;
    // The same for a protection's start/restart mode.
    int startRestartMode(int channel) const;

private:
    SafetyData::SafetySensorSettings m_kept;
};

#endif // UNEDITEDRECORDS_H
