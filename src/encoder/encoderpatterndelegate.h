#pragma once

#include <QStyledItemDelegate>

// Gives every pattern row the size its model asks for.
class EncoderPatternDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit EncoderPatternDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
