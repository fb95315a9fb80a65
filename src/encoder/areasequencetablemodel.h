#pragma once

#include "areasequencedestination.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QVector>

// One row per candidate area: a "Select all" check box, the destination
// areas (edited through a drop-down) and their range text. Rows come from a
// hash of row index to area id; every destination is the area id of another
// row.
class AreaSequenceTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QColor disabledColor READ disabledColor)

public:
    enum Column { SelectAllColumn = 0, DestinationColumn = 1, ConfirmColumn = 2, ColumnCount = 3 };
    Q_ENUM(Column)

    explicit AreaSequenceTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    QColor disabledColor() const { return m_disabledColor; }
    QVector<AreaSequenceDestination> rows() const { return m_rows; }
    // Area id of a row, -1 outside the table.
    int areaIdAt(int row) const;

    // Checked when a row has every other row, partly when it has some.
    Qt::CheckState selectAllState(int row) const;
    // More than ten rows and this one has every other row: it cannot be
    // edited, so that no row holds more than the scanner allows by hand.
    bool isRowLocked(int row) const;
    Qt::CheckState allCombinationState() const;
    // Every row has a destination (true without rows).
    bool isComplete() const;

signals:
    void itemActiveStateChanged();

public slots:
    // Announces nothing itself.
    void setSelectAll(int row, Qt::CheckState state);
    void setSelectAlls(Qt::CheckState state);
    // Keeps only ids of other rows, once each, in row order.
    void setDestination(int row, const QVector<int> &destination);
    // A different hash rebuilds the rows without destinations.
    void setAreaIdHash(const QHash<int, int> &hash);
    // The titles of the rows and columns are another language's now; the
    // data stays.
    void retranslate();

private:
    bool isRowInRange(int row) const { return row >= 0 && row < m_rows.size(); }
    void announceRows(int first, int last);

    QVector<AreaSequenceDestination> m_rows;
    QHash<int, int> m_areaIdHash;
    QColor m_disabledColor = QColor(QStringLiteral("#C0C0C0"));
};
