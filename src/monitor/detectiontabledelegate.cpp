/*
 * Paints the status and graph columns by hand and leaves other columns and invalid indexes to the
 * base class. The constructor loads both lamp pictures once; paint then reads the cell's display
 * data and hands it to paintLamp or paintGraph. For a graph, historyLines first turns the samples
 * into line segments within the cell. The colour setters store and signal but do not themselves
 * ask a view to repaint.
 */
#include "detectiontabledelegate.h"

#include "detectiontabletypes.h"
#include "monitorresources.h"
#include "storeifchanged.h"

#include <QLine>
#include <QPainter>
#include <QQueue>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

constexpr int LampWidth = 32;

QPixmap lampPicture(const QString &name)
{
    return QPixmap(name).scaledToWidth(LampWidth, Qt::FastTransformation);
}

// The nearest integer, halves upward.
int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// The graph of a history in a cell: one segment per sample, from the cell's
// bottom-left pixel through every sample's point. The lowest sample sits on
// the cell's top, the highest on the line just below the cell, so that with
// 0 for on and 1 for off, on runs along the top.
QVector<QLine> historyLines(const QRect &cell, const QQueue<qlonglong> &history)
{
    QVector<QLine> lines;
    const int count = history.size();
    if (count == 0)
        return lines;
    qlonglong low = 0;
    qlonglong high = 0;
    // A single sample has no range, so both limits stay 0 and it is drawn as a flat history.
    if (count >= 2) {
        const auto range = std::minmax_element(history.cbegin(), history.cend());
        low = *range.first;
        high = *range.second;
    }
    const int left = cell.left();
    const int top = cell.top();
    const int height = cell.height();
    // Samples start at the left edge and the last falls one step short of the right: 4 samples in
    // 100 pixels stand at 0, 25, 50 and 75.
    const double step = double(cell.width()) / count;
    // Converted before subtracting, since the difference of two extreme 64-bit values could
    // overflow.
    const double span = double(high) - double(low);
    lines.reserve(count);
    QPoint previous(left, top + height - 1);
    for (int i = 0; i < count; ++i) {
        // With top 0 and height 40, the history 0, 1 puts the first sample at 40 - 40 = 0 and the
        // second at 40 - 0 = 40. Equal samples have a span of 0, which must not be divided by;
        // they all lie on the lower line, whatever their value.
        const int y
            = high == low
                  ? top + height
                  : top + height - roundHalfUp(height * (double(high) - history.at(i)) / span);
        const QPoint point(left + roundHalfUp(i * step), y);
        lines.append(QLine(previous, point));
        previous = point;
    }
    return lines;
}

} // namespace

DetectionTableDelegate::DetectionTableDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
    // The ":/" paths below name compiled-in resources, so this has to come before the pictures are
    // loaded.
    initMonitorResources();
    m_offPicture = lampPicture(QStringLiteral(":/SensorMonitorWidget/off"));
    m_onPicture = lampPicture(QStringLiteral(":/SensorMonitorWidget/on"));
}

void DetectionTableDelegate::setLineColor(QColor lineColor)
{
    if (storeIfChanged(m_lineColor, lineColor))
        emit lineColorChanged(m_lineColor);
}

void DetectionTableDelegate::setBasisColor(QColor color)
{
    if (storeIfChanged(m_basisColor, color))
        emit basisColorChanged(m_basisColor);
}

void DetectionTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const int column = index.column();
    if (!index.isValid()
        || (column != DetectionTableTypes::StatusColumn
            && column != DetectionTableTypes::GraphColumn)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant data = index.data(Qt::DisplayRole);
    if (column == DetectionTableTypes::StatusColumn)
        paintLamp(painter, option.rect, data);
    else
        paintGraph(painter, option.rect, data);
}

void DetectionTableDelegate::paintLamp(QPainter *painter, const QRect &cell,
                                       const QVariant &data) const
{
    // Data of another kind leaves the cell blank.
    if (!data.canConvert<bool>())
        return;
    const QPixmap &picture = data.toBool() ? m_offPicture : m_onPicture;
    // Centred across the cell and raised two pixels above its top: in a cell from 0 to 79 a
    // 32-pixel lamp starts at 39 - 16 = 23.
    const QPoint topLeft((cell.left() + cell.right()) / 2 - picture.width() / 2, cell.top() - 2);
    painter->save();
    painter->drawPixmap(topLeft, picture);
    painter->restore();
}

void DetectionTableDelegate::paintGraph(QPainter *painter, const QRect &cell,
                                        const QVariant &data) const
{
    // The type must match what the model wraps in the variant; otherwise no line is drawn, not
    // even the basis line.
    if (!data.canConvert<QQueue<qlonglong>>())
        return;
    const QQueue<qlonglong> history = data.value<QQueue<qlonglong>>();
    // The view uses one painter for many cells, so the hint and pens set here must not carry over
    // to the next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(m_lineColor));
    const QVector<QLine> lines = historyLines(cell, history);
    if (!lines.isEmpty())
        painter->drawLines(lines);
    // Drawn last, so it covers the history where that runs along the cell's top.
    painter->setPen(QPen(m_basisColor));
    painter->drawLine(cell.left(), cell.top(), cell.left() + cell.width(), cell.top());
    painter->restore();
}
