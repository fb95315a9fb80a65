#include "logrecorderwidget.h"

#include "areatablemodel.h"
#include "measurementmanager.h"
#include "operationprogress.h"
#include "ownfile.h"
#include "projectfilenames.h"
#include "prompts.h"
#include "recordertexts.h"
#include "recorderwarning.h"
#include "recordingfailure.h"
#include "recordingheader.h"
#include "recordingroom.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

LogRecorderWidget::LogRecorderWidget(QWidget *parent)
    : QWidget(parent), m_settings(new SafetyData::SafetySensorSettings(this)),
      m_areaModel(new AreaTableModel(this)), m_progressBox(std::make_unique<OperationProgress>(this)),
      m_thread(&LogRecorderWidget::runLoop, this)
{
    initRecorderResources();
    buildForm();
    m_fallbackLimit = m_limitBox->maximum();
    connect(m_startButton, &QToolButton::clicked, this, &LogRecorderWidget::recordStartPressed);
    connect(m_stopButton, &QToolButton::clicked, this, &LogRecorderWidget::recordStopPressed);
    connect(m_progressBox.get(), &OperationProgress::operationCanceled, this,
            &LogRecorderWidget::recordStopPressed);
    connect(this, &LogRecorderWidget::recordProcessStopped, this,
            &LogRecorderWidget::onRecordProcessStopped);
    connect(this, &LogRecorderWidget::recordingFailed, this, &LogRecorderWidget::onRecordingFailed);
    connect(this, &LogRecorderWidget::recorderProgress, this, &LogRecorderWidget::recordProgress);
    connect(this, &LogRecorderWidget::recorderElapseTime, this,
            &LogRecorderWidget::recordElapseTime);
    connect(this, &LogRecorderWidget::recorderScanCount, this, &LogRecorderWidget::recordScanCount);
}

LogRecorderWidget::~LogRecorderWidget()
{
    // Quitting mid-recording commits what was queued.
    m_thread.wait();
}

void LogRecorderWidget::buildForm()
{
    m_fileNameLine = new QLineEdit(this);
    m_fileNameLine->setObjectName(QStringLiteral("recordFilenameLine"));
    m_fileNameLine->setReadOnly(true);
    m_fileNameLine->setStyleSheet(RecorderTexts::whiteBackground());
    m_startButton = new QToolButton(this);
    m_startButton->setObjectName(QStringLiteral("recordStartButton"));
    m_startButton->setIcon(QIcon(QStringLiteral(":/LogRecorderWidget/rec_icon")));
    m_startButton->setMaximumWidth(32);
    m_stopButton = new QToolButton(this);
    m_stopButton->setObjectName(QStringLiteral("recordStopButton"));
    m_stopButton->setIcon(QIcon(QStringLiteral(":/LogRecorderWidget/stop_icon")));
    m_stopButton->setMaximumWidth(32);
    // Nothing to stop until a recording starts: the button looks the same
    // at the first connect as after any stop.
    m_stopButton->setEnabled(false);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileNameLine);
    fileRow->addWidget(m_startButton);
    fileRow->addWidget(m_stopButton);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->hide();
    m_limitLabel = new QLabel(this);
    m_limitBox = new QSpinBox(this);
    m_limitBox->setObjectName(QStringLiteral("recordLimitBox"));
    m_limitBox->setRange(0, MaximumScanLimit);
    m_limitBox->setValue(0);
    m_limitBox->setStyleSheet(RecorderTexts::whiteBackground());
    m_elapsedLabel = new QLabel(this);
    m_elapsedTime = new QLabel(this);
    m_elapsedTime->setObjectName(QStringLiteral("elapsedTime"));
    m_scanCountLabel = new QLabel(this);
    m_scansCount = new QLabel(this);
    m_scansCount->setObjectName(QStringLiteral("scansCount"));
    auto *form = new QFormLayout;
    form->addRow(m_progressBar);
    form->addRow(m_limitLabel, m_limitBox);
    form->addRow(m_elapsedLabel, m_elapsedTime);
    form->addRow(m_scanCountLabel, m_scansCount);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addLayout(form);
    layout->addStretch();
    retranslate();
    resetReadouts();
}

void LogRecorderWidget::retranslate()
{
    RecorderTexts::setWholePlaceholder(m_fileNameLine, tr("Please specify a file!"));
    m_startButton->setToolTip(tr("Start recording to Log file"));
    m_stopButton->setToolTip(tr("Stop recording"));
    m_limitLabel->setText(tr("Scan limit:"));
    m_elapsedLabel->setText(tr("Elapsed time:"));
    m_scanCountLabel->setText(tr("Scan count:"));
}

void LogRecorderWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        resetReadouts();
    }
    QWidget::changeEvent(event);
}

void LogRecorderWidget::setSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
    m_startButton->setEnabled(sensor != nullptr);
}

void LogRecorderWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void LogRecorderWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
}

void LogRecorderWidget::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}

void LogRecorderWidget::addData(const SafetyLogData &data)
{
    if (!m_active.load())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The loop clears the flag under the lock when it leaves with an empty
    // queue: nothing appended here is left behind.
    if (m_active.load())
        m_queue.push_back(data);
}

void LogRecorderWidget::clearQueue()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
}

QString LogRecorderWidget::askFileName()
{
    const QString extension = ProjectFileNames::measurementFileExtension();
    const QString defaultPath = QDir::currentPath() + QLatin1Char('/')
                                + RecorderTexts::fileStamp(QDateTime::currentDateTime())
                                + QLatin1Char('.') + extension;
    QString name = prompts().saveFileName(this, tr("Save measurement file"), defaultPath,
                                          tr("Log File (*.%1)").arg(extension));
    if (name.isEmpty())
        return name;
    if (QFileInfo(name).suffix().toLower() != extension)
        name += QLatin1Char('.') + extension;
    return name;
}

void LogRecorderWidget::recordStartPressed()
{
    if (m_active.load() || m_thread.isRunning() || !m_sensor)
        return;
    m_sensor->pauseMeasurement();
    const int linkEnds = m_linkEnds;
    const QString fileName = askFileName();
    // The link ended while the dialog or a box was open: nothing is left to
    // record, and the page already shows the offline state.
    if (m_linkEnds != linkEnds)
        return;
    // Live again before a box is shown: the scans go on while it is read.
    if (!m_sensor->isMeasuring())
        m_sensor->startMeasurement();
    const bool ownPartial = !fileName.isEmpty() && reportPartialRecordings(fileName);
    if (m_linkEnds != linkEnds)
        return;
    // A disk without room for the header and a scan refuses the recording
    // before anything is written, by the event recorder's rule.
    const bool wanted = !fileName.isEmpty() && !ownPartial;
    QString refusal;
    if (wanted) {
        MeasurementManager sizing;
        RecordingHeader::prepare(sizing, m_areas, m_sensor);
        refusal = RecordingRoom::logRefusal(fileName,
                                            RecordingRoom::logNeeded(m_header, sizing, m_settings));
    }
    if (!refusal.isEmpty()) {
        reportStartRefusal(refusal);
    } else if (wanted) {
        // An existing file stays until the new one is committed.
        QDir::setCurrent(QFileInfo(fileName).absolutePath());
        m_progressBox->setTargetType(1);
        m_progressBox->setTransferDirection(0);
        m_progressBox->resetProgress();
        m_progressBox->setDetail(tr("Saving the Sensor settings to file..."));
        m_progressBox->show();
        m_limitBox->setEnabled(false);
        m_manager = std::make_unique<MeasurementManager>();
        resetReadouts();
        m_fileNameLine->setText(fileName);
        RecordingHeader::prepare(*m_manager, m_areas, m_sensor);
        m_saved.store(false);
        if (m_header.startRecording(*m_manager, m_settings, fileName)) {
            m_progressBox->hide();
            emit recordStarted();
            m_scanLimit.store(m_limitBox->value());
            m_progressBar->setValue(0);
            m_progressBar->setVisible(m_scanLimit.load() != 0);
            resetReadouts();
            m_fileNameLine->setText(fileName);
            m_startButton->setEnabled(false);
            m_stopButton->setEnabled(true);
            clearQueue();
            m_recordingFile = fileName;
            // Active before the loop runs, so that no record handed over
            // after recordStarted is dropped.
            m_pageRecording = true;
            m_active.store(true);
            m_thread.start();
        } else {
            // The page is as before the start before the failure is told.
            m_progressBox->hide();
            m_limitBox->setEnabled(true);
            m_fileNameLine->clear();
            reportStartFailure(fileName);
        }
    }
    if (m_sensor && !m_sensor->isMeasuring())
        m_sensor->startMeasurement();
}

void LogRecorderWidget::reportStartFailure(const QString &fileName)
{
    // One message names the file and why; the writer's own report of the
    // failure tells neither.
    const SaveFailure known = m_manager ? m_manager->recordingFailure() : SaveFailure();
    reportStartRefusal(RecordingFailure::diagnose(fileName, known).message(fileName));
}

void LogRecorderWidget::reportStartRefusal(const QString &message)
{
    emit error(QStringLiteral("LogRecorderWidget::recordStartPressed"), message);
    prompts().warning(this, QCoreApplication::applicationName(), message);
}

bool LogRecorderWidget::reportPartialRecordings(const QString &fileName)
{
    // The recording is made beside the file at the end of the chain of
    // links, under that file's partial name.
    const QString target = SaveFile::finalTarget(fileName);
    const QString partial
        = ProjectFileNames::partialRecordingName(target.isEmpty() ? fileName : target);
    // Something that is no file under the partial file's name (a link, a
    // pipe) is not the application's: the recording does not start.
    if (OwnFile::isForeign(partial)) {
        reportStartRefusal(
            SaveFailure(SaveFailure::NotRegularFile).inTheWay(partial).message(fileName));
        return true;
    }
    // A partial recording is what an earlier run left when it ended without
    // a stop (a crash, a kill, a power cut): its records are the user's data.
    const QDir folder = QFileInfo(partial).absoluteDir();
    const QString pattern = QStringLiteral("*.") + ProjectFileNames::measurementFileExtension()
                            + QLatin1Char('.') + ProjectFileNames::partialRecordingSuffix();
    const QStringList found = folder.entryList(QStringList{pattern}, QDir::Files, QDir::Name);
    if (found.isEmpty())
        return false;
    QStringList paths;
    for (const QString &name : found)
        paths.append(QDir::toNativeSeparators(folder.filePath(name)));
    const bool ownPartial = QFileInfo::exists(partial);
    QString text = tr("A recording that did not end normally was kept as a partial file:\n%1\n"
                      "It can be replayed up to its last whole record.")
                       .arg(paths.join(QLatin1Char('\n')));
    if (ownPartial) {
        text += QLatin1String("\n\n")
                + tr("Recording into %1 would overwrite %2. Choose another file name.")
                      .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(partial));
    }
    prompts().warning(this, QCoreApplication::applicationName(), text);
    return ownPartial;
}

int LogRecorderWidget::runLoop(void *widget)
{
    static_cast<LogRecorderWidget *>(widget)->recordLoop();
    return 0;
}

bool LogRecorderWidget::takeNext(SafetyLogData &entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_queue.empty())
        return false;
    entry = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

void LogRecorderWidget::recordLoop()
{
    QElapsedTimer clock;
    clock.start();
    const int scanLimit = m_scanLimit.load();
    const int limit = scanLimit != 0 ? scanLimit : m_fallbackLimit;
    int taken = 0;
    int written = 0;
    bool writeFailed = false;
    for (;;) {
        // The limit ends the recording at once: what is still queued then
        // is not written, however far the writes fell behind the scans.
        if (taken >= limit) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_active.store(false);
            break;
        }
        if (m_thread.stopRequested()) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_queue.empty()) {
                m_active.store(false);
                break;
            }
        }
        if (!m_manager->isOpen(MeasurementManager::RecordFile))
            break;
        SafetyLogData entry;
        if (!takeNext(entry)) {
            QThread::msleep(10);
            continue;
        }
        const qint64 ms = clock.elapsed();
        entry.status.timestamp = ms;
        entry.response.timeValue = ms;
        if (entry.response.flagged)
            continue;
        entry.response.logTime = RecorderTexts::logTime(QDateTime::currentDateTime());
        const int count = m_manager->writeRecord(entry);
        if (count < 0) {
            // The recording ends at its last whole record.
            writeFailed = true;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_active.store(false);
            break;
        }
        written = std::max(written, count);
        emit recorderScanCount(written);
        if (scanLimit != 0) {
            emit recorderProgress(
                static_cast<int>(std::lround(static_cast<double>(written) / scanLimit * 100.0)));
        }
        emit recorderElapseTime(static_cast<int>(clock.elapsed()));
        ++taken;
    }
    m_active.store(false);
    const bool open = m_manager->isOpen(MeasurementManager::RecordFile);
    const bool committed = m_manager->close(MeasurementManager::RecordFile);
    m_saved.store(open && committed);
    if (open && !committed)
        emit recordingFailed(failureText(writeFailed, written));
    emit recordProcessStopped();
}

QString LogRecorderWidget::failureText(bool writeFailed, int scans) const
{
    // Why, whether the recording stopped there, where its scans are and
    // that the chosen file was left as it was.
    const SaveFailure reason
        = RecordingFailure::diagnose(m_recordingFile, m_manager->recordingFailure());
    QString text = reason.message(m_recordingFile);
    if (writeFailed)
        text += QLatin1Char('\n') + tr("The recording was stopped.");
    return text + QLatin1Char('\n')
           + RecordingFailure::keptLines(m_recordingFile, m_manager->keptRecordingName(), scans);
}

void LogRecorderWidget::onRecordProcessStopped()
{
    // A stop by the user has already run the routine.
    if (m_pageRecording)
        recordStopPressed();
}

void LogRecorderWidget::recordStopPressed()
{
    if (m_thread.isRunning())
        m_thread.wait();
    m_pageRecording = false;
    m_fileNameLine->clear();
    m_startButton->setEnabled(true);
    m_stopButton->setEnabled(false);
    m_progressBar->hide();
    clearQueue();
    m_scanLimit.store(0);
    m_limitBox->setEnabled(true);
    resetReadouts();
    emit recordStopped();
}

void LogRecorderWidget::onRecordingFailed(const QString &text)
{
    prompts().warning(this, QCoreApplication::applicationName(), text);
}

void LogRecorderWidget::stopAtLinkEnd()
{
    ++m_linkEnds;
    if (!m_pageRecording)
        return;
    recordStopPressed();
    if (!lastFileSaved() || !m_manager)
        return;
    const QString text = tr("The connection to the sensor ended, so the recording was stopped.")
                         + QLatin1Char('\n')
                         + RecordingFailure::keptScans(m_manager->currentIndex(), m_recordingFile);
    // Told once the link's end has been dealt with, not in the middle of it.
    RecorderWarning::showAfterReturn(this, text);
}

void LogRecorderWidget::resetReadouts()
{
    recordElapseTime(0);
    recordScanCount(0);
}

void LogRecorderWidget::recordProgress(int value)
{
    if (value >= 0 && value <= 100)
        m_progressBar->setValue(value);
}

void LogRecorderWidget::recordElapseTime(int value)
{
    m_elapsedTime->setText(RecorderTexts::elapsedTime(value));
}

void LogRecorderWidget::recordScanCount(int value)
{
    m_scansCount->setText(tr("%0 scans").arg(value));
}
