/*
 * Keeps a rolling buffer of live measurements and writes a file around a switch-off.
 * startRecordProcess arms the page; addData then stamps and buffers measurements and, on a
 * switch-off, calls beginEventFile, which writes the header and starts writeLoop. That thread
 * drains the same buffer under m_mutex while addData goes on filling it, until m_stopAppending is
 * set and the buffer is empty. onWriteFinished then clears the state for the next event, or
 * completes a stop that came while the file was open. m_armed stays set through such a stop, so
 * measurements still reach the file.
 */
#include "eventlogrecorderwidget.h"

#include "areatablemodel.h"
#include "labeltext.h"
#include "measurementmanager.h"
#include "projectfilenames.h"
#include "prompts.h"
#include "recordertexts.h"
#include "recorderwarning.h"
#include "recordingfailure.h"
#include "recordingroom.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// How long an event file waits beyond D for the next measurement.
constexpr int StreamGraceMs = 1000;
constexpr int WatchedOutputs = 8;
constexpr int MaximumProtectionCount = 5;

// The file of an event that switches off now, in folder.
QString eventFileName(const QString &folder)
{
    return folder + QLatin1Char('/') + RecorderTexts::fileStamp(QDateTime::currentDateTime())
           + QLatin1Char('.') + ProjectFileNames::measurementFileExtension();
}

} // namespace

EventLogRecorderWidget::EventLogRecorderWidget(QWidget *parent)
    : QWidget(parent), m_settings(new SafetyData::SafetySensorSettings(this)),
      m_areaModel(new AreaTableModel(this)),
      m_writeThread(&EventLogRecorderWidget::runWriteLoop, this),
      m_elapsedThread(&EventLogRecorderWidget::runElapsedLoop, this)
{
    initRecorderResources();
    buildForm();
    m_fileDeadline.setSingleShot(true);
    // addData recomputes m_stopAppending with every measurement, so a late one would undo the
    // flag; m_fileCut holds the cut until onWriteFinished.
    connect(&m_fileDeadline, &QTimer::timeout, this, [this] {
        m_fileCut = true;
        m_stopAppending.store(true);
    });
    connect(m_startButton, &QToolButton::clicked, this,
            &EventLogRecorderWidget::startRecordProcess);
    connect(m_stopButton, &QToolButton::clicked, this, &EventLogRecorderWidget::stopRecordProcess);
    // The elapsed thread emits this signal. Qt queues it to the GUI thread, where this object
    // lives, so the label is not touched from the other thread.
    connect(this, &EventLogRecorderWidget::elapsedUpdated, this,
            &EventLogRecorderWidget::updateElapseTime);
    connect(this, &EventLogRecorderWidget::updateThreadUiReset, this,
            &EventLogRecorderWidget::resetUpdateUi);
    connect(this, &EventLogRecorderWidget::recordStopped, this,
            &EventLogRecorderWidget::resetRecordUi);
    connect(&m_writeThread, &Thread::finished, this, &EventLogRecorderWidget::onWriteFinished);
}

EventLogRecorderWidget::~EventLogRecorderWidget()
{
    // Quitting mid-file commits what was buffered.
    m_elapsedThread.wait();
    m_writeThread.wait();
}

void EventLogRecorderWidget::buildForm()
{
    m_folderLine = new QLineEdit(this);
    m_folderLine->setEnabled(false);
    m_folderLine->setStyleSheet(RecorderTexts::whiteBackground());
    m_startButton = new QToolButton(this);
    m_startButton->setIcon(QIcon(QStringLiteral(":/LogRecorderWidget/rec_icon")));
    m_stopButton = new QToolButton(this);
    m_stopButton->setIcon(QIcon(QStringLiteral(":/LogRecorderWidget/stop_icon")));
    m_stopButton->setEnabled(false);
    auto *folderRow = new QHBoxLayout;
    folderRow->setSpacing(0);
    folderRow->addWidget(m_folderLine);
    folderRow->addWidget(m_startButton);
    folderRow->addWidget(m_stopButton);

    m_durationLabel = new QLabel(this);
    m_durationBox = new QComboBox(this);
    // Normal weight in the bold tool box, in the sheet as the tool box's own.
    m_durationBox->setStyleSheet(RecorderTexts::whiteBackground()
                                 + QStringLiteral(" font-weight: normal;"));
    QFont normal = m_durationBox->font();
    normal.setBold(false);
    m_durationBox->setFont(normal);
    m_durationBox->setMaxVisibleItems(5);
    // The range is written out here and has to follow MaximumDuration.
    m_rangeLabel = new QLabel(QStringLiteral("[1-15]"), this);
    auto *durationRow = new QHBoxLayout;
    durationRow->setSpacing(0);
    durationRow->addWidget(m_durationBox, 1);
    durationRow->addWidget(m_rangeLabel);

    m_elapsedLabel = new QLabel(this);
    m_elapsedReadout = new QLabel(this);
    auto *elapsedRow = new QHBoxLayout;
    elapsedRow->addWidget(m_elapsedLabel);
    elapsedRow->addWidget(m_elapsedReadout, 1);

    m_recordingLabel = new QLabel(this);
    m_recordingLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    QFont bold = m_recordingLabel->font();
    bold.setBold(true);
    m_recordingLabel->setFont(bold);
    m_recordingLabel->hide();

    // The margins and spacing of the log recorder's page beside it.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addWidget(m_durationLabel);
    layout->addLayout(durationRow);
    layout->addLayout(elapsedRow);
    layout->addWidget(m_recordingLabel);
    layout->addStretch();
    retranslate();
    resetUpdateUi();
}

void EventLogRecorderWidget::retranslate()
{
    RecorderTexts::setWholePlaceholder(m_folderLine, tr("Please specify a folder!"));
    m_startButton->setToolTip(tr("Start recording"));
    m_stopButton->setToolTip(tr("Stop recording"));
    // The text's second line starts with a blank that only indents it.
    m_durationLabel->setText(RecorderTexts::trimmedLines(
        LabelText::label(tr("Log duration before and after\n the Protection output is off"))));
    m_elapsedLabel->setText(LabelText::label(tr("Elapsed time")));
    m_recordingLabel->setText(tr("Log recording."));
    fillDurations();
}

void EventLogRecorderWidget::fillDurations()
{
    // An empty box reports index -1, which becomes 0: the first fill selects 1 second, and a
    // refill after a language change keeps the choice.
    const int selected = qMax(0, m_durationBox->currentIndex());
    m_durationBox->clear();
    for (int seconds = 1; seconds <= MaximumDuration; ++seconds)
        m_durationBox->addItem(QStringLiteral("%0 [%1]").arg(seconds).arg(tr("sec")), seconds);
    m_durationBox->setCurrentIndex(selected);
}

void EventLogRecorderWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_durationBox)
        retranslate();
    QWidget::changeEvent(event);
}

void EventLogRecorderWidget::setClockSource(ElapsedClock::Source source)
{
    // The elapsed thread calls the source, and replacing a std::function during a call is a data
    // race, so the request is ignored while either thread runs.
    if (!m_elapsedThread.isRunning() && !m_writeThread.isRunning())
        m_clock.setSource(std::move(source));
}

void EventLogRecorderWidget::setSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
    m_startButton->setEnabled(sensor != nullptr);
}

void EventLogRecorderWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void EventLogRecorderWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
}

void EventLogRecorderWidget::setAreaModel(AreaTableModel *model)
{
    m_areaModel = model;
}

void EventLogRecorderWidget::setProtectionCount(int count)
{
    m_protectionCount = count;
}

int EventLogRecorderWidget::durationMs() const
{
    // The item data holds seconds: the fifth item carries 5 and gives 5000.
    return m_durationBox->currentData().toInt() * 1000;
}

void EventLogRecorderWidget::clearBuffer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_buffer.clear();
}

void EventLogRecorderWidget::startRecordProcess()
{
    if (m_armed.load() || !m_sensor || m_fileOpen)
        return;
    // A cancelled dialog and a refused folder both start the measurement again before returning; a
    // link end leaves it paused.
    m_sensor->pauseMeasurement();
    const int linkEnds = m_linkEnds;
    const QString folder = prompts().existingDirectory(
        this, tr("Select a folder for the event files"), QDir::currentPath());
    // The link ended while the dialog was open: nothing is left to record,
    // and the page already shows the offline state.
    if (m_linkEnds != linkEnds)
        return;
    if (folder.isEmpty()) {
        m_sensor->startMeasurement();
        return;
    }
    // A disk without room for one whole event file is refused at once, by
    // the log recorder's rule, not at the first event, perhaps hours later.
    MeasurementManager sizing;
    RecordingHeader::prepare(sizing, m_areas, m_sensor);
    const QString refusal = RecordingRoom::eventRefusal(
        folder, RecordingRoom::eventNeeded(m_header, sizing, m_settings, durationMs()));
    if (!refusal.isEmpty()) {
        m_sensor->startMeasurement();
        RecorderWarning::showAfterReturn(this, refusal);
        return;
    }
    QDir parent(folder);
    // The dialog opens at the current directory, so after choosing /data/events the next one opens
    // at /data. A root folder has no parent and changes nothing.
    if (parent.cdUp())
        QDir::setCurrent(parent.path());
    m_sensor->startMeasurement();
    // Sent before m_armed is set: a directly connected slot still gets false from isRecording().
    emit recordStarted();
    resetUpdateUi();
    m_folder = folder;
    m_previousTrigger = -1;
    m_triggerTime = -1;
    m_written.store(0);
    m_accumulated = 0;
    m_folderLine->setText(folder);
    m_startButton->setEnabled(false);
    m_stopButton->setEnabled(true);
    // addData reads the duration anew for every measurement, so it must not change while armed.
    m_durationBox->setEnabled(false);
    clearBuffer();
    // Set here rather than in the elapsed loop, so that a measurement fed
    // right after arming already counts.
    m_armed.store(true);
    m_stopAppending.store(false);
    m_fileCut = false;
    // -1 means no earlier reading: the first measurement adds no time, and the first reading shown
    // cannot count as a new day.
    m_previousElapsed = -1;
    m_lastShown = -1;
    m_clock.restart();
    m_elapsedThread.start();
}

bool EventLogRecorderWidget::triggered(const SafetyData::SafetyOperatingStatus &status) const
{
    // addData put the protection count into kind. A count of 3 looks at outputs 0 to 2; 0, the
    // initial count, or 6 gives no event, nor does a status with fewer than 8 outputs.
    const int count = status.kind;
    if (count < 1 || count > MaximumProtectionCount || status.ossdStatus.size() < WatchedOutputs)
        return false;
    for (int output = 0; output < count; ++output) {
        if (status.ossdStatus.at(output))
            return true;
    }
    return false;
}

void EventLogRecorderWidget::addData(const SafetyLogData &data)
{
    if (!m_armed.load())
        return;
    SafetyLogData entry(data);
    entry.status.kind = m_protectionCount;
    const int duration = durationMs();
    // With D = 5000 and a switch-off at 5100 the file runs to 10100. A second switch-off at 8000,
    // while the file is open, moves the end to 13000 instead of opening another file.
    const int limit = m_triggerTime >= 0 ? m_triggerTime + duration : 2 * duration;
    entry.response.logTime = RecorderTexts::logTime(QDateTime::currentDateTime());
    const bool writing = m_fileOpen;
    // Once the buffer spans more than D, its time stands still and every new entry pushes out the
    // oldest. While a file is open the time runs on, since it then measures the file's length.
    const bool bufferFull = !writing && m_accumulated > duration;
    const int now = m_clock.elapsed();
    if (m_previousElapsed >= 0) {
        int passed = now - m_previousElapsed;
        // The clock wraps after a day: from 86399950 to 50 gives -86399900, corrected to 100.
        if (passed < 0)
            passed += ElapsedClock::DayMs;
        if (!bufferFull)
            m_accumulated += passed;
    }
    m_previousElapsed = now;
    const bool stop = m_fileCut || m_accumulated > limit || m_written.load() >= MaximumRecordCount;
    m_stopAppending.store(stop);
    if (stop)
        return;
    const int trigger = triggered(entry.status) ? 1 : 0;
    {
        // The lock ends with this block. beginEventFile can fail and reach clearBuffer, which
        // takes the same mutex, and std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_buffer.push_back(std::move(entry));
        if (bufferFull)
            m_buffer.pop_front();
    }
    // Needs a measurement with the watched outputs on before the one with an output off. After
    // arming the state is -1, so an output that is already off opens no file. The measurement that
    // switches off is already in the buffer and becomes part of the file.
    if (m_previousTrigger == 0 && trigger == 1) {
        m_triggerTime = m_accumulated;
        if (!writing)
            beginEventFile();
    }
    m_previousTrigger = trigger;
    // A file whose stream stops (a lost link, a mode switch) still ends.
    if (m_fileOpen)
        m_fileDeadline.start(duration + StreamGraceMs);
}

void EventLogRecorderWidget::beginEventFile()
{
    m_recordingLabel->show();
    const QString fileName = eventFileName(m_folder);
    // The previous manager can be replaced because no file is open here, so the write thread no
    // longer uses it.
    m_manager = std::make_unique<MeasurementManager>();
    RecordingHeader::prepare(*m_manager, m_areas, m_sensor);
    m_saved.store(false);
    // Stored before the start, since stopAfterFailure names this file when the start fails.
    m_fileName = fileName;
    if (!m_header.startRecording(*m_manager, m_settings, fileName)) {
        stopAfterFailure(-1);
        return;
    }
    m_writeFailed.store(false);
    m_written.store(0);
    // Set before the thread starts and cleared in onWriteFinished, not when the loop ends, so no
    // second file can begin in between.
    m_fileOpen = true;
    m_writeThread.start();
}

void EventLogRecorderWidget::stopAfterFailure(int scans)
{
    // The first failure ends the recording: every later event would fail
    // the same way. What was written stays. A failed start is met while a
    // live scan is handed on: the box waits until that has returned.
    const SaveFailure known = m_manager ? m_manager->recordingFailure() : SaveFailure();
    QString text = RecordingFailure::diagnose(m_fileName, known).message(m_fileName);
    if (scans >= 0) {
        const QString kept = m_manager ? m_manager->keptRecordingName() : QString();
        text += QLatin1Char('\n') + RecordingFailure::keptLines(m_fileName, kept, scans);
    }
    text += QLatin1Char('\n') + tr("The event recorder was stopped.");
    // When called from onWriteFinished, m_fileOpen is already false and the stop completes at
    // once. If the page was disarmed before, just the message remains.
    if (m_armed.load())
        stopRecordProcess();
    RecorderWarning::showAfterReturn(this, text);
}

int EventLogRecorderWidget::runWriteLoop(void *widget)
{
    static_cast<EventLogRecorderWidget *>(widget)->writeLoop();
    return 0;
}

int EventLogRecorderWidget::runElapsedLoop(void *widget)
{
    static_cast<EventLogRecorderWidget *>(widget)->elapsedLoop();
    return 0;
}

void EventLogRecorderWidget::writeLoop()
{
    for (;;) {
        if (!m_manager->isOpen(MeasurementManager::RecordFile))
            break;
        SafetyLogData entry;
        bool taken = false;
        {
            // The lock covers the move alone. Writing happens outside it, so a slow disk does not
            // hold up addData in the GUI thread.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_buffer.empty()) {
                entry = std::move(m_buffer.front());
                m_buffer.pop_front();
                taken = true;
            }
        }
        if (!taken) {
            // Nothing is appended once stop appending is set.
            if (m_stopAppending.load() || m_writeThread.stopRequested())
                break;
            QThread::msleep(10);
            continue;
        }
        // A failed write ends the loop but not the method: the file is still closed below, and the
        // flag makes onWriteFinished report the failure.
        if (m_manager->writeRecord(entry) < 0) {
            m_writeFailed.store(true);
            break;
        }
        m_written.fetch_add(1);
    }
    // Asked before closing: a file found closed at this point counts as not saved, whatever close
    // returns.
    const bool open = m_manager->isOpen(MeasurementManager::RecordFile);
    const bool committed = m_manager->close(MeasurementManager::RecordFile);
    m_saved.store(open && committed);
}

void EventLogRecorderWidget::elapsedLoop()
{
    int last = -1;
    while (!m_elapsedThread.stopRequested()) {
        const int now = m_clock.elapsed();
        if (now != last) {
            last = now;
            emit elapsedUpdated(now);
        }
        QThread::msleep(10);
    }
    // Emitted after the last reading, so it is queued behind it and the zero is not overwritten by
    // a late reading.
    emit updateThreadUiReset();
}

void EventLogRecorderWidget::onWriteFinished()
{
    const bool failed = m_writeFailed.exchange(false) || !m_saved.load();
    const int scans = m_manager ? m_manager->currentIndex() : 0;
    m_fileDeadline.stop();
    m_fileCut = false;
    m_fileOpen = false;
    // A stopped elapsed thread means the recorder was stopped while this file was being completed;
    // stopRecordProcess left this signal to be sent here.
    if (!m_elapsedThread.isRunning())
        emit recordStopped();
    // If still armed, the next event starts from nothing: a switch-off 800 ms later has 800 ms
    // before it, not D. The trigger state of -1 keeps an output that is still off from opening a
    // file at once.
    clearBuffer();
    m_previousTrigger = -1;
    m_triggerTime = -1;
    m_written.store(0);
    m_accumulated = 0;
    m_recordingLabel->hide();
    // Told also when the recorder was stopped while the file was completed.
    if (failed)
        stopAfterFailure(scans);
}

void EventLogRecorderWidget::stopAtLinkEnd()
{
    ++m_linkEnds;
    if (m_armed.load() || m_fileOpen)
        stopRecordProcess();
}

void EventLogRecorderWidget::stopRecordProcess()
{
    const bool writing = m_fileOpen;
    // With a file open the button stays disabled until recordStopped reaches resetRecordUi.
    m_startButton->setEnabled(!writing);
    m_stopButton->setEnabled(false);
    // A file being written is completed from the buffer.
    if (!writing)
        clearBuffer();
    // Ending the loop makes it send its own reset, so a direct one is needed just when the thread
    // was not running.
    if (m_elapsedThread.isRunning())
        m_elapsedThread.wait();
    else
        resetUpdateUi();
    if (!writing) {
        emit recordStopped();
        return;
    }
    // Without a connection no measurement will follow, so the write thread is ended now instead of
    // after the deadline.
    if (m_sensor && !m_sensor->isConnected()) {
        m_writeThread.wait();
        return;
    }
    // The stream completes the file; if it no longer arrives, the file ends
    // shortly after its own end would have come.
    m_fileDeadline.start(durationMs() + StreamGraceMs);
}

void EventLogRecorderWidget::updateElapseTime(int ms)
{
    // A reading below the last one means the clock wrapped: 86399990 followed by 0 adds a day.
    if (m_lastShown >= 0 && ms < m_lastShown)
        ++m_dayCount;
    m_lastShown = ms;
    const QString time = RecorderTexts::elapsedTime(ms);
    if (m_dayCount < 1)
        m_elapsedReadout->setText(time);
    else
        m_elapsedReadout->setText(QStringLiteral("%0 %1").arg(m_dayCount, 2).arg(time));
}

void EventLogRecorderWidget::resetUpdateUi()
{
    m_elapsedReadout->setText(RecorderTexts::elapsedTime(0));
    m_dayCount = 0;
}

void EventLogRecorderWidget::resetRecordUi()
{
    m_startButton->setEnabled(true);
    m_recordingLabel->hide();
    m_durationBox->setEnabled(true);
    m_folderLine->clear();
    m_armed.store(false);
}
