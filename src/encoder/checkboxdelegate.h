#pragma once

#include <QStyledItemDelegate>

// Ticks the check box of a drop-down list item on a left-button release
// anywhere on the item, or on Space; the press is consumed so that the list
// neither selects the item nor closes.
class CheckBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CheckBoxDelegate(QObject *parent = nullptr);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
};
