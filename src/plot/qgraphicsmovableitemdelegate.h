#ifndef QGRAPHICSMOVABLEITEMDELEGATE_H
#define QGRAPHICSMOVABLEITEMDELEGATE_H

#include <QPointF>

// Decides where a control point may go when something moves it. Owners of
// control points implement it next to their widget base and are never
// deleted through this interface.
class QGraphicsMovableItemDelegate
{
public:
    // The position the control point id takes when moved to proposed; the
    // flags tell whether a drag is under way and which modifiers are held.
    virtual QPointF acceptedPosition(int id, QPointF proposed, bool dragging, bool shift,
                                     bool control, bool alt);

protected:
    QGraphicsMovableItemDelegate() = default;
    QGraphicsMovableItemDelegate(const QGraphicsMovableItemDelegate &) = default;
    QGraphicsMovableItemDelegate &operator=(const QGraphicsMovableItemDelegate &) = default;
    ~QGraphicsMovableItemDelegate() = default;
};

#endif // QGRAPHICSMOVABLEITEMDELEGATE_H
