#ifndef DRAWINGOBJECTSQUARE_H
#define DRAWINGOBJECTSQUARE_H

#include "drawingobject.h"

#include <QGraphicsRectItem>
#include <QVector>

// Draws an axis-parallel rectangle between the press and release points and
// emits it as its closed outline of five points.
class DrawingObjectSquare : public DrawingObject
{
    Q_OBJECT
public:
    explicit DrawingObjectSquare(QObject *parent = nullptr);
    ~DrawingObjectSquare() override;

    void mousePressed(QPointF position, Qt::MouseButton button) override;
    void mouseMoved(QPointF position, Qt::MouseButton button) override;
    void mouseReleased(QPointF position, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *rubberBandItem() override { return &m_rubberBand; }

signals:
    void onSquareDrawn(QVector<QPointF> points);

private:
    QRectF spanTo(QPointF position) const;

    QGraphicsRectItem m_rubberBand;
};

#endif // DRAWINGOBJECTSQUARE_H
