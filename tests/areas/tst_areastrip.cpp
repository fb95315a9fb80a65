/*
 * Tests the strip of areas as a table view, from source model through transposing proxy to painted
 * pixels. The source keeps one area per row with three fields as columns; InverterProxyModel swaps
 * the axes, so the same areas can run across a horizontal view. The proxy is first checked alone
 * for indexes, relayed signals and a change of source, then AreaTableView is checked on both the
 * source and the proxy. The last tests cover menu, style and delegate, partly by reading pixels
 * from rendered images. Models are declared before the proxies and views that use them, so they
 * are destroyed last.
 */
#include "areaactionmenu.h"
#include "areaitemdelegate.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "areatableview.h"
#include "areatableviewstyle.h"
#include "inverterproxymodel.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "support_areamodel.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QtTest>

#include <memory>

namespace {

// Short name for the role through which a model tells in which direction its strip runs; a plain
// int because data() takes its role as int.
constexpr int Orientation = AbstractAreaTableModel::OrientationRole;

// Adds up one dimension of the size hints of sections 0 to count - 1. A section without a hint
// yields an invalid QSize of -1 by -1, so it would lower the sum by one instead of counting as
// zero.
int fieldSum(const QAbstractItemModel &model, Qt::Orientation orientation, int count, bool widths)
{
    int sum = 0;
    for (int section = 0; section < count; ++section) {
        const QSize size = model.headerData(section, orientation, Qt::SizeHintRole).toSize();
        sum += widths ? size.width() : size.height();
    }
    return sum;
}

// The part of a strip's fixed extent that is not cells: room for one scroll bar, reserved whether
// or not the bar is showing, plus the frame on both sides.
int chrome(const AreaTableView &view)
{
    return view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view)
           + 2 * view.frameWidth();
}

// Reads the colour in the middle of a cell. Cell rectangles are in viewport coordinates while the
// image shows the whole view with its frame, so the offset must be the viewport's position inside
// the view.
QColor pixelAt(const QImage &image, const QRect &cell, const QPoint &offset)
{
    return image.pixelColor(cell.center() + offset);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot of the same name. Helpers therefore stay outside that section, or
// they would be taken for tests.
class TestAreaStrip : public QObject
{
    Q_OBJECT

private:
    AreaModelFixture m_fixture;

    // The caller owns the result and has to keep it alive for as long as a proxy or view refers to
    // it. The reference area is marked in all models made here, so the tests share that starting
    // state.
    std::unique_ptr<AreaTableModel> makeModel(int rows)
    {
        auto model = m_fixture.makeModel(rows, 2);
        model->markReferenceArea(true);
        return model;
    }

private slots:
    void proxyPassesModelTester();
    void proxyTransposes();
    void proxyRelaysWithAxesSwapped();
    void proxyMarksConfirmedAreas();
    void proxyWithoutSource();
    void secondSourceDropsFirst();
    void viewIsNotADragSource();
    void fixedSizeHoldsTheFields();
    void currentAreaByOrientation();
    void currentSelectedIndexBounds();
    void firstItemKeepsVisibilityAcrossReset_data();
    void firstItemKeepsVisibilityAcrossReset();
    void contextMenuHidesUndoAndRedo();
    void dropIndicatorSpansTheLine();
    void previewCellPaintsSelection_data();
    void previewCellPaintsSelection();
    void stripsPaintStateAndEvidence();
    void manyViewsComeAndGo();
};

// The tester listens to the proxy's signals and rechecks its structure on them, so the test mostly
// consists of changing the source. In QtTest mode an inconsistency is reported as a failure of
// this test.
void TestAreaStrip::proxyPassesModelTester()
{
    const auto model = makeModel(16);
    InverterProxyModel proxy;
    proxy.setSourceModel(model.get());
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Starting at 16, the count grows, shrinks, reaches zero and grows again from empty, so
    // inserting into and removing down to an empty table are both covered. It must end at 16,
    // which the next check and the row numbers below rely on.
    for (int count : {20, 8, 0, 3, 16})
        model->setItemCount(count);
    QCOMPARE(proxy.columnCount(), 16);
    // The destination is the row to insert before, counted prior to the move, so row 2 ends up at
    // row 8.
    model->moveRows(QModelIndex(), 2, 1, QModelIndex(), 9);
    model->localArea(3)->setComment("changed");
    model->setForceValid(4, true);
    model->setPreviewFieldWidth(60);
}

// Proxy row r, column c must stand for source row c, column r, in data, flags, mapping both ways
// and header sizes.
void TestAreaStrip::proxyTransposes()
{
    const auto model = makeModel(16);
    InverterProxyModel proxy;
    proxy.setSourceModel(model.get());
    QCOMPARE(proxy.rowCount(), 3);
    QCOMPARE(proxy.columnCount(), 16);
    // The table is flat: a cell has no children, even though the proxy has rows at the top level.
    QCOMPARE(proxy.rowCount(proxy.index(0, 0)), 0);
    const QVariant preview = proxy.index(2, 5).data(AbstractAreaTableModel::PreviewRole);
    QVERIFY(preview.isValid());
    // Compares pointers, so the proxy has to hand on the very preview object of area 5 and not an
    // equal one.
    QCOMPARE(
        qvariant_cast<AreaPreview *>(preview),
        qvariant_cast<AreaPreview *>(model->index(5, 2).data(AbstractAreaTableModel::PreviewRole)));
    QCOMPARE(proxy.index(0, 5).data(), model->index(5, 0).data());
    QCOMPARE(proxy.mapToSource(proxy.index(1, 7)), model->index(7, 1));
    QCOMPARE(proxy.mapFromSource(model->index(7, 1)), proxy.index(1, 7));
    QCOMPARE(proxy.flags(proxy.index(2, 3)), model->flags(model->index(3, 2)));
    QCOMPARE(proxy.headerData(1, Qt::Vertical, Qt::SizeHintRole),
             model->headerData(1, Qt::Horizontal, Qt::SizeHintRole));
    QCOMPARE(proxy.headerData(2, Qt::Horizontal, Qt::SizeHintRole),
             model->headerData(2, Qt::Vertical, Qt::SizeHintRole));
    // The orientation is answered for an invalid index too, since it belongs to the model as a
    // whole. The proxy reports the opposite of its source, both there and for a valid cell.
    QCOMPARE(model->data(QModelIndex(), Orientation).toInt(), int(Qt::Vertical));
    QCOMPARE(proxy.data(QModelIndex(), Orientation).toInt(), int(Qt::Horizontal));
    QCOMPARE(proxy.index(1, 1).data(Orientation).toInt(), int(Qt::Horizontal));
    // With 3 rows and 16 columns the last cell is (2, 15), so these two are the first positions
    // past either edge.
    QVERIFY(!proxy.index(3, 0).isValid());
    QVERIFY(!proxy.index(0, 16).isValid());
}

// A row signal of the source must come out of the proxy as the matching column signal, with the
// section numbers unchanged. The spies read arguments by position: for inserts and removals 0 is
// the parent, 1 the first and 2 the last section.
void TestAreaStrip::proxyRelaysWithAxesSwapped()
{
    const auto model = makeModel(16);
    InverterProxyModel proxy;
    proxy.setSourceModel(model.get());
    QSignalSpy aboutToInsert(&proxy, &QAbstractItemModel::columnsAboutToBeInserted);
    QSignalSpy inserted(&proxy, &QAbstractItemModel::columnsInserted);
    QSignalSpy rowsInserted(&proxy, &QAbstractItemModel::rowsInserted);
    // Two rows inserted at 3 occupy 3 and 4, hence the expected range, and bring the count from 16
    // to 18.
    QVERIFY(model->insertRows(3, 2));
    QCOMPARE(aboutToInsert.count(), 1);
    QCOMPARE(aboutToInsert.first().at(1).toInt(), 3);
    QCOMPARE(aboutToInsert.first().at(2).toInt(), 4);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 3);
    QCOMPARE(inserted.first().at(2).toInt(), 4);
    // Relaying the change under its original axis as well would make views add fields instead of
    // areas.
    QCOMPARE(rowsInserted.count(), 0);
    QCOMPARE(proxy.columnCount(), 18);

    QSignalSpy removed(&proxy, &QAbstractItemModel::columnsRemoved);
    // Takes off the last two of the 18, sections 16 and 17, so the steps below work on 16 areas
    // again.
    QVERIFY(model->removeRows(16, 2));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().at(1).toInt(), 16);

    QSignalSpy moved(&proxy, &QAbstractItemModel::columnsMoved);
    QVERIFY(model->moveRows(QModelIndex(), 2, 1, QModelIndex(), 9));
    QCOMPARE(moved.count(), 1);

    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    // The changed block spans source rows 2 to 4 and columns 0 to 2. With both corners transposed
    // it runs from (0, 2) to (2, 4), so top left stays top left and no reordering of corners is
    // needed.
    emit model->dataChanged(model->index(2, 0), model->index(4, 2), {Qt::DisplayRole});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), proxy.index(0, 2));
    QCOMPARE(changed.first().at(1).toModelIndex(), proxy.index(2, 4));
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{Qt::DisplayRole});

    QSignalSpy headers(&proxy, &QAbstractItemModel::headerDataChanged);
    // For headers only the orientation flips; sections 1 to 2 keep their numbers.
    emit model->headerDataChanged(Qt::Vertical, 1, 2);
    QCOMPARE(headers.count(), 1);
    QCOMPARE(headers.first().at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(headers.first().at(1).toInt(), 1);
    QCOMPARE(headers.first().at(2).toInt(), 2);
}

// Forcing an area valid is what makes the proxy show it as confirmed: a tool tip on all three
// fields, and the dirty colour on the state field.
void TestAreaStrip::proxyMarksConfirmedAreas()
{
    const auto model = makeModel(8);
    model->setDirtyColor(QColor(10, 20, 30));
    model->setCleanColor(QColor(200, 210, 220));
    InverterProxyModel proxy;
    proxy.setSourceModel(model.get());
    // Exactly one area is forced valid, so its neighbour 4 serves as the counterexample in the
    // checks below.
    for (int row = 0; row < 8; ++row)
        model->setForceValid(row, row == 5);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(proxy.index(row, 5).data(Qt::ToolTipRole).toString(),
                 QString("Area is confirmed"));
        QCOMPARE(proxy.index(row, 4).data(Qt::ToolTipRole).toString(), QString());
    }
    QCOMPARE(proxy.index(1, 5).data(Qt::BackgroundRole).value<QColor>(), QColor(10, 20, 30));
    QCOMPARE(proxy.index(1, 4).data(Qt::BackgroundRole).value<QColor>(), QColor(200, 210, 220));
    // Only the state field is recoloured.
    QCOMPARE(proxy.index(0, 5).data(Qt::BackgroundRole),
             model->index(5, 0).data(Qt::BackgroundRole));
}

// A proxy may be queried before it gets a source, for instance by a view it is already set on. It
// then has to be an empty table that answers with invalid or empty values.
void TestAreaStrip::proxyWithoutSource()
{
    InverterProxyModel proxy;
    QCOMPARE(proxy.rowCount(), 0);
    QCOMPARE(proxy.columnCount(), 0);
    QVERIFY(!proxy.headerData(0, Qt::Horizontal).isValid());
    QVERIFY(!proxy.mapToSource(proxy.index(0, 0)).isValid());
    QCOMPARE(proxy.data(QModelIndex(), Qt::ToolTipRole).toString(), QString());
    QVERIFY(!proxy.data(QModelIndex(), Orientation).isValid());
}

// Replacing the source must cut the connections to the old one, which stays alive here and keeps
// changing.
void TestAreaStrip::secondSourceDropsFirst()
{
    const auto first = makeModel(4);
    const auto second = makeModel(6);
    InverterProxyModel proxy;
    proxy.setSourceModel(first.get());
    QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
    proxy.setSourceModel(second.get());
    // The switch from 4 to 6 areas is announced as one reset, not as inserted columns; the insert
    // spy is created only afterwards.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(proxy.columnCount(), 6);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&proxy, &QAbstractItemModel::columnsInserted);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    // Growing the old source from 4 to 9 and reporting changed data must leave the proxy silent.
    first->setItemCount(9);
    emit first->dataChanged(first->index(0, 0), first->index(1, 1));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(changed.count(), 0);
    // Going from 6 to 7 proves that the spy does receive signals, so the zero counts above mean
    // something.
    second->setItemCount(7);
    QCOMPARE(inserted.count(), 1);
}

// Checks the state of a view straight after construction. The drop indicator is on although the
// view itself neither starts drags nor accepts drops.
void TestAreaStrip::viewIsNotADragSource()
{
    AreaTableView view;
    QVERIFY(!view.dragEnabled());
    QVERIFY(!view.acceptDrops());
    QVERIFY(!view.viewport()->acceptDrops());
    QVERIFY(view.showDropIndicator());
    QCOMPARE(view.defaultDropAction(), Qt::MoveAction);
    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view.contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(view.horizontalHeader()->isHidden());
    QVERIFY(view.verticalHeader()->isHidden());
    auto *style = view.findChild<AreaTableViewStyle *>();
    QVERIFY(style);
    // A proxy style takes ownership of its base style. If the base were the application's style,
    // destroying one view would delete the style that all other widgets use.
    QVERIFY(style->baseStyle() != QApplication::style());
}

// Across the strip the view is pinned to the sum of its fields, with minimum equal to maximum;
// along the strip it can scroll. For the vertical strip that is the width, for the horizontal one
// the height.
void TestAreaStrip::fixedSizeHoldsTheFields()
{
    const auto model = makeModel(16);
    model->setPreviewFieldWidth(80);
    model->setStateFieldWidth(12);
    AreaTableView vertical;
    vertical.setModel(model.get());
    QVERIFY(vertical.isVertical());
    const int widths = fieldSum(*model, Qt::Vertical, 3, true);
    // 92 is the preview width of 80 plus the state width of 12; the width of the first field is
    // taken from the model.
    QCOMPARE(widths, model->headerData(0, Qt::Vertical, Qt::SizeHintRole).toSize().width() + 92);
    QCOMPARE(vertical.minimumWidth(), chrome(vertical) + widths);
    QCOMPARE(vertical.maximumWidth(), vertical.minimumWidth());
    // An item is as long as the preview field is wide, 80, and the same holds for the column width
    // of the horizontal strip below.
    QCOMPARE(vertical.rowHeight(3), 80);
    QCOMPARE(vertical.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(vertical.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(vertical.selectionBehavior(), QAbstractItemView::SelectRows);

    InverterProxyModel proxy;
    proxy.setSourceModel(model.get());
    AreaTableView horizontal;
    horizontal.setModel(&proxy);
    QVERIFY(!horizontal.isVertical());
    QCOMPARE(horizontal.itemCount(), 16);
    // The source's hints are used for the transposed view too, but their heights are summed, since
    // its fields lie on top of each other.
    const int heights = fieldSum(*model, Qt::Vertical, 3, false);
    QCOMPARE(horizontal.minimumHeight(), chrome(horizontal) + heights);
    QCOMPARE(horizontal.maximumHeight(), horizontal.minimumHeight());
    QCOMPARE(horizontal.columnWidth(3), 80);
    QCOMPARE(horizontal.selectionBehavior(), QAbstractItemView::SelectColumns);

    // New sizes reach both strips.
    model->setStateFieldWidth(20);
    // The views are told explicitly to measure again. The state field went from 12 to 20, so both
    // fixed extents grow by 8.
    horizontal.recalculateSeizes();
    vertical.recalculateSeizes();
    QCOMPARE(vertical.minimumWidth(), chrome(vertical) + widths + 8);
    QCOMPARE(horizontal.minimumHeight(), chrome(horizontal) + heights + 8);
    // Areas 16 and 17 are new, and the last one must have its size without another call to
    // recalculate.
    model->setItemCount(18);
    QCOMPARE(vertical.rowHeight(17), 80);
    QCOMPARE(horizontal.columnWidth(17), 80);
}

// An area is selected by its number whichever way the strip runs: area 5 is index (5, 0) in the
// vertical view and (0, 5) in the horizontal one. The signal reports 5 in both cases.
void TestAreaStrip::currentAreaByOrientation()
{
    const auto model = makeModel(8);
    InverterProxyModel proxy;
    proxy.setSourceModel(model.get());
    AreaActionMenu verticalMenu;
    AreaActionMenu horizontalMenu;
    AreaTableView vertical;
    AreaTableView horizontal;
    vertical.setModel(model.get());
    horizontal.setModel(&proxy);
    vertical.setActionMenu(&verticalMenu);
    horizontal.setActionMenu(&horizontalMenu);
    QSignalSpy verticalCurrent(&vertical, &AreaTableView::currentSelectionChanged);
    QSignalSpy horizontalCurrent(&horizontal, &AreaTableView::currentSelectionChanged);
    vertical.setCurrentSelectedIndex(5);
    horizontal.setCurrentSelectedIndex(5);
    QCOMPARE(vertical.currentIndex(), model->index(5, 0));
    QCOMPARE(horizontal.currentIndex(), proxy.index(0, 5));
    QCOMPARE(verticalCurrent.last().first().toInt(), 5);
    QCOMPARE(horizontalCurrent.last().first().toInt(), 5);
    // The menu is handed the row of the current index.
    QCOMPARE(verticalMenu.currentIndex(), 5);
    // Area 5 of the transposed strip is current at index (0, 5), whose row is 0.
    QCOMPARE(horizontalMenu.currentIndex(), 0);
}

// With 8 areas the valid numbers are 0 to 7. A number past the end is ignored and keeps the
// selection, while -1 clears it and is reported as -1.
void TestAreaStrip::currentSelectedIndexBounds()
{
    const auto model = makeModel(8);
    AreaTableView view;
    view.setModel(model.get());
    view.setCurrentSelectedIndex(7);
    QCOMPARE(view.currentIndex().row(), 7);
    view.setCurrentSelectedIndex(8);
    QCOMPARE(view.currentIndex().row(), 7);
    // Created after the earlier selections, so the last recorded signal can only come from
    // clearing.
    QSignalSpy current(&view, &AreaTableView::currentSelectionChanged);
    view.setCurrentSelectedIndex(-1);
    QVERIFY(!view.currentIndex().isValid());
    QCOMPARE(current.last().first().toInt(), -1);
}

void TestAreaStrip::firstItemKeepsVisibilityAcrossReset_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<bool>("visible");
    QTest::newRow("vertical hidden") << false << false;
    QTest::newRow("vertical shown") << false << true;
    QTest::newRow("horizontal hidden") << true << false;
    QTest::newRow("horizontal shown") << true << true;
}

// A view forgets hidden rows and columns when its model resets, so the strip has to apply the
// visibility of its first item again afterwards. This is checked for both orientations and for
// both states.
void TestAreaStrip::firstItemKeepsVisibilityAcrossReset()
{
    QFETCH(bool, transposed);
    QFETCH(bool, visible);

    const auto model = makeModel(6);
    // Both proxies reset when given their source again.
    QIdentityProxyModel identity;
    InverterProxyModel inverter;
    // The casts give both branches the common base type; the conditional operator does not find it
    // for two sibling pointer types.
    QAbstractProxyModel *proxy = transposed ? static_cast<QAbstractProxyModel *>(&inverter)
                                            : static_cast<QAbstractProxyModel *>(&identity);
    proxy->setSourceModel(model.get());
    AreaTableView view;
    view.setModel(proxy);
    QCOMPARE(view.isVertical(), !transposed);
    // Hiding first makes the shown case pass through hidden, so it fails if an earlier hide is
    // wrongly restored after the reset.
    view.setItemVisible(0, false);
    view.setItemVisible(0, visible);
    QCOMPARE(view.isItemHidden(0), !visible);
    // The item is hidden as a column in the transposed strip and as a row in the other.
    QCOMPARE(transposed ? view.isColumnHidden(0) : view.isRowHidden(0), !visible);
    proxy->setSourceModel(model.get());
    QCOMPARE(view.isItemHidden(0), !visible);
    QVERIFY(!view.isItemHidden(1));
}

// Undo and redo are hidden only while the strip shows the menu. The action menu is shared with
// other code through its actions, so both must be visible again once the runner returns.
void TestAreaStrip::contextMenuHidesUndoAndRedo()
{
    const auto model = makeModel(4);
    AreaActionMenu menu;
    menu.setModel(model.get());
    AreaTableView view;
    view.setModel(model.get());
    int runs = 0;
    QStringList shownDuringRun;
    // The runner receives the menu that would be shown, which lets the test look at it without a
    // popup waiting for input. Visibility has to be recorded inside the call, because it is
    // restored afterwards.
    view.setMenuRunner([&](QMenu *shown, const QPoint &) {
        ++runs;
        for (QAction *action : shown->actions()) {
            if (!action->isSeparator() && action->isVisible())
                shownDuringRun << action->text();
        }
    });
    // Without an action menu the request is ignored and the runner is not called.
    emit view.customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(runs, 0);

    view.setActionMenu(&menu);
    emit view.customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(runs, 1);
    QCOMPARE(shownDuringRun, (QStringList{"Copy", "Cut", "Paste", "Delete", "Delete All"}));
    QVERIFY(menu.action(AreaActionMenu::UndoAction)->isVisible());
    QVERIFY(menu.action(AreaActionMenu::RedoAction)->isVisible());
}

// The style stretches the drop line over the whole widget, whatever cell it is asked to mark. The
// cell covers x 100 to 149, so paint at x 2 and 190 can only come from the stretching.
void TestAreaStrip::dropIndicatorSpansTheLine()
{
    AreaTableViewStyle style(QStringLiteral("fusion"));
    QWidget widget;
    widget.resize(200, 40);
    QImage image(200, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QStyleOption option;
    option.rect = QRect(100, 10, 50, 10);
    option.palette.setColor(QPalette::Text, Qt::black);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, &widget);
    }
    QVERIFY(image.pixelColor(2, 10).alpha() > 0);
    QVERIFY(image.pixelColor(190, 10).alpha() > 0);

    // Other primitives keep their rectangle.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
    }
    // The focus frame begins at x 100, so x 2 has to stay transparent.
    QCOMPARE(image.pixelColor(2, 10).alpha(), 0);
}

void TestAreaStrip::previewCellPaintsSelection_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("selected") << true;
    QTest::newRow("not selected") << false;
}

// The delegate must cope with a model that knows none of the area roles: row 2 is taken as the
// preview field and only its background is painted.
void TestAreaStrip::previewCellPaintsSelection()
{
    QFETCH(bool, selected);

    // A model that answers no orientation: fields are rows, and it has no
    // preview objects.
    QStandardItemModel fields(3, 1);
    AreaItemDelegate delegate;
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 40, 30);
    option.palette.setColor(QPalette::Highlight, QColor(1, 2, 3));
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, fields.index(2, 0));
    }
    // Centre and corner together show that the highlight fills the whole cell. Unselected, the
    // white the image was filled with has to remain.
    QCOMPARE(image.pixelColor(20, 15), selected ? QColor(1, 2, 3) : QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 0), selected ? QColor(1, 2, 3) : QColor(Qt::white));
}

// Renders both strips with real area data, compares state cells by colour and saves the two images
// side by side.
void TestAreaStrip::stripsPaintStateAndEvidence()
{
    const auto model = makeModel(6);
    model->setDirtyColor(QColor(0, 160, 0));
    model->setCleanColor(QColor(250, 250, 250));
    model->setProtectionRange(2000);
    RegionObject *protection = model->localArea(2)->regionObject(RegionType::ProtectionRegion, 0);
    QVERIFY(protection);
    // Gives area 2 a protection region inside the 2000 range, so at least one preview has a shape
    // to draw.
    protection->addLine(QLineF(1500, -1500, 1500, 1500));
    for (int row = 0; row < 6; ++row)
        model->setForceValid(row, row == 3);
    InverterProxyModel proxy;
    proxy.setSourceModel(model.get());

    // A view does not own the delegate it is given, so both are declared before the views and
    // outlive them.
    AreaItemDelegate verticalDelegate;
    AreaItemDelegate horizontalDelegate;
    AreaTableView vertical;
    vertical.setItemDelegate(&verticalDelegate);
    vertical.setModel(model.get());
    vertical.resize(vertical.minimumWidth(), 400);
    AreaTableView horizontal;
    horizontal.setItemDelegate(&horizontalDelegate);
    horizontal.setModel(&proxy);
    horizontal.resize(500, horizontal.minimumHeight());

    const QImage verticalImage = vertical.grab().toImage();
    const QImage horizontalImage = horizontal.grab().toImage();
    QVERIFY(!verticalImage.isNull());
    QVERIFY(!horizontalImage.isNull());
    const QPoint inViewport = vertical.viewport()->pos();
    // Rows 1 to 3 include two unconfirmed areas and the confirmed one. The source's own background
    // role is the expected value here, whereas the transposed strip below must show the colours
    // set above.
    for (int row = 1; row < 4; ++row) {
        const QRect cell = vertical.visualRect(model->index(row, 1));
        QCOMPARE(pixelAt(verticalImage, cell, inViewport),
                 model->index(row, 1).data(Qt::BackgroundRole).value<QColor>());
    }
    const QPoint inHorizontal = horizontal.viewport()->pos();
    QCOMPARE(pixelAt(horizontalImage, horizontal.visualRect(proxy.index(1, 3)), inHorizontal),
             QColor(0, 160, 0));
    QCOMPARE(pixelAt(horizontalImage, horizontal.visualRect(proxy.index(1, 2)), inHorizontal),
             QColor(250, 250, 250));

    // The extra 10 pixels are a white gap between the two strips.
    QImage evidence(verticalImage.width() + horizontalImage.width() + 10,
                    qMax(verticalImage.height(), horizontalImage.height()), QImage::Format_ARGB32);
    evidence.fill(Qt::white);
    {
        QPainter painter(&evidence);
        painter.drawImage(0, 0, verticalImage);
        painter.drawImage(verticalImage.width() + 10, 0, horizontalImage);
    }
    // The picture is written next to the test executable and loaded again, which shows that a
    // readable file was produced.
    const QString path = QCoreApplication::applicationDirPath() + "/area-strip.png";
    QVERIFY(evidence.save(path));
    QVERIFY(!QImage(path).isNull());
}

// Builds and destroys 50 complete strips on one model that outlives them. Within a round the view
// is declared last and so goes first, taking its menu and delegate along as children, and then the
// proxy.
void TestAreaStrip::manyViewsComeAndGo()
{
    const auto model = makeModel(16);
    for (int i = 0; i < 50; ++i) {
        auto proxy = std::make_unique<InverterProxyModel>();
        proxy->setSourceModel(model.get());
        auto view = std::make_unique<AreaTableView>();
        auto *menu = new AreaActionMenu(view.get());
        view->setActionMenu(menu);
        view->setItemDelegate(new AreaItemDelegate(view.get()));
        // Odd rounds show the transposed proxy, even rounds the model itself.
        view->setModel(i % 2 ? static_cast<QAbstractItemModel *>(proxy.get()) : model.get());
        view->setCurrentSelectedIndex(i % 16);
        QVERIFY(!view->grab().isNull());
        // The menu gets the row of the current index: round 18 selects area 2 and gives 2, round
        // 17 selects area 1 in the transposed strip and gives 0.
        QCOMPARE(menu->currentIndex(), i % 2 ? 0 : i % 16);
    }
    // The application's style must have survived the destruction of all the view styles.
    QVERIFY(QApplication::style());
}

ZW_TEST_MAIN(TestAreaStrip)
#include "tst_areastrip.moc"
