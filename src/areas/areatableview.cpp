/*
 * Shows the areas as a strip running down or across, as the model's OrientationRole says, so an
 * item is a row in one case and a column in the other. setModel() fits the scroll bars and
 * selection to that direction, and the model's signals then keep the cell sizes and the strip's
 * fixed thickness up to date. A new current cell is announced by signal and passed to the action
 * menu, which also serves as the context menu. The direction is read from the model whenever
 * needed, but scroll bars and selection follow it just in setModel().
 */
#include "areatableview.h"

#include "unfocusedselection.h"

#include "abstractareatablemodel.h"
#include "areaactionmenu.h"
#include "areatableviewstyle.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>

namespace {

// A hidden header counts as zero, whatever size its widget still has. across selects the width, as
// needed for the vertical header, and otherwise the height.
int shownLength(const QHeaderView *header, bool across)
{
    if (header->isHidden())
        return 0;
    return across ? header->width() : header->height();
}

} // namespace

AreaTableView::AreaTableView(QWidget *parent)
    : QTableView(parent),
      m_menuRunner([](QMenu *menu, const QPoint &globalPos) { menu->exec(globalPos); })
{
    auto *viewStyle = new AreaTableViewStyle(style()->objectName());
    // setStyle() does not take ownership, so the view is made the parent and deletes the style.
    viewStyle->setParent(this);
    setStyle(viewStyle);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setDragDropOverwriteMode(false);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::MoveAction);
    // setDragDropMode() with InternalMove turns dragging and dropping on, so these calls must come
    // after it to leave both off at the start.
    setDragEnabled(false);
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Cells take the model's sizes, however small.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    keepSelectionColourWithoutFocus(this);
    setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));
    connect(this, &QWidget::customContextMenuRequested, this, &AreaTableView::showContextMenu);
}

AreaTableView::~AreaTableView() = default;

void AreaTableView::setActionMenu(AreaActionMenu *menu)
{
    m_actionMenu = menu;
}

// The runner should return only once the menu has closed, because showContextMenu() makes undo and
// redo visible again right after it.
void AreaTableView::setMenuRunner(MenuRunner runner)
{
    m_menuRunner = std::move(runner);
}

bool AreaTableView::isVertical() const
{
    // The direction belongs to the whole model, so it is asked with an invalid index and is known
    // even when there are no areas. A model that returns nothing for the role counts as
    // horizontal.
    return model()
           && model()->data(QModelIndex(), AbstractAreaTableModel::OrientationRole).toInt()
                  == Qt::Vertical;
}

int AreaTableView::itemCount() const
{
    if (!model())
        return 0;
    return isVertical() ? model()->rowCount() : model()->columnCount();
}

bool AreaTableView::isItemHidden(int index) const
{
    return isVertical() ? isRowHidden(index) : isColumnHidden(index);
}

void AreaTableView::setModel(QAbstractItemModel *model)
{
    // Without this a replaced model that lives on would keep resizing the view. Just the
    // connections made below are dropped; those of QTableView are left to the base class.
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    // Has to come before isVertical(), which asks the view's current model. It also lets the
    // headers connect first, so they have processed inserted sections before the slots below size
    // them.
    QTableView::setModel(model);
    if (!model)
        return;
    if (isVertical()) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionBehavior(QAbstractItemView::SelectRows);
    } else {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSelectionBehavior(QAbstractItemView::SelectColumns);
    }
    recalculateSeizes();
    // The visibility of item 0 is noted before a reset and put back by recalculateSeizes()
    // afterwards. No other item is treated this way.
    m_modelConnections
        << connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                   [this] { m_firstItemVisible = !isItemHidden(0); })
        << connect(model, &QAbstractItemModel::modelReset, this, &AreaTableView::recalculateSeizes)
        << connect(model, &QAbstractItemModel::columnsInserted, this, &AreaTableView::resizeColumns)
        << connect(model, &QAbstractItemModel::headerDataChanged, this,
                   &AreaTableView::resizeHeaders)
        << connect(model, &QAbstractItemModel::rowsInserted, this, &AreaTableView::resizeRows);
}

void AreaTableView::setCurrentSelectedIndex(int current)
{
    // With 8 areas, 7 selects the last one, 8 is ignored and leaves the selection alone, and -1
    // clears the current cell.
    if (!model() || current >= itemCount())
        return;
    if (current < 0) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(isVertical() ? model()->index(current, 0) : model()->index(0, current));
}

void AreaTableView::setItemVisible(int index, bool visible)
{
    if (!model())
        return;
    if (isVertical())
        setRowHidden(index, !visible);
    else
        setColumnHidden(index, !visible);
}

void AreaTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // When the current cell is cleared the index is invalid and has no data, so vertical is false
    // and column() gives -1, which is what listeners receive.
    const bool vertical
        = current.data(AbstractAreaTableModel::OrientationRole).toInt() == Qt::Vertical;
    emit currentSelectionChanged(vertical ? current.row() : current.column());
    if (m_actionMenu)
        m_actionMenu->setCurrentIndex(current.row());
}

void AreaTableView::setColumnWidths(int first, int last)
{
    // Both bounds are inclusive, as in the model's insert signals. For an empty model last is -1
    // and the loop does not run.
    for (int column = first; column <= last; ++column)
        setColumnWidth(
            column, model()->headerData(column, Qt::Vertical, Qt::SizeHintRole).toSize().width());
}

void AreaTableView::setRowHeights(int first, int last)
{
    for (int row = first; row <= last; ++row)
        setRowHeight(row,
                     model()->headerData(row, Qt::Horizontal, Qt::SizeHintRole).toSize().height());
}

void AreaTableView::recalculateSeizes()
{
    if (!model())
        return;
    setColumnWidths(0, model()->columnCount() - 1);
    setRowHeights(0, model()->rowCount() - 1);
    // The sections need their sizes by now, because fitSize() adds up their total length.
    fitSize();
    setItemVisible(0, m_firstItemVisible);
}

void AreaTableView::resizeColumns(const QModelIndex &, int first, int last)
{
    if (!model())
        return;
    setColumnWidths(first, last);
    fitSize();
}

void AreaTableView::resizeHeaders(Qt::Orientation, int, int)
{
    fitSize();
}

void AreaTableView::resizeRows(const QModelIndex &, int first, int last)
{
    if (!model())
        return;
    setRowHeights(first, last);
    fitSize();
}

void AreaTableView::fitSize()
{
    // Room for the scroll bar is reserved even while it is not shown, so its appearance does not
    // cover cells. With a 16 pixel bar, a 1 pixel frame, columns 120 wide and a hidden header, a
    // vertical strip is 16 + 2 + 120 + 0 = 138 wide. Its length stays free for the layout.
    const int chrome
        = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2 * frameWidth();
    if (isVertical())
        setFixedWidth(chrome + horizontalHeader()->length() + shownLength(verticalHeader(), true));
    else
        setFixedHeight(chrome + verticalHeader()->length()
                       + shownLength(horizontalHeader(), false));
}

void AreaTableView::showContextMenu(const QPoint &pos)
{
    if (!m_actionMenu)
        return;
    QAction *undo = m_actionMenu->action(AreaActionMenu::UndoAction);
    QAction *redo = m_actionMenu->action(AreaActionMenu::RedoAction);
    // Visibility belongs to the action and not to one menu, so hiding these affects every widget
    // that shows them. That is why they are restored below.
    undo->setVisible(false);
    redo->setVisible(false);
    // The menu may be destroyed while the runner waits for it, and the two actions are then left
    // alone. The local copy also makes sure that the menu restored is the one opened, even if
    // setActionMenu() is called meanwhile.
    const QPointer<AreaActionMenu> menu = m_actionMenu;
    m_menuRunner(menu, viewport()->mapToGlobal(pos));
    if (menu) {
        undo->setVisible(true);
        redo->setVisible(true);
    }
}
