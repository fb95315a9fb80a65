/*
 * By default a point goes wherever it is moved, unchanged.
 */
#include "qgraphicsmovableitemdelegate.h"

QPointF QGraphicsMovableItemDelegate::acceptedPosition(int, QPointF proposed, bool, bool, bool,
                                                       bool)
{
    return proposed;
}
