/*
 * Presents velocity bands as table cells under a title row 0, so the band at index 0 of m_bands is
 * shown in row 1. Changes of the count go through the row insertion and removal of the base model,
 * while clearing and new area comments reset the whole model.
 */
#include "reporttablespeedmodel.h"

#include "regionname.h"

ReportTableSpeedModel::ReportTableSpeedModel(QObject *parent) : ReportBandModel(parent) {}

QVariant ReportTableSpeedModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        if (row == 0) {
            if (column == 2)
                return tr("Select area");
            return QStringLiteral("%1 [cm/%2]")
                .arg(column == 0 ? tr("From velocity") : tr("To velocity"), tr("sec"));
        }
        const EncoderSpeedArgs &band = *bandAt(row);
        // selectArea is 0-based: 0 takes the first comment but asks RegionName for area 1. A
        // missing comment comes out empty.
        if (column == 2)
            return QLatin1Char(' ')
                   + RegionName::area(band.selectArea + 1, m_comments.value(band.selectArea));
        return QStringLiteral(" %1").arg(column == 0 ? band.lowSpeed : band.highSpeed);
    }
    case Qt::TextAlignmentRole:
        return cellAlignment(row);
    case Qt::BackgroundRole:
        return row == 0 ? QVariant(titleColor()) : QVariant();
    default:
        return QVariant();
    }
}

void ReportTableSpeedModel::setRowCount(int count)
{
    count = qMax(0, count);
    // Band rows start at 1, so going from 5 bands to 3 removes two rows from row 4.
    if (count < m_bands.size())
        removeRows(count + 1, m_bands.size() - count);
    else if (count > m_bands.size())
        insertRows(rowCount(), count - m_bands.size());
}

void ReportTableSpeedModel::update(int row, qint32 from, qint32 to, int area)
{
    if (row < 1 || row >= rowCount())
        return;
    m_bands[row - 1] = EncoderSpeedArgs(from, to, area);
}

void ReportTableSpeedModel::append(qint32 from, qint32 to, int area)
{
    // The row must exist first, since update ignores rows outside the table.
    setRowCount(m_bands.size() + 1);
    update(rowCount() - 1, from, to, area);
}

void ReportTableSpeedModel::clear()
{
    beginResetModel();
    m_bands.clear();
    endResetModel();
}

void ReportTableSpeedModel::setAreaComments(const QStringList &comments)
{
    if (comments == m_comments)
        return;
    beginResetModel();
    m_comments = comments;
    endResetModel();
}
