#ifndef SENSORMONITORWIDGET_H
#define SENSORMONITORWIDGET_H

#include "measurementresponse.h"
#include "outputhistories.h"
#include "safetylogdata.h"
#include "safetyoperatingstatus.h"
#include "versiontype.h"
#include "vsensor.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class AreaObject;
struct CursorReadoutTexts;
class AreaTableModel;
class AreaView;
class DetectionTableModel;
class FunctionModel;
class InputOutputWidget;
class MeasurementPlotWidget;
class MonitorToolBox;
class OperationProgress;
class PlotAreaForm;
class QDockWidget;
class QMainWindow;
class QTableView;
class QTreeView;
class SafetySensor;
class SensorMonitorMachine;

namespace SafetyData {
class SafetySensorSettings;
}

// The monitoring page: the live scan over the active area on a plot canvas,
// the I/O panel above it, the tool box with the log recorder, event recorder
// and log player on the left, and two docks on the main window (the
// function tree and the output-status table). Live records come from the
// main window, replayed ones from the player; both go through one
// processing path under the page's lock.
//
// The canvas, the tool box, the I/O panel and the area view are built on the
// first show or the first use that needs them, so a window that never shows
// the page does not pay for them; what the window sets before (zoom,
// orientation, error distances, recorders) is kept and applied then.
class SensorMonitorWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool referMonitorEnable READ referMonitorEnable NOTIFY referMonitorEnableChanged)
    Q_PROPERTY(
        bool dualProtected READ dualProtected WRITE setDualProtected NOTIFY dualProtectedChanged)

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    // The protection range every monitored area gets.
    static constexpr double ProtectionRange = 5300.0;
    static constexpr int DefaultZoomLevel = 50;

    explicit SensorMonitorWidget(QWidget *parent = nullptr);
    ~SensorMonitorWidget() override;

    // Builds the function-tree dock ("treeDock") and the output-status dock
    // ("tableDock") on the window, both hidden. Called once.
    void createDocks(QMainWindow *window);
    QDockWidget *treeDock() const;
    QDockWidget *tableDock() const;
    FunctionModel *functionModel() const;
    DetectionTableModel *detectionModel() const;

    // Binds the page, its procedure and its tool box to the sensor. Called
    // once. The sensor's area model is sized from the sensor information
    // when first needed: on connecting, before the procedure, with the
    // content, or when the areas are asked for.
    void setSensor(SafetySensor *sensor);
    SafetySensor *sensor() const;

    // Starts the monitor procedure; while it runs, stops it and starts it
    // again with these flags once it has stopped.
    void startMonitorProcedure(bool changeMode, bool keepSettings);
    // Stops a running procedure for good, with the settings read it started,
    // and hides its progress box.
    void stopMonitorProcedure();
    bool isProcedureRunning() const;
    SensorMonitorMachine *procedure() const;

    // The shown settings set, stamped with the application version and an
    // empty password.
    SafetyData::SafetySensorSettings *sensorSettings();
    // The set shown now, unstamped.
    SafetyData::SafetySensorSettings *shownSettings() const;
    // The sensor's areas, sized for the scanner first (see setSensor).
    AreaList allAreas();
    AreaTableModel *areaModel();
    int maxRegionCount();

    void setDocksVisible(bool visible);
    // Widens the two docks, where they are narrower, to the width their
    // views' columns need.
    void fitDocksToContent();
    int zoomLevel() const;
    void setZoomLevel(int level);
    double sensorRotation() const;
    bool isSensorFlipped() const;

    void stopRecording();
    // The stop when the link to the scanner ended (see MonitorToolBox).
    void stopRecordingAtLinkEnd();
    bool isRecording() const;
    void setRecordersEnabled(bool enabled);
    // The model of the connected scanner, named in every recording.
    void setScannerModel(const QString &model);
    bool openMeasurementFile(const QString &path);
    void showOpenFileDialog();
    void enablePlayerOpen();

    void resetStatusIndication();
    void resetAreaView();
    void clearMonitorView();
    // Everything the live stream put on the page: the scan, the I/O panel
    // and contamination icon, the area shown and its number, the function
    // view, the output states and their histories. What a page shows before
    // its first scan.
    void clearLiveDisplay();
    // Fills the function view again from the shown settings set after a
    // clear emptied it.
    void refillFunctionView();
    // Without a scanner: shows a configuration the window holds (the project
    // open in the editor) as a read one is shown. Its areas become the
    // area model's scanner copies, its settings fill the function view, and
    // since no scanner names an active area, the first enabled area is
    // drawn and its response times listed.
    void showHeldConfiguration(SafetyData::SafetySensorSettings *settings, const AreaList &areas);
    void clearIfPlayerShown();
    void clearOutputHistories();

    bool referMonitorEnable() const { return m_referMonitorEnable; }
    bool dualProtected() const { return m_dualProtected; }
    void setDualProtected(bool value);
    VersionType versionType() const { return m_versionType; }
    // The error-distance limit and threshold handed to the player; -1 until set.
    long errDistLimit() const { return m_errDistLimit; }
    int errDistThreshold() const { return m_errDistThreshold; }
    int currentArea() const { return m_currentArea; }
    int selectedStep() const { return m_selectedStep; }
    const OutputHistories &outputHistories() const { return m_histories; }
    QHash<int, QString> errorTexts() const { return m_errorTexts; }

    // The parts built with the content; null before.
    bool isContentBuilt() const { return !m_toolBox.isNull(); }
    void buildContent();
    MonitorToolBox *toolBox() const;
    PlotAreaForm *plotArea() const;
    InputOutputWidget *ioPanel() const;
    AreaView *areaView() const;
    MeasurementPlotWidget *liveScan() const { return m_liveScan.get(); }
    // Null until the procedure first reads.
    OperationProgress *progressBox() const { return m_progress.get(); }

public slots:
    void measurementReady(const SafetyLogData &log);
    void logPlayerMeasurementReady(const MeasurementResponse &measurement,
                                   const SafetyData::SafetyOperatingStatus &operation);
    void changeSensorIndication(SafetyData::SafetySensorSettings *settings);
    void cancelReadOperation();
    void setVersionType(VersionType type);
    void setErrDistLimit(long limit);
    void setErrDistThreshold(int threshold);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void stopSensorReadProgress();
    void detectConnexionError();
    void setErrorRangeAsZero(bool value);
    void onReadMeasureStopped();

signals:
    void measFileOpened();
    void measurementPlayStarted();
    void measurementPlayEnded();
    void recordStarted();
    void recordStopped();
    void referMonitorEnableChanged(bool enabled);
    void dualProtectedChanged(bool dualProtected);
    void monitorModeChangeReady(VSensor::ActionMode mode);
    void sensorRotationChanged(double rotation);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int level);
    void plotMoved(QPointF pos);
    void monitorTransitionFinished();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void monitorReadProgressStarted();
    void monitorMachineFinished();
    void startMeasurementPlay();
    void stopLogPlaying();
    void stopLogReplay();
    void restoreFromLogPlay(int index);
    void onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos);
    void onPlotViewSelected(QPointF point);

private:
    // The read-out's formats, in the language of the moment.
    static CursorReadoutTexts readoutFormats();
    void wirePlot();
    void wireProcedure();
    void wireToolBox();
    void bindContentToSensor();
    // Sizes the sensor's current area model once.
    void configureSensorAreas();
    void configurePlot();
    void retranslate();
    void loadErrorTexts();
    // One record, live (then `live` is set) or replayed; the scan already
    // carries its geometry.
    void processMeasurement(const MeasurementResponse &scan,
                            const SafetyData::SafetyOperatingStatus &status,
                            const SafetyLogData *live);
    void followArea(int areaNumber);
    void showStatus(const SafetyData::SafetyOperatingStatus &status);
    QVector<DetectionStatusItem> statusRows(const SafetyData::SafetyOperatingStatus &status) const;
    void showBackgroundArea(bool referenceMonitor);
    void removeContamination();
    void onProcedureStopped();
    bool isPlayerShown() const;

    // Form.
    QPointer<MonitorToolBox> m_toolBox;
    QPointer<AreaView> m_areaView;
    QPointer<InputOutputWidget> m_ioPanel;
    QPointer<PlotAreaForm> m_plot;

    QPointer<SafetySensor> m_sensor;
    QPointer<SensorMonitorMachine> m_procedure;
    // The sensor's area model already sized.
    QPointer<AreaTableModel> m_configuredModel;
    std::unique_ptr<MeasurementPlotWidget> m_liveScan;
    SafetyData::SafetySensorSettings *m_ownSettings = nullptr;
    // A borrowed set; the page's own one when it is gone.
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    std::unique_ptr<OperationProgress> m_progress;

    QPointer<QDockWidget> m_treeDock;
    QPointer<QDockWidget> m_tableDock;
    QPointer<QTreeView> m_treeView;
    QPointer<QTableView> m_tableView;
    QPointer<FunctionModel> m_functionModel;
    QPointer<DetectionTableModel> m_detectionModel;

    int m_currentArea = -1;
    int m_selectedStep = -1;
    bool m_encoderEnabled = false;
    bool m_mutingEnabled = false;
    bool m_interlockEnabled = false;
    bool m_changeMode = false;
    bool m_keepSettings = false;
    // A stop asked by startMonitorProcedure: the stop is followed by a start.
    bool m_restartPending = false;
    bool m_procedureStarting = false;
    bool m_referMonitorEnable = false;
    bool m_dualProtected = false;
    // The page never carries the scanner's password.
    const QString m_password;
    VersionType m_versionType = VersionType(-1);
    QHash<int, QString> m_errorTexts;
    QMutex m_mutex;
    OutputHistories m_histories;

    // Kept until the content exists.
    int m_zoomLevel = DefaultZoomLevel;
    double m_rotation = 0.0;
    bool m_flipped = false;
    long m_errDistLimit = -1;
    int m_errDistThreshold = -1;
    bool m_recordersEnabled = false;
    QString m_scannerModel;
};

#endif // SENSORMONITORWIDGET_H
