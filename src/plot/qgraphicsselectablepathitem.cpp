/*
 * Paints a path with its pen and brush or in the muting look, and keeps the result as an image for
 * viewport repaints. paint() chooses between drawing directly and paintCached(), which calls the
 * same paintOutline() to refill the image when its key no longer matches. Whatever influences
 * paintOutline() must therefore be part of CacheKey, or a stale image would be shown.
 */
#include "qgraphicsselectablepathitem.h"

#include "mutinglook.h"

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
    // The path comes last because comparing it can mean walking all its elements, and a difference
    // found earlier ends the comparison.
    return world == other.world && viewportSize == other.viewportSize
           && deviceRect == other.deviceRect && pixelRatio == other.pixelRatio
           && hints == other.hints && pen == other.pen && brush == other.brush
           && mutingColour == other.mutingColour && path == other.path;
}

void QGraphicsSelectablePathItem::setCached(bool cached)
{
    m_cached = cached;
    // Dropping the image frees its memory and forces a new drawing if caching is turned on again.
    m_picture = QImage();
    update();
}

void QGraphicsSelectablePathItem::setMutingColour(const QColor &colour)
{
    if (m_mutingColour == colour)
        return;
    m_mutingColour = colour;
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
    paintOutline(painter);
}

void QGraphicsSelectablePathItem::paintOutline(QPainter *painter) const
{
    if (m_mutingColour.isValid()) {
        MutingLook::paint(painter, path(), m_mutingColour);
        return;
    }
    painter->setPen(pen());
    const QBrush itemBrush = brush();
    // Any style other than solid counts as hatched and is painted in two passes: a translucent
    // fill, then the pattern over it.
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
    // The inverse cancels the view's zoom, turn and flip, leaving only the fixed scale. At zoom 2
    // the pattern is scaled by 0.5 * 3 = 1.5 in item units, which is 3 on screen.
    QTransform screen = painter->worldTransform().inverted();
    screen.scale(HatchScreenScale, HatchScreenScale);
    hatch.setTransform(screen);
    painter->setBrush(hatch);
    painter->drawPath(path());
}

void QGraphicsSelectablePathItem::paintCached(QPainter *painter, const QWidget *viewport)
{
    const QTransform world = painter->worldTransform();
    CacheKey key;
    key.world = world;
    key.viewportSize = viewport->size();
    // The rectangle is rounded outwards, widened and clipped to the viewport: a span from 10.3 to
    // 20.7 becomes 10 to 21, then 8 to 23.
    key.deviceRect = world.mapRect(boundingRect())
                         .toAlignedRect()
                         .adjusted(-EdgeMargin, -EdgeMargin, EdgeMargin, EdgeMargin)
                         .intersected(viewport->rect());
    key.pixelRatio = viewport->devicePixelRatioF();
    key.path = path();
    key.pen = pen();
    key.brush = brush();
    key.mutingColour = m_mutingColour;
    key.hints = int(painter->renderHints());
    // Nothing would show, so the kept image and its key stay as they are.
    if (key.deviceRect.isEmpty())
        return;
    if (m_picture.isNull() || !(key == m_key)) {
        // The picture has the viewport's size and transform, so that every
        // edge, line step and hatch falls on the pixels it falls on when
        // drawn on the viewport; only the outline's part is copied.
        QImage picture(viewport->size() * key.pixelRatio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(key.pixelRatio);
        picture.fill(Qt::transparent);
        QPainter canvas(&picture);
        canvas.setRenderHints(painter->renderHints());
        canvas.setWorldTransform(world);
        paintOutline(&canvas);
        // The painter must be finished before the assignment, which can then share the pixels
        // instead of copying them.
        canvas.end();
        m_picture = picture;
        m_key = key;
        ++m_cacheRenders;
    }
    const QRect target = m_key.deviceRect;
    // The source is in image pixels, the target in viewport coordinates: at a ratio of 2, a target
    // corner at (8, 5) is read from (16, 10).
    const QRectF source(QPointF(target.topLeft()) * m_key.pixelRatio,
                        QSizeF(target.size()) * m_key.pixelRatio);
    painter->save();
    // The image already contains the view's transform, so drawing it under that transform would
    // apply it twice.
    painter->resetTransform();
    painter->drawImage(QRectF(target), m_picture, source);
    painter->restore();
}

void QGraphicsSelectablePathItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPathItem::mouseReleaseEvent(event);
    // Sent after the base has updated the selection, whichever button was released.
    emit clicked();
}
