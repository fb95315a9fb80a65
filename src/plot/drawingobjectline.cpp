/*
 * Stretches a line from the stored press point to the pointer, then clears it and emits both ends
 * on release.
 */
#include "drawingobjectline.h"

#include <QPen>

DrawingObjectLine::DrawingObjectLine(QObject *parent) : DrawingObject(parent)
{
    m_rubberBand.setPen(rubberBandPen());
}

DrawingObjectLine::~DrawingObjectLine() = default;

void DrawingObjectLine::mousePressed(QPointF position, Qt::MouseButton button)
{
    startShape(position, button);
}

void DrawingObjectLine::mouseMoved(QPointF position, Qt::MouseButton)
{
    if (m_started)
        m_rubberBand.setLine(QLineF(m_startPoint, position));
}

void DrawingObjectLine::mouseReleased(QPointF position, Qt::MouseButton)
{
    // The button is not looked at: any release ends a started line, even one with no length.
    if (m_started) {
        m_rubberBand.setLine(QLineF());
        emit onLineDrawn(m_startPoint, position);
        emit onDrawingReady(m_startPoint, position);
    }
    m_started = false;
}

void DrawingObjectLine::cancel()
{
    m_rubberBand.setLine(QLineF());
    reportCancelled();
}
