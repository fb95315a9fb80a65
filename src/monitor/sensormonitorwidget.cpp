/*
 * Shows a scanner's scans, areas, settings and output states on one page, either live or replayed
 * from a log. The content is built on first need; the sensor, the view settings and the recorder
 * limits may all arrive earlier and are kept until then. A monitoring procedure readies the
 * scanner, after which settings from any source enter through changeSensorIndication() and records
 * from any source through processMeasurement(). Each record first selects its area, then updates
 * the canvas, the recorders, the output histories and the status display. The docks are separate
 * and optional, so their models are checked before use.
 */
#include "sensormonitorwidget.h"

#include "applicationversion.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "areaview.h"
#include "cursorreadout.h"
#include "detectiontabledelegate.h"
#include "detectiontableheader.h"
#include "detectiontablemodel.h"
#include "encoderinputsetting.h"
#include "functionmodel.h"
#include "generalsetting.h"
#include "inputoutputwidget.h"
#include "interlocksetting.h"
#include "lnxinformation.h"
#include "logplayerwidget.h"
#include "measurementplotwidget.h"
#include "monitortoolbox.h"
#include "mutingsetting.h"
#include "operatingstatusindication.h"
#include "operationprogress.h"
#include "plotareaform.h"
#include "referencemonitorsetting.h"
#include "regiontype.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "sensormonitormachine.h"
#include "spacedcolumnsdelegate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDockWidget>
#include <QEvent>
#include <QGraphicsItemGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int ToolBoxMinimumWidth = 230;

template<typename Setting>
bool anyEnabled(const QList<Setting *> &settings)
{
    // Null entries are passed over, and an empty list counts as not enabled.
    for (const Setting *setting : settings) {
        if (setting && setting->enabled())
            return true;
    }
    return false;
}

QDockWidget *buildDock(QMainWindow *window, const QString &objectName, QWidget *view)
{
    auto *dock = new QDockWidget(window);
    // QMainWindow finds a dock by its object name when it saves and restores the window's state,
    // so the name has to stay the same between sessions.
    dock->setObjectName(objectName);
    // DockWidgetClosable is left out: the user can move and float the dock, while showing and
    // hiding it stays with the code.
    dock->setFeatures(QDockWidget::DockWidgetFeatures(QDockWidget::DockWidgetMovable
                                                      | QDockWidget::DockWidgetFloatable));
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    auto *content = new QWidget(dock);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view->setParent(content);
    layout->addWidget(view);
    dock->setWidget(content);
    return dock;
}

// The width a view needs to show every column whole: the widest cell or
// header text of each shown column, the row header, frame and scroll bar.
int contentWidth(const QAbstractItemView *view, const QHeaderView *columns,
                 const QHeaderView *rows = nullptr)
{
    // The scroll bar is counted even when none shows. With a frame of 1 and a scroll bar of 16 the
    // sum starts at 18; a column with cells of 80 and a header of 60 adds 80, one with cells of 30
    // and a header of 50 adds 50, which makes 148.
    int width = 2 * view->frameWidth()
                + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    for (int column = 0; column < columns->count(); ++column) {
        if (!columns->isSectionHidden(column))
            width += qMax(view->sizeHintForColumn(column), columns->sectionSizeHint(column));
    }
    if (rows && rows->isVisible())
        width += rows->width();
    return width;
}

// The height a table needs to show every row whole: its header, rows and
// frame.
int contentHeight(const QTableView *view)
{
    const QHeaderView *rows = view->verticalHeader();
    // With a frame of 1, a header of 24 and ten rows of 22 this gives 2 + 24 + 220 = 246. A
    // horizontal scroll bar is not counted.
    int height = 2 * view->frameWidth();
    if (view->horizontalHeader()->isVisible())
        height += view->horizontalHeader()->height();
    for (int row = 0; row < rows->count(); ++row) {
        if (!rows->isSectionHidden(row))
            height += rows->sectionSize(row);
    }
    return height;
}

} // namespace

SensorMonitorWidget::SensorMonitorWidget(QWidget *parent)
    : QWidget(parent), m_procedure(new SensorMonitorMachine(this)),
      m_liveScan(std::make_unique<MeasurementPlotWidget>()),
      m_ownSettings(new SafetyData::SafetySensorSettings(this)), m_settings(m_ownSettings)
{
    // Only what works without the visible parts is made here: the procedure, the scan's items and
    // the page's own settings. The rest waits for buildContent(), so methods called before it must
    // cope with null parts.
    setObjectName(QStringLiteral("SensorMonitorWidget"));
    resize(687, 373);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    retranslate();
    loadErrorTexts();
    wireProcedure();
}

SensorMonitorWidget::~SensorMonitorWidget()
{
    // The scene would delete the scan's items with the canvas; take them
    // back so the one owner is this page.
    QGraphicsItemGroup *group = m_liveScan->itemGroup();
    // The canvas is a child widget and is destroyed only after this body, so it still holds the
    // group here. On a page whose content was never built there is no canvas, and the group is
    // just deleted.
    if (m_plot)
        m_plot->removeGraphicsItem(group);
    delete group;
}

// --- Parts --------------------------------------------------------------------
QDockWidget *SensorMonitorWidget::treeDock() const
{
    return m_treeDock;
}

QDockWidget *SensorMonitorWidget::tableDock() const
{
    return m_tableDock;
}

FunctionModel *SensorMonitorWidget::functionModel() const
{
    return m_functionModel;
}

DetectionTableModel *SensorMonitorWidget::detectionModel() const
{
    return m_detectionModel;
}

SafetySensor *SensorMonitorWidget::sensor() const
{
    return m_sensor;
}

SensorMonitorMachine *SensorMonitorWidget::procedure() const
{
    return m_procedure;
}

MonitorToolBox *SensorMonitorWidget::toolBox() const
{
    return m_toolBox;
}

PlotAreaForm *SensorMonitorWidget::plotArea() const
{
    return m_plot;
}

InputOutputWidget *SensorMonitorWidget::ioPanel() const
{
    return m_ioPanel;
}

AreaView *SensorMonitorWidget::areaView() const
{
    return m_areaView;
}

void SensorMonitorWidget::buildContent()
{
    // Showing the page, opening a file, a held configuration and an arriving record all call this;
    // only the first call builds.
    if (isContentBuilt())
        return;
    // The cast relies on the constructor having given the page a QHBoxLayout.
    auto *pageLayout = static_cast<QHBoxLayout *>(layout());

    auto *toolColumn = new QVBoxLayout;
    auto *toolBox = new MonitorToolBox(this);
    toolBox->setObjectName(QStringLiteral("loggingTool"));
    toolBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    toolBox->setNarrowestWidth(ToolBoxMinimumWidth);
    // The tool box's bold face is part of its style sheet: its labels would
    // lose a face given by setFont alone whenever the style sheet polishes
    // them again (a change of the interface font sets the sheets anew). What
    // the user types or picks keeps the normal face.
    toolBox->setStyleSheet(
        QStringLiteral("* { background-color: rgb(226, 226, 226); font-weight: bold; }"
                       " QLineEdit, QAbstractSpinBox, QComboBox { font-weight: normal; }"));
    toolBox->setFrameShape(QFrame::Panel);
    toolBox->setFrameShadow(QFrame::Sunken);
    toolBox->setCurrentIndex(MonitorToolBox::RecorderPage);
    toolBox->layout()->setSpacing(5);
    toolColumn->addWidget(toolBox);
    pageLayout->addLayout(toolColumn);

    auto *areaView = new AreaView(this);
    areaView->setObjectName(QStringLiteral("monitorRegionControl"));
    // The area view takes no room in the row; its areas appear on the canvas handed to it in
    // wirePlot().
    areaView->setMaximumWidth(0);
    pageLayout->addWidget(areaView);

    auto *plotColumn = new QVBoxLayout;
    auto *panelRow = new QHBoxLayout;
    panelRow->setSpacing(1);
    panelRow->setContentsMargins(1, 1, 1, 1);
    // The two expanding spacers, one on each side, keep the panel in the middle of the row.
    panelRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *ioPanel = new InputOutputWidget(this);
    ioPanel->setObjectName(QStringLiteral("ioOverlay"));
    panelRow->addWidget(ioPanel);
    panelRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    plotColumn->addLayout(panelRow);
    auto *plot = new PlotAreaForm(this);
    plot->setObjectName(QStringLiteral("monitorView"));
    plot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    plotColumn->addWidget(plot, 1);
    pageLayout->addLayout(plotColumn, 1);

    // Step 2: the tool box with the player usable and the recorders off
    // until the window enables them.
    m_toolBox = toolBox;
    m_toolBox->setPlayerEnabled(true);
    // The setters only stored their values while there was no tool box, so from here on those
    // values are handed over.
    m_toolBox->setRecordersEnabled(m_recordersEnabled);
    m_toolBox->setScannerModel(m_scannerModel);
    // A negative limit, like a negative threshold below, is not passed on, and the tool box keeps
    // its own value.
    if (m_errDistLimit >= 0)
        m_toolBox->setErrDistLimit(m_errDistLimit);
    if (m_errDistThreshold >= 0)
        m_toolBox->setErrDistThreshold(m_errDistThreshold);

    // Step 3.
    m_plot = plot;
    // The function is passed rather than its texts, since tr() gives the texts of the language in
    // use when it is called.
    keepCursorReadoutWidth(*m_plot, &SensorMonitorWidget::readoutFormats);
    m_areaView = areaView;
    m_areaView->setEnabled(false);
    m_ioPanel = ioPanel;
    m_plot->hideDrawFrame();
    {
        // Putting back the stored view is no change made by the user, so the canvas stays silent
        // meanwhile.
        const QSignalBlocker blocker(m_plot.data());
        m_plot->setZoomLevel(m_zoomLevel);
        m_plot->setSensorRotation(m_rotation);
        m_plot->setSensorFlipped(m_flipped);
    }

    // Step 4.
    wirePlot();
    // The parts have to be assigned before this call, because it passes over those that are still
    // null.
    clearMonitorView();

    // A sensor set before the first show could not be bound to the tool box and canvas then; this
    // makes up for it.
    bindContentToSensor();
    // Settings taken on before the content existed reach the panel and the tool box only here.
    changeSensorIndication(shownSettings());
    // The page's own set is no scanner's and no project's: until a set is
    // read or given, the function view stays as the clear left it.
    if (shownSettings() == m_ownSettings && m_functionModel)
        m_functionModel->clear();
}

void SensorMonitorWidget::showEvent(QShowEvent *event)
{
    buildContent();
    QWidget::showEvent(event);
}

void SensorMonitorWidget::wirePlot()
{
    m_plot->addItem(m_liveScan->itemGroup());
    connect(m_plot, &PlotAreaForm::plotActive, m_liveScan.get(), &MeasurementPlotWidget::setActive);
    connect(m_plot, &PlotAreaForm::plotMouseMoved, this,
            &SensorMonitorWidget::onPlotViewMouseMoved);
    connect(m_plot, qOverload<QPointF>(&PlotAreaForm::plotMouseClicked), this,
            &SensorMonitorWidget::onPlotViewSelected);
    // These relays carry the user's changes out of the page. The page's own setters block the
    // canvas's signals, so a value set from outside does not come back through here.
    connect(m_plot, &PlotAreaForm::sensorRotationChanged, this,
            &SensorMonitorWidget::sensorRotationChanged);
    connect(m_plot, &PlotAreaForm::sensorFlipped, this, &SensorMonitorWidget::sensorFlipped);
    connect(m_plot, &PlotAreaForm::zoomLevelChanged, this, &SensorMonitorWidget::zoomLevelChanged);
    connect(m_plot, &PlotAreaForm::plotMoved, this, &SensorMonitorWidget::plotMoved);
    m_areaView->setPlotter(m_plot);
    m_plot->centerView(QPointF(0, 0));
}

void SensorMonitorWidget::wireProcedure()
{
    SensorMonitorMachine *procedure = m_procedure;
    connect(procedure, &SensorMonitorMachine::readSettingStarted, this,
            &SensorMonitorWidget::monitorReadProgressStarted);
    // Direct: the end of a read must be handled before the sensor hands out
    // the set it read (the page adopts the procedure's set, then the read one).
    connect(procedure, &QStateMachine::finished, this, &SensorMonitorWidget::monitorMachineFinished,
            Qt::DirectConnection);
    connect(procedure, &SensorMonitorMachine::monitorModeChangeReady, this,
            &SensorMonitorWidget::monitorModeChangeReady);
    // QStateMachine emits stopped() only after stop(), and finished() only on reaching a final
    // state, so each run ends in one of the two slots.
    connect(procedure, &QStateMachine::stopped, this, &SensorMonitorWidget::onProcedureStopped);
    connect(procedure, &QStateMachine::runningChanged, this,
            [this](bool) { m_procedureStarting = false; });
}

void SensorMonitorWidget::wireToolBox()
{
    MonitorToolBox *toolBox = m_toolBox;
    connect(toolBox, &MonitorToolBox::logReplayStopped, this, &SensorMonitorWidget::stopLogReplay);
    // The slot ignores the page index it is given and asks the tool box which page is shown.
    connect(toolBox, &QToolBox::currentChanged, this, &SensorMonitorWidget::restoreFromLogPlay);
    connect(toolBox, &MonitorToolBox::measureFileOpened, this,
            &SensorMonitorWidget::measFileOpened);
    connect(toolBox, &MonitorToolBox::measurementStarted, this,
            &SensorMonitorWidget::startMeasurementPlay);
    connect(toolBox, &MonitorToolBox::measurementStopped, this,
            &SensorMonitorWidget::stopLogPlaying);
    connect(toolBox, &MonitorToolBox::recordStarted, this, &SensorMonitorWidget::recordStarted);
    connect(toolBox, &MonitorToolBox::recordStopped, this, &SensorMonitorWidget::recordStopped);
    // Settings handed out by the tool box are shown in the same way as those the scanner sends.
    connect(toolBox, &MonitorToolBox::sensorSettingsReady, this,
            &SensorMonitorWidget::changeSensorIndication);
    connect(toolBox, &MonitorToolBox::playerMeasurementReady, this,
            &SensorMonitorWidget::logPlayerMeasurementReady);
}

void SensorMonitorWidget::createDocks(QMainWindow *window)
{
    // The docks are made once; a second call would otherwise double the connections below.
    if (!window || m_treeDock)
        return;
    auto *tree = new QTreeView;
    m_treeDock = buildDock(window, QStringLiteral("treeDock"), tree);
    m_treeView = tree;
    // The function model belongs to its dock, while the detection model below belongs to the page.
    m_functionModel = new FunctionModel(m_treeDock);
    tree->setModel(m_functionModel);
    tree->setItemDelegate(new SpacedColumnsDelegate(tree));
    connect(m_functionModel, &FunctionModel::responseTimeUpdated, tree, &QTreeView::expandAll);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(true);

    auto *table = new QTableView;
    m_tableDock = buildDock(window, QStringLiteral("tableDock"), table);
    // This replaces the table's header, so it has to come before the resize modes, which are set
    // on whatever header the table has at that time.
    table->setHorizontalHeader(new DetectionTableHeader(table));
    table->setItemDelegate(new DetectionTableDelegate(m_tableDock));
    m_detectionModel = new DetectionTableModel(this);
    table->setModel(m_detectionModel);
    m_tableView = table;
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);

    window->addDockWidget(Qt::RightDockWidgetArea, m_treeDock);
    window->addDockWidget(Qt::RightDockWidgetArea, m_tableDock);
    // The docks widen to their content once it is known and laid out.
    const auto fitLater = [this] {
        // The queued call lets the views take in the model's change first. A burst of changes
        // queues several fits, and the later ones find little left to widen.
        QMetaObject::invokeMethod(this, &SensorMonitorWidget::fitDocksToContent,
                                  Qt::QueuedConnection);
    };
    for (QAbstractItemModel *model : {static_cast<QAbstractItemModel *>(m_functionModel),
                                      static_cast<QAbstractItemModel *>(m_detectionModel)}) {
        connect(model, &QAbstractItemModel::modelReset, this, fitLater);
        connect(model, &QAbstractItemModel::rowsInserted, this, fitLater);
        connect(model, &QAbstractItemModel::layoutChanged, this, fitLater);
    }
    // Changed cells are watched in the function model only; the detection table is fitted again
    // when its rows or layout change.
    connect(m_functionModel, &QAbstractItemModel::dataChanged, this, fitLater);
    connect(m_functionModel, &FunctionModel::responseTimeUpdated, this, fitLater);
    for (QDockWidget *dock : {m_treeDock.data(), m_tableDock.data()}) {
        // The fit passes over hidden docks, so one that comes into sight needs a fit of its own.
        connect(dock, &QDockWidget::visibilityChanged, this, [fitLater](bool visible) {
            if (visible)
                fitLater();
        });
    }
    // The constructor's call found no docks to title.
    retranslate();
    // Both docks start hidden until setDocksVisible() shows them.
    m_treeDock->close();
    m_tableDock->close();

    // The sensor and its settings may have come before the docks, when there was no function model
    // to give them to. The page's own set is left out because it describes no scanner.
    if (m_sensor)
        m_functionModel->setAreaModel(m_sensor->areaModel());
    if (shownSettings() != m_ownSettings)
        m_functionModel->setSensorSettings(shownSettings());
    // This serves stopLogPlaying(), which reports the end of a replay without clearing anything
    // itself.
    connect(this, &SensorMonitorWidget::measurementPlayEnded, this, [this] {
        clearMonitorView();
        resetStatusIndication();
    });
}

void SensorMonitorWidget::setSensor(SafetySensor *sensor)
{
    // The page keeps its first sensor for good, so the connections below are made only once.
    if (!sensor || m_sensor)
        return;
    m_sensor = sensor;
    m_procedure->setSensor(sensor);
    connect(sensor, &SafetySensor::sensorSettingsReady, this,
            &SensorMonitorWidget::changeSensorIndication);
    // A pause that stopped the live stream with the Player page shown
    // cleared the function view; it comes back with the stream.
    connect(sensor, &SafetySensor::measurementStarted, this, [this] {
        // No rows is the mark of a cleared view; a filled one is left alone so that it is not
        // rebuilt at each start of the stream.
        if (m_functionModel && m_functionModel->rowCount() == 0)
            refillFunctionView();
    });
    // Every read of the scanner's areas needs a link first.
    connect(sensor, &VSensor::connected, this, &SensorMonitorWidget::configureSensorAreas);
    // With the link already up, the connected() signal has passed before the connection above was
    // made.
    if (sensor->isConnected())
        configureSensorAreas();
    bindContentToSensor();
}

void SensorMonitorWidget::bindContentToSensor()
{
    // buildContent() and setSensor() both call this, in either order. Whichever comes first
    // returns here, and the second does the work, so wireToolBox() connects each signal exactly
    // once.
    if (!isContentBuilt() || !m_sensor)
        return;
    m_toolBox->setSensor(m_sensor);
    configurePlot();
    configureSensorAreas();
    // The call above returns early for a model it set up before the tool box existed, so the model
    // is handed over here in any case.
    if (AreaTableModel *model = m_sensor->areaModel())
        m_toolBox->setAreaModel(model);
    // What a procedure that ended before the content existed gave the
    // recorders.
    m_toolBox->setAllAreas(m_sensor->allAreas());
    m_toolBox->setProtectionCount(m_sensor->maxRegionCount());
    wireToolBox();
}

void SensorMonitorWidget::configureSensorAreas()
{
    AreaTableModel *model = m_sensor ? m_sensor->areaModel() : nullptr;
    LnxInformation *info = m_sensor ? m_sensor->information() : nullptr;
    // Remembering the model makes the call cheap enough to repeat before each use of the areas;
    // only a different model is set up again.
    if (!model || !info || model == m_configuredModel)
        return;
    m_configuredModel = model;
    // The limits are set as one group between beginUpdate() and endUpdate().
    model->beginUpdate();
    model->setRegionCount(info->maxRegions());
    model->setFieldOfView(m_sensor->detectionRangePath());
    model->setMinRange(info->minRange());
    model->setMaxRange(info->areaMaxRange());
    // The protection range is the page's fixed one, while the warning range follows what the
    // scanner reports.
    model->setProtectionRange(ProtectionRange);
    model->setWarningRange(info->areaMaxRange());
    model->endUpdate();
    // Row 0 is the reference area, so the scanner's areas start at row 1: a scanner with 32 areas
    // gets 33 rows.
    model->setItemCount(info->maxAreas() + 1);
    model->markReferenceArea(true);
    if (m_functionModel)
        m_functionModel->setAreaModel(model);
    if (m_toolBox)
        m_toolBox->setAreaModel(model);
}

void SensorMonitorWidget::configurePlot()
{
    LnxInformation *info = m_sensor ? m_sensor->information() : nullptr;
    if (!m_plot || !info)
        return;
    m_plot->setSensorMaxRange(int(info->maxRange()));
    m_plot->setSensorOpening(info->fieldOfView());
    m_plot->setAreaMaxRange(int(info->areaMaxRange()));
    m_plot->setAreaMinRange(int(info->minRange()));
}

void SensorMonitorWidget::loadErrorTexts()
{
    m_errorTexts = SafetySensor::errorDetails();
}

void SensorMonitorWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    if (m_treeDock)
        m_treeDock->setWindowTitle(tr("Function view"));
    if (m_tableDock)
        m_tableDock->setWindowTitle(tr("Detection table"));
}

void SensorMonitorWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The error texts are kept as a member and handed to the panel with each status, so they
        // have to be fetched again in the new language.
        loadErrorTexts();
        if (m_functionModel)
            m_functionModel->updateModel();
        // With a link the shown settings are applied again, which rewrites their texts; without
        // one the panel is reset and waits for no status.
        if (m_sensor && m_sensor->isConnected())
            changeSensorIndication(shownSettings());
        else
            resetStatusIndication();
    }
    QWidget::changeEvent(event);
}

// --- Procedure ------------------------------------------------------------

bool SensorMonitorWidget::isProcedureRunning() const
{
    return m_procedure && (m_procedureStarting || m_procedure->isRunning());
}

void SensorMonitorWidget::startMonitorProcedure(bool changeMode, bool keepSettings)
{
    // Both choices are stored before any return, because a restart after stop() takes them from
    // here.
    m_changeMode = changeMode;
    m_keepSettings = keepSettings;
    if (!m_sensor || !m_procedure)
        return;
    configureSensorAreas();
    // stop() takes effect later, so the new run is only noted and onProcedureStopped() starts it.
    // Several calls in the meantime end in a single restart with the last call's choices.
    if (isProcedureRunning()) {
        qInfo() << "monitor Machine is running.";
        m_restartPending = true;
        m_procedure->stop();
        return;
    }
    if (!keepSettings) {
        for (const QSharedPointer<AreaObject> &area : m_sensor->allAreas()) {
            // Pending events are handled between two areas, which keeps the window responsive;
            // slots of this page may therefore run in the middle of the loop.
            QCoreApplication::processEvents();
            if (area)
                area->clear();
        }
    }
    // This runs for kept areas as well as for those just cleared.
    for (const QSharedPointer<AreaObject> &area : m_sensor->allAreas()) {
        if (area)
            area->setProtectionRange(ProtectionRange);
    }
    // The machine drops both flags when it reaches a final state, so they are set before every
    // start.
    m_procedure->setSkipModeChange(!changeMode);
    m_procedure->setSkipSettingsRead(keepSettings);
    // A new session shows the scanner in the middle of the canvas, whatever
    // the canvas was sized or moved to since it was built.
    if (m_plot)
        m_plot->centerView(QPointF(0, 0));
    // start() only queues the start, and isRunning() is still false when it returns.
    // isProcedureRunning() counts this flag too, so a second call in between is not taken for a
    // first one.
    m_procedureStarting = true;
    m_procedure->start();
}

void SensorMonitorWidget::stopMonitorProcedure()
{
    // This comes before the return and before stop(), so that a restart noted earlier is given up
    // in either case.
    m_restartPending = false;
    if (!isProcedureRunning())
        return;
    // The settings read the procedure started goes with it: its queued
    // requests would otherwise keep reaching the scanner.
    const bool reading = m_procedure->isReadingSettings();
    m_procedure->stop();
    if (reading && m_sensor)
        m_sensor->stopMachines();
    // A stopped machine reaches no final state, so monitorMachineFinished() does not run and the
    // progress box has to be hidden here.
    stopSensorReadProgress();
}

void SensorMonitorWidget::onProcedureStopped()
{
    // Were the flag still set, startMonitorProcedure() below would take the procedure for running
    // and stop it again.
    m_procedureStarting = false;
    if (!m_restartPending)
        return;
    // The note is cleared before the restart so that it serves for one run only.
    m_restartPending = false;
    startMonitorProcedure(m_changeMode, m_keepSettings);
}

void SensorMonitorWidget::cancelReadOperation()
{
    // A cancel leads to the machine's Cancelled state, so unlike stop() it ends in
    // monitorMachineFinished(), which hides the progress box.
    if (isProcedureRunning())
        emit m_procedure->stateMachineCancelled();
}

void SensorMonitorWidget::monitorReadProgressStarted()
{
    // The box is made at the first read and reused, so its text is set and its progress reset each
    // time; the text thus follows a change of language.
    if (!m_progress) {
        m_progress = std::make_unique<OperationProgress>(this);
        connect(m_progress.get(), &OperationProgress::operationCanceled, this,
                &SensorMonitorWidget::cancelReadOperation);
    }
    m_progress->setTargetType(0);
    m_progress->setSensorModel(tr("Reading the settings from sensor..."),
                               QStringLiteral("tlm_50p"));
    m_progress->setTransferDirection(1);
    m_progress->resetProgress();
    m_progress->show();
}

void SensorMonitorWidget::stopSensorReadProgress()
{
    if (m_progress)
        m_progress->hide();
}

void SensorMonitorWidget::detectConnexionError()
{
    stopSensorReadProgress();
}

void SensorMonitorWidget::monitorMachineFinished()
{
    // Failed and cancelled runs arrive here like finished ones, since all of them reach a final
    // state. Each takes on the procedure's settings and refreshes the recorders' areas.
    m_procedureStarting = false;
    if (m_procedure) {
        SafetyData::SafetySensorSettings *settings = m_procedure->settings();
        const bool referenceMonitor
            = settings->referenceMonitorSetting() && settings->referenceMonitorSetting()->enabled();
        // With the reference monitor on but no areas there yet, the background is left as it is
        // instead of being removed.
        if (!referenceMonitor || (m_sensor && m_sensor->areaCount() > 0))
            showBackgroundArea(referenceMonitor);
        m_settings = settings;
    }
    if (m_toolBox && m_sensor) {
        m_toolBox->setAllAreas(m_sensor->allAreas());
        m_toolBox->setProtectionCount(m_sensor->maxRegionCount());
    }
    stopSensorReadProgress();
}

void SensorMonitorWidget::showBackgroundArea(bool referenceMonitor)
{
    if (!m_areaView)
        return;
    const QSharedPointer<AreaObject> reference
        = referenceMonitor && m_sensor ? m_sensor->areaAt(0) : QSharedPointer<AreaObject>();
    // A missing area 0 removes the background just as a reference monitor that is off does. The
    // view is given a plain pointer, so ownership stays with the shared one.
    if (reference)
        m_areaView->setBackgroundArea(reference.data());
    else
        m_areaView->removeBackgroundArea();
}

// --- Settings ---------------------------------------------------------------

SafetyData::SafetySensorSettings *SensorMonitorWidget::shownSettings() const
{
    // The page's own set lives as long as the page, so callers get a usable set even when
    // m_settings is null.
    return m_settings ? m_settings.data() : m_ownSettings;
}

void SensorMonitorWidget::changeSensorIndication(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    // The three flags are kept because each record's status display needs them, long after this
    // call.
    m_mutingEnabled = anyEnabled(settings->mutingSettings());
    m_interlockEnabled = anyEnabled(settings->interlockSettings());
    m_encoderEnabled
        = settings->encoderInputSetting() && settings->encoderInputSetting()->enabled();
    if (m_ioPanel)
        m_ioPanel->encoderInputEnabled(m_encoderEnabled);
    ReferenceMonitorSetting *referenceSetting = settings->referenceMonitorSetting();
    const bool referenceMonitor = referenceSetting && referenceSetting->enabled();
    // The signal goes out only on a real change, while monitorTransitionFinished() at the end
    // follows every set.
    if (referenceMonitor != m_referMonitorEnable) {
        m_referMonitorEnable = referenceMonitor;
        emit referMonitorEnableChanged(referenceMonitor);
    }
    if (m_toolBox)
        m_toolBox->setSensorSettings(settings);
    if (m_functionModel) {
        m_functionModel->setSensorSettings(settings);
        if (m_treeView)
            m_treeView->expandAll();
    }
    // The new set is stored before the closing signal, so a receiver that asks for the settings
    // gets this one.
    m_settings = settings;
    // The tolerance belongs to the settings but is drawn with area 0, so it is copied there before
    // that area is shown as the background.
    if (referenceMonitor && m_sensor) {
        if (const QSharedPointer<AreaObject> reference = m_sensor->areaAt(0))
            reference->setTolerance(referenceSetting->tolerance());
    }
    showBackgroundArea(referenceMonitor);
    emit monitorTransitionFinished();
}

SafetyData::SafetySensorSettings *SensorMonitorWidget::sensorSettings()
{
    SafetyData::SafetySensorSettings *settings = shownSettings();
    GeneralSetting *general = settings->generalSetting();
    if (!general)
        return settings;
    // The version and the password are written into the shown set itself, not into a copy, so
    // every other user of that set sees them too.
    general->setAppVersion(ApplicationVersion::stamp());
    general->setPassword(m_password);
    settings->setGeneralSetting(general);
    return settings;
}

SensorMonitorWidget::AreaList SensorMonitorWidget::allAreas()
{
    // Setting the areas up first lets a caller ask before any link was made; without a sensor the
    // answer is an empty list.
    configureSensorAreas();
    return m_sensor ? m_sensor->allAreas() : AreaList();
}

AreaTableModel *SensorMonitorWidget::areaModel()
{
    configureSensorAreas();
    return m_sensor ? m_sensor->areaModel() : nullptr;
}

int SensorMonitorWidget::maxRegionCount()
{
    configureSensorAreas();
    return m_sensor ? m_sensor->maxRegionCount() : 0;
}

void SensorMonitorWidget::setDualProtected(bool value)
{
    if (value == m_dualProtected)
        return;
    m_dualProtected = value;
    emit dualProtectedChanged(value);
}

void SensorMonitorWidget::setVersionType(VersionType type)
{
    m_versionType = type;
}

// --- Canvas -----------------------------------------------------------------

void SensorMonitorWidget::setDocksVisible(bool visible)
{
    for (QDockWidget *dock : {m_treeDock.data(), m_tableDock.data()}) {
        if (dock)
            dock->setVisible(visible);
    }
    // Docks just shown are sized at once, ahead of the queued fit that their change of visibility
    // brings.
    if (visible)
        fitDocksToContent();
}

void SensorMonitorWidget::fitDocksToContent()
{
    if (!m_treeDock || !m_tableDock || !m_treeView || !m_tableView)
        return;
    auto *window = qobject_cast<QMainWindow *>(m_treeDock->parentWidget());
    if (!window)
        return;
    // A page switch may just have changed what the central widget needs: its
    // layout and the window's take that in before the docks are sized
    // against it.
    if (QWidget *central = window->centralWidget(); central && central->layout())
        central->layout()->activate();
    window->layout()->activate();
    QList<QDockWidget *> docks;
    QList<int> widths;
    const int treeWidth = contentWidth(m_treeView, m_treeView->header());
    const int tableWidth
        = contentWidth(m_tableView, m_tableView->horizontalHeader(), m_tableView->verticalHeader());
    // Docks side by side in one area share nothing; stacked ones share a
    // width, so each gets the wider of the two there.
    const bool stacked = window->dockWidgetArea(m_treeDock) == window->dockWidgetArea(m_tableDock);
    const int shared = qMax(treeWidth, tableWidth);
    for (const auto &[dock, width] : {std::pair<QDockWidget *, int>{m_treeDock, treeWidth},
                                      std::pair<QDockWidget *, int>{m_tableDock, tableWidth}}) {
        // With a tree that needs 300 and a table that needs 220, both docks want 300 when stacked;
        // in different areas they want 300 and 220.
        const int wanted = stacked ? shared : width;
        // Docks are only ever widened, so extra width given by the user stays. Hidden and floating
        // docks have no share in the window's layout and are left out.
        if (dock->isVisible() && !dock->isFloating() && dock->width() < wanted) {
            docks << dock;
            widths << wanted;
        }
    }
    if (!docks.isEmpty())
        window->resizeDocks(docks, widths, Qt::Horizontal);

    // Stacked under the function tree, the output states keep every row in
    // sight; the tree scrolls instead. A window state restored from an
    // earlier session may have left the table less.
    const int missing = contentHeight(m_tableView) - m_tableView->height();
    // A table view 200 high whose content needs 246 is missing 46, and its dock grows by that
    // much. Both docks must be docked and visible, since the room comes from the tree.
    if (stacked && missing > 0 && m_tableDock->isVisible() && !m_tableDock->isFloating()
        && m_treeDock->isVisible() && !m_treeDock->isFloating())
        window->resizeDocks({m_tableDock}, {m_tableDock->height() + missing}, Qt::Vertical);
}

int SensorMonitorWidget::zoomLevel() const
{
    // The canvas holds the current value once it exists, because the user can zoom there without
    // m_zoomLevel changing.
    return m_plot ? m_plot->zoomLevel() : m_zoomLevel;
}

void SensorMonitorWidget::setZoomLevel(int level)
{
    // The value is kept for buildContent(), in case there is no canvas yet.
    m_zoomLevel = level;
    if (!m_plot)
        return;
    const QSignalBlocker blocker(m_plot.data());
    m_plot->setZoomLevel(level);
}

double SensorMonitorWidget::sensorRotation() const
{
    return m_plot ? m_plot->sensorRotation() : m_rotation;
}

bool SensorMonitorWidget::isSensorFlipped() const
{
    return m_plot ? m_plot->isSensorFlipped() : m_flipped;
}

void SensorMonitorWidget::setSensorRotation(double rotation)
{
    m_rotation = rotation;
    if (!m_plot)
        return;
    const QSignalBlocker blocker(m_plot.data());
    m_plot->setSensorRotation(rotation);
}

void SensorMonitorWidget::setSensorFlipped(bool state)
{
    m_flipped = state;
    if (!m_plot)
        return;
    const QSignalBlocker blocker(m_plot.data());
    m_plot->setSensorFlipped(state);
}

void SensorMonitorWidget::setErrorRangeAsZero(bool value)
{
    m_liveScan->setErrorRangeAsZero(value);
}

void SensorMonitorWidget::onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos)
{
    if (!m_plot)
        return;
    const ScanGeometry geometry = m_sensor ? m_sensor->scanGeometry() : ScanGeometry();
    // A null geometry stands for a missing sensor or an invalid geometry. The pointer refers to a
    // local and holds for this call only.
    showCursorReadout(*m_plot, rawPos, fixPos, m_sensor && geometry.isValid() ? &geometry : nullptr,
                      readoutFormats());
}

CursorReadoutTexts SensorMonitorWidget::readoutFormats()
{
    return {tr("X : %1[mm]"), tr("Y : %1[mm]"), tr("Radius : %1[mm]"), tr("Angle : %1[deg]"),
            tr("Step : %1")};
}

void SensorMonitorWidget::onPlotViewSelected(QPointF point)
{
    const ScanGeometry geometry = m_sensor ? m_sensor->scanGeometry() : ScanGeometry();
    m_selectedStep = readoutStep(point, m_sensor && geometry.isValid() ? &geometry : nullptr);
}

// --- Recorders and player ---------------------------------------------------

void SensorMonitorWidget::setErrDistLimit(long limit)
{
    m_errDistLimit = limit;
    if (m_toolBox)
        m_toolBox->setErrDistLimit(limit);
}

void SensorMonitorWidget::setErrDistThreshold(int threshold)
{
    m_errDistThreshold = threshold;
    if (m_toolBox)
        m_toolBox->setErrDistThreshold(threshold);
}

void SensorMonitorWidget::stopRecording()
{
    if (m_toolBox)
        m_toolBox->stopRecording();
}

void SensorMonitorWidget::stopRecordingAtLinkEnd()
{
    if (m_toolBox)
        m_toolBox->stopRecordingAtLinkEnd();
}

bool SensorMonitorWidget::isRecording() const
{
    return m_toolBox && m_toolBox->isRecording();
}

void SensorMonitorWidget::setRecordersEnabled(bool enabled)
{
    m_recordersEnabled = enabled;
    if (m_toolBox)
        m_toolBox->setRecordersEnabled(enabled);
}

void SensorMonitorWidget::setScannerModel(const QString &model)
{
    m_scannerModel = model;
    if (m_toolBox)
        m_toolBox->setScannerModel(model);
}

bool SensorMonitorWidget::openMeasurementFile(const QString &path)
{
    // The content is built first because a file can be opened before the page was ever shown, and
    // the tool box is used unchecked below.
    buildContent();
    const bool opened = m_toolBox->openFile(path);
    // The last page is brought to the front only for a file that opened; after a failure the
    // current page stays.
    if (opened)
        m_toolBox->setCurrentIndex(m_toolBox->count() - 1);
    return opened;
}

void SensorMonitorWidget::showOpenFileDialog()
{
    buildContent();
    m_plot->zoomFit();
    m_toolBox->logPlayer()->chooseAndOpenFile();
}

void SensorMonitorWidget::enablePlayerOpen()
{
    if (m_toolBox)
        m_toolBox->logPlayer()->enableOpenButton();
}

bool SensorMonitorWidget::isPlayerShown() const
{
    return m_toolBox && m_toolBox->currentIndex() == MonitorToolBox::PlayerPage;
}

void SensorMonitorWidget::startMeasurementPlay()
{
    // States gathered before the replay would otherwise mix with those of the log.
    clearOutputHistories();
    emit measurementPlayStarted();
}

void SensorMonitorWidget::stopLogPlaying()
{
    // A replay stopped with the player still in front keeps its last picture; the end is reported
    // only once another page is shown.
    if (!isPlayerShown())
        emit measurementPlayEnded();
}

void SensorMonitorWidget::stopLogReplay()
{
    // Unlike stopLogPlaying(), this clears the display itself and reports the end whichever page
    // is shown.
    if (m_toolBox)
        m_toolBox->closeReplay();
    clearMonitorView();
    resetStatusIndication();
    resetAreaView();
    emit measurementPlayEnded();
}

void SensorMonitorWidget::restoreFromLogPlay(int)
{
    // Without a link nothing else would replace the replayed picture, so leaving the player ends
    // the replay. With a scanner connected, the live records take the display over.
    if (!isPlayerShown() && !(m_sensor && m_sensor->isConnected()))
        stopLogReplay();
}

// --- Display ----------------------------------------------------------------

void SensorMonitorWidget::removeContamination()
{
    if (!m_plot)
        return;
    m_plot->setContaminationActive(false);
    m_plot->setContaminationIcon(QPixmap());
}

void SensorMonitorWidget::resetStatusIndication()
{
    if (m_ioPanel)
        m_ioPanel->reset();
    removeContamination();
}

void SensorMonitorWidget::resetAreaView()
{
    // With -1 as the current area, the next record's area counts as new even if it is the one
    // shown before, and is drawn again.
    m_currentArea = -1;
    if (!m_areaView)
        return;
    m_areaView->setArea(QSharedPointer<AreaObject>());
    m_areaView->removeBackgroundArea();
}

void SensorMonitorWidget::clearMonitorView()
{
    // No area is shown rather than an area 0 nobody reported.
    if (m_ioPanel)
        m_ioPanel->setAreaNumber(-1);
    // The scan's items exist from the constructor on, so they need no check, unlike the parts
    // around them.
    m_liveScan->clear();
    if (m_functionModel)
        m_functionModel->clear();
    if (m_detectionModel)
        m_detectionModel->clear();
    resetAreaView();
}

void SensorMonitorWidget::refillFunctionView()
{
    if (!m_functionModel)
        return;
    m_functionModel->setSensorSettings(shownSettings());
    if (m_treeView)
        m_treeView->expandAll();
}

void SensorMonitorWidget::showHeldConfiguration(SafetyData::SafetySensorSettings *settings,
                                                const AreaList &areas)
{
    buildContent();
    if (AreaTableModel *model = areaModel()) {
        for (int row = 0; row < model->rowCount(); ++row) {
            // value() gives null for a row past the end of the list, so surplus rows are emptied:
            // with 33 rows and 5 areas, rows 5 to 32 are deleted.
            const QSharedPointer<AreaObject> area = areas.value(row);
            if (area)
                model->loadRemoteAreaContent(row, area->content());
            else
                model->deleteRemoteArea(row);
        }
    }
    // Forgetting the current area makes followArea() below draw the new content even if the area
    // number is the same as before.
    resetAreaView();
    // The settings rows count the protections of the areas just loaded; the
    // reference area is drawn behind when the reference monitor is on.
    changeSensorIndication(settings);
    // The search starts at row 1, past the reference area, and takes the first enabled one. With
    // rows 1 and 2 off and row 3 on, it stops at 3, which is area number 2. If none is enabled,
    // row 1 is shown.
    int shown = 1;
    while (shown < areas.size() && !(areas.at(shown) && areas.at(shown)->isEnabled()))
        ++shown;
    if (shown >= areas.size())
        shown = 1;
    followArea(shown - 1);
    if (m_functionModel)
        m_functionModel->setArea(shown - 1);
}

void SensorMonitorWidget::clearIfPlayerShown()
{
    if (isPlayerShown())
        clearMonitorView();
}

void SensorMonitorWidget::clearLiveDisplay()
{
    resetStatusIndication();
    clearMonitorView();
    clearOutputHistories();
}

void SensorMonitorWidget::onReadMeasureStopped()
{
    clearLiveDisplay();
}

void SensorMonitorWidget::clearOutputHistories()
{
    m_histories.clear();
}

// --- Measurements -----------------------------------------------------------

void SensorMonitorWidget::measurementReady(const SafetyLogData &log)
{
    // The geometry is set on a copy for the canvas; the recorders get the log as it came.
    MeasurementResponse scan = log.response;
    if (m_sensor)
        scan.setScanGeometry(m_sensor->scanGeometry());
    processMeasurement(scan, log.status, &log);
}

void SensorMonitorWidget::logPlayerMeasurementReady(
    const MeasurementResponse &measurement, const SafetyData::SafetyOperatingStatus &operation)
{
    // The player gave the scan the geometry of its file.
    processMeasurement(measurement, operation, nullptr);
}

void SensorMonitorWidget::processMeasurement(const MeasurementResponse &scan,
                                             const SafetyData::SafetyOperatingStatus &status,
                                             const SafetyLogData *live)
{
    // A record can arrive before the page was ever shown, and the tool box, panel and canvas are
    // used unchecked further on.
    buildContent();
    // A record that arrives while one is processed (a nested event loop)
    // is dropped: the lock is not recursive.
    if (!m_mutex.tryLock())
        return;
    // The guard releases the lock on every way out of the method.
    const auto unlock = qScopeGuard([this] { m_mutex.unlock(); });

    // The area comes first: a change of area clears the histories before this record enters them,
    // and the status rows further down are built for the current area.
    followArea(status.areaNumber);
    if (m_functionModel)
        m_functionModel->setArea(m_currentArea);
    // A record without valid ranges leaves the last scan on the canvas, yet its status is still
    // shown.
    if (scan.rangesValid)
        m_liveScan->PlotMeasurementResponse(scan);
    // Only live records reach the recorders, and only while the link is up; the player passes null
    // here, so a replay is not recorded again.
    if (live && m_sensor && m_sensor->isConnected())
        m_toolBox->addData(*live);
    // The status is recorded before it is shown, so the rows built from the histories already
    // include it.
    m_histories.record(status);
    showStatus(status);
}

void SensorMonitorWidget::followArea(int areaNumber)
{
    if (areaNumber == m_currentArea)
        return;
    m_currentArea = areaNumber;
    // The histories hold the outputs of the area left behind and say nothing about the new one.
    clearOutputHistories();
    // Reported numbers start at 0 and row 0 is the reference area, so area number 4 is row 5. A
    // number outside the list changes nothing in the area view.
    const int row = areaNumber + 1;
    if (!m_areaView || !m_sensor || row < 1 || row >= m_sensor->areaCount())
        return;
    m_areaView->setArea(m_sensor->areaAt(row));
}

QVector<DetectionStatusItem>
SensorMonitorWidget::statusRows(const SafetyData::SafetyOperatingStatus &status) const
{
    // With 33 rows the valid area numbers are 0 to 31; for others, and for the -1 of a cleared
    // view, the table stays empty.
    if (!m_sensor || m_currentArea < 0 || m_currentArea >= m_sensor->areaCount() - 1)
        return {};
    const QSharedPointer<AreaObject> area = m_sensor->areaAt(m_currentArea + 1);
    if (!area)
        return {};
    // The counts of protection and warning regions come from the current area, so the rows can
    // differ from one area to the next.
    const StatusRowContext context{area->regionCount(RegionType::ProtectionRegion),
                                   area->regionCount(RegionType::WarningRegion), m_mutingEnabled,
                                   m_interlockEnabled};
    return buildStatusRows(status, context, m_histories);
}

void SensorMonitorWidget::showStatus(const SafetyData::SafetyOperatingStatus &status)
{
    const QPixmap contamination
        = showOperatingStatus(*m_ioPanel, status, m_errorTexts, m_encoderEnabled);
    // A null pixmap means there is no contamination to show, so it both clears the icon and turns
    // the mark off.
    m_plot->setContaminationIcon(contamination);
    m_plot->setContaminationActive(!contamination.isNull());
    if (m_detectionModel)
        m_detectionModel->setDetectionList(statusRows(status));
}
