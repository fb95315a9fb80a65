/*
 * Turns calls on the monitor page into entries in `calls`, made first in the method so that a call
 * which then does nothing is still on record. Beyond that it keeps the sensor, zoom and
 * orientation for the getters and creates the two docks. No signal is emitted here: a test that
 * needs the page to react emits it itself.
 */
#include "sensormonitorwidget.h"

#include "areaobject.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"

#include <QDockWidget>
#include <QMainWindow>

// The settings object is made once, and sensorSettings() hands out this same pointer at every
// call.
SensorMonitorWidget::SensorMonitorWidget(QWidget *parent)
    : QWidget(parent), m_settings(new SafetyData::SafetySensorSettings(this))
{}

SensorMonitorWidget::~SensorMonitorWidget() = default;

void SensorMonitorWidget::createDocks(QMainWindow *window)
{
    calls.record(QStringLiteral("createDocks"));
    // The docks are made once; as m_treeDock is a QPointer, it is null again after the window has
    // deleted its docks, and a later call can build a new pair.
    if (!window || m_treeDock)
        return;
    m_treeDock = new QDockWidget(tr("Function"), window);
    // QMainWindow::saveState() and restoreState() identify docks by object name, so these names
    // must stay unique within the window.
    m_treeDock->setObjectName(QStringLiteral("treeDock"));
    m_tableDock = new QDockWidget(tr("Status"), window);
    m_tableDock->setObjectName(QStringLiteral("tableDock"));
    window->addDockWidget(Qt::RightDockWidgetArea, m_treeDock);
    window->addDockWidget(Qt::RightDockWidgetArea, m_tableDock);
    m_treeDock->hide();
    m_tableDock->hide();
}

void SensorMonitorWidget::setSensor(SafetySensor *sensor)
{
    calls.record(QStringLiteral("setSensor"));
    m_sensor = sensor;
}

void SensorMonitorWidget::startMonitorMode(bool cameFromEdition, bool keepAreas)
{
    calls.record(QStringLiteral("startMonitorMode"), {cameFromEdition, keepAreas});
}

void SensorMonitorWidget::stopMonitorMode()
{
    calls.record(QStringLiteral("stopMonitorMode"));
}

void SensorMonitorWidget::setDocksVisible(bool visible)
{
    calls.record(QStringLiteral("setDocksVisible"), {visible});
    // Before createDocks() both pointers are null, and the call is recorded without further
    // effect.
    for (QDockWidget *dock : {m_treeDock.data(), m_tableDock.data()})
        if (dock)
            dock->setVisible(visible);
}

void SensorMonitorWidget::resetAreaView()
{
    calls.record(QStringLiteral("resetAreaView"));
}

void SensorMonitorWidget::resetIoPanel()
{
    calls.record(QStringLiteral("resetIoPanel"));
}

void SensorMonitorWidget::clearLiveDisplay()
{
    calls.record(QStringLiteral("clearLiveDisplay"));
}

bool SensorMonitorWidget::openMeasurementFile(const QString &path)
{
    // The path is recorded but not opened; the result is whatever the test put in `answers`, false
    // by default.
    calls.record(QStringLiteral("openMeasurementFile"), {path});
    return answers.measurementFileOpens;
}

void SensorMonitorWidget::openLogForReplay()
{
    calls.record(QStringLiteral("openLogForReplay"));
}

void SensorMonitorWidget::cancelLogReplay()
{
    calls.record(QStringLiteral("cancelLogReplay"));
}

void SensorMonitorWidget::stopRecording()
{
    calls.record(QStringLiteral("stopRecording"));
}

void SensorMonitorWidget::setRecordersEnabled(bool enabled)
{
    calls.record(QStringLiteral("setRecordersEnabled"), {enabled});
}

SafetyData::SafetySensorSettings *SensorMonitorWidget::sensorSettings()
{
    calls.record(QStringLiteral("sensorSettings"));
    return m_settings;
}

void SensorMonitorWidget::setErrDistThreshold(int threshold)
{
    calls.record(QStringLiteral("setErrDistThreshold"), {threshold});
}

void SensorMonitorWidget::setErrDistLimit(long limit)
{
    // long has 32 bits on Windows and 64 on 64-bit Linux; the cast records one type on both.
    calls.record(QStringLiteral("setErrDistLimit"), {qlonglong(limit)});
}

void SensorMonitorWidget::setVersionType(VersionType type)
{
    calls.record(QStringLiteral("setVersionType"), {type});
}

// The log is not kept, so a test can count the measurements delivered but not read their contents
// here.
void SensorMonitorWidget::measurementReady(const SafetyLogData &)
{
    calls.record(QStringLiteral("measurementReady"));
}

void SensorMonitorWidget::setSensorRotation(double rotation)
{
    calls.record(QStringLiteral("setSensorRotation"), {rotation});
    // Kept without a range check: 450.0 reads back as 450.0, not 90.0.
    m_rotation = rotation;
}

void SensorMonitorWidget::setSensorFlipped(bool state)
{
    calls.record(QStringLiteral("setSensorFlipped"), {state});
    m_flipped = state;
}

void SensorMonitorWidget::setZoomLevel(int level)
{
    calls.record(QStringLiteral("setZoomLevel"), {level});
    m_zoomLevel = level;
}

void SensorMonitorWidget::onMeasurementStopped()
{
    calls.record(QStringLiteral("onMeasurementStopped"));
}

void SensorMonitorWidget::cancelReadOperation()
{
    calls.record(QStringLiteral("cancelReadOperation"));
}

void SensorMonitorWidget::stopSensorReadProgress()
{
    calls.record(QStringLiteral("stopSensorReadProgress"));
}
