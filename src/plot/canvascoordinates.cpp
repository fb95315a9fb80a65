/*
 * Turns points and angles between scene and display by quarter turns, using QLineF for lengths and
 * angles.
 */
#include "canvascoordinates.h"

#include "canvasgrid.h"

#include <QLineF>

#include <cmath>

QPointF rotatePoint(QPointF point, QPointF centre, double angle)
{
    // QLineF's angles turn clockwise when y points up, hence the minus.
    QLineF line(centre, point);
    line.setAngle(line.angle() - angle);
    return line.p2();
}

QPointF toDisplayPoint(QPointF point)
{
    // Negating a zero y would otherwise give -0.0.
    if (qFuzzyIsNull(point.x()) && qFuzzyIsNull(point.y()))
        return QPointF(0, 0);
    return QPointF(-point.y(), point.x());
}

QPointF toPolarPoint(QPointF point, bool signedAngle)
{
    const QLineF line(QPointF(0, 0), point);
    const double radius = CanvasGrid::truncated(std::round(line.length()));
    // Scene point (5, 0) has line angle 0, so 450 wraps to 90, straight ahead; a signed 300
    // becomes -60.
    double angle = std::fmod(360 - (line.angle() - 90), 360);
    if (signedAngle && angle > 270)
        angle -= 360;
    return QPointF(radius, angle);
}

QPointF toScenePoint(QPointF point)
{
    return QPointF(point.y(), -point.x());
}

double toSceneAngle(double angle)
{
    // A display angle of 30 gives -60.
    return std::fmod(std::fmod(angle, 360) - 90, 360);
}
