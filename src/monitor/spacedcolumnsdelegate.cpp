/*
 * Widens the base delegate's size hint by one "M" in the option's font, leaving the height alone.
 */
#include "spacedcolumnsdelegate.h"

QSize SpacedColumnsDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += option.fontMetrics.horizontalAdvance(QLatin1Char('M'));
    return size;
}
