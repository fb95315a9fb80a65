#ifndef MONITORTOOLBOX_H
#define MONITORTOOLBOX_H

#include "areaobject.h"
#include "measurementresponse.h"
#include "safetylogdata.h"
#include "safetyoperatingstatus.h"
#include "safetysensorsettings.h"

#include <QSharedPointer>
#include <QTimer>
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
// recorder from running with the player. A recorder can be started only
// while live scans arrive: a lost link, or a scanner that stopped answering,
// leaves nothing to record.
class MonitorToolBox : public QToolBox
{
    Q_OBJECT

public:
    enum Page { RecorderPage = 0, EventRecorderPage = 1, PlayerPage = 2 };
    // How long after the last live scan the recorders can still be started.
    static constexpr int LiveScanTimeoutMs = 2000;

    explicit MonitorToolBox(QWidget *parent = nullptr);

    LogRecorderWidget *logRecorder() const { return m_logRecorder; }
    EventLogRecorderWidget *eventLogRecorder() const { return m_eventLogRecorder; }
    LogPlayerWidget *logPlayer() const { return m_logPlayer; }

    void addData(const SafetyLogData &data);
    void stopRecording();
    // The same when the link to the scanner ended: a log recording that was
    // running says which file kept its scans. A dialog or box a tool has
    // open is closed as if cancelled (a start waiting on it gives up), then
    // the tools are disabled.
    void stopRecordingAtLinkEnd();
    bool isRecording() const;
    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    // The model of the connected scanner, named in every recording.
    void setScannerModel(const QString &model);
    void setPlayerEnabled(bool enabled);
    // Whether the recorders may be started (a scanner is connected); they
    // are enabled while live scans arrive too, or while they run.
    void setRecordersEnabled(bool enabled);
    bool openFile(const QString &path);
    void closeReplay();

    // The tool box is never narrower than width, nor than its widest page
    // needs: every page shows whole in any language, without a scroll bar.
    void setNarrowestWidth(int width);
    QSize minimumSizeHint() const override;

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *addToolPage(QWidget *tool, const char *pageName);
    void wirePlayer();
    void wireRecorders();
    void retranslate();
    void updateToolStates();

    LogRecorderWidget *m_logRecorder = nullptr;
    EventLogRecorderWidget *m_eventLogRecorder = nullptr;
    LogPlayerWidget *m_logPlayer = nullptr;
    bool m_recordersAllowed = true;
    bool m_playerAllowed = true;
    bool m_scansArriving = false;
    bool m_logRecording = false;
    bool m_eventRecording = false;
    int m_narrowestWidth = 0;
    QTimer m_liveScans;
};

#endif // MONITORTOOLBOX_H
