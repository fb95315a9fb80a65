#include "qgraphicsselectablepathitem.h"

#include <QPainter>
#include <QWidget>

namespace {

// Alpha of the fill under a hatch pattern.
constexpr int HatchedFillAlpha = 100;
// The hatch is drawn at this multiple of the pattern's own pixel spacing.
constexpr qreal HatchScreenScale = 3;
// Room around the bounding rectangle for antialiased edges.
constexpr int EdgeMargin = 2;

} // namespace

QGraphicsSelectablePathItem::QGraphicsSelectablePathItem(QGraphicsItem *parentItem,
                                                         QObject *parentObject)
    : QObject(parentObject), QGraphicsPathItem(parentItem)
{}

QGraphicsSelectablePathItem::~QGraphicsSelectablePathItem() = default;

bool QGraphicsSelectablePathItem::CacheKey::operator==(const CacheKey &other) const
{
    return world == other.world && deviceRect == other.deviceRect && pixelRatio == other.pixelRatio
           && hints == other.hints && pen == other.pen && brush == other.brush
           && path == other.path;
}

void QGraphicsSelectablePathItem::setCached(bool cached)
{
    m_cached = cached;
    m_picture = QImage();
    update();
}

void QGraphicsSelectablePathItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *,
                                        QWidget *widget)
{
    // Only the view's own repaint of its viewport can use the picture.
    if (m_cached && widget && painter->device() == widget) {
        paintCached(painter, widget);
        return;
    }
    paintOutline(painter, painter->worldTransform());
}

void QGraphicsSelectablePathItem::paintOutline(QPainter *painter, const QTransform &screen) const
{
    painter->setPen(pen());
    const QBrush itemBrush = brush();
    const bool hatched = itemBrush.style() != Qt::SolidPattern;
    QColor fill = itemBrush.color();
    if (hatched)
        fill.setAlpha(HatchedFillAlpha);
    painter->setBrush(QBrush(fill));
    painter->drawPath(path());
    if (!hatched)
        return;

    QBrush hatch = itemBrush;
    hatch.setColor(itemBrush.color().darker(150));
    // Pattern coordinates are the screen's, scaled: the same spacing
    // whatever the view's transform. A picture whose transform is the
    // screen's moved by whole pixels gets the same phase as the screen.
    QTransform pattern = screen.inverted();
    pattern.scale(HatchScreenScale, HatchScreenScale);
    hatch.setTransform(pattern);
    painter->setBrush(hatch);
    painter->drawPath(path());
}

void QGraphicsSelectablePathItem::paintCached(QPainter *painter, const QWidget *viewport)
{
    const QTransform world = painter->worldTransform();
    CacheKey key;
    key.world = world;
    key.deviceRect = world.mapRect(boundingRect())
                         .toAlignedRect()
                         .adjusted(-EdgeMargin, -EdgeMargin, EdgeMargin, EdgeMargin)
                         .intersected(viewport->rect());
    key.pixelRatio = viewport->devicePixelRatioF();
    key.path = path();
    key.pen = pen();
    key.brush = brush();
    key.hints = int(painter->renderHints());
    if (key.deviceRect.isEmpty())
        return;
    if (m_picture.isNull() || !(key == m_key)) {
        QImage picture(key.deviceRect.size() * key.pixelRatio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(key.pixelRatio);
        picture.fill(Qt::transparent);
        QPainter canvas(&picture);
        canvas.setRenderHints(painter->renderHints());
        // The viewport's transform moved to the picture's corner: whole
        // pixels, so edges fall on the same pixels as on the viewport.
        canvas.setWorldTransform(
            world * QTransform::fromTranslate(-key.deviceRect.x(), -key.deviceRect.y()));
        paintOutline(&canvas, world);
        canvas.end();
        m_picture = picture;
        m_key = key;
        ++m_cacheRenders;
    }
    painter->save();
    painter->resetTransform();
    painter->drawImage(QPointF(m_key.deviceRect.topLeft()), m_picture);
    painter->restore();
}

void QGraphicsSelectablePathItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPathItem::mouseReleaseEvent(event);
    emit clicked();
}
