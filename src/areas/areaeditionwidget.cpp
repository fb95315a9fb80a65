/*
 * Runs the page on which areas are edited: a shared area table, a strip to pick an area, a panel
 * for its regions and a plot. The table exists from construction, while the views are built on
 * first show or first access; until then settings are kept in members and handed over when the
 * views appear. Row 0 is the reference area, so the table holds one row more than the active-area
 * count. Table changes lead to a fresh budget, which may lower the count and so remove rows again.
 * Selection runs from the strip to the page, which passes the area to the panel.
 */
#include "areaeditionwidget.h"

#include "areabudget.h"
#include "areaexchangemessages.h"
#include "areaitemdelegate.h"
#include "areaobject.h"
#include "areaselectoractionmenu.h"
#include "areatablemodel.h"
#include "areatableview.h"
#include "areaview.h"
#include "cursorreadout.h"
#include "lnxinformation.h"
#include "loadyield.h"
#include "plotareaform.h"
#include "regionfactory.h"
#include "safetysensor.h"
#include "scanfan.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsItemGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// A scanner that claims more areas than the budget holds gets no more rows
// than the active-area count can reach.
int boundedAreaCount(int areas)
{
    return qBound(0, areas, AreaBudget::TotalRegions);
}

// Ranges the canvas can draw: none below zero, none beyond a kilometre.
int rangeOf(long value)
{
    constexpr long Farthest = 1000000;
    // Bounded while still a long, so the cast to int cannot overflow: -5 becomes 0 and 2500000
    // becomes 1000000.
    return int(qBound(0L, value, Farthest));
}

// The name is the object name only; the visible text comes from retranslate(), so it can change
// with the language.
QLabel *panelTitle(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

AreaEditionWidget::AreaEditionWidget(QWidget *parent)
    : QWidget(parent), m_model(new AreaTableModel), m_areaMenu(new AreaActionMenu(this)),
      m_exchangeMenu(new AreaSelectorActionMenu(this)), m_messages(new AreaExchangeMessages(this))
{
    setObjectName(QStringLiteral("AreaEditionWidget"));
    resize(964, 442);
    // The factory lives as long as the table, which the editor may share.
    m_model->setRegionFactory(new RegionFactory(m_model.data()));

    m_areaMenu->setModel(m_model.data());
    m_areaMenu->initialize();
    m_areaMenu->setEnabled(true);

    // The count of active areas and its maximum take part in every budget
    // decision, so they exist before the views do.
    m_activeAreas = new QSpinBox(this);
    m_activeAreas->setObjectName(QStringLiteral("activeAreas"));
    m_activeAreas->setFocusPolicy(Qt::WheelFocus);
    m_activeAreas->setRange(1, AreaBudget::TotalRegions);
    m_activeAreas->setValue(1);
    // Hidden because the spin box has no place in a layout yet and would otherwise appear loose on
    // the page. buildViews() puts it in the count row and shows it.
    m_activeAreas->hide();
    m_activeAreasUpper = new QLabel(this);
    m_activeAreasUpper->setObjectName(QStringLiteral("activeAreasUpper"));
    QFont bold = m_activeAreasUpper->font();
    bold.setWeight(75);
    m_activeAreasUpper->setFont(bold);
    m_activeAreasUpper->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_activeAreasUpper->hide();

    // The areas start as the strip shows them, with no history.
    m_model->deleteLocalAreas();
    // Must follow the deletion, or the first undo could bring back the state before it.
    m_model->resetUndoState();

    m_exchangeMenu->setEnabled(true);
    connect(m_exchangeMenu, &AreaSelectorActionMenu::allAreasChanged, this,
            &AreaEditionWidget::loadImportedAreas);
    m_messages->watch(m_exchangeMenu);

    // editingFinished comes from the user's input, not from setValue(). Code that sets the value
    // must therefore call setItemCount() itself, as setActiveArea() and setActiveCount() do.
    connect(m_activeAreas, &QSpinBox::editingFinished, this,
            &AreaEditionWidget::applyActiveAreaCount);
    // Connected after the initial deletion, so that clearing the table does not yet run the
    // budget; updateRestRegions() below does it once, when everything is in place.
    connect(m_model.data(), &AbstractAreaTableModel::areaChanged, this,
            &AreaEditionWidget::onAreaModelChanged);
    updateRestRegions();
    retranslate();
}

AreaEditionWidget::~AreaEditionWidget()
{
    // These connections start at the sensor, which this page does not own and which may outlive
    // it.
    for (const QMetaObject::Connection &connection : qAsConst(m_sensorConnections))
        disconnect(connection);
    // The children go after this page's part of the object: what they
    // announce on their way out must not reach it.
    for (QObject *sender : std::initializer_list<QObject *>{m_activeAreas, m_model.data(),
                                                            m_tableView, m_plot, m_exchangeMenu})
        if (sender)
            sender->disconnect(this);
    // The views let go of the areas before the table may go.
    if (m_panel)
        m_panel->setArea({});
    if (m_tableView)
        m_tableView->setModel(nullptr);
    if (m_areaMenu)
        m_areaMenu->setModel(nullptr);
    // Once on a plot, the plot's scene owns the overlay's items.
    if (!m_overlayPlaced)
        delete m_overlay.itemGroup();
}

// --- views -------------------------------------------------------------------

void AreaEditionWidget::showEvent(QShowEvent *event)
{
    // Built before the base class handles the event, so the first show already finds the complete
    // layout.
    buildViews();
    QWidget::showEvent(event);
}

PlotAreaForm *AreaEditionWidget::plotView()
{
    // The accessors build the views on demand, so a caller gets a plot, panel or strip even before
    // the page is shown.
    buildViews();
    return m_plot;
}

AreaView *AreaEditionWidget::regionPanel()
{
    buildViews();
    return m_panel;
}

AreaTableView *AreaEditionWidget::areaSelector()
{
    buildViews();
    return m_tableView;
}

void AreaEditionWidget::buildViews()
{
    // The splitter doubles as the mark that the views exist. It is set near the start, so a nested
    // call during the building returns here instead of building a second set.
    if (m_splitter)
        return;
    auto *pageLayout = new QHBoxLayout(this);
    pageLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    pageLayout->setSpacing(5);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setOpaqueResize(true);

    auto *layoutWidget = new QWidget(m_splitter);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    auto *columns = new QHBoxLayout(layoutWidget);
    columns->setObjectName(QStringLiteral("horizontalLayout"));
    columns->setSpacing(3);
    columns->setContentsMargins(0, 0, 0, 0);

    auto *areaLayout = new QVBoxLayout;
    areaLayout->setObjectName(QStringLiteral("areaLayout"));
    areaLayout->setSpacing(5);
    auto *countRow = new QHBoxLayout;
    countRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    countRow->setSpacing(5);
    countRow->setContentsMargins(0, 0, 0, 0);
    m_areasLabel = new QLabel(layoutWidget);
    m_areasLabel->setObjectName(QStringLiteral("label_3"));
    countRow->addWidget(m_areasLabel);
    countRow->addWidget(m_activeAreas);
    countRow->addWidget(m_activeAreasUpper);
    countRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    areaLayout->addLayout(countRow);

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("exchangeToolBar"));
    toolBar->setIconSize(QSize(32, 32));
    toolBar->addAction(m_exchangeMenu->action(AreaSelectorActionMenu::ImportAction));
    toolBar->addAction(m_exchangeMenu->action(AreaSelectorActionMenu::ExportAction));
    areaLayout->addWidget(toolBar);

    m_areaLabel = panelTitle("label", layoutWidget);
    areaLayout->addWidget(m_areaLabel);
    m_tableView = new AreaTableView(layoutWidget);
    m_tableView->setObjectName(QStringLiteral("areaSelector"));
    areaLayout->addWidget(m_tableView);
    columns->addLayout(areaLayout);

    auto *regionLayout = new QVBoxLayout;
    regionLayout->setObjectName(QStringLiteral("regionLayout"));
    regionLayout->setSpacing(5);
    m_controlsLabel = panelTitle("label_2", layoutWidget);
    regionLayout->addWidget(m_controlsLabel);
    m_panel = new AreaView(layoutWidget);
    m_panel->setObjectName(QStringLiteral("editionRegionControl"));
    // The panel's width follows its pages' content (the region editors'
    // hints and tables), which a fixed minimum would hide from the layout.
    regionLayout->addWidget(m_panel);
    // Index 1 is the panel, below its title at index 0; the panel takes the spare height.
    regionLayout->setStretch(1, 1);
    columns->addLayout(regionLayout);
    columns->setStretch(1, 1);

    m_plot = new PlotAreaForm(m_splitter);
    keepCursorReadoutWidth(*m_plot, &AreaEditionWidget::readoutFormats);
    m_plot->setObjectName(QStringLiteral("plotView"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    m_plot->setSizePolicy(policy);
    m_plot->setMinimumWidth(500);
    pageLayout->addWidget(m_splitter);

    // The order below matters: the delegate is needed by connectAreaTable(), the panel by
    // connectPlot(), and syncViews() can hand over the kept state only once both are connected.
    m_delegate = new AreaItemDelegate(this);
    connectAreaTable();
    connectPlot();
    retranslate();
    syncViews();
    m_activeAreas->show();
    m_activeAreasUpper->show();
    m_splitter->show();
}

void AreaEditionWidget::connectAreaTable()
{
    if (!m_tableView)
        return;
    m_tableView->setActionMenu(m_areaMenu);
    m_tableView->setItemDelegate(m_delegate);
    // The model is set before the selection signal is connected, so a selection made while it is
    // being attached does not reach onCurrentAreaChanged(). syncViews() selects the kept row
    // afterwards.
    m_tableView->setModel(m_model.data());
    connect(m_tableView, &AreaTableView::currentSelectionChanged, this,
            &AreaEditionWidget::onCurrentAreaChanged);
}

void AreaEditionWidget::connectPlot()
{
    if (!m_plot)
        return;
    connect(m_plot, &PlotAreaForm::sensorRotationChanged, this,
            &AreaEditionWidget::sensorRotationChanged);
    connect(m_plot, &PlotAreaForm::sensorFlipped, this, &AreaEditionWidget::sensorFlipped);
    connect(m_plot, &PlotAreaForm::zoomLevelChanged, this, &AreaEditionWidget::zoomLevelChanged);
    connect(m_plot, &PlotAreaForm::plotMoved, this, &AreaEditionWidget::plotMoved);
    // Undo and redo from the plot pass through the page's own slots, which ignore them while
    // teaching is on.
    connect(m_plot, &PlotAreaForm::undoTriggered, this, &AreaEditionWidget::undo);
    connect(m_plot, &PlotAreaForm::redoTriggered, this, &AreaEditionWidget::redo);
    connect(m_plot, &PlotAreaForm::onRegionCopied, m_panel, &AreaView::copyRegion);
    connect(m_plot, &PlotAreaForm::onRegionCut, m_panel, &AreaView::cutRegion);
    connect(m_plot, &PlotAreaForm::onRegionPasted, m_panel, &AreaView::pasteRegion);
    connect(m_plot, &PlotAreaForm::plotMouseMoved, this, &AreaEditionWidget::onPlotViewMouseMoved);
    connect(m_plot, qOverload<QPointF>(&PlotAreaForm::plotMouseClicked), this,
            &AreaEditionWidget::onPlotViewSelected);
    connect(m_plot, &PlotAreaForm::plotActive, &m_overlay, &MeasurementPlotWidget::setActive);

    // The page's settings first, so that they reach no editor as news.
    m_plotSettings.applyTo(*m_plot);
    m_plot->addItem(m_overlay.itemGroup());
    // Records who owns the overlay's items: the scene once they are in one, otherwise this page.
    // The destructor and the measurement methods rely on it.
    m_overlayPlaced = m_overlay.itemGroup()->scene() != nullptr;
    m_overlay.clear();
    if (m_panel) {
        m_panel->setPlotter(m_plot);
        m_panel->setAreaActionModel(m_areaMenu);
    }
    // Connected only after the stored settings were applied, so that applying them does not write
    // rotation and flip into the table a second time. From here on, changes made on the plot do
    // reach it.
    connect(m_plot, &PlotAreaForm::sensorRotationChanged, m_model.data(),
            &AreaTableModel::setRotationOffset);
    connect(m_plot, &PlotAreaForm::sensorFlipped, m_model.data(), &AreaTableModel::setMirrored);
}

// Hands the new views what was set before they existed: the remaining budget, the background area,
// the drawing state and the chosen row.
void AreaEditionWidget::syncViews()
{
    if (m_panel) {
        m_panel->setRestRegions(m_restRegions);
        if (m_referenceMonitor)
            m_panel->setBackgroundArea(m_model->localArea(0).data());
        m_panel->setEnabled(m_drawingEnabled);
    }
    if (m_tableView) {
        m_tableView->setItemVisible(0, m_referenceMonitor);
        // The row was kept while no strip existed, and the table may have lost rows since, so it
        // is checked again.
        if (m_selectedRow >= 0 && m_selectedRow < m_model->rowCount())
            m_tableView->setCurrentSelectedIndex(m_selectedRow);
    }
}

void AreaEditionWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    // The labels are null when the constructor calls this; buildViews() calls it again once they
    // exist.
    if (m_areasLabel)
        m_areasLabel->setText(tr("Areas"));
    if (m_areaLabel)
        m_areaLabel->setText(tr("Area"));
    if (m_controlsLabel)
        m_controlsLabel->setText(tr("Controls"));
    updateMaximumLabel();
}

void AreaEditionWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // A negative row makes the next enterAreaEdition() select row 1 again.
        m_currentRow = -1;
    }
    QWidget::changeEvent(event);
}

// --- queries -------------------------------------------------------------------

QVector<QSharedPointer<AreaObject>> AreaEditionWidget::localAreas() const
{
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < m_model->rowCount(); ++row)
        areas.append(m_model->localArea(row));
    return areas;
}

QStringList AreaEditionWidget::areaComments() const
{
    QStringList comments;
    // Starts at 1 to leave out the reference area. A missing area still adds an empty string, so
    // entry i belongs to row i + 1.
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_model->localArea(row);
        comments << (area ? area->comment() : QString());
    }
    return comments;
}

int AreaEditionWidget::areaCount() const
{
    // Leaves out the reference row: 61 rows are 60 areas.
    return m_model->rowCount() - 1;
}

bool AreaEditionWidget::areEnabledAreasValid() const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_model->localArea(row);
        // Only enabled areas can fail the check; disabled and missing ones pass. Row 0 is checked
        // like the others.
        if (area && area->isEnabled() && !area->isValid())
            return false;
    }
    return true;
}

bool AreaEditionWidget::isAreaChanged() const
{
    return m_model->hasChangedRegions();
}

bool AreaEditionWidget::isMutingEnabled() const
{
    return m_model->mutingEnabled();
}

int AreaEditionWidget::zoomLevel() const
{
    // Once built, the plot is the source: zooming there is only passed on as a signal and does not
    // update the stored settings. The same goes for rotation and flip below.
    return m_plot ? m_plot->zoomLevel() : m_plotSettings.zoomLevel;
}

double AreaEditionWidget::sensorRotation() const
{
    return m_plot ? m_plot->sensorRotation() : m_plotSettings.rotation;
}

bool AreaEditionWidget::isSensorFlipped() const
{
    return m_plot ? m_plot->isSensorFlipped() : m_plotSettings.flipped;
}

QAction *AreaEditionWidget::action(AreaActionMenu::AreaAction key) const
{
    return m_areaMenu ? m_areaMenu->action(key) : nullptr;
}

SafetySensor *AreaEditionWidget::sensor() const
{
    return m_sensor;
}

AreaSelectorActionMenu *AreaEditionWidget::exchangeMenu() const
{
    return m_exchangeMenu;
}

QString AreaEditionWidget::activeAreasUpperText() const
{
    return m_activeAreasUpper->text();
}

// --- current area ----------------------------------------------------------------

void AreaEditionWidget::selectRow(int row)
{
    // Only rows past the end are refused; a negative row goes through.
    if (row >= m_model->rowCount())
        return;
    m_selectedRow = row;
    if (m_tableView) {
        // The panel is not updated from here: the strip's currentSelectionChanged is connected to
        // onCurrentAreaChanged(), which shows the area.
        m_tableView->setCurrentSelectedIndex(row);
        return;
    }
    // The strip tells the menu its row; until it exists the page does.
    if (m_areaMenu)
        m_areaMenu->setCurrentIndex(row);
}

int AreaEditionWidget::currentAreaRow() const
{
    if (m_tableView)
        return currentAreaIndex(m_tableView);
    // Without a strip the stored row stands in for the selection; it counts as -1 when the table
    // has since become shorter.
    return m_selectedRow < m_model->rowCount() ? m_selectedRow : -1;
}

void AreaEditionWidget::showArea(int row)
{
    if (!m_panel)
        return;
    m_panel->setArea(m_model->localArea(row));
    // The selection belonged to the area shown before, so it is reset after the new one is in
    // place.
    m_panel->resetSelection();
}

void AreaEditionWidget::onCurrentAreaChanged(int row)
{
    if (row >= m_model->rowCount())
        return;
    m_selectedRow = row;
    showArea(row);
    // The no-laser row can be selected and shown, but not drawn on.
    setDrawingEnabled(row != m_model->noLaserAreaNumber());
}

// Prepares a new editing session: picks a row if none is kept, drops undo steps and copied regions
// from before, unlocks the page and brings spin box and table to the same count.
void AreaEditionWidget::enterAreaEdition()
{
    if (m_currentRow < 0)
        selectRow(1);
    m_model->resetUndoState();
    m_model->resetCopy();
    setEditable(true);
    m_currentRow = currentAreaRow();
    showArea(m_currentRow);
    m_exchangeMenu->setAllAreas(m_model.data());
    updateAreasMaximum(m_model->mutingEnabled(), false);
    if (m_model->rowCount() != m_activeAreas->value() + 1) {
        // The spin box may clamp the number, so the table takes the value read back. With 81 rows
        // and a maximum of 60, the box shows 60 and the table is cut to 61 rows.
        m_activeAreas->setValue(m_model->rowCount() - 1);
        m_model->setItemCount(m_activeAreas->value() + 1);
        updateRestRegions();
    }
}

void AreaEditionWidget::setEditable(bool editable)
{
    m_editable = editable;
    m_areaMenu->setEnabled(editable);
    m_exchangeMenu->setEnabled(editable);
    if (!editable)
        setDrawingEnabled(false);
    else
        setDrawingEnabled(currentAreaRow() != m_model->noLaserAreaNumber());
}

void AreaEditionWidget::setDrawingEnabled(bool enabled)
{
    // Kept twice: the member is for a panel built later, the plot setting for a plot built later.
    m_drawingEnabled = enabled;
    m_plotSettings.drawFrameEnabled = enabled;
    if (m_plot)
        m_plot->setDrawFrameEnabled(enabled);
    if (m_panel)
        m_panel->setEnabled(enabled);
}

void AreaEditionWidget::setReferenceMonitorEnabled(bool enabled)
{
    // Applied even when the state is the same, so row 0 of the table and the strip always match
    // the argument. Background and selection change only with a real switch.
    m_model->setEnabled(0, enabled);
    if (m_tableView)
        m_tableView->setItemVisible(0, enabled);
    if (enabled == m_referenceMonitor)
        return;
    m_referenceMonitor = enabled;
    if (m_panel) {
        if (enabled)
            m_panel->setBackgroundArea(m_model->localArea(0).data());
        else
            m_panel->removeBackgroundArea();
    }
    // Row 0 leaves the strip when the monitor goes off, so the selection moves to the first
    // ordinary area; when it goes on, the reference area is selected.
    selectRow(enabled ? 0 : 1);
    m_currentRow = currentAreaRow();
}

// --- area count and budget ---------------------------------------------------------

void AreaEditionWidget::setActiveArea(int count)
{
    m_activeAreas->setValue(count);
    // Uses the clamped value, not the argument: asking for 50 with a maximum of 40 gives 41 rows.
    m_model->setItemCount(m_activeAreas->value() + 1);
    updateRestRegions();
}

void AreaEditionWidget::applyActiveAreaCount()
{
    m_model->setItemCount(m_activeAreas->value() + 1);
    updateRestRegions();
}

void AreaEditionWidget::setAreaCount(int count)
{
    // Sets the rows without going through the spin box or its maximum; onAreaModelChanged() or
    // enterAreaEdition() brings the box in line. A negative count leaves just the reference row.
    m_model->setItemCount(qMax(0, count) + 1);
    updateRestRegions();
}

// Part of a loop: updateRestRegions() calls updateAreasMaximum(), which may call this again with a
// lower value. Each round must lower the spin box, so the loop ends at 1 at the latest.
void AreaEditionWidget::setActiveCount(int value)
{
    // Only a count that really goes down removes rows and asks again: the
    // budget's questions end at the spin box's minimum.
    const int before = m_activeAreas->value();
    m_activeAreas->setValue(value);
    if (m_activeAreas->value() >= before)
        return;
    m_model->setItemCount(m_activeAreas->value() + 1);
    updateRestRegions();
}

void AreaEditionWidget::setRestRegions(int count)
{
    m_restRegions = count;
    if (m_panel) {
        m_panel->setRestRegions(count);
        return;
    }
    // The panel passes it on with the shown area's regions; until it is
    // built the page does.
    const QSharedPointer<AreaObject> area = m_model->localArea(currentAreaRow());
    // The menu gets the budget as if the shown area were empty: 20 regions left and 3 in the area
    // make 23.
    if (area && m_areaMenu)
        m_areaMenu->setRestRegions(count + area->regionCount(-1));
}

// Trims each area, adds up what is left and passes on the rest of the budget. Row 0 is skipped
// because the reference area does not count towards the 176 regions. The largest protection and
// warning counts are gathered on the way.
void AreaEditionWidget::updateRestRegions()
{
    m_maxProtectionCount = 1;
    m_maxWarningCount = 0;
    int total = 0;
    const bool muting = m_model->mutingEnabled();
    // Trimming an area announces it, and the announcement may change the
    // rows: the count is read again on every turn.
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_model->localArea(row);
        if (!area)
            continue;
        total += AreaBudget::trimArea(*area, muting);
        m_maxProtectionCount
            = qMax(m_maxProtectionCount, area->regionCount(RegionType::ProtectionRegion));
        m_maxWarningCount = qMax(m_maxWarningCount, area->regionCount(RegionType::WarningRegion));
    }
    // Goes below zero when the areas hold too much: 180 regions leave -4. It must be stored before
    // updateAreasMaximum(), which reads m_restRegions.
    setRestRegions(AreaBudget::TotalRegions - total);
    updateAreasMaximum(muting, true);
}

void AreaEditionWidget::updateAreasMaximum(bool muting, bool update)
{
    QVector<int> counts;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_model->localArea(row);
        // A missing area counts as 0 instead of being skipped, because activeAreaLimit() takes the
        // position in the list as the area number.
        counts.append(area ? area->regionCount(-1) : 0);
    }
    const AreaBudget::ActiveAreaLimit limit = AreaBudget::activeAreaLimit(
        counts, muting, m_restRegions, m_activeAreas->value(), m_activeAreas->maximum(), update);
    // The value goes down before the maximum does, so that the spin box
    // clamps nothing behind the model's back.
    if (limit.value < m_activeAreas->value())
        setActiveCount(limit.value);
    // The limit is -1 when the present maximum should stay.
    if (limit.maximum > 0)
        m_activeAreas->setMaximum(limit.maximum);
    updateMaximumLabel();
}

void AreaEditionWidget::updateAreasMaximum(bool muting)
{
    updateAreasMaximum(muting, false);
}

void AreaEditionWidget::updateMaximumLabel()
{
    m_activeAreasUpper->setText(tr("Max: %1").arg(m_activeAreas->maximum()));
}

// Also reached from within updateRestRegions(), since trimming an area announces a change. It must
// therefore cope with being called while an outer budget run is still going on.
void AreaEditionWidget::onAreaModelChanged()
{
    updateRestRegions();
    updateAreasMaximum(m_model->mutingEnabled(), false);
    // Read only after the budget calls above, which may have removed rows.
    const int rows = m_model->rowCount();
    // The spin box follows the table only when the row count differs from the one last seen here;
    // a change inside an area leaves it alone.
    if (rows != m_areaCount + 1) {
        const QSignalBlocker blocker(m_activeAreas);
        m_activeAreas->setValue(rows - 1);
    }
    m_areaCount = rows - 1;
}

// --- content -------------------------------------------------------------------------

void AreaEditionWidget::setAreasContent(const QString &content)
{
    // Anything may run while events are processed, this page's end
    // included; the table stays alive for the call that is running.
    const QPointer<AreaEditionWidget> self(this);
    // A second owner of the table: after a yield m_model may be gone together with the page, so
    // the rest of the method uses this pointer and checks self after each step.
    const QSharedPointer<AreaTableModel> model = m_model;
    LoadYieldHold::yield();
    if (!self)
        return;
    model->setLocalContent(content);
    if (!self)
        return;
    LoadYieldHold::yield();
    if (!self)
        return;
    model->setRemoteContent(content);
    if (!self)
        return;
    // Comes after both contents, so that loading them is not a step the user can undo.
    model->resetUndoState();
}

void AreaEditionWidget::loadImportedAreas(QVector<QSharedPointer<AreaObject>> areas)
{
    // The shorter of the two lists decides: with 10 imported areas and 61 rows, rows 0 to 9 are
    // considered and the others keep their content.
    for (int row = 0; row < m_model->rowCount() && row < areas.size(); ++row) {
        const QSharedPointer<AreaObject> &area = areas.at(row);
        if (!area)
            continue;
        const QString content = area->content();
        // Equal content is not written again, so an area that stays the same is not announced as
        // changed.
        if (content != m_model->localAreaContent(row))
            m_model->setLocalAreaContent(row, content);
    }
}

void AreaEditionWidget::deleteArea()
{
    // Goes through the menu's action, and triggering a disabled action does nothing, so a locked
    // page keeps its area.
    if (QAction *remove = deleteAction())
        remove->trigger();
}

void AreaEditionWidget::deleteAllArea()
{
    // The editor also clears a locked page, whose actions are disabled.
    m_model->deleteLocalAreas();
}

void AreaEditionWidget::undo()
{
    // While teaching is on, the step is ignored whether it comes from the plot or from a caller.
    // Without a plot there is no teaching to check.
    if (m_plot && m_plot->isTeachingChecked())
        return;
    if (QAction *step = undoAction())
        step->trigger();
}

void AreaEditionWidget::redo()
{
    if (m_plot && m_plot->isTeachingChecked())
        return;
    if (QAction *step = redoAction())
        step->trigger();
}

// --- values passed to the areas -----------------------------------------------------------

void AreaEditionWidget::setChangeState(bool changed)
{
    m_model->setChangeState(changed);
}

void AreaEditionWidget::setMutingEnabled(bool enabled)
{
    m_model->setMutingEnabled(enabled);
    // Muting changes what an area costs, so the limit is worked out anew; with update set, the
    // active count itself may go down and rows may be removed.
    updateAreasMaximum(enabled, true);
}

void AreaEditionWidget::setMutingItemEnabled(int index, bool state)
{
    m_model->setMutingItemEnabled(index, state);
}

void AreaEditionWidget::setRefMoniTolerance(int value)
{
    m_model->setTolerance(value);
}

void AreaEditionWidget::setOnDelay(int delay)
{
    m_model->setOnDelay(delay);
}

void AreaEditionWidget::setOffDelay(int delay)
{
    m_model->setOffDelay(delay);
}

void AreaEditionWidget::setRegionParametersModel(const QJsonObject &model)
{
    m_model->setRegionParametersModel(model);
}

void AreaEditionWidget::setVersionType(int type)
{
    m_exchangeMenu->setVersionType(type);
    m_model->setVer24xCondition(true);
}

void AreaEditionWidget::setProtectionRange(double range)
{
    m_protectionRange = range;
    m_model->setProtectionRange(range);
}

void AreaEditionWidget::setWarningRange(double range)
{
    m_warningRange = range;
    // The plot's sensor range follows the warning range, with any fraction cut off. It is stored
    // too, so a plot built later starts with it.
    m_plotSettings.sensorMaxRange = int(range);
    if (m_plot)
        m_plot->setSensorMaxRange(int(range));
    m_model->setWarningRange(range);
}

// --- plot --------------------------------------------------------------------------------

void AreaEditionWidget::setZoomLevel(int value)
{
    m_plotSettings.zoomLevel = value;
    if (!m_plot)
        return;
    // Keeps zoomLevelChanged from being sent back out through this page for a zoom that came from
    // outside.
    const QSignalBlocker blocker(m_plot);
    m_plot->setZoomLevel(value);
}

void AreaEditionWidget::setCenterPos(QPointF pos)
{
    m_plotSettings.center = pos;
    if (!m_plot)
        return;
    // As with the zoom, the plot must not report this move as if the user had made it.
    const QSignalBlocker blocker(m_plot);
    m_plot->setCenterPos(pos);
}

void AreaEditionWidget::setSensorRotation(double value)
{
    m_plotSettings.rotation = value;
    if (m_plot)
        m_plot->setSensorRotation(value);
    // Set directly as well, because without a plot there is no signal to carry the rotation to the
    // table. The flip below works the same way.
    m_model->setRotationOffset(value);
}

void AreaEditionWidget::setSensorFlipped(bool state)
{
    m_plotSettings.flipped = state;
    if (m_plot)
        m_plot->setSensorFlipped(state);
    m_model->setMirrored(state);
}

void AreaEditionWidget::setTeachingEnabled(bool enabled)
{
    setTeachingButtonEnabled(enabled);
}

void AreaEditionWidget::setTeachingButtonEnabled(bool enabled)
{
    m_plotSettings.teachingButtonEnabled = enabled;
    if (m_plot)
        m_plot->setTeachingButtonEnabled(enabled);
}

void AreaEditionWidget::clearMeasurements()
{
    // Before the overlay is in a scene there is nothing drawn to clear.
    if (m_overlayPlaced && m_plot)
        m_overlay.clear();
}

void AreaEditionWidget::onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos)
{
    if (!m_plot)
        return;
    const ScanGeometry geometry = m_sensor ? m_sensor->scanGeometry() : ScanGeometry();
    // The geometry is passed only when a sensor is bound and its geometry is valid; otherwise the
    // pointer is null. It points to a local, so it holds for this call only.
    showCursorReadout(*m_plot, rawPos, fixPos, m_sensor && geometry.isValid() ? &geometry : nullptr,
                      readoutFormats());
}

CursorReadoutTexts AreaEditionWidget::readoutFormats()
{
    // Translated on every call, so the texts follow a change of language.
    return {tr("X : %1[mm]"), tr("Y : %1[mm]"), tr("Radius : %1[mm]"), tr("Angle : %1[deg]"),
            tr("Step : %1")};
}

void AreaEditionWidget::onPlotViewSelected(QPointF) {}

void AreaEditionWidget::measurementReady(const SafetyLogData &log)
{
    // One copy carries the bound scanner's geometry to the overlay and to
    // the teaching of the region editors alike.
    MeasurementResponse response = log.response;
    if (m_sensor)
        response.setScanGeometry(m_sensor->scanGeometry());
    if (m_overlayPlaced && m_plot)
        m_overlay.PlotMeasurementResponse(response);
    // The panel gets the measurement even when the overlay could not be placed on the plot.
    if (m_panel)
        m_panel->measurementReady(response);
}

// --- sensor ----------------------------------------------------------------------------

void AreaEditionWidget::setSensor(SafetySensor *sensor)
{
    if (sensor == m_sensor)
        return;
    for (const QMetaObject::Connection &connection : qAsConst(m_sensorConnections))
        disconnect(connection);
    // The old sensor's connections go before the new one is stored, so the former sensor can no
    // longer switch the teaching button or reset the undo state.
    m_sensorConnections.clear();
    m_sensor = sensor;
    // Unbinding stops here: areas, ranges and plot geometry stay as the last sensor left them.
    if (!sensor)
        return;

    const LnxInformation *information = sensor->information();
    m_model->setRegionCount(qMax(0, information->maxRegions()));
    updateSensorRanges();
    // One row more for the reference area: a scanner with 60 areas gives 61 rows. Region count and
    // ranges are set before, so they are in place when rows are added.
    m_model->setItemCount(boundedAreaCount(information->maxAreas()) + 1);
    updateRestRegions();
    m_model->markReferenceArea(true);
    // Kept in a list so that the next setSensor() or the destructor can undo exactly these.
    m_sensorConnections << connect(sensor, &VSensor::connected, this,
                                   [this] { setTeachingButtonEnabled(true); })
                        << connect(sensor, &VSensor::disconnected, this,
                                   [this] { setTeachingButtonEnabled(false); })
                        << connect(sensor, &SafetySensor::allAreasReady, m_model.data(),
                                   &AreaTableModel::resetUndoState);
    updatePlotGeometry();
}

void AreaEditionWidget::updatePlotGeometry()
{
    if (!m_sensor)
        return;
    const LnxInformation *information = m_sensor->information();
    // Stored even without a plot; connectPlot() applies the settings when one is built. Negative
    // numbers from the scanner become 0.
    m_plotSettings.totalSteps = qMax(0, information->totalSteps());
    m_plotSettings.sensorMaxRange = rangeOf(information->maxRange());
    m_plotSettings.sensorOpening = qMax(0, information->fieldOfView());
    m_plotSettings.areaMaxRange = rangeOf(information->areaMaxRange());
    m_plotSettings.areaMinRange = rangeOf(information->minRange());
    if (m_plot)
        m_plotSettings.applyGeometryTo(*m_plot);
}

void AreaEditionWidget::updateSensorRanges()
{
    if (!m_sensor)
        return;
    const LnxInformation *information = m_sensor->information();
    const double areaMaxRange = rangeOf(information->areaMaxRange());
    const double minRange = rangeOf(information->minRange());
    // Brackets the setters so that the table can take the new fan and ranges as one change; each
    // beginUpdate() needs its endUpdate().
    m_model->beginUpdate();
    // The scanner's detection fan, as the sensor draws it, of the ranges
    // the page keeps.
    m_model->setFieldOfView(ScanFan::path(areaMaxRange, minRange, information->fieldOfView()));
    m_model->setMinRange(minRange);
    m_model->setMaxRange(areaMaxRange);
    // The same number is stored in m_protectionRange below; the two must be changed together.
    m_model->setProtectionRange(5300.0);
    // Set on the table directly, not through the page's setWarningRange(), which would also change
    // the plot's sensor range. That one comes from maxRange() in updatePlotGeometry().
    m_model->setWarningRange(areaMaxRange);
    m_model->endUpdate();
    m_protectionRange = 5300.0;
    m_warningRange = areaMaxRange;
}
