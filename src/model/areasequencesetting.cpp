/*
 * Keeps the settings of the area-sequence function and announces changes to them. The plain
 * setters hand the field, the new value and the matching signal to changeSetting, while a new area
 * count goes through rebuildDestination, which replaces the table by a fresh default one. The
 * ordinary constructor registers the value types with Qt before it builds the first table.
 */
#include "areasequencesetting.h"

#include "settingchange.h"

AreaSequenceSetting::AreaSequenceSetting(QObject *parent, bool isEnabled)
    : QObject(parent), m_isEnabled(isEnabled)
{
    registerMetaTypes();
    rebuildDestination();
}

// QObject cannot be copied, so the copy starts without parent or connections and takes over only
// the four values.
AreaSequenceSetting::AreaSequenceSetting(const AreaSequenceSetting &other)
    : QObject(), m_isEnabled(other.m_isEnabled), m_destination(other.m_destination),
      m_visible(other.m_visible), m_areaCount(other.m_areaCount)
{}

void AreaSequenceSetting::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<AreaSequenceDestination>("AreaSequenceDestination");
        qRegisterMetaType<QVector<AreaSequenceDestination>>("QVector<AreaSequenceDestination>");
        qRegisterMetaType<AreaSequenceSetting>("AreaSequenceSetting");
        QMetaType::registerEqualsComparator<AreaSequenceDestination>();
        QMetaType::registerEqualsComparator<QVector<AreaSequenceDestination>>();
        return true;
    }();
    Q_UNUSED(registered)
}

void AreaSequenceSetting::rebuildDestination()
{
    QVector<AreaSequenceDestination> table;
    // A count of 3 gives rows with the area ids 0, 1 and 2; zero or less leaves the table empty
    // and never reaches reserve.
    if (m_areaCount > 0) {
        table.reserve(m_areaCount);
        for (int areaId = 0; areaId < m_areaCount; ++areaId)
            table.append(AreaSequenceDestination(nullptr, areaId));
    }
    changeSetting(this, m_destination, table, &AreaSequenceSetting::destinationChanged);
}

void AreaSequenceSetting::init()
{
    m_isEnabled = false;
    m_areaCount = DefaultAreaCount;
    rebuildDestination();
}

void AreaSequenceSetting::setEnabled(bool enabled)
{
    changeSetting(this, m_isEnabled, enabled, &AreaSequenceSetting::enabledChanged);
}

void AreaSequenceSetting::setDestination(const QVector<AreaSequenceDestination> &destination)
{
    changeSetting(this, m_destination, destination, &AreaSequenceSetting::destinationChanged);
}

void AreaSequenceSetting::setVisible(bool visible)
{
    changeSetting(this, m_visible, visible, &AreaSequenceSetting::visibleChanged);
}

void AreaSequenceSetting::setAreaCount(int count)
{
    m_areaCount = count;
    rebuildDestination();
}
