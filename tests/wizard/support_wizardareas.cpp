/*
 * Fills an area table the way an editor would hold it, then lets tests change regions, muting and
 * reference monitoring.
 */
#include "support_wizardareas.h"

#include "areaobject.h"

WizardAreas::WizardAreas(int areaCount)
{
    m_model.setRegionFactory(&m_factory);
    m_model.setRegionCount(8);
    // Row 0 is the reference area, so two numbered areas need three rows, 0 to 2.
    m_model.setItemCount(areaCount + 1);
    m_model.markReferenceArea(false);
    for (int row = 0; row <= areaCount; ++row)
        m_model.localArea(row)->setEnabled(true);
    // New areas take as many protection regions as an area may hold.
    for (int row = 1; row <= areaCount; ++row)
        setArea(row, 0, 0, false);
}

void WizardAreas::setArea(int row, int protection, int warning, bool muting)
{
    const QSharedPointer<AreaObject> area = m_model.localArea(row);
    area->setMutingEnabled(muting);
    area->setProtectionCount(protection);
    area->setWarningCount(warning);
}

void WizardAreas::setReferenceMonitoring(bool enabled)
{
    m_settings.referenceMonitorSetting()->setEnabled(enabled);
}
