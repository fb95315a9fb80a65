#ifndef SAFETYMEASUREFILE05_H
#define SAFETYMEASUREFILE05_H

#include "isafetymeasurefile.h"
#include "measurementindex.h"
#include "savefailure.h"

#include <QFuture>
#include <QSharedPointer>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>

class AreaObject;
class AreaTableModel;
class MeasurementLineSource;
class SafetyProjectFile05;
class SectionWriter;

// The measurement log file. Its configuration sections go through an
// embedded project file, whose device then carries the header and records;
// a recording is written into its partial file, put on the disk and renamed
// to the target when it is closed.
//
// Threads: record reads, seeks and close are serialised by one mutex, so a
// player thread may read while the GUI thread seeks. The index runs on the
// global thread pool over a device of its own; close and destruction stop
// it and wait for it. Signals are never emitted with the mutex held.
class SafetyMeasureFile05 : public ISafetyMeasureFile
{
    Q_OBJECT

public:
    enum Mode : int { ReadMode = 0, WriteMode = 1 };

    explicit SafetyMeasureFile05(int mode, QObject *parent = nullptr);
    ~SafetyMeasureFile05() override;

    void setMode(int mode) override { m_mode = mode; }
    int mode() const { return m_mode; }

    void writeSettings(SafetyData::SafetySensorSettings *settings) override;
    // A new settings set read from the log's sections, owned by this object.
    SafetyData::SafetySensorSettings *readSettings() override;

    // The [Areas] section, from a list or from the model's rows.
    void writeAreaList(const QVector<QSharedPointer<AreaObject>> &areas);
    void writeAreas(AreaTableModel *model, bool remoteCopy);
    // Fills the scanner copies of the area model set beforehand.
    QVector<QSharedPointer<AreaObject>> readAreas();
    // The model readAreas fills (borrowed).
    void setAreaModel(AreaTableModel *model);
    // Rows numbered by area number, those without a line reset: a log holds
    // only the areas in use.
    void setSparseAreaRows(bool sparse);
    // Zero-based indexes of the areas written; empty writes every area.
    void setAreaFilter(const QVector<int> &filter);

    bool open(const QString &fileName, bool scrambled) override;
    QIODevice *openDevice(const QString &fileName, bool scrambled) override;
    bool isOpen() const override;
    // Write mode: commits the recording; false (and error 1) when anything
    // written failed or it could not replace the target, which then stays
    // as it was. A failed header drops the recording; a failed record ends
    // it at the last whole record. The records of a recording that did not
    // replace its target are kept under a name of their own (see
    // keptRecordingName).
    bool close() override;
    // Where the scans of the last recording that did not close cleanly are
    // kept; empty when it closed cleanly or nothing was kept.
    QString keptRecordingName() const;
    // Write mode: why the last recording could not be started or written
    // to its end (the target refused as a save refuses it, the disk full);
    // no failure after one that closed cleanly.
    SaveFailure saveFailure() const;

    void startIndexing() override;
    bool seek(qint64 index) override;
    bool writeMeasurementInfo(const MeasurementInfo &info) override;
    // The bytes a recording opened now would hold before its first record:
    // the configuration sections and the header, written as
    // writeSettings, writeAreaList and writeMeasurementInfo write them.
    qint64 headerBytes(const SafetyData::SafetySensorSettings *settings,
                       const QVector<QSharedPointer<AreaObject>> &areas,
                       const MeasurementInfo &info, bool scrambled) const;
    bool writeMeasurementData(const MeasurementData &record) override;
    MeasurementInfo readMeasurementInfo() override;
    MeasurementData readMeasurementData() override;
    // The same, with the index of the record read: the replay position,
    // which a seek sets and each read advances, kept under the same lock as
    // the read; -1 when the position is out of the records. `whole` tells
    // whether the record read whole with the step count of the index (one
    // changed since it was indexed still moves the position).
    MeasurementData readMeasurementData(qint64 *index, bool *whole = nullptr);
    // The index of the record read next; -1 until a seek and after a seek
    // out of range.
    qint64 position() const;

    // Whether the configuration sections carry the scanner password.
    void setPasswordWritten(bool written);

    bool isIndexing() const { return m_indexing.load(); }
    // The number of records indexed, those that replay; 0 until the index
    // is complete.
    qint64 recordCount() const;
    // The records the index left out, in file order.
    QVector<SkippedRecord> skippedRecords() const;
    // The scan step count of the records indexed; 0 when there are none.
    int scanStepCount() const;
    // The number among all records of the file of the indexed record at
    // index.
    qint64 fileRecordNumber(qint64 index) const;
    // Write mode: a write failed; the recording takes no more records.
    bool writeFailed() const { return m_writeFailed; }
    // The text of the last failed header read.
    QString errorText() const { return m_errorText; }
    // The last header read found the file cut short before its header ended.
    bool headerCut() const { return m_headerCut; }

private:
    void stopIndexing();
    void runIndex(const QString &fileName, bool scrambled);
    void failWriting(const QString &text);
    void reportError(const QString &text, int type);

    int m_mode;
    SafetyProjectFile05 *m_project;
    QIODevice *m_device = nullptr;
    QString m_fileName;
    bool m_scrambled = false;
    MeasurementInfo m_info;
    MeasurementData m_data;
    QString m_errorText;
    bool m_headerCut = false;
    std::unique_ptr<SectionWriter> m_writer;
    // Write mode: the end of the header or of the last whole record; -1
    // before the header is written.
    qint64 m_wholeEnd = -1;
    bool m_writeFailed = false;
    std::unique_ptr<MeasurementLineSource> m_lines;

    mutable std::mutex m_mutex;
    MeasurementIndex m_records;
    qint64 m_position = -1;

    QFuture<void> m_index;
    std::atomic<bool> m_stopIndexing{false};
    std::atomic<bool> m_indexing{false};
};

#endif // SAFETYMEASUREFILE05_H
