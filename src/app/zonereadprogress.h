#ifndef ZONEREADPROGRESS_H
#define ZONEREADPROGRESS_H

class OperationProgress;
struct ZoneDataArgs;

// Shows the progress of an area read in the window's progress box, only
// while the box is visible: the first area of each kind sets the range and
// names the kind being read.
void showZoneReadProgress(OperationProgress *box, const ZoneDataArgs &args);

#endif // ZONEREADPROGRESS_H
