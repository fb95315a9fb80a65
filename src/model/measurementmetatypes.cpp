#include "measurementmetatypes.h"

#include "measurementresponse.h"
#include "safetylogdata.h"
#include "safetyoperatingstatus.h"
#include "sdcardsettings.h"

#include <QMetaType>

void registerMeasurementMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<ScanGeometry>("ScanGeometry");
        qRegisterMetaType<MeasurementResponse>("MeasurementResponse");
        qRegisterMetaType<SafetyData::SafetyOperatingStatus>("SafetyData::SafetyOperatingStatus");
        // Signals declared inside the namespace name the type without it.
        qRegisterMetaType<SafetyData::SafetyOperatingStatus>("SafetyOperatingStatus");
        qRegisterMetaType<SafetyLogData>("SafetyLogData");
        qRegisterMetaType<SDCardSettings>("SDCardSettings");
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

// Also at start-up, so that string-based connections made before the first
// value exists find the names.
const bool registeredAtStart = (registerMeasurementMetaTypes(), true);

} // namespace
