/*
 * Copies, cuts and pastes the region picked out by the current area, type and id, looking it up
 * anew for each action and keeping the last copied content in a buffer.
 */
#include "regionactionmenu.h"

#include "areaobject.h"
#include "regionobject.h"

RegionActionMenu::RegionActionMenu(QObject *parent) : QObject(parent) {}

RegionActionMenu::~RegionActionMenu() = default;

void RegionActionMenu::setArea(QSharedPointer<AreaObject> area)
{
    if (m_area != area)
        m_area = area;
}

void RegionActionMenu::setRegionType(const int &type)
{
    m_regionType = type;
}

void RegionActionMenu::setRegionId(int id)
{
    m_regionId = id;
}

RegionObject *RegionActionMenu::currentRegion() const
{
    return m_area ? m_area->regionObject(m_regionType, m_regionId) : nullptr;
}

void RegionActionMenu::copyRegion()
{
    if (RegionObject *region = currentRegion()) {
        m_buffer = region->content();
        m_bufferType = m_regionType;
    }
}

void RegionActionMenu::cutRegion()
{
    if (RegionObject *region = currentRegion()) {
        copyRegion();
        region->resetPoints();
    }
}

void RegionActionMenu::pasteRegion()
{
    RegionObject *region = currentRegion();
    // A region was found, so m_area is set by the time it is read. Content goes only into a region
    // of the type it was copied from.
    if (!region || !m_area->isEnabled() || m_buffer.isEmpty() || m_bufferType != m_regionType)
        return;
    region->setContent(m_buffer, QStringList{QStringLiteral("preserve")});
}
