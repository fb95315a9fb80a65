#ifndef CONTROLFRAME_H
#define CONTROLFRAME_H

#include <QPointF>

// The frame in which the control-point tables show a region's points: the
// plot's sensor rotation (degrees) and flip applied to the scanner frame,
// then X = -y and Y = x of the plot's point, or the polar form R and Th with
// Th the counter-clockwise angle from the X axis in (-90, 270].
class ControlFrame
{
public:
    ControlFrame(double rotation, bool flipped) : m_rotation(rotation), m_flipped(flipped) {}

    // Scanner point to the user's (X, Y) and back.
    QPointF toCartesian(const QPointF &point) const;
    QPointF fromCartesian(const QPointF &xy) const;
    // Scanner point to the user's (R, Th) and back.
    QPointF toPolar(const QPointF &point) const;
    QPointF fromPolar(const QPointF &rth) const;

private:
    QPointF toPlot(const QPointF &point) const;
    QPointF fromPlot(const QPointF &plotPoint) const;

    double m_rotation;
    bool m_flipped;
};

#endif // CONTROLFRAME_H
