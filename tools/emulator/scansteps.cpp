#include "scansteps.h"

#include <QtMath>

namespace {

constexpr double Epsilon = 1e-9;

QPointF direction(int step)
{
    const double radians = qDegreesToRadians(ScanSteps::stepDegrees(step));
    return {qSin(radians), qCos(radians)};
}

double cross(const QPointF &u, const QPointF &v)
{
    return u.x() * v.y() - u.y() * v.x();
}

// The ray's distance to the line through a and b and where along a to b it
// meets it (0 at a, 1 at b); false when the ray runs parallel to the line.
bool meetLine(int step, const QPointF &a, const QPointF &b, double *distance, double *along)
{
    const QPointF d = direction(step);
    const QPointF edge = b - a;
    const double denominator = cross(d, edge);
    if (qAbs(denominator) < Epsilon)
        return false;
    *distance = cross(a, edge) / denominator;
    *along = cross(a, d) / denominator;
    return true;
}

} // namespace

double ScanSteps::stepDegrees(int step)
{
    return double(step - FrontStep) / StepsPerDegree;
}

int ScanSteps::stepAt(double degrees)
{
    return FrontStep + qRound(degrees * StepsPerDegree);
}

double ScanSteps::degreesOf(const QPointF &point)
{
    return qRadiansToDegrees(qAtan2(point.x(), point.y()));
}

QPointF ScanSteps::pointAt(int step, double distance)
{
    return direction(step) * distance;
}

double ScanSteps::rayToSegment(int step, const QPointF &a, const QPointF &b)
{
    double distance = -1;
    double along = -1;
    if (!meetLine(step, a, b, &distance, &along) || along < -Epsilon || along > 1 + Epsilon)
        return -1;
    return distance;
}

double ScanSteps::rayToLine(int step, const QPointF &a, const QPointF &b)
{
    double distance = -1;
    double along = 0;
    return meetLine(step, a, b, &distance, &along) ? distance : -1;
}

double ScanSteps::rayToCircle(int step, const QPointF &centre, double radius)
{
    // |t d - c|^2 = r^2 with |d| = 1: t^2 - 2 t (d.c) + |c|^2 - r^2 = 0.
    const QPointF d = direction(step);
    const double along = QPointF::dotProduct(d, centre);
    const double discriminant
        = along * along - QPointF::dotProduct(centre, centre) + radius * radius;
    if (discriminant < 0)
        return -1;
    const double root = qSqrt(discriminant);
    if (along - root > 0)
        return along - root;
    return along + root > 0 ? along + root : -1;
}
