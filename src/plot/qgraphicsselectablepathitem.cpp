#include "qgraphicsselectablepathitem.h"

#include <QPainter>

namespace {

// Alpha of the fill under a hatch pattern.
constexpr int HatchedFillAlpha = 100;
// The hatch is drawn at this multiple of the pattern's own pixel spacing.
constexpr qreal HatchScreenScale = 3;

} // namespace

QGraphicsSelectablePathItem::QGraphicsSelectablePathItem(QGraphicsItem *parentItem,
                                                         QObject *parentObject)
    : QObject(parentObject), QGraphicsPathItem(parentItem)
{}

QGraphicsSelectablePathItem::~QGraphicsSelectablePathItem() = default;

void QGraphicsSelectablePathItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *,
                                        QWidget *)
{
    painter->setPen(pen());
    const QBrush itemBrush = brush();
    const bool hatched = itemBrush.style() != Qt::SolidPattern;
    QColor fill = itemBrush.color();
    if (hatched)
        fill.setAlpha(HatchedFillAlpha);
    painter->setBrush(QBrush(fill));
    painter->drawPath(path());
    if (!hatched)
        return;

    QBrush hatch = itemBrush;
    hatch.setColor(itemBrush.color().darker(150));
    QTransform screen = painter->worldTransform().inverted();
    screen.scale(HatchScreenScale, HatchScreenScale);
    hatch.setTransform(screen);
    painter->setBrush(hatch);
    painter->drawPath(path());
}

void QGraphicsSelectablePathItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPathItem::mouseReleaseEvent(event);
    emit clicked();
}
