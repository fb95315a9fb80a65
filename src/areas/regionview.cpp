/*
 * Shows one region for editing: its outline and controls on the plot, point tables, parameters and
 * teaching. showRegion binds the region, and regionChanged is the common refresh that redraws the
 * outline, updates the controls and lets teachingVisibled settle what is visible. Edits go to the
 * region: drawn shapes through acceptsShapes and the region edit functions, drags through
 * acceptedPosition, taught contours through teachingDataReady. m_region, the plot, the sensor
 * posture and the visibility box are state these paths share; the enabled state and teaching
 * decide whether shapes are taken.
 */
#include "regionview.h"

#include "areateachingform.h"
#include "controlstable.h"
#include "labeltext.h"
#include "plotareaform.h"
#include "plotshapeconnections.h"
#include "prompts.h"
#include "qgraphicsselectablepathitem.h"
#include "regionedits.h"
#include "regionobject.h"
#include "regionparametersview.h"
#include "regionplotitems.h"
#include "spinboxdelegate.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainterPath>
#include <QPalette>
#include <QPen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// These indices follow the order of the addTab calls in buildControlsTabs; a tab put in between
// has to change them too.
constexpr int CoordinatesTab = 0;
constexpr int TeachingTab = 1;
// The stacking order of muting outlines on the plot, over the other regions.
constexpr qreal MutingLayer = 1;
constexpr int SkipCountLines = 4;

// A range in whole millimetres, truncated toward zero; not a number as 0.
qint64 truncatedRange(double range)
{
    if (std::isnan(range))
        return 0;
    // Half the maximum is used because the full one, 2^63 - 1, becomes 2^63 as a double, which no
    // longer fits qint64. The half becomes 2^62 and converts back.
    const double limit = double(std::numeric_limits<qint64>::max() / 2);
    return qint64(std::trunc(qBound(-limit, range, limit)));
}

int truncatedInt(double range)
{
    // The bound is applied in 64 bits and the narrowing comes last: 1999.9 gives 1999 and
    // 3000000000 gives 2147483647.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), truncatedRange(range),
                              std::numeric_limits<int>::max()));
}

QLabel *redLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, Qt::red);
        palette.setColor(group, QPalette::Text, Qt::red);
        palette.setColor(group, QPalette::ButtonText, Qt::red);
    }
    label->setPalette(palette);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QToolButton *clipboardButton(QWidget *parent, const QString &name, const QString &icon)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    return button;
}

void setUpTable(ControlsTable *table)
{
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setColumnWidth(0, 70);
}

} // namespace

// The control items get this view as their delegate, so acceptedPosition decides where a dragged
// control goes. The connections are made after setupUi, as they need the widgets built there.
RegionView::RegionView(QWidget *parent)
    : QWidget(parent), m_items(std::make_unique<RegionPlotItems>(this))
{
    m_visibilityBox = new QCheckBox(this);
    m_visibilityBox->setObjectName(QStringLiteral("visibilityBox"));
    setupUi();
    m_visibilityBox->hide();
    m_visibilityBox->setCheckable(true);
    m_visibilityBox->setChecked(true);
    connect(m_visibilityBox, &QCheckBox::toggled, this, &RegionView::visibleStateChecked);
    m_controls->setTabEnabled(TeachingTab, false);

    connect(m_teaching, &AreaTeachingForm::teachingStarted, this, &RegionView::startTeaching);
    connect(m_teaching, &AreaTeachingForm::teachingStoped, this, &RegionView::stopTeaching);
    connect(m_teaching, &AreaTeachingForm::teachingDataReady, this, &RegionView::teachingDataReady);
    connect(m_items->outline(), &QGraphicsSelectablePathItem::clicked, this,
            &RegionView::regionClicked);
    connect(m_items.get(), &RegionPlotItems::controlSelected, this,
            &RegionView::controlSelectionChanged);
    connect(m_items.get(), &RegionPlotItems::controlDeleted, this, &RegionView::controlDeleted);
    connect(m_items.get(), &RegionPlotItems::controlPlaced, this, &RegionView::regionControlPlaced);

    // The edit goes straight into the region. regionChanged blocks this signal while it loads the
    // box, so a shown value is not written back.
    connect(m_tolerance, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int value) {
        if (m_region)
            m_region->setTolerance(value);
    });
    // The row index itself is stored as the region's response time, so the order of the two
    // entries must stay as it is.
    connect(m_responseTime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                if (m_region)
                    m_region->setResponseTime(index);
            });

    m_xyTable->setCoordinateType(ControlsTableModel::CartesianCoordinate);
    m_rthTable->setCoordinateType(ControlsTableModel::PolarCoordinate);
    for (ControlsTable *table : {m_xyTable, m_rthTable}) {
        setUpTable(table);
        connect(table, &ControlsTable::keyPressed, this, &RegionView::pointTableKeyPressed);
        connect(table, QOverload<int, int>::of(&ControlsTable::rowsInserted), this,
                &RegionView::pointsTableChanged);
        connect(table, &ControlsTable::cellActivated, this, &RegionView::pointsTableSelected);
    }
    connect(m_pasteButton, &QToolButton::clicked, this, &RegionView::pasteFromClipBoard);
    connect(m_copyButton, &QToolButton::clicked, this, &RegionView::copyToClipboard);
    connect(m_controls, &QTabWidget::currentChanged, this, &RegionView::updateClipboardButtons);
    connect(m_parameters, &RegionParametersView::rowsChanged, this,
            &RegionView::updateParametersVisibility);
    updateTexts();
    m_referenceParameters->hide();
}

RegionView::~RegionView()
{
    // The outline and its control items leave the plot while this delegate
    // of theirs still lives.
    m_items.reset();
}

void RegionView::setupUi()
{
    setObjectName(QStringLiteral("RegionView"));
    resize(261, 310);
    setMinimumHeight(300);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(5);
    // Narrow margins here and in the tables' tabs leave the point tables
    // their rows in a window of 800 pixels.
    layout->setContentsMargins(4, 4, 4, 4);
    m_parameters = new RegionParametersView(this);
    m_parameters->setObjectName(QStringLiteral("parameters"));
    layout->addWidget(m_parameters);
    layout->addWidget(buildReferenceParameters());
    layout->addWidget(buildClipboardButtons());
    layout->addWidget(buildControlsTabs());
    // This comes last because it writes to labels, buttons and tabs that the build functions
    // create.
    retranslateUi();
}

QWidget *RegionView::buildReferenceParameters()
{
    m_referenceParameters = new QWidget(this);
    m_referenceParameters->setObjectName(QStringLiteral("referenceParameters"));
    auto *column = new QVBoxLayout(m_referenceParameters);
    column->setObjectName(QStringLiteral("verticalLayout_8"));

    auto *toleranceWidget = new QWidget(m_referenceParameters);
    toleranceWidget->setObjectName(QStringLiteral("toleranceWidget"));
    auto *toleranceRow = new QHBoxLayout(toleranceWidget);
    toleranceRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    toleranceRow->setSpacing(5);
    m_toleranceLabel = new QLabel(toleranceWidget);
    m_toleranceLabel->setObjectName(QStringLiteral("label_19"));
    m_tolerance = new QSpinBox(toleranceWidget);
    m_tolerance->setObjectName(QStringLiteral("tolerance"));
    m_tolerance->setRange(RegionObject::MinTolerance, RegionObject::MaxTolerance);
    m_toleranceUnit = new QLabel(toleranceWidget);
    m_toleranceUnit->setObjectName(QStringLiteral("label_21"));
    m_toleranceRange = redLabel(toleranceWidget, QStringLiteral("label_20"));
    toleranceRow->addWidget(m_toleranceLabel);
    toleranceRow->addWidget(m_tolerance);
    toleranceRow->addWidget(m_toleranceUnit);
    toleranceRow->addWidget(m_toleranceRange);
    column->addWidget(toleranceWidget);

    auto *responseWidget = new QWidget(m_referenceParameters);
    responseWidget->setObjectName(QStringLiteral("responseTimeWidget"));
    auto *responseRow = new QHBoxLayout(responseWidget);
    responseRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_responseTimeLabel = new QLabel(responseWidget);
    m_responseTimeLabel->setObjectName(QStringLiteral("responseTimeLabel"));
    m_responseTime = new QComboBox(responseWidget);
    m_responseTime->setObjectName(QStringLiteral("responseTime"));
    // Two empty entries hold the places that retranslateUi names by index; setItemText does not
    // add missing ones.
    m_responseTime->addItem(QString());
    m_responseTime->addItem(QString());
    responseRow->addWidget(m_responseTimeLabel);
    responseRow->addWidget(m_responseTime);
    column->addWidget(responseWidget);
    return m_referenceParameters;
}

QWidget *RegionView::buildClipboardButtons()
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("widget"));
    auto *layout = new QHBoxLayout(row);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_copyButton = clipboardButton(row, QStringLiteral("copyButton"),
                                   QStringLiteral(":/DrawToolFrame/copy"));
    m_pasteButton = clipboardButton(row, QStringLiteral("pasteButton"),
                                    QStringLiteral(":/DrawToolFrame/paste"));
    layout->addWidget(m_copyButton);
    layout->addWidget(m_pasteButton);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

QWidget *RegionView::buildControlsTabs()
{
    m_controls = new QTabWidget(this);
    m_controls->setObjectName(QStringLiteral("controls"));

    auto *coordinates = new QWidget;
    coordinates->setObjectName(QStringLiteral("tab"));
    auto *coordinatesLayout = new QVBoxLayout(coordinates);
    coordinatesLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    coordinatesLayout->setContentsMargins(2, 2, 2, 2);
    m_tableTabs = new QTabWidget(coordinates);
    m_tableTabs->setObjectName(QStringLiteral("tabWidget"));
    m_tableTabs->setTabPosition(QTabWidget::South);
    auto *cartesian = new QWidget;
    cartesian->setObjectName(QStringLiteral("cartesian"));
    m_xyTable = new ControlsTable(cartesian);
    m_xyTable->setObjectName(QStringLiteral("xyTable"));
    auto *cartesianLayout = new QVBoxLayout(cartesian);
    cartesianLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    cartesianLayout->setContentsMargins(2, 2, 2, 2);
    cartesianLayout->addWidget(m_xyTable);
    auto *polar = new QWidget;
    polar->setObjectName(QStringLiteral("polar"));
    m_rthTable = new ControlsTable(polar);
    m_rthTable->setObjectName(QStringLiteral("rthTable"));
    auto *polarLayout = new QVBoxLayout(polar);
    polarLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    polarLayout->setContentsMargins(2, 2, 2, 2);
    polarLayout->addWidget(m_rthTable);
    // currentTable reads index 0 as the Cartesian table, so this order matters.
    m_tableTabs->addTab(cartesian, QString());
    m_tableTabs->addTab(polar, QString());
    m_tableTabs->setCurrentIndex(0);
    coordinatesLayout->addWidget(m_tableTabs);

    auto *teaching = new QWidget;
    teaching->setObjectName(QStringLiteral("tab_2"));
    auto *teachingLayout = new QVBoxLayout(teaching);
    teachingLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    m_teachingScroll = new QScrollArea(teaching);
    m_teachingScroll->setObjectName(QStringLiteral("scrollArea_2"));
    m_teachingScroll->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    contents->setGeometry(0, 0, 242, 161);
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    m_teaching = new AreaTeachingForm(contents);
    m_teaching->setObjectName(QStringLiteral("teachingWidget"));
    contentsLayout->addWidget(m_teaching);
    // QScrollArea needs the contents' layout in place before setWidget, or the contents will not
    // show.
    m_teachingScroll->setWidget(contents);
    teachingLayout->addWidget(m_teachingScroll);

    m_controls->addTab(coordinates, QString());
    m_controls->addTab(teaching, QString());
    m_controls->setCurrentIndex(CoordinatesTab);
    return m_controls;
}

void RegionView::retranslateUi()
{
    setWindowTitle(tr("Region Settings"));
    m_toleranceLabel->setText(tr("Tolerance"));
    m_toleranceUnit->setText(tr("[mm]"));
    m_toleranceRange->setText(tr("100-10000 mm"));
    m_responseTimeLabel->setText(tr("Response time"));
    m_responseTime->setItemText(0, tr("1 sec"));
    m_responseTime->setItemText(1, tr("Off response time"));
    m_copyButton->setToolTip(tr("Copy"));
    m_pasteButton->setToolTip(tr("Paste"));
    m_controls->setTabText(CoordinatesTab, tr("Coordinates"));
    m_controls->setTabText(TeachingTab, tr("Teaching"));
    m_tableTabs->setTabText(0, tr("Controls XY"));
    m_tableTabs->setTabText(1, tr("Controls Polar"));
}

void RegionView::updateTexts()
{
    m_visibilityBox->setText(tr("Visibility"));
    QStringList lines;
    for (int n = 0; n < SkipCountLines; ++n) {
        // The factor is the skip count plus one: skip count 0 gives x 1 and skip count 3 gives x
        // 4.
        lines.append(LabelText::labelled(tr("Scan skip count %1").arg(n),
                                         tr("Response time setting x %1").arg(n + 1)));
    }
    const QString tip = tr("Response time of the device will change with the scan skip count "
                           "setting.")
                        + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'))
                        + QStringLiteral("\n\n")
                        + tr("Please note that response time will change to the operating area "
                             "response time when Off response time is selected.");
    m_responseTimeLabel->setToolTip(tip);
    m_responseTime->setToolTip(tip);
}

void RegionView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateTexts();
    } else if (event->type() == QEvent::EnabledChange) {
        // A change of the enabled state ends teaching first; regionChanged then repaints the
        // outline in the colours of the new state and shows or hides the controls.
        if (m_plot)
            m_plot->setTeachingButtonClicked(false);
        regionChanged();
    }
}

// The cast gives null both without a region and for a region that is not a RegionObject. Callers
// test for that before they use the result, and some parts, such as the outline path, work from
// m_region alone.
RegionObject *RegionView::regionObject() const
{
    return qobject_cast<RegionObject *>(m_region.data());
}

bool RegionView::isVisibilityChecked() const
{
    return m_visibilityBox->isChecked();
}

void RegionView::setVisibilityChecked(bool checked)
{
    m_visibilityBox->setChecked(checked);
}

bool RegionView::isTeachingEnabled() const
{
    return m_plot && m_plot->teachingEnabled();
}

// Binds the view to a plot, or to none. The items and the teaching form follow in both cases,
// while the posture and connections are taken over only from a plot that exists.
void RegionView::setPlotAreaForm(PlotAreaForm *plot)
{
    if (plot == m_plot)
        return;
    if (m_plot)
        disconnect(m_plot, nullptr, this, nullptr);
    m_plot = plot;
    m_items->setPlot(plot);
    m_teaching->setPlotAreaForm(plot);
    if (!plot)
        return;
    // This drops all connections from the plot to this view, so it has to come before the ones
    // made below; afterwards none of them is doubled.
    disconnect(plot, nullptr, this, nullptr);
    setSensorRotation(plot->sensorRotation());
    setSensorFlipped(plot->isSensorFlipped());
    connectPlotShapes(plot, this);
    connect(plot, &PlotAreaForm::onTeachingEnabled, this, &RegionView::teachingVisibled);
    connect(plot, &PlotAreaForm::onRegionDeleted, this, &RegionView::onPlotRegionDeleted);
}

// Resets the points, not the region itself. A disabled view or a hidden outline ignores the
// request, which also covers teaching, as teachingVisibled hides the outline.
void RegionView::onPlotRegionDeleted()
{
    RegionObject *region = regionObject();
    if (region && isEnabled() && m_items->outline()->isVisible())
        region->resetPoints();
}

// Setting the shown region again changes nothing, so teaching and the visibility box keep their
// state.
void RegionView::setRegion(AbstractRegionObject *region)
{
    if (region == m_region)
        return;
    showRegion(region);
}

void RegionView::regionDestroyed()
{
    // The region is gone (a muting region when muting is switched off): its
    // outline, tables and parameters go with it, as if none had been set.
    // The pointer to it is already empty, so setRegion(nullptr) would see
    // nothing to do.
    showRegion(nullptr);
}

// Does the whole switch for setRegion and regionDestroyed, without comparing the old and new
// region. m_region is set before the helpers run because updateParametersVisibility, regionObject
// and regionChanged read it. regionChanged comes last, when tables, parameters and ranges already
// belong to the new region.
void RegionView::showRegion(AbstractRegionObject *region)
{
    if (m_region)
        disconnect(m_region, nullptr, this, nullptr);
    m_region = region;
    if (region) {
        connect(region, &QObject::destroyed, this, &RegionView::regionDestroyed);
        connect(region, &AbstractRegionObject::regionChanged, this, &RegionView::regionChanged,
                Qt::UniqueConnection);
        connect(region, &AbstractRegionObject::maxRangeChanged, this, &RegionView::maxRangeChanged);
        connect(region, &AbstractRegionObject::minRangeChanged, this, &RegionView::minRangeChanged);
        RegionObject *object = regionObject();
        if (object)
            connect(object, &RegionObject::onLabelChanged, this, &RegionView::regionLabelChanged);
        m_parameters->setRegionParams(object ? object->parametersManager() : nullptr);
        const bool reference = region->zoneType() == RegionType::ReferenceRegion;
        const bool muting = region->zoneType() == RegionType::MutingRegion;
        updateParametersVisibility();
        m_referenceParameters->setVisible(reference);
        // The range signals tell of later changes, so the present ranges are passed on by hand.
        maxRangeChanged(region->maxRange());
        minRangeChanged(region->minRange());
        m_teaching->setOffsetVisible(!reference);
        m_controls->setTabEnabled(TeachingTab, !muting && isTeachingEnabled());
    } else {
        m_parameters->setRegionParams(nullptr);
        updateParametersVisibility();
    }
    m_xyTable->setRegion(region);
    m_rthTable->setRegion(region);
    if (m_plot)
        m_plot->setTeachingButtonClicked(false);
    // The visibility choice is not carried over from the last region: a newly shown one starts
    // visible.
    m_visibilityBox->setChecked(true);
    regionChanged();
}

// Parameter rows appear for a region that has them, except in reference and muting zones. This
// runs on a switch of region and after rows are rebuilt, since a model change can add the first
// row or remove the last.
void RegionView::updateParametersVisibility()
{
    const RegionType::RegionTypeEnum zone
        = m_region ? m_region->zoneType() : RegionType::UnknownRegion;
    m_parameters->setVisible(m_region && m_parameters->hasRows()
                             && zone != RegionType::ReferenceRegion
                             && zone != RegionType::MutingRegion);
}

void RegionView::maxRangeChanged(double range)
{
    m_teaching->setMaxRange(truncatedRange(range));
}

void RegionView::minRangeChanged(double range)
{
    m_xyTable->setMinSensorRange(range);
    m_rthTable->setMinSensorRange(range);
    m_teaching->setMinRange(truncatedRange(range));
}

// The common refresh after a change of the region or of the enabled state, and after a control is
// placed. Values go from the region into the widgets; nothing is written back to the region.
void RegionView::regionChanged()
{
    if (RegionObject *region = regionObject()) {
        if (isEnabled() && m_plot)
            m_plot->setAreaMaxRange(truncatedInt(region->maxRange()));
        {
            // Without the blocker a tolerance outside the box's limits would come back through
            // valueChanged and overwrite the region with the clamped value.
            const QSignalBlocker toleranceBlocker(m_tolerance);
            m_tolerance->setValue(region->tolerance());
        }
        const QSignalBlocker responseBlocker(m_responseTime);
        m_responseTime->setCurrentIndex(region->responseTime());
    }
    updateRegionPath();
    updateControls();
    // Runs last because it has the final word: with teaching on, it hides the outline and controls
    // that the two calls before may have shown.
    teachingVisibled(isTeachingEnabled());
}

// Rebuilds the look of the outline from the region and the enabled state. It does not touch the
// control items, so it can run in the middle of a drag.
void RegionView::updateRegionPath()
{
    QGraphicsSelectablePathItem *outline = m_items->outline();
    if (m_region) {
        QPen pen(isEnabled() ? Qt::black : Qt::gray);
        pen.setCosmetic(true);
        outline->setPen(pen);
        if (isEnabled()) {
            outline->setBrush(m_region->highlightBrush());
        } else {
            outline->setBrush(m_region->backgroundBrush());
            outline->setGraphicsEffect(nullptr);
        }
        // A muting region is drawn in the muting look over the region it
        // mutes, whose outline it may cover exactly.
        const bool muting = m_region->zoneType() == RegionType::MutingRegion;
        outline->setMutingColour(muting ? m_region->color() : QColor());
        outline->setZValue(muting ? MutingLayer : 0);
        outline->setPath(m_region->zonePath());
    } else {
        // Without a region the outline keeps nothing of the last one, the
        // muting look included.
        outline->setMutingColour(QColor());
        outline->setZValue(0);
        outline->setPath(QPainterPath());
    }
    outline->setVisible(m_region && m_visibilityBox->isChecked());
}

// The Coordinates tab goes with the items, so the tables are closed while the controls are hidden.
// Without a RegionObject the count is 0 and no item changes.
void RegionView::setControlsVisible(bool visible)
{
    const RegionObject *region = regionObject();
    m_items->setControlsVisible(visible, region ? region->controlCount() : 0);
    m_controls->setTabEnabled(CoordinatesTab, visible);
}

void RegionView::updateControls()
{
    RegionObject *region = regionObject();
    if (!m_visibilityBox->isChecked() || !isEnabled() || !region) {
        setControlsVisible(false);
        return;
    }
    // A region type of 0 or a missing plot leaves the items as they are.
    if (!region->regionType() || !m_plot)
        return;
    m_items->updateControls(*region, isEnabled());
}

// Switches between teaching and coordinates. When teaching is on for an enabled view of a
// non-muting region, outline and controls are hidden and the teaching form becomes active; in the
// other cases the Coordinates tab comes to the front and the form is made inactive. Without a
// region nothing is switched.
void RegionView::teachingVisibled(bool isVisibled)
{
    if (!m_region)
        return;
    const bool muting = m_region->zoneType() == RegionType::MutingRegion;
    if (isVisibled && !muting && isEnabled()) {
        setControlsVisible(false);
        m_items->outline()->setVisible(false);
        m_controls->setTabEnabled(TeachingTab, true);
        m_controls->setCurrentIndex(TeachingTab);
        m_teaching->setActive(true);
        return;
    }
    const bool checked = m_visibilityBox->isChecked();
    setControlsVisible(checked && isEnabled() && !isVisibled);
    m_items->outline()->setVisible(checked && !isVisibled);
    m_controls->setTabEnabled(TeachingTab, false);
    m_controls->setCurrentIndex(CoordinatesTab);
    m_teaching->setActive(false);
    // Other regions have returned above, so teaching on in an enabled view means a muting region
    // here. The call is queued so that the button changes after the present call chain, which may
    // be the plot's own signal, has ended.
    if (isVisibled && isEnabled() && m_plot) {
        // A muting region is not taught: the tool goes off again.
        QMetaObject::invokeMethod(m_plot, "setTeachingButtonClicked", Qt::QueuedConnection,
                                  Q_ARG(bool, false));
    }
}

void RegionView::measurementReady(MeasurementResponse response)
{
    if (m_region)
        m_teaching->addScan(response, QPointF(0, 0));
}

// The rotation is kept for converting drawn shapes and handed to both tables. The region's own
// points are unchanged, since they stay in the scanner frame.
void RegionView::setSensorRotation(double rotation)
{
    m_rotation = rotation;
    m_xyTable->setRotation(rotation);
    m_rthTable->setRotation(rotation);
}

void RegionView::setSensorFlipped(bool state)
{
    m_flipped = state;
    m_xyTable->setFlipped(state);
    m_rthTable->setFlipped(state);
}

// Ends the drag that acceptedPosition carried out, then refreshes, so the item lands on the
// position its control has in the region.
void RegionView::regionControlPlaced(int id)
{
    Q_UNUSED(id)
    RegionObject *region = regionObject();
    if (!region)
        return;
    finishControlDrag(*region);
    regionChanged();
}

// Both tables follow the item picked on the plot. selectControl has to come before the drag moves
// the control, as moveControl works from the state taken there.
void RegionView::controlSelectionChanged(int id)
{
    m_xyTable->selectRow(id);
    m_rthTable->selectRow(id);
    if (RegionObject *region = regionObject())
        region->selectControl(id);
}

// The removal is wrapped in an update so that it counts as one change. A negative id is ignored.
void RegionView::controlDeleted(int id)
{
    RegionObject *region = regionObject();
    if (!region || id < 0)
        return;
    region->beginUpdate();
    region->removeControl(id);
    region->endUpdate();
}

void RegionView::pointsTableChanged(int first, int last)
{
    Q_UNUSED(first)
    Q_UNUSED(last)
}

// Leads from a table row back to the plot: the item with the row's index becomes the one selected.
// A row beyond the items made so far is ignored.
void RegionView::pointsTableSelected(int row, int column)
{
    Q_UNUSED(column)
    if (row >= 0 && row < m_items->itemCount())
        m_items->selectOnly(row);
}

void RegionView::pointTableKeyPressed(Qt::Key key)
{
    Q_UNUSED(key)
}

void RegionView::regionClicked() {}

void RegionView::startTeaching() {}

void RegionView::stopTeaching()
{
    if (m_plot)
        m_plot->setTeachingButtonClicked(false);
}

// A contour with too few points leaves the region as it was; the result of applyTaughtPoints is
// not used here. With showAllPoints, points at distance 0 still do not become controls.
void RegionView::teachingDataReady(QVector<QPointF> points)
{
    if (RegionObject *region = regionObject())
        applyTaughtPoints(*region, points, m_teaching->showAllPoints());
}

// The handlers below dereference regionObject() on the strength of this check, so the test for
// null must stay in it. A hidden outline refuses shapes too, which is the case while teaching is
// active.
bool RegionView::acceptsShapes() const
{
    return regionObject() && isEnabled() && m_items->outline()->isVisible();
}

void RegionView::selectObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt,
                                   QPointF endPt)
{
    Q_UNUSED(type)
    Q_UNUSED(startPt)
    Q_UNUSED(endPt)
    if (acceptsShapes())
        m_items->outline()->setPath(m_region->zonePath());
}

void RegionView::lineObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt, QPointF endPt)
{
    if (acceptsShapes())
        editRegionLine(*regionObject(), type, startPt, endPt, {m_rotation, m_flipped});
}

void RegionView::squareObjectDrawn(DrawToolFrame::OperationType type, QVector<QPointF> points)
{
    if (acceptsShapes())
        editRegionSquare(*regionObject(), type, points, {m_rotation, m_flipped});
}

void RegionView::circleObjectDrawn(DrawToolFrame::OperationType type, QPointF startPt,
                                   QPointF endPt)
{
    if (acceptsShapes())
        editRegionCircle(*regionObject(), type, startPt, endPt, {m_rotation, m_flipped});
}

// An arc is passed without the posture, so the sensor rotation and flip do not affect it.
void RegionView::arcObjectDrawn(DrawToolFrame::OperationType type, QPointF center, double radius,
                                double startAngle, double endAngle)
{
    if (acceptsShapes())
        editRegionArc(*regionObject(), type, center, radius, startAngle, endAngle);
}

ControlsTable *RegionView::currentTable() const
{
    return m_tableTabs->currentIndex() == 0 ? m_xyTable : m_rthTable;
}

// Both buttons are off while the Teaching tab is current, as there is no table to copy from or
// paste into.
void RegionView::updateClipboardButtons()
{
    const bool coordinates = m_controls->currentIndex() == CoordinatesTab;
    m_copyButton->setEnabled(coordinates);
    m_pasteButton->setEnabled(coordinates);
}

// The button is off while pending events run, so a second click cannot start another copy inside
// the first. Those events may delete this view, hence the QPointer check before a member is used,
// and may change the tab, hence the check of the index after them.
void RegionView::copyToClipboard()
{
    m_copyButton->setEnabled(false);
    const QPointer<RegionView> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;
    if (m_controls->currentIndex() == CoordinatesTab)
        currentTable()->copy();
    m_copyButton->setEnabled(true);
}

// Guards itself the way copyToClipboard does. paste() returning false leads to the warning, and
// the view is checked once more after it, since the view may be gone by the time the message is
// closed.
void RegionView::pasteFromClipBoard()
{
    m_pasteButton->setEnabled(false);
    const QPointer<RegionView> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;
    if (m_controls->currentIndex() == CoordinatesTab && !currentTable()->paste()) {
        prompts().warning(this, QCoreApplication::applicationName(),
                          tr("Unsupported characters copied in the system clipboard are reset "
                             "to 0."));
        if (!self)
            return;
    }
    m_pasteButton->setEnabled(true);
}

// Asked by a control item where it may go; the answer is the snapped position. When the region's
// point moved too, the outline is redrawn at once so it follows the drag. Without a RegionObject
// the proposed position comes back unchanged.
QPointF RegionView::acceptedPosition(int id, QPointF proposed, bool dragging, bool shift,
                                     bool control, bool alt)
{
    const ControlDrag drag
        = dragRegionControl(regionObject(), id, proposed, dragging, shift, control, alt);
    if (drag.regionMoved)
        updateRegionPath();
    return drag.position;
}
