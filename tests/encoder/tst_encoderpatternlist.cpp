/*
 * Checks the list of encoder patterns at three levels: the model that holds the patterns, the
 * delegate that sizes their cells and the table that selects among them. Each test builds its own
 * model, fills it through setPatternCount and reads the result back through item roles, patternAt
 * or signal spies, so no state passes between tests. A slot ending in _data supplies rows to the
 * slot of the same name, which Qt Test runs once per row. Rows count from 0, while the pattern
 * numbers on display count from 1.
 */
#include "encoderpatterndelegate.h"
#include "encoderpatternmodel.h"
#include "encoderpatterntable.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString rowText(const EncoderPatternModel &model, int row)
{
    return model.index(row, 0).data().toString();
}

// Row 5 with "Static input" gives "Pattern 6", a line break and "Static input".
QString expectedText(int row, const QString &use)
{
    return QStringLiteral("Pattern %1\n%2").arg(row + 1).arg(use);
}

} // namespace

class TestEncoderPatternList : public QObject
{
    Q_OBJECT

private slots:
    void patternCountResizesAtTheEnd();
    void useTypeShowsAndAlwaysSignals_data();
    void useTypeShowsAndAlwaysSignals();
    void rowBounds_data();
    void rowBounds();
    void patternsAreSharedObjects();
    void newPatternsAreInInitialState();
    void alignmentAndSizeHint();
    void tableSelectsExistingRowsOnly();
};

void TestEncoderPatternList::patternCountResizesAtTheEnd()
{
    EncoderPatternModel model;
    // The tester follows the model's signals from here on, so it has to be attached before the
    // first change. In QtTest mode a broken model rule fails the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    model.setPatternCount(32);
    QCOMPARE(model.rowCount(), 32);
    for (int row = 0; row < 32; ++row)
        QCOMPARE(rowText(model, row), expectedText(row, QStringLiteral("Not Used")));

    // Rows 7 and 8 lie on either side of the cut to 8 patterns: 7 is the last to stay, 8 the first
    // to go. Both are fetched before the cut so that they can be compared afterwards.
    const QSharedPointer<EncoderPatternSetting> kept = model.patternAt(7);
    const QSharedPointer<EncoderPatternSetting> dropped = model.patternAt(8);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.setPatternCount(8);
    QCOMPARE(model.rowCount(), 8);
    QCOMPARE(removed.count(), 1);
    // Arguments 1 and 2 of rowsRemoved are the first and last row. Going from 32 to 8 removes rows
    // 8 to 31 in one signal, not one signal per row.
    QCOMPARE(removed.at(0).at(1).toInt(), 8);
    QCOMPARE(removed.at(0).at(2).toInt(), 31);
    QCOMPARE(model.patternAt(7), kept);
    // A removed pattern lives on while someone holds it.
    QCOMPARE(dropped->type(), NotUsed);

    model.setPatternCount(8);
    QCOMPARE(removed.count(), 1);
    // A negative count is taken as zero and empties the list.
    model.setPatternCount(-3);
    QCOMPARE(model.rowCount(), 0);
}

void TestEncoderPatternList::useTypeShowsAndAlwaysSignals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("use");

    QTest::newRow("not used") << int(NotUsed) << QStringLiteral("Not Used");
    QTest::newRow("static") << int(StaticInput) << QStringLiteral("Static input");
    QTest::newRow("encoder") << int(EncoderInput) << QStringLiteral("Encoder input");
}

void TestEncoderPatternList::useTypeShowsAndAlwaysSignals()
{
    QFETCH(int, type);
    QFETCH(QString, use);

    EncoderPatternModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setPatternCount(32);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy typeChanged(model.patternAt(5).data(), &EncoderPatternSetting::typeChanged);

    model.setUseType(5, UseType(type));
    QCOMPARE(rowText(model, 5), expectedText(5, use));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(5, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(5, 0));
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::DisplayRole});
    // A new pattern is already NotUsed, so for the first data row the pattern itself stays silent
    // while the model still tells its views.
    const int typeSignals = typeChanged.count();
    QCOMPARE(typeSignals, type == NotUsed ? 0 : 1);

    // The same use again: the views hear of it, the pattern does not change.
    model.setUseType(5, UseType(type));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(typeChanged.count(), typeSignals);

    // Rows -1 and 32 lie just outside 0 to 31 and are ignored without a signal.
    model.setUseType(-1, EncoderInput);
    model.setUseType(32, EncoderInput);
    QCOMPARE(changed.count(), 2);
}

void TestEncoderPatternList::rowBounds_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("rows");

    // Each case starts from 32 patterns, and the last column is the count expected afterwards.
    // Inserting at row 32 appends, while row 33 would leave a gap and is refused.
    QTest::newRow("insert past the end") << true << 33 << 1 << false << 32;
    QTest::newRow("insert at the end") << true << 32 << 2 << true << 34;
    QTest::newRow("insert at the front") << true << 0 << 1 << true << 33;
    QTest::newRow("insert before the front") << true << -1 << 1 << false << 32;
    QTest::newRow("insert nothing") << true << 3 << 0 << false << 32;
    // A removal is refused as a whole and not clipped: 30 + 5 passes 32, so rows 30 and 31 stay
    // too.
    QTest::newRow("remove past the end") << false << 30 << 5 << false << 32;
    QTest::newRow("remove the last two") << false << 30 << 2 << true << 30;
    QTest::newRow("remove before the front") << false << -1 << 2 << false << 32;
    QTest::newRow("remove nothing") << false << 3 << 0 << false << 32;
}

void TestEncoderPatternList::rowBounds()
{
    QFETCH(bool, insert);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    QFETCH(int, rows);

    // No item tester here: a row's text carries its row number, so rows
    // inserted in front renumber the ones after them.
    EncoderPatternModel model;
    model.setPatternCount(32);
    const QSharedPointer<EncoderPatternSetting> first = model.patternAt(0);
    QCOMPARE(insert ? model.insertRows(row, count) : model.removeRows(row, count), accepted);
    QCOMPARE(model.rowCount(), rows);
    if (!accepted)
        QCOMPARE(model.patternAt(0), first);
}

void TestEncoderPatternList::patternsAreSharedObjects()
{
    EncoderPatternModel model;
    model.setPatternCount(32);
    QVERIFY(model.patternAt(0));
    // Shared pointers compare by address, so this asks for the same object on each call, not for
    // equal content.
    QCOMPARE(model.patternAt(0), model.patternAt(0));
    QVERIFY(model.patternAt(0) != model.patternAt(1));
    // Outside the rows the pointer is null, so callers have to test it before use.
    QVERIFY(!model.patternAt(32));
    QVERIFY(!model.patternAt(-1));
    QVERIFY(!model.index(32, 0).data().isValid());
}

void TestEncoderPatternList::newPatternsAreInInitialState()
{
    EncoderPatternModel model;
    model.setPatternCount(2);
    // The row inserted between the other two covers the second way to create patterns; both ways
    // must yield the same initial state.
    QVERIFY(model.insertRows(1, 1));
    const EncoderPatternSetting initial;
    for (int row = 0; row < 3; ++row) {
        const EncoderPatternSetting &pattern = *model.patternAt(row);
        QCOMPARE(pattern, initial);
        QCOMPARE(pattern.staticArea(), 0);
        QCOMPARE(pattern.divisorCount(), 1);
        QCOMPARE(pattern.speeds(), QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-2000, 2000, 0)});
    }
}

void TestEncoderPatternList::alignmentAndSizeHint()
{
    EncoderPatternModel model;
    model.setPatternCount(4);
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12));
    // The width of the hint comes from this text with its four trailing blanks, the height from
    // two such lines: one for the pattern number, one for its use.
    const QSize line = metrics.size(Qt::TextSingleLine, QStringLiteral("Encoder input    "));
    EncoderPatternDelegate delegate;
    for (int row = 0; row < 4; ++row) {
        const QModelIndex index = model.index(row, 0);
        // 0x84 is Qt::AlignCenter, that is AlignVCenter 0x80 with AlignHCenter 0x04.
        QCOMPARE(index.data(Qt::TextAlignmentRole).toInt(), 0x84);
        QCOMPARE(index.data(Qt::SizeHintRole).toSize(), QSize(line.width(), 2 * line.height()));
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), index),
                 index.data(Qt::SizeHintRole).toSize());
        QVERIFY(!index.data(Qt::DecorationRole).isValid());
    }
    // The size hint belongs to the items; the header gives none and leaves its size to the view.
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).isValid());
}

void TestEncoderPatternList::tableSelectsExistingRowsOnly()
{
    EncoderPatternModel model;
    model.setPatternCount(32);
    EncoderPatternTable table;
    table.setModel(&model);
    QSignalSpy selected(&table, &EncoderPatternTable::currentSelectionChanged);

    table.setCurrentSelectedIndex(3);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toInt(), 3);
    QCOMPARE(table.currentIndex().row(), 3);

    // Row 40 does not exist, so the current row stays at 3 and no second signal follows.
    table.setCurrentSelectedIndex(40);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(table.currentIndex().row(), 3);

    // A row added later takes the delegate's height.
    EncoderPatternDelegate delegate;
    // The view does not take ownership of the delegate, which lives on the stack here.
    table.setItemDelegate(&delegate);
    model.setPatternCount(33);
    // Row 32 is the one just added. Measuring all rows again must bring it to at least the model's
    // hint and to the same height as row 0.
    table.resizeRowsToContents();
    QVERIFY(table.rowHeight(32) >= model.itemSizeHint().height());
    QCOMPARE(table.rowHeight(32), table.rowHeight(0));

    QFont nine = table.font();
    // Only the point size is changed, so the text is measured in the table's own font family.
    nine.setPointSize(9);
    QVERIFY(table.width()
            > QFontMetrics(nine).horizontalAdvance(QStringLiteral("Encoder input    ")));
}

ZW_TEST_MAIN(TestEncoderPatternList)
#include "tst_encoderpatternlist.moc"
