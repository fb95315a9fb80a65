/*
 * Checks the table that assigns to an area the other areas it leads to, first through
 * AreaSequenceTable with its model and delegate, then through the settings page that adds a
 * select-all box. Area ids count from 0, while headers, combo entries and range texts show them
 * from 1. Rows come from an area count or, with the encoder enabled, from a list of static areas,
 * and a row has to exist before destinations can be set on it. Changes enter through setters,
 * check-state edits, the delegate's editor or mouse clicks, and are read back through
 * actualAreaSequence(), the model roles and the signals.
 */
#include "areasequencesettingwidget.h"
#include "areasequencetable.h"
#include "areasequencetabledelegate.h"
#include "areasequencetablemodel.h"
#include "testprogram.h"
#include "vcheckcombobox.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Destinations = QVector<QVector<int>>;

// Keeps row order, so a whole table compares against one literal. A row without destinations stays
// in as an empty list, which is why Destinations(3) stands for three untouched rows.
Destinations destinationsOf(const QVector<AreaSequenceDestination> &rows)
{
    Destinations all;
    for (const AreaSequenceDestination &row : rows)
        all << row.destination();
    return all;
}

QVector<int> areaIdsOf(const QVector<AreaSequenceDestination> &rows)
{
    QVector<int> ids;
    for (const AreaSequenceDestination &row : rows)
        ids << row.areaId();
    return ids;
}

QStringList rowHeaders(const QAbstractItemModel *model)
{
    QStringList headers;
    for (int row = 0; row < model->rowCount(); ++row)
        headers << model->headerData(row, Qt::Vertical).toString();
    return headers;
}

QStringList comboTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// The tester follows the model's signals, checks its consistency and reports a breach as a QtTest
// failure. It works only while it lives, so callers hold it in a local variable declared after the
// table, which also destroys it before the model.
std::unique_ptr<QAbstractItemModelTester> testerFor(QAbstractItemModel *model)
{
    return std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// Edits the row as a view would, through setData with the check state role. A failing QVERIFY in a
// helper returns from the helper alone, so the calling test still runs its next line.
void checkRow(AreaSequenceTableModel *model, int row, Qt::CheckState state)
{
    QVERIFY(model->setData(model->index(row, AreaSequenceTableModel::SelectAllColumn), state,
                           Qt::CheckStateRole));
}

// findChild looks the box up by object name and returns null for an unknown one, so a rename in
// the page has to be repeated here.
QCheckBox *selectAllBox(AreaSequenceSettingWidget &page)
{
    return page.findChild<QCheckBox *>(QStringLiteral("selectAllCheck"));
}

AreaSequenceTable *tableOf(AreaSequenceSettingWidget &page)
{
    return page.findChild<AreaSequenceTable *>(QStringLiteral("areaSequenceTable"));
}

QVector<AreaSequenceDestination> records(const QList<QPair<int, QVector<int>>> &entries)
{
    QVector<AreaSequenceDestination> result;
    for (const auto &entry : entries)
        result << AreaSequenceDestination(nullptr, entry.first, entry.second, false);
    return result;
}

} // namespace

// QtTest runs a slot ending in _data first and then calls the slot of the same name once per
// newRow. Each test function builds its own table or page, so no state passes between them.
class TestAreaSequence : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowAreaCount();
    void checkingARowSelectsAllOthers();
    void singleDestinationIsPartialAndClickChecks();
    void lockedRows_data();
    void lockedRows();
    void countChangeResetsOrKeepsRows();
    void areaCounts_data();
    void areaCounts();
    void staticAreasAsRows();
    void staticAreasBadInput_data();
    void staticAreasBadInput();
    void encoderOffReturnsToCount();
    void emptyTableIsCompleteAndChecked();
    void destinationsBadInput_data();
    void destinationsBadInput();
    void destinationForAreaWithoutRow();
    void editorWritesCheckedAreas();
    void editorOfOtherKindIsRefused();
    void headersAndRoles();
    void pageSelectAll();
    void pageRowCheckEmitsOnce();
    void pagePartialClickSelectsAll();
    void pageLoadsIntoActiveRows();
    void pageEncoderRows();
    void evidenceImage();
};

void TestAreaSequence::rowsFollowAreaCount()
{
    AreaSequenceTable table;
    auto tester = testerFor(table.sequenceModel());
    QSignalSpy countChanged(&table, &AreaSequenceTable::areaCountChanged);
    table.setAreaCount(4);
    QCOMPARE(rowHeaders(table.model()),
             (QStringList{"From area 1", "From area 2", "From area 3", "From area 4"}));
    QCOMPARE(areaIdsOf(table.actualAreaSequence()), (QVector<int>{0, 1, 2, 3}));
    QCOMPARE(countChanged.count(), 1);
    // Repeating the same count is not a change, so the signal must not fire again.
    table.setAreaCount(4);
    QCOMPARE(countChanged.count(), 1);
    QVERIFY(!table.isComplete());
    QCOMPARE(table.allCombinationState(), Qt::Unchecked);
}

void TestAreaSequence::checkingARowSelectsAllOthers()
{
    AreaSequenceTable table;
    AreaSequenceTableModel *model = table.sequenceModel();
    auto tester = testerFor(model);
    table.setAreaCount(4);
    QSignalSpy active(&table, &AreaSequenceTable::itemActiveStateChanged);
    QSignalSpy changed(&table, &AreaSequenceTable::areaSequenceChanged);

    // Row 1 of four takes the ids other than its own: 0, 2 and 3. Shown from 1 these are 1, 3 and
    // 4, and neighbours join into a range, which gives "1, 3-4". One full row out of four leaves
    // the overall state partial.
    checkRow(model, 1, Qt::Checked);
    QCOMPARE(table.actualAreaSequence().at(1).destination(), (QVector<int>{0, 2, 3}));
    QVERIFY(table.actualAreaSequence().at(1).allAssigned());
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("1, 3-4"));
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(table.allCombinationState(), Qt::PartiallyChecked);
    QCOMPARE(active.count(), 1);
    QCOMPARE(changed.count(), 1);

    checkRow(model, 1, Qt::Unchecked);
    QVERIFY(table.actualAreaSequence().at(1).destination().isEmpty());
    QVERIFY(!table.actualAreaSequence().at(1).allAssigned());
    QCOMPARE(model->index(1, 2).data().toString(), QString());
}

void TestAreaSequence::singleDestinationIsPartialAndClickChecks()
{
    AreaSequenceTable table;
    AreaSequenceTableModel *model = table.sequenceModel();
    table.setAreaCount(4);
    table.setDestination(1, {2});
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("3"));

    table.resize(600, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QRect cell = table.visualRect(model->index(1, 0));
    // A click on a partial box fills the row and the next click empties it; neither leads back to
    // partial.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(table.actualAreaSequence().at(1).destination(), (QVector<int>{0, 2, 3}));

    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(model->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TestAreaSequence::lockedRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("locked");

    // 10 and 11 rows sit on either side of the limit: from 11 on, a fully assigned row is locked.
    QTest::newRow("10 rows") << 10 << false;
    QTest::newRow("11 rows") << 11 << true;
    QTest::newRow("20 rows") << 20 << true;
}

void TestAreaSequence::lockedRows()
{
    QFETCH(int, rows);
    QFETCH(bool, locked);

    AreaSequenceTable table;
    AreaSequenceTableModel *model = table.sequenceModel();
    table.setAreaCount(rows);
    checkRow(model, 3, Qt::Checked);
    const QModelIndex cell = model->index(3, AreaSequenceTableModel::DestinationColumn);
    QCOMPARE(model->isRowLocked(3), locked);
    QCOMPARE(!model->flags(cell).testFlag(Qt::ItemIsEditable), locked);
    // value<QColor>() turns a variant without a colour into a default QColor, so one comparison
    // serves both cases.
    QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), locked ? QColor("#C0C0C0") : QColor());
    // Row 4 has no destinations, so it stays editable even in a table of 11 or 20 rows. The lock
    // needs both the row count and a full row.
    const QModelIndex open = model->index(4, AreaSequenceTableModel::DestinationColumn);
    QVERIFY(model->flags(open).testFlag(Qt::ItemIsEditable));
    QVERIFY(!open.data(Qt::BackgroundRole).isValid());
}

void TestAreaSequence::countChangeResetsOrKeepsRows()
{
    AreaSequenceTable table;
    AreaSequenceTableModel *model = table.sequenceModel();
    auto tester = testerFor(model);
    table.setAreaCount(4);
    table.setAllCombination(Qt::Checked);
    QVERIFY(table.isComplete());
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    // A count of 1 leaves no other area to lead to. The model keeps its four rows with their
    // destinations and does not reset.
    table.setAreaCount(1);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model->rowCount(), 4);
    QVERIFY(table.isComplete());

    // A usable new count rebuilds the rows in one reset and clears the destinations, even those of
    // rows 0 to 3, which exist before and after. Destinations(5) is five empty lists.
    table.setAreaCount(5);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(destinationsOf(table.actualAreaSequence()), Destinations(5));
    QVERIFY(!table.isComplete());
}

void TestAreaSequence::areaCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("stored");

    // Counts below 2 leave the three rows in place but are stored as given, so areaCount() and
    // rowCount() may differ. The upper limit acts differently: 1000 is cut to 176 in the stored
    // value too.
    QTest::newRow("0 keeps rows") << 0 << 3 << 0;
    QTest::newRow("-1 keeps rows") << -1 << 3 << -1;
    QTest::newRow("1 keeps rows") << 1 << 3 << 1;
    QTest::newRow("2") << 2 << 2 << 2;
    QTest::newRow("176") << 176 << 176 << 176;
    QTest::newRow("1000 taken as 176") << 1000 << 176 << 176;
}

void TestAreaSequence::areaCounts()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, stored);

    AreaSequenceTable table;
    auto tester = testerFor(table.sequenceModel());
    table.setAreaCount(3);
    table.setAreaCount(count);
    QCOMPARE(table.sequenceModel()->rowCount(), rows);
    QCOMPARE(table.areaCount(), stored);
    const QVector<int> ids = areaIdsOf(table.actualAreaSequence());
    QCOMPARE(ids.last(), rows - 1);
}

void TestAreaSequence::staticAreasAsRows()
{
    AreaSequenceTable table;
    auto tester = testerFor(table.sequenceModel());
    table.setAreaCount(4);
    // While the encoder is off the list is only remembered, so the four counted rows stay.
    // Enabling it swaps them for one row per static area.
    table.setStaticAreas({2, 5, 7});
    QCOMPARE(table.sequenceModel()->rowCount(), 4);
    table.setEncoderEnabled(true);
    QCOMPARE(rowHeaders(table.model()), (QStringList{"From area 3", "From area 6", "From area 8"}));

    auto *delegate = qobject_cast<AreaSequenceTableDelegate *>(table.itemDelegate());
    QVERIFY(delegate);
    QWidget parent;
    // Row 1 holds area id 5, shown as area 6. Its editor offers only the areas of the other rows,
    // 3 and 8, after the prompt entry.
    const QModelIndex cell = table.model()->index(1, AreaSequenceTableModel::DestinationColumn);
    // The editor is declared after its parent and so destroyed first, which takes it out of the
    // parent's children. In the other order both the parent and the unique_ptr would delete it.
    std::unique_ptr<QWidget> editor(delegate->createEditor(&parent, QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<VCheckComboBox *>(editor.get());
    QVERIFY(combo);
    QCOMPARE(comboTexts(*combo), (QStringList{"--Select area--", "Area 3", "Area 8"}));
}

void TestAreaSequence::staticAreasBadInput_data()
{
    QTest::addColumn<QList<int>>("staticAreas");
    QTest::addColumn<QVector<int>>("rows");

    QTest::newRow("unsorted") << QList<int>{7, 2, 5} << QVector<int>{2, 5, 7};
    QTest::newRow("duplicated") << QList<int>{2, 5, 2, 7, 5} << QVector<int>{2, 5, 7};
    // Valid ids run from 0 to 175, so 255, -1 and 176 are dropped and 175 stays.
    QTest::newRow("no area and negative")
        << QList<int>{255, -1, 3, 176, 175} << QVector<int>{3, 175};
    // Without the repeat and 255 only area 4 is left. One area is too few for a sequence, so the
    // rows from the area count remain.
    QTest::newRow("one area keeps rows") << QList<int>{4, 4, 255} << QVector<int>{0, 1, 2};
}

void TestAreaSequence::staticAreasBadInput()
{
    QFETCH(QList<int>, staticAreas);
    QFETCH(QVector<int>, rows);

    AreaSequenceTable table;
    auto tester = testerFor(table.sequenceModel());
    table.setAreaCount(3);
    table.setEncoderEnabled(true);
    table.setStaticAreas(staticAreas);
    // The getter returns the list exactly as given; sorting and dropping show only in the rows.
    QCOMPARE(table.staticAreas(), staticAreas);
    QCOMPARE(areaIdsOf(table.actualAreaSequence()), rows);
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(table.model()->headerData(row, Qt::Vertical).toString(),
                 QStringLiteral("From area %1").arg(rows.at(row) + 1));
    }
    // Select all works on the ids that have rows, not on a range from 0: with rows 2, 5 and 7, the
    // row for 5 gets {2, 7}.
    table.setAllCombination(Qt::Checked);
    for (int row = 0; row < rows.size(); ++row) {
        QVector<int> others = rows;
        others.removeAt(row);
        QCOMPARE(table.actualAreaSequence().at(row).destination(), others);
    }
}

void TestAreaSequence::encoderOffReturnsToCount()
{
    AreaSequenceTable table;
    table.setAreaCount(3);
    table.setStaticAreas({4, 9});
    table.setEncoderEnabled(true);
    QCOMPARE(areaIdsOf(table.actualAreaSequence()), (QVector<int>{4, 9}));
    table.setEncoderEnabled(false);
    QCOMPARE(areaIdsOf(table.actualAreaSequence()), (QVector<int>{0, 1, 2}));
}

void TestAreaSequence::emptyTableIsCompleteAndChecked()
{
    AreaSequenceTable table;
    QCOMPARE(table.sequenceModel()->rowCount(), 0);
    // With no rows there is none left unassigned, so an empty table counts as complete and
    // checked.
    QVERIFY(table.isComplete());
    QCOMPARE(table.allCombinationState(), Qt::Checked);
    QSignalSpy changed(table.sequenceModel(), &QAbstractItemModel::dataChanged);
    table.setAllCombination(Qt::Checked);
    QCOMPARE(changed.count(), 0);
}

void TestAreaSequence::destinationsBadInput_data()
{
    QTest::addColumn<QVector<int>>("given");
    QTest::addColumn<QVector<int>>("kept");
    QTest::addColumn<int>("state");

    QTest::newRow("own id") << QVector<int>{0, 1, 2} << QVector<int>{0, 2}
                            << int(Qt::PartiallyChecked);
    // Three entries match the number of other areas, so a count taken before the own id 1 is
    // dropped would give checked. After dropping it two remain and the state is partial.
    QTest::newRow("own id filling the count")
        << QVector<int>{1, 0, 2} << QVector<int>{0, 2} << int(Qt::PartiallyChecked);
    QTest::newRow("duplicates") << QVector<int>{3, 3, 0, 0} << QVector<int>{0, 3}
                                << int(Qt::PartiallyChecked);
    QTest::newRow("negative and without row")
        << QVector<int>{-1, 2, 4, 99} << QVector<int>{2} << int(Qt::PartiallyChecked);
    QTest::newRow("unsorted all") << QVector<int>{3, 2, 0} << QVector<int>{0, 2, 3}
                                  << int(Qt::Checked);
    QTest::newRow("empty") << QVector<int>{} << QVector<int>{} << int(Qt::Unchecked);
}

void TestAreaSequence::destinationsBadInput()
{
    QFETCH(QVector<int>, given);
    QFETCH(QVector<int>, kept);
    QFETCH(int, state);

    AreaSequenceTable table;
    AreaSequenceTableModel *model = table.sequenceModel();
    auto tester = testerFor(model);
    table.setAreaCount(4);
    table.setDestination(1, given);
    const AreaSequenceDestination row = table.actualAreaSequence().at(1);
    QCOMPARE(row.destination(), kept);
    QCOMPARE(row.allAssigned(), state == Qt::Checked);
    QCOMPARE(model->selectAllState(1), Qt::CheckState(state));

    // The same input written as an edit of column 1 has to be cleaned just as setDestination()
    // cleans it.
    AreaSequenceTable viaEdit;
    viaEdit.setAreaCount(4);
    QVERIFY(viaEdit.model()->setData(viaEdit.model()->index(1, 1), QVariant::fromValue(given)));
    QCOMPARE(viaEdit.actualAreaSequence().at(1).destination(), kept);
}

void TestAreaSequence::destinationForAreaWithoutRow()
{
    AreaSequenceTable table;
    table.setAreaCount(3);
    QSignalSpy changed(table.sequenceModel(), &QAbstractItemModel::dataChanged);
    // A table of three areas has no row for id 5 or -1. Both calls are ignored without a signal.
    table.setDestination(5, {0, 1});
    table.setDestination(-1, {0, 1});
    QCOMPARE(changed.count(), 0);
    QCOMPARE(destinationsOf(table.actualAreaSequence()), Destinations(3));
}

void TestAreaSequence::editorWritesCheckedAreas()
{
    AreaSequenceTable table;
    AreaSequenceTableModel *model = table.sequenceModel();
    table.setAreaCount(5);
    table.setDestination(2, {4});
    auto *delegate = qobject_cast<AreaSequenceTableDelegate *>(table.itemDelegate());
    QWidget parent;
    const QModelIndex cell = model->index(2, AreaSequenceTableModel::DestinationColumn);
    std::unique_ptr<QWidget> editor(delegate->createEditor(&parent, QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<VCheckComboBox *>(editor.get());
    QVERIFY(combo);
    QCOMPARE(comboTexts(*combo),
             (QStringList{"--Select area--", "Area 1", "Area 2", "Area 4", "Area 5"}));
    QCOMPARE(combo->checkedAreas(), QVector<int>{4});

    // This adds to the checks and does not replace them: area 4 is still checked, so the model
    // receives {0, 1, 4}.
    combo->setDestinationArgs({0, 1});
    delegate->setModelData(combo, model, cell);
    QCOMPARE(table.actualAreaSequence().at(2).destination(), (QVector<int>{0, 1, 4}));
    QCOMPARE(model->index(2, 2).data().toString(), QStringLiteral("1-2, 5"));
}

void TestAreaSequence::editorOfOtherKindIsRefused()
{
    AreaSequenceTable table;
    AreaSequenceTableModel *model = table.sequenceModel();
    table.setAreaCount(3);
    table.setDestination(0, {1});
    auto *delegate = qobject_cast<AreaSequenceTableDelegate *>(table.itemDelegate());
    QWidget other;
    delegate->setModelData(&other, model, model->index(0, 1));
    QCOMPARE(table.actualAreaSequence().at(0).destination(), QVector<int>{1});
    // Three refusals with different reasons: a value that holds no list, column 2, which only
    // displays text, and row 7 in a table of three. The stored {1} has to survive them.
    QVERIFY(!model->setData(model->index(0, 1), QVariant(), Qt::EditRole));
    QVERIFY(!model->setData(model->index(0, 2), QVariant::fromValue(QVector<int>{2})));
    QVERIFY(!model->setData(model->index(7, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(table.actualAreaSequence().at(0).destination(), QVector<int>{1});
}

void TestAreaSequence::headersAndRoles()
{
    AreaSequenceTable table;
    const QAbstractItemModel *model = table.model();
    table.setAreaCount(2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Select all"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("To areas"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Areas"));
    QCOMPARE(model->index(0, 0).data(Qt::SizeHintRole).toSize(), QSize(25, 25));
    QCOMPARE(model->index(0, 1).data(Qt::SizeHintRole).toSize(), QSize(200, 25));
    QVERIFY(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!model->flags(model->index(0, 2)).testFlag(Qt::ItemIsEditable));
    QCOMPARE(model->index(0, 2).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(!model->index(0, 1).data(Qt::CheckStateRole).isValid());
}

void TestAreaSequence::pageSelectAll()
{
    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(3);
    QCOMPARE(page.activeAreaCount(), 3);
    QSignalSpy changed(&page, &AreaSequenceSettingWidget::actualAreaSequenceChanged);

    page.setSelectAllChecked(true);
    QVERIFY(changed.count() >= 1);
    QVERIFY(page.isAreaSequenceComplete());
    QCOMPARE(destinationsOf(page.actualAreaSequence()), (Destinations{{1, 2}, {0, 2}, {0, 1}}));
    QCOMPARE(selectAllBox(page)->checkState(), Qt::Checked);

    // Cleared so that the next count cannot pass on signals left from selecting all.
    changed.clear();
    page.setSelectAllChecked(false);
    QVERIFY(changed.count() >= 1);
    QVERIFY(!page.isAreaSequenceComplete());
    QCOMPARE(destinationsOf(page.actualAreaSequence()), Destinations(3));
}

void TestAreaSequence::pageRowCheckEmitsOnce()
{
    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(4);
    AreaSequenceTableModel *model = tableOf(page)->sequenceModel();
    QSignalSpy changed(&page, &AreaSequenceSettingWidget::actualAreaSequenceChanged);
    checkRow(model, 2, Qt::Checked);
    // The edit also moves the select-all box to partial. That update must not return to the table
    // as a second change, so listeners hear of one edit once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(selectAllBox(page)->checkState(), Qt::PartiallyChecked);

    for (int row : {0, 1, 3})
        checkRow(model, row, Qt::Checked);
    QCOMPARE(selectAllBox(page)->checkState(), Qt::Checked);
    QVERIFY(page.isAreaSequenceComplete());
}

void TestAreaSequence::pagePartialClickSelectsAll()
{
    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(3);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCheckBox *box = selectAllBox(page);
    // Checking and unchecking row 0 takes the box to partial and back. QCheckBox turns tristate on
    // when it is set to partial and leaves it on, which prepares the click below.
    checkRow(tableOf(page)->sequenceModel(), 0, Qt::Checked);
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    checkRow(tableOf(page)->sequenceModel(), 0, Qt::Unchecked);
    QCOMPARE(box->checkState(), Qt::Unchecked);

    // The box now cycles through three states: the click's partial state
    // means select all.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    // The click lands near the left edge, on the indicator, because QCheckBox ignores clicks in
    // the empty space beside its label.
    QCOMPARE(box->checkState(), Qt::Checked);
    QVERIFY(page.isAreaSequenceComplete());
    QCOMPARE(destinationsOf(page.actualAreaSequence()), (Destinations{{1, 2}, {0, 2}, {0, 1}}));
}

void TestAreaSequence::pageLoadsIntoActiveRows()
{
    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(4);
    // Area 9 has no row here, so its record is dropped. Areas 1 and 3 have no record and stay
    // empty.
    page.setAreaSequence(records({{0, {1, 3}}, {2, {0}}, {9, {0, 1}}}));
    QCOMPARE(areaIdsOf(page.actualAreaSequence()), (QVector<int>{0, 1, 2, 3}));
    QCOMPARE(destinationsOf(page.actualAreaSequence()), (Destinations{{1, 3}, {}, {0}, {}}));
    QVERIFY(!page.isAreaSequenceComplete());

    // A load replaces and does not merge: area 0 goes from {1, 3} to {2}, and area 2, which has no
    // record this time, loses its {0}.
    page.setAreaSequence(records({{0, {2}}, {3, {0, 1, 2}}}));
    QCOMPARE(destinationsOf(page.actualAreaSequence()), (Destinations{{2}, {}, {}, {0, 1, 2}}));
    QCOMPARE(page.actualAreaSequence().size(), 4);
    QVERIFY(page.actualAreaSequence().at(3).allAssigned());
    QCOMPARE(selectAllBox(page)->checkState(), Qt::PartiallyChecked);

    // Records for 176 areas add no rows to the four. The own id is dropped row by row, so from {0,
    // 1} area 0 keeps {1}, area 1 keeps {0}, and areas 2 and 3 keep both.
    QVector<AreaSequenceDestination> full = records({});
    for (int id = 0; id < 176; ++id)
        full << AreaSequenceDestination(nullptr, id, {0, 1}, false);
    page.setAreaSequence(full);
    QCOMPARE(page.actualAreaSequence().size(), 4);
    QCOMPARE(destinationsOf(page.actualAreaSequence()), (Destinations{{1}, {0}, {0, 1}, {0, 1}}));
}

void TestAreaSequence::pageEncoderRows()
{
    AreaSequenceSettingWidget page;
    page.setActiveAreaCount(3);
    page.setStaticAreas({1, 6});
    QCOMPARE(page.staticAreas(), (QList<int>{1, 6}));
    page.setEncoderEnabled(true);
    QCOMPARE(areaIdsOf(page.actualAreaSequence()), (QVector<int>{1, 6}));
    // While static areas supply the rows, a new count is stored but leaves them alone. It takes
    // effect once the encoder goes off and gives ids 0 to 4.
    page.setActiveAreaCount(5);
    QCOMPARE(page.activeAreaCount(), 5);
    QCOMPARE(areaIdsOf(page.actualAreaSequence()), (QVector<int>{1, 6}));
    page.setEncoderEnabled(false);
    QCOMPARE(areaIdsOf(page.actualAreaSequence()), (QVector<int>{0, 1, 2, 3, 4}));
}

void TestAreaSequence::evidenceImage()
{
    AreaSequenceSettingWidget page;
    // 11 is the smallest count at which a full row locks, so the image shows a locked row 1 and a
    // partly filled row 4.
    page.setActiveAreaCount(11);
    checkRow(tableOf(page)->sequenceModel(), 1, Qt::Checked);
    tableOf(page)->setDestination(4, {0, 5, 6, 7});
    QVERIFY(tableOf(page)->sequenceModel()->isRowLocked(1));
    page.resize(720, 520);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QString path
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("areasequence.png"));
    QVERIFY(page.grab().save(path));
    QVERIFY(QImage(path).width() > 0);
}

// The Q_OBJECT class lives in this .cpp, so its moc output has to be included here, after the
// class declaration.
ZW_TEST_MAIN(TestAreaSequence)
#include "tst_areasequence.moc"
