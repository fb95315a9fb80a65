#include "measurementmanager.h"

#include "applicationversion.h"
#include "areaobject.h"
#include "areaparametersetting.h"
#include "areatablemodel.h"
#include "filecontentcheck.h"
#include "generalsetting.h"
#include "measurementmetatypes.h"
#include "measurementrecordformat.h"
#include "measurementreplydecoder.h"
#include "measurementresponse.h"
#include "regiontype.h"
#include "safetylogdata.h"
#include "safetyoperatingstatus.h"
#include "safetysensorsettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <limits>

using SafetyData::SafetyOperatingStatus;
using SafetyData::SafetySensorSettings;

MeasurementManager::MeasurementManager(QObject *parent)
    : QObject(parent), m_reader(SafetyMeasureFile05::ReadMode),
      m_writer(SafetyMeasureFile05::WriteMode), m_settings(new SafetySensorSettings(this))
{
    registerMeasurementMetaTypes();
    FileErrorResponse::registerMetaType();
    // A recording holds every area it is given, and never the password.
    m_writer.setAreaFilter(QVector<int>());
    m_writer.setPasswordWritten(false);
    connect(&m_reader, &ISafetyProjectFile::onErrorDetected, this,
            &MeasurementManager::measFileErrorDetected);
    connect(&m_writer, &ISafetyProjectFile::onErrorDetected, this,
            &MeasurementManager::measFileErrorDetected);
    connect(&m_reader, &ISafetyMeasureFile::initProgress, this, &MeasurementManager::loadProgress);
    connect(&m_reader, &ISafetyMeasureFile::onTotalRecordsCountReady, this, [this] {
        m_countArrived = true;
        if (m_indexLoop)
            m_indexLoop->quit();
    });
}

MeasurementManager::~MeasurementManager()
{
    if (m_indexLoop)
        m_indexLoop->quit();
    // A recording that was never closed is discarded with the writer.
    m_reader.close();
}

void MeasurementManager::setSensorSettings(SafetySensorSettings *settings)
{
    if (settings)
        m_settings = settings;
}

MeasurementInfo MeasurementManager::recordHeader() const
{
    MeasurementInfo info;
    info.appVersion = ApplicationVersion::stamp();
    // The scanner the scans come from, as the recorder's settings name it.
    if (m_settings && m_settings->generalSetting())
        info.model = m_settings->generalSetting()->sensorModel();
    info.startStep = m_recordGeometry.firstStep();
    info.endStep = m_recordGeometry.lastStep();
    info.frontStep = m_recordGeometry.frontStep();
    info.minDistance = 20;
    info.maxDistance = 6000;
    info.totalSteps = m_recordGeometry.totalSteps();
    info.scanMsec = ScanPeriodMs;
    info.grouping = 1;
    info.captureMode = QStringLiteral("GD_Capture_mode");
    info.motorSpeed = 0;
    info.version = m_versionType;
    info.detectArea = true;
    return info;
}

bool MeasurementManager::startRecording(const QString &fileName, bool scrambled)
{
    if (!m_writer.open(fileName, scrambled))
        return false;
    m_writer.writeSettings(m_settings);
    m_writer.writeAreaList(m_areas);
    m_recordsWritten = 0;
    if (!m_writer.writeMeasurementInfo(recordHeader())) {
        // A log without its whole header is no log: it is dropped.
        m_writer.close();
        return false;
    }
    return m_writer.isOpen();
}

qint64 MeasurementManager::headerBytes(bool scrambled) const
{
    return m_writer.headerBytes(m_settings, m_areas, recordHeader(), scrambled);
}

qint64 MeasurementManager::largestRecordBytes(bool scrambled) const
{
    // A scan over the whole field with every range as wide as the scanner
    // sends it, and every other number at the widest an int is written.
    const int widest = std::numeric_limits<int>::min();
    const int steps = std::max(0, m_recordGeometry.lastStep() - m_recordGeometry.firstStep() + 1);
    MeasurementData record;
    record.distanceRows.append(QVector<int>(steps, MeasurementReplyDecoder::LargestRange));
    record.logtime = QString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz").size(), QLatin1Char('0'));
    record.timestamp = std::numeric_limits<qint64>::min();
    const QList<bool> complete{true, true, true, true, true, true, true, true};
    record.status = SafetyOperatingStatus(widest, widest, true, widest, true, complete, complete,
                                          complete, complete, complete, complete, widest, widest);
    return MeasurementRecordFormat::encode(record, scrambled).size();
}

int MeasurementManager::writeRecord(const SafetyLogData &data)
{
    if (data.response.ranges.isEmpty())
        return 0;
    if (!m_writer.isOpen())
        return -1;
    MeasurementData record;
    record.distanceRows.append(data.response.ranges);
    record.intensityRows.append(data.response.intensities);
    record.logtime = data.response.logTime;
    record.timestamp = data.status.timestamp;
    record.status = data.status;
    if (!m_writer.writeMeasurementData(record))
        return -1;
    return static_cast<int>(++m_recordsWritten);
}

bool MeasurementManager::openForReplay(const QString &fileName, bool scrambled)
{
    const QPointer<MeasurementManager> alive(this);
    m_reader.close();
    m_total = 0;
    m_headerSteps = 0;
    prepareAreaModel();
    m_reader.setAreaModel(m_areaModel);
    // Checked before it is opened: a pipe, socket or device would hang the
    // open, and anything else than a log would open as one without records.
    m_openFailure = FileContentCheck::measurementLog(fileName, scrambled);
    if (m_openFailure.isFailure())
        return false;
    if (!m_reader.open(fileName, scrambled)) {
        m_openFailure = OpenFailure(OpenFailure::Unreadable);
        return false;
    }
    // The index reads the file through a device of its own and touches
    // nothing the reads below use: it runs while the header, areas and
    // settings are read.
    m_countArrived = false;
    m_reader.startIndexing();

    const MeasurementInfo info = m_reader.readMeasurementInfo();
    if (m_reader.headerCut()) {
        // Without its whole header a log has no record to show: the byte it
        // stops at is named rather than an empty log.
        m_openFailure = OpenFailure(OpenFailure::HeaderCutShort, QFileInfo(fileName).size());
        m_reader.close();
        return false;
    }
    m_reader.setSparseAreaRows(info.detectArea);
    m_headerSteps = info.scanValueCount();
    QCoreApplication::processEvents();
    if (!alive)
        return false;
    const QVector<QSharedPointer<AreaObject>> areas = m_reader.readAreas();
    QCoreApplication::processEvents();
    if (!alive)
        return false;
    SafetySensorSettings *settings = m_reader.readSettings();
    QCoreApplication::processEvents();
    if (!alive)
        return false;
    if (settings) {
        AreaParameterSetting *parameters = settings->areaParameterSetting();
        parameters->setMaxProtectionCount(maxProtectionCount(areas));
        settings->setAreaParameterSetting(parameters);
    }

    emit allAreasChanged(areas);
    if (!alive)
        return false;
    emit sensorSettingsChanged(settings);
    if (!alive)
        return false;
    m_scanGeometry = ScanGeometry(info.frontStep, info.totalSteps, info.startStep, info.endStep);
    emit versionTypeChanged(info.version);
    if (!alive)
        return false;

    if (!waitForIndex())
        return false;
    // The index counts only the records that replay: one cut off at the end
    // (a crash while recording, a copy that broke off) or damaged anywhere
    // else is no scan.
    const qint64 count = m_reader.recordCount();
    m_total = static_cast<int>(qMin<qint64>(count, std::numeric_limits<int>::max()));
    seek(0);
    return m_reader.isOpen();
}

void MeasurementManager::prepareAreaModel()
{
    if (!m_areaModel)
        return;
    // The replay draws every protection region out to the full range.
    for (int row = 0; row < m_areaModel->rowCount(); ++row) {
        if (const QSharedPointer<AreaObject> area = m_areaModel->localArea(row))
            area->setProtectionRange(5300.0);
    }
}

int MeasurementManager::maxProtectionCount(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // The first area is the reference area: its regions do not count.
    int count = 0;
    for (int i = 1; i < areas.size(); ++i) {
        if (areas.at(i))
            count = qMax(count, areas.at(i)->regionCount(RegionType::ProtectionRegion));
    }
    return count;
}

bool MeasurementManager::waitForIndex()
{
    // The loop ends when the index is complete and its count (the last of
    // its reports) has arrived, when the reader is closed or when the manager
    // is destroyed. The total is taken from the reader, so a late count of an
    // earlier index cannot stand for this one.
    const QPointer<MeasurementManager> alive(this);
    QEventLoop loop;
    m_indexLoop = &loop;
    while (alive && m_reader.isOpen() && (m_reader.isIndexing() || !m_countArrived))
        loop.exec();
    if (!alive)
        return false;
    m_indexLoop = nullptr;
    return true;
}

int MeasurementManager::readNextRecord(MeasurementResponse &response, SafetyOperatingStatus &status,
                                       bool *damaged)
{
    qint64 index = -1;
    bool whole = false;
    const MeasurementData record = m_reader.readMeasurementData(&index, &whole);
    if (index >= m_total.load())
        index = -1;
    if (damaged)
        *damaged = index >= 0 && !whole;
    if (index >= 0 && !whole) {
        response = MeasurementResponse();
        response.timeValue = record.timestamp;
        status = SafetyOperatingStatus();
        return static_cast<int>(index);
    }
    response.ranges = record.distanceRows.value(0);
    response.intensities = record.intensityRows.value(0);
    response.timeValue = record.timestamp;
    response.logTime = record.logtime;
    status = record.status;
    return static_cast<int>(index);
}

int MeasurementManager::seek(qint64 index)
{
    if (!m_reader.isOpen())
        return -1;
    return m_reader.seek(index) ? static_cast<int>(index) : -1;
}

int MeasurementManager::startPosition() const
{
    return static_cast<int>(m_reader.position());
}

bool MeasurementManager::isOpen(int kind) const
{
    if (kind == ReplayFile)
        return m_reader.isOpen();
    if (kind == RecordFile)
        return m_writer.isOpen();
    return false;
}

bool MeasurementManager::close(int kind)
{
    if (kind == ReplayFile) {
        if (m_indexLoop)
            m_indexLoop->quit();
        return m_reader.close();
    }
    if (kind == RecordFile)
        return m_writer.close();
    return false;
}
