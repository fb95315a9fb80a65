#pragma once

namespace SafetyData {
class SafetySensorSettings;
}

// The configuration a report page shows before it is given one: the
// defaults, with today's date and "Undefined" for the product and user.
namespace ReportPlaceholderSettings {

constexpr int PatternCount = 8;
constexpr int VelocityEntries = 128;
constexpr int AreaRows = 128;

void apply(SafetyData::SafetySensorSettings *settings);

} // namespace ReportPlaceholderSettings
