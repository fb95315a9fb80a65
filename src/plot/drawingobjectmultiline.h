#ifndef DRAWINGOBJECTMULTILINE_H
#define DRAWINGOBJECTMULTILINE_H

#include "drawingobject.h"

#include <QGraphicsLineItem>

// Draws a chain of lines: the first click fixes a vertex, every later click
// emits the segment from the previous vertex. The right button, a
// double-click or a cancel ends the chain. A vertex at the origin counts as
// no vertex.
class DrawingObjectMultiLine : public DrawingObject
{
    Q_OBJECT
public:
    explicit DrawingObjectMultiLine(QObject *parent = nullptr);
    ~DrawingObjectMultiLine() override;

    void mouseDoubleClicked(QPointF position, Qt::MouseButton button) override;
    void mousePressed(QPointF position, Qt::MouseButton button) override;
    void mouseMoved(QPointF position, Qt::MouseButton button) override;
    void mouseReleased(QPointF position, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *rubberBandItem() override { return &m_rubberBand; }

signals:
    void onLineDrawn(QPointF startPt, QPointF endPt);

private:
    bool hasVertex() const;

    QGraphicsLineItem m_rubberBand;
};

#endif // DRAWINGOBJECTMULTILINE_H
