#ifndef LOGPLAYERWIDGET_H
#define LOGPLAYERWIDGET_H

#include "areaobject.h"
#include "measurementindex.h"
#include "measurementresponse.h"
#include "safetyoperatingstatus.h"
#include "safetysensorsettings.h"
#include "scangeometry.h"
#include "thread.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

class AreaObject;
class AreaTableModel;
class MeasurementManager;
class OperationProgress;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QToolButton;

namespace SafetyData {
class SafetySensorSettings;
}

// The "Player" page: opens a measurement log, hands its configuration to the
// monitor page and replays its scans as if the scanner sent them, either
// continuously from a reading thread (one record every 30 ms) or one record
// at a time when the user moves the slider, edits the position or presses
// First, Last or Pause. A host must not destroy the page while it replays
// (the destructor stops the reading thread first).
class LogPlayerWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int RecordPauseMs = 30;
    // Reads in one run that may yield no record before the run ends.
    static constexpr int MissLimit = 10;

    explicit LogPlayerWidget(QWidget *parent = nullptr);
    ~LogPlayerWidget() override;

    bool openFile(const QString &fileName);
    // The log replayed now or last; empty before the first open.
    QString openFileName() const { return m_openFileName; }
    void chooseAndOpenFile();
    void closeFile();
    void enableOpenButton();

    bool isPlaying() const { return m_thread.isRunning(); }
    ScanGeometry scanGeometry() const { return m_geometry; }

public slots:
    void setAreaModel(AreaTableModel *model);
    void setErrDistLimit(long limit);
    void setErrDistThreshold(int threshold);
    void triggerStopButton();

signals:
    void measurementFileOpened();
    void allAreasReady(const QVector<QSharedPointer<AreaObject>> &areas);
    void sensorSettingsReady(SafetyData::SafetySensorSettings *settings);
    void versionTypeChanged(int versionType);
    void measSensorDataReady(const QString &contents);
    void readingStarted();
    void readingUpdate(long pos);
    void logTimeUpdate(const QString &time);
    void measurementAvailable(const MeasurementResponse &response,
                              const SafetyData::SafetyOperatingStatus &operating);
    void readingStopped();
    void stopButtonTriggered();

    // Emitted by the reading loop's thread; the page handles them in the GUI
    // thread and emits the signals above from there.
    void loopStarted();
    void loopRead();
    void loopEnded(int run);

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void openButtonClicked();
    void playButtonClicked();
    void pauseButtonClicked();
    void startButtonClicked();
    void endButtonClicked();
    void sliderPressed();
    void sliderReleased();
    void sliderValueChanged(int value);
    void positionChanged();
    void receivingThreadStarted();
    void receivingThreadStopped(int run);
    // Shows the oldest record the reading loop handed over, unless its run
    // was stopped.
    void showRecord();
    void updateUI(long pos);
    void updateLogTime(const QString &time);
    void openFileCancelled();
    void updateProgress(int progress, qlonglong left);

private:
    static int runLoop(void *widget);
    void readingLoop();
    void replayProcess();
    void stepLocked();
    // Seeks and shows the record there; false when the seek failed.
    bool seekAndStep(qint64 index);
    void moveTo(int value, int maximum);
    void recomputePlay();
    void startReading();
    void stopReading();
    void finishReading();
    void resetControls();
    void buildForm();
    void retranslate();
    void setPosition(int value);
    // Tells the user, once per opened file, that the record at the index no
    // longer read whole and was skipped.
    void reportDamagedRecord(long index);
    // Tells the user, once per opened file, which record was skipped and why,
    // and how many were when there were more.
    void reportSkippedRecord(const SkippedRecord &record, int skippedCount);
    // After an open: a log without a readable record, or one with records
    // left out, is reported; so is a log whose records all hold another step
    // count than its header states.
    void reportUnreadableRecords();
    // Reports them (above) once control is back in the event loop.
    void reportUnreadableRecordsAfterOpen();

    std::unique_ptr<MeasurementManager> m_manager;
    std::unique_ptr<OperationProgress> m_progressBox;
    QPointer<AreaTableModel> m_areaModel;
    ScanGeometry m_geometry;
    std::atomic<long> m_errDistLimit{1048575};
    std::atomic<int> m_errDistThreshold{10000};
    std::atomic<int> m_missCount{0};
    // Runs of the reading loop started; the loop reads its own number.
    std::atomic<int> m_runsStarted{0};
    // The run whose records are shown, 0 once it was stopped (GUI thread).
    int m_liveRun = 0;
    bool m_endOfData = false;
    bool m_closed = true;
    bool m_opening = false;
    bool m_openCancelled = false;
    QString m_openFileName;
    bool m_damageReported = false;
    // Opens that succeeded: a report posted by an earlier one is dropped.
    int m_opens = 0;
    // Serialises a seek with its single step against the loop's reads.
    std::mutex m_replayMutex;

    // Records the reading loop read, oldest first, with their run's number.
    struct ReadRecord
    {
        int run = 0;
        long index = 0;
        bool damaged = false;
        MeasurementResponse response;
        SafetyData::SafetyOperatingStatus status;
    };
    std::mutex m_handOverMutex;
    std::deque<ReadRecord> m_handOver;

    QGroupBox *m_fileGroup = nullptr;
    QGroupBox *m_progressGroup = nullptr;
    QGroupBox *m_controlsGroup = nullptr;
    QLineEdit *m_fileNameLine = nullptr;
    QToolButton *m_openButton = nullptr;
    QLabel *m_logTime = nullptr;
    QWidget *m_progressControl = nullptr;
    QSlider *m_slider = nullptr;
    QSpinBox *m_positionBox = nullptr;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_playButton = nullptr;
    QToolButton *m_pauseButton = nullptr;
    QToolButton *m_stopButton = nullptr;
    QToolButton *m_endButton = nullptr;

    // Last: destroyed (stopped and joined) first.
    Thread m_thread;
};

#endif // LOGPLAYERWIDGET_H
