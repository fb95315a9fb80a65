#ifndef CANVASCOORDINATES_H
#define CANVASCOORDINATES_H

#include <QPointF>

// Conversions between the canvas's frames, all in millimetres and degrees:
// the scene (x up, y to the left), the scanner's fixed frame, and the
// display frame of read-outs and typed shapes (X to the right, Y ahead,
// angles from the right through ahead at 90 degrees).

// The point turned about the centre by angle, counter-clockwise with y up.
QPointF rotatePoint(QPointF point, QPointF centre, double angle);

// A scene point in the display frame: (-y, x); the origin stays (0, 0).
QPointF toDisplayPoint(QPointF point);

// A scene point as (radius rounded to whole millimetres, display angle).
// The angle lies in [0, 360), or in (-90, 270] when signedAngle is set.
QPointF toPolarPoint(QPointF point, bool signedAngle);

// A display point in the scene: (Y, -X).
QPointF toScenePoint(QPointF point);

// A display angle as a scene angle; the result keeps the sign of C's fmod.
double toSceneAngle(double angle);

#endif // CANVASCOORDINATES_H
