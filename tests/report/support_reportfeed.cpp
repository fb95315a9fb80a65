/*
 * Builds the logs that report tests show and connects a report page to its sensor and
 * configuration. The log builders stamp the same fixed read time, so the resulting texts do not
 * depend on the clock. A test calls feed to fill the page, and wire when logs should arrive
 * through the sensor's signals.
 */
#include "support_reportfeed.h"

#include "reportwidget.h"
#include "safetysensor.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "support_scangeometry.h"

const QDateTime ReportReadTime(QDate(2026, 12, 14), QTime(10, 0, 0));

ErrorLogData errorLog(const QList<int> &ram, const QList<int> &flash)
{
    ErrorLogData data;
    const auto list = [](const QList<int> &codes) {
        QVector<ErrorLogData::ErrorLog> errors;
        for (int code : codes) {
            ErrorLogData::ErrorLog entry;
            entry.errorNumber = code;
            errors.append(entry);
        }
        return errors;
    };
    // Key 0 holds the first list of codes and key 1 the second; an empty argument still inserts an
    // empty list.
    data.errorLists.insert(0, list(ram));
    data.errorLists.insert(1, list(flash));
    data.updateTime = ReportReadTime;
    return data;
}

DetectionLogData detection(int area, long distance, qint64 elapsed)
{
    DetectionLogData log;
    log.areaNumber = area;
    log.ioFlags.insert(0, false);
    log.minDistances.insert(0, distance);
    log.steps.insert(0, 540);
    log.timestamp = elapsed;
    log.readTime = ReportReadTime;
    return log;
}

void feed(ReportWidget &page, SafetySensor &sensor, SourceConfiguration &source)
{
    // The geometry is set before the page receives the sensor.
    describeScanner(sensor);
    page.setSensor(&sensor);
    page.setSensorSettings(source.settings());
    page.setAllAreas(source.areas());
    page.setProtectionCount(2);
}

void wire(SensorRig &rig, ReportWidget &page)
{
    // With the page as receiver, Qt drops these connections when either object is destroyed.
    QObject::connect(&rig.sensor, &SafetySensor::errorLogReady, &page,
                     &ReportWidget::updateErrorLog);
    QObject::connect(&rig.sensor, &SafetySensor::errorLogCleared, &page,
                     &ReportWidget::clearErrorLog);
    QObject::connect(&rig.sensor, &SafetySensor::detectionLogReady, &page,
                     &ReportWidget::updateDetectionLog);
    QObject::connect(&rig.sensor, &SafetySensor::detectionLogCleared, &page,
                     &ReportWidget::clearDetectionLog);
}
