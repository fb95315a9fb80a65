/*
 * Sizes and paints header sections with titles that may take two lines. sectionSizeFromContents()
 * asks for the width of the title as broken by brokenTitle(), and paintSection() breaks it the
 * same way when one line does not fit the label area. Both take the title from the model and the
 * font from titleFont(), so measuring and drawing must stay in step: a change to one usually needs
 * the same change in the other.
 */
#include "wrappingheaderview.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

WrappingHeaderView::WrappingHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::AlignCenter);
    // As a table view's own header: sections clicked to sort, the current
    // one highlighted.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QString WrappingHeaderView::brokenTitle(const QString &title, const QFontMetrics &metrics)
{
    // Tries the spaces in turn and keeps the break with the shortest longer line. Counting one
    // unit per character, "From velocity [cm/sec]" is 22 whole, 17 when broken after "From" and 13
    // after "velocity", so the second break wins.
    QString best = title;
    int bestWidth = metrics.horizontalAdvance(title);
    for (int space = title.indexOf(QLatin1Char(' ')); space > 0;
         space = title.indexOf(QLatin1Char(' '), space + 1)) {
        const QString first = title.left(space).trimmed();
        const QString second = title.mid(space + 1).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const int width = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // Strictly less: on a tie the earlier break stays, and a title that gains nothing stays
        // whole.
        if (width < bestWidth) {
            bestWidth = width;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best;
}

QSize WrappingHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (!model() || orientation() != Qt::Horizontal)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    // Measured as the base header measures a title: in bold, with room for
    // the sort indicator when it is shown.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    QFont font = titleFont(logicalIndex);
    // paintSection() draws a highlighted title in bold, so the bold width is reserved up front.
    font.setBold(true);
    option.fontMetrics = QFontMetrics(font);
    const QString title
        = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // Every section is two lines high, so the header keeps one height.
    option.text = brokenTitle(title, option.fontMetrics);
    if (!option.text.contains(QLatin1Char('\n')))
        option.text += QStringLiteral("\n ");
    // Set for whichever section is measured, so the width need not change when the sorted section
    // does.
    if (isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

QFont WrappingHeaderView::titleFont(int logicalIndex) const
{
    const QVariant value = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    // A model without a font for the section leaves the header's own font.
    return value.canConvert<QFont>() ? qvariant_cast<QFont>(value) : font();
}

void WrappingHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid() || !model() || orientation() != Qt::Horizontal) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The section as the base header draws it, its title broken where the
    // section is too narrow for one line.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.state |= QStyle::State_Raised;
    option.textAlignment = defaultAlignment();
    const QItemSelectionModel *selection = selectionModel();
    const bool highlighted = highlightSections() && selection
                             && selection->columnIntersectsSelection(logicalIndex, rootIndex());
    if (highlighted)
        option.state |= QStyle::State_On;
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        option.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder
                                   ? QStyleOptionHeader::SortDown
                                   : QStyleOptionHeader::SortUp;
    // Sections can be moved, so the end positions follow the visual order, not the logical index.
    const int visual = visualIndex(logicalIndex);
    const int last = count() - 1;
    if (count() == 1)
        option.position = QStyleOptionHeader::OnlyOneSection;
    else if (visual == 0)
        option.position = QStyleOptionHeader::Beginning;
    else if (visual == last)
        option.position = QStyleOptionHeader::End;
    else
        option.position = QStyleOptionHeader::Middle;
    option.orientation = Qt::Horizontal;

    QFont font = titleFont(logicalIndex);
    if (highlighted)
        font.setBold(true);
    const QFontMetrics metrics(font);
    option.fontMetrics = metrics;
    const QString title
        = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // Asked after rect, position and sort indicator are set, since a style may take the arrow's
    // space from the label.
    const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width();
    option.text = metrics.horizontalAdvance(title) <= room ? title : brokenTitle(title, metrics);

    const QPointF origin = painter->brushOrigin();
    painter->save();
    // Patterned brushes are aligned to the brush origin, so the section's corner is used while
    // drawing and the old origin is put back afterwards.
    painter->setBrushOrigin(rect.topLeft());
    painter->setFont(font);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    painter->setBrushOrigin(origin);
}
