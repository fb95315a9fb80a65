#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// One FSoE process-data map: row 0 the header, row 1 the mapping object,
// row r >= 2 subindex r - 1 with its name. Name entry 0 names the mapping
// object and is not shown.
class BitInfoModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit BitInfoModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QStringList bitInfoNames() const { return m_names; }

public slots:
    // Replaces the names inside a model reset.
    void setBitInfoNames(const QStringList &names, bool input = false);
    // Replaces names of the same count and announces the texts as changed,
    // without a reset; a list of another length falls back to a reset.
    void updateBitInfoNames(const QStringList &names, bool input = false);

private:
    QVariant displayText(int row, int column) const;

    QStringList m_names;
    bool m_input = false;
};
