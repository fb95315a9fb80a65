/*
 * Builds a path item from points, closing the outline back to the first one.
 */
#include "support_demooutline.h"

#include "qgraphicsselectablepathitem.h"

#include <QPen>

QGraphicsSelectablePathItem *demoOutline(const QPolygonF &points, Qt::BrushStyle hatch)
{
    auto *outline = new QGraphicsSelectablePathItem;
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    outline->setPath(path);
    QPen pen(Qt::red);
    // A cosmetic pen keeps its width at any zoom.
    pen.setCosmetic(true);
    outline->setPen(pen);
    outline->setBrush(QBrush(Qt::red, hatch));
    return outline;
}
