#ifndef MAPPEDLISTVALUES_H
#define MAPPEDLISTVALUES_H

#include "safetysensorsettings.h"

// The values of a settings set whose lists the scanner knows by codes (area
// input delay, interlock delay, muting input time, muting and override
// periods), held as list rows or kept scanner codes. A value that is
// neither, such as an index beyond its list in a damaged project file, has
// no code: a write carries the code of the list's first row in its place.
namespace MappedListValues {

// Whether any value of the set has no code.
bool anyWithoutCode(const SafetyData::SafetySensorSettings &settings);
// Gives every value without a code the row written in its place.
void fitToCodes(SafetyData::SafetySensorSettings &settings);

} // namespace MappedListValues

#endif // MAPPEDLISTVALUES_H
