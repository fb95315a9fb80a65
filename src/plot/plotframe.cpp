/*
 * Hosts a graphics view and its scene in a frame and passes control between them and the
 * surrounding panel. Mouse positions come up from the view in scene coordinates and leave as
 * signals after fixedPosition() has undone the sensor's rotation and flip. Range, opening and
 * rotation setters go the other way: each stores its value and hands the whole geometry to the
 * scene. Zoom requests act on the view, whose level is reported back through zoomChanged.
 */
#include "plotframe.h"

#include "canvascoordinates.h"
#include "canvasgrid.h"
#include "scene.h"

#include <QEvent>
#include <QPen>
#include <QVBoxLayout>

#include <limits>

PlotFrame::PlotFrame(QWidget *parent, GraphicsView::ViewportFactory viewportFactory)
    : QFrame(parent)
{
    m_view = new GraphicsView(this, std::move(viewportFactory));
    connect(m_view, &GraphicsView::plotMoved, this,
            [this](QPointF p) { emit plotMoved(fixedPosition(p)); });
    connect(m_view, QOverload<QPointF>::of(&GraphicsView::mouseReleased), this,
            [this](QPointF p) { emit plotClicked(fixedPosition(p)); });
    connect(
        m_view, QOverload<QPointF, QPointF>::of(&GraphicsView::mouseReleased), this,
        [this](QPointF p1, QPointF p2) { emit plotClicked(fixedPosition(p1), fixedPosition(p2)); });
    connect(m_view, &GraphicsView::mouseMoved, this,
            [this](QPointF p) { emit mouseMoved(p, fixedPosition(p)); });
    connect(m_view, &GraphicsView::zoomChanged, this, &PlotFrame::plotzoomChanged);
    connect(m_view, &GraphicsView::resized, this, &PlotFrame::plotResized);
    connect(m_view, QOverload<QString, bool>::of(&GraphicsView::performance), this,
            QOverload<QString, bool>::of(&PlotFrame::performance));
    connect(m_view, QOverload<QString, int>::of(&GraphicsView::performance), this,
            QOverload<QString, int>::of(&PlotFrame::performance));
    connect(m_view, QOverload<QString>::of(&GraphicsView::performance), this,
            QOverload<QString>::of(&PlotFrame::performance));

    m_scene = new Scene(m_view);
    // Without an index the scene searches its items linearly, but has no tree to update whenever
    // items move.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->setBackgroundBrush(QBrush(m_backgroundColor));
    m_scene->setSceneRect(-m_sensorMaxRange, -m_sensorMaxRange, m_sceneSize, m_sceneSize);
    m_view->setScene(m_scene);

    // The event filter also cancels on FocusOut, so cancelDrawing() may run twice for one loss of
    // focus and has to tolerate that.
    connect(m_view, &GraphicsView::lostFocus, this, &PlotFrame::cancelDrawing);
    connect(m_view, &GraphicsView::lostFocus, this, &PlotFrame::mouseLeft);
    m_view->installEventFilter(this);
    updateSceneGeometry();
    // The scene takes ownership of added items and would delete this member on its own
    // destruction, hence the removal in the destructor.
    m_scene->addItem(&m_selectionLine);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);

    QColor lineColor(Qt::blue);
    lineColor.setAlpha(130);
    QPen pen(lineColor, 3);
    // A cosmetic pen stays 3 pixels wide at every zoom.
    pen.setCosmetic(true);
    m_selectionLine.setPen(pen);
}

PlotFrame::~PlotFrame()
{
    // The selection line is a member: take it out before the scene goes.
    if (m_scene && m_selectionLine.scene() == m_scene)
        m_scene->removeItem(&m_selectionLine);
}

Scene *PlotFrame::scene() const
{
    return m_scene;
}

GraphicsView *PlotFrame::view() const
{
    return m_view;
}

void PlotFrame::addDrawingObject(DrawingObject *tool)
{
    if (m_scene)
        m_scene->addDrawingObject(tool);
}

QPixmap PlotFrame::grab()
{
    return m_view ? m_view->grab() : QPixmap();
}

int PlotFrame::zoomLevel() const
{
    return m_view ? m_view->zoomLevel() : 0;
}

QPointF PlotFrame::fixedPosition(QPointF scenePosition) const
{
    // Rotation is undone before the mirroring, and the order matters. With a quarter turn and the
    // flip set, (100, 0) first lands on the y axis and then changes sign; mirroring first would
    // leave it unchanged and give the opposite y.
    QPointF fixed = rotatePoint(scenePosition, QPointF(0, 0), -m_sensorRotation);
    if (m_sensorFlipped)
        fixed.setY(-fixed.y());
    return fixed;
}

void PlotFrame::updateSceneGeometry()
{
    if (m_scene)
        m_scene->setSensorGeometry(m_sensorMaxRange, m_areaMaxRange, m_areaMinRange,
                                   m_sensorOpening, m_sensorRotation);
}

void PlotFrame::setSensorMaxRange(int range)
{
    if (double(range) == m_sensorMaxRange)
        return;
    m_sensorMaxRange = range;
    // The size must stay twice the range to keep the origin in the middle: a range of 5000 spans
    // -5000 to 5000 on both axes.
    m_sceneSize = 2.0 * range;
    if (m_scene)
        m_scene->setSceneRect(-m_sensorMaxRange, -m_sensorMaxRange, m_sceneSize, m_sceneSize);
    updateSceneGeometry();
}

void PlotFrame::setAreaMaxRange(int range)
{
    if (double(range) == m_areaMaxRange)
        return;
    m_areaMaxRange = range;
    updateSceneGeometry();
}

void PlotFrame::setAreaMinRange(int range)
{
    if (double(range) == m_areaMinRange)
        return;
    m_areaMinRange = range;
    updateSceneGeometry();
}

void PlotFrame::setSensorOpening(int opening)
{
    if (opening == m_sensorOpening)
        return;
    m_sensorOpening = opening;
    updateSceneGeometry();
}

void PlotFrame::setSensorRotation(double sensorRotation)
{
    // The comparison is exact and nothing is wrapped, so 0 and 360 count as different rotations.
    if (sensorRotation == m_sensorRotation)
        return;
    m_sensorRotation = sensorRotation;
    updateSceneGeometry();
}

void PlotFrame::setSensorFlipped(bool sensorFlipped)
{
    // The flip is not part of the scene geometry; here it only affects positions converted from
    // now on.
    m_sensorFlipped = sensorFlipped;
}

void PlotFrame::writeSensorMaxRange(double range)
{
    setSensorMaxRange(CanvasGrid::truncated(range));
}

void PlotFrame::writeAreaMaxRange(double range)
{
    setAreaMaxRange(CanvasGrid::truncated(range));
}

void PlotFrame::writeAreaMinRange(double range)
{
    setAreaMinRange(CanvasGrid::truncated(range));
}

void PlotFrame::setZoomLevel(int level)
{
    if (level > 0 && m_view)
        m_view->setZoomLevel(level);
}

void PlotFrame::zoomBy(qint64 levels)
{
    if (!m_view)
        return;
    // The sum is 64 bits wide so that large steps cannot overflow. A result of zero or less is
    // dropped, not clamped: level 100 minus 150 stays at 100.
    const qint64 level = m_view->zoomLevel() + levels;
    if (level <= 0)
        return;
    m_view->setZoomLevel(int(qMin<qint64>(level, std::numeric_limits<int>::max())));
}

void PlotFrame::stepZoom(double factor)
{
    // Callers must have checked m_view.
    m_view->scale(factor, factor);
    emit zoomChanged(m_view->zoomLevel());
}

void PlotFrame::zoomIn(int level)
{
    // A positive level is added to the current one; zero or less means a single scale step. The
    // limit is tested before that step, so the step itself may pass it.
    if (level > 0)
        zoomBy(level);
    else if (m_view && m_view->currentScale() < StepScaleLimit)
        stepZoom(GraphicsView::ZoomStep);
}

void PlotFrame::zoomOut(int level)
{
    // Single steps stop once the scene-to-visible ratio is down to 1.
    if (level > 0)
        zoomBy(-qint64(level));
    else if (m_view && m_view->sceneToVisibleRatio() > 1)
        stepZoom(1 / GraphicsView::ZoomStep);
}

void PlotFrame::zoomFit()
{
    if (!m_view || !m_scene)
        return;
    m_view->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
    emit zoomChanged(m_view->zoomLevel());
}

void PlotFrame::plotzoomChanged(int level)
{
    emit zoomChanged(level);
}

void PlotFrame::plotResized() {}

void PlotFrame::centerView(QPointF point)
{
    if (m_view)
        m_view->centerOn(point);
}

void PlotFrame::setCenterPos(QPointF pos)
{
    centerView(pos);
}

void PlotFrame::setSelectionVisible(bool value)
{
    m_selectionLine.setVisible(value);
}

void PlotFrame::setDragMode(bool value)
{
    // Shares the view's one drag mode with setSelectionMode(): the last call wins, and false in
    // either also switches off the other's mode.
    if (m_view)
        m_view->setDragMode(value ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
}

void PlotFrame::setSelectionMode(bool value)
{
    if (m_view)
        m_view->setDragMode(value ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
}

void PlotFrame::cancelDrawing()
{
    if (m_scene)
        m_scene->cancelDrawing();
}

bool PlotFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::FocusOut)
        cancelDrawing();
    // The event is passed on, so the view still handles its own loss of focus.
    return QFrame::eventFilter(watched, event);
}
