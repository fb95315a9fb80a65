/*
 * Chains segments click by click: a release emits the line from the stored vertex, if there is
 * one, and stores its own position as the next.
 */
#include "drawingobjectmultiline.h"

#include <QPen>

#include <cmath>

namespace {

constexpr double NoVertexTolerance = 1e-12;

} // namespace

DrawingObjectMultiLine::DrawingObjectMultiLine(QObject *parent) : DrawingObject(parent)
{
    m_rubberBand.setPen(rubberBandPen());
}

DrawingObjectMultiLine::~DrawingObjectMultiLine() = default;

// The start point doubles as the flag: (0, 5) counts, since one coordinate off zero is enough.
bool DrawingObjectMultiLine::hasVertex() const
{
    return std::abs(m_startPoint.x()) > NoVertexTolerance
           || std::abs(m_startPoint.y()) > NoVertexTolerance;
}

void DrawingObjectMultiLine::mouseDoubleClicked(QPointF, Qt::MouseButton)
{
    cancel();
}

void DrawingObjectMultiLine::mousePressed(QPointF, Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        m_started = true;
    else if (button == Qt::RightButton)
        cancel();
}

void DrawingObjectMultiLine::mouseMoved(QPointF position, Qt::MouseButton)
{
    if (hasVertex())
        m_rubberBand.setLine(QLineF(m_startPoint, position));
}

void DrawingObjectMultiLine::mouseReleased(QPointF position, Qt::MouseButton)
{
    if (m_started) {
        if (hasVertex())
            emit onLineDrawn(m_startPoint, position);
        m_startPoint = position;
        m_rubberBand.setLine(QLineF(position, position));
    }
    m_started = false;
}

void DrawingObjectMultiLine::cancel()
{
    m_rubberBand.setLine(QLineF());
    reportCancelled();
    // The base clears only the started flag; without this reset the next click would continue from
    // the old chain's end.
    m_startPoint = QPointF(0, 0);
}
