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
    static constexpr double FlattenStep = 0.001;

    static QPainterPath path(double maxRange, double minRange, double fieldOfView);
    // The path as one closed polygon through its points at fractions 0, s,
    // 2s, ... below 1.
    static QPainterPath flattened(const QPainterPath &path, double step);
};

#endif // SCANFAN_H
