/*
 * Compares two sets of sensor settings, as handed over and as shown, and returns a translated line
 * for each difference it finds. describe goes through the protections first, with interlock before
 * muting, and then through the settings that exist once per sensor. Two local lambdas write the
 * plain lines, one for changed numbers and one for on/off switches; interlock and muting get their
 * own wording when another setting explains the change. A record that is null on either side is
 * left out. Neither set is modified, and an empty list means that no difference was found.
 */
#include "settingalterations.h"

#include <functional>

using SafetyData::SafetySensorSettings;

namespace {

// Holds a pointer to a getter and calls it on a record, so one loop can read different fields of
// the same record type.
template<typename Record>
using IntField = std::function<int(const Record &)>;

// Pairs a getter with the name that the user reads. To have another numeric field compared, add an
// entry to the matching table in describe.
template<typename Record>
struct NamedField
{
    QString name;
    IntField<Record> value;
};

} // namespace

QString SettingAlterations::heading()
{
    return tr("The settings read cannot be shown as they are. The editor changed them:");
}

// protections is the number of leading protections whose switches are compared. With 1, channel 0
// is checked for switches and values, and the channels after it for values only.
QStringList SettingAlterations::describe(const SafetySensorSettings &handed,
                                         const SafetySensorSettings &shown, int protections)
{
    QStringList lines;
    // Equal values add nothing. The name is filled in first, so it must not contain a %-number of
    // its own, or the next arg call would fill that one instead. A change from 7 to 5 reads "the
    // value 7 is not in the list; it was changed to 5".
    const auto changedValue = [&lines](const QString &name, int from, int to) {
        if (from != to)
            lines << tr("%1: the value %2 is not in the list; it was changed to %3.")
                         .arg(name)
                         .arg(from)
                         .arg(to);
    };
    const auto switched = [&lines](const QString &name, bool from, bool to) {
        if (from != to)
            lines << (to ? tr("%1 was switched on.") : tr("%1 was switched off.")).arg(name);
    };

    const EncoderInputSetting *handedEncoder = handed.encoderInputSetting();
    const EncoderInputSetting *shownEncoder = shown.encoderInputSetting();
    // The encoder input explains a lost muting only if it was on before and stayed on, so both
    // sides must have it enabled.
    const bool encoderOn
        = handedEncoder && shownEncoder && handedEncoder->enabled() && shownEncoder->enabled();
    // True when any of the compared protections still has muting on in the shown settings. It
    // covers all of them because muting on one protection can be the reason for a lost interlock
    // on another.
    bool mutingShown = false;
    for (int channel = 0; channel < protections; ++channel) {
        const MutingSetting *muting = shown.mutingSetting(channel);
        mutingShown = mutingShown || (muting && muting->enabled());
    }

    // Built on each call and not kept as static data, so that tr gives the names in the current
    // language.
    const NamedField<InterlockSetting> interlockFields[] = {
        {tr("restart mode"), &InterlockSetting::startRestartMode},
        {tr("interlock delay"), &InterlockSetting::delay},
    };
    const NamedField<MutingSetting> mutingFields[] = {
        {tr("muting input sequence"), &MutingSetting::inputSequence},
        {tr("muting input time difference"), &MutingSetting::inputTimeDifference},
        {tr("maximum muting period"), &MutingSetting::maximumMutingPeriod},
        {tr("maximum override period"), &MutingSetting::maximumOverridePeriod},
    };
    for (int channel = 0; channel < SafetySensorSettings::ProtectionCount; ++channel) {
        // Channels count from 0, the protections in the messages from 1.
        const int number = channel + 1;
        // The pages switch only the protections they edit; a value of any
        // record may have been changed to one the scanner has a code for.
        const bool switchable = channel < protections;
        const InterlockSetting *fromInterlock = handed.interlockSetting(channel);
        const InterlockSetting *toInterlock = shown.interlockSetting(channel);
        const MutingSetting *fromMuting = handed.mutingSetting(channel);
        const MutingSetting *toMuting = shown.mutingSetting(channel);
        if (fromInterlock && toInterlock && switchable) {
            // The conflict wording depends on this protection's own muting. If protection 1 loses
            // its interlock and had muting on itself, the two are said to exclude each other; if
            // muting is on just for protection 2, the second text is used.
            if (fromInterlock->enabled() && !toInterlock->enabled() && mutingShown) {
                lines << (fromMuting && fromMuting->enabled()
                              ? tr("Protection %1: interlock and muting cannot both be on; "
                                   "interlock was switched off.")
                              : tr("Protection %1: interlock cannot be on while muting is on; "
                                   "interlock was switched off."))
                             .arg(number);
            } else if (fromInterlock->enabled() != toInterlock->enabled()) {
                lines << (toInterlock->enabled() ? tr("Protection %1: interlock was switched on.")
                                                 : tr("Protection %1: interlock was switched off."))
                             .arg(number);
            }
        }
        // Values are compared apart from the switches, so a changed delay is listed even if the
        // interlock is off or the protection is not switchable.
        if (fromInterlock && toInterlock) {
            for (const auto &field : interlockFields)
                changedValue(tr("Protection %1: %2").arg(number).arg(field.name),
                             field.value(*fromInterlock), field.value(*toInterlock));
        }
        if (fromMuting && toMuting && switchable) {
            // Muting switched off while the encoder input stays on gets the reason in its line.
            // Any other change of the switch gets a plain line, so one change is not reported
            // twice.
            if (fromMuting->enabled() && !toMuting->enabled() && encoderOn) {
                lines << tr("Protection %1: muting cannot be on while the encoder input is on; "
                            "muting was switched off.")
                             .arg(number);
            } else if (fromMuting->enabled() != toMuting->enabled()) {
                lines << (toMuting->enabled() ? tr("Protection %1: muting was switched on.")
                                              : tr("Protection %1: muting was switched off."))
                             .arg(number);
            }
        }
        // The inner text is complete before changedValue sees it: "Protection %1: %2" becomes, for
        // example, "Protection 2: maximum muting period" and then serves as the name.
        if (fromMuting && toMuting) {
            for (const auto &field : mutingFields)
                changedValue(tr("Protection %1: %2").arg(number).arg(field.name),
                             field.value(*fromMuting), field.value(*toMuting));
        }
    }

    // These fields have no protection number, so the field name alone starts the line.
    if (const SensingSetting *from = handed.sensingSetting()) {
        if (const SensingSetting *to = shown.sensingSetting()) {
            const NamedField<SensingSetting> sensingFields[] = {
                {tr("Minimum detection width"), &SensingSetting::minimumDetectionWidth},
                {tr("Area input delay"), &SensingSetting::areaInputDelay},
                {tr("Auxiliary output 1"), &SensingSetting::auxOutput1},
                {tr("Auxiliary output 2"), &SensingSetting::auxOutput2},
            };
            for (const auto &field : sensingFields)
                changedValue(field.name, field.value(*from), field.value(*to));
        }
    }
    // Reported after the protections, although encoderOn has already used the same two records
    // above.
    if (handedEncoder && shownEncoder)
        switched(tr("Encoder input"), handedEncoder->enabled(), shownEncoder->enabled());
    if (const AreaSequenceSetting *from = handed.areaSequenceSetting()) {
        if (const AreaSequenceSetting *to = shown.areaSequenceSetting())
            switched(tr("Area sequence"), from->isEnabled(), to->isEnabled());
    }
    if (const ReferenceMonitorSetting *from = handed.referenceMonitorSetting()) {
        if (const ReferenceMonitorSetting *to = shown.referenceMonitorSetting())
            switched(tr("Reference monitor"), from->enabled(), to->enabled());
    }
    if (const NanoSegDisplaySetting *from = handed.nanoSegDisplaySetting()) {
        if (const NanoSegDisplaySetting *to = shown.nanoSegDisplaySetting())
            switched(tr("Upside down configuration"), from->enabled(), to->enabled());
    }
    if (const UdpCommunicationSetting *from = handed.udpCommunicationSetting()) {
        if (const UdpCommunicationSetting *to = shown.udpCommunicationSetting()) {
            changedValue(tr("UDP communication mode"), from->communicationModeIndex(),
                         to->communicationModeIndex());
            // Both sides are converted to int because changedValue compares and prints ints.
            changedValue(tr("UDP data type"), int(from->communicationData()),
                         int(to->communicationData()));
        }
    }
    return lines;
}
