/*
 * Holds six interlock values as a QObject that can also be copied. Each setter hands its field,
 * the new value and the matching signal to changeSetting, whereas init and the constructors write
 * the fields directly.
 */
#include "interlocksetting.h"

#include "settingchange.h"

InterlockSetting::InterlockSetting(QObject *parent, bool enabled, int startRestartMode, int delay,
                                   bool visible, bool communicationError, int commErrRestartMode)
    : QObject(parent), m_enabled(enabled), m_startRestartMode(startRestartMode), m_delay(delay),
      m_visible(visible), m_communicationError(communicationError),
      m_commErrRestartMode(commErrRestartMode)
{
    // The static runs the registration once, at the first construction. Each copy goes back to an
    // object built here, so the copy constructor need not repeat it.
    static const int registered = qRegisterMetaType<InterlockSetting>("InterlockSetting");
    Q_UNUSED(registered)
}

// QObject itself cannot be copied, so the base starts fresh: connections stay with the original.
InterlockSetting::InterlockSetting(const InterlockSetting &other)
    : QObject(), m_enabled(other.m_enabled), m_startRestartMode(other.m_startRestartMode),
      m_delay(other.m_delay), m_visible(other.m_visible),
      m_communicationError(other.m_communicationError),
      m_commErrRestartMode(other.m_commErrRestartMode)
{}

// The values match the constructor's defaults and should stay in step with them. No change signal
// is emitted.
void InterlockSetting::init()
{
    m_enabled = false;
    m_startRestartMode = SRMode0;
    m_delay = 0;
    m_visible = false;
    m_communicationError = false;
    m_commErrRestartMode = 0;
}

// Several fields share a type, so a setter paired with another field's signal would still compile;
// check the pairing when adding one.
void InterlockSetting::setEnabled(bool enabled)
{
    changeSetting(this, m_enabled, enabled, &InterlockSetting::enabledChanged);
}

void InterlockSetting::setStartRestartMode(int startRestartMode)
{
    changeSetting(this, m_startRestartMode, startRestartMode,
                  &InterlockSetting::startRestartModeChanged);
}

void InterlockSetting::setDelay(int delay)
{
    changeSetting(this, m_delay, delay, &InterlockSetting::delayChanged);
}

void InterlockSetting::setVisible(bool visible)
{
    changeSetting(this, m_visible, visible, &InterlockSetting::visibleChanged);
}

void InterlockSetting::setCommunicationError(bool communicationError)
{
    changeSetting(this, m_communicationError, communicationError,
                  &InterlockSetting::communicationErrorChanged);
}

void InterlockSetting::setCommErrRestartMode(int commErrRestartMode)
{
    changeSetting(this, m_commErrRestartMode, commErrRestartMode,
                  &InterlockSetting::commErrRestartModeChanged);
}
