/*
 * Holds six on/off flags and routes each setter through changeSetting, handing it the object, the
 * field, the new value and the signal of that flag. The constructor and init write the fields
 * directly instead.
 */
#include "auxiliarysetting.h"

#include "settingchange.h"

AuxiliarySetting::AuxiliarySetting(QObject *parent, bool warning1Enabled, bool warning2Enabled,
                                   bool errorEnabled, bool mutingEnabled,
                                   bool dualProtectionEnabled, bool dualProtectionVisible)
    : QObject(parent), m_warning1Enabled(warning1Enabled), m_warning2Enabled(warning2Enabled),
      m_errorEnabled(errorEnabled), m_mutingEnabled(mutingEnabled),
      m_dualProtectionEnabled(dualProtectionEnabled), m_dualProtectionVisible(dualProtectionVisible)
{}

// Puts back the constructor's default values, where visibility is the one flag that is true.
// Direct assignment emits no change signal, so whoever shows the flags has to read them again
// after this call.
void AuxiliarySetting::init()
{
    m_warning1Enabled = false;
    m_warning2Enabled = false;
    m_errorEnabled = false;
    m_mutingEnabled = false;
    m_dualProtectionEnabled = false;
    m_dualProtectionVisible = true;
}

// The field and the signal passed on must belong to the same flag: all six share one type, so a
// mismatched pair would still compile.
void AuxiliarySetting::setWarning1Enabled(bool warning1Enabled)
{
    changeSetting(this, m_warning1Enabled, warning1Enabled,
                  &AuxiliarySetting::warning1EnabledChanged);
}

void AuxiliarySetting::setWarning2Enabled(bool warning2Enabled)
{
    changeSetting(this, m_warning2Enabled, warning2Enabled,
                  &AuxiliarySetting::warning2EnabledChanged);
}

void AuxiliarySetting::setErrorEnabled(bool errorEnabled)
{
    changeSetting(this, m_errorEnabled, errorEnabled, &AuxiliarySetting::errorEnabledChanged);
}

void AuxiliarySetting::setMutingEnabled(bool mutingEnabled)
{
    changeSetting(this, m_mutingEnabled, mutingEnabled, &AuxiliarySetting::mutingEnabledChanged);
}

void AuxiliarySetting::setDualProtectionEnabled(bool dualProtectionEnabled)
{
    changeSetting(this, m_dualProtectionEnabled, dualProtectionEnabled,
                  &AuxiliarySetting::dualProtectionEnabledChanged);
}

void AuxiliarySetting::setDualProtectionVisible(bool dualProtectionVisible)
{
    changeSetting(this, m_dualProtectionVisible, dualProtectionVisible,
                  &AuxiliarySetting::dualProtectionVisibleChanged);
}
