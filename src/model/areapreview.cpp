/*
 * Turns one area into a cached picture and tells listeners when it is out of date. A change of
 * area, rotation or mirroring runs through markDirty(), which raises the dirty flag and emits
 * previewChanged. Painting waits until paintToImage() is called, which redraws if the flag is set
 * or the size differs, then clears the flag. The regions are drawn by paintArea(), the replacement
 * texts by paintText().
 */
#include "areapreview.h"

#include "abstractregionobject.h"
#include "areaobject.h"
#include "languagechangenotifier.h"
#include "mutinglook.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

// The default condition dereferences its argument, so it may only be called with an area present;
// paintPreview() sees to that.
AreaPreview::AreaPreview(QSharedPointer<AreaObject> area, QObject *parent)
    : QObject(parent), m_disabledCondition([](AreaObject *shown) { return shown->isNoLaserArea(); })
{
    setArea(area);
    if (LanguageChangeNotifier *notifier = LanguageChangeNotifier::instance())
        connect(notifier, &LanguageChangeNotifier::languageChanged, this,
                &AreaPreview::onLanguageChanged);
}

AreaPreview::~AreaPreview() = default;

// isDirtyChanged marks only the step from clean to dirty, while previewChanged goes out for every
// change, even if no repaint came in between.
void AreaPreview::markDirty()
{
    if (!m_isDirty) {
        m_isDirty = true;
        emit isDirtyChanged(true);
    }
    emit previewChanged();
}

void AreaPreview::setArea(QSharedPointer<AreaObject> area)
{
    if (m_area == area)
        return;
    // Done before the assignment, which may release the last reference to the old area. It removes
    // all connections from that area to this object.
    if (m_area)
        disconnect(m_area.data(), nullptr, this, nullptr);
    m_area = area;
    if (m_area)
        connect(m_area.data(), &AreaObject::areaChanged, this, &AreaPreview::markDirty);
    // Unbinding changes the picture too ("No Area").
    markDirty();
}

void AreaPreview::setRotationOffset(double offset)
{
    if (m_rotationOffset == offset)
        return;
    m_rotationOffset = offset;
    emit rotationOffsetChanged(offset);
    markDirty();
}

void AreaPreview::setMirrored(bool state)
{
    if (m_isMirrored == state)
        return;
    m_isMirrored = state;
    emit isMirroredChanged(state);
    markDirty();
}

// Setting true again still emits previewChanged. Setting false keeps the cached picture in use for
// as long as the size stays the same.
void AreaPreview::setDirty(bool state)
{
    if (m_isDirty != state) {
        m_isDirty = state;
        emit isDirtyChanged(state);
    }
    if (m_isDirty)
        emit previewChanged();
}

void AreaPreview::setDisabledCondition(AreaPreview::DisabledCondition func)
{
    m_disabledCondition = func;
    emit previewChanged();
}

void AreaPreview::onLanguageChanged()
{
    if (m_area)
        m_area->updateTranslation();
}

QImage AreaPreview::paintToImage(const QSize &size)
{
    if (size.isEmpty())
        return QImage();
    if (m_isDirty || size != m_cachedSize) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, so it is cleared to transparent first.
        image.fill(0);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintPreview(&painter, size);
        // Ending the painter first lets the assignment below share the pixels; a QImage that is
        // still being painted on is copied in full.
        painter.end();
        m_image = image;
        m_cachedSize = size;
        // The picture and its size are stored before the signal, so a slot that calls
        // paintToImage() again gets the finished image.
        if (m_isDirty) {
            m_isDirty = false;
            emit isDirtyChanged(false);
        }
    }
    return m_image;
}

void AreaPreview::paintPreview(QPainter *painter, const QSize &size)
{
    painter->save();
    if (!m_area)
        paintText(painter, size, tr("No Area"));
    else if (m_disabledCondition && m_disabledCondition(m_area.data()))
        paintText(painter, size, tr("Laser OFF"));
    else
        paintArea(painter, size);
    painter->restore();
}

// Scales the font so that the text takes about 80% of the width. At width 100 a text 40 wide gives
// ratio 2 and the font doubles. Ratios from 1 to 1.25, where the text already fills 64% to 80%,
// leave the font alone. The height is not considered.
void AreaPreview::paintText(QPainter *painter, const QSize &size, const QString &text)
{
    QFont font = painter->font();
    font.setWeight(QFont::Bold);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
    if (textWidth > 0) {
        const float ratio = float(size.width() / textWidth * 0.8);
        if (ratio < 1 || ratio > 1.25f) {
            // A font set in pixels reports a point size of -1, so its pixel size is scaled
            // instead, and kept at 1 or more.
            if (font.pointSizeF() > 0)
                font.setPointSizeF(font.pointSizeF() * ratio);
            else
                font.setPixelSize(qMax(1, int(font.pixelSize() * ratio)));
            painter->setFont(font);
        }
    }
    // Measured again because the font may have changed. The y passed to drawText is the baseline,
    // so the letters stand above the middle.
    const qreal scaledWidth = QFontMetricsF(font).horizontalAdvance(text);
    painter->drawText(QPointF(size.width() / 2 - scaledWidth / 2, size.height() / 2), text);
}

void AreaPreview::paintArea(QPainter *painter, const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    painter->save();
    const int half = qMin(w, h) / 2;
    QPen cross(Qt::lightGray, 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    cross.setCosmetic(true);
    painter->setPen(cross);
    painter->drawLine(QPoint(w / 2, 0), QPoint(w / 2, h));
    painter->drawLine(QPoint(0, h / 2), QPoint(w, h / 2));

    QVector<QPainterPath> outlines;
    QVector<QColor> colours;
    QVector<QPainterPath> mutingZones;
    QVector<QColor> mutingColours;
    double range = 0;
    const int scaleKind
        = m_area->isReferenceArea() ? RegionType::ReferenceRegion : RegionType::ProtectionRegion;
    for (const auto &region : qAsConst(*m_area)) {
        // Muting regions are collected apart, by their zone path, so that they can be painted
        // last.
        if (region->isEnabled() && region->zoneType() == RegionType::MutingRegion) {
            mutingZones.append(region->zonePath());
            mutingColours.append(region->color());
        } else if (region->isEnabled()) {
            outlines.append(region->path());
            colours.append(region->color());
        }
        // Disabled regions count here too, so switching one off does not change the scale. If
        // several match, the last one decides.
        if (region->zoneType() == scaleKind)
            range = region->maxRange();
    }
    painter->restore();

    // Without a range there is no scale for the regions; only the crosshair.
    if (range <= 0)
        return;
    // The transforms put the region origin at the cell's centre with its x axis pointing up. Its y
    // axis points left, or right when mirrored. In a 100 by 60 cell half is 30, so a range of 3000
    // gives a scale of 0.01.
    painter->save();
    painter->rotate(90);
    painter->translate(h / 2.0, -w / 2.0);
    const double scale = half / range;
    if (m_isMirrored) {
        painter->scale(-scale, -scale);
        // Mirroring reverses the sense of rotation, so the angle is reversed as well; the offset
        // then turns the picture the same way on screen in both cases.
        painter->rotate(360 - m_rotationOffset);
    } else {
        painter->scale(-scale, scale);
        painter->rotate(m_rotationOffset);
    }
    for (int i = 0; i < outlines.size(); ++i) {
        QColor fill = colours.at(i);
        fill.setAlpha(100);
        painter->setBrush(fill);
        painter->setPen(QPen(colours.at(i).darker(200)));
        painter->drawPath(outlines.at(i));
    }
    // Muting regions go over the regions they mute.
    for (int i = 0; i < mutingZones.size(); ++i)
        MutingLook::paint(painter, mutingZones.at(i), mutingColours.at(i));
    painter->restore();
}
