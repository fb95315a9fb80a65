#pragma once

#include <QHash>
#include <QStyledItemDelegate>
#include <QVector>

// Paints the "Select all" check boxes and the "To areas" cells of the
// area-sequence table, and edits a row's destinations in a drop-down of the
// other rows' areas.
class AreaSequenceTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AreaSequenceTableDelegate(QObject *parent = nullptr);

    // The areas of every row but the given one, ascending.
    QVector<int> candidateAreas(int row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // A "To areas" cell is wide enough for its picker's whole text, painted
    // beside its arrow or shown by the open drop-down.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public slots:
    void setAreaIdHash(const QHash<int, int> &hash);

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    // The width a "To areas" cell needs for its picker in the option's font.
    static int pickerWidth(const QStyleOptionViewItem &option);
    QStyleOptionViewItem checkBoxOption(const QStyleOptionViewItem &option) const;
    void paintDestinationCell(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const;

    QHash<int, int> m_areaIdHash;
};
