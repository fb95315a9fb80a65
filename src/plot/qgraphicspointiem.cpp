/*
 * Paints a single dot as a point drawn with a round, cosmetic pen, so the pen's width is the dot's
 * diameter.
 */
#include "qgraphicspointiem.h"

#include <QPainter>

QGraphicsPointIem::QGraphicsPointIem(QGraphicsItem *parent)
    : QGraphicsItem(parent), m_pen(QBrush(Qt::black), 6, Qt::SolidLine, Qt::RoundCap)
{
    m_pen.setCosmetic(true);
}

void QGraphicsPointIem::setColor(const QColor &color)
{
    // No repaint is scheduled here; the caller follows with update(), as
    // QGraphicsPointGroup::setColor() does.
    m_color = color;
}

QRectF QGraphicsPointIem::boundingRect() const
{
    const int side = static_cast<int>(m_size);
    return QRectF(-m_size / 2, -m_size / 2, side, side);
}

void QGraphicsPointIem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    // Colour and width are set at each paint, so m_size replaces the constructor's width of 6.
    m_pen.setColor(m_color);
    m_pen.setWidth(static_cast<int>(m_size));
    painter->setPen(m_pen);
    painter->setBrush(QBrush(m_color));
    painter->drawPoint(QPointF(0, 0));
    painter->restore();
}
