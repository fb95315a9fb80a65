/*
 * Draws a zone in two passes: a diagonal hatch clipped to the zone in device coordinates, then the
 * outline in the painter's own. Each pass sits between save() and restore(), so the caller gets
 * its painter back unchanged. The legend swatch goes through the same paint(), so it matches the
 * drawn areas.
 */
#include "mutinglook.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace {

// Device pixels.
constexpr qreal OutlineWidth = 2.5;
constexpr qreal HatchWidth = 1;
constexpr qreal HatchSpacing = 7;

} // namespace

void MutingLook::paint(QPainter *painter, const QPainterPath &zone, const QColor &colour,
                       qreal scale)
{
    if (zone.isEmpty())
        return;
    // rgb() carries no transparency into the new colour, so a translucent region colour still
    // gives solid lines.
    const QColor opaque(colour.rgb());
    painter->save();
    // The bounds and the clip must be set before resetTransform(), while the zone's coordinates
    // still map to the right pixels.
    const QRectF bounds = painter->worldTransform().map(zone).boundingRect();
    painter->setClipPath(zone, Qt::IntersectClip);
    // The hatch runs in device coordinates, on lines x + y = k * spacing, so
    // that it lies on the same pixels however the zone is drawn.
    painter->resetTransform();
    const qreal spacing = HatchSpacing * scale;
    QPen hatch(opaque, HatchWidth * scale);
    hatch.setCosmetic(true);
    painter->setPen(hatch);
    painter->setBrush(Qt::NoBrush);
    // Rounds down to a multiple of the spacing. Bounds from (10, 20) to (50, 40) with spacing 7
    // start at 28, below 10 + 20, and end at 84, the last multiple within 50 + 40.
    const qreal first = std::floor((bounds.left() + bounds.top()) / spacing) * spacing;
    for (qreal k = first; k <= bounds.right() + bounds.bottom(); k += spacing)
        painter->drawLine(QPointF(k - bounds.bottom(), bounds.bottom()),
                          QPointF(k - bounds.top(), bounds.top()));
    painter->restore();

    // The restore above also dropped the clip, which would otherwise cut off the outer half of the
    // outline.
    painter->save();
    QPen outline(opaque, OutlineWidth * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A cosmetic pen keeps its width in device pixels although the painter's transform is in force
    // again.
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(zone);
    painter->restore();
}

QImage MutingLook::swatch(const QSize &size, const QColor &colour)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath square;
    // Half the pen's width, 1.25, moves the square in so that the outline's outer edge meets the
    // picture's edge instead of being cut.
    const qreal inset = OutlineWidth / 2;
    square.addRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(inset, inset, -inset, -inset));
    paint(&painter, square, colour);
    painter.end();
    return picture;
}
