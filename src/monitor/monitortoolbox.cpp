#include "monitortoolbox.h"

#include "eventlogrecorderwidget.h"
#include "logplayerwidget.h"
#include "logrecorderwidget.h"
#include "prompts.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>

MonitorToolBox::MonitorToolBox(QWidget *parent) : QToolBox(parent)
{
    setObjectName(QStringLiteral("MonitorToolBox"));
    resize(307, 409);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    setFont(bold);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    // stopRecordingAtLinkEnd closes the tools' questions.
    Prompts::closeWithTheLink(this);

    m_logRecorder = new LogRecorderWidget;
    m_logRecorder->setObjectName(QStringLiteral("logRecorder"));
    m_eventLogRecorder = new EventLogRecorderWidget;
    m_eventLogRecorder->setObjectName(QStringLiteral("eventLogRecorder"));
    m_logPlayer = new LogPlayerWidget;
    m_logPlayer->setObjectName(QStringLiteral("logPlayer"));
    addItem(addToolPage(m_logRecorder, "logPage"), QString());
    addItem(addToolPage(m_eventLogRecorder, "eventLogPage"), QString());
    addItem(addToolPage(m_logPlayer, "playerPage"), QString());
    retranslate();
    setCurrentIndex(EventRecorderPage);
    layout()->setSpacing(6);

    m_liveScans.setSingleShot(true);
    m_liveScans.setInterval(LiveScanTimeoutMs);
    connect(&m_liveScans, &QTimer::timeout, this, [this] {
        // A dialog (a recorder's own file dialog among them) holds the
        // measurement paused: the tools keep their state while it is open,
        // so that the start waiting on it goes on. Only a link end changes
        // them under it (its dialogs belong to the window and stay usable).
        if (QApplication::activeModalWidget()) {
            m_liveScans.start();
            return;
        }
        m_scansArriving = false;
        updateToolStates();
    });
    wirePlayer();
    wireRecorders();
    updateToolStates();
}

QWidget *MonitorToolBox::addToolPage(QWidget *tool, const char *pageName)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(pageName));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(tool);
    // A page's needs change with its texts (the language, the font): the
    // tool box, holding it in a scroll area, hears of it only from here.
    page->installEventFilter(this);
    return page;
}

void MonitorToolBox::setNarrowestWidth(int width)
{
    m_narrowestWidth = width;
    updateGeometry();
}

QSize MonitorToolBox::minimumSizeHint() const
{
    QSize hint = QToolBox::minimumSizeHint();
    // Each page lies in a frameless scroll area inside the tool box's frame.
    int widest = m_narrowestWidth;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, widget(i)->minimumSizeHint().width() + 2 * frameWidth());
    hint.setWidth(qMax(hint.width(), widest));
    return hint;
}

bool MonitorToolBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QToolBox::eventFilter(watched, event);
}

void MonitorToolBox::retranslate()
{
    setWindowTitle(tr("ToolBox"));
    setItemText(RecorderPage, tr("Recorder"));
    setItemText(EventRecorderPage, tr("Event Recorder"));
    setItemText(PlayerPage, tr("Player"));
}

void MonitorToolBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QToolBox::changeEvent(event);
}

void MonitorToolBox::wirePlayer()
{
    LogPlayerWidget *player = m_logPlayer;
    connect(player, &LogPlayerWidget::stopButtonTriggered, this, &MonitorToolBox::logReplayStopped);
    connect(player, &LogPlayerWidget::measurementFileOpened, this,
            &MonitorToolBox::measureFileOpened);
    connect(player, &LogPlayerWidget::readingStarted, this, &MonitorToolBox::measurementStarted);
    connect(player, &LogPlayerWidget::readingStopped, this, &MonitorToolBox::measurementStopped);
    connect(player, &LogPlayerWidget::allAreasReady, this, &MonitorToolBox::allAreasReady);
    connect(player, &LogPlayerWidget::sensorSettingsReady, this,
            &MonitorToolBox::sensorSettingsReady);
    connect(player, &LogPlayerWidget::measurementAvailable, this,
            &MonitorToolBox::playerMeasurementReady);
    connect(player, &LogPlayerWidget::measSensorDataReady, this,
            &MonitorToolBox::measSensorDataReady);
    connect(player, &LogPlayerWidget::versionTypeChanged, this,
            &MonitorToolBox::versionTypeChanged);
}

void MonitorToolBox::wireRecorders()
{
    connect(m_logRecorder, &LogRecorderWidget::recordStarted, this, &MonitorToolBox::recordStarted);
    connect(m_logRecorder, &LogRecorderWidget::recordStopped, this, &MonitorToolBox::recordStopped);
    connect(m_eventLogRecorder, &EventLogRecorderWidget::recordStarted, this,
            &MonitorToolBox::recordStarted);
    connect(m_eventLogRecorder, &EventLogRecorderWidget::recordStopped, this,
            &MonitorToolBox::recordStopped);

    // A log recording leaves the player usable; an armed event recorder
    // leaves nothing else running (updateToolStates).
    connect(m_logRecorder, &LogRecorderWidget::recordStarted, this, [this] {
        m_logRecording = true;
        updateToolStates();
    });
    connect(m_logRecorder, &LogRecorderWidget::recordStopped, this, [this] {
        m_logRecording = false;
        updateToolStates();
    });
    connect(m_eventLogRecorder, &EventLogRecorderWidget::recordStarted, this, [this] {
        m_eventRecording = true;
        updateToolStates();
    });
    connect(m_eventLogRecorder, &EventLogRecorderWidget::recordStopped, this, [this] {
        m_eventRecording = false;
        updateToolStates();
    });
}

void MonitorToolBox::updateToolStates()
{
    // A running tool stays enabled, so that it can be stopped; a stop
    // never enables a tool that could not be started before.
    const bool live = m_recordersAllowed && m_scansArriving;
    m_logRecorder->setEnabled(m_logRecording || (live && !m_eventRecording));
    m_eventLogRecorder->setEnabled(m_eventRecording || (live && !m_logRecording));
    m_logPlayer->setEnabled(m_playerAllowed && !m_eventRecording);
}

void MonitorToolBox::addData(const SafetyLogData &data)
{
    m_logRecorder->addData(data);
    m_eventLogRecorder->addData(data);
    m_liveScans.start();
    if (!m_scansArriving) {
        m_scansArriving = true;
        updateToolStates();
    }
}

void MonitorToolBox::stopRecording()
{
    m_logRecorder->recordStopPressed();
    m_eventLogRecorder->stopRecordProcess();
}

void MonitorToolBox::stopRecordingAtLinkEnd()
{
    // A dialog or box of the recorders or the player is closed as if
    // cancelled, before the connection panel shows its boxes: a start that
    // waited on it gives up, and the tools' state below stands.
    prompts().cancelDialogsOf(this);
    m_scansArriving = false;
    m_liveScans.stop();
    m_logRecorder->stopAtLinkEnd();
    m_eventLogRecorder->stopAtLinkEnd();
    updateToolStates();
}

bool MonitorToolBox::isRecording() const
{
    return m_logRecorder->isRecording() || m_eventLogRecorder->isRecording();
}

void MonitorToolBox::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_logRecorder->setSensor(sensor);
    m_eventLogRecorder->setSensor(sensor);
}

void MonitorToolBox::setScannerModel(const QString &model)
{
    m_logRecorder->setScannerModel(model);
    m_eventLogRecorder->setScannerModel(model);
}

void MonitorToolBox::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_logRecorder->setSensorSettings(settings);
    m_eventLogRecorder->setSensorSettings(settings);
}

void MonitorToolBox::setPlayerEnabled(bool enabled)
{
    m_playerAllowed = enabled;
    updateToolStates();
}

void MonitorToolBox::setRecordersEnabled(bool enabled)
{
    m_recordersAllowed = enabled;
    updateToolStates();
}

bool MonitorToolBox::openFile(const QString &path)
{
    return m_logPlayer->openFile(path);
}

void MonitorToolBox::closeReplay()
{
    m_logPlayer->closeFile();
}

void MonitorToolBox::setErrDistLimit(long value)
{
    m_logPlayer->setErrDistLimit(value);
}

void MonitorToolBox::setErrDistThreshold(int value)
{
    m_logPlayer->setErrDistThreshold(value);
}

void MonitorToolBox::setAreaModel(AreaTableModel *model)
{
    m_logPlayer->setAreaModel(model);
    m_logRecorder->setAreaModel(model);
    m_eventLogRecorder->setAreaModel(model);
}

void MonitorToolBox::setProtectionCount(int count)
{
    m_eventLogRecorder->setProtectionCount(count);
}

void MonitorToolBox::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_logRecorder->setAllAreas(areas);
    m_eventLogRecorder->setAllAreas(areas);
}
