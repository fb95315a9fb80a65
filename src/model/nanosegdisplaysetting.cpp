/*
 * Holds the display's two flags, with setters that go through changeSetting and a reset that does
 * not.
 */
#include "nanosegdisplaysetting.h"

#include "settingchange.h"

NanoSegDisplaySetting::NanoSegDisplaySetting(QObject *parent, bool enabled, bool visible)
    : QObject(parent), m_enabled(enabled), m_visible(visible)
{}

void NanoSegDisplaySetting::init()
{
    // Assigned directly, so neither enabledChanged nor visibleChanged follows a reset; listeners
    // have to read the flags again.
    m_enabled = false;
    m_visible = false;
}

void NanoSegDisplaySetting::setEnabled(bool enabled)
{
    changeSetting(this, m_enabled, enabled, &NanoSegDisplaySetting::enabledChanged);
}

void NanoSegDisplaySetting::setVisible(bool visible)
{
    changeSetting(this, m_visible, visible, &NanoSegDisplaySetting::visibleChanged);
}
