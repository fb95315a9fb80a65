/*
 * Offers the calls of a report page while drawing nothing of its own. Callers drive it through the
 * setters and slots, and the public recorder then tells what arrived and in which order. The
 * sensor and the settings are only watched, while the areas are shared and so kept alive.
 */
#ifndef REPORTWIDGET_H
#define REPORTWIDGET_H

#include "callrecorder.h"
#include "detectionlogdata.h"
#include "errorlogdata.h"
#include "safetysensorsettings.h"

#include <QJsonObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaObject;
class GeneralSetting;
class SafetySensor;

// Stand-in for the report page: its signal and slots, every call recorded,
// the objects handed over kept for inspection.
class ReportWidget : public QWidget
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    explicit ReportWidget(QWidget *parent = nullptr);

    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const AreaList &areas);
    void setProtectionCount(int count);
    void startReport();
    void setVersionInformation(const GeneralSetting &setting);

    // Null before setSensor, and again once the sensor has been deleted.
    SafetySensor *sensor() const { return m_sensor; }
    SafetyData::SafetySensorSettings *sensorSettings() const { return m_settings; }
    // The caller gets its own list, but its entries point to the same areas.
    AreaList allAreas() const { return m_areas; }

    // Public, so a caller can clear it between two steps and look only at the calls of the second.
    CallRecorder calls;

signals:
    void error(QString header, QString message);

public slots:
    void setRegionParametersModel(const QJsonObject &model);
    void updateErrorLog(const ErrorLogData &data);
    void clearErrorLog();
    void updateDetectionLog(const QVector<DetectionLogData> &data);
    void clearDetectionLog();
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);

private:
    // QPointer becomes null when its object is destroyed; the widget owns neither the sensor nor
    // the settings.
    QPointer<SafetySensor> m_sensor;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    AreaList m_areas;
};

#endif // REPORTWIDGET_H
