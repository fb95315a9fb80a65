/*
 * Spans a rectangle from the press point to the pointer, previews it during the drag and emits its
 * corners on release.
 */
#include "drawingobjectsquare.h"

#include <QPen>

#include <cmath>

DrawingObjectSquare::DrawingObjectSquare(QObject *parent) : DrawingObject(parent)
{
    m_rubberBand.setPen(rubberBandPen());
}

DrawingObjectSquare::~DrawingObjectSquare() = default;

// Orders the coordinates so that width and height are never negative, whichever way the mouse
// went: (5, 2) and (1, 8) give x 1, y 2, width 4, height 6.
QRectF DrawingObjectSquare::spanTo(QPointF position) const
{
    return QRectF(qMin(m_startPoint.x(), position.x()), qMin(m_startPoint.y(), position.y()),
                  std::abs(m_startPoint.x() - position.x()),
                  std::abs(m_startPoint.y() - position.y()));
}

void DrawingObjectSquare::mousePressed(QPointF position, Qt::MouseButton button)
{
    startShape(position, button);
}

void DrawingObjectSquare::mouseMoved(QPointF position, Qt::MouseButton)
{
    if (m_started)
        m_rubberBand.setRect(spanTo(position));
}

void DrawingObjectSquare::mouseReleased(QPointF position, Qt::MouseButton)
{
    if (m_started) {
        m_rubberBand.setRect(QRectF());
        const QRectF span = spanTo(position);
        const qreal l = span.x();
        const qreal t = span.y();
        const qreal r = l + span.width();
        const qreal b = t + span.height();
        // Starts at the smallest x and y and goes along x first: that example gives (1, 2), (5,
        // 2), (5, 8), (1, 8), (1, 2).
        emit onSquareDrawn(
            {QPointF(l, t), QPointF(r, t), QPointF(r, b), QPointF(l, b), QPointF(l, t)});
        emit onDrawingReady(m_startPoint, position);
    }
    m_started = false;
}

void DrawingObjectSquare::cancel()
{
    m_rubberBand.setRect(QRectF());
    reportCancelled();
}
