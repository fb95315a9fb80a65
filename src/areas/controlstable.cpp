/*
 * Shows the control points of one region in a table and keeps the model, the cell editor's limits
 * and the table's size hint in step with that region. setRegion moves the signal connections from
 * the old region to the new one before it hands the region to the model. View settings such as
 * rotation and flip are passed on to the model. Around a model reset the current row is saved and
 * then restored.
 */
#include "controlstable.h"

#include "unfocusedselection.h"

#include "regionobject.h"
#include "spinboxdelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

ControlsTable::ControlsTable(QWidget *parent)
    : QTableView(parent), m_delegate(new SpinBoxDelegate(this)),
      m_model(new ControlsTableModel(this))
{
    qRegisterMetaType<Qt::Key>();
    setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(m_delegate);
    setModel(m_model);
    keepSelectionColourWithoutFocus(this);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // These connections come after setModel because slots run in the order they were connected:
    // onReset then follows the view's own reset, which clears the current index that onReset puts
    // back.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            &ControlsTable::onAboutToReset);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ControlsTable::onReset);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { emit rowsInserted(first, last); });
}

ControlsTable::~ControlsTable() = default;

void ControlsTable::setCoordinateType(ControlsTableModel::CoordinateType type)
{
    if (m_model)
        m_model->setCoordinateType(type);
    if (m_delegate)
        m_delegate->setCoordinateType(type);
}

// Setting the same region again skips the reconnecting but still refreshes the limits. With null,
// the model loses its region while the delegate keeps the limits it had.
void ControlsTable::setRegion(AbstractRegionObject *region)
{
    if (region != m_region) {
        if (m_region) {
            disconnect(m_region, nullptr, this, nullptr);
            // The delegate is a receiver of its own, so the disconnect for the table does not
            // cover its connections.
            if (m_delegate)
                disconnect(m_region, nullptr, m_delegate, nullptr);
        }
        m_region = region;
        if (m_region) {
            if (m_delegate) {
                connect(m_region, &AbstractRegionObject::minRangeChanged, m_delegate,
                        &SpinBoxDelegate::setMinimum);
                connect(m_region, &AbstractRegionObject::maxRangeChanged, m_delegate,
                        &SpinBoxDelegate::setMaximum);
            }
            // The longest value follows the range.
            connect(m_region, &AbstractRegionObject::maxRangeChanged, this,
                    &QWidget::updateGeometry);
            // Clears m_region when the region is deleted elsewhere, so that a later setRegion does
            // not disconnect from a dead object.
            connect(m_region, &QObject::destroyed, this, &ControlsTable::onRegionDestroyed,
                    Qt::UniqueConnection);
        }
        // The cast gives null for a region that is not a RegionObject; the delegate still follows
        // that region's range.
        if (m_model)
            m_model->setRegion(qobject_cast<RegionObject *>(m_region));
    }
    // The signals report only later changes, so the current limits are read once here.
    if (m_delegate && m_region) {
        m_delegate->setMinimum(m_region->minRange());
        m_delegate->setMaximum(m_region->maxRange());
    }
    updateGeometry();
}

// Builds a sample text from the editor's bound instead of searching the rows, so the width does
// not depend on the points present. With a bound of 500, a Cartesian column gives -500, and the
// polar length, which needs no sign, gives 500.
QString ControlsTable::widestValue(int column) const
{
    if (!m_model || column < 0 || column >= m_model->columnCount())
        return QString();
    const double bound = m_delegate ? m_delegate->editorBound() : SpinBoxDelegate::CoordinateLimit;
    const bool polar = m_model->coordinateType() == ControlsTableModel::PolarCoordinate;
    if (column == ControlsTableModel::LabelColumn)
        return QString::number(qMax(m_model->rowCount(), 1));
    if (polar && column == ControlsTableModel::FirstColumn)
        return locale().toString(qRound(bound));
    if (polar)
        // An angle as the table shows a double: six significant digits.
        return locale().toString(-359.999, 'g', 6);
    return locale().toString(-qRound(bound));
}

QSize ControlsTable::minimumSizeHint() const
{
    QSize size = QTableView::minimumSizeHint();
    if (!m_model)
        return size;
    const QHeaderView *header = horizontalHeader();
    // The room a cell keeps beside its text.
    const int cellMargin
        = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // The scroll bar's width is counted even while it is hidden, so its appearance does not
    // squeeze the columns.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // Each column takes the largest of three needs: the longest value, the heading and the
        // cells as they are now. Needs of 40, 55 and 48 pixels add 55.
        width += std::max({fontMetrics().horizontalAdvance(widestValue(column)) + cellMargin,
                           header->sectionSizeHint(column), sizeHintForColumn(column)});
    }
    size.setWidth(qMax(size.width(), width));
    // A few points in sight, whatever else shares the room.
    constexpr int VisibleRows = 3;
    // The vertical header is hidden, but its default section size still gives the row height.
    const int height = 2 * frameWidth() + header->sizeHint().height()
                       + VisibleRows * verticalHeader()->defaultSectionSize();
    size.setHeight(qMax(size.height(), height));
    return size;
}

void ControlsTable::onRegionDestroyed()
{
    m_region = nullptr;
}

void ControlsTable::setRotation(double value)
{
    if (m_model)
        m_model->setRotation(value);
}

void ControlsTable::setFlipped(bool state)
{
    if (m_model)
        m_model->setFlipped(state);
}

void ControlsTable::setMinSensorRange(double value)
{
    if (m_model)
        m_model->setMinSensorRange(value);
}

void ControlsTable::copy()
{
    if (m_model)
        QApplication::clipboard()->setText(m_model->copyContent(), QClipboard::Clipboard);
}

bool ControlsTable::paste()
{
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    // With no model nothing is pasted, and the result is still true.
    return m_model ? m_model->pasteContent(text) : true;
}

void ControlsTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // When no cell is current, both numbers are -1, so receivers must accept that.
    emit cellActivated(current.row(), current.column());
}

void ControlsTable::keyPressEvent(QKeyEvent *event)
{
    // The view handles the key first, so an arrow key has already moved the current row when
    // keyPressed goes out.
    QTableView::keyPressEvent(event);
    emit keyPressed(Qt::Key(event->key()));
}

void ControlsTable::onAboutToReset()
{
    // Must be read before the reset, which clears the current index; it is -1 when no row was
    // current.
    m_savedRow = currentIndex().row();
}

void ControlsTable::onReset()
{
    QHeaderView *header = horizontalHeader();
    // A resize mode can be set for a single section only if that section exists, hence the check.
    // The first column fits its contents and the others share the remaining width.
    if (header->count() > 0) {
        header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        for (int section = 1; section < header->count(); ++section)
            header->setSectionResizeMode(section, QHeaderView::Stretch);
    }
    // The row is restored by its number, so after a reset it may hold another point. The column
    // becomes 0 whichever cell was current.
    if (m_model)
        setCurrentIndex(m_model->index(m_savedRow, 0));
    // The reset may have changed what minimumSizeHint measures, so the layout has to ask again.
    updateGeometry();
}
