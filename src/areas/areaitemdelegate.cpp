/*
 * Draws one table cell per paint() call from what the model's roles return, so the delegate keeps
 * no state and serves a table laid out either way.
 */
#include "areaitemdelegate.h"

#include "abstractareatablemodel.h"
#include "areapreview.h"

#include <QPainter>

AreaItemDelegate::AreaItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

AreaItemDelegate::~AreaItemDelegate() = default;

void AreaItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    if (!index.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool vertical
        = index.data(AbstractAreaTableModel::OrientationRole).toInt() == Qt::Vertical;
    // Areas are rows in a vertical table and columns in a horizontal one. Row 2, column 5 is
    // therefore field 5 of area 2 when vertical, but field 2 of area 5 when horizontal.
    const int field = vertical ? index.column() : index.row();
    if (field == AbstractAreaTableModel::StateColumn) {
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
        painter->restore();
        return;
    }
    if (field == AbstractAreaTableModel::PreviewColumn) {
        painter->save();
        // The highlight has to be painted before the picture, which would otherwise be covered by
        // it.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        auto *preview
            = qvariant_cast<AreaPreview *>(index.data(AbstractAreaTableModel::PreviewRole));
        if (preview) {
            const QImage image = preview->paintToImage(option.rect.size());
            painter->setRenderHint(QPainter::Antialiasing);
            painter->drawImage(option.rect, image, image.rect());
        }
        painter->restore();
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}
