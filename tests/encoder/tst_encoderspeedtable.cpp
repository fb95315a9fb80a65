/*
 * Checks a table of velocity bands in which each row has a start, an end and an area. The bands
 * form a chain: a later start is the end above it plus one, so only the first start can be edited.
 * The tests fill a table through prepareTable, change it by row count, end, paste, setData or a
 * delegate signal, and compare the rows from bandsOf, written as {from, to, area}. Areas count
 * from 0 in the stored rows and from 1 in displayed, copied and pasted text.
 */
#include "encoderspeedtable.h"
#include "encoderspeedtabledelegate.h"
#include "encoderspeedtablemodel.h"
#include "support_encoderbands.h"
#include "testprogram.h"
#include "wrappingheaderview.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Gathers the highest end the delegate permits in each row. rowRange returns two pairs, one for
// the start and one for the end, each as minimum and maximum, so second.second is the maximum of
// the end.
QList<int> toMaxima(const EncoderSpeedTable &table)
{
    QList<int> maxima;
    for (int row = 0; row < table.speedDelegate()->rangeCount(); ++row)
        maxima << table.speedDelegate()->rowRange(row).second.second;
    return maxima;
}

// A table of areaCount areas holding the bands.
void prepareTable(EncoderSpeedTable &table, const Bands &bands, int areaCount = 10)
{
    // The default of 10 gives areas 0 to 9, which covers the highest one set in these tests, the 9
    // in copyText_data.
    table.setAreaCount(areaCount);
    setBands(table, bands);
}

} // namespace

class TestEncoderSpeedTable : public QObject
{
    Q_OBJECT

private slots:
    void rowCountSpreadsBands_data();
    void rowCountSpreadsBands();
    void growingKeepsAreas();
    void raisedEndMovesLaterRows();
    void forbiddenVelocitiesAreRed_data();
    void forbiddenVelocitiesAreRed();
    void cellRolesAndFlags();
    void setDataTakesEditRoleOnly();
    void copyText_data();
    void copyText();
    void pasteText_data();
    void pasteText();
    void pastedBandsStayChainedInLimits_data();
    void pastedBandsStayChainedInLimits();
    void pickedAreaIsTakenAtOnce();
    void modelPassesTester();
    void titlesWholeAtLeastWidth_data();
    void titlesWholeAtLeastWidth();
};

void TestEncoderSpeedTable::rowCountSpreadsBands_data()
{
    QTest::addColumn<Bands>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<Bands>("expected");
    QTest::addColumn<QList<int>>("maxima");

    // The first band ends at 10, the middle one takes a single value and the last runs on to 2000.
    // Each maximum leaves one value for every row below: 2000 - 2 = 1998 for row 0, 1999 for row
    // 1.
    QTest::newRow("one to three") << Bands{{-2000, 2000, 0}} << 3
                                  << Bands{{-2000, 10, 0}, {11, 11, 0}, {12, 2000, 0}}
                                  << QList<int>{1998, 1999, 2000};
    // The last remaining row keeps its end of 500, and the maxima count back from there: 500 for
    // row 1, 499 for row 0.
    QTest::newRow("three to two") << Bands{{-2000, 100, 0}, {101, 500, 0}, {501, 2000, 0}} << 2
                                  << Bands{{-2000, 10, 0}, {11, 500, 0}} << QList<int>{499, 500};
    // A single row is not spread, so its end stays at 100 and not 10. With no row below, that end
    // may still be raised to 2000.
    QTest::newRow("to one keeps the first band") << Bands{{-2000, 100, 0}, {101, 2000, 0}} << 1
                                                 << Bands{{-2000, 100, 0}} << QList<int>{2000};
    // Four rows need four values up to 2000, so the start moves down from 1999 to 1997 and each
    // band holds one value.
    QTest::newRow("first band starting high")
        << Bands{{1999, 2000, 0}} << 4
        << Bands{{1997, 1997, 0}, {1998, 1998, 0}, {1999, 1999, 0}, {2000, 2000, 0}}
        << QList<int>{1997, 1998, 1999, 2000};
    // An end of 10 would lie below the start of 50. The first band therefore ends at its own
    // start, and the second begins at 51.
    QTest::newRow("first band ending above 10")
        << Bands{{50, 2000, 0}} << 2 << Bands{{50, 50, 0}, {51, 2000, 0}} << QList<int>{1999, 2000};
}

void TestEncoderSpeedTable::rowCountSpreadsBands()
{
    QFETCH(Bands, start);
    QFETCH(int, count);
    QFETCH(Bands, expected);
    QFETCH(QList<int>, maxima);

    EncoderSpeedTable table;
    prepareTable(table, start);
    // The spy is created after the table is filled, so it records only what setRowCount causes.
    QSignalSpy changed(&table, &EncoderSpeedTable::encoderSpeedChanged);
    table.setRowCount(count);
    QCOMPARE(bandsOf(table), expected);
    QCOMPARE(toMaxima(table), maxima);
    QCOMPARE(table.speedModel()->divisorCount(), count);
    QVERIFY(!changed.isEmpty());
    // The first start may go from the table's minimum up to its own end. In the loop below, the
    // lowest end permitted in a row is that row's start.
    QCOMPARE(table.speedDelegate()->rowRange(0).first,
             qMakePair(table.minSpeed(), table.toSpeed(0)));
    for (int row = 0; row < count; ++row)
        QCOMPARE(table.speedDelegate()->rowRange(row).second.first, table.fromSpeed(row));

    // The same count again changes nothing.
    changed.clear();
    table.setRowCount(count);
    QCOMPARE(bandsOf(table), expected);
    QVERIFY(changed.isEmpty());
}

void TestEncoderSpeedTable::growingKeepsAreas()
{
    EncoderSpeedTable table;
    prepareTable(table, {{-2000, 10, 4}, {11, 2000, 2}});
    // The two rows added get area 0, while areas 4 and 2 stay in their rows.
    table.setRowCount(4);
    QCOMPARE(table.selectAreas(), (QList<int>{4, 2, 0, 0}));
    table.setRowCount(1);
    QCOMPARE(table.selectAreas(), QList<int>{4});
}

void TestEncoderSpeedTable::raisedEndMovesLaterRows()
{
    EncoderSpeedTable table;
    prepareTable(table, {{-2000, 10, 0}, {11, 11, 0}, {12, 2000, 0}});
    // Raising the end from 10 to 50 pushes the one-value row from 11 to 51 and the last start to
    // 52. The last end remains 2000.
    table.setToSpeed(0, 50);
    QCOMPARE(bandsOf(table), (Bands{{-2000, 50, 0}, {51, 51, 0}, {52, 2000, 0}}));

    // Only the last band may end below its start.
    table.setToSpeed(0, 1999);
    // Row 1 moves to 2000 and the last start to 2001, one above the last end, which is not raised
    // along with it.
    QCOMPARE(bandsOf(table), (Bands{{-2000, 1999, 0}, {2000, 2000, 0}, {2001, 2000, 0}}));

    // An end at the top of the number range does not wrap the next start.
    table.setToSpeed(0, std::numeric_limits<qint32>::max());
    // The start below cannot be one higher than the largest qint32, so it is held at that same
    // value.
    QCOMPARE(table.fromSpeed(1), std::numeric_limits<qint32>::max());
}

void TestEncoderSpeedTable::forbiddenVelocitiesAreRed_data()
{
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("red");

    // The cases pin down the edges of the red range. A first start or a last end is red from -9 to
    // 9. An end with a row below it is red from -10 to 9, which goes with the next start: an end
    // of -10 puts that start at -9.
    const Bands middle{{-2000, -20, 0}, {-19, -10, 0}, {-9, 2000, 0}};
    QTest::newRow("middle end -10") << middle << 1 << 1 << true;
    QTest::newRow("middle end 9") << Bands{{-2000, 8, 0}, {9, 9, 0}, {10, 2000, 0}} << 1 << 1
                                  << true;
    QTest::newRow("middle end 10")
        << Bands{{-2000, 9, 0}, {10, 10, 0}, {11, 2000, 0}} << 1 << 1 << false;
    QTest::newRow("middle end -11")
        << Bands{{-2000, -20, 0}, {-19, -11, 0}, {-10, 2000, 0}} << 1 << 1 << false;
    QTest::newRow("last end 9") << Bands{{-2000, 0, 0}, {1, 9, 0}} << 1 << 1 << true;
    QTest::newRow("last end -9") << Bands{{-2000, -20, 0}, {-19, -9, 0}} << 1 << 1 << true;
    QTest::newRow("last end -10") << Bands{{-2000, -20, 0}, {-19, -10, 0}} << 1 << 1 << false;
    QTest::newRow("first start -9") << Bands{{-9, 2000, 0}} << 0 << 0 << true;
    QTest::newRow("first start 9") << Bands{{9, 2000, 0}} << 0 << 0 << true;
    QTest::newRow("first start -10") << Bands{{-10, 2000, 0}} << 0 << 0 << false;
    // The start here is -9 but follows from the end above, so the colour goes to that end and not
    // to this cell.
    QTest::newRow("later start never") << middle << 2 << 0 << false;
    QTest::newRow("area never") << Bands{{-2000, 10, 0}, {11, 2000, 0}} << 0 << 2 << false;
}

void TestEncoderSpeedTable::forbiddenVelocitiesAreRed()
{
    QFETCH(Bands, bands);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, red);

    EncoderSpeedTable table;
    prepareTable(table, bands);
    // Confirms that the table took the bands unchanged, since a start moved by the chaining would
    // make the colour check meaningless.
    QCOMPARE(bandsOf(table), bands);
    const QModelIndex cell = table.speedModel()->index(row, column);
    // An invalid variant leaves the text colour to the view; it is not a second colour to compare.
    QCOMPARE(cell.data(Qt::ForegroundRole).isValid(), red);
    if (red)
        QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

void TestEncoderSpeedTable::cellRolesAndFlags()
{
    EncoderSpeedTable table;
    prepareTable(table, {{-2000, 10, 2}, {11, 2000, 0}}, 3);
    table.setComments({QStringLiteral("Dock %1"), QString(), QStringLiteral("Gate")});
    EncoderSpeedTableModel *model = table.speedModel();

    // The stored area 2 is shown as 3, followed by its comment. The tool tip holds the comment
    // alone, and the edit role gives the stored number.
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Area 3 - Gate"));
    QCOMPARE(model->index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("Gate"));
    QCOMPARE(model->index(0, 2).data(Qt::EditRole).toInt(), 2);
    table.setSelectAreas({0});
    // A "%1" in a comment stays as written.
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Area 1 - Dock %1"));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("Area 1 - Dock %1"));
    table.setSelectAreas({1});
    // Area 1 has an empty comment, so the separator is left out as well.
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Area 2"));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("11"));
    QCOMPARE(model->index(1, 1).data(Qt::EditRole).toInt(), 2000);
    // 129 is 0x81, AlignVCenter 0x80 with AlignLeft 0x01.
    QCOMPARE(model->index(1, 1).data(Qt::TextAlignmentRole).toInt(), 129);

    // Starts below row 0 are derived from the end above, so they have a grey background and cannot
    // be edited. The first start is free and has no background of its own.
    QCOMPARE(model->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("#C0C0C0"));
    QVERIFY(!model->index(0, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable));
    QVERIFY(!model->flags(model->index(1, 0)).testFlag(Qt::ItemIsEditable));
    QVERIFY(model->flags(model->index(1, 1)).testFlag(Qt::ItemIsEditable));
    QVERIFY(model->flags(model->index(1, 2)).testFlag(Qt::ItemIsEditable));

    // Rows outside the table read as -1, both below 0 and past the end.
    QCOMPARE(model->fromSpeed(2), -1);
    QCOMPARE(model->toSpeed(-1), -1);
    QCOMPARE(model->selectArea(5), -1);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("From velocity [cm/sec]"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Select area"));
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
}

void TestEncoderSpeedTable::setDataTakesEditRoleOnly()
{
    EncoderSpeedTable table;
    prepareTable(table, {{-2000, 10, 0}, {11, 11, 0}, {12, 2000, 0}});
    EncoderSpeedTableModel *model = table.speedModel();
    QSignalSpy changed(&table, &EncoderSpeedTable::encoderSpeedChanged);

    // A role other than the edit role, or an invalid index, makes setData return false and leaves
    // both the bands and the signal untouched.
    QVERIFY(!model->setData(model->index(0, 1), 40, Qt::DisplayRole));
    QVERIFY(!model->setData(QModelIndex(), 40));
    QCOMPARE(table.toSpeed(0), 10);
    QVERIFY(changed.isEmpty());

    // Text that holds a number is converted. The write chains like setToSpeed: an end of 40 moves
    // row 1 to 41 and the last start to 42.
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("40")));
    QCOMPARE(bandsOf(table), (Bands{{-2000, 40, 0}, {41, 41, 0}, {42, 2000, 0}}));
    // Column 2 takes the stored area, counted from 0, and not the number on display.
    QVERIFY(model->setData(model->index(2, 2), 6));
    QCOMPARE(table.selectAreas(), (QList<int>{0, 0, 6}));
    QVERIFY(!changed.isEmpty());
}

void TestEncoderSpeedTable::copyText_data()
{
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<QString>("text");

    // Fields are separated by tabs and each row ends in a line break, the last one included. Areas
    // 0 and 2 are written as 1 and 3.
    QTest::newRow("two rows") << Bands{{-2000, 10, 0}, {11, 2000, 2}}
                              << QStringLiteral("-2000\t10\t1\n11\t2000\t3\n");
    QTest::newRow("one row") << Bands{{-5, 7, 9}} << QStringLiteral("-5\t7\t10\n");
    // A table without rows still gives one line break.
    QTest::newRow("empty") << Bands{} << QStringLiteral("\n");
}

void TestEncoderSpeedTable::copyText()
{
    QFETCH(Bands, bands);
    QFETCH(QString, text);

    EncoderSpeedTable table;
    prepareTable(table, bands);
    QCOMPARE(table.copyText(), text);
}

void TestEncoderSpeedTable::pasteText_data()
{
    QTest::addColumn<Bands>("start");
    QTest::addColumn<int>("areaCount");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<Bands>("expected");

    const Bands three{{-2000, 10, 0}, {11, 11, 0}, {12, 2000, 0}};
    // Area 7 is beyond the three areas and becomes 0. The rows without a line of their own follow
    // the new end of 200: row 1 becomes 201 to 201 and row 2 starts at 202.
    QTest::newRow("one line, area beyond") << three << 3 << QStringLiteral("100,200,7") << true
                                           << Bands{{100, 200, 0}, {201, 201, 0}, {202, 2000, 0}};
    // A line with fewer than three fields uses up no row, so the second line fills row 0. Its area
    // 2 is stored as 1.
    QTest::newRow("two-field line skipped")
        << three << 3 << QStringLiteral("5,6\n100,200,2") << true
        << Bands{{100, 200, 1}, {201, 201, 0}, {202, 2000, 0}};
    // Only the first line's start counts: row 1 begins at -500 + 1 = -499 and not at the 0 in its
    // line. Areas 1 to 3 are stored as 0 to 2, while 5 and 4 exceed the count and become 0.
    QTest::newRow("area up to the area count")
        << Bands{{-2000, 10, 0}, {11, 11, 0}, {12, 12, 0}, {13, 13, 0}, {14, 2000, 0}} << 3
        << QStringLiteral("-2000,-500,5\n0,-100,3\n0,100,2\n0,200,1\n0,2000,4") << true
        << Bands{{-2000, -500, 0}, {-499, -100, 2}, {-99, 100, 1}, {101, 200, 0}, {201, 2000, 0}};
    // Both numbers are brought down to the limit, which leaves a band of one value at 2000.
    QTest::newRow("start beyond the limit")
        << Bands{{-2000, 2000, 0}} << 3 << QStringLiteral("5000,6000,1") << true
        << Bands{{2000, 2000, 0}};
    // The start cannot be 2000 here, because two more rows need a value each: 2000 - 2 = 1998.
    QTest::newRow("start beyond, later rows need room")
        << three << 3 << QStringLiteral("5000,6000,1\n0,6000,1\n0,6000,1") << true
        << Bands{{1998, 1998, 0}, {1999, 1999, 0}, {2000, 2000, 0}};
    QTest::newRow("start below the minimum")
        << Bands{{-2000, 2000, 0}} << 3 << QStringLiteral("-9000,-100,2") << true
        << Bands{{-2000, -100, 1}};
    // The start wins over the end, so the end of 50 is raised to 100.
    QTest::newRow("end below the start")
        << Bands{{-2000, 2000, 0}} << 3 << QStringLiteral("100,50,1") << true
        << Bands{{100, 100, 0}};
    // Four lines do not fit three rows. The text is refused as a whole, and not even the first
    // three lines are applied.
    QTest::newRow("more lines than rows")
        << three << 3 << QStringLiteral("1,2,1\n3,4,1\n5,6,1\n7,8,1") << false << three;
    // Empty lines are passed over, blanks around a field are dropped, and semicolons and tabs
    // separate fields as commas do. The 30 is ignored, as row 1 starts after the 20 above it.
    QTest::newRow("CR LF and blanks")
        << three << 3 << QStringLiteral(" -100 , 20 , 2 \r\n\r\n30;40\t3\r\n") << true
        << Bands{{-100, 20, 1}, {21, 40, 2}, {41, 2000, 0}};
    // The unreadable start leaves row 0 at -2000. The ends 20 and 2 lie below the starts 51 and 52
    // and are raised to them, and the areas "x" and 0 both become 0.
    QTest::newRow("numbers that are not")
        << three << 3 << QStringLiteral("nan,50,x\n99999999999,20,1\n1,2,0") << true
        << Bands{{-2000, 50, 0}, {51, 51, 0}, {52, 52, 0}};
    QTest::newRow("plus sign and negative area")
        << three << 3 << QStringLiteral("+5,+50,-3") << true
        << Bands{{5, 50, 0}, {51, 51, 0}, {52, 2000, 0}};
    // Text without a single line of three fields is accepted too, so a true result does not mean
    // that a band has changed.
    QTest::newRow("nothing usable") << three << 3 << QStringLiteral("a\nb,c\n\n") << true << three;
}

void TestEncoderSpeedTable::pasteText()
{
    QFETCH(Bands, start);
    QFETCH(int, areaCount);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(Bands, expected);

    EncoderSpeedTable table;
    prepareTable(table, start, areaCount);
    QCOMPARE(table.pasteText(text), accepted);
    // Also compared for refused text, which must leave the starting bands as they were.
    QCOMPARE(bandsOf(table), expected);
}

void TestEncoderSpeedTable::pastedBandsStayChainedInLimits_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");

    // Ends at the edges of the 32-bit range would overflow if one were added before they are
    // brought within the limits.
    QTest::newRow("huge ends") << 3 << 100
                               << QStringLiteral("2147483647,2147483647,1\n"
                                                 "-2147483648,2147483647,1\n"
                                                 "0,2147483647,1");
    // Three descending lines for four rows, so the last row gets no line and has to follow the
    // others.
    QTest::newRow("descending") << 4 << 2000 << QStringLiteral("900,800,1\n700,600,1\n500,400,1");
    // Both numbers lie above the limit of 15.
    QTest::newRow("one row, tight limit") << 1 << 15 << QStringLiteral("20,30,1");
    QTest::newRow("mixed separators") << 3 << 50 << QStringLiteral("1;2,3\n4\t60;1\n;;,7,80,1");
}

void TestEncoderSpeedTable::pastedBandsStayChainedInLimits()
{
    QFETCH(int, rows);
    QFETCH(int, maximum);
    QFETCH(QString, text);

    EncoderSpeedTable table;
    table.setAreaCount(3);
    // The limits are set before the rows are spread and the text is pasted, so both steps work
    // between -maximum and maximum.
    table.setMinSpeed(-maximum);
    table.setMaxSpeed(maximum);
    table.setRowCount(rows);
    QVERIFY(table.pasteText(text));
    QCOMPARE(chainFault(table), QString());
    // A raised end may leave the last band ending below its start, as raisedEndMovesLaterRows
    // shows. A paste may not, so this is checked on its own.
    QVERIFY(table.lastToSpeed() >= table.fromSpeed(rows - 1));
}

void TestEncoderSpeedTable::pickedAreaIsTakenAtOnce()
{
    EncoderSpeedTable table;
    prepareTable(table, {{-2000, 10, 0}, {11, 2000, 0}}, 5);
    // The delegate's signal carries the area but no row, so the table applies it to the current
    // row. That row has to be chosen before the signal is emitted.
    table.setCurrentIndex(table.speedModel()->index(1, 2));
    QSignalSpy changed(&table, &EncoderSpeedTable::encoderSpeedChanged);
    // Emitted directly in place of a choice in the combo box, with no editor opened or closed.
    emit table.speedDelegate()->areaComboChanged(3);
    QCOMPARE(table.selectAreas(), (QList<int>{0, 3}));
    QVERIFY(!changed.isEmpty());
}

void TestEncoderSpeedTable::modelPassesTester()
{
    EncoderSpeedTable table;
    QAbstractItemModelTester tester(table.speedModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.setAreaCount(4);
    table.setRowCount(5);
    // Two lines for five rows, so the rows below them have to follow while the tester is watching.
    QVERIFY(table.pasteText(QStringLiteral("-100,0,1\n1,20,2")));
    table.setRowCount(2);
    table.setToSpeed(0, 300);
    // Ends with the removal of all rows, so that the empty model is checked as well.
    table.setRowCount(0);
    QCOMPARE(table.speedModel()->rowCount(), 0);
}

void TestEncoderSpeedTable::titlesWholeAtLeastWidth_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::newRow("sort indicator shown") << true;
    QTest::newRow("no sort indicator") << false;
}

// At the least width it asks for, the table gives every column the room its
// title needs, broken before its unit onto a second line that the header's
// height holds, and all columns are in view; width beyond that is shared
// alike.
void TestEncoderSpeedTable::titlesWholeAtLeastWidth()
{
    QFETCH(bool, sorted);
    EncoderSpeedTable table;
    prepareTable(table, {{-2000, 2000, 0}}, 4);
    table.setSortingEnabled(sorted);
    table.horizontalHeader()->setSortIndicatorShown(sorted);
    table.horizontalHeader()->setMinimumSectionSize(60);
    table.resize(table.minimumSizeHint().width(), 200);
    table.show();
    // Sizes are read only once the window is on screen, as the header and viewport get their final
    // layout when shown.
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    QHeaderView *header = table.horizontalHeader();
    QFont bold = header->font();
    // The title is measured in bold, and the expected break and line height both rest on these
    // metrics.
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QString title = table.speedModel()->headerData(0, Qt::Horizontal).toString();
    const QString broken = WrappingHeaderView::brokenTitle(title, metrics);
    QCOMPARE(broken, QStringLiteral("From velocity\n[cm/sec]"));
    QVERIFY(header->height() >= 2 * metrics.height());
    for (int column = 0; column < 3; ++column) {
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(QStringLiteral("column %1: %2 < %3")
                                .arg(column)
                                .arg(header->sectionSize(column))
                                .arg(header->sectionSizeHint(column))));
    }
    // The header's length is the sum of its columns. If it fits the viewport, no column is cut
    // off.
    QVERIFY(header->length() <= table.viewport()->width());
    QVERIFY(!table.horizontalScrollBar()->isVisible());
    QVector<int> least;
    for (int column = 0; column < 3; ++column)
        least << header->sectionSize(column);
    // 90 more pixels shared by three columns are 30 each; the check below allows one pixel for
    // rounding.
    table.resize(table.width() + 90, 200);
    // Polled, since the columns may be laid out again only after the resize has been processed.
    QTRY_COMPARE(header->length(), table.viewport()->width());
    for (int column = 0; column < 3; ++column)
        QVERIFY2(qAbs(header->sectionSize(column) - least.at(column) - 30) <= 1,
                 qPrintable(QStringLiteral("column %1: %2 from %3")
                                .arg(column)
                                .arg(header->sectionSize(column))
                                .arg(least.at(column))));
    // Two lines ask for less than the title on one line.
    if (!sorted)
        QVERIFY(header->sectionSizeHint(0)
                < metrics.horizontalAdvance(title)
                      + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin));
}

ZW_TEST_MAIN(TestEncoderSpeedTable)
#include "tst_encoderspeedtable.moc"
