/*
 * Keeps the three laser-off values: a setter passes its member, the new value and the matching
 * signal to changeSetting, while init() writes the members itself.
 */
#include "laseroffmodesetting.h"

#include "settingchange.h"

LaserOffModeSetting::LaserOffModeSetting(QObject *parent, bool enabled, int areaNumber,
                                         bool visible)
    : QObject(parent), m_enabled(enabled), m_areaNumber(areaNumber), m_visible(visible)
{}

void LaserOffModeSetting::init()
{
    // Plain assignments, so no change signal goes out and listeners must read the values again.
    // The area number becomes 0 here, not the constructor's default of -1.
    m_enabled = false;
    m_areaNumber = 0;
    m_visible = false;
}

void LaserOffModeSetting::setEnabled(bool enabled)
{
    changeSetting(this, m_enabled, enabled, &LaserOffModeSetting::enabledChanged);
}

void LaserOffModeSetting::setAreaNumber(int areaNumber)
{
    changeSetting(this, m_areaNumber, areaNumber, &LaserOffModeSetting::areaNumberChanged);
}

void LaserOffModeSetting::setVisible(bool visible)
{
    changeSetting(this, m_visible, visible, &LaserOffModeSetting::visibleChanged);
}
