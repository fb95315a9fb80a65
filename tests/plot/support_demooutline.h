#ifndef SUPPORT_DEMOOUTLINE_H
#define SUPPORT_DEMOOUTLINE_H

#include <QPolygonF>
#include <Qt>

class QGraphicsSelectablePathItem;

// A closed red region outline through the points, hatched with the style,
// for the demonstration pictures. The caller owns it.
QGraphicsSelectablePathItem *demoOutline(const QPolygonF &points, Qt::BrushStyle hatch);

#endif // SUPPORT_DEMOOUTLINE_H
