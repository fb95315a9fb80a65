/*
 * Sizes a list item from its model's size hint role, and asks the styled delegate instead when the
 * index is invalid.
 */
#include "encoderpatterndelegate.h"

EncoderPatternDelegate::EncoderPatternDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QSize EncoderPatternDelegate::sizeHint(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    if (index.isValid() && index.model())
        return index.data(Qt::SizeHintRole).toSize();
    return QStyledItemDelegate::sizeHint(option, index);
}
