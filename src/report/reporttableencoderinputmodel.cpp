/*
 * Shows encoder velocity bands as a table: row 0 holds the column titles and row n the band of
 * pattern n. Texts and colours are worked out on request, with the base class giving out the band
 * for a row.
 */
#include "reporttableencoderinputmodel.h"

namespace {

// A velocity that was never set.
const qint32 NoVelocity = 65535;

// A velocity of -2000 is shown as its number after a blank, and 65535 as two dashes.
QString velocityText(qint32 velocity)
{
    return QStringLiteral(" %1").arg(velocity == NoVelocity ? QStringLiteral("--")
                                                            : QString::number(velocity));
}

} // namespace

ReportTableEncoderInputModel::ReportTableEncoderInputModel(QObject *parent)
    : ReportBandModel(parent)
{}

QVariant ReportTableEncoderInputModel::data(const QModelIndex &index, int role) const
{
    if (!isCell(index))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        if (row == 0) {
            if (column == 0)
                return tr("Pattern");
            return QStringLiteral("%1\n [cm/%2]")
                .arg(column == 1 ? tr("From velocity") : tr("To velocity"), tr("sec"));
        }
        // Relies on isCell having accepted the index and on row 0 having returned above, so that
        // the row belongs to a band.
        const EncoderSpeedArgs &band = *bandAt(row);
        if (column == 0)
            return QStringLiteral(" %1").arg(row);
        return velocityText(column == 1 ? band.lowSpeed : band.highSpeed);
    }
    case Qt::TextAlignmentRole:
        return cellAlignment(row);
    case Qt::BackgroundRole:
        return row == 0 || column == 0 ? QVariant(titleColor()) : QVariant();
    default:
        return QVariant();
    }
}
