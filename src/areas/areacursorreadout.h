#ifndef AREACURSORREADOUT_H
#define AREACURSORREADOUT_H

#include <QPointF>

class ScanGeometry;

// Where the mouse is on the Area page's plot, in the numbers the page shows:
// X and Y as the point tables show them (X = -y, Y = x of the plot), the
// distance from the scanner, the direction in (-90, 270] degrees, and the
// scan step of the direction (-1 without a valid scan geometry).
struct AreaCursorReadout
{
    int x = 0;
    int y = 0;
    int radius = 0;
    double angle = 0.0;
    int step = -1;

    // rawPos is the scene position, fixPos the same corrected for the
    // sensor's rotation and flip; geometry may be null.
    static AreaCursorReadout at(QPointF rawPos, QPointF fixPos, const ScanGeometry *geometry);
};

#endif // AREACURSORREADOUT_H
