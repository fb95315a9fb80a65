/*
 * Keeps, for each candidate area, the list of areas that may follow it, and answers the view from
 * that list. setAreaIdHash() builds the rows, setSelectAll() and setDestination() fill them, and
 * announceRows() tells the views. Both writers store only ids of other rows, once each, so the
 * check box, the lock and the overall state follow from the length of the lists. A rebuild drops
 * all destinations, so the rows have to be set up before destinations are given.
 */
#include "areasequencetablemodel.h"

#include "valuehelpers.h"

#include <QSize>

#include <algorithm>

namespace {

// With more rows than this a row of all other rows is locked.
constexpr int UnlockedRowLimit = 10;
const QSize CheckCellSize(25, 25);
const QSize DestinationCellSize(200, 25);

} // namespace

AreaSequenceTableModel::AreaSequenceTableModel(QObject *parent) : QAbstractTableModel(parent) {}

int AreaSequenceTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int AreaSequenceTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int AreaSequenceTableModel::areaIdAt(int row) const
{
    return isRowInRange(row) ? m_rows.at(row).areaId() : -1;
}

Qt::CheckState AreaSequenceTableModel::selectAllState(int row) const
{
    if (!isRowInRange(row))
        return Qt::Unchecked;
    // Counting is enough, as a list never holds the row's own area, an unknown one or a repeat.
    // With 4 rows, 3 destinations mean checked, 1 or 2 partly checked, 0 unchecked.
    const int count = m_rows.at(row).destination().size();
    if (m_rows.size() == count + 1)
        return Qt::Checked;
    return count > 0 ? Qt::PartiallyChecked : Qt::Unchecked;
}

bool AreaSequenceTableModel::isRowLocked(int row) const
{
    // With 11 rows, a row holding the other 10 is locked; with 10 rows none ever is.
    return m_rows.size() > UnlockedRowLimit && selectAllState(row) == Qt::Checked;
}

Qt::CheckState AreaSequenceTableModel::allCombinationState() const
{
    int checked = 0;
    bool some = false;
    for (int row = 0; row < m_rows.size(); ++row) {
        const Qt::CheckState state = selectAllState(row);
        checked += state == Qt::Checked ? 1 : 0;
        some = some || state != Qt::Unchecked;
    }
    // Also true without rows, 0 of 0, which reads as checked.
    if (checked == m_rows.size())
        return Qt::Checked;
    return some ? Qt::PartiallyChecked : Qt::Unchecked;
}

bool AreaSequenceTableModel::isComplete() const
{
    return std::all_of(m_rows.cbegin(), m_rows.cend(), [](const AreaSequenceDestination &row) {
        return !row.destination().isEmpty();
    });
}

QVariant AreaSequenceTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isRowInRange(index.row()))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == ConfirmColumn)
            return numbersToRangeText(m_rows.at(row).destination().toList(), 1);
        return QVariant();
    case Qt::EditRole:
        if (column == DestinationColumn)
            return QVariant::fromValue(m_rows.at(row).destination());
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == DestinationColumn || column == ConfirmColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant();
    case Qt::BackgroundRole:
        if (column == DestinationColumn && isRowLocked(row))
            return m_disabledColor;
        return QVariant();
    case Qt::CheckStateRole:
        if (column == SelectAllColumn)
            return selectAllState(row);
        return QVariant();
    case Qt::SizeHintRole:
        if (column == SelectAllColumn)
            return CheckCellSize;
        if (column == DestinationColumn)
            return DestinationCellSize;
        return QVariant();
    default:
        return QVariant();
    }
}

bool AreaSequenceTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // An invalid value is how the delegate gives up an edit, so it must be refused here.
    if (!index.isValid() || !isRowInRange(index.row()) || !value.isValid())
        return false;
    const int row = index.row();
    if (role == Qt::CheckStateRole && index.column() == SelectAllColumn) {
        setSelectAll(row, Qt::CheckState(value.toInt()));
        // setSelectAll() announces nothing, unlike setDestination() below, so the row is announced
        // here.
        announceRows(row, row);
        emit itemActiveStateChanged();
        return true;
    }
    if (role == Qt::EditRole && index.column() == DestinationColumn
        && value.canConvert<QVector<int>>()) {
        setDestination(row, value.value<QVector<int>>());
        return true;
    }
    return false;
}

Qt::ItemFlags AreaSequenceTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    // The check box stays usable on a locked row: clearing it empties the row and lifts the lock.
    if (index.column() == SelectAllColumn)
        flags |= Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    else if (index.column() == DestinationColumn && !isRowLocked(index.row()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant AreaSequenceTableModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole) {
            switch (section) {
            case SelectAllColumn:
                return tr("Select all");
            case DestinationColumn:
                return tr("To areas");
            case ConfirmColumn:
                return tr("Areas");
            default:
                break;
            }
        } else if (role == Qt::SizeHintRole) {
            if (section == SelectAllColumn)
                return CheckCellSize;
            if (section == DestinationColumn)
                return DestinationCellSize;
        }
    } else if (role == Qt::DisplayRole && isRowInRange(section)) {
        // Ids start at 0, titles at 1: area 0 reads "From area 1".
        return tr("From area %1").arg(m_rows.at(section).areaId() + 1);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void AreaSequenceTableModel::setSelectAll(int row, Qt::CheckState state)
{
    if (!isRowInRange(row))
        return;
    // Partly checked counts as unchecked here and empties the row.
    const bool all = state == Qt::Checked;
    QVector<int> destination;
    if (all) {
        for (int other = 0; other < m_rows.size(); ++other) {
            if (other != row)
                destination.append(m_rows.at(other).areaId());
        }
    }
    m_rows[row].setAllAssigned(all);
    m_rows[row].setDestination(destination);
}

void AreaSequenceTableModel::setSelectAlls(Qt::CheckState state)
{
    for (int row = 0; row < m_rows.size(); ++row)
        setSelectAll(row, state);
    // One announcement covers all rows. Without rows the last index would be -1, so nothing is
    // sent.
    if (!m_rows.isEmpty())
        announceRows(0, m_rows.size() - 1);
}

void AreaSequenceTableModel::setDestination(int row, const QVector<int> &destination)
{
    if (!isRowInRange(row))
        return;
    QVector<int> kept;
    // Walking the rows rather than the given list gives row order and drops repeats, unknown ids
    // and the row's own area. With areas 0 to 3, row 1 given 3, 1, 3, 9, 0 keeps 0 and 3; 2 + 1 is
    // not 4, so it is not marked as fully assigned.
    for (int other = 0; other < m_rows.size(); ++other) {
        const int id = m_rows.at(other).areaId();
        if (other != row && destination.contains(id))
            kept.append(id);
    }
    m_rows[row].setAllAssigned(m_rows.size() == kept.size() + 1);
    m_rows[row].setDestination(kept);
    announceRows(row, row);
}

void AreaSequenceTableModel::setAreaIdHash(const QHash<int, int> &hash)
{
    // An equal hash must leave the rows alone, since a rebuild would lose the destinations.
    if (hash == m_areaIdHash)
        return;
    m_areaIdHash = hash;
    // Only the ids are taken, not the row keys, and the rows follow them in ascending order. The
    // caller's hash therefore has to number its areas in ascending order to agree with these rows.
    QVector<int> ids = hash.values().toVector();
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    beginResetModel();
    m_rows.clear();
    for (int id : qAsConst(ids))
        m_rows.append(AreaSequenceDestination(nullptr, id, QVector<int>(), false));
    endResetModel();
}

void AreaSequenceTableModel::announceRows(int first, int last)
{
    // The whole row is announced, as a change of destinations shows in the check box and the range
    // text too.
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1),
                     {Qt::DisplayRole, Qt::CheckStateRole});
}

void AreaSequenceTableModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_rows.isEmpty())
        emit headerDataChanged(Qt::Vertical, 0, m_rows.size() - 1);
}
