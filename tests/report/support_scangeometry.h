#pragma once

class SafetySensor;

// Describes a 270° scanner at quarter degrees to the sensor: 1440 steps a
// turn, straight ahead at 540, steps 0 to 1080, 32 areas of 8 regions.
void describeScanner(SafetySensor &sensor);
