#ifndef QGRAPHICSPOINTGROUP_H
#define QGRAPHICSPOINTGROUP_H

#include <QColor>
#include <QGraphicsItemGroup>
#include <QVector>

// Dots at a set of points. The group keeps every dot it ever made and only
// shows or hides them, so a scan of the usual length costs no allocation.
class QGraphicsPointGroup : public QGraphicsItemGroup
{
public:
    explicit QGraphicsPointGroup(QGraphicsItem *parent = nullptr);

    void setPoints(const QVector<QPointF> &points);
    // Recolours every dot, shown or hidden.
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

private:
    QColor m_color;
};

#endif // QGRAPHICSPOINTGROUP_H
