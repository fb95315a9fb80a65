#ifndef SUPPORT_SCANNER_H
#define SUPPORT_SCANNER_H

class SafetySensor;

// Gives the sensor the information a scanner profile carries: a 270° field
// of 1081 steps of 0.25°, ranges of 30 m (20 m for areas) from minRange,
// that many areas and one region per new area.
void describeScanner(SafetySensor &sensor, int maxAreas, int minRange);

#endif // SUPPORT_SCANNER_H
