/*
 * Constructing the settings also runs the registration of measurement meta types.
 */
#include "sdcardsettings.h"

#include "measurementmetatypes.h"

SDCardSettings::SDCardSettings()
{
    registerMeasurementMetaTypes();
}
