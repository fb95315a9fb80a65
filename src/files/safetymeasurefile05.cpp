#include "safetymeasurefile05.h"

#include "measurementheaderformat.h"
#include "measurementindextask.h"
#include "measurementlinesource.h"
#include "measurementrecordformat.h"
#include "safetyprojectfile05.h"
#include "sectionwriter.h"

#include <QBuffer>
#include <QFile>
#include <QtConcurrent>

#include <mutex>

using SafetyData::SafetySensorSettings;

namespace {
const QString infoText = QStringLiteral("MeasurementInfo");
const QString dataText = QStringLiteral("MeasurementData");

// Held while an indexing task is built and handed to the thread pool; the
// task takes it once before it reads what it was given. The pool's own hand
// over goes through Qt's futex-based mutex, which thread checkers cannot
// follow, so a task picked up by a pool thread still busy with the last one
// would otherwise look as if it read its captures unsynchronised.
std::mutex indexTaskHandOver;
} // namespace

SafetyMeasureFile05::SafetyMeasureFile05(int mode, QObject *parent)
    : ISafetyMeasureFile(parent), m_mode(mode), m_project(new SafetyProjectFile05(mode, this))
{
    FileErrorResponse::registerMetaType();
}

SafetyMeasureFile05::~SafetyMeasureFile05()
{
    stopIndexing();
}

void SafetyMeasureFile05::writeSettings(SafetySensorSettings *settings)
{
    m_project->writeSettings(settings);
}

SafetySensorSettings *SafetyMeasureFile05::readSettings()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_project->readSettings();
}

void SafetyMeasureFile05::writeAreaList(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_project->writeAreaList(areas);
}

void SafetyMeasureFile05::writeAreas(AreaTableModel *model, bool remoteCopy)
{
    m_project->writeAreas(model, remoteCopy);
}

QVector<QSharedPointer<AreaObject>> SafetyMeasureFile05::readAreas()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_project->readAreas();
}

void SafetyMeasureFile05::setAreaModel(AreaTableModel *model)
{
    m_project->setAreaModel(model);
}

void SafetyMeasureFile05::setSparseAreaRows(bool sparse)
{
    m_project->setSparseAreaRows(sparse);
}

void SafetyMeasureFile05::setAreaFilter(const QVector<int> &filter)
{
    m_project->setAreaFilter(filter);
}

bool SafetyMeasureFile05::open(const QString &fileName, bool scrambled)
{
    return openDevice(fileName, scrambled) != nullptr;
}

QIODevice *SafetyMeasureFile05::openDevice(const QString &fileName, bool scrambled)
{
    if (isOpen()) {
        reportError(QString(), FileErrorResponse::OpenError);
        return nullptr;
    }
    stopIndexing();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_records = MeasurementIndex();
    m_position = -1;
    QIODevice *device = m_project->openDevice(fileName, scrambled);
    if (!device || !device->isOpen()) {
        // A file that opened but failed its check is not kept open.
        m_project->close();
        lock.unlock();
        reportError(QString(), FileErrorResponse::OpenError);
        return nullptr;
    }
    m_device = device;
    m_fileName = fileName;
    m_scrambled = scrambled;
    m_wholeEnd = -1;
    m_writeFailed = false;
    if (m_mode == WriteMode)
        m_writer = std::make_unique<SectionWriter>(device, scrambled, false);
    else
        m_lines = std::make_unique<MeasurementLineSource>(device, scrambled);
    if (m_mode == ReadMode) {
        // Section lookups end at the header: a missing section must not
        // send them through every record.
        m_project->setSectionsEnd(MeasurementHeaderFormat::sectionsEnd(*m_lines));
        m_lines->rewind();
    }
    return device;
}

bool SafetyMeasureFile05::isOpen() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_device && m_device->isOpen();
}

bool SafetyMeasureFile05::close()
{
    stopIndexing();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_writer.reset();
    m_lines.reset();
    m_device = nullptr;
    m_records = MeasurementIndex();
    if (!m_project->isOpen())
        return true;
    const bool closed = m_project->close();
    lock.unlock();
    if (!closed)
        reportError(QString(), FileErrorResponse::WriteError);
    return closed;
}

void SafetyMeasureFile05::startIndexing()
{
    if (m_mode != ReadMode || !isOpen())
        return;
    stopIndexing();
    std::unique_lock<std::mutex> lock(m_mutex);
    m_records = MeasurementIndex();
    m_stopIndexing = false;
    m_indexing = true;
    const QString fileName = m_fileName;
    const bool scrambled = m_scrambled;
    const std::lock_guard<std::mutex> handOver(indexTaskHandOver);
    m_index = QtConcurrent::run([this, fileName, scrambled] {
        {
            const std::lock_guard<std::mutex> handedOver(indexTaskHandOver);
        }
        runIndex(fileName, scrambled);
    });
}

void SafetyMeasureFile05::runIndex(const QString &fileName, bool scrambled)
{
    // A device of its own: record reads and seeks may go on meanwhile.
    QFile file(fileName);
    MeasurementIndex records;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bool completed = false;
        records = MeasurementIndexTask::run(
            file, scrambled, m_stopIndexing,
            [this](int progress, qint64 left) { emit initProgress(progress, left); }, &completed);
    }
    if (m_stopIndexing) {
        m_indexing = false;
        return;
    }
    const qint64 count = records.offsets.size();
    {
        // Only the index is shared: the reader's own position is left to
        // the reads going on meanwhile, and a seek places it on a record.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_records = std::move(records);
    }
    m_indexing = false;
    emit initProgress(100, -1);
    emit onTotalRecordsCountReady(count);
}

void SafetyMeasureFile05::stopIndexing()
{
    m_stopIndexing = true;
    m_index.waitForFinished();
    m_indexing = false;
}

qint64 SafetyMeasureFile05::position() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_position;
}

qint64 SafetyMeasureFile05::recordCount() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_records.offsets.size();
}

QVector<SkippedRecord> SafetyMeasureFile05::skippedRecords() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_records.skipped;
}

int SafetyMeasureFile05::scanStepCount() const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_records.steps;
}

qint64 SafetyMeasureFile05::fileRecordNumber(qint64 index) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_records.fileRecordNumber(index);
}

bool SafetyMeasureFile05::seek(qint64 index)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_device || !m_device->isOpen())
        return false;
    const QVector<qint64> &offsets = m_records.offsets;
    const bool inRange
        = index >= 0 && index < offsets.size()
          && (m_lines ? m_lines->seek(offsets.at(index)) : m_device->seek(offsets.at(index)));
    m_position = inRange ? index : -1;
    lock.unlock();
    emit onStartPositionChanged(inRange ? index : -1);
    return inRange;
}

bool SafetyMeasureFile05::writeMeasurementInfo(const MeasurementInfo &info)
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return false;
    }
    m_info = info;
    // Sections that failed before it have reported their failure.
    const bool sectionsFailed = m_project->isOpen() && !m_project->writingOk();
    const bool written = !m_writeFailed && !sectionsFailed && m_writer
                         && m_writer->writeRaw(MeasurementHeaderFormat::encode(info, m_scrambled));
    if (written) {
        m_wholeEnd = m_device->pos();
    } else if (!m_writeFailed) {
        // Without a whole header there is no log: nothing is kept.
        m_project->cancelWriting();
        m_writeFailed = true;
        if (!sectionsFailed)
            reportError(infoText, FileErrorResponse::WriteError);
    }
    return written;
}

qint64 SafetyMeasureFile05::headerBytes(const SafetySensorSettings *settings,
                                        const QVector<QSharedPointer<AreaObject>> &areas,
                                        const MeasurementInfo &info, bool scrambled) const
{
    // The same writers into memory: nothing touches the disk.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SectionWriter writer(&buffer, scrambled, false);
    if (settings)
        SafetyProjectFile05::writeSections(writer, *settings, m_project->isPasswordWritten());
    m_project->writeAreaList(writer, areas);
    writer.writeRaw(MeasurementHeaderFormat::encode(info, scrambled));
    return buffer.size();
}

bool SafetyMeasureFile05::writeMeasurementData(const MeasurementData &record)
{
    if (m_mode != WriteMode) {
        emit onNotValidMode();
        return false;
    }
    m_data = record;
    if (m_writeFailed)
        return false;
    const bool written
        = m_writer && m_writer->writeRaw(MeasurementRecordFormat::encode(record, m_scrambled));
    if (written) {
        m_wholeEnd = m_device->pos();
        m_project->markRecordWritten();
    } else {
        failWriting(dataText);
    }
    return written;
}

MeasurementInfo SafetyMeasureFile05::readMeasurementInfo()
{
    if (m_mode != ReadMode) {
        emit onNotValidMode();
        return MeasurementInfo();
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    MeasurementLineSource none(nullptr, m_scrambled);
    const MeasurementHeaderFormat::Reading reading
        = MeasurementHeaderFormat::read(m_lines ? *m_lines : none, m_info);
    m_info = reading.info;
    m_headerCut = reading.cut;
    const MeasurementInfo info = m_info;
    lock.unlock();
    if (!reading.ok) {
        m_errorText = reading.errorText;
        reportError(m_errorText, FileErrorResponse::ReadError);
    }
    return info;
}

MeasurementData SafetyMeasureFile05::readMeasurementData()
{
    return readMeasurementData(nullptr, nullptr);
}

MeasurementData SafetyMeasureFile05::readMeasurementData(qint64 *index, bool *whole)
{
    if (index)
        *index = -1;
    if (whole)
        *whole = false;
    if (m_mode != ReadMode) {
        emit onNotValidMode();
        return MeasurementData();
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    MeasurementData record;
    const QVector<qint64> &offsets = m_records.offsets;
    const bool indexed = m_position >= 0 && m_position < offsets.size();
    // The records the index left out are passed over: the record at the
    // position is read wherever the previous read ended.
    if (indexed && m_lines && m_lines->pos() != offsets.at(m_position))
        m_lines->seek(offsets.at(m_position));
    const bool read = m_lines && MeasurementRecordFormat::read(*m_lines, &record);
    // Whole for this file: with its step count, once the index knows it. A
    // file changed since it was indexed may hold anything at a position.
    const bool readWhole
        = read && (m_records.steps == 0 || record.distanceRows.value(0).size() == m_records.steps);
    m_data = record;
    if (indexed) {
        if (index)
            *index = m_position;
        ++m_position;
    }
    lock.unlock();
    if (!readWhole)
        reportError(dataText, FileErrorResponse::ReadError);
    if (whole)
        *whole = readWhole;
    return record;
}

QString SafetyMeasureFile05::keptRecordingName() const
{
    return m_project->keptRecordingName();
}

SaveFailure SafetyMeasureFile05::saveFailure() const
{
    return m_project->saveFailure();
}

void SafetyMeasureFile05::setPasswordWritten(bool written)
{
    m_project->setPasswordWritten(written);
}

void SafetyMeasureFile05::failWriting(const QString &text)
{
    // The recording ends at its last whole record: the scans written are
    // kept, a record half written is cut off, and nothing follows a gap.
    m_writeFailed = true;
    if (m_wholeEnd >= 0)
        m_project->endRecordingAt(m_wholeEnd);
    reportError(text, FileErrorResponse::WriteError);
}

void SafetyMeasureFile05::reportError(const QString &text, int type)
{
    emit onErrorDetected(FileErrorResponse(text, type));
}
