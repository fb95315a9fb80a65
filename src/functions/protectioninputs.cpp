/*
 * Answers yes-or-no questions about a settings set from its muting, interlock, sensing and encoder
 * records, keeping no state of its own. Whether a function is enabled and whether it uses a
 * hardware input are separate answers, which a caller combines as it needs.
 */
#include "protectioninputs.h"

#include "safetysensorsettings.h"

namespace {

constexpr int HardwareInputProtections = 2;

bool listEntry(const QList<bool> &list, int protection)
{
    // value() gives false for an index outside the list, so a list with one entry answers false
    // for protection 1. The bound comes first and gives false from protection 2 on, even if the
    // list has an entry there.
    return protection < HardwareInputProtections && list.value(protection, false);
}

} // namespace

namespace ProtectionInputs {

bool mutingEnabled(const SafetyData::SafetySensorSettings &settings, int protection)
{
    const MutingSetting *muting = settings.mutingSetting(protection);
    return muting && muting->enabled();
}

bool interlockEnabled(const SafetyData::SafetySensorSettings &settings, int protection)
{
    const InterlockSetting *interlock = settings.interlockSetting(protection);
    return interlock && interlock->enabled();
}

bool mutingHardwareInput(const SafetyData::SafetySensorSettings &settings, int protection)
{
    const SensingSetting *sensing = settings.sensingSetting();
    return sensing && listEntry(sensing->mutingHardwareInputUsed(), protection);
}

bool interlockHardwareInput(const SafetyData::SafetySensorSettings &settings, int protection)
{
    const SensingSetting *sensing = settings.sensingSetting();
    return sensing && listEntry(sensing->interlockHardwareInputUsed(), protection);
}

bool encoderEnabled(const SafetyData::SafetySensorSettings &settings)
{
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    return encoder && encoder->enabled();
}

bool encoderHardwareInput(const SafetyData::SafetySensorSettings &settings)
{
    const EncoderInputSetting *encoder = settings.encoderInputSetting();
    return encoder && encoder->hardwareInputUsed();
}

} // namespace ProtectionInputs
