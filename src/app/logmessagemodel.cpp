/*
 * Holds log rows in a vector and serves them to views as a flat, one-column list. append either
 * inserts a row or, at the maximum, moves rows and reuses the last place, so the row count then
 * stays the same. Texts are not stored but composed by rowText each time data is asked for. Every
 * change to the vector lies between the matching begin and end calls, which views and persistent
 * indexes rely on.
 */
#include "logmessagemodel.h"

#include "labeltext.h"

#include <QBrush>
#include <QColor>

// A smaller maximum, zero and negative ones included, is raised to the least that append can work
// with.
LogMessageModel::LogMessageModel(int maximumRows, QObject *parent)
    : QAbstractItemModel(parent), m_maximumRows(qMax(maximumRows, SmallestMaximumRows))
{}

QString LogMessageModel::rowText(MessageType type, const QDateTime &time, const QString &header,
                                 const QString &message)
{
    QString kind;
    switch (type) {
    case ERROR_TYPE:
        kind = tr("Error");
        break;
    case WARNING_TYPE:
        kind = tr("Warning");
        break;
    case INFORMATION_TYPE:
        kind = tr("Information");
        break;
    }
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral("  ") + kind
           + QStringLiteral("  ") + LabelText::labelled(header, message);
}

void LogMessageModel::append(MessageType type, const QString &header, const QString &message,
                             const QDateTime &time)
{
    const int n = m_rows.size();
    if (n < m_maximumRows) {
        // The new row's number equals the old count, taken before the vector grows.
        beginInsertRows(QModelIndex(), n, n);
        m_rows.append({type, time, header, message});
        endInsertRows();
        return;
    }
    // Rows 1..n-1 move up by one; the oldest goes, the new one comes last.
    beginMoveRows(QModelIndex(), 1, n - 1, QModelIndex(), 0);
    // With a maximum of 3 and rows A, B, C, the announced move gives B, C, A. The vector becomes
    // B, C, D, so D takes the place where views now expect A.
    m_rows.removeFirst();
    m_rows.append({type, time, header, message});
    endMoveRows();
    // The last row shows another message now.
    const QModelIndex last = index(n - 1, 0);
    // The move told views only about a new order, so without this signal they could go on showing
    // the old text there.
    emit dataChanged(last, last);
}

void LogMessageModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QModelIndex LogMessageModel::index(int row, int column, const QModelIndex &parent) const
{
    // A valid parent is refused because no row has children; rowCount and columnCount answer 0 for
    // the same reason.
    if (parent.isValid() || column != 0 || row < 0 || row >= m_rows.size())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex LogMessageModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int LogMessageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int LogMessageModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant LogMessageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The kind is translated at this moment, so existing rows follow a change of language when
        // they are next drawn.
        return rowText(row.type, row.time, row.header, row.message);
    case Qt::ForegroundRole:
        if (row.type == ERROR_TYPE)
            return QBrush(QColor(Qt::darkRed));
        if (row.type == WARNING_TYPE)
            return QBrush(QColor(Qt::darkYellow));
        // An empty value leaves the colour to the view's own palette.
        return QVariant();
    default:
        return QVariant();
    }
}
