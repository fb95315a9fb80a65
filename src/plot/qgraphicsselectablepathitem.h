#ifndef QGRAPHICSSELECTABLEPATHITEM_H
#define QGRAPHICSSELECTABLEPATHITEM_H

#include <QGraphicsPathItem>
#include <QObject>

// A region outline. A patterned brush paints a translucent fill plus a
// darker hatch whose spacing stays the same on screen at any zoom, turn or
// flip of the view; a release on the outline reports a click.
class QGraphicsSelectablePathItem : public QObject, public QGraphicsPathItem
{
    Q_OBJECT
public:
    explicit QGraphicsSelectablePathItem(QGraphicsItem *parentItem = nullptr,
                                         QObject *parentObject = nullptr);
    ~QGraphicsSelectablePathItem() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};

#endif // QGRAPHICSSELECTABLEPATHITEM_H
