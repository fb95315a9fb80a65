/*
 * Gives a QObject the copying and comparing that a plain value has, while its setters pass through
 * changeSetting with the matching signal. Copy, assignment and comparison all cover the same three
 * members, so a new member has to be added to each of them.
 */
#include "areasequencedestination.h"

#include "settingchange.h"

AreaSequenceDestination::AreaSequenceDestination(QObject *parent, int areaId,
                                                 const QVector<int> &destination, bool allAssigned)
    : QObject(parent), m_areaId(areaId), m_destination(destination), m_allAssigned(allAssigned)
{}

// QObject cannot be copied, so the base is built anew and the source's connections are not taken
// over.
AreaSequenceDestination::AreaSequenceDestination(const AreaSequenceDestination &other)
    : QObject(), m_areaId(other.m_areaId), m_destination(other.m_destination),
      m_allAssigned(other.m_allAssigned)
{}

AreaSequenceDestination &AreaSequenceDestination::operator=(const AreaSequenceDestination &other)
{
    // Written directly, so assigning emits no change signals.
    m_areaId = other.m_areaId;
    m_destination = other.m_destination;
    m_allAssigned = other.m_allAssigned;
    return *this;
}

bool AreaSequenceDestination::operator==(const AreaSequenceDestination &other) const
{
    // The order of destinations counts: {1, 2} and {2, 1} are different.
    return m_areaId == other.m_areaId && m_destination == other.m_destination
           && m_allAssigned == other.m_allAssigned;
}

void AreaSequenceDestination::setDestination(const QVector<int> &destination)
{
    changeSetting(this, m_destination, destination, &AreaSequenceDestination::destinationChanged);
}

void AreaSequenceDestination::setAllAssigned(bool assigned)
{
    changeSetting(this, m_allAssigned, assigned, &AreaSequenceDestination::allAssignedChanged);
}

void AreaSequenceDestination::setAreaId(int areaId)
{
    changeSetting(this, m_areaId, areaId, &AreaSequenceDestination::areaIdChanged);
}
