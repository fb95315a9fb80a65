/*
 * Keeps the bands in a vector and presents them one row lower, below the title row. Inserting,
 * removing and looking up bands all convert the shown row to the vector index by subtracting 1.
 */
#include "reportbandmodel.h"

ReportBandModel::ReportBandModel(QObject *parent) : QAbstractTableModel(parent) {}

int ReportBandModel::rowCount(const QModelIndex &parent) const
{
    // Cells of a table have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_bands.size() + 1;
}

int ReportBandModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

bool ReportBandModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // A row equal to rowCount() is allowed and appends: with 3 bands there are 4 rows, and row 4
    // becomes index 3.
    if (parent.isValid() || count < 1 || row < 1 || row > rowCount())
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_bands.insert(row - 1, count, EncoderSpeedArgs());
    endInsertRows();
    return true;
}

bool ReportBandModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // With 3 bands, removing 2 rows from row 2 just fits, as 2 + 2 is not above 4.
    if (parent.isValid() || count < 1 || row < 1 || row + count > rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_bands.remove(row - 1, count);
    endRemoveRows();
    return true;
}

void ReportBandModel::setTitleColor(const QColor &titleColor)
{
    if (titleColor == m_titleColor)
        return;
    m_titleColor = titleColor;
    emit titleColorChanged(m_titleColor);
}

void ReportBandModel::setSpeedArgs(const QVector<EncoderSpeedArgs> &args)
{
    beginResetModel();
    if (!m_bands.isSharedWith(args))
        m_bands = args;
    endResetModel();
}

// The pointer leads into m_bands, so it must not be kept across a change of the bands.
const EncoderSpeedArgs *ReportBandModel::bandAt(int row) const
{
    return row >= 1 && row <= m_bands.size() ? &m_bands.at(row - 1) : nullptr;
}

bool ReportBandModel::isCell(const QModelIndex &index) const
{
    return index.isValid() && index.row() < rowCount() && index.column() < 3;
}

int ReportBandModel::cellAlignment(int row)
{
    return row == 0 ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
}
