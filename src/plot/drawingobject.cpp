/*
 * Holds the state the shape tools share: a left press stores the start point and sets the started
 * flag, which their release handlers test before they emit.
 */
#include "drawingobject.h"

#include <QPen>

DrawingObject::DrawingObject(QObject *parent) : QObject(parent) {}

DrawingObject::~DrawingObject() = default;

void DrawingObject::mouseDoubleClicked(QPointF, Qt::MouseButton) {}

void DrawingObject::setEnabled(bool value)
{
    m_enabled = value;
    emit onEnabledChanged(value);
}

QPen DrawingObject::rubberBandPen()
{
    QPen pen(Qt::black);
    pen.setWidth(1);
    // Without this the line would thicken as the view zooms in.
    pen.setCosmetic(true);
    return pen;
}

bool DrawingObject::startShape(QPointF position, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return false;
    m_started = true;
    m_startPoint = position;
    return true;
}

void DrawingObject::reportCancelled()
{
    emit onDrawingReady(QPointF(0, 0), QPointF(0, 0));
    m_started = false;
}
