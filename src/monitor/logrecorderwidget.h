#ifndef LOGRECORDERWIDGET_H
#define LOGRECORDERWIDGET_H

#include "recordingheader.h"
#include "safetylogdata.h"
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
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;
class QToolButton;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The "Recorder" page: records the live measurements handed to addData into
// a measurement log. The header is written on the GUI thread when the
// recording starts; a worker writes the queued copies with a time stamp from
// the start, until the user stops or the scan limit is reached. A stop
// blocks until every queued record is written and the file committed; a
// recording never holds more scans than its limit. A disk that counts as
// full refuses the recording before anything is written.
class LogRecorderWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaximumScanLimit = 100000;

    explicit LogRecorderWidget(QWidget *parent = nullptr);
    ~LogRecorderWidget() override;

    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    bool isRecording() const { return m_active.load(); }
    // The model of the connected scanner, written into each recording.
    void setScannerModel(const QString &model) { m_header.setScannerModel(model); }
    // Whether the last recording's file was committed.
    bool lastFileSaved() const { return m_saved.load(); }

public slots:
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setAreaModel(AreaTableModel *model);
    void addData(const SafetyLogData &data);
    void recordStartPressed();
    void recordStopPressed();
    // The stop when the link to the scanner ended: a recording that was
    // running is committed, and a message says which file kept its scans.
    void stopAtLinkEnd();
    void recordProgress(int value);
    void recordElapseTime(int value);
    void recordScanCount(int value);

signals:
    void recordStarted();
    void recordStopped();
    void recordProcessStopped();
    void recorderProgress(int value);
    void recorderElapseTime(int value);
    void recorderScanCount(int value);
    void error(const QString &header, const QString &message);
    // The recording could not be written to its end or could not replace
    // the chosen file; message says why and where its scans are kept.
    void recordingFailed(const QString &message);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onRecordProcessStopped();
    void onRecordingFailed(const QString &message);

private:
    static int runLoop(void *widget);
    void recordLoop();
    bool takeNext(SafetyLogData &entry);
    void buildForm();
    void retranslate();
    void resetReadouts();
    void clearQueue();
    QString askFileName();
    // The message of a recording that could not be completed after it
    // started: writeFailed when a write stopped it; scans written.
    QString failureText(bool writeFailed, int scans) const;
    // The recording into fileName could not be started.
    void reportStartFailure(const QString &fileName);
    // The error signal and one box with the message.
    void reportStartRefusal(const QString &message);
    // Tells the user about partial recordings in the chosen file's folder;
    // true when the recording must not start: the chosen file's own partial
    // file exists, or something that is no file holds its name.
    bool reportPartialRecordings(const QString &fileName);

    QPointer<SafetySensor> m_sensor;
    std::unique_ptr<MeasurementManager> m_manager;
    RecordingHeader m_header;
    // Counts the ends of the link, so that a start knows whether the link
    // ended while its dialog was open.
    int m_linkEnds = 0;
    std::atomic<bool> m_active{false};
    std::atomic<bool> m_saved{false};
    // GUI thread: a recording was started and not yet stopped.
    bool m_pageRecording = false;
    std::atomic<int> m_scanLimit{0};
    // The file being recorded; set before the worker starts.
    QString m_recordingFile;
    int m_fallbackLimit = MaximumScanLimit;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QPointer<AreaTableModel> m_areaModel;
    QVector<QSharedPointer<AreaObject>> m_areas;
    std::mutex m_mutex;
    std::deque<SafetyLogData> m_queue;
    std::unique_ptr<OperationProgress> m_progressBox;

    QLineEdit *m_fileNameLine = nullptr;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_stopButton = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_limitLabel = nullptr;
    QSpinBox *m_limitBox = nullptr;
    QLabel *m_elapsedLabel = nullptr;
    QLabel *m_elapsedTime = nullptr;
    QLabel *m_scanCountLabel = nullptr;
    QLabel *m_scansCount = nullptr;

    // Last: destroyed (stopped and joined) first.
    Thread m_thread;
};

#endif // LOGRECORDERWIDGET_H
