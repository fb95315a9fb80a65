#ifndef SUPPORT_WIZARDAREAS_H
#define SUPPORT_WIZARDAREAS_H

#include "areatablemodel.h"
#include "regionfactory.h"
#include "safetysensorsettings.h"

// An editor's settings set and area table: the reference area and numbered
// areas, without regions until a test gives them some.
class WizardAreas
{
public:
    explicit WizardAreas(int areaCount = 2);

    // Gives the numbered area (from 1) its regions and muting switch.
    void setArea(int row, int protection, int warning, bool muting);
    void setReferenceMonitoring(bool enabled);

    AreaTableModel &model() { return m_model; }
    SafetyData::SafetySensorSettings *settings() { return &m_settings; }

private:
    RegionFactory m_factory;
    AreaTableModel m_model;
    SafetyData::SafetySensorSettings m_settings;
};

#endif // SUPPORT_WIZARDAREAS_H
