/*
 * Holds an editable list of points whose last row waits for the next entry. An edit in setData
 * replaces one coordinate, snaps the whole point to the angle grid and the maximum distance, and
 * adds a fresh row once the last one is filled. The origin marks the waiting row, so the header,
 * the row growth and the segment list all depend on it.
 */
#include "multilinetablemodel.h"

#include <cmath>

namespace {

bool isOrigin(QPointF point)
{
    return qFuzzyIsNull(point.x()) && qFuzzyIsNull(point.y());
}

// Rounded to whole thousandths of a millimetre.
double toMicrometres(double value)
{
    // For example 1.23456 becomes 1234.56, rounds to 1235 and returns as 1.235.
    return std::round(value * 1000) / 1000;
}

} // namespace

MultiLineTableModel::MultiLineTableModel(QObject *parent) : QAbstractTableModel(parent) {}

MultiLineTableModel::~MultiLineTableModel() = default;

void MultiLineTableModel::setMaxRange(int distance)
{
    m_maxDistance = distance;
    reset();
}

void MultiLineTableModel::reset()
{
    beginResetModel();
    m_points.clear();
    m_points.append(QPointF(0, 0));
    endResetModel();
}

QVector<QLineF> MultiLineTableModel::lines() const
{
    QVector<QLineF> segments;
    // Three typed points make four rows, so i runs over 1 and 2 and gives two segments. With one
    // typed point or none the loop does not run.
    for (int i = 1; i < m_points.size() - 1; ++i)
        segments.append(QLineF(m_points.at(i - 1), m_points.at(i)));
    return segments;
}

int MultiLineTableModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent reports no rows.
    return parent.isValid() ? 0 : m_points.size();
}

int MultiLineTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant MultiLineTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_points.size()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QPointF point = m_points.at(index.row());
    switch (index.column()) {
    case 0:
        return point.x();
    case 1:
        return point.y();
    default:
        return {};
    }
}

QPointF MultiLineTableModel::snapped(QPointF point) const
{
    // QLineF's angle is counted with y pointing down, 0 <= a < 360.
    const QLineF ray(QPointF(0, 0), point);
    const double distance = qMin(ray.length(), double(m_maxDistance));
    // The angle is cut down to a multiple of the step. The point (1000, 10) has the angle 359.427,
    // which becomes 1437 steps or 359.25 degrees, and ends up near (999.964, 13.09).
    const double angle = std::trunc(ray.angle() / m_angleStep) * m_angleStep;
    const QPointF end = QLineF::fromPolar(distance, angle).p2();
    return QPointF(toMicrometres(end.x()), toMicrometres(end.y()));
}

bool MultiLineTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() < 0
        || index.row() >= m_points.size() || index.column() < 0 || index.column() > 1)
        return false;
    const int row = index.row();
    // Text that is not a number, or no finite one, reads as 0.
    double typed = value.toDouble();
    if (!std::isfinite(typed))
        typed = 0;
    QPointF point = m_points.at(row);
    if (index.column() == 0)
        point.setX(typed);
    else
        point.setY(typed);
    // A point at the origin is not stored and the row keeps its former values, since (0, 0) stands
    // for the waiting row.
    if (!isOrigin(point))
        m_points[row] = snapped(point);

    // Snapping can move both coordinates, so both cells are reported even though one was typed.
    // The row's header may turn from "+" into a number as well.
    emit dataChanged(this->index(row, 0), this->index(row, 1));
    emit headerDataChanged(Qt::Vertical, row, row);
    // One typed coordinate is enough to fill the last row. The new row must be announced with its
    // index before it is appended.
    if (!isOrigin(m_points.last())) {
        const int rows = m_points.size();
        beginInsertRows(QModelIndex(), rows, rows);
        m_points.append(QPointF(0, 0));
        endInsertRows();
    }
    return true;
}

QVariant MultiLineTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section == 0)
            return tr("X");
        if (section == 1)
            return tr("Y");
        return {};
    }
    if (section == m_points.size() - 1 && isOrigin(m_points.last()))
        return tr("+");
    return QString::number(section + 1);
}

Qt::ItemFlags MultiLineTableModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}
