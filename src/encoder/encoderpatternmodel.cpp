/*
 * Feeds a list of patterns to its views, with the same size for every row. Rows are added and
 * removed through insertRows and removeRows, which put the change of the vector between the begin
 * and end calls that keep views and their indexes in step; setPatternCount only works out which of
 * the two to call. Rows hold shared pointers, so a pattern taken with patternAt can outlive its
 * row.
 */
#include "encoderpatternmodel.h"

#include "valuehelpers.h"

#include <QFontMetrics>

EncoderPatternModel::EncoderPatternModel(QObject *parent)
    : QAbstractListModel(parent), m_font(QStringLiteral("Arial"), 12)
{}

int EncoderPatternModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent, meaning a row, has no children.
    return parent.isValid() ? 0 : m_patterns.size();
}

QVariant EncoderPatternModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_patterns.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        if (index.column() != 0)
            return QVariant();
        const QSharedPointer<EncoderPatternSetting> &pattern = m_patterns.at(index.row());
        const QString use = pattern ? useTypeText(pattern->type()) : QString();
        // Rows count from 0 but are shown from 1: row 0 reads "Pattern 1".
        return tr("Pattern %1").arg(index.row() + 1) + QLatin1Char('\n') + use;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::SizeHintRole:
        return itemSizeHint();
    default:
        return QVariant();
    }
}

QString EncoderPatternModel::widestItemText()
{
    return QStringLiteral("Encoder input    ");
}

QSize EncoderPatternModel::itemSizeHint() const
{
    const QSize line = QFontMetrics(m_font).size(Qt::TextSingleLine, widestItemText());
    return QSize(line.width(), line.height() * 2);
}

bool EncoderPatternModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > m_patterns.size() || count <= 0)
        return false;
    // The last argument is the last new row itself: 2 rows inserted at 3 give 3 and 4.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    for (int k = 0; k < count; ++k)
        m_patterns.insert(row + k, QSharedPointer<EncoderPatternSetting>::create());
    endInsertRows();
    return true;
}

bool EncoderPatternModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_patterns.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_patterns.remove(row, count);
    endRemoveRows();
    return true;
}

QSharedPointer<EncoderPatternSetting> EncoderPatternModel::patternAt(int row) const
{
    return row >= 0 && row < m_patterns.size() ? m_patterns.at(row)
                                               : QSharedPointer<EncoderPatternSetting>();
}

// Grows and shrinks at the end, so the remaining patterns keep their rows and settings. Going from
// 5 rows to 3 removes rows 3 and 4, and a negative count empties the list.
void EncoderPatternModel::setPatternCount(int count)
{
    const int rows = m_patterns.size();
    if (rows < count)
        insertRows(rows, count - rows);
    else if (rows > count)
        removeRows(qMax(0, count), rows - qMax(0, count));
}

void EncoderPatternModel::setUseType(int index, UseType type)
{
    if (index < 0 || index >= m_patterns.size() || !m_patterns.at(index))
        return;
    m_patterns.at(index)->setType(type);
    const QModelIndex cell = this->index(index, 0);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}
