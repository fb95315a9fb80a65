/*
 * Checks a detection list on its way from model to screen: cell values and change signals, the
 * column fitting of the header, and the lamps and graphs the delegate draws. The drawing tests
 * mostly go through paintCell, which paints one cell on a recording device and returns the logged
 * calls, so positions and pens can be compared exactly. Tests of repainting and column widths use
 * real table views instead. QTest calls init and cleanup around every test function and data row,
 * so each starts with an empty model.
 */
#include "detectiontabledelegate.h"
#include "detectiontableheader.h"
#include "detectiontablemodel.h"
#include "support_evidence.h"
#include "support_recordingpaintdevice.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPainter>
#include <QSequentialIterable>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <limits>
#include <memory>

using History = QQueue<qlonglong>;
using Lines = QVector<QLine>;

// Lets a QTest data column hold expected segments, which graph() reads back with QFETCH.
Q_DECLARE_METATYPE(Lines)

namespace {

History samples(std::initializer_list<qlonglong> values)
{
    History history;
    for (qlonglong value : values)
        history.enqueue(value);
    return history;
}

History constant(int count, qlonglong value)
{
    History history;
    for (int i = 0; i < count; ++i)
        history.enqueue(value);
    return history;
}

// QQueue has no list constructor: histories are given as lists.
DetectionStatusItem item(int type, int number, bool status,
                         const QList<qlonglong> &history = QList<qlonglong>())
{
    // The type comes in as a plain int so that tests can also pass values outside the enumeration,
    // such as -1 or 6.
    DetectionStatusItem row;
    row.type = DetectionTableModel::OperationStatusType(type);
    row.number = number;
    row.status = status;
    // A QQueue is a QList, so the values are appended in order and the first one becomes the head,
    // the oldest sample.
    row.history.append(history);
    return row;
}

// Alternates between two values instead of rising: ramp(4) gives 0, 1, 0, 1, with 1 at every odd
// position.
History ramp(int count)
{
    History history;
    for (int i = 0; i < count; ++i)
        history.enqueue(i % 2);
    return history;
}

// The starting point of the change tests: three rows of different types with histories of 3, 3 and
// 1 samples. It is built anew on each call, so a caller may edit its copy.
QVector<DetectionStatusItem> steadyList()
{
    return {item(DetectionTableModel::OSSDStatusType, 1, true, {0, 1, 1}),
            item(DetectionTableModel::WARNStatusType, 1, false, {0, 0, 0}),
            item(DetectionTableModel::LockoutStatusType, 0, false, {1})};
}

// What the delegate draws for one cell of a model, with the device's log.
QVector<PaintCall> paintCell(const DetectionTableDelegate &delegate, const QModelIndex &index,
                             const QRect &cell, QStyle::State state = QStyle::State_Enabled)
{
    RecordingPaintDevice device;
    QPainter painter(&device);
    QStyleOptionViewItem option;
    option.rect = cell;
    option.state = state;
    // Kept to compare after painting; antialiasing starts switched off and needs no copy. The
    // check calls qFail because QVERIFY contains a bare return, which does not compile in a
    // function with a result.
    const QPen pen = painter.pen();
    delegate.paint(&painter, option, index);
    // Whatever the delegate changed is put back.
    if (painter.pen() != pen || painter.testRenderHint(QPainter::Antialiasing))
        QTest::qFail("painter state not restored", __FILE__, __LINE__);
    // Painting ends before the log is read. The log is returned as a copy, since the device is
    // gone once this function returns.
    painter.end();
    return device.calls();
}

// Paints only the graph column of a one-row model, so the result depends on the history and the
// cell rectangle alone.
QVector<PaintCall> paintGraph(const QList<qlonglong> &history, const QRect &cell)
{
    DetectionTableModel model;
    model.setDetectionList({item(DetectionTableModel::OSSDStatusType, 1, false, history)});
    DetectionTableDelegate delegate;
    return paintCell(delegate, model.index(0, DetectionTableModel::GraphColumn), cell);
}

} // namespace

// QTest finds the tests through the private slots. A slot whose name ends in _data fills a table,
// and the slot of the same name without that ending runs once for each row of it.
class TestDetectionTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowNames_data();
    void rowNames();
    void cellData_data();
    void cellData();
    void staleRowHasNoData();
    void headers_data();
    void headers();
    void historyTravelsInAVariant();
    void sameRowsReportChangedCells_data();
    void sameRowsReportChangedCells();
    void viewRepaintsTheGraphOfTheSameRows();
    void headerMeasuresCellsOnlyWhenNamesMayChange();
    void clearEmpties();

    void colours();
    void lampPictures();
    void lampPosition_data();
    void lampPosition();
    void graph_data();
    void graph();
    void longAndExtremeHistories();
    void wrongDataLeavesCellEmpty_data();
    void wrongDataLeavesCellEmpty();
    void selectionPaintsNoBackground();
    void nameColumnPaintedAsUsual();
    void grabTable();

private:
    std::unique_ptr<DetectionTableModel> m_model;
    // Watches m_model without owning it. It is declared after the model, so it is also destroyed
    // first if cleanup has not run.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestDetectionTable::init()
{
    m_model = std::make_unique<DetectionTableModel>();
    // In QtTest mode a breach of the model rules, such as a row count that changes without a
    // signal, fails the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestDetectionTable::cleanup()
{
    // The tester still refers to the model, so it has to go first.
    m_tester.reset();
    m_model.reset();
}

void TestDetectionTable::rowNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");

    QTest::newRow("protection") << 0 << 1 << "Protection 1";
    QTest::newRow("warning") << 1 << 3 << "Warning 3";
    QTest::newRow("muting") << 2 << 2 << "Muting 2";
    // Reset is written without a space before its number, while Lockout and Clean show no number
    // at all: the 7 of the next row must not appear.
    QTest::newRow("reset") << 3 << 2 << "Reset2";
    QTest::newRow("lockout") << 4 << 7 << "Lockout";
    QTest::newRow("clean") << 5 << 0 << "Clean!";
    // Types outside 0 to 5 are expected to show an empty text. The extreme values would run past
    // the end of a name table that is indexed without a range check.
    QTest::newRow("type 6") << 6 << 1 << "";
    QTest::newRow("unknown") << -1 << 1 << "";
    QTest::newRow("huge type") << std::numeric_limits<int>::max() << 1 << "";
    QTest::newRow("negative number") << 0 << -4 << "Protection -4";
}

void TestDetectionTable::rowNames()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, name);
    m_model->setDetectionList({item(type, number, false)});
    QCOMPARE(m_model->index(0, DetectionTableModel::NameColumn).data(), QVariant(name));
}

void TestDetectionTable::cellData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // Cast to int so that the variant holds a plain int; cellData compares the types of the
    // variants as well as their values.
    const QVariant alignment(int(Qt::AlignLeft | Qt::AlignVCenter));
    QTest::newRow("name") << 0 << int(Qt::DisplayRole) << QVariant("Reset2");
    QTest::newRow("status") << 1 << int(Qt::DisplayRole) << QVariant(true);
    // fromValue keeps the history's own type in the variant, which is how cellData recognises this
    // row.
    QTest::newRow("graph") << 2 << int(Qt::DisplayRole) << QVariant::fromValue(samples({1, 0, 1}));
    for (int column = 0; column < 3; ++column)
        QTest::addRow("alignment %d", column) << column << int(Qt::TextAlignmentRole) << alignment;
    // Only the status column asks for a size; 80 by 40 leaves room for the 32 by 32 lamp.
    QTest::newRow("size hint of the status")
        << 1 << int(Qt::SizeHintRole) << QVariant(QSize(80, 40));
    QTest::newRow("no size hint for the name") << 0 << int(Qt::SizeHintRole) << QVariant();
    QTest::newRow("no size hint for the graph") << 2 << int(Qt::SizeHintRole) << QVariant();
    QTest::newRow("no edit role") << 0 << int(Qt::EditRole) << QVariant();
    QTest::newRow("no tool tip") << 1 << int(Qt::ToolTipRole) << QVariant();
}

void TestDetectionTable::cellData()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    m_model->setDetectionList({item(DetectionTableModel::RESETStatusType, 2, true, {1, 0, 1})});
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->columnCount(), 3);
    const QVariant actual = m_model->index(0, column).data(role);
    // Types are compared first because QVariant converts between numbers when comparing: without
    // this check a status of 1 would pass as true.
    QCOMPARE(actual.userType(), expected.userType());
    // Variants do not reliably compare a custom type by its contents, so histories are taken out
    // and compared as queues.
    if (expected.userType() == qMetaTypeId<History>())
        QCOMPARE(actual.value<History>(), expected.value<History>());
    else
        QCOMPARE(actual, expected);
    // Checked for every column used in the table, in line with the edit role that returns nothing.
    QCOMPARE(int(m_model->flags(m_model->index(0, column)) & Qt::ItemIsEditable), 0);
}

void TestDetectionTable::staleRowHasNoData()
{
    m_model->setDetectionList(steadyList());
    // A plain index keeps its row number when the list shrinks. After the next call it points at
    // row 2 of a one-row model, so data() has to check the row against the current list before
    // reading it.
    const QModelIndex last = m_model->index(2, 0);
    m_model->setDetectionList(steadyList().mid(0, 1));
    QVERIFY(!m_model->data(last, Qt::DisplayRole).isValid());
    QVERIFY(!m_model->data(last, Qt::TextAlignmentRole).isValid());
}

void TestDetectionTable::headers_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("name") << 0 << int(Qt::Horizontal) << QVariant("Name");
    QTest::newRow("status") << 1 << int(Qt::Horizontal) << QVariant("Status");
    QTest::newRow("graph") << 2 << int(Qt::Horizontal) << QVariant("Graph");
    // Section 3 is the first one past the last column.
    QTest::newRow("section 3") << 3 << int(Qt::Horizontal) << QVariant();
    QTest::newRow("vertical") << 0 << int(Qt::Vertical) << QVariant();
}

void TestDetectionTable::headers()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(QVariant, expected);
    QCOMPARE(m_model->headerData(section, Qt::Orientation(orientation)), expected);
    // The tool tip role must stay empty for known sections too, so that a header text is not
    // handed out for every role.
    QVERIFY(!m_model->headerData(section, Qt::Orientation(orientation), Qt::ToolTipRole).isValid());
}

void TestDetectionTable::historyTravelsInAVariant()
{
    // Looks the type up by its written name, which works only once it is registered under exactly
    // that name.
    QCOMPARE(QMetaType::type("QQueue<qlonglong>"), qMetaTypeId<History>());
    m_model->setDetectionList({item(0, 1, false, {3, 0, -2})});
    const QVariant graph = m_model->index(0, DetectionTableModel::GraphColumn).data();
    QCOMPARE(QString(graph.typeName()), QString("QQueue<qlonglong>"));
    QVERIFY(graph.canConvert<QVariantList>());
    // This list hides the samples() helper for the rest of the function.
    QList<qlonglong> samples;
    // Walks the history through the variant alone, as code would that does not know the queue
    // type; the order of the samples must survive.
    for (const QVariant &sample : graph.value<QSequentialIterable>())
        samples.append(sample.toLongLong());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(samples, (QList<qlonglong>{3, 0, -2}));
}

void TestDetectionTable::sameRowsReportChangedCells_data()
{
    // Names the edit that sameRowsReportChangedCells makes to the list; the texts here and in its
    // branches must match.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("resets");
    // The cells the one dataChanged covers, as top, left, bottom, right;
    // empty when nothing is reported.
    QTest::addColumn<QRect>("cells");

    const int status = DetectionTableModel::StatusColumn;
    const int graph = DetectionTableModel::GraphColumn;
    // Columns become x and rows become y. The corners of a QRect are inclusive, as those of
    // dataChanged are, so a single cell has width and height 1 and differs from the null QRect
    // that stands for no signal.
    const auto cells = [](int top, int left, int bottom, int right) {
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    QTest::newRow("same list") << "none" << false << QRect();
    QTest::newRow("last sample of one history")
        << "last sample" << false << cells(1, graph, 1, graph);
    QTest::newRow("one sample more") << "longer history" << false << cells(2, graph, 2, graph);
    QTest::newRow("status") << "status" << false << cells(0, status, 0, status);
    QTest::newRow("status and its history")
        << "status and history" << false << cells(0, status, 0, graph);
    // Row 1 does not change but lies between the two that do: one signal has to cover the
    // rectangle around all changes.
    QTest::newRow("first and last rows' histories")
        << "outer histories" << false << cells(0, graph, 2, graph);
    // The changes are at row 0, column 1 and row 2, column 2, so the rectangle takes in rows 0 to
    // 2 of both columns.
    QTest::newRow("a status above a history")
        << "status above history" << false << cells(0, status, 2, graph);
    // From here on the rows themselves differ in number, type, order or count. These cases expect
    // a reset and no dataChanged beside it.
    QTest::newRow("number") << "number" << true << QRect();
    QTest::newRow("type") << "type" << true << QRect();
    QTest::newRow("rows swapped") << "swapped" << true << QRect();
    QTest::newRow("one row more") << "row more" << true << QRect();
    QTest::newRow("one row fewer") << "row fewer" << true << QRect();
}

void TestDetectionTable::sameRowsReportChangedCells()
{
    QFETCH(QString, change);
    QFETCH(bool, resets);
    QFETCH(QRect, cells);

    m_model->setDetectionList(steadyList());
    // A separate copy to edit, so the model still holds the old list when it compares the two.
    QVector<DetectionStatusItem> next = steadyList();
    // The change "none" matches no branch, so the model is given an equal list.
    if (change == "last sample") {
        // Turns 0, 0, 0 into 0, 0, 1. The length stays the same, so comparing sizes alone would
        // miss this change.
        next[1].history.last() = 1;
    } else if (change == "longer history") {
        next[2].history.enqueue(1);
    } else if (change == "status") {
        next[0].status = false;
    } else if (change == "status and history") {
        next[0].status = false;
        // Drops the oldest sample: 0, 1, 1 becomes 1, 1.
        next[0].history.dequeue();
    } else if (change == "outer histories") {
        next[0].history.enqueue(0);
        next[2].history.enqueue(0);
    } else if (change == "status above history") {
        next[0].status = false;
        next[2].history.last() = 0;
    } else if (change == "number") {
        next[1].number = 2;
    } else if (change == "type") {
        next[2].type = DetectionTableModel::CleanStatusType;
    } else if (change == "swapped") {
        std::swap(next[0], next[1]);
    } else if (change == "row more") {
        next.append(item(DetectionTableModel::MUTINGStatusType, 1, false));
    } else if (change == "row fewer") {
        next.removeLast();
    }

    // The spies are set up after the first list went in, so the reset it caused is not counted.
    QSignalSpy aboutToReset(m_model.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    m_model->setDetectionList(next);
    QCOMPARE(reset.count(), resets ? 1 : 0);
    // Every reset must have been announced, since views drop their old indexes between the two
    // signals.
    QCOMPARE(aboutToReset.count(), reset.count());
    QCOMPARE(changed.count(), cells.isNull() ? 0 : 1);
    if (!cells.isNull()) {
        const auto topLeft = changed.first().at(0).value<QModelIndex>();
        const auto bottomRight = changed.first().at(1).value<QModelIndex>();
        QCOMPARE(QRect(QPoint(topLeft.column(), topLeft.row()),
                       QPoint(bottomRight.column(), bottomRight.row())),
                 cells);
        // Only the displayed value may be named as changed, so that listeners can ignore the
        // signal for alignment or size.
        QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{Qt::DisplayRole});
    }
    QCOMPARE(m_model->detectionList(), next);
    // What the cells show afterwards is the new list, whichever way it came.
    for (int row = 0; row < next.size(); ++row) {
        QCOMPARE(m_model->index(row, DetectionTableModel::StatusColumn).data(),
                 QVariant(next.at(row).status));
        QCOMPARE(m_model->index(row, DetectionTableModel::GraphColumn).data().value<History>(),
                 next.at(row).history);
    }
}

void TestDetectionTable::viewRepaintsTheGraphOfTheSameRows()
{
    QTableView view;
    DetectionTableDelegate delegate;
    view.setModel(m_model.get());
    view.setItemDelegate(&delegate);
    view.verticalHeader()->setDefaultSectionSize(40);
    view.resize(480, 200);
    m_model->setDetectionList({item(DetectionTableModel::OSSDStatusType, 1, true, {0, 0, 0, 0}),
                               item(DetectionTableModel::WARNStatusType, 1, true, {0, 0})});
    view.show();
    // The first paint must be over before the spy is installed, or it would count as the repaint
    // the test waits for.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();

    // The region of the viewport's next paint.
    struct PaintSpy : QObject
    {
        QRegion painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Regions are added up, as the repaint may arrive in several paint events.
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent *>(event)->region();
            // Returning false passes the event on, so the view still paints itself.
            return false;
        }
    } spy;
    view.viewport()->installEventFilter(&spy);
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    // Two samples differ while rows and length stay the same, so the repaint has to come from
    // dataChanged; the check at the end rules out a reset.
    m_model->setDetectionList({item(DetectionTableModel::OSSDStatusType, 1, true, {0, 1, 0, 1}),
                               item(DetectionTableModel::WARNStatusType, 1, true, {0, 0})});
    const QRect graph = view.visualRect(m_model->index(0, DetectionTableModel::GraphColumn));
    // Repaints are queued, so the check is retried while events are processed. QRegion::contains
    // is true for a rectangle as soon as the two overlap.
    QTRY_VERIFY(spy.painted.contains(graph));
    QCOMPARE(reset.count(), 0);
}

void TestDetectionTable::headerMeasuresCellsOnlyWhenNamesMayChange()
{
    // Counts the cells the header measures to fit its columns.
    struct MeasuringDelegate : DetectionTableDelegate
    {
        // Mutable because sizeHint, which does the counting, is a const method.
        mutable int measured = 0;
        QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
        {
            ++measured;
            return DetectionTableDelegate::sizeHint(option, index);
        }
    };
    // The live view's table beside one with the stock header, fed alike.
    struct Table
    {
        QTableView view;
        MeasuringDelegate delegate;
        explicit Table(QAbstractItemModel *model, bool ownHeader)
        {
            // The header is exchanged before horizontalHeader() is set up below, so that the
            // resize mode and the stretching apply to the header each table really uses.
            if (ownHeader)
                view.setHorizontalHeader(new DetectionTableHeader(&view));
            view.setItemDelegate(&delegate);
            view.setModel(model);
            view.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
            view.horizontalHeader()->setStretchLastSection(true);
            view.resize(420, 240);
        }
        QVector<int> widths() const
        {
            QVector<int> sizes;
            for (int column = 0; column < DetectionTableModel::ColumnCount; ++column)
                sizes.append(view.horizontalHeader()->sectionSize(column));
            return sizes;
        }
    };
    Table live(m_model.get(), true);
    Table stock(m_model.get(), false);
    // QTableView makes its own header clickable, but a QHeaderView built by hand is not by
    // default; a replacement has to set this itself.
    QVERIFY(live.view.horizontalHeader()->sectionsClickable());
    // Delivers waiting events, repaints both tables and asks each header for its length, so that
    // postponed fitting is done before counters and widths are read.
    const auto settle = [&] {
        QCoreApplication::processEvents();
        live.view.viewport()->repaint();
        stock.view.viewport()->repaint();
        live.view.horizontalHeader()->length();
        stock.view.horizontalHeader()->length();
    };
    QVector<DetectionStatusItem> rows{item(DetectionTableModel::OSSDStatusType, 1, true, {0, 0, 1}),
                                      item(DetectionTableModel::WARNStatusType, 1, false, {1, 0}),
                                      item(DetectionTableModel::CleanStatusType, 0, false, {0})};
    m_model->setDetectionList(rows);
    live.view.show();
    stock.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live.view));
    QVERIFY(QTest::qWaitForWindowExposed(&stock.view));
    settle();
    // Shows that the counter works at all; without this the later check for 0 would prove nothing.
    QVERIFY(live.delegate.measured > 0);
    QCOMPARE(live.widths(), stock.widths());

    // Scans: lamps switch and graphs move on, the rows stay.
    live.delegate.measured = 0;
    // Both counters restart, so the comparison below covers only the updates made in the loop.
    stock.delegate.measured = 0;
    for (int scan = 0; scan < 4; ++scan) {
        // Scans 0 to 3 switch rows 0, 1, 2 and 0 again, so each lamp changes at least once, while
        // types and numbers stay as they are.
        rows[scan % 3].status = !rows.at(scan % 3).status;
        for (DetectionStatusItem &row : rows)
            row.history.enqueue(scan % 2);
        m_model->setDetectionList(rows);
        settle();
    }
    // The live table must measure nothing, while the stock one, fed with the same updates, must
    // have measured. The equal widths show that skipping the work does not change the layout.
    QCOMPARE(live.delegate.measured, 0);
    QVERIFY(stock.delegate.measured > 0);
    QCOMPARE(live.widths(), stock.widths());

    // Other rows, and a longer name: fitted again, as by the stock header.
    rows.append(item(DetectionTableModel::MUTINGStatusType, 12, false, {0}));
    m_model->setDetectionList(rows);
    settle();
    // The counter still stands at 0 from the check after the scans, so whatever it holds now was
    // caused by the added row.
    QVERIFY(live.delegate.measured > 0);
    QCOMPARE(live.widths(), stock.widths());
    // A name cell changed in place.
    live.delegate.measured = 0;
    // Sent by hand because setDetectionList answers a new type or number with a reset, so this
    // case cannot be reached through it.
    emit m_model->dataChanged(m_model->index(0, DetectionTableModel::NameColumn),
                              m_model->index(0, DetectionTableModel::NameColumn),
                              {Qt::DisplayRole});
    settle();
    QVERIFY(live.delegate.measured > 0);
}

void TestDetectionTable::clearEmpties()
{
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    // An empty list on an empty model changes nothing and must not reset the views.
    m_model->setDetectionList({});
    QCOMPARE(reset.count(), 0);
    m_model->setDetectionList(steadyList());
    m_model->clear();
    // One reset from filling the model and one from clearing it.
    QCOMPARE(reset.count(), 2);
    QCOMPARE(m_model->rowCount(), 0);
}

void TestDetectionTable::colours()
{
    DetectionTableDelegate delegate;
    QCOMPARE(delegate.lineColor(), QColor(Qt::darkBlue));
    QCOMPARE(delegate.basisColor(), QColor(Qt::red));

    QSignalSpy line(&delegate, &DetectionTableDelegate::lineColorChanged);
    QSignalSpy basis(&delegate, &DetectionTableDelegate::basisColorChanged);
    // Setting the colours already in force must stay silent; the two counts are added to check
    // both signals at once.
    delegate.setLineColor(Qt::darkBlue);
    delegate.setBasisColor(Qt::red);
    QCOMPARE(line.count() + basis.count(), 0);
    delegate.setLineColor(Qt::green);
    delegate.setBasisColor(Qt::gray);
    QCOMPARE(line.count(), 1);
    QCOMPARE(line.first().first().value<QColor>(), QColor(Qt::green));
    QCOMPARE(basis.count(), 1);
    QCOMPARE(basis.first().first().value<QColor>(), QColor(Qt::gray));

    // The graph follows the colours set.
    DetectionTableModel model;
    model.setDetectionList({item(0, 1, false, {0, 1})});
    const QVector<PaintCall> calls = paintCell(delegate, model.index(0, 2), QRect(0, 0, 20, 10));
    // The curve is drawn first and the basis line over it, each with its own pen.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).pen, QColor(Qt::green));
    QCOMPARE(calls.at(1).pen, QColor(Qt::gray));
}

void TestDetectionTable::lampPictures()
{
    DetectionTableDelegate delegate;
    for (const auto &lamp :
         {qMakePair(delegate.offPicture(), QString(":/SensorMonitorWidget/off")),
          qMakePair(delegate.onPicture(), QString(":/SensorMonitorWidget/on"))}) {
        QCOMPARE(lamp.first.size(), QSize(32, 32));
        // The pictures are compared pixel by pixel, so the expected one has to be scaled with the
        // same fast method; smooth scaling would blend the colours.
        QCOMPARE(lamp.first.toImage(),
                 QPixmap(lamp.second).scaledToWidth(32, Qt::FastTransformation).toImage());
    }
    // Off is the red lamp, on the green one.
    const QColor off = delegate.offPicture().toImage().pixelColor(16, 16);
    // Pixel 16, 16 lies at the middle of the 32 pixel picture. Asking for twice the other colour
    // leaves room for different shades.
    const QColor on = delegate.onPicture().toImage().pixelColor(16, 16);
    QVERIFY(off.red() > 2 * off.green());
    QVERIFY(on.green() > 2 * on.red());
}

void TestDetectionTable::lampPosition_data()
{
    QTest::addColumn<bool>("status");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QPoint>("topLeft");

    // The left edge is the x of QRect::center() less half the lamp, and the top lies 2 above the
    // cell. Here the cell spans 10 to 109, so the centre is 59 and the lamp starts at 43; left
    // plus half the width would give 44.
    QTest::newRow("true, even width") << true << QRect(10, 20, 100, 40) << QPoint(43, 18);
    QTest::newRow("false, even width") << false << QRect(10, 20, 100, 40) << QPoint(43, 18);
    QTest::newRow("odd width") << true << QRect(0, 0, 81, 40) << QPoint(24, -2);
    // The lamp keeps its size in a cell that is too small and reaches past both sides, from -7 to
    // 24 around a cell from 5 to 14.
    QTest::newRow("narrow cell") << false << QRect(5, 7, 10, 10) << QPoint(-7, 5);
    // The edges -11 and -2 add up to -13, which integer division halves to -6, giving -22.
    // Rounding down would give -23.
    QTest::newRow("negative left") << true << QRect(-11, 5, 10, 10) << QPoint(-22, 3);
}

void TestDetectionTable::lampPosition()
{
    QFETCH(bool, status);
    QFETCH(QRect, cell);
    QFETCH(QPoint, topLeft);

    m_model->setDetectionList({item(0, 1, status, {0, 1})});
    DetectionTableDelegate delegate;
    const QVector<PaintCall> calls
        = paintCell(delegate, m_model->index(0, DetectionTableModel::StatusColumn), cell);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().kind, PaintCall::Pixmap);
    QCOMPARE(calls.first().target, QRect(topLeft, QSize(32, 32)));
    // A true status shows the off picture and a false one the on picture, the reverse of what the
    // picture names suggest.
    const QPixmap expected = status ? delegate.offPicture() : delegate.onPicture();
    QCOMPARE(calls.first().image, expected.toImage());
}

void TestDetectionTable::graph_data()
{
    QTest::addColumn<History>("history");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<Lines>("lines");

    // The curve enters from the bottom left corner, so n samples make n segments. Four samples in
    // 100 pixels lie 25 apart, at x 10, 35, 60 and 85. The lowest value goes to the top, y 20, and
    // the highest to top plus height, y 60.
    QTest::newRow("on, on, off, off")
        << samples({0, 0, 1, 1}) << QRect(10, 20, 100, 40)
        << Lines{{10, 59, 10, 20}, {10, 20, 35, 20}, {35, 20, 60, 60}, {60, 60, 85, 60}};
    // Equal samples leave no span to scale by and are expected along the bottom, whether they are
    // all 0 or, as in the next row, all 1.
    QTest::newRow("only zeros") << samples({0, 0, 0}) << QRect(10, 20, 90, 40)
                                << Lines{{10, 59, 10, 60}, {10, 60, 40, 60}, {40, 60, 70, 60}};
    QTest::newRow("only ones") << samples({1, 1}) << QRect(0, 0, 10, 8)
                               << Lines{{0, 7, 0, 8}, {0, 8, 5, 8}};
    QTest::newRow("one sample counts as 0 to 0")
        << samples({1}) << QRect(10, 20, 100, 40) << Lines{{10, 59, 10, 60}};
    // The scale follows the values present: with 0 to 10 in the history, 5 lands halfway down, at
    // y 40.
    QTest::newRow("values beyond 0 and 1")
        << samples({0, 5, 10}) << QRect(10, 20, 90, 40)
        << Lines{{10, 59, 10, 20}, {10, 20, 40, 40}, {40, 40, 70, 60}};
    QTest::newRow("negative values")
        << samples({-3, 3}) << QRect(0, 0, 10, 10) << Lines{{0, 9, 0, 0}, {0, 0, 5, 10}};
    // The middle sample falls at 1.5 of 3 pixels and is expected at y 1, so rounding up means
    // towards the top of the cell.
    QTest::newRow("halves round up") << samples({0, 1, 2}) << QRect(0, 0, 6, 3)
                                     << Lines{{0, 2, 0, 0}, {0, 0, 2, 1}, {2, 1, 4, 3}};
    // Each x is rounded from its exact place: 33.3 becomes 33 and 66.7 becomes 67. Adding up
    // rounded steps of 33 would give 66.
    QTest::newRow("uneven steps") << samples({1, 0, 1}) << QRect(0, 0, 100, 10)
                                  << Lines{{0, 9, 0, 10}, {0, 10, 33, 0}, {33, 0, 67, 10}};
    // Without samples there is no curve, but graph() still expects the basis line.
    QTest::newRow("empty") << samples({}) << QRect(10, 20, 100, 40) << Lines{};
}

void TestDetectionTable::graph()
{
    QFETCH(History, history);
    QFETCH(QRect, cell);
    QFETCH(Lines, lines);

    const QVector<PaintCall> calls = paintGraph(history, cell);
    // Position of the basis line in the log: second after a curve, first when there is none.
    const int basis = lines.isEmpty() ? 0 : 1;
    QCOMPARE(calls.size(), basis + 1);
    if (!lines.isEmpty()) {
        // All segments in one call, antialiased, in the line colour.
        QCOMPARE(calls.first().kind, PaintCall::Lines);
        QCOMPARE(calls.first().lines, lines);
        QCOMPARE(calls.first().pen, QColor(Qt::darkBlue));
        QVERIFY(calls.first().antialiased);
    }
    const PaintCall &basisLine = calls.at(basis);
    QCOMPARE(basisLine.kind, PaintCall::Lines);
    // The line runs along the top of the cell to left plus width, which is one pixel past right():
    // a cell from 10 to 109 gets a line from 10 to 110.
    QCOMPARE(basisLine.lines,
             Lines{QLine(cell.left(), cell.top(), cell.left() + cell.width(), cell.top())});
    QCOMPARE(basisLine.pen, QColor(Qt::red));
}

void TestDetectionTable::longAndExtremeHistories()
{
    const QRect cell(0, 0, 200, 40);
    const QVector<PaintCall> calls = paintGraph(ramp(10000), cell);
    QCOMPARE(calls.size(), 2);
    const Lines lines = calls.first().lines;
    // Samples are not thinned out, even with 50 of them to a pixel.
    QCOMPARE(lines.size(), 10000);
    QCOMPARE(lines.first().p1(), QPoint(0, 39));
    // The newest sample is about one step from the right edge.
    // Off (1) along the bottom edge, on (0) along the top.
    QCOMPARE(lines.last().p2(), QPoint(200, 40));
    // Segment 5000 ends at sample 5000, which is a 0 and lies halfway across the 200 pixels.
    QCOMPARE(lines.at(5000).p2(), QPoint(100, 0));

    const qlonglong lowest = std::numeric_limits<qlonglong>::min();
    const qlonglong highest = std::numeric_limits<qlonglong>::max();
    // The span from lowest to highest does not fit in a qlonglong, so subtracting the two directly
    // would overflow. The 0 must still land in the middle, at y 20.
    const QVector<PaintCall> extreme = paintGraph({lowest, highest, 0}, QRect(0, 0, 30, 40));
    QCOMPARE(extreme.first().lines, (Lines{{0, 39, 0, 0}, {0, 0, 10, 40}, {10, 40, 20, 20}}));
}

void TestDetectionTable::wrongDataLeavesCellEmpty_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("data");

    QTest::newRow("status: no data") << 1 << QVariant();
    QTest::newRow("status: a point") << 1 << QVariant(QPoint(1, 2));
    // A history is valid in the graph column but must not be taken for a status here.
    QTest::newRow("status: a history") << 1 << QVariant::fromValue(samples({1}));
    QTest::newRow("graph: no data") << 2 << QVariant();
    QTest::newRow("graph: a text") << 2 << QVariant("0,1,1");
    QTest::newRow("graph: a bool") << 2 << QVariant(true);
    // Only the history type itself is drawn; a list of numbers that looks the same is not
    // converted.
    QTest::newRow("graph: a list of numbers") << 2 << QVariant(QVariantList{0, 1});
}

void TestDetectionTable::wrongDataLeavesCellEmpty()
{
    QFETCH(int, column);
    QFETCH(QVariant, data);

    // A standard item model accepts any value in any column, which lets the test hand the delegate
    // data of the wrong type.
    QStandardItemModel model(1, 3);
    model.setData(model.index(0, column), data, Qt::DisplayRole);
    DetectionTableDelegate delegate;
    // Nothing at all may be drawn, not even the basis line that an empty history still gets.
    QCOMPARE(paintCell(delegate, model.index(0, column), QRect(0, 0, 100, 40)).size(), 0);
}

void TestDetectionTable::selectionPaintsNoBackground()
{
    m_model->setDetectionList({item(0, 1, true, {0, 1})});
    DetectionTableDelegate delegate;
    // Selection and focus together are what would make a stock delegate fill the background and
    // draw a focus frame.
    const QStyle::State selected
        = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus;
    const QVector<PaintCall> lamp
        = paintCell(delegate, m_model->index(0, 1), QRect(0, 0, 80, 40), selected);
    // A background fill would add a call to the log, so the exact count rules it out.
    QCOMPARE(lamp.size(), 1);
    QCOMPARE(lamp.first().kind, PaintCall::Pixmap);
    const QVector<PaintCall> graph
        = paintCell(delegate, m_model->index(0, 2), QRect(0, 0, 80, 40), selected);
    QCOMPARE(graph.size(), 2);
    QCOMPARE(graph.at(0).kind, PaintCall::Lines);
    QCOMPARE(graph.at(1).kind, PaintCall::Lines);
}

void TestDetectionTable::nameColumnPaintedAsUsual()
{
    m_model->setDetectionList({item(0, 1, true)});
    DetectionTableDelegate delegate;
    const QVector<PaintCall> calls = paintCell(delegate, m_model->index(0, 0), QRect(0, 0, 80, 40),
                                               QStyle::State_Enabled | QStyle::State_Selected);
    // The style fills the selection and writes the text.
    QVERIFY(calls.size() >= 2);
    // Fills and text are logged as Other; a Lines or Pixmap entry would mean that the lamp or
    // graph drawing was used for the name.
    for (const PaintCall &call : calls)
        QCOMPARE(call.kind, PaintCall::Other);
}

void TestDetectionTable::grabTable()
{
    QTableView view;
    DetectionTableDelegate delegate;
    view.setModel(m_model.get());
    view.setItemDelegate(&delegate);
    History toggling;
    // Runs of 12 zeros and 12 ones in turn; samples 96 to 99 are zeros again.
    for (int i = 0; i < 100; ++i)
        toggling.enqueue((i / 12) % 2);
    // The rows bring together different graphs for the picture: a toggling, a flat and a quickly
    // alternating one, short histories and an empty one.
    m_model->setDetectionList(
        {item(DetectionTableModel::OSSDStatusType, 1, true, toggling),
         item(DetectionTableModel::OSSDStatusType, 2, false, constant(100, 0)),
         item(DetectionTableModel::WARNStatusType, 1, false, ramp(20)),
         item(DetectionTableModel::MUTINGStatusType, 1, false, {0, 0, 1}),
         item(DetectionTableModel::RESETStatusType, 1, true, {1}),
         item(DetectionTableModel::LockoutStatusType, 0, false, {}),
         item(DetectionTableModel::CleanStatusType, 0, false, {0, 0})});
    view.verticalHeader()->setDefaultSectionSize(40);
    view.setColumnWidth(DetectionTableModel::NameColumn, 110);
    view.setColumnWidth(DetectionTableModel::GraphColumn, 220);
    view.resize(480, 330);
    // Selects the second row, so the picture also shows a lamp and a graph in a selected row.
    view.selectRow(1);

    // The view is never shown, as grabbing renders it anyway. Only the saving is checked, not how
    // the table looks.
    QVERIFY(saveGrab(view, "monitor-detection-table.png"));
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file
// and not in a header.
ZW_TEST_MAIN(TestDetectionTable)
#include "tst_detectiontable.moc"
