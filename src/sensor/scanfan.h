#ifndef SCANFAN_H
#define SCANFAN_H

#include <QPainterPath>

// The outline of the scanner's detection fan in its own coordinates
// (millimetres, origin at the scanner, degrees counter-clockwise from the
// positive x axis): a sector of the maximum range over the field of view,
// a hundredth of a degree wider on each side, less the disc of the minimum
// range when there is one.
class ScanFan
{
public:
    static constexpr double Margin = 0.01;
    // The outline is one closed polygon through points spaced evenly along
    // it, this fraction of its length apart.
    static constexpr double FlattenStep = 0.001;

    static QPainterPath path(double maxRange, double minRange, double fieldOfView);
};

#endif // SCANFAN_H
