/*
 * Declares the line tool, which fills in the base's mouse hooks and keeps its own preview item.
 */
#ifndef DRAWINGOBJECTLINE_H
#define DRAWINGOBJECTLINE_H

#include "drawingobject.h"

#include <QGraphicsLineItem>

// Draws one line from the press point to the release point.
class DrawingObjectLine : public DrawingObject
{
    Q_OBJECT
public:
    explicit DrawingObjectLine(QObject *parent = nullptr);
    ~DrawingObjectLine() override;

    void mousePressed(QPointF position, Qt::MouseButton button) override;
    void mouseMoved(QPointF position, Qt::MouseButton button) override;
    void mouseReleased(QPointF position, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *rubberBandItem() override { return &m_rubberBand; }

signals:
    void onLineDrawn(QPointF startPt, QPointF endPt);

private:
    // Held by value, so the pointer from rubberBandItem() dies with the tool; callers must not
    // delete it.
    QGraphicsLineItem m_rubberBand;
};

#endif // DRAWINGOBJECTLINE_H
