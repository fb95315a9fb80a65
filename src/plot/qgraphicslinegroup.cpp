/*
 * Draws a line from the group's origin to each point, reusing child lines by index and creating
 * more only when the points outnumber them. Surplus lines are hidden, so an empty vector hides
 * them all.
 */
#include "qgraphicslinegroup.h"

#include <QPen>

QGraphicsLineGroup::QGraphicsLineGroup(QGraphicsItem *parent) : QGraphicsItemGroup(parent) {}

void QGraphicsLineGroup::setPoints(const QVector<QPointF> &points)
{
    const QList<QGraphicsItem *> children = childItems();
    for (int i = 0; i < points.size(); ++i) {
        QGraphicsLineItem *line = nullptr;
        if (i < children.size())
            line = qgraphicsitem_cast<QGraphicsLineItem *>(children.at(i));
        if (line) {
            line->show();
        } else {
            line = new QGraphicsLineItem(this);
            QPen pen(m_color);
            // A cosmetic pen stays one pixel wide however far the view is zoomed.
            pen.setCosmetic(true);
            line->setPen(pen);
        }
        line->setLine(QLineF(QPointF(0, 0), points.at(i)));
    }
    const QList<QGraphicsItem *> all = childItems();
    for (int i = points.size(); i < all.size(); ++i)
        all.at(i)->hide();
}

void QGraphicsLineGroup::setColor(const QColor &color)
{
    m_color = color;
}
