#ifndef AREAITEMDELEGATE_H
#define AREAITEMDELEGATE_H

#include <QStyledItemDelegate>

// Paints the area strip's cells: the state field as a plain colour, the
// preview field as the area's picture over the selection colour; the label
// as any text cell.
class AreaItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AreaItemDelegate(QObject *parent = nullptr);
    ~AreaItemDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

#endif // AREAITEMDELEGATE_H
