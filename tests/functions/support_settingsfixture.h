#pragma once

#include <QStringList>

namespace SafetyData {
class SafetySensorSettings;
}

// Settings fixtures written as short words, so that a table row reads as the
// case it describes:
//   "muting2", "interlock1"     enable that protection's record (1-based)
//   "mutingHw=10"               the muting hardware-input list, one digit per
//   "interlockHw=1"             entry (a short list is allowed)
//   "encoder", "encoderHw"      encoder input on, through hardware inputs
//   "aux1=3", "aux2=4"          auxiliary output functions
//   "noMutingRecords"           the set holds no muting records
void applyFeatures(SafetyData::SafetySensorSettings &settings, const QStringList &features);
