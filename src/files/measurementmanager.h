#ifndef MEASUREMENTMANAGER_H
#define MEASUREMENTMANAGER_H

#include "fileerrorresponse.h"
#include "openfailure.h"
#include "safetymeasurefile05.h"
#include "scangeometry.h"

#include <QObject>
#include <QSharedPointer>
#include <QVector>

#include <atomic>

class AreaObject;
class AreaTableModel;
class MeasurementResponse;
class QEventLoop;

namespace SafetyData {
class SafetySensorSettings;
struct SafetyOperatingStatus;
} // namespace SafetyData
struct SafetyLogData;

// Records live scans into a measurement log and replays logs record by
// record. A recording writes the configuration to record, a header with the
// scan geometry and one record per scan; a replay hands the configuration
// found in the log to the pages, indexes the records in the background while
// reporting progress, and then reads records at a position that can be set.
//
// Threads: the manager lives on the GUI thread. writeRecord and the closing
// of a recording may run on a recorder thread; readNextRecord may run on a
// player thread while seek runs on the GUI thread: the log serialises the
// two, and keeps the position with the record it reads, so the position
// always names the record read next.
class MeasurementManager : public QObject
{
    Q_OBJECT

public:
    enum FileKind : int { ReplayFile = 3, RecordFile = 4 };
    // The time between two scans of the scanner, as a recording's header
    // states it.
    static constexpr int ScanPeriodMs = 30;

    explicit MeasurementManager(QObject *parent = nullptr);
    ~MeasurementManager() override;

    // What the next recording writes. The settings are borrowed; the
    // scanner password is never written into a log.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *sensorSettings() const { return m_settings; }
    void setVersionType(int versionType) { m_versionType = versionType; }
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) { m_areas = areas; }
    // The model the next replay prepares and fills with the log's areas
    // (borrowed; set it before openForReplay).
    void setAreaModel(AreaTableModel *model) { m_areaModel = model; }
    // The scan geometry the next recording's header states: the sensor's, so
    // that a replay draws the scans with the steps they were taken with.
    void setRecordGeometry(const ScanGeometry &geometry) { m_recordGeometry = geometry; }
    ScanGeometry recordGeometry() const { return m_recordGeometry; }

    // The bytes startRecording would write now, before the first record.
    qint64 headerBytes(bool scrambled) const;
    // The bytes of the largest record a scan of the recording's geometry
    // gives.
    qint64 largestRecordBytes(bool scrambled) const;

    // False when the log cannot be created (error 6 reported) or its header
    // cannot be written (error 1; nothing is kept).
    bool startRecording(const QString &fileName, bool scrambled);
    // The number of records written so far; 0 for a scan without distances
    // (nothing written), -1 when no recording is open or the record could
    // not be written: the recording then ends at its last whole record and
    // takes no more.
    int writeRecord(const SafetyLogData &data);

    // Opens a log, hands its configuration out through the signals and waits
    // (processing events) until its records are indexed. False when the log
    // cannot be opened, or is closed or the manager destroyed meanwhile.
    bool openForReplay(const QString &fileName, bool scrambled);
    // Why the last openForReplay could not open its log; no failure when it
    // opened it (or stopped for another reason).
    OpenFailure openFailure() const { return m_openFailure; }
    // Reads the record at the position into response and status. The
    // record's index, or -1 when the position is past the last record. A
    // record that does not read whole (cut or garbled) moves the position on
    // but hands back no scan: response stays empty but for its time stamp,
    // and `damaged` (when given) is set.
    int readNextRecord(MeasurementResponse &response, SafetyData::SafetyOperatingStatus &status,
                       bool *damaged = nullptr);
    // The new position: index, or -1 when it is out of range or no log is
    // open for replay.
    int seek(qint64 index);

    bool isOpen(int kind) const;
    // Closing a recording commits it: false (error 1 reported) when anything
    // written failed or the target could not be replaced. The target is then
    // left as it was, and the records written before are kept in a file of
    // their own (keptRecordingName names it). Any other kind than 3 and 4
    // closes nothing.
    bool close(int kind);
    // Where the scans of the last recording that did not close cleanly are
    // kept: a new name beside its target ("<name>-incomplete.dsx"), or its
    // partial file when no such name could be made; empty after a clean
    // close and when it had no record.
    QString keptRecordingName() const { return m_writer.keptRecordingName(); }
    // Why the last recording could not be started or closed cleanly; no
    // failure when it could, or when the writer knows no reason.
    SaveFailure recordingFailure() const { return m_writer.saveFailure(); }

    // The number of records of the replay log that replay: those cut short,
    // garbled or of another step count than the log's other records are not
    // counted, wherever they stand.
    int totalRecordCount() const { return m_total.load(); }
    // The records of the replay log left out, in file order.
    QVector<SkippedRecord> skippedRecords() const { return m_reader.skippedRecords(); }
    // The scan step count of the replayed records (0 when there are none),
    // and the one the log's header states (0 when it states none).
    int recordStepCount() const { return m_reader.scanStepCount(); }
    int headerStepCount() const { return m_headerSteps; }
    // The number among all records of the file of the replayed record at
    // index.
    qint64 fileRecordNumber(int index) const { return m_reader.fileRecordNumber(index); }
    // The index of the record read next; -1 after a seek out of range.
    int startPosition() const;
    int currentIndex() const { return static_cast<int>(m_recordsWritten.load()); }
    // The scan geometry of the log opened for replay.
    ScanGeometry scanGeometry() const { return m_scanGeometry; }

signals:
    void loadProgress(int progress, qlonglong left);
    void recordProgress(int value);
    void recordElapseTime(int value);
    void recordScanCount(int value);
    void measSensorDataReady(const QString &contents);
    void measFileErrorDetected(const FileErrorResponse &response);
    void allAreasChanged(const QVector<QSharedPointer<AreaObject>> &allAreas);
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void versionTypeChanged(int versionType);

private:
    MeasurementInfo recordHeader() const;
    void prepareAreaModel();
    static int maxProtectionCount(const QVector<QSharedPointer<AreaObject>> &areas);
    bool waitForIndex();

    SafetyMeasureFile05 m_reader;
    SafetyMeasureFile05 m_writer;
    SafetyData::SafetySensorSettings *m_settings;
    int m_versionType = -1;
    QVector<QSharedPointer<AreaObject>> m_areas;
    AreaTableModel *m_areaModel = nullptr;
    ScanGeometry m_recordGeometry;
    ScanGeometry m_scanGeometry;

    std::atomic<int> m_total{0};
    int m_headerSteps = 0;
    OpenFailure m_openFailure;
    std::atomic<qint64> m_recordsWritten{0};

    QEventLoop *m_indexLoop = nullptr;
    bool m_countArrived = false;
};

#endif // MEASUREMENTMANAGER_H
