/*
 * Stores a complete scanner profile as text in the sensor's information, then has the sensor
 * update its geometry.
 */
#include "support_scanner.h"

#include "lnxinformation.h"
#include "safetysensor.h"

void describeScanner(SafetySensor &sensor, int maxAreas, int minRange)
{
    LnxInformation *info = sensor.information();
    // 1080 steps of 360 / 1440 = 0.25 degrees span the 270, with the front step 540 midway.
    const auto set = [info](const char *key, int value) {
        info->setValue(QLatin1String(key), QString::number(value));
    };
    set("front_step", 540);
    set("num_steps", 1440);
    set("first_step", 0);
    set("last_step", 1080);
    set("field_of_view", 270);
    set("range_resolution", 1);
    set("min_range", minRange);
    set("max_range", 30000);
    set("area_max_range", 20000);
    set("max_areas", maxAreas);
    set("max_regions", 1);
    sensor.updateScanGeometry();
}
