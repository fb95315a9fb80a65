/*
 * Places one dot per point, matching dots to points by child index, and hides the dots left over.
 * New dots take the group's current colour.
 */
#include "qgraphicspointgroup.h"

#include "qgraphicspointiem.h"

QGraphicsPointGroup::QGraphicsPointGroup(QGraphicsItem *parent) : QGraphicsItemGroup(parent) {}

void QGraphicsPointGroup::setPoints(const QVector<QPointF> &points)
{
    const QList<QGraphicsItem *> children = childItems();
    for (int i = 0; i < points.size(); ++i) {
        QGraphicsItem *dot = nullptr;
        if (i < children.size()) {
            dot = children.at(i);
            dot->show();
        } else {
            auto *made = new QGraphicsPointIem(nullptr);
            made->setColor(m_color);
            // Joining the group makes the dot a child, so later calls find it in childItems() and
            // reuse it.
            addToGroup(made);
            dot = made;
        }
        dot->setPos(points.at(i));
    }
    // The list predates the loop above, so dots made there are not in it and stay visible.
    for (int i = points.size(); i < children.size(); ++i)
        children.at(i)->hide();
}

void QGraphicsPointGroup::setColor(const QColor &color)
{
    m_color = color;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (auto *dot = qgraphicsitem_cast<QGraphicsPointIem *>(child)) {
            dot->setColor(color);
            dot->update();
        }
    }
}
