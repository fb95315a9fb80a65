#pragma once

#include <QStyledItemDelegate>

// An item delegate that keeps the width of an "M" free after each cell's
// content, so that a column sized to its contents never lets its text meet
// the next column's.
class SpacedColumnsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
