#pragma once

#include <QPointer>
#include <QTableView>

// The column of pattern rows from which the user picks the pattern to edit.
class EncoderPatternTable : public QTableView
{
    Q_OBJECT

public:
    explicit EncoderPatternTable(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

signals:
    void currentSelectionChanged(int current);

public slots:
    // Makes the row current when the model has it.
    void setCurrentSelectedIndex(int current);

protected slots:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void recalculateSizes();
    void resizeColumns(int first, int last);
    void resizeRows(int first, int last);
    void updateFixedWidth();

    QPointer<QAbstractItemModel> m_connectedModel;
};
