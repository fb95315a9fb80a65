/*
 * Holds report rows as pairs of name and value and offers them to a view as two columns. Rows are
 * added and removed through insertRows and removeRows, which tell the views, and the texts are
 * then written by row number. Reading the text of a missing row gives an empty string, and writing
 * it does nothing. The colour and the disabled marks are kept apart from the texts.
 */
#include "reporttablemodel.h"

namespace {

// The text with a blank ahead of each of its lines, the cell's margin: the
// lines of a cell of several start at one x.
QString indented(QString text)
{
    return QLatin1Char(' ') + text.replace(QLatin1Char('\n'), QStringLiteral("\n "));
}

} // namespace

ReportTableModel::ReportTableModel(QObject *parent) : QAbstractTableModel(parent) {}

int ReportTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int ReportTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ReportTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !hasRow(index.row()) || index.column() > 1)
        return QVariant();
    const bool nameColumn = index.column() == 0;
    switch (role) {
    case Qt::DisplayRole: {
        const QPair<QString, QString> &row = m_rows.at(index.row());
        return indented(nameColumn ? row.first : row.second);
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The name column is coloured in every row, the value column just in disabled ones; an
        // empty QVariant leaves the cell to the view's default.
        return nameColumn || isRowDisabled(index.row()) ? QVariant(m_titleColor) : QVariant();
    default:
        return QVariant();
    }
}

bool ReportTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > m_rows.size())
        return false;
    // Qt takes the first and the last new row, both inclusive: 3 rows at 2 are rows 2 to 4. The
    // list has to change between the begin and end calls.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_rows.insert(row, count, QPair<QString, QString>());
    endInsertRows();
    return true;
}

bool ReportTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row + count > m_rows.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

QString ReportTableModel::key(int row) const
{
    return hasRow(row) ? m_rows.at(row).first : QString();
}

QString ReportTableModel::value(int row) const
{
    return hasRow(row) ? m_rows.at(row).second : QString();
}

bool ReportTableModel::isRowDisabled(int row) const
{
    return hasRow(row) && m_disabledRows.value(row);
}

void ReportTableModel::setRowCount(int count)
{
    // A negative count empties the table. Going from 5 rows to 3 removes rows 3 and 4, while
    // growing adds empty pairs at the end.
    count = qMax(0, count);
    if (count < m_rows.size())
        removeRows(count, m_rows.size() - count);
    else if (count > m_rows.size())
        insertRows(m_rows.size(), count - m_rows.size());
}

void ReportTableModel::updateTitle(int row, const QString &key)
{
    if (!hasRow(row))
        return;
    m_rows[row].first = key;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void ReportTableModel::updateValue(int row, const QString &value)
{
    if (!hasRow(row))
        return;
    m_rows[row].second = value;
    const QModelIndex cell = index(row, 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void ReportTableModel::update(int row, const QString &key, const QString &value)
{
    updateTitle(row, key);
    updateValue(row, value);
}

void ReportTableModel::append(const QString &key, const QString &value)
{
    // The row is inserted empty and then filled, so a view sees one insertion followed by two data
    // changes.
    setRowCount(m_rows.size() + 1);
    update(m_rows.size() - 1, key, value);
}

void ReportTableModel::clear()
{
    // A reset rather than a removal: a ReportTableBase shrinks its grown rows on the signal that
    // precedes it.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ReportTableModel::setTitleColor(const QColor &titleColor)
{
    if (titleColor == m_titleColor)
        return;
    m_titleColor = titleColor;
    emit titleColorChanged(m_titleColor);
}

void ReportTableModel::setMaxWidth(int maxWidth)
{
    if (maxWidth == m_maxWidth)
        return;
    m_maxWidth = maxWidth;
    emit maxWidthChanged(m_maxWidth);
}

void ReportTableModel::setRowDisabled(int row)
{
    // The mark is kept by row number and shows in isRowDisabled once such a row exists.
    m_disabledRows.insert(row, true);
}
