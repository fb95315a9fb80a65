#include "graphicsview.h"

#include "canvasgrid.h"
#include "scene.h"
#include "viewportchoice.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int FpsInterval = 1000;

} // namespace

GraphicsView::GraphicsView(QWidget *parent, ViewportFactory viewportFactory) : QGraphicsView(parent)
{
    setViewport(viewportFactory ? viewportFactory() : defaultViewport());
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setDragMode(ScrollHandDrag);
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorUnderMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    QPalette palette = viewport()->palette();
    palette.setBrush(QPalette::All, viewport()->backgroundRole(), QBrush(m_backgroundColor));
    viewport()->setPalette(palette);

    setTransform(QTransform().scale(1, -1).rotate(m_baseRotation));

    m_fpsTimer.setInterval(FpsInterval);
    connect(&m_fpsTimer, &QTimer::timeout, this, &GraphicsView::updateFPS);
    viewport()->installEventFilter(this);
    m_fpsTimer.start();
}

GraphicsView::~GraphicsView() = default;

QWidget *GraphicsView::defaultViewport()
{
    return ViewportChoice::createViewport();
}

void GraphicsView::setBackgroundCached(bool cached)
{
    m_backgroundCached = cached;
    m_background = QImage();
    viewport()->update();
}

bool GraphicsView::BackgroundKey::operator==(const BackgroundKey &other) const
{
    return transform == other.transform && size == other.size && pixelRatio == other.pixelRatio
           && sceneRevision == other.sceneRevision && sceneRect == other.sceneRect
           && brush == other.brush && hints == other.hints && font == other.font;
}

GraphicsView::BackgroundKey GraphicsView::backgroundKey(const QPainter *painter) const
{
    const auto *canvas = qobject_cast<const Scene *>(scene());
    BackgroundKey key;
    key.transform = viewportTransform();
    key.size = viewport()->size();
    key.pixelRatio = viewport()->devicePixelRatioF();
    key.sceneRevision = canvas ? canvas->backgroundRevision() : 0;
    key.sceneRect = sceneRect();
    key.brush = scene()->backgroundBrush();
    key.font = painter->font();
    key.hints = int(painter->renderHints());
    return key;
}

void GraphicsView::renderBackground(const QPainter *painter)
{
    QWidget *surface = viewport();
    const qreal ratio = surface->devicePixelRatioF();
    QImage picture(surface->size() * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // Fonts take their pixel size from the device's resolution: the picture
    // has the viewport's, so labels come out as on the viewport itself.
    constexpr double InchesPerMetre = 1 / 0.0254;
    picture.setDotsPerMeterX(qRound(surface->logicalDpiX() * InchesPerMetre));
    picture.setDotsPerMeterY(qRound(surface->logicalDpiY() * InchesPerMetre));
    picture.fill(m_backgroundColor);
    QPainter canvas(&picture);
    canvas.setRenderHints(painter->renderHints());
    canvas.setFont(painter->font());
    canvas.setWorldTransform(viewportTransform());
    // The exposed rectangle of a full repaint, as the view works it out.
    QGraphicsView::drawBackground(&canvas, mapToScene(surface->rect()).boundingRect());
    canvas.end();
    m_background = picture;
    m_backgroundKey = backgroundKey(painter);
    ++m_backgroundRenders;
}

void GraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Only the canvas's own scene, painted on this viewport as the view
    // paints it, can use the picture; QGraphicsView::render and other scenes
    // draw directly.
    const bool cacheable
        = m_backgroundCached && qobject_cast<Scene *>(scene()) && painter->device() == viewport()
          && painter->worldTransform() == viewportTransform() && scene()->views().value(0) == this;
    if (!cacheable) {
        // On this viewport the grid and its labels are laid out for the whole
        // view, whatever part of it is repainted: laid out for the part
        // exposed, a second set of labels would stand at that part's edges.
        // The paint event clips what is drawn to the part.
        const bool onViewport
            = painter->device() == viewport() && painter->worldTransform() == viewportTransform();
        QGraphicsView::drawBackground(
            painter, onViewport ? mapToScene(viewport()->rect()).boundingRect() : rect);
        return;
    }
    if (m_background.isNull() || !(backgroundKey(painter) == m_backgroundKey))
        renderBackground(painter);

    const QRect target
        = viewportTransform().mapRect(rect).toAlignedRect().intersected(viewport()->rect());
    const qreal ratio = m_background.devicePixelRatio();
    const QRectF source(QPointF(target.topLeft()) * ratio, QSizeF(target.size()) * ratio);
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPointF(target.topLeft()), m_background, source);
    painter->restore();
}

double GraphicsView::currentScale() const
{
    return transform().mapRect(QRectF(0, 0, 1, 1)).width();
}

int GraphicsView::zoomLevel() const
{
    const double level = std::round(currentScale() * 1000);
    return CanvasGrid::truncated(level);
}

double GraphicsView::sceneToVisibleRatio() const
{
    const QRectF visible = mapToScene(rect()).boundingRect();
    const QRectF scene = sceneRect();
    const bool alongWidth = rect().width() > rect().height();
    const double shown = alongWidth ? visible.width() : visible.height();
    if (!(shown > 0))
        return 0;
    return (alongWidth ? scene.width() : scene.height()) / shown;
}

void GraphicsView::setScale(double scale)
{
    if (scale > 0)
        setTransform(QTransform().scale(scale, -scale).rotate(m_baseRotation));
    if (sceneToVisibleRatio() < 1)
        fitInView(sceneRect(), Qt::KeepAspectRatio);
    emit zoomChanged(zoomLevel());
}

void GraphicsView::setZoomLevel(int level)
{
    setScale(level / 1000.0);
}

void GraphicsView::updateFPS()
{
    emit performance(QStringLiteral("Graphics FPS"), m_paintCount);
    m_paintCount = 0;
}

bool GraphicsView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::Paint)
        ++m_paintCount;
    return QObject::eventFilter(watched, event);
}

bool GraphicsView::sceneHasGrabber() const
{
    return scene() && scene()->mouseGrabberItem();
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    m_dragged = false;
    m_pressPosition = event->localPos();
    if (!sceneHasGrabber())
        QGraphicsView::mousePressEvent(event);
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = mapToScene(event->pos());
    emit mouseMoved(position);
    m_dragged
        = m_pressed && (m_pressPosition - QPointF(event->pos())).manhattanLength() > DragDistance;
    if (m_dragged)
        emit plotMoved(position);
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF position = mapToScene(event->pos());
    if (!m_dragged && !sceneHasGrabber()) {
        emit mouseReleased(position);
        emit mouseReleased(mapToScene(m_pressPosition.toPoint()), position);
    }
    m_pressed = false;
    m_dragged = false;
    QGraphicsView::mouseReleaseEvent(event);
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    setTransformationAnchor(AnchorUnderMouse);
    bool stepped = false;
    if (event->angleDelta().y() > 0) {
        if (currentScale() < WheelScaleLimit) {
            scale(ZoomStep, ZoomStep);
            stepped = true;
        }
    } else if (sceneToVisibleRatio() > 1) {
        scale(1 / ZoomStep, 1 / ZoomStep);
        stepped = true;
    }
    if (stepped)
        emit zoomChanged(zoomLevel());
    event->accept();
}

void GraphicsView::leaveEvent(QEvent *event)
{
    emit lostFocus();
    QGraphicsView::leaveEvent(event);
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    emit resized();
    QGraphicsView::resizeEvent(event);
}

void GraphicsView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // The base class moves what the viewport shows and repaints only the
    // strip uncovered. The grid's labels stand at the edges of the view, not
    // at fixed scene points: moved along, a second set would stand inside
    // the view. The whole viewport is painted anew instead.
    if (dx != 0 || dy != 0)
        viewport()->update();
}
