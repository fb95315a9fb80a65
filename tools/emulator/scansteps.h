#ifndef SCANSTEPS_H
#define SCANSTEPS_H

#include <QPointF>

// Where the scanner's scan steps point. The field runs over 270° in 0.25°
// steps, step 0 first, with step 540 straight ahead. Points are in
// millimetres with the scanner at the origin, straight ahead along +y and
// the steps above 540 towards +x.
namespace ScanSteps {

constexpr int StepCount = 1081;
constexpr int FrontStep = 540;
constexpr int StepsPerDegree = 4;

// The direction of a step, in degrees from straight ahead.
double stepDegrees(int step);
// The step nearest to a direction in degrees (not limited to the field).
int stepAt(double degrees);
// The direction of a point, in degrees from straight ahead.
double degreesOf(const QPointF &point);
QPointF pointAt(int step, double distance);

// How far the ray of a step travels before it meets the segment from a to
// b, or the circle; a negative value when it never does.
double rayToSegment(int step, const QPointF &a, const QPointF &b);
double rayToLine(int step, const QPointF &a, const QPointF &b);
double rayToCircle(int step, const QPointF &centre, double radius);

} // namespace ScanSteps

#endif // SCANSTEPS_H
