/*
 * Converts a region's scanner-frame control points into table cells, and typed values or clipboard
 * text back into region changes. No coordinates are cached: data() converts a point on each call
 * through the frame built from rotation and flip, so a new posture or coordinate type only has to
 * be announced. Edits of the region run through changeRegion(), whose busy flag stops the region's
 * own regionChanged signal from resetting the model a second time. Changes made elsewhere arrive
 * in onRegionChanged() and reset it.
 */
#include "controlstablemodel.h"

#include "controlframe.h"
#include "controlpointtext.h"
#include "regiongeometry.h"
#include "regionobject.h"

#include <QLineF>

#include <cmath>

namespace {

// Absorbs the rounding left by converting a point to user coordinates and back, where an exact
// comparison could miss the centre.
constexpr double CentreTolerance = 1e-12;

bool isCentre(const QPointF &point, const QPoint &centre)
{
    return std::abs(point.x() - centre.x()) <= CentreTolerance
           && std::abs(point.y() - centre.y()) <= CentreTolerance;
}

} // namespace

ControlsTableModel::ControlsTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    qRegisterMetaType<ControlsTableModel::CoordinateType>();
}

ControlsTableModel::~ControlsTableModel() = default;

ControlFrame ControlsTableModel::frame() const
{
    return ControlFrame(m_rotation, m_flipped);
}

QPointF ControlsTableModel::toUser(const QPointF &point) const
{
    return m_coordinateType == PolarCoordinate ? frame().toPolar(point)
                                               : frame().toCartesian(point);
}

QPointF ControlsTableModel::fromUser(const QPointF &userPoint) const
{
    return m_coordinateType == PolarCoordinate ? frame().fromPolar(userPoint)
                                               : frame().fromCartesian(userPoint);
}

// The add row follows the last control: with 3 controls and 8 points it is row 3, with 8 controls
// and 8 points there is none.
bool ControlsTableModel::isAddRow(int row) const
{
    return m_region && row == m_region->controlCount()
           && m_region->pointCount() > m_region->controlCount();
}

// The origin needs its own test, because a minimum range of 0 would let it through the distance
// check.
bool ControlsTableModel::mayAdd(const QPointF &point) const
{
    return std::isfinite(point.x()) && std::isfinite(point.y()) && !RegionGeometry::isOrigin(point)
           && QLineF(QPointF(), point).length() >= m_minSensorRange;
}

int ControlsTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_region)
        return 0;
    const int controls = m_region->controlCount();
    return m_region->pointCount() > controls ? controls + 1 : controls;
}

int ControlsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ControlsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_region || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    const bool addRow = isAddRow(row);
    if (index.column() == LabelColumn) {
        if (role == Qt::DisplayRole)
            return addRow ? QVariant(QStringLiteral("+")) : QVariant(row + 1);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    // No point stands behind the add row yet, so both its coordinates read 0.
    if (addRow)
        return 0;
    const QPointF user = toUser(m_region->controlPoint(row));
    const double value = index.column() == FirstColumn ? user.x() : user.y();
    if (role == Qt::EditRole)
        return value;
    // R, X and Y are displayed as whole millimetres while Th keeps its fraction. An X of 1234.6
    // shows as 1235 but is still handed to the editor as 1234.6.
    const bool unrounded = m_coordinateType == PolarCoordinate && index.column() == SecondColumn;
    return unrounded ? QVariant(value) : QVariant(qRound(value));
}

bool ControlsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !m_region || role != Qt::EditRole
        || (index.column() != FirstColumn && index.column() != SecondColumn)
        || index.row() > m_region->controlCount())
        return false;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A conversion to double can succeed and still give NaN or infinity, so these are turned away
    // before they reach the geometry.
    if (!ok || !std::isfinite(number))
        return false;
    const int row = index.row();
    const bool controlRow = row < m_region->controlCount();
    // Only one coordinate is typed, so the other comes from the present point: at X 300 and Y 400,
    // typing 500 in the X column gives (500, 400). The add row starts from the origin instead.
    QPointF user = toUser(controlRow ? m_region->controlPoint(row) : QPointF());
    if (index.column() == FirstColumn)
        user.setX(number);
    else
        user.setY(number);
    const QPointF point = fromUser(user);
    if (!controlRow) {
        if (isAddRow(row) && QLineF(QPointF(), point).length() >= m_minSensorRange)
            changeRegion([&] { m_region->addPoint(point); });
        return false;
    }
    // A control cannot be moved onto the region's centre, and one that already lies there stays
    // put, though the edit then counts as accepted.
    const QPoint centre = m_region->center();
    if (isCentre(point, centre))
        return false;
    if (!isCentre(m_region->controlPoint(row), centre))
        changeRegion([&] { m_region->setControlPoint(row, point); });
    return true;
}

Qt::ItemFlags ControlsTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !m_region)
        return Qt::ItemIsSelectable;
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return index.column() == LabelColumn ? base : base | Qt::ItemIsEditable;
}

QVariant ControlsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::SizeHintRole && section == LabelColumn)
        return QSize(50, 0);
    if (role != Qt::DisplayRole)
        return QVariant();
    const bool polar = m_coordinateType == PolarCoordinate;
    switch (section) {
    case LabelColumn:
        return tr("Pt");
    case FirstColumn:
        return polar ? tr("R [mm]") : tr("X [mm]");
    case SecondColumn:
        return polar ? tr("Th [deg]") : tr("Y [mm]");
    default:
        return QVariant();
    }
}

// The reset encloses the change so that views drop their indexes before rows come or go. The
// earlier value of m_busy is restored, rather than false, so that a nested change does not clear
// the flag while the outer one still runs.
template<typename Change>
void ControlsTableModel::changeRegion(Change change)
{
    const bool wasBusy = m_busy;
    m_busy = true;
    beginResetModel();
    change();
    endResetModel();
    m_busy = wasBusy;
}

void ControlsTableModel::addPoint(const QPointF &userPoint)
{
    if (!m_region)
        return;
    const QPointF point = fromUser(userPoint);
    if (QLineF(QPointF(), point).length() >= m_minSensorRange)
        changeRegion([&] { m_region->addPoint(point); });
}

bool ControlsTableModel::pasteContent(const QString &text)
{
    if (!m_region)
        return ControlPointText::read(text, [](const QPointF &) { return true; });
    // Points are gathered first and the region is touched only afterwards. With a capacity of 8, a
    // ninth addable point sets tooMany and the region keeps its shape; skipped pairs do not count
    // towards the 8.
    const int capacity = m_region->pointCount();
    QVector<QPointF> points;
    bool tooMany = false;
    const bool allNumbers = ControlPointText::read(text, [&](const QPointF &pair) {
        // copyContent() writes the add row as a pair of zeros, which must not come back as a
        // point.
        if (pair.isNull())
            return true;
        const QPointF point = fromUser(pair);
        if (!mayAdd(point))
            return true;
        if (points.size() == capacity) {
            tooMany = true;
            return false;
        }
        points.append(point);
        return true;
    });
    if (tooMany)
        return false;
    if (!points.isEmpty()) {
        changeRegion([&] {
            m_region->beginUpdate();
            m_region->resetPoints();
            for (const QPointF &point : qAsConst(points))
                m_region->addPoint(point);
            m_region->endUpdate();
        });
    }
    return allNumbers;
}

QString ControlsTableModel::copyContent() const
{
    QString text;
    for (int row = 0; row < rowCount(); ++row) {
        QStringList fields;
        for (int column = FirstColumn; column < columnCount(); ++column) {
            // The edit role is read because the display role would round to whole millimetres.
            const QVariant value = data(index(row, column), Qt::EditRole);
            fields << (value.userType() == QMetaType::Double
                           ? ControlPointText::number(value.toDouble())
                           : value.toString());
        }
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// Covers both coordinate columns of every row, for 5 rows from (0, 1) to (4, 2). The labels do not
// depend on the frame, and without rows there is no valid index to send.
void ControlsTableModel::announceCoordinates()
{
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, FirstColumn), index(rows - 1, ColumnCount - 1),
                         {Qt::DisplayRole});
}

// The region's points stay as they are; only their user coordinates change. The early return keeps
// two objects that follow each other's rotation from signalling back and forth.
void ControlsTableModel::setRotation(double value)
{
    if (m_rotation == value)
        return;
    m_rotation = value;
    announceCoordinates();
    emit rotationChanged(value);
}

void ControlsTableModel::setFlipped(bool state)
{
    if (m_flipped == state)
        return;
    m_flipped = state;
    announceCoordinates();
    emit flippedChanged(state);
}

void ControlsTableModel::setMinSensorRange(double value)
{
    if (m_minSensorRange == value)
        return;
    m_minSensorRange = value;
    emit minSensorRangeChanged(value);
}

void ControlsTableModel::setCoordinateType(ControlsTableModel::CoordinateType value)
{
    if (m_coordinateType == value)
        return;
    m_coordinateType = value;
    announceCoordinates();
    emit headerDataChanged(Qt::Horizontal, FirstColumn, ColumnCount - 1);
    emit coordinateTypeChanged(value);
}

void ControlsTableModel::setRegion(RegionObject *region)
{
    if (m_region == region)
        return;
    // Otherwise later changes of the old region, or its destruction, would still act on a model
    // that shows another one.
    if (m_region)
        disconnect(m_region, nullptr, this, nullptr);
    beginResetModel();
    m_region = region;
    if (m_region) {
        connect(m_region, &AbstractRegionObject::regionChanged, this,
                &ControlsTableModel::onRegionChanged);
        connect(m_region, &QObject::destroyed, this, &ControlsTableModel::onRegionDestroyed,
                Qt::UniqueConnection);
    }
    endResetModel();
}

void ControlsTableModel::clear()
{
    changeRegion([this] {
        if (m_region)
            m_region->resetPoints();
    });
}

void ControlsTableModel::onRegionChanged()
{
    // The reset in changeRegion() already covers this notice, and a second one must not start
    // inside it.
    if (m_busy)
        return;
    beginResetModel();
    endResetModel();
}

void ControlsTableModel::onRegionDestroyed()
{
    beginResetModel();
    m_region = nullptr;
    endResetModel();
}
