/*
 * Replays a recorded measurement log. A reading thread takes records from the manager, puts them
 * into a queue and emits a queued signal for each; on the GUI thread showRecord() takes one record
 * per signal and passes it on. Seeks and single steps run on the GUI thread: m_replayMutex keeps
 * them apart from the thread's reads, and m_handOverMutex guards the queue. Runs are numbered, so
 * that leftovers of a stopped run can be told from the present one. The run has to be stopped
 * before the file is closed or replaced.
 */
#include "logplayerwidget.h"

#include "areatablemodel.h"
#include "measurementmanager.h"
#include "monitorresources.h"
#include "operationprogress.h"
#include "projectfilenames.h"
#include "prompts.h"
#include "recordertexts.h"
#include "safetysensorsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Dynamic property of the slider that carries, from press to release, whether a replay was running
// when the user took hold of it.
const char *const StartedProperty = "Started";

QToolButton *playerButton(QWidget *parent, const char *objectName, const char *icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(QIcon(QStringLiteral(":/LogPlayerWidget/img/") + QLatin1String(icon)));
    button->setAutoRaise(true);
    return button;
}

} // namespace

LogPlayerWidget::LogPlayerWidget(QWidget *parent)
    : QWidget(parent), m_manager(std::make_unique<MeasurementManager>()),
      m_progressBox(std::make_unique<OperationProgress>(this)),
      m_thread(&LogPlayerWidget::runLoop, this)
{
    initMonitorResources();
    // Queued connections copy their arguments, and Qt can do so only for types registered before
    // the first such signal.
    qRegisterMetaType<MeasurementResponse>();
    qRegisterMetaType<SafetyData::SafetyOperatingStatus>();
    buildForm();
    resetControls();

    connect(m_openButton, &QToolButton::clicked, this, &LogPlayerWidget::openButtonClicked);
    connect(m_playButton, &QToolButton::clicked, this, &LogPlayerWidget::playButtonClicked);
    connect(m_pauseButton, &QToolButton::clicked, this, &LogPlayerWidget::pauseButtonClicked);
    connect(m_stopButton, &QToolButton::clicked, this, &LogPlayerWidget::triggerStopButton);
    connect(m_startButton, &QToolButton::clicked, this, &LogPlayerWidget::startButtonClicked);
    connect(m_endButton, &QToolButton::clicked, this, &LogPlayerWidget::endButtonClicked);
    connect(m_slider, &QSlider::sliderPressed, this, &LogPlayerWidget::sliderPressed);
    connect(m_slider, &QSlider::sliderReleased, this, &LogPlayerWidget::sliderReleased);
    connect(m_slider, &QSlider::valueChanged, this, &LogPlayerWidget::sliderValueChanged);
    connect(m_positionBox, &QSpinBox::editingFinished, this, &LogPlayerWidget::positionChanged);
    // The loop signals are emitted on the reading thread. Queued, their slots run on the GUI
    // thread, where widgets may be touched, and in the order of emission, so the end of a run is
    // handled after its last record.
    connect(this, &LogPlayerWidget::loopStarted, this, &LogPlayerWidget::receivingThreadStarted,
            Qt::QueuedConnection);
    connect(this, &LogPlayerWidget::loopRead, this, &LogPlayerWidget::showRecord,
            Qt::QueuedConnection);
    connect(this, &LogPlayerWidget::loopEnded, this, &LogPlayerWidget::receivingThreadStopped,
            Qt::QueuedConnection);
    // Queued as well, because stepLocked() emits these two while it holds the replay lock; the
    // controls then change only after the lock is free.
    connect(this, &LogPlayerWidget::readingUpdate, this, &LogPlayerWidget::updateUI,
            Qt::QueuedConnection);
    connect(this, &LogPlayerWidget::logTimeUpdate, this, &LogPlayerWidget::updateLogTime,
            Qt::QueuedConnection);
    connect(m_progressBox.get(), &OperationProgress::operationCanceled, this,
            &LogPlayerWidget::openFileCancelled);

    MeasurementManager *manager = m_manager.get();
    connect(manager, &MeasurementManager::loadProgress, this, &LogPlayerWidget::updateProgress);
    connect(manager, &MeasurementManager::allAreasChanged, this, &LogPlayerWidget::allAreasReady);
    connect(manager, &MeasurementManager::sensorSettingsChanged, this,
            &LogPlayerWidget::sensorSettingsReady);
    connect(manager, &MeasurementManager::versionTypeChanged, this,
            &LogPlayerWidget::versionTypeChanged);
    connect(manager, &MeasurementManager::measSensorDataReady, this,
            &LogPlayerWidget::measSensorDataReady);
}

// The reading loop uses the manager, the mutexes and the queue, so it has to be over before the
// members are destroyed.
LogPlayerWidget::~LogPlayerWidget()
{
    m_thread.wait();
}

void LogPlayerWidget::buildForm()
{
    m_fileGroup = new QGroupBox(this);
    m_fileNameLine = new QLineEdit(m_fileGroup);
    m_fileNameLine->setObjectName(QStringLiteral("filenameLine"));
    m_fileNameLine->setReadOnly(true);
    m_fileNameLine->setStyleSheet(RecorderTexts::whiteBackground());
    m_openButton = playerButton(m_fileGroup, "openButton", "folder.png");
    auto *fileRow = new QHBoxLayout(m_fileGroup);
    fileRow->addWidget(m_fileNameLine);
    fileRow->addWidget(m_openButton);

    m_progressGroup = new QGroupBox(this);
    m_logTime = new QLabel(m_progressGroup);
    m_logTime->setObjectName(QStringLiteral("logTime"));
    m_logTime->setAlignment(Qt::AlignCenter);
    m_logTime->setWordWrap(true);
    m_progressControl = new QWidget(m_progressGroup);
    m_progressControl->setObjectName(QStringLiteral("progressControlWidget"));
    m_slider = new QSlider(Qt::Horizontal, m_progressControl);
    m_slider->setObjectName(QStringLiteral("progressSlider"));
    m_positionBox = new QSpinBox(m_progressControl);
    m_positionBox->setObjectName(QStringLiteral("positionBox"));
    m_positionBox->setAlignment(Qt::AlignRight);
    m_positionBox->setStyleSheet(RecorderTexts::whiteBackground());
    auto *controlRow = new QHBoxLayout(m_progressControl);
    controlRow->setContentsMargins(0, 0, 0, 0);
    controlRow->addWidget(m_slider);
    controlRow->addWidget(m_positionBox);
    auto *progressColumn = new QVBoxLayout(m_progressGroup);
    progressColumn->addWidget(m_logTime);
    progressColumn->addWidget(m_progressControl);

    m_controlsGroup = new QGroupBox(this);
    m_startButton = playerButton(m_controlsGroup, "startButton", "start.png");
    m_playButton = playerButton(m_controlsGroup, "playButton", "play.png");
    m_pauseButton = playerButton(m_controlsGroup, "pauseButton", "pause.png");
    m_stopButton = playerButton(m_controlsGroup, "stopButton", "stop.png");
    m_endButton = playerButton(m_controlsGroup, "endButton", "end.png");
    auto *buttonRow = new QHBoxLayout(m_controlsGroup);
    for (QToolButton *button :
         {m_startButton, m_playButton, m_pauseButton, m_stopButton, m_endButton})
        buttonRow->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fileGroup);
    layout->addWidget(m_progressGroup);
    layout->addWidget(m_controlsGroup);
    layout->addStretch();
    retranslate();
}

// Called once by buildForm() and again for each language change, so a fixed text belongs here and
// not in buildForm(). The file name and the log time are data and are left alone.
void LogPlayerWidget::retranslate()
{
    m_fileGroup->setTitle(tr("File"));
    m_openButton->setToolTip(tr("Open"));
    m_progressGroup->setTitle(tr("Progress"));
    m_controlsGroup->setTitle(tr("Controls"));
    m_startButton->setToolTip(tr("First"));
    m_startButton->setText(QStringLiteral("..."));
    m_playButton->setToolTip(tr("Play"));
    m_pauseButton->setToolTip(tr("Pause"));
    m_stopButton->setToolTip(tr("Stop"));
    m_endButton->setToolTip(tr("Last"));
}

void LogPlayerWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LogPlayerWidget::hideEvent(QHideEvent *event)
{
    // Leaving the page ends a replay on its last record; minimising the
    // window does not.
    if (!event->spontaneous() && !m_closed && m_manager->isOpen(MeasurementManager::ReplayFile))
        endButtonClicked();
    QWidget::hideEvent(event);
}

void LogPlayerWidget::resetControls()
{
    m_progressControl->setEnabled(false);
    setPosition(0);
    {
        // Lowering the maximum can move the slider's value, and an unblocked valueChanged would
        // end in a seek.
        const QSignalBlocker sliderBlocker(m_slider);
        const QSignalBlocker boxBlocker(m_positionBox);
        m_slider->setMaximum(0);
        // Nothing open shows 0; an open log counts its records from 1.
        m_positionBox->setRange(0, 0);
    }
    m_openButton->setEnabled(true);
    for (QToolButton *button :
         {m_startButton, m_playButton, m_pauseButton, m_stopButton, m_endButton})
        button->setEnabled(false);
    m_fileNameLine->clear();
    m_logTime->clear();
}

// The slider counts records from 0 and the box from 1: value 4 puts 5 into the box. Signals are
// blocked so that showing the replay's progress is not taken for a user's move, which would seek
// in the file.
void LogPlayerWidget::setPosition(int value)
{
    const QSignalBlocker sliderBlocker(m_slider);
    const QSignalBlocker boxBlocker(m_positionBox);
    m_slider->setValue(value);
    m_positionBox->setValue(value + 1);
}

// Only remembered here; the manager is given the model at the next openFile().
void LogPlayerWidget::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}

// The reading thread loads this limit and the threshold below afresh for each record with ranges,
// so a change acts on a running replay from the next such record on.
void LogPlayerWidget::setErrDistLimit(long limit)
{
    m_errDistLimit.store(limit);
}

void LogPlayerWidget::setErrDistThreshold(int threshold)
{
    m_errDistThreshold.store(threshold);
}

void LogPlayerWidget::enableOpenButton()
{
    m_openButton->setEnabled(true);
}

// Opens nothing itself: the file is chosen in chooseAndOpenFile(). The button stays off until
// enableOpenButton() or resetControls() turns it on again.
void LogPlayerWidget::openButtonClicked()
{
    m_openButton->setEnabled(false);
    emit measurementFileOpened();
}

void LogPlayerWidget::chooseAndOpenFile()
{
    m_closed = false;
    const QString fileName = prompts().openFileName(
        this, tr("Open measurement file"), QDir::currentPath(),
        tr("Log File (%1)").arg(ProjectFileNames::measurementFilePatterns()));
    if (fileName.isEmpty()) {
        enableOpenButton();
        return;
    }
    // The dialog starts in the current directory, so the next open begins in the folder of this
    // file.
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    openFile(fileName);
}

bool LogPlayerWidget::openFile(const QString &fileName)
{
    // The open runs a nested event loop while the records are indexed: a
    // second open meanwhile is refused.
    if (m_opening)
        return false;
    m_opening = true;
    // The old run must end before the manager turns to another file. The cancel flag is cleared
    // next, before the progress box appears, because a cancel can arrive as soon as events are
    // processed.
    stopReading();
    m_openCancelled = false;

    m_progressBox->setTargetType(1);
    m_progressBox->setTransferDirection(1);
    m_progressBox->resetProgress();
    m_progressBox->setMaximum(100);
    m_progressBox->setProgress(0);
    m_progressBox->setDetail(tr("Retrieving the sensor settings from file..."));
    m_progressBox->setCancelable(true);
    m_progressBox->show();
    QCoreApplication::processEvents();
    m_manager->setAreaModel(m_areaModel);
    QCoreApplication::processEvents();

    bool opened = m_manager->openForReplay(fileName, true);
    // Set by openFileCancelled() or closeFile() from within the nested event loop. The open may
    // have succeeded all the same, so the file is closed again and the result counts as not
    // opened.
    if (m_openCancelled) {
        m_manager->close(MeasurementManager::ReplayFile);
        opened = false;
    }
    if (opened) {
        m_openFileName = fileName;
        m_damageReported = false;
        m_closed = false;
        m_fileNameLine->setText(fileName);
        // Fetched before startReading(), because the reading thread uses the geometry without a
        // lock.
        m_geometry = m_manager->scanGeometry();
        // 250 records give the slider 0 to 249 and the box 1 to 250. A log without records gives 0
        // and 1, never a negative end.
        const int last = std::max(0, m_manager->totalRecordCount() - 1);
        {
            const QSignalBlocker sliderBlocker(m_slider);
            const QSignalBlocker boxBlocker(m_positionBox);
            m_slider->setRange(0, last);
            // The box counts from 1, as the player's messages do.
            m_positionBox->setRange(1, last + 1);
        }
        setPosition(0);
        m_endOfData = false;
        reportUnreadableRecordsAfterOpen();
        // The button states set below are those of a replay at rest. Once control returns to the
        // event loop, the queued receivingThreadStarted() turns Play off and Pause and Stop on.
        startReading();
        m_startButton->setEnabled(true);
        m_playButton->setEnabled(true);
        m_endButton->setEnabled(true);
        m_progressControl->setEnabled(true);
        m_openButton->setEnabled(false);
        m_pauseButton->setEnabled(false);
        m_stopButton->setEnabled(false);
    } else if (!m_openCancelled) {
        // Hidden before the warning, which would otherwise stand beside a progress box of an open
        // that has already ended.
        m_progressBox->hide();
        const OpenFailure failure = m_manager->openFailure();
        prompts().warning(this, QCoreApplication::applicationName(),
                          failure.isFailure() ? failure.message(fileName)
                                              : tr("Measurement file could not be opened."));
    }
    m_progressBox->hide();
    // Cleared last, since the warning above runs an event loop too and a second open must be
    // refused until then.
    m_opening = false;
    return opened;
}

void LogPlayerWidget::reportUnreadableRecordsAfterOpen()
{
    // Said once the open has returned, whoever opened the log: the caller
    // first shows the page the replay runs on. A box's own event loop run
    // inside the open would let the replay run, and end, on a page not
    // shown, which the monitor page takes for the end of the replay. By then
    // the progress box is gone too. Nothing is said of a log closed or
    // replaced meanwhile.
    const int open = ++m_opens;
    QMetaObject::invokeMethod(
        this,
        [this, open] {
            // Each successful open raises m_opens, so a call left over from an earlier log sees
            // another number and stays silent.
            if (open == m_opens && !m_closed)
                reportUnreadableRecords();
        },
        Qt::QueuedConnection);
}

// Runs inside openFile(), while the records are still being indexed. The flag is what makes
// openFile() report failure, without a warning, once the manager returns.
void LogPlayerWidget::openFileCancelled()
{
    m_openCancelled = true;
    m_progressBox->hide();
    m_manager->close(MeasurementManager::ReplayFile);
    enableOpenButton();
}

void LogPlayerWidget::updateProgress(int progress, qlonglong left)
{
    m_progressBox->setProgress(progress);
    m_progressBox->updateTimeRemaining(left);
}

// During an open the flag makes openFile() give the file up when it resumes. The close takes no
// replay lock, so the run has to be stopped first. m_closed also keeps the late end of that run
// from turning Play on again in recomputePlay().
void LogPlayerWidget::closeFile()
{
    if (m_opening)
        m_openCancelled = true;
    stopReading();
    m_closed = true;
    resetControls();
    m_manager->close(MeasurementManager::ReplayFile);
}

void LogPlayerWidget::startReading()
{
    if (m_thread.isRunning())
        return;
    // The number is raised before the thread starts, because the loop loads it as its own.
    // fetch_add() returns the old count, so the + 1 makes m_liveRun equal to what the loop reads.
    m_liveRun = m_runsStarted.fetch_add(1) + 1;
    m_thread.start();
}

// Belongs to the GUI thread; the reading thread would wait for itself. The caller must not hold
// m_replayMutex either: the loop could be blocked on it and would never end.
void LogPlayerWidget::stopReading()
{
    if (m_thread.isRunning())
        m_thread.wait();
    // What the stopped run read and the GUI thread has not handled yet is
    // dropped: the position has moved on since.
    m_liveRun = 0;
}

// The thread takes a plain function and a pointer, so the widget comes in as that pointer.
int LogPlayerWidget::runLoop(void *widget)
{
    static_cast<LogPlayerWidget *>(widget)->readingLoop();
    return 0;
}

void LogPlayerWidget::readingLoop()
{
    // Everything the run reads is handed to the GUI thread, which shows it
    // only while the run has not been stopped from there.
    const int run = m_runsStarted.load();
    emit loopStarted();
    while (!m_thread.stopRequested()) {
        MeasurementResponse response;
        SafetyData::SafetyOperatingStatus status;
        int index = -1;
        bool damaged = false;
        {
            // Held for one read only and released before the record is handed over, so that a seek
            // from the GUI thread can slip in between two records.
            const std::lock_guard<std::mutex> lock(m_replayMutex);
            if (!m_manager->isOpen(MeasurementManager::ReplayFile))
                break;
            index = m_manager->readNextRecord(response, status, &damaged);
        }
        if (index < 0) {
            // Misses add up over the run, and good reads in between do not reset them. Were the
            // limit 3, four misses would be passed over and the fifth would end the run.
            if (m_missCount.load() > MissLimit)
                break;
            m_missCount.fetch_add(1);
            continue;
        }
        if (damaged) {
            // Not a scan: reported, and the next record follows at once.
            {
                const std::lock_guard<std::mutex> lock(m_handOverMutex);
                m_handOver.push_back({run, index, true, MeasurementResponse(), status});
            }
            emit loopRead();
            continue;
        }
        response.setScanGeometry(m_geometry);
        // Taken before the response is moved into the queue, since it is needed once more for the
        // pause below.
        const bool hasRanges = !response.ranges.isEmpty();
        if (hasRanges) {
            // Loaded once per record, so that all ranges of a scan are measured against the same
            // limit.
            const long limit = m_errDistLimit.load();
            const auto far = std::count_if(response.ranges.cbegin(), response.ranges.cend(),
                                           [limit](int range) { return range >= limit; });
            // With a threshold of 10, a scan with 9 ranges at or beyond the limit is valid and one
            // with 10 is not.
            response.rangesValid = far < m_errDistThreshold.load();
        }
        {
            // The record is queued before its signal goes out, and each record gets exactly one
            // signal, so showRecord() finds its record waiting.
            const std::lock_guard<std::mutex> lock(m_handOverMutex);
            m_handOver.push_back({run, index, false, std::move(response), status});
        }
        emit loopRead();
        // The pause sets the pace of the replay. Only records with ranges are waited for; the
        // others follow at once.
        if (hasRanges)
            QThread::msleep(RecordPauseMs);
    }
    m_missCount.store(0);
    // Emitted after the last loopRead(), and with the run's number, so that the receiver can tell
    // an old run's end from that of the present one.
    emit loopEnded(run);
}

void LogPlayerWidget::showRecord()
{
    ReadRecord record;
    {
        const std::lock_guard<std::mutex> lock(m_handOverMutex);
        if (m_handOver.empty())
            return;
        record = std::move(m_handOver.front());
        m_handOver.pop_front();
    }
    // Checked after the record was taken out: leftovers of a stopped run must leave the queue, or
    // the signals of the next run would each fetch a stale record.
    if (record.run != m_liveRun)
        return;
    if (record.damaged) {
        reportDamagedRecord(record.index);
        return;
    }
    // Position and time are updated for a record without ranges too; only the measurement itself
    // is held back.
    emit readingUpdate(record.index);
    emit logTimeUpdate(record.response.logTime);
    if (!record.response.ranges.isEmpty())
        emit measurementAvailable(record.response, record.status);
}

void LogPlayerWidget::replayProcess()
{
    const std::lock_guard<std::mutex> lock(m_replayMutex);
    stepLocked();
}

// The caller must hold m_replayMutex. It is not recursive, so a slot called directly by
// measurementAvailable() must not seek or step in turn.
void LogPlayerWidget::stepLocked()
{
    if (!m_manager->isOpen(MeasurementManager::ReplayFile))
        return;
    MeasurementResponse response;
    SafetyData::SafetyOperatingStatus status;
    bool damaged = false;
    const int index = m_manager->readNextRecord(response, status, &damaged);
    if (index < 0)
        return;
    // A record was found, so the reading loop gets its full number of misses back.
    m_missCount.store(0);
    if (damaged) {
        // Shown once the replay lock is released.
        QMetaObject::invokeMethod(
            this, [this, index] { reportDamagedRecord(index); }, Qt::QueuedConnection);
        return;
    }
    response.setScanGeometry(m_geometry);
    if (!response.ranges.isEmpty())
        emit measurementAvailable(response, status);
    emit readingUpdate(index);
    emit logTimeUpdate(response.logTime);
}

bool LogPlayerWidget::seekAndStep(qint64 index)
{
    // The seek and its step are one unit against the reading loop's reads.
    const std::lock_guard<std::mutex> lock(m_replayMutex);
    if (!m_manager->isOpen(MeasurementManager::ReplayFile) || m_manager->seek(index) < 0)
        return false;
    stepLocked();
    // True says that the seek worked; the step after it may still have found no record or a
    // damaged one.
    return true;
}

// The run goes on from wherever the manager stands, so no seek is needed after a pause.
void LogPlayerWidget::playButtonClicked()
{
    startReading();
}

void LogPlayerWidget::pauseButtonClicked()
{
    if (!m_thread.isRunning())
        return;
    stopReading();
    // The records the stopped run had read ahead are dropped by now, so the display may lag behind
    // the manager. One step brings both to the same record.
    replayProcess();
}

// Once finishReading() has run, the position stands where the replay ended. The signal comes last,
// when the controls are settled and another log can be opened.
void LogPlayerWidget::triggerStopButton()
{
    finishReading();
    enableOpenButton();
    emit stopButtonTriggered();
}

void LogPlayerWidget::startButtonClicked()
{
    // Cleared before recomputePlay(), which would otherwise move the controls back to the last
    // record.
    m_endOfData = false;
    const bool playing = m_thread.isRunning();
    if (playing) {
        stopReading();
    } else {
        setPosition(0);
        recomputePlay();
    }
    // The run was stopped before this seek, because it would read on past the first record and its
    // queued records would move the position away again. A replay that was running then starts
    // anew.
    seekAndStep(0);
    if (playing)
        startReading();
}

void LogPlayerWidget::endButtonClicked()
{
    stopReading();
    // With 250 records this seeks to index 249; an empty log seeks to 0.
    seekAndStep(std::max(0, m_manager->totalRecordCount() - 1));
    // The stopped run still has its queued end to deliver, and finishReading() then sets the
    // position from the manager. This flag makes recomputePlay() put the controls back on the last
    // record.
    m_endOfData = true;
    m_playButton->setEnabled(false);
}

void LogPlayerWidget::sliderPressed()
{
    const bool playing = m_thread.isRunning();
    m_slider->setProperty(StartedProperty, playing);
    // A run left going would keep moving the handle under the user's mouse.
    if (playing)
        stopReading();
}

// Takes an index and a maximum that both count from 0. On the last record, such as 249 of 249,
// Play is turned off as nothing follows. The end mark is dropped only when the seek worked.
void LogPlayerWidget::moveTo(int value, int maximum)
{
    m_playButton->setEnabled(value < maximum);
    if (seekAndStep(value))
        m_endOfData = false;
}

// Reached by moves of the user alone, since setPosition(), resetControls() and the other changes
// made in code block the slider's signals.
void LogPlayerWidget::sliderValueChanged(int value)
{
    moveTo(value, m_slider->maximum());
}

void LogPlayerWidget::sliderReleased()
{
    moveTo(m_slider->value(), m_slider->maximum());
    // The replay goes on only if the press interrupted it; one that was paused stays so.
    if (m_slider->property(StartedProperty).toBool())
        startReading();
}

void LogPlayerWidget::positionChanged()
{
    // The box counts from 1, so 5 means index 4, and its maximum of 250 becomes 249, the same as
    // the slider's.
    moveTo(m_positionBox->value() - 1, m_positionBox->maximum() - 1);
}

// Runs once the loop has really begun, and overrides the resting button states that openFile() set
// meanwhile.
void LogPlayerWidget::receivingThreadStarted()
{
    emit readingStarted();
    m_playButton->setEnabled(false);
    m_pauseButton->setEnabled(true);
    m_stopButton->setEnabled(true);
}

// When the First button restarts a playing log, the end of run 1 can arrive while run 2 is
// reading. finishReading() would stop run 2, hence the comparison; readingStopped() is emitted
// either way.
void LogPlayerWidget::receivingThreadStopped(int run)
{
    // A run started after this one ended reports its own end.
    if (run == m_runsStarted.load())
        finishReading();
    emit readingStopped();
}

void LogPlayerWidget::finishReading()
{
    stopReading();
    // Read only after the run has stopped, since the loop moves the manager's position. A position
    // of 8 puts the slider on 7 and the box on 8; position 0 stays at 0.
    setPosition(std::max(0, m_manager->startPosition() - 1));
    recomputePlay();
    m_pauseButton->setEnabled(false);
}

void LogPlayerWidget::recomputePlay()
{
    // Both controls go to their maximum first, so the comparison below finds nothing left to play
    // and turns the button off.
    if (m_endOfData) {
        const QSignalBlocker sliderBlocker(m_slider);
        const QSignalBlocker boxBlocker(m_positionBox);
        m_slider->setValue(m_slider->maximum());
        m_positionBox->setValue(m_positionBox->maximum());
    }
    // After closeFile() the buttons must stay as resetControls() left them, even when the end of
    // the last run is handled late.
    if (!m_closed) {
        m_playButton->setEnabled(m_slider->value() < m_slider->maximum()
                                 || m_positionBox->value() < m_positionBox->maximum());
    }
}

void LogPlayerWidget::updateUI(long pos)
{
    setPosition(static_cast<int>(pos));
}

void LogPlayerWidget::reportUnreadableRecords()
{
    // Records cut short (a log cut off while it was recorded or copied),
    // garbled or of another step count are left out wherever they stand; the
    // first one is named, with the number of all. A log cut in its header
    // holds none at all.
    const QVector<SkippedRecord> skipped = m_manager->skippedRecords();
    if (!skipped.isEmpty()) {
        reportSkippedRecord(skipped.first(), skipped.size());
    } else if (m_manager->totalRecordCount() == 0) {
        // Marks the log as reported, so that no further message about a damaged record follows
        // this one.
        m_damageReported = true;
        prompts().warning(this, QCoreApplication::applicationName(),
                          tr("The measurement file %1 holds no readable record.")
                              .arg(QDir::toNativeSeparators(m_openFileName)));
    }
    // A log recorded with another scan geometry than its header states
    // replays as recorded.
    const int steps = m_manager->recordStepCount();
    const int stated = m_manager->headerStepCount();
    if (steps > 0 && stated > 0 && steps != stated && !m_closed) {
        prompts().information(this, QCoreApplication::applicationName(),
                              tr("The records of the measurement file %1 hold %2 scan steps "
                                 "each, not the %3 its header states. They are replayed as "
                                 "recorded.")
                                  .arg(QDir::toNativeSeparators(m_openFileName),
                                       QString::number(steps), QString::number(stated)));
    }
}

// The index is the one readNextRecord() gave during the replay; the message names the record by
// its number in the file, so it is converted. A count of 1 leaves out the line with the total.
void LogPlayerWidget::reportDamagedRecord(long index)
{
    reportSkippedRecord(
        {m_manager->fileRecordNumber(static_cast<int>(index)), RecordDamage::Garbled, 0}, 1);
}

void LogPlayerWidget::reportSkippedRecord(const SkippedRecord &record, int skippedCount)
{
    if (m_damageReported || m_closed)
        return;
    // Set before the box opens: its event loop goes on delivering records, and the next damaged
    // one would put a second box on top. Each log is thus reported once, until openFile() clears
    // the flag.
    m_damageReported = true;
    // One pass over the placeholders: the file's name may hold "%" itself.
    // Records are counted from 1 for the user.
    const QString number = QString::number(record.record + 1);
    const QString file = QDir::toNativeSeparators(m_openFileName);
    QString text;
    // A record of another length is told with both step counts. Whatever is neither cut nor of
    // another length is called garbled.
    switch (record.damage) {
    case RecordDamage::Cut:
        text = tr("Record %1 of the measurement file %2 is cut short and was skipped.")
                   .arg(number, file);
        break;
    case RecordDamage::OtherStepCount:
        text = tr("Record %1 of the measurement file %2 holds %3 scan steps where the other "
                  "records of the file hold %4. It was skipped.")
                   .arg(number, file, QString::number(record.steps),
                        QString::number(m_manager->recordStepCount()));
        break;
    default:
        text = tr("Record %1 of the measurement file %2 is garbled and was skipped.")
                   .arg(number, file);
        break;
    }
    // One skipped record needs no total, as the main text already names it; with 3 the box adds
    // that 3 were skipped.
    const QString informative
        = skippedCount > 1 ? tr("Damaged records skipped in this file: %1.").arg(skippedCount)
                           : QString();
    prompts().warning(this, QCoreApplication::applicationName(), text, informative);
}

void LogPlayerWidget::updateLogTime(const QString &time)
{
    m_logTime->setText(time);
}
