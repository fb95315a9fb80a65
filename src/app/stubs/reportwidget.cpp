/*
 * Records the report page's calls by name and produces no report. Simple values are recorded as
 * they are, lists as their size and the JSON model as a variant, while some calls leave only their
 * name. The sensor, settings and areas are stored as well, so they can be read back later.
 */
#include "reportwidget.h"

#include "generalsetting.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"

ReportWidget::ReportWidget(QWidget *parent) : QWidget(parent) {}

void ReportWidget::setSensor(SafetySensor *sensor)
{
    calls.record(QStringLiteral("setSensor"));
    m_sensor = sensor;
}

void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    calls.record(QStringLiteral("setSensorSettings"));
    m_settings = settings;
}

void ReportWidget::setAllAreas(const AreaList &areas)
{
    // Three areas are recorded as {3}; the areas themselves are reached through allAreas().
    calls.record(QStringLiteral("setAllAreas"), {int(areas.size())});
    // Copying the list copies shared pointers, so the widget keeps these areas alive until the
    // next list replaces them.
    m_areas = areas;
}

void ReportWidget::setProtectionCount(int count)
{
    calls.record(QStringLiteral("setProtectionCount"), {count});
}

void ReportWidget::startReport()
{
    calls.record(QStringLiteral("startReport"));
}

void ReportWidget::setVersionInformation(const GeneralSetting &setting)
{
    // The setting is read during the call and not kept, so later changes to it do not reach the
    // record.
    calls.record(QStringLiteral("setVersionInformation"),
                 {setting.sensorModel(), setting.firmwareVersion(), setting.serialNumber()});
}

void ReportWidget::setRegionParametersModel(const QJsonObject &model)
{
    // The whole model becomes one argument, a map, rather than one argument for each key.
    calls.record(QStringLiteral("setRegionParametersModel"), {QVariant(model.toVariantMap())});
}

void ReportWidget::updateErrorLog(const ErrorLogData &)
{
    calls.record(QStringLiteral("updateErrorLog"));
}

void ReportWidget::clearErrorLog()
{
    calls.record(QStringLiteral("clearErrorLog"));
}

void ReportWidget::updateDetectionLog(const QVector<DetectionLogData> &data)
{
    calls.record(QStringLiteral("updateDetectionLog"), {int(data.size())});
}

void ReportWidget::clearDetectionLog()
{
    calls.record(QStringLiteral("clearDetectionLog"));
}

void ReportWidget::setSensorRotation(double rotation)
{
    calls.record(QStringLiteral("setSensorRotation"), {rotation});
}

void ReportWidget::setSensorFlipped(bool state)
{
    calls.record(QStringLiteral("setSensorFlipped"), {state});
}
