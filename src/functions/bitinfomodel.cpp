/*
 * Presents one process-data map as a three-column table whose header is an ordinary row of the
 * model. data checks the index and answers by role, leaving the texts to displayText, which builds
 * them from the row number, the stored names and the direction flag. The two setters replace names
 * and flag together and differ in how they tell the views: a reset, or a change of texts.
 */
#include "bitinfomodel.h"

#include "infotable.h"

namespace {

constexpr int ColumnCount = 3;
constexpr int IndexColumnBlanks = 20;
constexpr int SubindexColumnBlanks = 27;

} // namespace

BitInfoModel::BitInfoModel(QObject *parent) : QAbstractTableModel(parent) {}

int BitInfoModel::rowCount(const QModelIndex &parent) const
{
    // The header adds one row, and name entry 0 stands behind the mapping object's row: 42 names
    // give 43 rows, and an empty list leaves just the header.
    return parent.isValid() ? 0 : m_names.size() + 1;
}

int BitInfoModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BitInfoModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, column);
    case Qt::TextAlignmentRole:
        return row == 0 ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return row == 0 ? QVariant(infoHeaderColor()) : QVariant();
    case Qt::SizeHintRole:
        if (column == 0)
            return blankLineSize(IndexColumnBlanks);
        if (column == 1)
            return blankLineSize(SubindexColumnBlanks);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant BitInfoModel::displayText(int row, int column) const
{
    if (row == 0) {
        switch (column) {
        case 0:
            return tr("Index");
        case 1:
            return tr("Subindex");
        default:
            return tr("Name");
        }
    }
    if (row == 1) {
        switch (column) {
        case 0:
            return QStringLiteral(" 0x%1").arg(m_input ? QStringLiteral("7001")
                                                       : QStringLiteral("6001"));
        case 1:
            return QStringLiteral(" -");
        default:
            return QStringLiteral(" FSoE %1xPDO-Map")
                .arg(m_input ? QLatin1Char('R') : QLatin1Char('T'));
        }
    }
    switch (column) {
    case 0:
        return QString();
    case 1:
        // Upper case is applied to the digits alone, so the prefix keeps its small x: row 12 is
        // subindex 11 and reads 0xB.
        return QStringLiteral(" 0x%1").arg(QString::number(row - 1, 16).toUpper());
    default:
        return QStringLiteral(" %1").arg(m_names.value(row - 1));
    }
}

void BitInfoModel::setBitInfoNames(const QStringList &names, bool input)
{
    beginResetModel();
    m_names = names;
    m_input = input;
    endResetModel();
}

void BitInfoModel::updateBitInfoNames(const QStringList &names, bool input)
{
    // dataChanged can't announce added or removed rows, so a different count has to go through the
    // reset.
    if (names.size() != m_names.size()) {
        setBitInfoNames(names, input);
        return;
    }
    m_names = names;
    m_input = input;
    // The range starts at the header and covers the mapping object's row too, whose texts depend
    // on the flag.
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::DisplayRole});
}
