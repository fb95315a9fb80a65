/*
 * Turns a drag into a circle: the press fixes the centre, each move resizes the band, and the
 * release clears it and emits both points.
 */
#include "drawingobjectcircle.h"

#include <QPen>

DrawingObjectCircle::DrawingObjectCircle(QObject *parent) : DrawingObject(parent)
{
    m_rubberBand.setPen(rubberBandPen());
}

DrawingObjectCircle::~DrawingObjectCircle() = default;

void DrawingObjectCircle::mousePressed(QPointF position, Qt::MouseButton button)
{
    if (startShape(position, button))
        m_rubberBand.setRect(QRectF());
}

void DrawingObjectCircle::mouseMoved(QPointF position, Qt::MouseButton)
{
    if (!m_started)
        return;
    // The radius is the distance to the pointer: centre (10, 10) and pointer (13, 14) give r = 5
    // and the rectangle (5, 5, 10, 10).
    const qreal r = QLineF(m_startPoint, position).length();
    m_rubberBand.setRect(QRectF(m_startPoint.x() - r, m_startPoint.y() - r, 2 * r, 2 * r));
}

void DrawingObjectCircle::mouseReleased(QPointF position, Qt::MouseButton)
{
    if (m_started) {
        m_rubberBand.setRect(QRectF());
        emit onCircleDrawn(m_startPoint, position);
        emit onDrawingReady(m_startPoint, position);
    }
    m_started = false;
}

void DrawingObjectCircle::cancel()
{
    m_rubberBand.setRect(QRectF());
    reportCancelled();
}
