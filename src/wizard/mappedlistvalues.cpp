/*
 * Checks and repairs the settings whose lists are sent as codes. One template walks over these
 * values and hands each to a visitor with its getter, setter and list, so the check and the repair
 * cover the same values. A new mapped value has to be added to that walk only.
 */
#include "mappedlistvalues.h"

#include "safetycommandgenerator_t05.h"

using SafetyData::SafetySensorSettings;

namespace {

using Generator = SafetyCommandGenerator_t05;

// Calls visit(record, getter, setter, list) for every mapped value of the
// set; Settings is the set, const or not.
template<typename Settings, typename Visit>
void forEachMappedValue(Settings &settings, Visit visit)
{
    // Null records are skipped here and in both loops below, so a missing record counts as having
    // no bad value.
    if (auto *sensing = settings.sensingSetting())
        visit(sensing, &SensingSetting::areaInputDelay, &SensingSetting::setAreaInputDelay,
              Generator::InputDelayList);
    for (auto *interlock : settings.interlockSettings()) {
        if (interlock)
            visit(interlock, &InterlockSetting::delay, &InterlockSetting::setDelay,
                  Generator::InterlockDelayList);
    }
    for (auto *muting : settings.mutingSettings()) {
        if (!muting)
            continue;
        visit(muting, &MutingSetting::inputTimeDifference, &MutingSetting::setInputTimeDifference,
              Generator::MutingInputTimeList);
        visit(muting, &MutingSetting::maximumMutingPeriod, &MutingSetting::setMaximumMutingPeriod,
              Generator::MutingPeriodList);
        visit(muting, &MutingSetting::maximumOverridePeriod,
              &MutingSetting::setMaximumOverridePeriod, Generator::OverridePeriodList);
    }
}

} // namespace

namespace MappedListValues {

bool anyWithoutCode(const SafetySensorSettings &settings)
{
    bool found = false;
    forEachMappedValue(settings, [&found](const auto *record, auto get, auto, auto list) {
        const int value = (record->*get)();
        // A value has a code exactly when writtenValue gives it back unchanged; one differing
        // value is enough, and later ones cannot clear the flag.
        found = found || Generator::writtenValue(list, value) != value;
    });
    return found;
}

void fitToCodes(SafetySensorSettings &settings)
{
    // Every value is set again, but one that has a code gets the same value back.
    forEachMappedValue(settings, [](auto *record, auto get, auto set, auto list) {
        (record->*set)(Generator::writtenValue(list, (record->*get)()));
    });
}

} // namespace MappedListValues
