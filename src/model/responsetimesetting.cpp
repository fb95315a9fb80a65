/*
 * Implements a pair of response times that is both a QObject with change signals and a copyable
 * value. The setters go through changeSetting with the matching signal, while construction and
 * assignment write the fields directly.
 */
#include "responsetimesetting.h"

#include "settingchange.h"

ResponseTimeSetting::ResponseTimeSetting(int singleResponseTime, int dualResponseTime,
                                         QObject *parent)
    : QObject(parent), m_singleResponseTime(singleResponseTime),
      m_dualResponseTime(dualResponseTime)
{}

// QObject itself cannot be copied, so the base is built afresh: parent and connections stay with
// the source.
ResponseTimeSetting::ResponseTimeSetting(const ResponseTimeSetting &other)
    : QObject(), m_singleResponseTime(other.m_singleResponseTime),
      m_dualResponseTime(other.m_dualResponseTime)
{}

ResponseTimeSetting &ResponseTimeSetting::operator=(const ResponseTimeSetting &other)
{
    // Assignment emits no signal, so listeners on the target must be told separately.
    m_singleResponseTime = other.m_singleResponseTime;
    m_dualResponseTime = other.m_dualResponseTime;
    return *this;
}

bool ResponseTimeSetting::operator==(const ResponseTimeSetting &other) const
{
    return m_singleResponseTime == other.m_singleResponseTime
           && m_dualResponseTime == other.m_dualResponseTime;
}

void ResponseTimeSetting::setSingleResponseTime(int singleResponseTime)
{
    changeSetting(this, m_singleResponseTime, singleResponseTime,
                  &ResponseTimeSetting::singleResponseTimeChanged);
}

void ResponseTimeSetting::setDualResponseTime(int dualResponseTime)
{
    changeSetting(this, m_dualResponseTime, dualResponseTime,
                  &ResponseTimeSetting::dualResponseTimeChanged);
}
