#ifndef MONITORTOOLBOX_H
#define MONITORTOOLBOX_H

#include "areaobject.h"
#include "measurementresponse.h"
#include "safetylogdata.h"
#include "safetyoperatingstatus.h"
#include "safetysensorsettings.h"

#include <QSharedPointer>
#include <QToolBox>
#include <QVector>

class AreaObject;
class AreaTableModel;
class EventLogRecorderWidget;
class LogPlayerWidget;
class LogRecorderWidget;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The tool box on the left of the monitor page: the log recorder, the event
// recorder and the log player, one page each. It passes the page's data and
// settings on to the three tools, relays their signals, and keeps the two
// recorders from running at the same time as each other, and the event
// recorder from running with the player.
class MonitorToolBox : public QToolBox
{
    Q_OBJECT

public:
    enum Page { RecorderPage = 0, EventRecorderPage = 1, PlayerPage = 2 };

    explicit MonitorToolBox(QWidget *parent = nullptr);

    LogRecorderWidget *logRecorder() const { return m_logRecorder; }
    EventLogRecorderWidget *eventLogRecorder() const { return m_eventLogRecorder; }
    LogPlayerWidget *logPlayer() const { return m_logPlayer; }

    void addData(const SafetyLogData &data);
    void stopRecording();
    bool isRecording() const;
    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setPlayerEnabled(bool enabled);
    void setRecordersEnabled(bool enabled);
    bool openFile(const QString &path);
    void closeReplay();

public slots:
    void setErrDistLimit(long value);
    void setErrDistThreshold(int value);
    void setAreaModel(AreaTableModel *model);
    void setProtectionCount(int count);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);

signals:
    void logReplayStopped();
    void measureFileOpened();
    void measurementStarted();
    void measurementStopped();
    void allAreasReady(const QVector<QSharedPointer<AreaObject>> &allAreas);
    void sensorSettingsReady(SafetyData::SafetySensorSettings *settings);
    void playerMeasurementReady(const MeasurementResponse &measurement,
                                const SafetyData::SafetyOperatingStatus &operating);
    void measSensorDataReady(const QString &contents);
    void versionTypeChanged(int type);
    void recordStarted();
    void recordStopped();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *addToolPage(QWidget *tool, const char *pageName);
    void wirePlayer();
    void wireRecorders();
    void retranslate();

    LogRecorderWidget *m_logRecorder = nullptr;
    EventLogRecorderWidget *m_eventLogRecorder = nullptr;
    LogPlayerWidget *m_logPlayer = nullptr;
};

#endif // MONITORTOOLBOX_H
