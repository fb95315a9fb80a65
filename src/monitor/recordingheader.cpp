#include "recordingheader.h"

#include "generalsetting.h"
#include "measurementmanager.h"
#include "safetysensorsettings.h"

#include <QCoreApplication>

namespace {

// The revision of the released application, beside its version.
constexpr const char *Revision = "244";

} // namespace

QString RecordingHeader::applicationVersion()
{
    return QStringLiteral("Ver_%1:Rev_%2")
        .arg(QCoreApplication::applicationVersion(), QLatin1String(Revision));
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
