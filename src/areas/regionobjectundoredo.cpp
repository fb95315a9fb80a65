/*
 * Feeds the undo support with a region's text content: a regionChanged signal of the watched
 * region pushes a state, and restoring writes a state back through setContent. Without a region,
 * currentState gives an empty text and restoring does nothing.
 */
#include "regionobjectundoredo.h"

#include "regionobject.h"

RegionObjectUndoRedo::RegionObjectUndoRedo(QObject *parent) : QObject(parent) {}

RegionObjectUndoRedo::~RegionObjectUndoRedo() = default;

void RegionObjectUndoRedo::setRegionObject(RegionObject *region)
{
    if (region == m_region)
        return;
    if (m_region)
        disconnect(m_region, nullptr, this, nullptr);
    m_region = region;
    if (m_region)
        connect(m_region, &AbstractRegionObject::regionChanged, this, [this] { pushState(); });
}

QString RegionObjectUndoRedo::currentState() const
{
    return m_region ? m_region->content() : QString();
}

void RegionObjectUndoRedo::restoreState(QString text)
{
    if (m_region)
        m_region->setContent(text, QStringList());
}

bool RegionObjectUndoRedo::isUndoRedoEnabled() const
{
    return !m_region.isNull();
}

void RegionObjectUndoRedo::onUndoStackChanged() {}
