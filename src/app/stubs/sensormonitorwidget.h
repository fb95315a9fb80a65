/*
 * Offers the monitor page's interface with two independent sources of state. The setters for
 * sensor, zoom, orientation and password feed the matching getters, while recording state, areas,
 * area model and region count come from `answers` and change only when a test writes them.
 * Commands therefore do not alter the answers: after stopRecording(), isRecording() still returns
 * what the test set. The docks exist only after createDocks() has been given a window.
 */
#ifndef SENSORMONITORWIDGET_H
#define SENSORMONITORWIDGET_H

#include "callrecorder.h"
#include "safetylogdata.h"
#include "versiontype.h"
#include "vsensor.h"

#include <QDockWidget>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaObject;
class AreaTableModel;
class QMainWindow;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Stand-in for the monitor page: its signals, slots and queries, its two
// dock widgets, every call recorded by name, the queries answering from
// `answers`. The scanner password is kept in memory only.
class SensorMonitorWidget : public QWidget
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    struct Answers
    {
        // To play the end of a recording, a test sets this to false and emits recordStopped()
        // itself.
        bool recording = false;
        bool measurementFileOpens = false;
        int maxRegionCount = 1;
        AreaList areas;
        // Not owned by the struct; the model must outlive any use of the pointer areaTableModel()
        // returns.
        AreaTableModel *areaModel = nullptr;
    };

    explicit SensorMonitorWidget(QWidget *parent = nullptr);
    ~SensorMonitorWidget() override;

    // Creates the "treeDock" and "tableDock" dock widgets on the window.
    void createDocks(QMainWindow *window);
    // Null until createDocks() has run with a window, and null again once that window is
    // destroyed.
    QDockWidget *treeDock() const { return m_treeDock; }
    QDockWidget *tableDock() const { return m_tableDock; }

    void setSensor(SafetySensor *sensor);
    SafetySensor *sensor() const { return m_sensor; }
    int zoomLevel() const { return m_zoomLevel; }
    double sensorRotation() const { return m_rotation; }
    bool isSensorFlipped() const { return m_flipped; }

    void startMonitorMode(bool cameFromEdition, bool keepAreas);
    void stopMonitorMode();
    void setDocksVisible(bool visible);
    void resetAreaView();
    void resetIoPanel();
    void clearLiveDisplay();
    bool openMeasurementFile(const QString &path);
    void openLogForReplay();
    void cancelLogReplay();
    bool isRecording() const { return answers.recording; }
    void stopRecording();
    void setRecordersEnabled(bool enabled);
    SafetyData::SafetySensorSettings *sensorSettings();
    AreaList allAreas() const { return answers.areas; }
    AreaTableModel *areaTableModel() const { return answers.areaModel; }
    int maxRegionCount() const { return answers.maxRegionCount; }
    // Makes no entry in `calls`, so the password does not show up among the recorded arguments.
    void setScannerPassword(const QString &password) { m_scannerPassword = password; }
    QString scannerPassword() const { return m_scannerPassword; }

    Answers answers;
    CallRecorder calls;

signals:
    // None of the page's own methods emits these; a test emits them to drive the connected code.
    void measFileOpened();
    void monitorModeChangeReady(VSensor::ActionMode mode);
    void monitorTransitionFinished();
    void recordStarted();
    void recordStopped();
    void measurementPlayStarted();
    void measurementPlayEnded();
    void sensorRotationChanged(double rotation);
    void sensorFlipped(bool state);

public slots:
    void setErrDistThreshold(int threshold);
    void setErrDistLimit(long limit);
    void setVersionType(VersionType type);
    void measurementReady(const SafetyLogData &log);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setZoomLevel(int level);
    void onMeasurementStopped();
    void cancelReadOperation();
    void stopSensorReadProgress();

private:
    QPointer<SafetySensor> m_sensor;
    // The window is the docks' parent and deletes them; QPointer notices this, so the page does
    // not keep a dangling dock.
    QPointer<QDockWidget> m_treeDock;
    QPointer<QDockWidget> m_tableDock;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    QString m_scannerPassword;
    int m_zoomLevel = 0;
    double m_rotation = 0.0;
    bool m_flipped = false;
};

#endif // SENSORMONITORWIDGET_H
