/*
 * Serves a list of output states as a flat, read-only table of name, status and history. New
 * states come in through setDetectionList, which compares them with the held list and then does
 * nothing, resets the model or reports a block of changed cells. The views read everything back
 * through data, and the texts of the name column are made on demand by rowName.
 */
#include "detectiontablemodel.h"

#include "functiontexts.h"
#include "regionname.h"

#include <QSize>

#include <algorithm>

DetectionTableModel::DetectionTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    // The graph column's data travels as this type; the delegate reads it
    // back from the variant.
    qRegisterMetaType<QQueue<qlonglong>>("QQueue<qlonglong>");
}

// Lockout and Clean rows ignore the number; an unknown type gives an empty name.
QString DetectionTableModel::rowName(int type, int number)
{
    switch (type) {
    case OSSDStatusType:
        return protectionRowName(number);
    case WARNStatusType:
        return warningRowName(number);
    case MUTINGStatusType:
        return RegionName::muting(number);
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
    // Type and number make a row what it is; status and history are only its state.
    const auto sameRow = [](const DetectionStatusItem &a, const DetectionStatusItem &b) {
        return a.type == b.type && a.number == b.number;
    };
    // The sizes are compared first because std::equal takes the length from the new list and would
    // read past the end of a shorter old one.
    if (list.size() != m_list.size()
        || !std::equal(list.cbegin(), list.cend(), m_list.cbegin(), sameRow)) {
        beginResetModel();
        m_list = std::move(list);
        endResetModel();
        return;
    }
    // The same rows with new states, as with every scan: only the cells that
    // changed are reported: the views repaint them, and the docks, which are
    // fitted on a reset, keep their widths.
    int top = m_list.size();
    // The bounds start inverted, so the first changed row sets all four.
    int bottom = -1;
    int left = ColumnCount;
    int right = -1;
    for (int row = 0; row < m_list.size(); ++row) {
        const bool status = list.at(row).status != m_list.at(row).status;
        const bool graph = list.at(row).history != m_list.at(row).history;
        if (!status && !graph)
            continue;
        top = qMin(top, row);
        bottom = row;
        // Relies on the status column standing left of the graph column. One rectangle covers
        // every change: a new status in row 1 and a new history in row 3 report both columns of
        // rows 1 to 3.
        left = qMin(left, int(status ? StatusColumn : GraphColumn));
        right = qMax(right, int(graph ? GraphColumn : StatusColumn));
    }
    // Moved only after the loop, which needs both lists, and before the signal, since views may
    // read the new states while handling it.
    m_list = std::move(list);
    // At least one row has changed here, because equal lists returned early and the rows
    // themselves match, so both corners are valid cells.
    emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole});
}

int DetectionTableModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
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
            // Wrapped as the very type paintGraph asks the variant for.
            return QVariant::fromValue(item.history);
        default:
            return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::SizeHintRole:
        // A fixed size keeps the status column from being measured by its value; the other columns
        // leave the size to the delegate.
        return index.column() == StatusColumn ? QVariant(QSize(80, 40)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant DetectionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers get no text from here.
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
