/*
 * Holds the reference monitoring values and registers the response time enum with Qt. Setters hand
 * the member, the new value and its signal to changeSetting; init() restores the defaults by plain
 * assignment.
 */
#include "referencemonitorsetting.h"

#include "settingchange.h"

ReferenceMonitorSetting::ReferenceMonitorSetting(QObject *parent, bool enabled, int tolerance,
                                                 ResponseTimeType responseTime,
                                                 bool responseTimeVisible)
    : QObject(parent), m_enabled(enabled), m_tolerance(tolerance), m_responseTime(responseTime),
      m_responseTimeVisible(responseTimeVisible)
{
    // Registered under the unqualified name because responseTimeChanged() declares its argument
    // that way, and a string-based queued connection looks the type up by that text. The static
    // local does it once.
    static const int registered = qRegisterMetaType<ResponseTimeType>("ResponseTimeType");
    Q_UNUSED(registered)
}

void ReferenceMonitorSetting::init()
{
    m_enabled = false;
    // The tolerance returns to 100, not to zero: a record at 250 drops to 100, and
    // toleranceChanged is not emitted for it.
    m_tolerance = INITIAL_REF_MONI_TOLERANCE;
    m_responseTime = OneSecond;
    m_responseTimeVisible = false;
}

void ReferenceMonitorSetting::setEnabled(bool enabled)
{
    changeSetting(this, m_enabled, enabled, &ReferenceMonitorSetting::enabledChanged);
}

void ReferenceMonitorSetting::setTolerance(int tolerance)
{
    changeSetting(this, m_tolerance, tolerance, &ReferenceMonitorSetting::toleranceChanged);
}

void ReferenceMonitorSetting::setResponseTime(ResponseTimeType responseTime)
{
    changeSetting(this, m_responseTime, responseTime,
                  &ReferenceMonitorSetting::responseTimeChanged);
}

void ReferenceMonitorSetting::setResponseTimeVisible(bool responseTimeVisible)
{
    changeSetting(this, m_responseTimeVisible, responseTimeVisible,
                  &ReferenceMonitorSetting::responseTimeVisibleChanged);
}
