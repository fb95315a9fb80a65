#ifndef FANOUTLINE_H
#define FANOUTLINE_H

#include <QPainterPath>
#include <QPolygonF>

// Region outlines that fan out from the scanner: one closed polygon that
// starts and ends at the origin and visits its other corners in one turning
// direction, less than a full turn in all. Such an outline less the disc of
// a minimum range around the origin is computed edge by edge: the parts of
// the edges outside the disc, each piece closed along the circle.
class FanOutline
{
public:
    // Degrees between the corners of the circle's arcs.
    static constexpr double ArcStep = 1.0;

    // The outline less the disc of radius around the origin, in *result;
    // false when the outline is no such fan (or the radius is not positive),
    // and *result is left alone.
    static bool subtractDisc(const QPainterPath &outline, double radius, QPainterPath *result);
    // The same for an outline given as the polygon a new path would add (see
    // QPainterPath::addPolygon).
    static bool subtractDisc(const QPolygonF &outline, double radius, QPainterPath *result);
};

#endif // FANOUTLINE_H
