/*
 * Lends a measurement manager a marked copy of the settings for as long as it writes or measures a
 * log's header. Both the real start and the size estimate go through the same helper, so the
 * estimate covers the header that a start would write. prepare() comes first, as the areas,
 * version type and geometry are not set here again.
 */
#include "recordingheader.h"

#include "applicationversion.h"
#include "generalsetting.h"
#include "measurementmanager.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"

QString RecordingHeader::applicationVersion()
{
    return ApplicationVersion::stamp();
}

void RecordingHeader::prepare(MeasurementManager &manager,
                              const QVector<QSharedPointer<AreaObject>> &areas,
                              const SafetySensor *sensor)
{
    manager.setAllAreas(areas);
    if (!sensor)
        return;
    manager.setVersionType(sensor->versionType());
    manager.setRecordGeometry(sensor->scanGeometry());
}

template<typename Use>
auto RecordingHeader::withWrittenSettings(MeasurementManager &manager,
                                          SafetyData::SafetySensorSettings *settings, Use use) const
{
    // Without a general section there is nothing to mark, so the settings, even null, go to the
    // manager as they are.
    if (!settings || !settings->generalSetting()) {
        manager.setSensorSettings(settings);
        return use();
    }
    // The copy shares every record but the general one, which is its own.
    SafetyData::SafetySensorSettings written(*settings);
    GeneralSetting general(*settings->generalSetting());
    if (!m_model.isEmpty())
        general.setSensorModel(m_model);
    general.setAppVersion(applicationVersion());
    // written and general are locals, so use() has to finish before this method returns, and the
    // manager must be pointed back at the caller's settings by then.
    written.setGeneralSetting(&general);
    manager.setSensorSettings(&written);
    const auto result = use();
    // The settings are only read while the header is written.
    manager.setSensorSettings(settings);
    return result;
}

bool RecordingHeader::startRecording(MeasurementManager &manager,
                                     SafetyData::SafetySensorSettings *settings,
                                     const QString &fileName) const
{
    return withWrittenSettings(manager, settings,
                               [&] { return manager.startRecording(fileName, true); });
}

qint64 RecordingHeader::headerBytes(MeasurementManager &manager,
                                    SafetyData::SafetySensorSettings *settings) const
{
    return withWrittenSettings(manager, settings, [&] { return manager.headerBytes(true); });
}
