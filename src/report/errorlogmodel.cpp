/*
 * Serves a list of scanner errors to a Qt table view, with a placeholder row when the list is
 * empty. The setters swap in the error list and the catalogue of texts, and data joins the two by
 * error number each time a cell is read. Either can therefore arrive first.
 */
#include "errorlogmodel.h"

ErrorLogModel::ErrorLogModel(QObject *parent) : QAbstractTableModel(parent) {}

int ErrorLogModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // An empty list still counts one row, the one that carries the placeholder.
    return qMax(1, m_errors.size());
}

int ErrorLogModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_errors.isEmpty() ? 1 : 2;
}

QVariant ErrorLogModel::data(const QModelIndex &index, int role) const
{
    // Rejects foreign and out-of-range indexes, so the row can be used below as a list position
    // unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    if (m_errors.isEmpty()) {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role == Qt::DisplayRole && index.column() == 0)
            return tr("No Errors");
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const int code = m_errors.at(index.row()).errorNumber;
    if (index.column() == 0) {
        // Widened to 64 bits first, because the smallest int has no positive counterpart in 32
        // bits. A code of -255 becomes "FF" and then "-FF".
        const QString digits = QString::number(qAbs(qint64(code)), 16).toUpper();
        return code < 0 ? QStringLiteral("-") + digits : digits;
    }
    return m_details.value(code, tr("System Error"));
}

QVariant ErrorLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return m_errors.isEmpty() ? QVariant() : QVariant(section + 1);
    if (m_errors.isEmpty())
        return section == 0 ? QVariant(tr("Details")) : QVariant();
    if (section == 0)
        return tr("No.");
    return section == 1 ? QVariant(tr("Details")) : QVariant();
}

Qt::ItemFlags ErrorLogModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

void ErrorLogModel::setErrorLists(const QVector<ErrorLogData::ErrorLog> &errorLists)
{
    // A full reset, since going between empty and filled changes the column count as well as the
    // rows.
    beginResetModel();
    m_errors = errorLists;
    endResetModel();
}

void ErrorLogModel::setErrorDetails(const QHash<int, QString> &errorDetails)
{
    if (errorDetails == m_details)
        return;
    beginResetModel();
    m_details = errorDetails;
    endResetModel();
}

void ErrorLogModel::setUpdateTime(const QDateTime &time)
{
    m_updateTime = time;
}

void ErrorLogModel::clear()
{
    beginResetModel();
    m_errors.clear();
    endResetModel();
}
