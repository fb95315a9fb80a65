#ifndef INVERTERPROXYMODEL_H
#define INVERTERPROXYMODEL_H

#include <QAbstractProxyModel>
#include <QMetaObject>
#include <QVector>

// An area table with rows and columns swapped, so that a strip shows the
// areas side by side. It also marks confirmed areas: a tool tip on each of
// their cells, and the state field coloured by confirmation instead of by
// edit state. The source is flat: every parent is the invalid index.
class InverterProxyModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit InverterProxyModel(QObject *parent = nullptr);
    ~InverterProxyModel() override;

    // A later source replaces the earlier one and its notices.
    void setSourceModel(QAbstractItemModel *sourceModel) override;

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void relaySource(QAbstractItemModel *source);
    bool isConfirmed(int area) const;

    QVector<QMetaObject::Connection> m_sourceConnections;
    // Whether the proxy began the move the source announced; only then
    // does it end one.
    bool m_moving = false;
};

#endif // INVERTERPROXYMODEL_H
