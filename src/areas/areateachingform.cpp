/*
 * Gathers live scans into one set of taught points and lets the user draw the region that limits
 * them. startTeaching empties m_data and shows the fan, addScan filters each scan, merges it into
 * m_data and redraws the fan, and stopTeaching hands the points out through teachingDataReady.
 * Apart from that, shapes drawn on the plot, dragged controls and the two tables work on
 * m_limitRegion, whose regionChanged signal refreshes the outline, the controls and the warning.
 * Drawn shapes count only while the form is active and the outline is visible, so starting to
 * teach shuts them out.
 */
#include "areateachingform.h"

#include "controlstable.h"
#include "plotareaform.h"
#include "plotshapeconnections.h"
#include "qgraphicsselectablepathitem.h"
#include "regionedits.h"
#include "regionobject.h"
#include "regionobjectundoredo.h"
#include "regionplotitems.h"
#include "spinboxdelegate.h"
#include "teachingscan.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPen>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

constexpr double LimitRegionMaxRange = 20000.0;
// The limit region keeps this minimum until setMinRange is called.
constexpr double LimitRegionMinRange = 90.0;
constexpr int ShownOffset = 100;

// The button comes without a text: retranslateUi sets it, so that a language change can renew it.
QToolButton *teachingButton(QWidget *parent, const QString &name, const QString &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    return button;
}

// Passing the page to the constructor installs the layout on it, so the caller only has to add the
// table.
QVBoxLayout *tableLayout(QWidget *page, const QString &name)
{
    auto *layout = new QVBoxLayout(page);
    layout->setObjectName(name);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// The order of the steps matters. The region and its undo history come first, setupUi then creates
// the tables that take the region, and the connections need the buttons made there. The closing
// setMaxRange and updateWarning calls use the spin box and the warning label, so they cannot move
// above setupUi.
AreaTeachingForm::AreaTeachingForm(QWidget *parent)
    : QWidget(parent), m_limitItems(std::make_unique<RegionPlotItems>(this)),
      m_fanItems(std::make_unique<RegionPlotItems>(this))
{
    auto *limit = new RegionObject(this);
    limit->setZoneType(RegionType::WarningRegion);
    limit->setMaxRange(LimitRegionMaxRange);
    limit->setMinRange(LimitRegionMinRange);
    m_limitRegion = limit;

    m_undo = new RegionObjectUndoRedo(this);
    m_undo->setMaxUndoSize(MaxUndoCount);
    m_undo->setRegionObject(limit);

    setupUi();
    m_xyTable->setCoordinateType(ControlsTableModel::CartesianCoordinate);
    m_rthTable->setCoordinateType(ControlsTableModel::PolarCoordinate);
    m_xyTable->setRegion(limit);
    m_rthTable->setRegion(limit);

    // Both slots run on each change, in the order they are connected: the warning first, then the
    // outline and the controls.
    connect(limit, &AbstractRegionObject::regionChanged, this, &AreaTeachingForm::updateWarning);
    connect(limit, &AbstractRegionObject::regionChanged, this, &AreaTeachingForm::regionChanged,
            Qt::UniqueConnection);
    connect(m_startButton, &QToolButton::pressed, this, &AreaTeachingForm::startTeaching);
    connect(m_stopButton, &QToolButton::pressed, this, &AreaTeachingForm::stopTeaching);
    // The filter lets this form see the focus leave Stop, which ends teaching. startTeaching puts
    // the focus there for that purpose.
    m_stopButton->installEventFilter(this);
    m_stopButton->setEnabled(false);

    connect(m_limitItems.get(), &RegionPlotItems::controlSelected, this,
            &AreaTeachingForm::controlSelectionChanged);
    connect(m_limitItems.get(), &RegionPlotItems::controlDeleted, this,
            &AreaTeachingForm::controlDeleted);
    connect(m_limitItems.get(), &RegionPlotItems::controlPlaced, this,
            &AreaTeachingForm::regionControlPlaced);

    QGraphicsSelectablePathItem *fan = m_fanItems->outline();
    // The fan's look is set once here, while the limit outline gets its pen and brush anew in
    // updateRegionPath. Both stay hidden at first: the fan waits for startTeaching, the outline
    // for setActive.
    fan->setPen(Qt::NoPen);
    QColor fanColor(Qt::magenta);
    fanColor.setAlphaF(0.5);
    fan->setBrush(QBrush(fanColor, Qt::SolidPattern));
    fan->setVisible(false);
    m_limitItems->outline()->setVisible(false);

    // No maximum range yet: the offset is bounded only by the spin box.
    setMaxRange(0);
    updateWarning();
}

AreaTeachingForm::~AreaTeachingForm()
{
    // Stop is a child widget and is deleted later, by the QWidget base, so the filter comes off
    // while the members it reads still exist.
    m_stopButton->removeEventFilter(this);
    // The plot items go first, while this delegate of theirs still lives.
    m_limitItems.reset();
    m_fanItems.reset();
}

// Builds the widgets and layouts without their texts. The retranslateUi call has to stay last,
// because it touches nearly all the widgets created here.
void AreaTeachingForm::setupUi()
{
    setObjectName(QStringLiteral("AreaTeachingForm"));
    resize(304, 346);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(3, 3, 3, 3);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("label"));
    QFont bold = m_titleLabel->font();
    bold.setWeight(QFont::Bold);
    m_titleLabel->setFont(bold);
    layout->addWidget(m_titleLabel);

    m_offsetPanel = new QWidget(this);
    m_offsetPanel->setObjectName(QStringLiteral("offsetPanel"));
    auto *offsetRow = new QHBoxLayout(m_offsetPanel);
    offsetRow->setObjectName(QStringLiteral("horizontalLayout"));
    offsetRow->setContentsMargins(0, 0, 0, 0);
    m_offsetLabel = new QLabel(m_offsetPanel);
    m_offsetLabel->setObjectName(QStringLiteral("label_2"));
    m_offset = new QSpinBox(m_offsetPanel);
    m_offset->setObjectName(QStringLiteral("teachingDistanceOffset"));
    m_offsetUnit = new QLabel(m_offsetPanel);
    m_offsetUnit->setObjectName(QStringLiteral("label_6"));
    offsetRow->addWidget(m_offsetLabel);
    // The stretch of 1 gives the spare width to the spin box and leaves both labels at their own
    // size.
    offsetRow->addWidget(m_offset, 1);
    offsetRow->addWidget(m_offsetUnit);
    layout->addWidget(m_offsetPanel);

    m_verticesAll = new QCheckBox(this);
    m_verticesAll->setObjectName(QStringLiteral("verticesAll"));
    layout->addWidget(m_verticesAll);

    auto *warningRow = new QHBoxLayout;
    warningRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    // A margin of -1 keeps the layout's default on that side.
    warningRow->setContentsMargins(0, 0, -1, -1);
    m_fieldWarning = new QLabel(this);
    m_fieldWarning->setObjectName(QStringLiteral("fieldWarning"));
    m_fieldWarning->setFont(bold);
    m_fieldWarning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    warningRow->addWidget(m_fieldWarning);
    layout->addLayout(warningRow);

    m_coordinateTab = new QTabWidget(this);
    m_coordinateTab->setObjectName(QStringLiteral("coordinateTab"));
    m_coordinateTab->setTabPosition(QTabWidget::South);
    auto *xyPage = new QWidget;
    xyPage->setObjectName(QStringLiteral("tab"));
    m_xyTable = new ControlsTable(xyPage);
    m_xyTable->setObjectName(QStringLiteral("xyTable"));
    tableLayout(xyPage, QStringLiteral("verticalLayout_2"))->addWidget(m_xyTable);
    auto *polarPage = new QWidget;
    polarPage->setObjectName(QStringLiteral("tab_2"));
    m_rthTable = new ControlsTable(polarPage);
    m_rthTable->setObjectName(QStringLiteral("rthTable"));
    tableLayout(polarPage, QStringLiteral("verticalLayout_3"))->addWidget(m_rthTable);
    // The titles are empty for now. retranslateUi sets them by index, 0 for XY and 1 for polar, so
    // the order of these two calls must match it.
    m_coordinateTab->addTab(xyPage, QString());
    m_coordinateTab->addTab(polarPage, QString());
    m_coordinateTab->setCurrentIndex(0);
    layout->addWidget(m_coordinateTab);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttonRow->setContentsMargins(-1, 10, -1, -1);
    m_startButton = teachingButton(this, QStringLiteral("teachingStartButton"),
                                   QStringLiteral(":/icons/record"));
    m_stopButton = teachingButton(this, QStringLiteral("teachingStopButton"),
                                  QStringLiteral(":/icons/stop"));
    buttonRow->addWidget(m_startButton);
    buttonRow->addWidget(m_stopButton);
    layout->addLayout(buttonRow);
    layout->addItem(new QSpacerItem(20, 82, QSizePolicy::Minimum, QSizePolicy::Expanding));
    retranslateUi();
}

void AreaTeachingForm::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_titleLabel->setText(tr("Teaching Control"));
    m_offsetLabel->setText(tr("Offset:"));
    m_offsetUnit->setText(tr("mm"));
    m_verticesAll->setText(tr("Show all points"));
    m_fieldWarning->setText(tr("Teaching is applied to the full field view"));
    m_coordinateTab->setTabText(0, tr("Controls XY"));
    m_coordinateTab->setTabText(1, tr("Controls Polar"));
    m_startButton->setText(tr("Start"));
    m_stopButton->setText(tr("Stop"));
}

void AreaTeachingForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so the texts follow a
    // language chosen at run time.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QGraphicsSelectablePathItem *AreaTeachingForm::fanItem() const
{
    return m_fanItems->outline();
}

bool AreaTeachingForm::showAllPoints() const
{
    return m_verticesAll->isChecked();
}

// Null detaches the form from its plot. For the plot already set nothing is done, because
// connecting twice would make one undo or redo trigger run twice.
void AreaTeachingForm::setPlotAreaForm(PlotAreaForm *plot)
{
    if (plot == m_plot)
        return;
    if (m_plot)
        disconnect(m_plot, nullptr, this, nullptr);
    m_plot = plot;
    m_limitItems->setPlot(plot);
    m_fanItems->setPlot(plot);
    if (!plot)
        return;
    // The current rotation and flip are taken over at once instead of waiting for the plot to
    // announce a change.
    setSensorRotation(plot->sensorRotation());
    setSensorFlipped(plot->isSensorFlipped());
    connectPlotShapes(plot, this);
    connect(plot, &PlotAreaForm::onTeachingEnabled, this, &AreaTeachingForm::teachingVisibled);
    connect(plot, &PlotAreaForm::onRegionDeleted, this, &AreaTeachingForm::deleteRegion);
    connect(plot, &PlotAreaForm::undoTriggered, this, &AreaTeachingForm::undoRegion);
    connect(plot, &PlotAreaForm::redoTriggered, this, &AreaTeachingForm::redoRegion);
    // updateControls returns early while there is no plot, so the controls are brought up to date
    // now.
    regionChanged();
}

// Hiding also sets the offset to 0, because addScan reads the spin box whether it can be seen or
// not. The spin box clamps the value to its range: with a maximum range of 60, showing it gives 60
// rather than 100.
void AreaTeachingForm::setOffsetVisible(bool visible)
{
    m_offsetPanel->setVisible(visible);
    m_offset->setValue(visible ? ShownOffset : 0);
}

void AreaTeachingForm::setMaxRange(qint64 range)
{
    // A range of 0 or less caps nothing, the offset included.
    const qint64 intMax = std::numeric_limits<int>::max();
    // A spin box works in int, so the 64-bit range is cut to the largest int before the cast. A
    // range of 5000 lets the offset run from 0 to 5000, and an offset above a new, smaller range
    // is lowered to it.
    m_offset->setRange(0, int(range > 0 ? qMin(range, intMax) : intMax));
    if (m_limitRegion)
        m_limitRegion->setMaxRange(double(range));
    m_maxRange = range;
}

// The same minimum goes to m_minRange for the filter in addScan, to both tables and to the limit
// region, so that they all work from one value.
void AreaTeachingForm::setMinRange(qint64 range)
{
    m_minRange = range;
    m_xyTable->setMinSensorRange(double(range));
    m_rthTable->setMinSensorRange(double(range));
    if (m_limitRegion)
        m_limitRegion->setMinRange(double(range));
}

// Scans that arrive while teaching is not running are dropped. Otherwise the scan becomes points,
// is filtered by the offset and the ranges, and is merged with what was gathered before.
void AreaTeachingForm::addScan(const MeasurementResponse &response, QPointF origin)
{
    if (!m_running)
        return;
    const QVector<QPointF> scan = response.toPoints(0, 0, 0, 0, 0);
    // A flagged scan or one of an unusable geometry saw nothing: what was
    // gathered so far stays.
    if (scan.isEmpty())
        return;
    // The pair holds the maximum range first, then the minimum.
    const QVector<QPointF> filtered = filterScan(scan, m_offset->value(), {m_maxRange, m_minRange});
    // An empty list stands for no limit. A region whose distances are all zero is treated the same
    // way, so that an undrawn region does not bound the result. The region is read again for each
    // scan, so an edit counts from the next scan on.
    const QVector<RegionPoint> limit = m_limitRegion && !m_limitRegion->allDistancesZero()
                                           ? m_limitRegion->points()
                                           : QVector<RegionPoint>();
    // The result so far goes in and the new result comes out, so m_data grows out of all the scans
    // since the start. The fan is then drawn from the merged data, not from this scan alone.
    m_data = mergeScan(m_data, filtered, origin, limit, m_maxRange);
    m_fanItems->outline()->setPath(teachingFanPath(m_data, origin));
}

void AreaTeachingForm::setLimitControlsVisible(bool visible)
{
    m_limitItems->setControlsVisible(visible, m_limitRegion ? m_limitRegion->controlCount() : 0);
}

// A second call while teaching runs does nothing, so it cannot clear points already gathered.
void AreaTeachingForm::startTeaching()
{
    if (m_running)
        return;
    m_running = true;
    // Hiding the outline also makes acceptsShapes return false, which keeps drawn shapes from
    // changing the limit region during teaching.
    m_limitItems->outline()->setVisible(false);
    m_limitItems->hideControls();
    QGraphicsSelectablePathItem *fan = m_fanItems->outline();
    fan->setPath(QPainterPath());
    m_data.clear();
    fan->setVisible(true);
    m_startButton->setEnabled(false);
    m_stopButton->setEnabled(true);
    // Stop has to be enabled before this line, since a disabled widget takes no focus. Without the
    // focus on Stop, the focus-out that ends teaching would not come.
    m_stopButton->setFocus(Qt::OtherFocusReason);
    // Sent last, so receivers already find isRunning() true and the data empty.
    emit teachingStarted();
}

// Reached by pressing Stop, by Stop losing the focus and by hiding the form. When teaching is not
// running, only the two buttons are set back.
void AreaTeachingForm::stopTeaching()
{
    // Cleared first: disabling Stop moves the focus away from it, and that
    // focus-out must not stop a second time.
    const bool wasRunning = std::exchange(m_running, false);
    m_stopButton->setEnabled(false);
    if (wasRunning) {
        // The points leave m_data before the signals go out, so teachingData() is already empty
        // for a receiver, which has to take them from teachingDataReady. When nothing was
        // gathered, only teachingStoped is sent.
        const QVector<QPointF> data = std::exchange(m_data, QVector<QPointF>());
        // A receiver may delete this form in answer to either signal. The guarded pointer then
        // turns null and the members below are left alone.
        const QPointer<AreaTeachingForm> self(this);
        emit teachingStoped();
        if (self && !data.isEmpty())
            emit teachingDataReady(data);
        if (!self)
            return;
        m_fanItems->outline()->setVisible(false);
        m_limitItems->outline()->setVisible(false);
        m_limitItems->hideControls();
    }
    m_startButton->setEnabled(true);
}

bool AreaTeachingForm::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched, not consumed: the button still handles its own focus change.
    if (watched == m_stopButton && event->type() == QEvent::FocusOut && m_running)
        stopTeaching();
    return QWidget::eventFilter(watched, event);
}

void AreaTeachingForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Spontaneous hide events come from the window system, for example when the window is
    // minimised, and let teaching go on. A hide from within the program, such as a change to
    // another tab, ends it.
    if (!event->spontaneous())
        stopTeaching();
}

void AreaTeachingForm::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    m_limitItems->outline()->setVisible(active);
    setLimitControlsVisible(active);
    emit activeChanged(active);
    // Comes after activeChanged, so that the history begins only when the receivers of the signal
    // have done their part.
    if (active)
        m_undo->resetHistory();
}

void AreaTeachingForm::regionChanged()
{
    updateRegionPath();
    updateControls();
}

void AreaTeachingForm::updateWarning()
{
    // The same test as in addScan: the warning stands for scans being merged without a limit
    // region.
    m_fieldWarning->setVisible(!m_limitRegion || m_limitRegion->allDistancesZero());
}

void AreaTeachingForm::updateRegionPath()
{
    if (!m_limitRegion)
        return;
    QGraphicsSelectablePathItem *outline = m_limitItems->outline();
    QPen pen(Qt::black);
    // A cosmetic pen keeps its width on the screen at any zoom of the plot.
    pen.setCosmetic(true);
    outline->setPen(pen);
    QColor fill(Qt::cyan);
    fill.setAlpha(50);
    outline->setBrush(QBrush(fill, Qt::SolidPattern));
    outline->setPath(m_limitRegion->path());
}

void AreaTeachingForm::updateControls()
{
    // Without a region, a region type or a plot, the control items stay as they were.
    if (!m_limitRegion || !m_limitRegion->regionType() || !m_plot)
        return;
    m_limitItems->updateControls(*m_limitRegion, m_active);
}

void AreaTeachingForm::regionControlPlaced(int id)
{
    Q_UNUSED(id)
    if (!m_limitRegion)
        return;
    // The end of a drag concerns the whole region, so the id is not needed. acceptedPosition
    // itself refreshes only the outline, and the controls are brought in line here.
    finishControlDrag(*m_limitRegion);
    updateRegionPath();
    updateControls();
}

// The control's id serves as the row in both tables, so the selection is the same on either tab
// page.
void AreaTeachingForm::controlSelectionChanged(int id)
{
    m_xyTable->selectRow(id);
    m_rthTable->selectRow(id);
    if (m_limitRegion)
        m_limitRegion->selectControl(id);
}

void AreaTeachingForm::controlDeleted(int id)
{
    if (!m_limitRegion || id < 0)
        return;
    // A removal runs between beginUpdate and endUpdate, which have to stay paired.
    m_limitRegion->beginUpdate();
    m_limitRegion->removeControl(id);
    m_limitRegion->endUpdate();
}

// Kept here besides the tables, because the line, square and circle slots pass m_rotation and
// m_flipped along with each edit.
void AreaTeachingForm::setSensorRotation(double rotation)
{
    m_rotation = rotation;
    m_xyTable->setRotation(rotation);
    m_rthTable->setRotation(rotation);
}

void AreaTeachingForm::setSensorFlipped(bool state)
{
    m_flipped = state;
    m_xyTable->setFlipped(state);
    m_rthTable->setFlipped(state);
}

void AreaTeachingForm::teachingVisibled(bool isVisibled)
{
    // The region editor switches the Teaching tool.
    Q_UNUSED(isVisibled)
}

bool AreaTeachingForm::acceptsShapes() const
{
    return m_limitRegion && m_active && m_limitItems->outline()->isVisible();
}

// Selecting adds no shape to the region, so the outline is just set back to the region's own path.
void AreaTeachingForm::selectObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt,
                                         QPointF endPt)
{
    Q_UNUSED(type)
    Q_UNUSED(startPt)
    Q_UNUSED(endPt)
    if (m_limitRegion)
        m_limitItems->outline()->setPath(m_limitRegion->path());
}

void AreaTeachingForm::lineObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt,
                                       QPointF endPt)
{
    if (acceptsShapes())
        editRegionLine(*m_limitRegion, type, startPt, endPt, {m_rotation, m_flipped});
}

void AreaTeachingForm::squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points)
{
    if (acceptsShapes())
        editRegionSquare(*m_limitRegion, type, points, {m_rotation, m_flipped});
}

void AreaTeachingForm::circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt,
                                         QPointF endPt)
{
    if (acceptsShapes())
        editRegionCircle(*m_limitRegion, type, startPt, endPt, {m_rotation, m_flipped});
}

void AreaTeachingForm::arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center,
                                      double radius, double startAngle, double endAngle)
{
    if (acceptsShapes())
        editRegionArc(*m_limitRegion, type, center, radius, startAngle, endAngle);
}

// Acts only while the form is active and on screen, as undoRegion and redoRegion do, so a plot
// command given while another tab is in front leaves this region alone. The region object stays
// and only its points are reset.
void AreaTeachingForm::deleteRegion()
{
    if (!m_limitRegion || !m_active || !isVisible())
        return;
    m_limitRegion->resetPoints();
    updateControls();
}

void AreaTeachingForm::undoRegion()
{
    if (m_active && isVisible())
        m_undo->undo();
}

void AreaTeachingForm::redoRegion()
{
    if (m_active && isVisible())
        m_undo->redo();
}

// Returns the place the dragged control should take, which may differ from the proposed one. The
// outline is rebuilt only when the drag changed the region.
QPointF AreaTeachingForm::acceptedPosition(int id, QPointF proposed, bool dragging, bool shift,
                                           bool control, bool alt)
{
    const ControlDrag drag
        = dragRegionControl(m_limitRegion, id, proposed, dragging, shift, control, alt);
    if (drag.regionMoved)
        updateRegionPath();
    return drag.position;
}
