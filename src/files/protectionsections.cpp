/*
 * Writes and reads the interlock and muting sections of the configuration file, which hold
 * numbered channels in one flat list of keys. Both directions build their keys from the same
 * helpers and names, so what is written is found again. Reading goes through readChannels, which
 * matches the keys and hands the values to callbacks that set the channel records. The
 * hardware-input flags take another path: they are kept as lists in the sensing setting, not in
 * the channel records.
 */
#include "protectionsections.h"

#include "projectfilenames.h"
#include "safetysensorsettings.h"
#include "sectionreader.h"
#include "sectionwriter.h"
#include "valuehelpers.h"

#include <functional>

using ProjectFileNames::keyName;
using ProjectFileNames::sectionHeader;
using SafetyData::SafetySensorSettings;

namespace {

// These names are used for writing and for matching on reading, so a changed text no longer fits
// the files already saved.
const QString mutingPrefix = QStringLiteral("MUTING");
const QString hardwareInputField = QStringLiteral("UseHardwareInput");
const QString inputSequenceField = QStringLiteral("MutingInputSequence");
const QString timeDifferenceField = QStringLiteral("TimeDifferenceBetweenInputs");
const QString mutingPeriodField = QStringLiteral("MaximumMutingPeriod");
const QString overridePeriodField = QStringLiteral("MaximumOverridePeriod");

// Channels are numbered from 0 in the file, so the second interlock channel has the key
// "INTERLOCK1", which alone carries its enabled flag.
QString channelKey(const QString &prefix, int channel)
{
    return prefix + QString::number(channel);
}

// One space separates channel and field, as in "MUTING0 MaximumMutingPeriod". The reader tests
// only the start and the end of such a key.
QString fieldKey(const QString &prefix, int channel, const QString &field)
{
    return channelKey(prefix, channel) + QLatin1Char(' ') + field;
}

// One integer field of a channel record, read from keys that end with the
// field's name.
struct ChannelField
{
    // Compared with the end of a key, so no field's name may end with another's: a key would then
    // set both fields.
    QString name;
    // Called during the reading, once for each channel that the key matches, with the value
    // already parsed as an integer.
    std::function<void(int channel, int value)> apply;
};

// Reads a channel section. The tests follow the file format's own rules:
// an enabled key is the prefix and one digit (exactly enabledKeyLength
// characters); a field key belongs to every channel n whose prefix plus n
// begins it, so "INTERLOCK12 Delay" sets channel 1; hardware-input flags of
// channels 0 and 1 are taken in file order.
QList<bool> readChannels(SectionReader &reader, const QString &header, const QString &prefix,
                         const std::function<void(int channel, bool enabled)> &setEnabled,
                         const QList<ChannelField> &fields)
{
    // For "INTERLOCK" this is 9 + 1 = 10, the length of "INTERLOCK1". "INTERLOCK12" has 11
    // characters and is not taken as an enabled key.
    const int enabledKeyLength = prefix.size() + 1;
    QList<bool> hardwareFlags;
    for (const auto &[key, value] : reader.keyValues(header)) {
        if (!key.startsWith(prefix))
            continue;
        if (key.size() == enabledKeyLength) {
            for (int n = 0; n < ProtectionSections::channelCount; ++n) {
                // Since the length leaves room for one character after the prefix, at most one
                // channel matches. Another character there, as in "INTERLOCKx", sets nothing.
                if (key.endsWith(QString::number(n)))
                    setEnabled(n, SectionReader::parseBool(value));
            }
        }
        // The number of flags follows the lines found, not the channels: a section without such
        // lines leaves the list empty.
        if (key.endsWith(hardwareInputField)) {
            for (int n = 0; n < ProtectionSections::hardwareInputCount; ++n) {
                if (key.startsWith(channelKey(prefix, n))) {
                    hardwareFlags.append(SectionReader::parseBool(value));
                    // One line adds at most one flag; going on could append the same value again
                    // for another channel.
                    break;
                }
            }
        }
        for (const ChannelField &field : fields) {
            // Keys that fit no field are passed over without an error, so unknown entries in a
            // section do not stop the reading.
            if (!key.endsWith(field.name))
                continue;
            for (int n = 0; n < ProtectionSections::channelCount; ++n) {
                if (key.startsWith(channelKey(prefix, n)))
                    field.apply(n, SectionReader::parseInt(value));
            }
        }
    }
    return hardwareFlags;
}

} // namespace

void ProtectionSections::writeInterlock(SectionWriter &writer, const SafetySensorSettings &settings)
{
    const QString prefix = keyName(QStringLiteral("interlock"));
    // The flags come from the sensing setting and are indexed by channel number, while the other
    // values come from each channel's own record.
    const QList<bool> hardwareFlags = settings.sensingSetting()->interlockHardwareInputUsed();
    // The header is written even when no channel follows, so the section is present in the file.
    writer.writeLine(sectionHeader(QStringLiteral("interlock")));
    for (int i = 0; i < channelCount; ++i) {
        const InterlockSetting *interlock = settings.interlockSetting(i);
        // A channel without a record leaves no line at all, and the later channels keep their own
        // numbers.
        if (!interlock)
            continue;
        writer.writeFlag(channelKey(prefix, i), interlock->enabled());
        // Only the first channels have a hardware input. Channel 0 therefore gets "INTERLOCK0",
        // "INTERLOCK0 UseHardwareInput", "INTERLOCK0 StartRestartMode" and "INTERLOCK0 Delay",
        // while the channels from hardwareInputCount on go without the second.
        if (i < hardwareInputCount)
            writer.writeFlag(fieldKey(prefix, i, hardwareInputField), flagAt(hardwareFlags, i));
        writer.writeKey(fieldKey(prefix, i, keyName(QStringLiteral("startRestartMode"))),
                        int(interlock->startRestartMode()));
        writer.writeKey(fieldKey(prefix, i, keyName(QStringLiteral("delay"))), interlock->delay());
    }
}

// Has the same layout as the interlock section, but with four numeric fields for each channel and
// names taken from the constants above instead of the key table.
void ProtectionSections::writeMuting(SectionWriter &writer, const SafetySensorSettings &settings)
{
    const QList<bool> hardwareFlags = settings.sensingSetting()->mutingHardwareInputUsed();
    writer.writeLine(sectionHeader(QStringLiteral("muting")));
    for (int i = 0; i < channelCount; ++i) {
        const MutingSetting *muting = settings.mutingSetting(i);
        if (!muting)
            continue;
        writer.writeFlag(channelKey(mutingPrefix, i), muting->enabled());
        if (i < hardwareInputCount)
            writer.writeFlag(fieldKey(mutingPrefix, i, hardwareInputField),
                             flagAt(hardwareFlags, i));
        writer.writeKey(fieldKey(mutingPrefix, i, inputSequenceField), muting->inputSequence());
        writer.writeKey(fieldKey(mutingPrefix, i, timeDifferenceField),
                        muting->inputTimeDifference());
        writer.writeKey(fieldKey(mutingPrefix, i, mutingPeriodField),
                        muting->maximumMutingPeriod());
        writer.writeKey(fieldKey(mutingPrefix, i, overridePeriodField),
                        muting->maximumOverridePeriod());
    }
}

void ProtectionSections::readInterlock(SectionReader &reader, SafetySensorSettings *settings)
{
    const auto record = [settings](int channel) { return settings->interlockSetting(channel); };
    // The callbacks hold references to the local record helper, which is sound because the list is
    // used up within this call. They must not be stored for later.
    const QList<ChannelField> fields{
            {keyName(QStringLiteral("startRestartMode")),
             [&](int n, int value) { record(n)->setStartRestartMode(value); }},
            {keyName(QStringLiteral("delay")),
             [&](int n, int value) { record(n)->setDelay(value); }},
    };
    const QList<bool> flags = readChannels(
            reader, sectionHeader(QStringLiteral("interlock")),
            keyName(QStringLiteral("interlock")),
            [&](int n, bool enabled) { record(n)->setEnabled(enabled); }, fields);
    // Replaces the whole list once the section has been read, so flags set before do not mix with
    // those of the file.
    settings->sensingSetting()->setInterlockHardwareInputUsed(flags);
}

void ProtectionSections::readMuting(SectionReader &reader, SafetySensorSettings *settings)
{
    const auto record = [settings](int channel) { return settings->mutingSetting(channel); };
    // Each name is the constant that writeMuting uses, so a field added there needs an entry here
    // to be read back.
    const QList<ChannelField> fields{
            {inputSequenceField, [&](int n, int value) { record(n)->setInputSequence(value); }},
            {timeDifferenceField,
             [&](int n, int value) { record(n)->setInputTimeDifference(value); }},
            {mutingPeriodField,
             [&](int n, int value) { record(n)->setMaximumMutingPeriod(value); }},
            {overridePeriodField,
             [&](int n, int value) { record(n)->setMaximumOverridePeriod(value); }},
    };
    const QList<bool> flags = readChannels(
            reader, sectionHeader(QStringLiteral("muting")), mutingPrefix,
            [&](int n, bool enabled) { record(n)->setEnabled(enabled); }, fields);
    // The channel records were already set during the reading; only the collected flags are left
    // to hand over.
    settings->sensingSetting()->setMutingHardwareInputUsed(flags);
}
