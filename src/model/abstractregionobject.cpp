/*
 * Holds a region's common values and turns its colour into the brushes the region is drawn with.
 * Each setter stores through storeIfChanged and emits its signal only when that returns true,
 * while copy writes the members straight and stays silent. The highlight and background brushes go
 * through patternBrush, which asks the subclass for its zoneType and, unless that is the reference
 * region, fills with a small bitmap of the region's number.
 */
#include "abstractregionobject.h"

#include "storeifchanged.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int BrushAlpha = 100;
constexpr int BackgroundAlpha = 30;
constexpr int HighlightDarkness = 150;
// Used when the pattern picture is not among the resources.
const QSize FallbackPatternSize(64, 32);

} // namespace

AbstractRegionObject::AbstractRegionObject(QObject *parent) : QObject(parent) {}

AbstractRegionObject::~AbstractRegionObject() = default;

void AbstractRegionObject::copy(const AbstractRegionObject *other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_color = other->m_color;
    m_minRange = other->m_minRange;
    m_maxRange = other->m_maxRange;
    m_fieldOfView = other->m_fieldOfView;
    m_supportsDetached = other->m_supportsDetached;
    m_continuousOperation = other->m_continuousOperation;
    m_parametersModel = other->m_parametersModel;
}

BatchUpdateSupport &AbstractRegionObject::operator=(const BatchUpdateSupport &other)
{
    // The cast yields null for an object that is no region, and copy then leaves everything as it
    // is.
    copy(dynamic_cast<const AbstractRegionObject *>(&other));
    return *this;
}

int AbstractRegionObject::id() const
{
    return m_id;
}

void AbstractRegionObject::setId(int value)
{
    if (storeIfChanged(m_id, value))
        emit idChanged(value);
}

void AbstractRegionObject::setColor(QColor color)
{
    if (storeIfChanged(m_color, color))
        emit colorChanged(color);
}

void AbstractRegionObject::setMaxRange(double range)
{
    if (storeIfChanged(m_maxRange, range))
        emit maxRangeChanged(range);
}

void AbstractRegionObject::setMinRange(double range)
{
    if (storeIfChanged(m_minRange, range))
        emit minRangeChanged(range);
}

void AbstractRegionObject::setFieldOfView(QPainterPath field)
{
    if (storeIfChanged(m_fieldOfView, field))
        emit fieldOfViewChanged(field);
}

void AbstractRegionObject::setSupportsDetached(bool value)
{
    if (storeIfChanged(m_supportsDetached, value))
        emit supportsDetachedChanged(value);
}

void AbstractRegionObject::setContinuousOperation(bool continuousOperation)
{
    if (storeIfChanged(m_continuousOperation, continuousOperation))
        emit continuousOperationChanged(continuousOperation);
}

void AbstractRegionObject::setParametersModel(QJsonArray parametersModel)
{
    if (storeIfChanged(m_parametersModel, parametersModel))
        emit parametersModelChanged(parametersModel);
}

QBrush AbstractRegionObject::brush()
{
    QColor color = m_color;
    color.setAlpha(BrushAlpha);
    return QBrush(color, Qt::SolidPattern);
}

QBrush AbstractRegionObject::highlightBrush()
{
    QColor color = m_color.darker(HighlightDarkness);
    color.setAlpha(BrushAlpha);
    return patternBrush(color);
}

QBrush AbstractRegionObject::backgroundBrush()
{
    QColor color = m_color;
    color.setAlpha(BackgroundAlpha);
    return patternBrush(color);
}

QBrush AbstractRegionObject::patternBrush(const QColor &color)
{
    if (zoneType() == RegionType::ReferenceRegion)
        return QBrush(color, Qt::SolidPattern);
    // Ids count from 0 and the numbers shown from 1, so the region with id 0 carries a 1.
    return QBrush(color, numberPattern(id() + 1));
}

QBitmap AbstractRegionObject::numberPattern(int n)
{
    QBitmap bitmap(QStringLiteral(":/AreaWidget/white"));
    if (bitmap.isNull()) {
        bitmap = QBitmap(FallbackPatternSize);
        bitmap.fill(Qt::color0);
    }
    QPainter painter(&bitmap);
    QFont font(QStringLiteral("Arial"), 10);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::color1);
    // Four columns fill from the left and start over after the fourth: n = 3 gives slot 2, 4 gives
    // 3, 5 gives 0 and 8 gives 3. In a bitmap 64 wide, slot 2 begins at x = 32.
    const int slot = n % 4 == 0 ? 3 : n % 4 - 1;
    QRect rect = bitmap.rect();
    // The remainder of a negative n is negative or zero, so the slot can fall below 0; qMax keeps
    // such a number in the first column.
    rect.setLeft(rect.left() + qMax(0, slot) * (bitmap.width() / 4));
    const Qt::Alignment vertical = n < 5 ? Qt::AlignTop : Qt::AlignBottom;
    painter.drawText(rect, Qt::AlignLeft | vertical, QString::number(n));
    // Painting ends before the bitmap is handed out, so no painter is active on it any more.
    painter.end();
    return bitmap;
}
