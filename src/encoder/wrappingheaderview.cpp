#include "wrappingheaderview.h"

#include <QStyle>
#include <QStyleOptionHeader>

WrappingHeaderView::WrappingHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::AlignCenter | Qt::TextWordWrap);
    // As a table view's own header: sections clicked to sort, the current
    // one highlighted.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QString WrappingHeaderView::brokenTitle(const QString &title, const QFontMetrics &metrics)
{
    QString best = title;
    int bestWidth = metrics.horizontalAdvance(title);
    for (int space = title.indexOf(QLatin1Char(' ')); space > 0;
         space = title.indexOf(QLatin1Char(' '), space + 1)) {
        const QString first = title.left(space).trimmed();
        const QString second = title.mid(space + 1).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const int width = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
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
    const QVariant fontValue = model()->headerData(logicalIndex, orientation(), Qt::FontRole);
    QFont font = fontValue.canConvert<QFont>() ? qvariant_cast<QFont>(fontValue) : this->font();
    font.setBold(true);
    option.fontMetrics = QFontMetrics(font);
    const QString title
        = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    // Every section is two lines high, so the header keeps one height.
    option.text = brokenTitle(title, option.fontMetrics);
    if (!option.text.contains(QLatin1Char('\n')))
        option.text += QStringLiteral("\n ");
    if (isSortIndicatorShown())
        option.sortIndicator = QStyleOptionHeader::SortDown;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}
