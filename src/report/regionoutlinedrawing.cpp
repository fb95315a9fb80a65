/*
 * Keeps two item groups, one for the area and one for the background, and puts both on the
 * plotter's canvas. Setting an area throws away the group's outlines and builds new ones, whether
 * or not a plotter is set. While the groups are on a canvas its scene owns them, so the destructor
 * has to settle who deletes them.
 */
#include "regionoutlinedrawing.h"

#include "abstractregionobject.h"
#include "areaobject.h"
#include "plotareaform.h"

#include <QBrush>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPen>

namespace {

// The higher value is painted later, so the area (2) lies over the background (1).
constexpr int AreaZ = 2;
constexpr int BackgroundZ = 1;

// Removing an item from its scene hands ownership back to the caller; a group without a scene is
// left alone.
void detach(QGraphicsItemGroup *group)
{
    if (group && group->scene())
        group->scene()->removeItem(group);
}

} // namespace

RegionOutlineDrawing::RegionOutlineDrawing()
    : m_areaGroup(std::make_unique<QGraphicsItemGroup>()),
      m_backgroundGroup(std::make_unique<QGraphicsItemGroup>())
{
    m_areaGroup->setZValue(AreaZ);
    m_backgroundGroup->setZValue(BackgroundZ);
}

RegionOutlineDrawing::~RegionOutlineDrawing()
{
    // A canvas still alive gives the groups back; a canvas already gone
    // took them with its scene.
    if (m_plot) {
        detach(m_areaGroup.get());
        detach(m_backgroundGroup.get());
    } else if (m_onCanvas) {
        (void)m_areaGroup.release();
        (void)m_backgroundGroup.release();
    }
}

void RegionOutlineDrawing::setPlotter(PlotAreaForm *plot)
{
    if (m_plot) {
        detach(m_areaGroup.get());
        detach(m_backgroundGroup.get());
    }
    m_plot = plot;
    // Kept apart from m_plot, which turns null by itself when the plotter is destroyed. The
    // destructor thereby tells a canvas that is gone from one that was never set.
    m_onCanvas = bool(m_plot);
    if (m_plot) {
        m_plot->addItem(m_backgroundGroup.get());
        m_plot->addItem(m_areaGroup.get());
    }
}

void RegionOutlineDrawing::setArea(QSharedPointer<AreaObject> area)
{
    redraw(m_areaGroup.get(), area.data(), false);
}

void RegionOutlineDrawing::setBackgroundArea(AreaObject *area)
{
    redraw(m_backgroundGroup.get(), area, true);
}

void RegionOutlineDrawing::removeBackgroundArea()
{
    redraw(m_backgroundGroup.get(), nullptr, true);
}

int RegionOutlineDrawing::areaPathCount() const
{
    return m_areaGroup->childItems().size();
}

int RegionOutlineDrawing::backgroundPathCount() const
{
    return m_backgroundGroup->childItems().size();
}

void RegionOutlineDrawing::redraw(QGraphicsItemGroup *group, AreaObject *area, bool grey)
{
    // childItems() returns a copy of the list, so the children can drop out of the group while
    // they are deleted.
    qDeleteAll(group->childItems());
    // A null area thus leaves the group empty, which is how removeBackgroundArea() works.
    if (!area)
        return;
    // Stops at the first index for which regionAt() gives null.
    for (int i = 0; AbstractRegionObject *region = area->regionAt(i); ++i) {
        const QPainterPath path = region->path();
        // Regions without an outline get no item, so the path counts can be lower than the number
        // of regions.
        if (path.isEmpty())
            continue;
        auto *item = new QGraphicsPathItem(path, group);
        QColor fill = grey ? QColor(Qt::gray) : region->color();
        // 150 of 255 is about 59 % opaque, so what lies beneath still shows through.
        fill.setAlpha(150);
        QPen pen(fill.darker());
        // A cosmetic pen keeps its line width at every zoom level.
        pen.setCosmetic(true);
        item->setPen(pen);
        item->setBrush(fill);
    }
}
