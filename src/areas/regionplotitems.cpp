/*
 * Keeps an outline item on a plot and a draggable item for each control of a region.
 * updateControls is the main path: it makes sure of the outline, reuses or makes items through
 * itemAt, brings them in line with the controls and hides the surplus. QPointers tell when the
 * scene has deleted the items; outline() then drops the old list and starts anew. The items'
 * selected, deleted and placed signals are passed on by this class.
 */
#include "regionplotitems.h"

#include "plotareaform.h"
#include "qgraphicsmovableitem.h"
#include "qgraphicsselectablepathitem.h"
#include "regionobject.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QSignalBlocker>

#include <cmath>

RegionPlotItems::RegionPlotItems(QGraphicsMovableItemDelegate *delegate, QObject *parent)
    : QObject(parent), m_delegate(delegate)
{}

RegionPlotItems::~RegionPlotItems()
{
    if (!m_outline)
        return;
    QGraphicsSelectablePathItem *outline = m_outline.data();
    // The outline has to be out of the plot and its scene before it is deleted, so neither is left
    // holding it.
    if (m_plot)
        m_plot->removeGraphicsItem(outline);
    if (QGraphicsScene *scene = outline->scene())
        scene->removeItem(outline);
    // The control items are the outline's children and go with it.
    delete outline;
}

QGraphicsSelectablePathItem *RegionPlotItems::outline()
{
    if (!m_outline) {
        // A scene that went away took the items with it.
        m_items.clear();
        m_outline = new QGraphicsSelectablePathItem;
        if (m_plot)
            m_plot->addItem(m_outline);
    }
    return m_outline;
}

void RegionPlotItems::setPlot(PlotAreaForm *plot)
{
    if (plot == m_plot)
        return;
    if (m_plot && m_outline)
        m_plot->removeGraphicsItem(m_outline);
    m_plot = plot;
    if (m_plot)
        m_plot->addItem(outline());
}

QGraphicsMovableItem *RegionPlotItems::item(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).data() : nullptr;
}

// An empty slot below the size is refilled in place and any other index is appended, so index may
// be at most the current size, as in the ascending loop of updateControls. With three items, index
// 3 makes the fourth.
QGraphicsMovableItem *RegionPlotItems::itemAt(int index)
{
    if (index < m_items.size() && m_items.at(index))
        return m_items.at(index);
    auto *item = new QGraphicsMovableItem(m_controlRect, outline());
    // The control rectangle stays 10 by 10 pixels at any zoom of the plot.
    item->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
    item->setDelegate(m_delegate);
    item->setNormalColor(m_controlColor);
    connect(item, &QGraphicsMovableItem::selected, this, &RegionPlotItems::controlSelected);
    connect(item, &QGraphicsMovableItem::deleted, this, &RegionPlotItems::controlDeleted);
    connect(item, &QGraphicsMovableItem::placed, this, &RegionPlotItems::controlPlaced);
    if (index < m_items.size())
        m_items[index] = item;
    else
        m_items.append(item);
    return item;
}

bool RegionPlotItems::isShown(const QGraphicsMovableItem *item)
{
    // Relative to the outline: a hidden outline hides its items without
    // changing their own state.
    return item->isVisibleTo(item->parentItem());
}

void RegionPlotItems::setItemVisible(QGraphicsMovableItem *item, bool visible)
{
    if (item && isShown(item) != visible) {
        const QSignalBlocker blocker(item);
        item->setVisible(visible);
    }
}

void RegionPlotItems::updateControls(const RegionObject &region, bool shown)
{
    // Called for its effect: if the scene took the outline, the stale list is emptied before the
    // loop uses it.
    outline();
    const int count = region.controlCount();
    m_items.reserve(count);
    for (int i = 0; i < count; ++i) {
        QGraphicsMovableItem *item = itemAt(i);
        const QSignalBlocker blocker(item);
        if (item->cursor().shape() != Qt::SizeAllCursor)
            item->setCursor(Qt::SizeAllCursor);
        if (item->rect() != m_controlRect)
            item->setRect(m_controlRect);
        if (isShown(item) != shown)
            item->setVisible(shown);
        item->setId(i);
        const QPointF position = region.controlPoint(i);
        // Differences up to 1e-12 count as equal, so an unchanged control is not moved again.
        if (std::abs(item->pos().x() - position.x()) > 1e-12
            || std::abs(item->pos().y() - position.y()) > 1e-12)
            item->setPos(position);
        const QString tip = QString::number(i + 1);
        if (item->toolTip() != tip)
            item->setToolTip(tip);
    }
    // After a drop from five controls to three, items 3 and 4 are hidden and wait for reuse.
    for (int i = count; i < m_items.size(); ++i)
        setItemVisible(m_items.at(i), false);
}

void RegionPlotItems::setControlsVisible(bool visible, int count)
{
    for (int i = 0; i < m_items.size() && i < count; ++i)
        setItemVisible(m_items.at(i), visible);
}

void RegionPlotItems::hideControls()
{
    setControlsVisible(false, m_items.size());
}

void RegionPlotItems::selectOnly(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    for (const QPointer<QGraphicsMovableItem> &item : qAsConst(m_items)) {
        if (item)
            item->setSelected(false);
    }
    if (m_items.at(index))
        m_items.at(index)->setSelected(true);
}
