#ifndef QGRAPHICSLINEGROUP_H
#define QGRAPHICSLINEGROUP_H

#include <QColor>
#include <QGraphicsItemGroup>
#include <QVector>

// Rays from the scanner at the origin to a set of points. Like the dot group
// it keeps its lines and only shows or hides them.
class QGraphicsLineGroup : public QGraphicsItemGroup
{
public:
    explicit QGraphicsLineGroup(QGraphicsItem *parent = nullptr);

    void setPoints(const QVector<QPointF> &points);
    // Applies to lines made from now on; existing lines keep their pen.
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

private:
    QColor m_color{Qt::green};
};

#endif // QGRAPHICSLINEGROUP_H
