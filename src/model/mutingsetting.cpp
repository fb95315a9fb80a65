/*
 * Holds the muting values of one record and makes it usable as a value type. The main constructor
 * registers the type with Qt, the copy constructor carries the values over, and the setters go
 * through changeSetting with the signal that belongs to the member. init() bypasses that route and
 * writes the members directly.
 */
#include "mutingsetting.h"

#include "settingchange.h"

MutingSetting::MutingSetting(QObject *parent, bool enabled, int inputSequence,
                             int inputTimeDifference, int maximumMutingPeriod,
                             int maximumOverridePeriod, bool visible)
    : QObject(parent), m_enabled(enabled), m_inputSequence(inputSequence),
      m_inputTimeDifference(inputTimeDifference), m_maximumMutingPeriod(maximumMutingPeriod),
      m_maximumOverridePeriod(maximumOverridePeriod), m_visible(visible)
{
    // The static local runs the registration once, on the first construction through this
    // constructor, however many records follow.
    static const int registered = qRegisterMetaType<MutingSetting>("MutingSetting");
    Q_UNUSED(registered)
}

// QObject cannot be copied, so the base is built afresh: the copy has no parent, object name or
// connections from the source, and whoever makes it owns it. A new member must be added to this
// list too, or copies lose its value.
MutingSetting::MutingSetting(const MutingSetting &other)
    : QObject(), m_enabled(other.m_enabled), m_inputSequence(other.m_inputSequence),
      m_inputTimeDifference(other.m_inputTimeDifference),
      m_maximumMutingPeriod(other.m_maximumMutingPeriod),
      m_maximumOverridePeriod(other.m_maximumOverridePeriod), m_visible(other.m_visible)
{}

void MutingSetting::init()
{
    // Written without changeSetting, so no signal tells listeners of the reset. The values equal
    // the constructor's defaults.
    m_enabled = false;
    m_inputSequence = 0;
    m_inputTimeDifference = 0;
    m_maximumMutingPeriod = 0;
    m_maximumOverridePeriod = 0;
    m_visible = false;
}

void MutingSetting::setEnabled(bool enabled)
{
    changeSetting(this, m_enabled, enabled, &MutingSetting::enabledChanged);
}

void MutingSetting::setInputSequence(int inputSequence)
{
    changeSetting(this, m_inputSequence, inputSequence, &MutingSetting::inputSequenceChanged);
}

void MutingSetting::setInputTimeDifference(int inputTimeDifference)
{
    changeSetting(this, m_inputTimeDifference, inputTimeDifference,
                  &MutingSetting::inputTimeDifferenceChanged);
}

void MutingSetting::setMaximumMutingPeriod(int maximumMutingPeriod)
{
    changeSetting(this, m_maximumMutingPeriod, maximumMutingPeriod,
                  &MutingSetting::maximumMutingPeriodChanged);
}

void MutingSetting::setMaximumOverridePeriod(int maximumOverridePeriod)
{
    changeSetting(this, m_maximumOverridePeriod, maximumOverridePeriod,
                  &MutingSetting::maximumOverridePeriodChanged);
}

void MutingSetting::setVisible(bool visible)
{
    changeSetting(this, m_visible, visible, &MutingSetting::visibleChanged);
}
