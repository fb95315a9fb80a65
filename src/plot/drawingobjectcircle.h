#ifndef DRAWINGOBJECTCIRCLE_H
#define DRAWINGOBJECTCIRCLE_H

#include "drawingobject.h"

#include <QGraphicsEllipseItem>

// Draws a circle around the press point through the release point.
class DrawingObjectCircle : public DrawingObject
{
    Q_OBJECT
public:
    explicit DrawingObjectCircle(QObject *parent = nullptr);
    ~DrawingObjectCircle() override;

    void mousePressed(QPointF position, Qt::MouseButton button) override;
    void mouseMoved(QPointF position, Qt::MouseButton button) override;
    void mouseReleased(QPointF position, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *rubberBandItem() override { return &m_rubberBand; }

signals:
    // The centre and a point on the circle.
    void onCircleDrawn(QPointF startPt, QPointF endPt);

private:
    QGraphicsEllipseItem m_rubberBand;
};

#endif // DRAWINGOBJECTCIRCLE_H
