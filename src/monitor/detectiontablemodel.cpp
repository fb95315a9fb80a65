#include "detectiontablemodel.h"

#include "functiontexts.h"

#include <QSize>

DetectionTableModel::DetectionTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    // The graph column's data travels as this type; the delegate reads it
    // back from the variant.
    qRegisterMetaType<QQueue<qlonglong>>("QQueue<qlonglong>");
}

QString DetectionTableModel::rowName(int type, int number)
{
    switch (type) {
    case OSSDStatusType:
        return protectionRowName(number);
    case WARNStatusType:
        return warningRowName(number);
    case MUTINGStatusType:
        return tr("Muting") + QString::number(number);
    case RESETStatusType:
        return tr("Reset") + QString::number(number);
    case LockoutStatusType:
        return tr("Lockout");
    case CleanStatusType:
        return tr("Clean!");
    default:
        return QString();
    }
}

void DetectionTableModel::clear()
{
    beginResetModel();
    m_list.clear();
    endResetModel();
}

void DetectionTableModel::setDetectionList(QVector<DetectionStatusItem> list)
{
    // QVector compares the lengths first, then item by item.
    if (list == m_list)
        return;
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

int DetectionTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.size();
}

int DetectionTableModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant DetectionTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return QVariant();
    const DetectionStatusItem &item = m_list.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return rowName(item.type, item.number);
        case StatusColumn:
            return item.status;
        case GraphColumn:
            return QVariant::fromValue(item.history);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole:
        return index.column() == StatusColumn ? QVariant(QSize(80, 40)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant DetectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case NameColumn:
        return tr("Name");
    case StatusColumn:
        return tr("Status");
    case GraphColumn:
        return tr("Graph");
    default:
        return QVariant();
    }
}
