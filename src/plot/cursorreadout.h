#ifndef CURSORREADOUT_H
#define CURSORREADOUT_H

#include <QPointF>
#include <QString>
#include <QtGlobal>

#include <functional>

class PlotAreaForm;
class ScanGeometry;

// Where the mouse points on a plot canvas, as the pages that show a canvas
// read it out: Cartesian position, polar position as the scanner sees it
// (0° straight ahead, 90° to the right) and the scan step of that direction.
// All lengths in millimetres, angles in degrees.

// The point (-y, x) of p; a point within 1e-12 of the origin gives (0, 0).
QPointF perpendicularOf(QPointF p);

struct PolarReadout
{
    // Distance from the origin, rounded to whole millimetres, halves up.
    double distance = 0;
    // 0 straight up, 90 to the right; with a signed angle, angles above 270
    // count down from 0 instead. Rounded to 0.25 (halves away from zero).
    double angle = 0;
};

PolarReadout toPolarReadout(QPointF p, bool signedAngle);

// The nearest whole number, halves towards positive infinity (-2.5 gives
// -2, 2.5 gives 3); saturates at the ends of the range, NaN gives 0.
qint64 roundHalfUp(double value);

// The scan step under a direction: -1 without a geometry or with one that
// has no front step or no turn length.
int readoutStep(QPointF fixPos, const ScanGeometry *geometry);

// The five values a cursor read-out shows: x, y and radius from the raw
// position, the step from the fixed position.
struct CursorReadout
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 radius = 0;
    double angle = 0;
    int step = -1;

    // The angle as shown: general format, up to six significant digits.
    QString angleText() const;
};

CursorReadout cursorReadout(QPointF rawPos, QPointF fixPos, const ScanGeometry *geometry);

// The read-out label texts: each field of `formats` is a format with one
// "%1", already translated by the page that shows it.
struct CursorReadoutTexts
{
    QString x;
    QString y;
    QString radius;
    QString angle;
    QString step;
};

CursorReadoutTexts cursorReadoutTexts(const CursorReadout &readout,
                                      const CursorReadoutTexts &formats);

// The read-out with the widest texts any position gives, for sizing.
CursorReadout widestCursorReadout();

// Keeps the canvas's read-out as wide as the widest texts the formats give,
// in the language and font of the moment: formats is asked again at each
// change of either, so the read-out never widens under the mouse.
void keepCursorReadoutWidth(PlotAreaForm &plot, const std::function<CursorReadoutTexts()> &formats);

// Sets the canvas's five read-out labels for a mouse position, the labels
// wide enough for the widest values in these formats.
void showCursorReadout(PlotAreaForm &plot, QPointF rawPos, QPointF fixPos,
                       const ScanGeometry *geometry, const CursorReadoutTexts &formats);

#endif // CURSORREADOUT_H
