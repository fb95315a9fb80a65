/*
 * Holds velocity bands as table rows and serves them to Qt views through data(), flags() and
 * setData(). An edit goes from setData() to the setter of its column, which stores the value and
 * announces the cell with dataChanged. setToSpeed() also rewrites the start of every band after
 * the first from the end before it, so a follower's start is derived and flags() leaves it
 * read-only. Colours depend on isFollowerFrom() and isInvalidVelocity(), evaluated on each data()
 * call and not stored. setDivisorCount() alone changes the number of rows, inside a model reset.
 */
#include "encoderspeedtablemodel.h"

#include "valuehelpers.h"

#include <limits>

namespace {

// The start of the band after one that ends at speed.
qint32 nextSpeed(qint32 speed)
{
    // Stays at the largest qint32, since adding 1 there would overflow, which is undefined for
    // signed integers; otherwise 100 gives 101.
    return speed == std::numeric_limits<qint32>::max() ? speed : speed + 1;
}

// One value of every row, in row order.
template<typename T>
QList<T> column(const QVector<EncoderSpeedArgs> &rows, T EncoderSpeedArgs::*member)
{
    QList<T> values;
    values.reserve(rows.size());
    for (const EncoderSpeedArgs &row : rows)
        values.append(row.*member);
    return values;
}

} // namespace

EncoderSpeedTableModel::EncoderSpeedTableModel(QObject *parent) : QAbstractTableModel(parent) {}

int EncoderSpeedTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int EncoderSpeedTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EncoderSpeedTableModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case FromSpeedColumn:
        return tr("From velocity [cm/sec]");
    case ToSpeedColumn:
        return tr("To velocity [cm/sec]");
    case AreaColumn:
        return tr("Select area");
    default:
        return QVariant();
    }
}

QVariant EncoderSpeedTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !hasRow(index.row()) || index.column() >= ColumnCount)
        return QVariant();
    const EncoderSpeedArgs &band = m_rows.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // Area ids are stored from 0 and shown from 1: id 2 with the comment "Dock" reads "Area 3
        // - Dock", without a comment just "Area 3".
        if (column == AreaColumn) {
            QString suffix = commentOf(band.selectArea);
            if (!suffix.isEmpty())
                suffix.prepend(QStringLiteral(" - "));
            // One arg() call: a "%1" inside a comment stays as it is.
            return tr("Area %1%2").arg(QString::number(band.selectArea + 1), suffix);
        }
        return QString::number(column == FromSpeedColumn ? band.lowSpeed : band.highSpeed);
    case Qt::EditRole:
        // Editors get the stored 0-based id, not the number shown.
        if (column == AreaColumn)
            return band.selectArea;
        return column == FromSpeedColumn ? band.lowSpeed : band.highSpeed;
    case Qt::ToolTipRole:
        return column == AreaColumn ? QVariant(commentOf(band.selectArea)) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return isFollowerFrom(index) ? QVariant(m_disabledColor) : QVariant();
    case Qt::ForegroundRole:
        return isInvalidVelocity(index) ? QVariant(m_warningColor) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags EncoderSpeedTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return result;
    if ((index.row() == 0 && index.column() == FromSpeedColumn) || index.column() == ToSpeedColumn
        || index.column() == AreaColumn)
        result |= Qt::ItemIsEditable;
    return result;
}

bool EncoderSpeedTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !hasRow(index.row()) || role != Qt::EditRole)
        return false;
    const int row = index.row();
    switch (index.column()) {
    case FromSpeedColumn:
        setFromSpeed(row, value.toInt());
        break;
    case ToSpeedColumn:
        setToSpeed(row, value.toInt());
        break;
    case AreaColumn:
        setSelectArea(row, value.toInt());
        break;
    default:
        return false;
    }
    emitCellChanged(row, index.column());
    return true;
}

qint32 EncoderSpeedTableModel::fromSpeed(int row) const
{
    return hasRow(row) ? m_rows.at(row).lowSpeed : -1;
}

qint32 EncoderSpeedTableModel::toSpeed(int row) const
{
    return hasRow(row) ? m_rows.at(row).highSpeed : -1;
}

int EncoderSpeedTableModel::selectArea(int row) const
{
    return hasRow(row) ? m_rows.at(row).selectArea : -1;
}

QList<qint32> EncoderSpeedTableModel::fromSpeeds() const
{
    return column(m_rows, &EncoderSpeedArgs::lowSpeed);
}

QList<qint32> EncoderSpeedTableModel::toSpeeds() const
{
    return column(m_rows, &EncoderSpeedArgs::highSpeed);
}

QList<int> EncoderSpeedTableModel::selectAreas() const
{
    return column(m_rows, &EncoderSpeedArgs::selectArea);
}

QString EncoderSpeedTableModel::commentOf(int area) const
{
    // value() gives an empty string for an area without an entry, so callers need no range check.
    return m_comments.value(area);
}

bool EncoderSpeedTableModel::isInvalidVelocity(const QModelIndex &index) const
{
    if (!index.isValid() || !hasRow(index.row()))
        return false;
    const int row = index.row();
    // With a single row, both its start and its end are outer limits and use -9 and 9.
    if (row == 0 && index.column() == FromSpeedColumn)
        return isWithin(fromSpeed(0), -9, 9);
    if (index.column() != ToSpeedColumn)
        return false;
    // The outer limits of all bands may come closer to standstill.
    if (row == m_rows.size() - 1)
        return isWithin(toSpeed(row), -9, 9);
    // An inner end is followed by a start one higher: -10 would make the next band start at -9.
    // The lower bound is therefore one below that of the outer limits, and checking the ends also
    // covers the derived starts.
    return isWithin(toSpeed(row), -10, 9);
}

bool EncoderSpeedTableModel::isFollowerFrom(const QModelIndex &index) const
{
    return index.isValid() && index.column() == FromSpeedColumn && index.row() > 0
           && hasRow(index.row());
}

void EncoderSpeedTableModel::setDivisorCount(int count)
{
    // Clamped before the comparison, so a negative count on an empty model changes nothing.
    count = qMax(0, count);
    if (count == m_divisorCount)
        return;
    // The reset makes views drop their indexes and read the rows anew; the signal follows
    // endResetModel(), so its receivers find the new rows in place.
    beginResetModel();
    m_divisorCount = count;
    if (m_rows.size() > count)
        m_rows.resize(count);
    while (m_rows.size() < count)
        m_rows.append(EncoderSpeedArgs(m_minSpeed, m_maxSpeed, 0));
    endResetModel();
    emit divisorCountChanged(count);
}

void EncoderSpeedTableModel::setMinSpeed(int speed)
{
    if (speed == m_minSpeed)
        return;
    // Used for rows appended later; existing rows keep their velocities.
    m_minSpeed = speed;
    emit minSpeedChanged(speed);
}

void EncoderSpeedTableModel::setMaxSpeed(int speed)
{
    if (speed == m_maxSpeed)
        return;
    m_maxSpeed = speed;
    emit maxSpeedChanged(speed);
}

void EncoderSpeedTableModel::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    m_areaCount = count;
    emit areaCountChanged(count);
}

void EncoderSpeedTableModel::setFromSpeed(int row, qint32 speed)
{
    if (!hasRow(row))
        return;
    m_rows[row].lowSpeed = speed;
    emitCellChanged(row, FromSpeedColumn);
}

void EncoderSpeedTableModel::setToSpeed(int row, qint32 speed)
{
    if (!hasRow(row))
        return;
    m_rows[row].highSpeed = speed;
    const int last = m_rows.size() - 1;
    // Relinks from row 1, whichever row changed. Take the bands -2000..-100, -99..50 and 51..2000
    // and set the first end to 80: row 1 then starts at 81, above its end of 50, so the nested
    // call raises that end to 81 and row 2 starts at 82. The recursion ends because a nested call
    // leaves its row with the end equal to the start, so that row is not raised again.
    for (int r = 1; r <= last; ++r) {
        m_rows[r].lowSpeed = nextSpeed(m_rows.at(r - 1).highSpeed);
        // Every band but the last keeps at least its start; a raised end
        // moves the later bands on in turn.
        if (r < last && m_rows.at(r).highSpeed < m_rows.at(r).lowSpeed)
            setToSpeed(r, m_rows.at(r).lowSpeed);
    }
    emitCellChanged(row, ToSpeedColumn);
}

void EncoderSpeedTableModel::setSelectArea(int row, int area)
{
    if (!hasRow(row))
        return;
    m_rows[row].selectArea = area;
    emitCellChanged(row, AreaColumn);
}

void EncoderSpeedTableModel::setComments(const QStringList &comments)
{
    if (comments == m_comments)
        return;
    m_comments = comments;
    emit commentsChanged(m_comments);
}

void EncoderSpeedTableModel::emitCellChanged(int row, int column)
{
    // One cell is both corners of the range. No roles are named, which tells views that any role
    // may have changed, so text and colours are refreshed together.
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}
