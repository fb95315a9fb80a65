#ifndef EVENTLOGRECORDERWIDGET_H
#define EVENTLOGRECORDERWIDGET_H

#include "elapsedclock.h"
#include "recordingheader.h"
#include "safetylogdata.h"
#include "thread.h"

#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

class AreaObject;
class AreaTableModel;
class MeasurementManager;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// The "Event Recorder" page. While armed it keeps the live measurements of
// the last D seconds and, each time a watched protection output switches
// off, writes one measurement log holding D seconds before the switch-off
// and D seconds after it into the folder chosen at arming. A folder on a
// disk that counts as full is refused at arming.
//
// Threads: the GUI thread feeds the buffer, decides the events, opens each
// event file (its header) and changes the form; an elapsed-time thread
// reports the time armed; a write thread writes the buffered copies of one
// event file and commits it. Every shared value has one writer.
class EventLogRecorderWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaximumRecordCount = 100000;
    static constexpr int MaximumDuration = 15;

    explicit EventLogRecorderWidget(QWidget *parent = nullptr);
    ~EventLogRecorderWidget() override;

    bool isRecording() const { return m_armed.load(); }
    // Whether a file is being written.
    bool isWritingFile() const { return m_fileOpen; }
    // Whether the last event file was committed.
    bool lastFileSaved() const { return m_saved.load(); }
    // The time source of the recorder's clock (milliseconds, callable from
    // any thread). Set it while idle.
    void setClockSource(ElapsedClock::Source source);
    // The model of the connected scanner, written into each event file.
    void setScannerModel(const QString &model) { m_header.setScannerModel(model); }

public slots:
    void setSensor(SafetySensor *sensor);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setAreaModel(AreaTableModel *model);
    void setProtectionCount(int count);
    void addData(const SafetyLogData &data);
    void startRecordProcess();
    void stopRecordProcess();
    // The stop when the link to the scanner ended.
    void stopAtLinkEnd();
    void updateElapseTime(int ms);
    void resetUpdateUi();
    void resetRecordUi();

signals:
    void recordStarted();
    void recordStopped();
    void elapsedUpdated(int ms);
    void updateThreadUiReset();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onWriteFinished();

private:
    static int runWriteLoop(void *widget);
    static int runElapsedLoop(void *widget);
    void writeLoop();
    void elapsedLoop();
    void buildForm();
    void retranslate();
    void fillDurations();
    int durationMs() const;
    bool triggered(const SafetyData::SafetyOperatingStatus &status) const;
    void beginEventFile();
    // Disarms after an event file could not be created (scans < 0) or
    // written to its end (scans written), with one message naming it, why,
    // and where its scans are kept.
    void stopAfterFailure(int scans);
    void clearBuffer();

    QPointer<SafetySensor> m_sensor;
    std::unique_ptr<MeasurementManager> m_manager;
    RecordingHeader m_header;
    // The event file being written, or the last one.
    QString m_fileName;
    // Counts the ends of the link, so that arming knows whether the link
    // ended while its dialog was open.
    int m_linkEnds = 0;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QPointer<AreaTableModel> m_areaModel;
    QVector<QSharedPointer<AreaObject>> m_areas;

    QPointer<QLineEdit> m_folderLine;
    QPointer<QToolButton> m_startButton;
    QPointer<QToolButton> m_stopButton;
    QPointer<QLabel> m_durationLabel;
    QPointer<QComboBox> m_durationBox;
    QPointer<QLabel> m_rangeLabel;
    QPointer<QLabel> m_elapsedLabel;
    QPointer<QLabel> m_elapsedReadout;
    QPointer<QLabel> m_recordingLabel;

    // Written by the GUI thread only.
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_stopAppending{false};
    QString m_folder;
    int m_dayCount = 0;
    int m_lastShown = -1;
    int m_protectionCount = 0;
    int m_previousTrigger = -1;
    int m_triggerTime = -1;
    int m_accumulated = 0;
    int m_previousElapsed = -1;
    // From the start of an event file until its end was handled.
    bool m_fileOpen = false;
    // Set when a disarmed file must end although the stream stopped.
    bool m_fileCut = false;
    QTimer m_fileDeadline;

    // Written by the write thread only (reset by the GUI thread while no
    // file is written).
    std::atomic<int> m_written{0};
    std::atomic<bool> m_saved{false};
    std::atomic<bool> m_writeFailed{false};

    ElapsedClock m_clock;
    std::mutex m_mutex;
    std::deque<SafetyLogData> m_buffer;

    // Last: destroyed (stopped and joined) first.
    Thread m_writeThread;
    Thread m_elapsedThread;
};

#endif // EVENTLOGRECORDERWIDGET_H
