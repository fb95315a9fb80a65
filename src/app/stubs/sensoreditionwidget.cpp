/*
 * Records the edition page's calls under their own names in place of doing the work. Simple
 * arguments are recorded as they are, area lists as their size, JSON models as variants, and a
 * settings pointer only as given or not. A few calls also update what the widget holds: the
 * sensor, the areas, the zoom level, the rotation and the flip. The warn functions return values
 * preset in answers, so the path a caller takes after a check can be chosen beforehand.
 */
#include "sensoreditionwidget.h"

#include "areaobject.h"
#include "generalsetting.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"

// The settings object is made here, so sensorSettings() has one to return before any other call.
SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : QWidget(parent), m_areaMenu(new AreaActionMenu(this)),
      m_settings(new SafetyData::SafetySensorSettings(this))
{}

SensorEditionWidget::~SensorEditionWidget() = default;

void SensorEditionWidget::setSensor(SafetySensor *sensor)
{
    calls.record(QStringLiteral("setSensor"));
    m_sensor = sensor;
}

QAction *SensorEditionWidget::areaAction(AreaActionMenu::AreaAction key) const
{
    // This lookup is not recorded, so fetching an action leaves no trace in calls.
    return m_areaMenu->action(key);
}

void SensorEditionWidget::startEditionMode(const AreaList &areas,
                                           SafetyData::SafetySensorSettings *settings,
                                           bool readFromSensor, bool asked)
{
    // Two areas, null settings, readFromSensor true and asked false are recorded as {2, false,
    // true, false}. Neither the areas nor the settings are stored, so m_areas keeps what
    // setAllAreas put there.
    calls.record(QStringLiteral("startEditionMode"),
                 {int(areas.size()), settings != nullptr, readFromSensor, asked});
}

void SensorEditionWidget::startDefaultRestore()
{
    calls.record(QStringLiteral("startDefaultRestore"));
}

void SensorEditionWidget::stopMachines()
{
    calls.record(QStringLiteral("stopMachines"));
}

void SensorEditionWidget::applySensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Only the presence of the settings is noted. They do not replace m_settings, so
    // sensorSettings() goes on returning the object it had.
    calls.record(QStringLiteral("applySensorSettings"), {settings != nullptr});
}

SafetyData::SafetySensorSettings *SensorEditionWidget::sensorSettings()
{
    // This getter is recorded too, so reading the settings adds an entry; allow for it when
    // comparing the whole list of calls.
    calls.record(QStringLiteral("sensorSettings"));
    return m_settings;
}

void SensorEditionWidget::initializeSensorSettings()
{
    calls.record(QStringLiteral("initializeSensorSettings"));
}

void SensorEditionWidget::clearAreas()
{
    calls.record(QStringLiteral("clearAreas"));
    // Besides leaving a record, this empties the list that setAllAreas stored.
    m_areas.clear();
}

void SensorEditionWidget::resetChangeState()
{
    calls.record(QStringLiteral("resetChangeState"));
}

void SensorEditionWidget::resetDeviceTable()
{
    calls.record(QStringLiteral("resetDeviceTable"));
}

void SensorEditionWidget::changeVersionInfo(const GeneralSetting &setting)
{
    // The same three values in the same order as ReportWidget::setVersionInformation, so the two
    // records can be compared directly.
    calls.record(QStringLiteral("changeVersionInfo"),
                 {setting.sensorModel(), setting.firmwareVersion(), setting.serialNumber()});
}

void SensorEditionWidget::switchToGeneralEdition(bool silent)
{
    calls.record(QStringLiteral("switchToGeneralEdition"), {silent});
}

void SensorEditionWidget::restoreEditionType()
{
    calls.record(QStringLiteral("restoreEditionType"));
}

void SensorEditionWidget::selectEditionStep(int type)
{
    // The number is recorded unchecked, and no step is selected.
    calls.record(QStringLiteral("selectEditionStep"), {type});
}

void SensorEditionWidget::disableLaterSteps()
{
    calls.record(QStringLiteral("disableLaterSteps"));
}

void SensorEditionWidget::resetStepBarForRead()
{
    calls.record(QStringLiteral("resetStepBarForRead"));
}

void SensorEditionWidget::setStepBarEnabled(bool enabled)
{
    // As with the other enabling calls here, no control changes state. The newest request is read
    // from the record: after setStepBarEnabled(false), last("setStepBarEnabled") gives {false}.
    calls.record(QStringLiteral("setStepBarEnabled"), {enabled});
}

void SensorEditionWidget::setReadFromSensorEnabled(bool enabled)
{
    calls.record(QStringLiteral("setReadFromSensorEnabled"), {enabled});
}

void SensorEditionWidget::setArrowTransmitEnabled(bool enabled)
{
    calls.record(QStringLiteral("setArrowTransmitEnabled"), {enabled});
}

void SensorEditionWidget::setConnectedMode(bool connected)
{
    calls.record(QStringLiteral("setConnectedMode"), {connected});
}

void SensorEditionWidget::setTeachingEnabled(bool enabled)
{
    calls.record(QStringLiteral("setTeachingEnabled"), {enabled});
}

void SensorEditionWidget::setAreaEditingEnabled(bool enabled)
{
    calls.record(QStringLiteral("setAreaEditingEnabled"), {enabled});
}

void SensorEditionWidget::clearLiveScan()
{
    calls.record(QStringLiteral("clearLiveScan"));
}

void SensorEditionWidget::synchronizeAreaEdition()
{
    calls.record(QStringLiteral("synchronizeAreaEdition"));
}

bool SensorEditionWidget::warnInvalidUdpSetting()
{
    calls.record(QStringLiteral("warnInvalidUdpSetting"));
    // A preset answer, not a check of any setting: it stays the same at each call until the field
    // is changed. The call is recorded first, so it shows up whatever the answer is.
    return answers.udpInvalid;
}

bool SensorEditionWidget::warnIncompleteAreaSequence()
{
    calls.record(QStringLiteral("warnIncompleteAreaSequence"));
    // Each warn function has its own field, so one can return true while the others return false.
    return answers.areaSequenceIncomplete;
}

bool SensorEditionWidget::warnEncoderVelocityOutOfRange()
{
    calls.record(QStringLiteral("warnEncoderVelocityOutOfRange"));
    return answers.encoderVelocityOutOfRange;
}

bool SensorEditionWidget::warnDuplicateEncoderArea()
{
    calls.record(QStringLiteral("warnDuplicateEncoderArea"));
    return answers.duplicateEncoderArea;
}

bool SensorEditionWidget::warnMissingEncoderPattern()
{
    calls.record(QStringLiteral("warnMissingEncoderPattern"));
    return answers.missingEncoderPattern;
}

void SensorEditionWidget::setRegionParametersModel(const QJsonObject &model)
{
    calls.record(QStringLiteral("setRegionParametersModel"), {QVariant(model.toVariantMap())});
}

void SensorEditionWidget::setSensorSettingsModel(const QJsonArray &model)
{
    // The explicit QVariant keeps the array as one argument. Without it, the braces could be taken
    // as a copy of the list, making each array element an argument of its own.
    calls.record(QStringLiteral("setSensorSettingsModel"), {QVariant(model.toVariantList())});
}

void SensorEditionWidget::setVersionType(VersionType type)
{
    calls.record(QStringLiteral("setVersionType"), {type});
}

void SensorEditionWidget::setSDCardInfo(const SDCardSettings &)
{
    // The card data is not looked at; only the fact of the call is kept.
    calls.record(QStringLiteral("setSDCardInfo"));
}

void SensorEditionWidget::measurementReady(const SafetyLogData &)
{
    // One entry for each measurement, so count("measurementReady") tells how many came since the
    // record was last cleared.
    calls.record(QStringLiteral("measurementReady"));
}

void SensorEditionWidget::setZoomLevel(int level)
{
    calls.record(QStringLiteral("setZoomLevel"), {level});
    // The level is stored as given, with no range applied here.
    m_zoomLevel = level;
}

void SensorEditionWidget::setSensorRotation(double rotation)
{
    calls.record(QStringLiteral("setSensorRotation"), {rotation});
    // There is no comparison with the old value, so setting the same rotation twice leaves two
    // entries.
    m_rotation = rotation;
}

void SensorEditionWidget::setSensorFlipped(bool state)
{
    calls.record(QStringLiteral("setSensorFlipped"), {state});
    m_flipped = state;
}

void SensorEditionWidget::setAllAreas(const AreaList &areas)
{
    calls.record(QStringLiteral("setAllAreas"), {int(areas.size())});
    // Replaces the whole list, while the record keeps just the size at the time of the call.
    m_areas = areas;
}

void SensorEditionWidget::setOnDelay(int delay)
{
    calls.record(QStringLiteral("setOnDelay"), {delay});
}

void SensorEditionWidget::setOffDelay(int delay)
{
    calls.record(QStringLiteral("setOffDelay"), {delay});
}

void SensorEditionWidget::setDate(const QString &date)
{
    // The date is recorded as the text it came in, without parsing.
    calls.record(QStringLiteral("setDate"), {date});
}

void SensorEditionWidget::cancelReadOperation()
{
    // Cancelling stops nothing here and does not lead on to endOperationProgress, which appears in
    // the record only when it is called itself.
    calls.record(QStringLiteral("cancelReadOperation"));
}

void SensorEditionWidget::cancelDefaultOperation()
{
    calls.record(QStringLiteral("cancelDefaultOperation"));
}

void SensorEditionWidget::endOperationProgress()
{
    calls.record(QStringLiteral("endOperationProgress"));
}
