#ifndef REGIONPLOTITEMS_H
#define REGIONPLOTITEMS_H

#include "plotareaform.h"
#include "qgraphicsmovableitem.h"
#include "qgraphicsselectablepathitem.h"
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVector>

class QGraphicsMovableItemDelegate;
class RegionObject;

// A region's outline on a plot with one draggable item per control point,
// the items being graphics children of the outline. The items are reused:
// only missing ones are made, surplus ones hidden, and every property is
// written only when it differs, with the item's signals blocked.
//
// The plot's scene owns what was added to it. Whoever goes first cleans up:
// these items leave the live plot and are deleted with this object, and
// when the plot goes first its scene deletes them and they are forgotten
// (the outline is made anew on next use).
class RegionPlotItems : public QObject
{
    Q_OBJECT

public:
    // The delegate decides where dragged items go; it must outlive them,
    // which holds for the owner of this object.
    explicit RegionPlotItems(QGraphicsMovableItemDelegate *delegate, QObject *parent = nullptr);
    ~RegionPlotItems() override;

    QGraphicsSelectablePathItem *outline();
    PlotAreaForm *plot() const { return m_plot; }
    // Moves the outline from the bound plot into this one.
    void setPlot(PlotAreaForm *plot);

    // The items follow the region's controls; shown tells their visibility.
    void updateControls(const RegionObject &region, bool shown);
    // Shows or hides the items of the first count controls.
    void setControlsVisible(bool visible, int count);
    // Hides every item.
    void hideControls();
    // Deselects every item, then selects the item at index.
    void selectOnly(int index);
    int itemCount() const { return m_items.size(); }
    QGraphicsMovableItem *item(int index) const;

signals:
    void controlSelected(int id);
    void controlDeleted(int id);
    void controlPlaced(int id);

private:
    QGraphicsMovableItem *itemAt(int index);
    static bool isShown(const QGraphicsMovableItem *item);
    static void setItemVisible(QGraphicsMovableItem *item, bool visible);

    QGraphicsMovableItemDelegate *m_delegate;
    QPointer<PlotAreaForm> m_plot;
    QPointer<QGraphicsSelectablePathItem> m_outline;
    QVector<QPointer<QGraphicsMovableItem>> m_items;
    QColor m_controlColor{Qt::darkBlue};
    QRectF m_controlRect{-5, -5, 10, 10};
};

#endif // REGIONPLOTITEMS_H
