/*
 * Finds wall distances by casting a step's ray at the room's four sides, and the object's place
 * from the time within its cycle.
 */
#include "scenelayout.h"

#include "scansteps.h"

#include <QtGlobal>

double SceneLayout::wallDistance(int step)
{
    const QPointF corners[] = {
        {LeftWallX, BackWallY},
        {LeftWallX, FarWallY},
        {RightWallX, FarWallY},
        {RightWallX, BackWallY},
    };
    double nearest = -1;
    for (int i = 0; i < 4; ++i) {
        const double distance = ScanSteps::rayToSegment(step, corners[i], corners[(i + 1) % 4]);
        // A side behind the scanner gives a negative distance and is passed over.
        if (distance > 0 && (nearest < 0 || distance < nearest))
            nearest = distance;
    }
    return nearest;
}

QPointF SceneLayout::wallPoint(int step)
{
    return ScanSteps::pointAt(step, wallDistance(step));
}

QPointF SceneLayout::objectCentreAt(qint64 ms)
{
    // Brings negative times into the cycle too: -500 becomes 7500.
    const qint64 t = ((ms % CycleMs) + CycleMs) % CycleMs;
    double y = FarY;
    // Moves evenly: at 2500 ms half the walk is done, so y is 3400 - 2700 * 0.5 = 2050.
    if (t >= WalkInMs && t < NearMs)
        y = FarY + (NearY - FarY) * double(t - WalkInMs) / double(NearMs - WalkInMs);
    else if (t >= NearMs && t < WalkOutMs)
        y = NearY;
    else if (t >= WalkOutMs)
        y = NearY + (FarY - NearY) * double(t - WalkOutMs) / double(CycleMs - WalkOutMs);
    return {WalkX, y};
}
