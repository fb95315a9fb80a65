/*
 * Puts the canvas, the drawing tools and the control strip below them into one widget and passes
 * signals between them and the owner. Shapes from the drawing tools and from the tool bar meet in
 * the same slots, which add the current operation type and emit them onward. Rotation and flip are
 * applied to the plot frame and to every item registered through addItem. Where a control mirrors
 * a value of the view, its signals are blocked during the update, so that a change does not come
 * back as a new request.
 */
#include "plotareaform.h"

#include "plotresources.h"

#include "canvasgrid.h"
#include "canvasimagefile.h"
#include "plotframe.h"
#include "prompts.h"
#include "regionname.h"
#include "savefailure.h"
#include "scene.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDial>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The overlay's side: a 10 pixel inset plus the 100 pixel label placed in it by setupUi.
constexpr int ContaminationSide = 110;
constexpr int ControlButtonSide = 32;
constexpr int ControlIconSide = 20;

QToolButton *controlButton(const QString &name, const QIcon &icon, bool checkable)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(icon);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    button->setMaximumSize(ControlButtonSide, ControlButtonSide);
    button->setIconSize(QSize(ControlIconSide, ControlIconSide));
    return button;
}

// An icon showing one picture while off and another while on.
QIcon twoStateIcon(const QString &off, const QString &on)
{
    QIcon icon;
    icon.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    return icon;
}

QLabel *plainLabel(const QString &name)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    QFont font = label->font();
    // Bold is switched off explicitly because the readout labels sit in a group box with a bold
    // font, which they would otherwise inherit.
    font.setBold(false);
    label->setFont(font);
    return label;
}

QLabel *swatch(const QString &name, const QString &style)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setFixedSize(20, 20);
    label->setFrameShape(QFrame::Box);
    label->setStyleSheet(style);
    return label;
}

} // namespace

PlotAreaForm::PlotAreaForm(QWidget *parent) : QWidget(parent)
{
    // Has to run before setupUi, whose buttons load their icons from resource paths.
    initPlotResources();
    setupUi();
    m_pauseButton->hide();
    m_detectionLegend->hide();
    // Set before the slider is connected further down, so the change of range cannot reach the
    // view as a zoom request.
    m_zoomSlider->setMaximum(MaxSliderLevel);
    // The tool bar is connected only at the end of the constructor, so this check does not run
    // addOperation.
    m_drawFrame->setAddChecked(true);

    connectPlotFrame();
    // Dial and spin box both lead to setSensorRotation, which updates the two of them with signals
    // blocked, so neither sets off the other.
    connect(m_rotationDial, &QDial::valueChanged, this,
            [this](int value) { setSensorRotation(value); });
    connect(m_rotationSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &PlotAreaForm::setSensorRotation);
    connect(m_flipButton, &QToolButton::toggled, this, &PlotAreaForm::setSensorFlipped);
    setPauseToolTip();
    // Checked means paused, hence the inverted value in plotActive. The tooltip depends on the
    // same state and is renewed first.
    connect(m_pauseButton, &QToolButton::toggled, this, [this](bool on) {
        setPauseToolTip();
        emit plotActive(!on);
    });
    connect(m_zoomInButton, &QToolButton::clicked, this, &PlotAreaForm::zoomIn);
    connect(m_zoomOutButton, &QToolButton::clicked, this, &PlotAreaForm::zoomOut);
    connect(m_zoomFitButton, &QToolButton::clicked, this, &PlotAreaForm::zoomFit);
    connect(m_zoomSlider, &QSlider::valueChanged, this, &PlotAreaForm::zoomValueChanged);

    for (DrawingObject *tool : std::initializer_list<DrawingObject *>{
             &m_circleTool, &m_lineTool, &m_multiLineTool, &m_squareTool})
        m_plotFrame->addDrawingObject(tool);
    // The single-line and multi-line tools share one slot, so a chain of lines reaches the owner
    // as a series of single lines.
    connect(&m_lineTool, &DrawingObjectLine::onLineDrawn, this, &PlotAreaForm::lineDrawn);
    connect(&m_multiLineTool, &DrawingObjectMultiLine::onLineDrawn, this, &PlotAreaForm::lineDrawn);
    connect(&m_squareTool, &DrawingObjectSquare::onSquareDrawn, this, &PlotAreaForm::squareDrawn);
    connect(&m_circleTool, &DrawingObjectCircle::onCircleDrawn, this, &PlotAreaForm::circleDrawn);

    connectDrawFrame();
    m_contamiWidget->hide();
}

PlotAreaForm::~PlotAreaForm() = default;

// Creates the widgets and layouts. The build helpers return widgets without a parent; adding them
// to a layout gives them one. They also fill the member pointers that retranslateUi and the
// constructor's connections use, so both have to come later.
void PlotAreaForm::setupUi()
{
    setObjectName(QStringLiteral("PlotAreaForm"));
    resize(929, 346);
    setMinimumSize(600, 0);
    // With the Ignored policy the width hint of the content does not count: the form takes the
    // width it is given, down to its minimum.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *canvasRow = new QHBoxLayout;
    canvasRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    canvasRow->setSpacing(0);
    auto *plot = new PlotFrame(this);
    plot->setObjectName(QStringLiteral("plotWidget"));
    QSizePolicy plotPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plotPolicy.setVerticalStretch(1);
    plot->setSizePolicy(plotPolicy);
    // The canvas takes the free width; the tool bar keeps its own.
    canvasRow->addWidget(plot, 1);
    auto *tools = new DrawToolFrame(this);
    tools->setObjectName(QStringLiteral("drawFrame"));
    tools->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    canvasRow->addWidget(tools);
    outer->addLayout(canvasRow, 1);
    // The frames are reached through these members from here on. Many methods test them for null
    // first and then do nothing or return a neutral value.
    m_plotFrame = plot;
    m_drawFrame = tools;

    // The contamination picture floats over the canvas's top-left corner.
    m_contamiWidget = new QWidget(plot);
    m_contamiWidget->setObjectName(QStringLiteral("contamiWidget"));
    m_contamiWidget->setGeometry(0, 0, ContaminationSide, ContaminationSide);
    m_contamiLabel = new QLabel(m_contamiWidget);
    m_contamiLabel->setObjectName(QStringLiteral("contamiLabel"));
    m_contamiLabel->setGeometry(10, 10, 100, 100);
    m_contamiLabel->setMinimumSize(100, 100);
    m_contamiLabel->setAutoFillBackground(false);
    m_contamiLabel->setFrameShadow(QFrame::Plain);
    m_contamiLabel->setMargin(0);

    auto *controls = new QHBoxLayout;
    controls->setObjectName(QStringLiteral("horizontalLayout_3"));
    controls->setSpacing(0);
    controls->addWidget(buildLegend());
    controls->addWidget(buildMousePosition());
    // An empty label that expands takes the spare width and pushes the controls after it to the
    // right edge.
    auto *filler = new QLabel;
    filler->setObjectName(QStringLiteral("label"));
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    controls->addWidget(filler);
    m_pauseButton = controlButton(
        QStringLiteral("pauseButton"),
        twoStateIcon(QStringLiteral(":/PlotWidget/play"), QStringLiteral(":/PlotWidget/pause")),
        true);
    m_pauseButton->setEnabled(false);
    controls->addWidget(m_pauseButton);
    controls->addWidget(buildPosture());
    controls->addWidget(buildZoomControls());
    outer->addLayout(controls);
    // Needs all the widgets built above, because it sets texts on the legend, the readouts and the
    // buttons.
    retranslateUi();
    // Qt finds child widgets by object name here and connects slots named on_name_signal to them,
    // so the names must be set before this call.
    QMetaObject::connectSlotsByName(this);
}

QWidget *PlotAreaForm::buildLegend()
{
    m_detectionLegend = new QFrame;
    m_detectionLegend->setObjectName(QStringLiteral("detectionLegend"));
    m_detectionLegend->setMinimumHeight(60);
    m_detectionLegend->setFrameShape(QFrame::Box);
    m_detectionLegend->setFrameShadow(QFrame::Plain);
    m_detectionLegend->setLineWidth(1);
    auto *grid = new QGridLayout(m_detectionLegend);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    struct Entry
    {
        const char *swatch;
        const char *colour;
        const char *title;
    };
    // The order matters: retranslateUi gives the entry at index i the name of protection region i
    // + 1.
    const Entry entries[] = {
        {"protect1Color", "background-color: rgb(0, 0, 255);", "protect1Title"},
        {"protect2Color", "background-color: rgb(0, 255, 0);", "protect2Title"},
        {"protect3Color", "background-color: rgb(0, 255, 255);", "label_2"},
        {"label_3", "background-color: rgb(255, 0, 255);", "label_4"},
        {"label_5", "background-color: rgb(0, 0, 128);", "label_6"},
    };
    // Four entries fit in a row, each taking a column for the swatch and one for the title. Index
    // 3 lands in row 0, columns 6 and 7; index 4 starts row 1 at column 0.
    for (int i = 0; i < 5; ++i) {
        const int row = i / 4;
        const int column = (i % 4) * 2;
        grid->addWidget(swatch(QLatin1String(entries[i].swatch), QLatin1String(entries[i].colour)),
                        row, column);
        QLabel *title = plainLabel(QLatin1String(entries[i].title));
        grid->addWidget(title, row, column + 1);
        m_legendTitles.append(title);
    }
    return m_detectionLegend;
}

QWidget *PlotAreaForm::buildMousePosition()
{
    m_mousePosGroup = new QGroupBox;
    m_mousePosGroup->setObjectName(QStringLiteral("mousePosGroup"));
    m_mousePosGroup->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The bold font is meant for the group's title; the labels inside switch it off for
    // themselves.
    QFont bold = m_mousePosGroup->font();
    bold.setBold(true);
    m_mousePosGroup->setFont(bold);
    auto *groupLayout = new QVBoxLayout(m_mousePosGroup);
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("frame"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    groupLayout->addWidget(panel);
    auto *grid = new QGridLayout(panel);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    m_xLabel = plainLabel(QStringLiteral("x_mm"));
    m_yLabel = plainLabel(QStringLiteral("y_mm"));
    m_radiusLabel = plainLabel(QStringLiteral("radius_mm"));
    m_angleLabel = plainLabel(QStringLiteral("angle_deg"));
    m_stepLabel = plainLabel(QStringLiteral("step"));
    grid->addWidget(m_xLabel, 0, 0);
    grid->addWidget(m_yLabel, 0, 1);
    grid->addWidget(m_radiusLabel, 1, 0);
    grid->addWidget(m_angleLabel, 1, 1);
    grid->addWidget(m_stepLabel, 2, 0, 1, 2);
    return m_mousePosGroup;
}

QWidget *PlotAreaForm::buildPosture()
{
    m_sensorPosturePanel = new QWidget;
    m_sensorPosturePanel->setObjectName(QStringLiteral("sensorPosturePanel"));
    m_sensorPosturePanel->setFixedWidth(150);
    auto *layout = new QHBoxLayout(m_sensorPosturePanel);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rotationDial = new QDial;
    m_rotationDial->setObjectName(QStringLiteral("sensorRotationDial"));
    // The dial knows whole degrees only and wraps from 359 to 0. The spin box next to it carries
    // the hundredths, up to 359.99.
    m_rotationDial->setRange(0, 359);
    m_rotationDial->setInvertedAppearance(true);
    m_rotationDial->setWrapping(true);
    m_rotationSpin = new QDoubleSpinBox;
    m_rotationSpin->setObjectName(QStringLiteral("sensorRotationSpin"));
    m_rotationSpin->setRange(0, 359.99);
    m_rotationSpin->setSingleStep(1);
    m_rotationSpin->setDecimals(2);
    m_flipButton = controlButton(QStringLiteral("flipButton"),
                                 twoStateIcon(QStringLiteral(":/PlotWidget/flip_forward"),
                                              QStringLiteral(":/PlotWidget/flip_backward")),
                                 true);
    layout->addWidget(m_rotationDial);
    layout->addWidget(m_rotationSpin);
    layout->addWidget(m_flipButton);
    return m_sensorPosturePanel;
}

QWidget *PlotAreaForm::buildZoomControls()
{
    auto *zoom = new QWidget;
    zoom->setObjectName(QStringLiteral("zoomControlWidget"));
    zoom->setMinimumSize(140, 46);
    zoom->setMaximumWidth(200);
    auto *layout = new QHBoxLayout(zoom);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    m_zoomOutButton = controlButton(QStringLiteral("zoomOutButton"),
                                    QIcon(QStringLiteral(":/PlotWidget/zoom_out")), false);
    // Holding the button down repeats the click, so the zoom goes on in steps.
    m_zoomOutButton->setAutoRepeat(true);
    m_zoomSlider = new QSlider(Qt::Horizontal);
    m_zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    m_zoomSlider->setMinimum(1);
    m_zoomSlider->setMinimumWidth(50);
    m_zoomSlider->setMaximumWidth(200);
    m_zoomSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_zoomInButton = controlButton(QStringLiteral("zoomInButton"),
                                   QIcon(QStringLiteral(":/PlotWidget/zoom_in")), false);
    m_zoomInButton->setAutoRepeat(true);
    m_zoomFitButton = controlButton(QStringLiteral("zoomFitButton"),
                                    QIcon(QStringLiteral(":/PlotWidget/fit")), false);
    layout->addWidget(line);
    layout->addWidget(m_zoomOutButton);
    layout->addWidget(m_zoomSlider, 1);
    layout->addWidget(m_zoomInButton);
    layout->addWidget(m_zoomFitButton);
    return zoom;
}

// Sets the texts that depend on the language alone. It runs at the end of setupUi and again at
// each language change. The pause button's tooltip also depends on its state and is set by
// setPauseToolTip.
void PlotAreaForm::retranslateUi()
{
    setWindowTitle(tr("Plot Area"));
    for (int i = 0; i < m_legendTitles.size(); ++i)
        m_legendTitles.at(i)->setText(RegionName::protection(i + 1));
    m_mousePosGroup->setTitle(tr("Mouse position"));
    // The readout texts contain translated captions, so a position on display gives way to the
    // idle texts.
    clearMousePosition();
    m_rotationDial->setToolTip(tr("Canvas rotation"));
    m_rotationSpin->setToolTip(tr("Canvas rotation"));
    m_rotationSpin->setSuffix(tr("°"));
    m_flipButton->setToolTip(tr("Canvas flip"));
    m_zoomOutButton->setToolTip(tr("Zoom out"));
    m_zoomInButton->setToolTip(tr("Zoom in"));
    m_zoomFitButton->setToolTip(tr("Zoom fit"));
}

void PlotAreaForm::setPauseToolTip()
{
    // The tooltip names what the next click will do, not the present state.
    m_pauseButton->setToolTip(m_pauseButton->isChecked() ? tr("Start update") : tr("Pause"));
}

void PlotAreaForm::connectPlotFrame()
{
    PlotFrame *plot = m_plotFrame;
    connect(plot, &PlotFrame::plotMoved, this, &PlotAreaForm::plotMoved);
    // plotClicked exists with one point and with two, so the overload has to be picked by its
    // parameter types. The same holds for performance below.
    connect(plot, QOverload<QPointF>::of(&PlotFrame::plotClicked), this,
            QOverload<QPointF>::of(&PlotAreaForm::plotMouseClicked));
    connect(plot, QOverload<QPointF, QPointF>::of(&PlotFrame::plotClicked), this,
            QOverload<QPointF, QPointF>::of(&PlotAreaForm::plotMouseClicked));
    connect(plot, &PlotFrame::mouseMoved, this, &PlotAreaForm::plotMouseMoved);
    // A position read out stays only while the mouse is over the canvas.
    connect(plot, &PlotFrame::mouseLeft, this, &PlotAreaForm::clearMousePosition);
    connect(plot, QOverload<QString, bool>::of(&PlotFrame::performance), this,
            QOverload<QString, bool>::of(&PlotAreaForm::performance));
    connect(plot, QOverload<QString, int>::of(&PlotFrame::performance), this,
            QOverload<QString, int>::of(&PlotAreaForm::performance));
    connect(plot, QOverload<QString>::of(&PlotFrame::performance), this,
            QOverload<QString>::of(&PlotAreaForm::performance));
    // This is the way back from the view: a zoom made on the canvas moves the slider and is
    // reported to the owner.
    connect(plot, &PlotFrame::zoomChanged, this, &PlotAreaForm::plotZoomUpdated);
}

void PlotAreaForm::connectDrawFrame()
{
    DrawToolFrame *tools = m_drawFrame;
    connect(tools, &DrawToolFrame::undoTriggered, this, &PlotAreaForm::undoTriggered);
    connect(tools, &DrawToolFrame::redoTriggered, this, &PlotAreaForm::redoTriggered);
    connect(tools, &DrawToolFrame::zoneCopied, this, &PlotAreaForm::onRegionCopied);
    connect(tools, &DrawToolFrame::zoneCut, this, &PlotAreaForm::onRegionCut);
    connect(tools, &DrawToolFrame::zonePasted, this, &PlotAreaForm::onRegionPasted);
    connect(tools, &DrawToolFrame::zoneDeleted, this, &PlotAreaForm::onRegionDeleted);
    // Hand and cursor go straight to the plot frame. The drawing tools pass through this form,
    // which also remembers which of them are on.
    connect(tools, &DrawToolFrame::handEnabled, m_plotFrame.data(), &PlotFrame::setDragMode);
    connect(tools, &DrawToolFrame::cursorEnabled, m_plotFrame.data(), &PlotFrame::setSelectionMode);
    connect(tools, &DrawToolFrame::lineEnabled, this, &PlotAreaForm::setLineEnabled);
    connect(tools, &DrawToolFrame::multiLineEnabled, this, &PlotAreaForm::setMultiLineEnabled);
    connect(tools, &DrawToolFrame::squareEnabled, this, &PlotAreaForm::setSquareEnabled);
    connect(tools, &DrawToolFrame::circleEnabled, this, &PlotAreaForm::setCircleEnabled);
    connect(tools, &DrawToolFrame::addOperation, this, &PlotAreaForm::addOperation);
    connect(tools, &DrawToolFrame::removeOperation, this, &PlotAreaForm::removeOperation);
    connect(tools, &DrawToolFrame::teachingOperation, this, &PlotAreaForm::setTeachingType);
    // Shapes from the tool bar enter the same slots as shapes drawn with the mouse, so the owner
    // cannot tell them apart by the signal.
    connect(tools, &DrawToolFrame::lineReady, this, &PlotAreaForm::lineDrawn);
    connect(tools, &DrawToolFrame::squareReady, this, &PlotAreaForm::squareDrawn);
    connect(tools, &DrawToolFrame::circleReady, this, &PlotAreaForm::circleDrawn);
    connect(tools, &DrawToolFrame::arcReady, this, &PlotAreaForm::arcDrawn);
}

PlotFrame *PlotAreaForm::plotFrame() const
{
    return m_plotFrame;
}

DrawToolFrame *PlotAreaForm::drawFrame() const
{
    return m_drawFrame;
}

int PlotAreaForm::zoomLevel() const
{
    return m_plotFrame ? m_plotFrame->zoomLevel() : 0;
}

double PlotAreaForm::sensorRotation() const
{
    return m_plotFrame ? m_plotFrame->sensorRotation() : 0;
}

bool PlotAreaForm::isSensorFlipped() const
{
    // The transform itself is the record of the flip. The exact comparison works because
    // setSensorFlipped builds it from the same whole factors.
    return m_flipTransform == QTransform::fromScale(1, -1);
}

// Drops the registered items that are no longer in the scene and returns a copy of the rest. The
// scene may have lost or deleted an item in the meantime, so a stored pointer is only compared by
// address here and must not be used before this check. Without a scene the list is emptied.
QVector<QGraphicsItem *> PlotAreaForm::liveItems()
{
    Scene *scene = m_plotFrame ? m_plotFrame->scene() : nullptr;
    if (!scene) {
        m_items.clear();
        return m_items;
    }
    const QList<QGraphicsItem *> present = scene->items();
    // A set keeps the lookups quick when the scene holds many items.
    const QSet<QGraphicsItem *> inScene(present.cbegin(), present.cend());
    QVector<QGraphicsItem *> kept;
    for (QGraphicsItem *item : qAsConst(m_items)) {
        if (inScene.contains(item))
            kept.append(item);
    }
    m_items = kept;
    return m_items;
}

void PlotAreaForm::placeItem(QGraphicsItem *item) const
{
    const double rotation = sensorRotation();
    item->setTransform(m_flipTransform);
    // A mirror reverses the sense of turning, and the item's rotation acts before its transform.
    // Turning by 360 minus the angle makes up for that: at 30 degrees a flipped item gets 330 and
    // still appears turned by 30 in the same direction as an unflipped one.
    item->setRotation(isSensorFlipped() ? 360 - rotation : rotation);
}

void PlotAreaForm::placeItems()
{
    for (QGraphicsItem *item : liveItems())
        placeItem(item);
}

void PlotAreaForm::addItem(QGraphicsItem *item)
{
    Scene *scene = m_plotFrame ? m_plotFrame->scene() : nullptr;
    if (!item || !scene)
        return;
    // Placed before it enters the scene, so the item first appears with the current rotation and
    // flip.
    placeItem(item);
    // The list must be pruned before the new item is appended. Afterwards the item would be thrown
    // out again, as it is not in the scene yet.
    liveItems();
    if (!m_items.contains(item))
        m_items.append(item);
    // From here on the scene owns the item.
    scene->addItem(item);
}

// Takes an item out of the scene and the list without deleting it; ownership passes back to the
// caller. A null pointer or an item that is not in this scene is ignored.
void PlotAreaForm::removeGraphicsItem(QGraphicsItem *item)
{
    Scene *scene = m_plotFrame ? m_plotFrame->scene() : nullptr;
    if (!item || !scene || !scene->items().contains(item))
        return;
    scene->removeItem(item);
    m_items.removeAll(item);
}

void PlotAreaForm::screenshotButtonClicked()
{
    const QString suggested
        = CanvasImageFile::suggestedName(QDir::currentPath(), QDateTime::currentDateTime());
    // The dialog appends the suffix itself, so its overwrite question
    // concerns the name that is really written.
    QString name = prompts().saveFileName(this, tr("Save canvas image"), suggested,
                                          tr("Image File (*.png)"), QStringLiteral("png"));
    // An empty name means that no file was chosen, so nothing is written.
    if (name.isEmpty())
        return;
    // Only a name without any suffix gets one: "plan" becomes "plan.png", while "plan.v2" counts
    // as having the suffix "v2" and stays.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".png");
    // The suggestion above starts from the current directory, so the next picture is offered in
    // the same place. The setting holds for the whole process, and it is made even if saving then
    // fails.
    QDir::setCurrent(QFileInfo(name).absolutePath());
    const QPixmap picture = m_plotFrame ? m_plotFrame->grab() : QPixmap();
    SaveFailure failure;
    if (!CanvasImageFile::save(picture, name, &failure))
        prompts().warning(this, QCoreApplication::applicationName(), failure.message(name));
}

void PlotAreaForm::setSensorRotation(double rotation)
{
    // A damaged stored rotation must not poison every item's transform.
    if (!m_plotFrame || !std::isfinite(rotation))
        return;
    // Compared before the frame is updated, since the frame holds the old value. An unchanged
    // rotation is still applied to the widgets and items, but not announced.
    const bool changed = rotation != m_plotFrame->sensorRotation();
    {
        // Unblocked, the dial would call this method again with its whole degrees, and 45.5 would
        // come back as 45. The inner scope ends the blocking before the signal below is emitted.
        const QSignalBlocker dialBlocker(m_rotationDial);
        const QSignalBlocker spinBlocker(m_rotationSpin);
        m_rotationDial->setValue(CanvasGrid::truncated(rotation));
        m_rotationSpin->setValue(rotation);
    }
    // The frame must have the new rotation before placeItems, because placeItem reads it back from
    // there. It gets the full value, while the spin box rounds to two decimals.
    m_plotFrame->setSensorRotation(rotation);
    placeItems();
    if (changed)
        emit sensorRotationChanged(rotation);
}

void PlotAreaForm::setSensorFlipped(bool state)
{
    // Has to be read before the transform changes, as isSensorFlipped looks at that transform.
    const bool changed = state != isSensorFlipped();
    {
        const QSignalBlocker blocker(m_flipButton);
        // Blocked because the button's toggled signal leads back to this method.
        m_flipButton->setChecked(state);
    }
    // Mirrors y and leaves x alone. It must be in place before placeItems, which copies it to each
    // item.
    m_flipTransform = QTransform::fromScale(1, state ? -1 : 1);
    if (m_plotFrame)
        m_plotFrame->setSensorFlipped(state);
    placeItems();
    if (changed)
        emit sensorFlipped(state);
}

void PlotAreaForm::setContaminationActive(bool active)
{
    m_contamiWidget->setVisible(active);
}

void PlotAreaForm::setContaminationIcon(QPixmap image)
{
    // Every scan sets the icon, mostly the one shown already (none).
    if (image.cacheKey() == m_contaminationKey)
        return;
    // Copies of one pixmap share their cache key, while a pixmap made anew gets its own even for
    // the same picture. So the check skips repeated copies, not equal images.
    m_contaminationKey = image.cacheKey();
    // Without a picture the white ground and the frame go as well, so that no empty box covers the
    // canvas.
    if (image.isNull()) {
        m_contamiLabel->setStyleSheet(QString());
        m_contamiLabel->setFrameShape(QFrame::NoFrame);
    } else {
        m_contamiLabel->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        m_contamiLabel->setFrameShape(QFrame::Panel);
    }
    m_contamiLabel->setPixmap(image);
}

void PlotAreaForm::setDrawFrameEnabled(bool enabled)
{
    if (m_drawFrame)
        m_drawFrame->setEnabled(enabled);
    if (m_plotFrame)
        m_plotFrame->setEnabled(enabled);
}

void PlotAreaForm::setAddPtEnabled(bool addEnabled)
{
    m_addPtEnabled = addEnabled;
    m_operationType = DrawToolFrame::AddOperation;
}

void PlotAreaForm::setRemovePtEnabled(bool)
{
    m_operationType = DrawToolFrame::RemoveOperation;
}

void PlotAreaForm::addOperation(bool toggled)
{
    setAddPtEnabled(toggled);
}

void PlotAreaForm::removeOperation(bool toggled)
{
    setRemovePtEnabled(toggled);
}

// The type stays in force until it is changed and travels with each finished shape, telling the
// receiver what to do with it.
void PlotAreaForm::setOperationType(DrawToolFrame::OperationType operationType)
{
    m_operationType = operationType;
}

// Switches off the drawing tools whose flags are set. The flags themselves keep their values; they
// change only in the setters of the tools.
void PlotAreaForm::setSelectEnabled(bool selectEnabled)
{
    m_selectEnabled = selectEnabled;
    const std::pair<bool, DrawingObject *> tools[] = {{m_lineEnabled, &m_lineTool},
                                                      {m_multiLineEnabled, &m_multiLineTool},
                                                      {m_circleEnabled, &m_circleTool},
                                                      {m_squareEnabled, &m_squareTool}};
    for (const auto &tool : tools) {
        if (tool.first)
            tool.second->setEnabled(false);
    }
}

void PlotAreaForm::setLineEnabled(bool lineEnabled)
{
    m_lineEnabled = lineEnabled;
    m_lineTool.setEnabled(lineEnabled);
}

void PlotAreaForm::setMultiLineEnabled(bool multiLineEnabled)
{
    m_multiLineEnabled = multiLineEnabled;
    m_multiLineTool.setEnabled(multiLineEnabled);
}

void PlotAreaForm::setSquareEnabled(bool squareEnabled)
{
    m_squareEnabled = squareEnabled;
    m_squareTool.setEnabled(squareEnabled);
}

void PlotAreaForm::setCircleEnabled(bool circleEnabled)
{
    m_circleEnabled = circleEnabled;
    m_circleTool.setEnabled(circleEnabled);
}

// Stores the state silently; setTeachingType stores it and also tells the listeners.
void PlotAreaForm::setTeachingEnabled(bool teachingEnabled)
{
    m_teachingEnabled = teachingEnabled;
}

void PlotAreaForm::setTeachingType(bool toggled)
{
    m_teachingEnabled = toggled;
    emit onTeachingEnabled(toggled);
}

void PlotAreaForm::setTeachingButtonClicked(bool value)
{
    if (m_drawFrame)
        m_drawFrame->setTeachingChecked(value);
}

void PlotAreaForm::setTeachingButtonEnabled(bool enabled)
{
    if (m_drawFrame)
        m_drawFrame->setTeachingButtonEnabled(enabled);
    // Enabling only frees the button. Disabling also ends teaching: the flag is cleared, the
    // listeners are told and the button is unchecked, so that no checked button stays behind
    // disabled.
    if (enabled)
        return;
    m_teachingEnabled = false;
    emit onTeachingEnabled(false);
    if (m_drawFrame)
        m_drawFrame->setTeachingChecked(false);
}

bool PlotAreaForm::isTeachingChecked() const
{
    return m_drawFrame && m_drawFrame->isTeachingChecked();
}

void PlotAreaForm::setAddChecked(bool checked)
{
    if (m_drawFrame)
        m_drawFrame->setAddChecked(checked);
}

void PlotAreaForm::zoomIn()
{
    if (m_plotFrame)
        m_plotFrame->zoomIn(-1);
}

void PlotAreaForm::zoomOut()
{
    if (m_plotFrame)
        m_plotFrame->zoomOut(-1);
}

void PlotAreaForm::zoomFit()
{
    if (m_plotFrame)
        m_plotFrame->zoomFit();
}

void PlotAreaForm::centerView(QPointF point)
{
    if (m_plotFrame)
        m_plotFrame->centerView(point);
}

void PlotAreaForm::setCenterPos(QPointF pt)
{
    if (m_plotFrame)
        m_plotFrame->setCenterPos(pt);
}

void PlotAreaForm::setSensorMaxRange(int range)
{
    if (m_plotFrame)
        m_plotFrame->setSensorMaxRange(range);
}

// The tool bar gets the limit too, so that it and the canvas work with the same range.
void PlotAreaForm::setAreaMaxRange(int range)
{
    if (m_plotFrame)
        m_plotFrame->setAreaMaxRange(range);
    if (m_drawFrame)
        m_drawFrame->setAreaMaxRange(range);
}

void PlotAreaForm::setAreaMinRange(int range)
{
    if (m_plotFrame)
        m_plotFrame->setAreaMinRange(range);
}

void PlotAreaForm::setSensorOpening(int opening)
{
    if (m_plotFrame)
        m_plotFrame->setSensorOpening(opening);
}

void PlotAreaForm::setZoomLevel(int value)
{
    if (m_plotFrame)
        m_plotFrame->setZoomLevel(value);
    // Reports the level that was asked for. A level reported by the plot frame itself goes out
    // through plotZoomUpdated.
    emit zoomLevelChanged(value);
}

void PlotAreaForm::setTotalSteps(int value)
{
    if (m_drawFrame)
        m_drawFrame->setAngleSteps(value);
}

void PlotAreaForm::plotZoomUpdated(int value)
{
    {
        // The slider stops at MaxSliderLevel, but the view may be zoomed in further. Unblocked,
        // the clamped slider value would go to zoomValueChanged and pull the view back to that
        // limit. The signal below carries the true level.
        const QSignalBlocker blocker(m_zoomSlider);
        m_zoomSlider->setValue(value);
    }
    emit zoomLevelChanged(value);
}

// Only passes the slider's value to the view. The owner hears of the change when the plot frame
// reports its zoom.
void PlotAreaForm::zoomValueChanged(int value)
{
    if (m_plotFrame)
        m_plotFrame->setZoomLevel(value);
}

void PlotAreaForm::selectDrawn(QPointF start, QPointF end)
{
    emit onSelectReady(m_operationType, start, end);
}

void PlotAreaForm::lineDrawn(QPointF start, QPointF end)
{
    // The operation type is read when the shape is finished, not when drawing began.
    emit onLineReady(m_operationType, start, end);
}

void PlotAreaForm::squareDrawn(QVector<QPointF> points)
{
    emit onSquareReady(m_operationType, points);
}

void PlotAreaForm::circleDrawn(QPointF start, QPointF end)
{
    emit onCircleReady(m_operationType, start, end);
}

void PlotAreaForm::arcDrawn(QPointF center, double radius, double startAngle, double endAngle)
{
    emit onArcReady(m_operationType, center, radius, startAngle, endAngle);
}

void PlotAreaForm::setXText(const QString &text)
{
    m_xLabel->setText(text);
}

void PlotAreaForm::setYText(const QString &text)
{
    m_yLabel->setText(text);
}

void PlotAreaForm::setRadiusText(const QString &text)
{
    m_radiusLabel->setText(text);
}

void PlotAreaForm::setAngleText(const QString &text)
{
    m_angleLabel->setText(text);
}

void PlotAreaForm::setStepText(const QString &text)
{
    m_stepLabel->setText(text);
}

// Takes a function instead of a list, so that the texts can be asked for again after a change of
// language or font. The list it returns follows the order X, Y, radius, angle, step.
void PlotAreaForm::setReadoutWidestTexts(const std::function<QStringList()> &widestTexts)
{
    m_readoutWidestTexts = widestTexts;
    keepReadoutWidths();
}

// Gives each readout label a minimum width that fits its longest text, so the controls beside it
// do not shift as the mouse moves. Without a function set, the labels keep their natural widths.
void PlotAreaForm::keepReadoutWidths()
{
    if (!m_readoutWidestTexts)
        return;
    const QStringList widest = m_readoutWidestTexts();
    const QStringList idle = idleReadoutTexts();
    const QList<QLabel *> labels{m_xLabel, m_yLabel, m_radiusLabel, m_angleLabel, m_stepLabel};
    for (int i = 0; i < labels.size(); ++i) {
        QLabel *label = labels.at(i);
        // value(i) yields an empty text when the list is too short, so such a label falls back to
        // the width of its idle text.
        label->setMinimumWidth(
            qMax(textWidth(*label, widest.value(i)), textWidth(*label, idle.value(i))));
    }
}

int PlotAreaForm::textWidth(const QLabel &label, const QString &text)
{
    // As the label measures its text for its size hint, and a pixel for the
    // rounding of another text of the same advance.
    const QFontMetrics metrics = label.fontMetrics();
    // The drawn glyphs can reach beyond the advance, or fall short of it, so the larger measure
    // counts.
    const int width
        = qMax(metrics.horizontalAdvance(text),
               metrics.boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text).width());
    // Margin and frame lie on both sides: a text of 80 pixels with margin 2 and frame width 1
    // needs 80 + 1 + 4 + 2 = 87.
    return width + 1 + 2 * label.margin() + 2 * label.frameWidth();
}

// The order must match the label list in keepReadoutWidths and the indexes in clearMousePosition.
QStringList PlotAreaForm::idleReadoutTexts()
{
    return {tr("X : --"), tr("Y : --"), tr("Radius : --"), tr("Angle : --"), tr("Step : --")};
}

void PlotAreaForm::clearMousePosition()
{
    const QStringList idle = idleReadoutTexts();
    m_xLabel->setText(idle.at(0));
    m_yLabel->setText(idle.at(1));
    m_radiusLabel->setText(idle.at(2));
    m_angleLabel->setText(idle.at(3));
    m_stepLabel->setText(idle.at(4));
}

void PlotAreaForm::hideMousePosition()
{
    m_mousePosGroup->hide();
}

void PlotAreaForm::hideSensorPosturePanel()
{
    m_sensorPosturePanel->hide();
}

void PlotAreaForm::hideDrawFrame()
{
    if (m_drawFrame)
        m_drawFrame->hide();
}

void PlotAreaForm::showDetectionLegend()
{
    m_detectionLegend->show();
    // Replaces the minimum width of 600 from setupUi.
    setMinimumWidth(500);
}

void PlotAreaForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Set apart from retranslateUi, which first runs inside setupUi, before the constructor
        // has finished with the button.
        setPauseToolTip();
    }
    // The widths are measured from texts and fonts, so a change of either, or of the style with
    // its frame widths, makes the old ones stale. This comes after the new texts are set.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange)
        keepReadoutWidths();
}
