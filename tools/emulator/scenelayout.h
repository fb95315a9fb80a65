#ifndef SCENELAYOUT_H
#define SCENELAYOUT_H

#include <QPointF>

// The room the emulated scanner looks into and the one object that walks
// in it, in millimetres around the scanner (see ScanSteps). The room is a
// rectangle of walls a few metres away; the object, about the size of a
// person seen from above, walks in from the far wall until it stands close
// in front of the scanner, waits, walks back and waits again, once per
// cycle. The default configuration's regions are drawn in the same room.
namespace SceneLayout {

constexpr double LeftWallX = -3000;
constexpr double RightWallX = 3000;
constexpr double FarWallY = 4000;
constexpr double BackWallY = -1000;

constexpr double ObjectRadius = 150;
// The line the object walks on and the ends of its walk (its centre).
constexpr double WalkX = 300;
constexpr double FarY = 3400;
constexpr double NearY = 700;

// The walk, in milliseconds from the start of a cycle: it stands far away
// until WalkInMs, walks in until NearMs, stands near until WalkOutMs and
// walks back until CycleMs.
constexpr qint64 WalkInMs = 1000;
constexpr qint64 NearMs = 4000;
constexpr qint64 WalkOutMs = 5000;
constexpr qint64 CycleMs = 8000;

// Moments of the cycle for the default configuration's area 1: the object
// outside every region, inside the warning region only, and inside the
// protection region (and so the warning region too).
constexpr qint64 OutsideMs = 500;
constexpr qint64 InsideWarningMs = 3000;
constexpr qint64 InsideProtectionMs = 4500;

// How far the ray of a step travels to the nearest wall.
double wallDistance(int step);
// The point of the wall that a step looks at.
QPointF wallPoint(int step);

// Where the object's centre is at a time (any time: the walk repeats).
QPointF objectCentreAt(qint64 ms);

} // namespace SceneLayout

#endif // SCENELAYOUT_H
