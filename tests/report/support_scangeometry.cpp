/*
 * Gives a sensor the scan geometry and area limits that tests need, without a real device.
 */
#include "support_scangeometry.h"

#include "lnxinformation.h"
#include "safetysensor.h"

void describeScanner(SafetySensor &sensor)
{
    LnxInformation *info = sensor.information();
    info->setValue(QStringLiteral("front_step"), QStringLiteral("540"));
    info->setValue(QStringLiteral("num_steps"), QStringLiteral("1440"));
    info->setValue(QStringLiteral("first_step"), QStringLiteral("0"));
    info->setValue(QStringLiteral("last_step"), QStringLiteral("1080"));
    info->setValue(QStringLiteral("max_areas"), QStringLiteral("32"));
    info->setValue(QStringLiteral("max_regions"), QStringLiteral("8"));
    info->setValue(QStringLiteral("field_of_view"), QStringLiteral("270"));
    // Comes last, so that the update finds the complete set of values; step 540 is the middle of 0
    // to 1080.
    sensor.updateScanGeometry();
}
