/*
 * Presents a flat source model transposed: source cell (row, column) is proxy cell (column, row).
 * Cells, flags and headers are looked up in the source on each call, and the proxy itself stores
 * just its connections and a move flag. relaySource() repeats the source's structural notices with
 * rows and columns exchanged, so views on the proxy stay in step. When the source is an
 * AbstractAreaTableModel, data() also answers tool tips and the state colour from the area's
 * confirmation; an area is a source row and so a proxy column.
 */
#include "inverterproxymodel.h"

#include "abstractareatablemodel.h"

#include <QColor>

namespace {

Qt::Orientation other(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? Qt::Horizontal : Qt::Vertical;
}

} // namespace

InverterProxyModel::InverterProxyModel(QObject *parent) : QAbstractProxyModel(parent)
{
    // Lets orientations and role lists travel as arguments of queued connections.
    qRegisterMetaType<Qt::Orientation>();
    qRegisterMetaType<QVector<int>>();
}

InverterProxyModel::~InverterProxyModel() = default;

void InverterProxyModel::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    // The relays are lambdas, so their stored handles are used to break them without touching
    // connections the base class made itself.
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    // A move announced by the old source will no longer be ended through this proxy.
    m_moving = false;
    QAbstractProxyModel::setSourceModel(source);
    if (source)
        relaySource(source);
    endResetModel();
}

void InverterProxyModel::relaySource(QAbstractItemModel *source)
{
    using M = QAbstractItemModel;
    auto &c = m_sourceConnections;
    // Each structural notice is passed on in two halves, the begin call before the source changes
    // and the end call after it, as Qt requires of a model. Inserting source columns 2 to 3
    // becomes inserting proxy rows 2 to 3.
    c << connect(source, &M::columnsAboutToBeInserted, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     beginInsertRows(mapFromSource(parent), first, last);
                 });
    c << connect(source, &M::columnsInserted, this, [this] { endInsertRows(); });
    c << connect(source, &M::columnsAboutToBeRemoved, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     beginRemoveRows(mapFromSource(parent), first, last);
                 });
    c << connect(source, &M::columnsRemoved, this, [this] { endRemoveRows(); });
    c << connect(source, &M::columnsAboutToBeMoved, this,
                 [this](const QModelIndex &parent, int start, int end,
                        const QModelIndex &destination, int before) {
                     // beginMoveRows() returns false for a move that would leave the rows in place
                     // or put them inside themselves, and endMoveRows() must not follow then.
                     m_moving = beginMoveRows(mapFromSource(parent), start, end,
                                              mapFromSource(destination), before);
                 });
    c << connect(source, &M::columnsMoved, this, [this] {
        if (m_moving)
            endMoveRows();
        m_moving = false;
    });
    c << connect(source, &M::rowsAboutToBeInserted, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     beginInsertColumns(mapFromSource(parent), first, last);
                 });
    c << connect(source, &M::rowsInserted, this, [this] { endInsertColumns(); });
    c << connect(source, &M::rowsAboutToBeRemoved, this,
                 [this](const QModelIndex &parent, int first, int last) {
                     beginRemoveColumns(mapFromSource(parent), first, last);
                 });
    c << connect(source, &M::rowsRemoved, this, [this] { endRemoveColumns(); });
    c << connect(source, &M::rowsAboutToBeMoved, this,
                 [this](const QModelIndex &parent, int start, int end,
                        const QModelIndex &destination, int before) {
                     m_moving = beginMoveColumns(mapFromSource(parent), start, end,
                                                 mapFromSource(destination), before);
                 });
    c << connect(source, &M::rowsMoved, this, [this] {
        if (m_moving)
            endMoveColumns();
        m_moving = false;
    });
    c << connect(source, &M::modelAboutToBeReset, this, [this] { beginResetModel(); });
    c << connect(source, &M::modelReset, this, [this] { endResetModel(); });
    c << connect(source, &M::dataChanged, this,
                 [this](const QModelIndex &topLeft, const QModelIndex &bottomRight,
                        const QVector<int> &roles) {
                     // Swapping both corners keeps them top left and bottom right: (1, 2) to (3,
                     // 5) becomes (2, 1) to (5, 3).
                     emit dataChanged(mapFromSource(topLeft), mapFromSource(bottomRight), roles);
                 });
    c << connect(source, &M::headerDataChanged, this,
                 [this](Qt::Orientation orientation, int first, int last) {
                     emit headerDataChanged(other(orientation), first, last);
                 });
}

QModelIndex InverterProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!sourceModel() || !proxyIndex.isValid())
        return QModelIndex();
    return sourceModel()->index(proxyIndex.column(), proxyIndex.row());
}

QModelIndex InverterProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceModel() || !sourceIndex.isValid())
        return QModelIndex();
    return createIndex(sourceIndex.column(), sourceIndex.row());
}

QModelIndex InverterProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex() checks against the proxy's own swapped counts. A valid parent has neither rows
    // nor columns, so only top-level cells get an index.
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

QModelIndex InverterProxyModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

QModelIndex InverterProxyModel::sibling(int row, int column, const QModelIndex &) const
{
    return index(row, column);
}

int InverterProxyModel::rowCount(const QModelIndex &parent) const
{
    return sourceModel() && !parent.isValid() ? sourceModel()->columnCount() : 0;
}

int InverterProxyModel::columnCount(const QModelIndex &parent) const
{
    return sourceModel() && !parent.isValid() ? sourceModel()->rowCount() : 0;
}

bool InverterProxyModel::hasChildren(const QModelIndex &parent) const
{
    return rowCount(parent) > 0;
}

QVariant InverterProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return sourceModel() ? sourceModel()->headerData(section, other(orientation), role)
                         : QVariant();
}

Qt::ItemFlags InverterProxyModel::flags(const QModelIndex &index) const
{
    return sourceModel() ? sourceModel()->flags(mapToSource(index))
                         : QAbstractProxyModel::flags(index);
}

bool InverterProxyModel::isConfirmed(int area) const
{
    // The cast gives null for a missing source or one of another kind, and no area counts as
    // confirmed then.
    const auto *areas = qobject_cast<const AbstractAreaTableModel *>(sourceModel());
    return areas && areas->isForceValid(area);
}

QVariant InverterProxyModel::data(const QModelIndex &index, int role) const
{
    const int area = index.column();
    if (role == Qt::ToolTipRole)
        return isConfirmed(area) ? tr("Area is confirmed") : QString();
    // Proxy rows are source columns, so a column constant is compared with the row here.
    if (role == Qt::BackgroundRole && index.row() == AbstractAreaTableModel::StateColumn) {
        const auto *areas = qobject_cast<const AbstractAreaTableModel *>(sourceModel());
        if (!sourceModel())
            return QColor(Qt::white);
        // A source of another kind falls through and supplies its own background.
        if (areas)
            return isConfirmed(area) ? areas->dirtyColor() : areas->cleanColor();
    }
    if (!sourceModel())
        return QAbstractProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    // What runs horizontally in the source runs vertically once transposed. Any value other than
    // Qt::Horizontal, an absent one included, comes out as Qt::Horizontal.
    if (role == AbstractAreaTableModel::OrientationRole)
        return int(sourceModel()->data(source, role).toInt() == Qt::Horizontal ? Qt::Vertical
                                                                               : Qt::Horizontal);
    return sourceModel()->data(source, role);
}
