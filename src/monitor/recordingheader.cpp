#include "recordingheader.h"

#include "applicationversion.h"
#include "generalsetting.h"
#include "measurementmanager.h"
#include "safetysensorsettings.h"

QString RecordingHeader::applicationVersion()
{
    return ApplicationVersion::stamp();
}

bool RecordingHeader::startRecording(MeasurementManager &manager,
                                     SafetyData::SafetySensorSettings *settings,
                                     const QString &fileName) const
{
    if (!settings || !settings->generalSetting()) {
        manager.setSensorSettings(settings);
        return manager.startRecording(fileName, true);
    }
    // The copy shares every record but the general one, which is its own.
    SafetyData::SafetySensorSettings written(*settings);
    GeneralSetting general(*settings->generalSetting());
    if (!m_model.isEmpty())
        general.setSensorModel(m_model);
    general.setAppVersion(applicationVersion());
    written.setGeneralSetting(&general);
    manager.setSensorSettings(&written);
    const bool started = manager.startRecording(fileName, true);
    // The settings are only read while the header is written.
    manager.setSensorSettings(settings);
    return started;
}
