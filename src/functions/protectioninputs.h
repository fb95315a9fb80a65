#pragma once

namespace SafetyData {
class SafetySensorSettings;
}

// What a settings set says about the inputs of one protection and of the
// encoder. Every answer is false where the set lacks the record or the list
// entry asked for, so a set read from a short file never reads past its lists.
namespace ProtectionInputs {

bool mutingEnabled(const SafetyData::SafetySensorSettings &settings, int protection);
bool interlockEnabled(const SafetyData::SafetySensorSettings &settings, int protection);
// Only protections 1 and 2 (0 and 1) have hardware inputs.
bool mutingHardwareInput(const SafetyData::SafetySensorSettings &settings, int protection);
bool interlockHardwareInput(const SafetyData::SafetySensorSettings &settings, int protection);
bool encoderEnabled(const SafetyData::SafetySensorSettings &settings);
bool encoderHardwareInput(const SafetyData::SafetySensorSettings &settings);

} // namespace ProtectionInputs
