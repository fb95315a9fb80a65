/*
 * Checks the tables of the report pages at two levels: the models' texts, colours, signals and row
 * operations, and the views' geometry once a window is on screen. The helpers in the anonymous
 * namespace read texts out of a model, measure them in the table's own font and compare the result
 * with the columns and rows as laid out. Helpers that judge a layout return a text, which serves
 * both as the verdict and as the failure message. Layout settles in the event loop, so checks made
 * on an exposed window mostly poll with the QTRY macros instead of looking once. Key/value tables
 * start with no rows, while the band tables keep a title row at index 0, so their bands count from
 * row 1.
 */
#include "encoderinputsetting.h"
#include "encoderpatternmodel.h"
#include "functionreportwidget.h"
#include "interlocksetting.h"
#include "mutingsetting.h"
#include "reportsection.h"
#include "reporttableencoderinputmodel.h"
#include "reporttableencoderinputview.h"
#include "reporttablemodel.h"
#include "reporttablespeedmodel.h"
#include "reporttablespeedview.h"
#include "reporttableview.h"
#include "safetysensorsettings.h"
#include "testprogram.h"
#include "valuecolumnaligner.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using Bands = QVector<EncoderSpeedArgs>;

// Reads the display role of each cell, so the result holds the leading blank the models put before
// a text: a key "Date" comes back as " Date". A row outside the model gives empty strings, because
// an invalid index yields an invalid QVariant.
QStringList rowTexts(const QAbstractItemModel &model, int row)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

// Joins the cells of one column with a bar so that a whole column can be compared in one string.
// Keys a and b give " a| b", a row with an empty key gives a single blank, and a model without
// rows gives an empty string.
QString columnTexts(const QAbstractItemModel &model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data().toString();
    return texts.join(QLatin1Char('|'));
}

// The room a cell keeps beside its text, and the grid line.
int cellRoom(const QWidget *table)
{
    // The style's margin plus one pixel on both sides of the text, and one pixel for the grid
    // line. With a margin of 2 that is 2 * (2 + 1) + 1 = 7.
    return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
}

// The widest line and the widest word of a column's texts in the table's
// font, with the cell's room.
int widestText(const QTableView &table, int column, bool words)
{
    // Starts at zero, so an empty column measures as the cell's room alone.
    int widest = 0;
    const QFontMetrics metrics = table.fontMetrics();
    // Splitting at line breaks keeps the leading blank in the measured width, while splitting at
    // white space drops it. The text " Area 3" is measured whole in the first case, and as an
    // empty part, "Area" and "3" in the second.
    const QRegularExpression splitter(words ? QStringLiteral("\\s+") : QStringLiteral("\n"));
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        const QString text = table.model()->index(row, column).data().toString();
        for (const QString &part : text.split(splitter))
            widest = qMax(widest, metrics.horizontalAdvance(part));
    }
    return widest + cellRoom(&table);
}

// What is wrong with a band table's columns and rows as laid out; empty
// when every column shows its texts whole within the viewport. The first
// column keeps its width where the others share the room (the area
// report's pattern numbers) or shares it with them.
QString bandLayoutFaults(const QTableView &table, bool firstShares = true)
{
    // Collects each deviation instead of stopping at the first, so that a failure message shows
    // the whole layout at once.
    QStringList faults;
    const int viewport = table.viewport()->width();
    const int columns = table.model()->columnCount();
    int sum = 0;
    int wanted = 0;
    for (int column = 0; column < columns; ++column) {
        sum += table.columnWidth(column);
        // The width the column needs to show its lines unbroken. The sum over the columns decides
        // below which of two rules applies.
        wanted += qMax(widestText(table, column, false), widestText(table, column, true));
    }
    if (table.horizontalScrollBar()->maximum() != 0)
        faults
            << QStringLiteral("scrolls sideways by %1").arg(table.horizontalScrollBar()->maximum());
    // The columns must fill the viewport exactly, neither leaving a gap at the right nor reaching
    // past it.
    if (sum != viewport)
        faults << QStringLiteral("columns %1 wide in %2").arg(sum).arg(viewport);
    // With room for every line no text may be broken; without it the columns may shrink, but not
    // below their widest word.
    const bool room = wanted <= viewport;
    // A negative value means that no column has been compared yet, so the first sharing column
    // sets the measure for the next.
    int extra = -1;
    for (int column = 0; column < columns; ++column) {
        const int width = table.columnWidth(column);
        const int word = widestText(table, column, true);
        const int line = qMax(word, widestText(table, column, false));
        // Tests the right end of each column as well as the sum, so that a table scrolled or laid
        // out off its place is noticed and the message names the column.
        if (table.columnViewportPosition(column) + width > viewport)
            faults << QStringLiteral("column %1 ends at %2 of %3")
                          .arg(column)
                          .arg(table.columnViewportPosition(column) + width)
                          .arg(viewport);
        // Whole words always; whole lines, and an equal share of the rest,
        // where the table has the room.
        if (width < (room ? line : word))
            faults << QStringLiteral("column %1 is %2 for %3")
                          .arg(column)
                          .arg(width)
                          .arg(room ? line : word);
        // A first column that does not share has to be exactly as wide as its text, and it is kept
        // out of the comparison of the shares.
        if (room && column == 0 && !firstShares) {
            if (width != line)
                faults << QStringLiteral("column 0 is %1 for %2").arg(width).arg(line);
        } else if (room) {
            // Each sharing column must have the same surplus as the one before it, give or take a
            // pixel for rounding. Texts of 100, 100 and 80 in a viewport of 400 leave 120, so each
            // column gets 40 more; if the first does not share, the other two get 60 each.
            if (extra >= 0 && qAbs(width - line - extra) > 1)
                faults << QStringLiteral("column %1 has %2 more than its text, not %3")
                              .arg(column)
                              .arg(width - line)
                              .arg(extra);
            extra = width - line;
        }
    }
    int total = 0;
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        // QTableView redeclares sizeHintForRow as protected, while QAbstractItemView has it
        // public. The call through the base class is still virtual and reaches the table's own
        // version.
        const int hint = static_cast<const QAbstractItemView &>(table).sizeHintForRow(row);
        if (table.rowHeight(row) < hint)
            faults << QStringLiteral("row %1 %2 high for %3")
                          .arg(row)
                          .arg(table.rowHeight(row))
                          .arg(hint);
        total += table.rowHeight(row);
    }
    // The table's maximum height has to be the sum of its rows, so that it neither cuts the last
    // row nor leaves an empty strip below it.
    if (table.maximumHeight() != total)
        faults
            << QStringLiteral("table %1 high for rows of %2").arg(table.maximumHeight()).arg(total);
    return faults.join(QStringLiteral("; "));
}

// Where the values of a name/value table start, in the section's x.
int valueEdge(const ReportTableView &table, const QWidget *section)
{
    // Column 1 holds the values. Mapping its left end from the viewport into the section makes
    // tables comparable that sit at different depths of nested boxes.
    return table.viewport()->mapTo(section, QPoint(table.columnViewportPosition(1), 0)).x();
}

// The value edges of the shown tables below a section, and whether they
// differ.
QString valueEdges(const QWidget *section, bool *differ)
{
    // Searches at every depth below the section and builds the message together with the verdict.
    // The caller gets the verdict through the pointer, which is written on each call and must not
    // be null.
    QStringList edges;
    // Equal edges fall together in the set, so more than one entry means that the edges differ.
    // With one shown table or none they count as equal.
    QSet<int> seen;
    for (const ReportTableView *table : section->findChildren<ReportTableView *>()) {
        // isVisibleTo leaves out tables in a hidden box, yet counts those that would show once the
        // section does.
        if (!table->isVisibleTo(section))
            continue;
        const int edge = valueEdge(*table, section);
        seen.insert(edge);
        // The first row's name labels the table in the message, so each shown table is expected to
        // have a row.
        edges << QStringLiteral("%1 at %2").arg(table->tableModel()->key(0)).arg(edge);
    }
    *differ = seen.size() > 1;
    return edges.join(QStringLiteral(", "));
}

// The left ends of the ink of the lines drawn in rect of image, top to
// bottom: a line is a run of pixel rows with dark pixels in rect.
QVector<int> lineStarts(const QImage &image, const QRect &rect)
{
    // Scans pixel rows from the top. A blank row ends a line, so a line whose ink has a gap over
    // the full width of rect would count as two.
    QVector<int> starts;
    int start = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        int left = -1;
        // Stops at the first dark pixel, since what lies to the right of it does not matter for
        // the start of the line.
        for (int x = rect.left(); x <= rect.right() && left < 0; ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                left = x;
        }
        if (left >= 0) {
            // The line's start is the leftmost ink over all its pixel rows: rows that begin at 12,
            // 10 and 11 give 10. This evens out letters whose strokes start at different heights.
            start = start < 0 ? left : qMin(start, left);
        } else if (start >= 0) {
            starts << start;
            start = -1;
        }
    }
    // A line that reaches the bottom of rect has no blank row after it to close it, so it is added
    // here.
    if (start >= 0)
        starts << start;
    return starts;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table of rows with which the slot of the same name is then run, and its column
// names must match the QFETCH calls there.
class TestReportTables : public QObject
{
    Q_OBJECT

private slots:
    void keyValueRows();
    void outOfRangeUpdatesChangeNothing_data();
    void outOfRangeUpdatesChangeNothing();
    void disabledRowsAndColours();
    void propertiesSignalOnlyOnChange();
    void keyValueRowOperations_data();
    void keyValueRowOperations();
    void bandRowOperations_data();
    void bandRowOperations();
    void speedModelTexts();
    void speedUpdateIsSilent();
    void encoderInputTexts();
    void heights_data();
    void heights();
    void heightFollowsRows();
    void sizeHints();
    void linesOfACellStartAtOneX_data();
    void linesOfACellStartAtOneX();
    void nameColumnFollowsNames_data();
    void nameColumnFollowsNames();
    void sectionGrowsWithItsRows();
    void bandColumnsFollowTexts_data();
    void bandColumnsFollowTexts();
    void sectionTablesShareValueEdge();
    void functionSectionsShareValueEdge();
    void modelsPassTester();
};

// Follows a key/value table through appending, updating and resizing. The model's cells carry a
// leading blank, whereas key() and value() return the text as it was given.
void TestReportTables::keyValueRows()
{
    ReportTableView view;
    // The spy has to exist before the first append, because that append must already signal.
    QSignalSpy resized(&view, &ReportTableView::rowsResized);
    view.append(QStringLiteral("Date"), QStringLiteral("2026-12-14"));
    ReportTableModel &model = *view.tableModel();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(rowTexts(model, 0), (QStringList{" Date", " 2026-12-14"}));
    QCOMPARE(model.key(0), QStringLiteral("Date"));
    QCOMPARE(view.value(0), QStringLiteral("2026-12-14"));
    QVERIFY(!resized.isEmpty());

    // A row appended without a value still shows a blank in its value cell, not an invalid entry.
    view.append(QStringLiteral("User name"));
    QCOMPARE(rowTexts(model, 1), (QStringList{" User name", " "}));
    view.update(1, QStringLiteral("Name"), QStringLiteral("Jo"));
    QCOMPARE(rowTexts(model, 1), (QStringList{" Name", " Jo"}));
    QCOMPARE(model.index(1, 1).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    // Rows past the end answer with an invalid or empty value, so callers can ask without checking
    // the range first.
    QVERIFY(!model.index(2, 0).data().isValid());
    QCOMPARE(model.value(5), QString());

    // Growing adds rows up to the number given, and shrinking cuts from the end, so the first row
    // outlives both.
    view.setRowCount(5);
    QCOMPARE(model.rowCount(), 5);
    view.setRowCount(1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.key(0), QStringLiteral("Date"));
}

// The model under test has two rows, 0 and 1, so 2 is the first index past its end.
void TestReportTables::outOfRangeUpdatesChangeNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("-1") << -1;
    QTest::newRow("row count") << 2;
    QTest::newRow("far") << 100000;
}

// An update outside the model must leave the texts alone and also stay silent. A dataChanged for a
// row that does not exist would hand the views invalid indexes.
void TestReportTables::outOfRangeUpdatesChangeNothing()
{
    QFETCH(int, row);
    ReportTableModel model;
    model.append(QStringLiteral("a"), QStringLiteral("1"));
    model.append(QStringLiteral("b"), QStringLiteral("2"));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.updateTitle(row, QStringLiteral("x"));
    model.updateValue(row, QStringLiteral("y"));
    model.update(row, QStringLiteral("x"), QStringLiteral("y"));
    QVERIFY(changed.isEmpty());
    QCOMPARE(columnTexts(model, 0), QStringLiteral(" a| b"));
    QCOMPARE(columnTexts(model, 1), QStringLiteral(" 1| 2"));
}

// Name cells have the title colour in each row. A disabled row is told apart by its value cell,
// which takes that colour too, whereas other value cells have no background of their own.
void TestReportTables::disabledRowsAndColours()
{
    ReportTableModel model;
    for (int i = 0; i < 3; ++i)
        model.append(QString::number(i), QString::number(i));
    model.setRowDisabled(1);
    const QColor title("#eeeeee");
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.index(row, 0).data(Qt::BackgroundRole).value<QColor>(), title);
    QCOMPARE(model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), title);
    QVERIFY(!model.index(0, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(model.isRowDisabled(1));
    QVERIFY(!model.isRowDisabled(0));

    // The marks outlive a clear and hold for the rows filled again.
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    // After the clear, row 1 counts as not disabled because it does not exist, although its mark
    // is kept. Once there are two rows again the mark shows.
    QVERIFY(!model.isRowDisabled(1));
    model.setRowCount(2);
    QVERIFY(model.isRowDisabled(1));

    // The colour is looked up when asked for, so a new title colour also reaches rows disabled
    // earlier.
    model.setTitleColor(Qt::yellow);
    QCOMPARE(model.index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
}

void TestReportTables::propertiesSignalOnlyOnChange()
{
    ReportTableModel model;
    QSignalSpy width(&model, &ReportTableModel::maxWidthChanged);
    QSignalSpy colour(&model, &ReportTableModel::titleColorChanged);
    // 50 and #eeeeee are the values a new model already has, since setting them must not signal.
    model.setMaxWidth(50);
    model.setTitleColor(QColor("#eeeeee"));
    QVERIFY(width.isEmpty());
    QVERIFY(colour.isEmpty());
    model.setMaxWidth(100);
    // Setting the same width a second time must not add a signal, which leaves the count at one.
    model.setMaxWidth(100);
    QCOMPARE(width.count(), 1);
    QCOMPARE(width.at(0).at(0).toInt(), 100);
    model.setTitleColor(Qt::red);
    QCOMPARE(colour.count(), 1);

    ReportTableSpeedModel speeds;
    // The signal belongs to the common base of the band models, so the spy names ReportBandModel
    // while watching the speed model.
    QSignalSpy speedColour(&speeds, &ReportBandModel::titleColorChanged);
    speeds.setTitleColor(QColor("#eeeeee"));
    speeds.setTitleColor(Qt::blue);
    QCOMPARE(speedColour.count(), 1);
}

// Each case starts from the rows a, b and c. The keys column holds the names expected afterwards
// as columnTexts joins them, where an inserted row appears as a lone blank.
void TestReportTables::keyValueRowOperations_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("keys");

    QTest::newRow("insert in front") << true << 0 << 2 << true << " | | a| b| c";
    // A row equal to the row count is a valid place to insert, meaning after the last; 4 is one
    // too far.
    QTest::newRow("insert at the end") << true << 3 << 1 << true << " a| b| c| ";
    QTest::newRow("insert beyond") << true << 4 << 1 << false << " a| b| c";
    QTest::newRow("insert negative") << true << -1 << 1 << false << " a| b| c";
    QTest::newRow("insert none") << true << 1 << 0 << false << " a| b| c";
    QTest::newRow("remove middle") << false << 1 << 1 << true << " a| c";
    QTest::newRow("remove all") << false << 0 << 3 << true << "";
    // Row 2 exists but row 3 does not, and the request is refused as a whole: no row is removed as
    // far as possible.
    QTest::newRow("remove past the end") << false << 2 << 2 << false << " a| b| c";
    QTest::newRow("remove negative") << false << -1 << 2 << false << " a| b| c";
    QTest::newRow("remove none") << false << 1 << 0 << false << " a| b| c";
    QTest::newRow("remove reversed") << false << 2 << -1 << false << " a| b| c";
}

// The same body serves both operations. The return value and the rows are checked together, so a
// refused call must also leave the model as it was.
void TestReportTables::keyValueRowOperations()
{
    QFETCH(bool, insert);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    QFETCH(QString, keys);

    ReportTableModel model;
    // The tester listens to the model's signals and reports a failure if rows change without
    // matching announcements, which comparing the texts alone would miss.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const char *key : {"a", "b", "c"})
        model.append(QLatin1String(key), QString());
    QCOMPARE(insert ? model.insertRows(row, count) : model.removeRows(row, count), accepted);
    QCOMPARE(columnTexts(model, 0), keys);
}

// Like the key/value cases, but row 0 is the title: nothing may be inserted before it, nor may it
// be removed. An inserted band shows -2000 as its lower speed.
void TestReportTables::bandRowOperations_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("froms");

    const QString title = QStringLiteral("From velocity [cm/sec]");
    QTest::newRow("insert below the title") << true << 1 << 1 << true << title + "| -2000| 1| 2";
    QTest::newRow("insert at the end") << true << 3 << 2 << true << title + "| 1| 2| -2000| -2000";
    QTest::newRow("insert at the title") << true << 0 << 1 << false << title + "| 1| 2";
    QTest::newRow("insert beyond") << true << 4 << 1 << false << title + "| 1| 2";
    QTest::newRow("insert none") << true << 1 << 0 << false << title + "| 1| 2";
    QTest::newRow("remove the last band") << false << 2 << 1 << true << title + "| 1";
    QTest::newRow("remove both bands") << false << 1 << 2 << true << title;
    QTest::newRow("remove the title") << false << 0 << 1 << false << title + "| 1| 2";
    // With the title and two bands there are three rows, so removing two from row 2 would reach
    // past the end and is refused.
    QTest::newRow("remove past the end") << false << 2 << 2 << false << title + "| 1| 2";
    QTest::newRow("remove negative") << false << -3 << 1 << false << title + "| 1| 2";
}

void TestReportTables::bandRowOperations()
{
    QFETCH(bool, insert);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, accepted);
    QFETCH(QString, froms);

    ReportTableSpeedModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The bands' lower speeds, 1 and 2, are what the froms column of the cases refers to.
    model.setSpeedArgs({EncoderSpeedArgs(1, 1, 0), EncoderSpeedArgs(2, 2000, 1)});
    QCOMPARE(insert ? model.insertRows(row, count) : model.removeRows(row, count), accepted);
    QCOMPARE(columnTexts(model, 0), froms);
}

// Covers the texts of title and bands, then the ways the number of bands can change. The title row
// remains through all of them.
void TestReportTables::speedModelTexts()
{
    ReportTableSpeedModel model;
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(rowTexts(model, 0),
             (QStringList{"From velocity [cm/sec]", "To velocity [cm/sec]", "Select area"}));
    // The third argument is an area index counted from 0 and shown counted from 1, so 2 reads
    // "Area 3". The second band checks that the extreme 32-bit values are written out in full.
    model.setSpeedArgs(
        {EncoderSpeedArgs(-2000, 10, 2), EncoderSpeedArgs(std::numeric_limits<qint32>::min(),
                                                          std::numeric_limits<qint32>::max(), 0)});
    QCOMPARE(rowTexts(model, 1), (QStringList{" -2000", " 10", " Area 3"}));
    QCOMPARE(rowTexts(model, 2), (QStringList{" -2147483648", " 2147483647", " Area 1"}));
    QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model.index(1, 1).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(model.index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor("#eeeeee"));
    QVERIFY(!model.index(1, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model.index(3, 0).data().isValid());

    // setRowCount counts bands without the title, unlike rowCount. Two bands become three, the new
    // one running from -2000 to 2000 in Area 1, and it stands in row 3.
    model.setRowCount(3);
    QCOMPARE(rowTexts(model, 3), (QStringList{" -2000", " 2000", " Area 1"}));
    model.append(5, 6, 9);
    // Four bands and the title make five rows.
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(rowTexts(model, 4), (QStringList{" 5", " 6", " Area 10"}));
    // Shrinking to one band keeps the first and drops those after it.
    model.setRowCount(1);
    QCOMPARE(rowTexts(model, 1), (QStringList{" -2000", " 10", " Area 3"}));
    // A negative number is taken as no bands, which leaves the title.
    model.setRowCount(-4);
    QCOMPARE(model.rowCount(), 1);
    model.append(1, 2, 0);
    model.clear();
    QCOMPARE(model.rowCount(), 1);
}

// Writing to a band through update changes the model without emitting dataChanged, so a view is
// not told by this call. A caller who needs a repaint has to see to it otherwise.
void TestReportTables::speedUpdateIsSilent()
{
    ReportTableSpeedModel model;
    model.setSpeedArgs({EncoderSpeedArgs(1, 2, 0)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.update(1, 7, 8, 4);
    QVERIFY(changed.isEmpty());
    QCOMPARE(rowTexts(model, 1), (QStringList{" 7", " 8", " Area 5"}));
    // Row 0 is the title and row 2 lies past the single band, so both calls are ignored and the
    // band keeps its 7, 8 and 4.
    model.update(0, 1, 1, 1);
    model.update(2, 1, 1, 1);
    QCOMPARE(model.speedArgs(), (Bands{EncoderSpeedArgs(7, 8, 4)}));
}

// This table shows the band's number, counted from 1, in place of its area. A speed of 65535 on
// either side is shown as two dashes, while negative speeds stay numbers.
void TestReportTables::encoderInputTexts()
{
    ReportTableEncoderInputModel model;
    model.setSpeedArgs({EncoderSpeedArgs(65535, 100, 7), EncoderSpeedArgs(-5, 65535, 7),
                        EncoderSpeedArgs(1, 2, 0)});
    QCOMPARE(rowTexts(model, 0),
             (QStringList{"Pattern", "From velocity\n [cm/sec]", "To velocity\n [cm/sec]"}));
    QCOMPARE(rowTexts(model, 1), (QStringList{" 1", " --", " 100"}));
    QCOMPARE(rowTexts(model, 2), (QStringList{" 2", " -5", " --"}));
    QCOMPARE(rowTexts(model, 3), (QStringList{" 3", " 1", " 2"}));
    // The pattern numbers in the first column have the title colour in the band rows as well.
    QCOMPARE(model.index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("#eeeeee"));
    QCOMPARE(model.index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor("#eeeeee"));
    QVERIFY(!model.index(2, 1).data(Qt::BackgroundRole).isValid());
    QVERIFY(!model.index(2, 0).data(Qt::SizeHintRole).isValid());
}

// The sizes lie well to either side of a usual text size, to show which heights depend on the font
// and which do not.
void TestReportTables::heights_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("small font") << 7;
    QTest::newRow("large font") << 20;
}

// Rows of one line are 26 high whatever the font, and a view's height is the sum of its rows.
void TestReportTables::heights()
{
    QFETCH(int, pointSize);
    QFont font;
    font.setPointSize(pointSize);

    ReportTableSpeedView speeds;
    speeds.setFont(font);
    speeds.recalculateSizes();
    // Without bands the title row alone gives the height. Minimum and maximum agree, so a layout
    // can neither stretch nor squeeze the table.
    QCOMPARE(speeds.maximumHeight(), 26);
    QCOMPARE(speeds.minimumHeight(), 26);
    speeds.setSpeedArgs({EncoderSpeedArgs(), EncoderSpeedArgs()});
    QCOMPARE(speeds.maximumHeight(), 3 * 26);

    ReportTableView table;
    table.setFont(font);
    // A big title enlarges the first row by half, 26 to 39, and leaves the others, so three rows
    // come to 39 + 26 + 26 = 91.
    table.setBigTitle(true);
    for (int i = 0; i < 3; ++i)
        table.append(QStringLiteral("row %1").arg(i), QStringLiteral("value"));
    table.recalculateSizes();
    QCOMPARE(table.rowHeight(0), 39);
    QCOMPARE(table.maximumHeight(), 39 + 26 + 26);
    table.setBigTitle(false);
    table.recalculateSizes();
    QCOMPARE(table.maximumHeight(), 3 * 26);

    ReportTableEncoderInputView inputs;
    inputs.setFont(font);
    inputs.setSpeedArgs({EncoderSpeedArgs(), EncoderSpeedArgs()});
    // The title of the encoder input table has a line break, so its height is read from the view
    // and not assumed. It must hold two lines of the font, while the bands keep 26 each.
    QCOMPARE(inputs.maximumHeight(), inputs.rowHeight(0) + 2 * 26);
    QVERIFY(inputs.rowHeight(0) >= 2 * QFontMetrics(font).lineSpacing());
}

// Changes made directly on the model must reach the view's height without any call to the view.
void TestReportTables::heightFollowsRows()
{
    ReportTableView table;
    QSignalSpy resized(&table, &ReportTableView::rowsResized);
    table.append(QStringLiteral("a"));
    table.append(QStringLiteral("b"));
    QCOMPARE(table.maximumHeight(), 52);
    const int afterAppend = resized.count();
    // Two appends must signal at least twice. The count is a lower limit, because one change may
    // lead to more than one resize.
    QVERIFY(afterAppend >= 2);
    table.tableModel()->removeRows(0, 1);
    QCOMPARE(table.maximumHeight(), 26);
    // A cleared key/value table has no title row to keep, so its height goes down to 0.
    table.tableModel()->clear();
    QCOMPARE(table.maximumHeight(), 0);
    QVERIFY(resized.count() >= afterAppend + 2);

    // A page may enlarge a row; the measured height then counts it.
    table.append(QStringLiteral("a"));
    table.append(QStringLiteral("b"));
    table.setRowHeight(1, 60);
    // Enlarging a row does not itself set the table's height; resetHeight measures the rows anew
    // and gives 26 + 60 = 86.
    table.resetHeight();
    QCOMPARE(table.maximumHeight(), 86);

    // Another model takes over the resizing; the old one is let go.
    ReportTableModel other;
    other.append(QStringLiteral("x"), QString());
    table.setModel(&other);
    QCOMPARE(table.maximumHeight(), 26);
    // tableModel() still returns the view's first model, so this append must leave the height at
    // one row of the new model.
    table.tableModel()->append(QStringLiteral("c"), QString());
    QCOMPARE(table.maximumHeight(), 26);
    other.append(QStringLiteral("y"), QString());
    QCOMPARE(table.maximumHeight(), 52);
}

// Texts with line breaks of their own, in either column, with the number of lines they must be
// drawn in.
void TestReportTables::linesOfACellStartAtOneX_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");

    // Each line starts with the same letter, so that its ink starts alike.
    QTest::newRow("delays parted after the comma") << 1 << "ON: 290,\nOFF: 20" << 2;
    QTest::newRow("comment of three lines") << 1 << "Door A\nDoor B\nDoor C" << 3;
    QTest::newRow("name of two lines") << 0 << "Protection 1\nProtection 2" << 2;
}

// Draws the table and compares the left ends of the ink line by line. It catches a leading blank
// that shifts the first line but not those after it.
void TestReportTables::linesOfACellStartAtOneX()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, lines);

    ReportTableView table;
    table.append(QStringLiteral("Area number"), QStringLiteral("1"));
    // The cell beside the text under test stays on one line, so the height of row 1 comes from the
    // tested cell.
    if (column == 0)
        table.append(text, QStringLiteral("2"));
    else
        table.append(QStringLiteral("Protection 1 response time [ms]"), text);
    table.resize(420, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const int needed = lines * table.fontMetrics().lineSpacing();
    // The row gets its height after the window is shown, so the picture must not be taken before
    // the lines have room.
    QTRY_VERIFY_WITH_TIMEOUT(table.rowHeight(1) >= needed, 5000);

    const QImage drawn = table.viewport()->grab().toImage();
    // Inside the cell's grid lines.
    const QRect cell = table.visualRect(table.model()->index(1, column)).adjusted(1, 1, -2, -2);
    const QVector<int> starts = lineStarts(drawn, cell);
    // The number of lines has to agree before the loop below reads the starts by index.
    QCOMPARE(starts.size(), lines);
    for (int line = 1; line < lines; ++line)
        QCOMPARE(starts.at(line), starts.at(0));
    // The cell's margin stays ahead of every line.
    QVERIFY2(starts.at(0) > cell.left(), qPrintable(QString::number(starts.at(0))));
}

void TestReportTables::sizeHints()
{
    // The key/value table measures its names in its own font, not the model.
    ReportTableView table;
    // An invalid size hint in the model leaves the measuring to the view's delegate, which uses
    // the view's font. A hint given by the model would override that.
    table.append(QStringLiteral("a"), QStringLiteral("b"));
    for (int column = 0; column < 2; ++column)
        QVERIFY(!table.tableModel()->index(0, column).data(Qt::SizeHintRole).isValid());

    // So do the band tables: no column is sized by a count of blanks.
    ReportTableSpeedModel speeds;
    speeds.setSpeedArgs({EncoderSpeedArgs()});
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            QVERIFY(!speeds.index(row, column).data(Qt::SizeHintRole).isValid());
    }
}

// Each case fixes a table width and names the rule that should decide the name column. A
// wrappedRow of -1 means that every row stays on one line.
void TestReportTables::nameColumnFollowsNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("width");
    // The name column: "names" as wide as the widest name, "rest" what the
    // widest value word leaves, "half" half the viewport.
    QTest::addColumn<QString>("nameColumn");
    // A row that must take more than one line.
    QTest::addColumn<int>("wrappedRow");

    const QStringList areaNames{"Area number", "Area comment", "Scan skip count",
                                "Protection 1 response time[ms]"};
    QTest::newRow("names and values fit")
        << areaNames << QStringList{"1", "", "0", "ON: 290 OFF: 80"} << 500 << "names" << -1;
    // The repeated text is far wider than what the names leave of 420, so the value wraps while
    // the name column keeps its full width.
    QTest::newRow("long value wraps")
        << areaNames
        << QStringList{"1", "", "0", QStringLiteral("ON: 290 OFF: 80 ").repeated(4).trimmed()}
        << 420 << "names" << 3;
    QTest::newRow("Japanese value wraps")
        << QStringList{"エリア番号", "保護1 応答時間[ms]"}
        << QStringList{"1", "オン遅延: 290 オフ遅延: 20 オン遅延: 290 オフ遅延: 20"} << 280
        << "names" << 1;
    // The last value is the widest value word here, which the test relies on when it works out the
    // rest for the names.
    QTest::newRow("long name leaves the values their word")
        << QStringList{"a", "a name of many words that is longer than the whole table is"}
        << QStringList{"1", "22"} << 300 << "rest" << 1;
    // This value word alone is wider than half the table, so neither side can have what it needs
    // and the name column stops at half.
    QTest::newRow("long name takes half and wraps")
        << QStringList{"a", "a name of many words that is longer than half of the table"}
        << QStringList{"1", "Unbreakablevaluelongerthanhalfofthetable"} << 300 << "half" << 1;
}

// Works out the expected name column from the texts and then waits until columns, row heights and
// table height all agree.
void TestReportTables::nameColumnFollowsNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    QFETCH(int, width);
    QFETCH(QString, nameColumn);
    QFETCH(int, wrappedRow);

    ReportTableView table;
    // However many blanks the name column was given.
    table.setWidth(10);
    for (int row = 0; row < names.size(); ++row)
        table.append(names.at(row), values.at(row));
    table.resize(width, table.maximumHeight());
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    const QFontMetrics metrics = table.fontMetrics();
    const int room
        = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 1;
    int widest = 0;
    // The model shows each name with a blank in front, which is part of the width the column
    // needs.
    for (const QString &name : qAsConst(names))
        widest = qMax(widest, metrics.horizontalAdvance(QLatin1Char(' ') + name) + room);
    const int viewport = table.viewport()->width();
    int expected = widest;
    if (nameColumn == QLatin1String("half"))
        expected = viewport / 2;
    else if (nameColumn == QLatin1String("rest"))
        expected = viewport - metrics.horizontalAdvance(values.last()) - room;
    // The values take the rest; every row is as high as its lines.
    const auto laidOut = [&] {
        // The name column may be off by three pixels, but the two columns together must fill the
        // viewport exactly.
        if (qAbs(table.columnWidth(0) - expected) > 3
            || table.columnWidth(0) + table.columnWidth(1) != viewport)
            return false;
        int total = 0;
        for (int row = 0; row < names.size(); ++row) {
            if (table.rowHeight(row)
                < static_cast<const QAbstractItemView &>(table).sizeHintForRow(row))
                return false;
            total += table.rowHeight(row);
        }
        return table.maximumHeight() == total;
    };
    // Describes the layout for the failure message, with each row as its height over the height
    // its contents ask for.
    const auto state = [&] {
        QStringList rows;
        for (int row = 0; row < names.size(); ++row)
            rows << QStringLiteral("%1/%2")
                        .arg(table.rowHeight(row))
                        .arg(static_cast<const QAbstractItemView &>(table).sizeHintForRow(row));
        return QStringLiteral("columns %1 + %2 of %3, expected %4; rows %5 in %6")
            .arg(table.columnWidth(0))
            .arg(table.columnWidth(1))
            .arg(viewport)
            .arg(expected)
            .arg(rows.join(QLatin1Char(' ')))
            .arg(table.maximumHeight());
    };
    QTRY_VERIFY2(laidOut(), qPrintable(state()));
    QCOMPARE(table.horizontalScrollBar()->maximum(), 0);
    for (int row = 0; row < names.size(); ++row) {
        const bool wrapped = table.rowHeight(row) > ReportTableView::RowHeight;
        // With a wrappedRow of -1 no row index matches, so any row higher than one line fails.
        QCOMPARE(wrapped, row == wrappedRow);
    }

    // Rows grow back to their own height when their lines fit again.
    if (wrappedRow >= 0) {
        // Either the name or the value may have been the text that wrapped, so both are made
        // short.
        table.updateValue(wrappedRow, QStringLiteral("1"));
        table.updateTitle(wrappedRow, QStringLiteral("b"));
        QTRY_COMPARE(table.rowHeight(wrappedRow), int(ReportTableView::RowHeight));
        QTRY_COMPARE(table.maximumHeight(), names.size() * ReportTableView::RowHeight);
    }
}

// A single fitSectionToTable call must keep the box 36 higher than its table, also when a row
// wraps later.
void TestReportTables::sectionGrowsWithItsRows()
{
    QWidget page;
    page.resize(260, 400);
    ReportTableView *table = nullptr;
    QGroupBox *section = reportSection(&page, table);
    section->setGeometry(0, 0, 260, 200);
    table->append(QStringLiteral("Name"), QStringLiteral("1"));
    fitSectionToTable(section, table);
    QCOMPARE(section->maximumHeight(), table->maximumHeight() + 36);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const int oneLine = section->maximumHeight();
    // No second call to fit the section follows: the box has to grow because the table's row did.
    table->updateValue(0, QStringLiteral("a value of many words that takes more than one line"));
    QTRY_VERIFY(section->maximumHeight() > oneLine);
    QCOMPARE(section->maximumHeight(), table->maximumHeight() + 36);
}

// Gives both band tables the same four cases. A width of -1 tells the test to work out a width
// from the texts, since a fixed number would depend on the font.
void TestReportTables::bandColumnsFollowTexts_data()
{
    QTest::addColumn<bool>("speeds");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pointSize");
    // A band table narrower than its titles on one line wraps them.
    QTest::addColumn<bool>("wraps");

    for (const bool speeds : {true, false}) {
        const char *name = speeds ? "speeds" : "encoder input";
        QTest::addRow("%s, wide", name) << speeds << 700 << 9 << false;
        QTest::addRow("%s, as wide as a pattern block", name) << speeds << 420 << 9 << false;
        QTest::addRow("%s, large font", name) << speeds << 900 << 16 << false;
        // Narrower than the titles on one line, wider than their words.
        QTest::addRow("%s, narrow", name) << speeds << -1 << 9 << true;
    }
}

// Lays out one of the two band tables in a page and applies bandLayoutFaults three times: at
// first, after widening the page and after exchanging the bands.
void TestReportTables::bandColumnsFollowTexts()
{
    QFETCH(bool, speeds);
    QFETCH(int, width);
    QFETCH(int, pointSize);
    QFETCH(bool, wraps);

    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    ReportTableBase *table = nullptr;
    const QVector<EncoderSpeedArgs> bands{EncoderSpeedArgs(-2000, 10, 0),
                                          EncoderSpeedArgs(11, 2000, 11)};
    if (speeds) {
        auto *view = new ReportTableSpeedView(&page);
        view->setSpeedArgs(bands);
        table = view;
    } else {
        auto *view = new ReportTableEncoderInputView(&page);
        view->setSpeedArgs(bands);
        table = view;
    }
    makePlainTable(table);
    QFont font = table->font();
    font.setPointSize(pointSize);
    table->setFont(font);
    layout->addWidget(table);
    layout->addStretch();
    // Half way between the widths of the words and of the lines: with 200 for the words and 300
    // for the lines the table gets 250, plus the layout's margins. Words then fit whole, but the
    // lines must break.
    if (width < 0) {
        int words = 0;
        int lines = 0;
        for (int column = 0; column < 3; ++column) {
            words += widestText(*table, column, true);
            lines += widestText(*table, column, false);
        }
        const QMargins margins = layout->contentsMargins();
        width = (words + lines) / 2 + margins.left() + margins.right();
    }
    page.resize(width, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The flag also tells the check how the first column behaves: it shares the spare room in the
    // speed table, but keeps to its text in the encoder input table.
    QTRY_VERIFY2(bandLayoutFaults(*table, speeds).isEmpty(),
                 qPrintable(bandLayoutFaults(*table, speeds)));
    // The narrow table is narrower than its texts' lines, the others not.
    int lines = 0;
    for (int column = 0; column < 3; ++column)
        lines += widestText(*table, column, false);
    // Confirms that the chosen width really produces the case named by the row; otherwise a wide
    // table could pass as the narrow one.
    QCOMPARE(lines > table->viewport()->width(), wraps);

    // Another width, other bands: the columns follow.
    page.resize(width + 150, 300);
    QTRY_VERIFY2(bandLayoutFaults(*table, speeds).isEmpty(),
                 qPrintable(bandLayoutFaults(*table, speeds)));
    // Ten-digit numbers widen the speed columns, and one band in place of two makes the table
    // shorter, so widths and height must both be worked out again.
    const QVector<EncoderSpeedArgs> wider{EncoderSpeedArgs(-2147483647, 2147483647, 30)};
    if (speeds)
        static_cast<ReportTableSpeedView *>(table)->setSpeedArgs(wider);
    else
        static_cast<ReportTableEncoderInputView *>(table)->setSpeedArgs(wider);
    QTRY_VERIFY2(bandLayoutFaults(*table, speeds).isEmpty(),
                 qPrintable(bandLayoutFaults(*table, speeds)));
}

// Checks that the aligner gives all shown tables of a section one value edge, and that the edge
// follows when tables are hidden, added or squeezed.
void TestReportTables::sectionTablesShareValueEdge()
{
    // A section of a table of its own and two boxes of tables inside it,
    // each name list of another length.
    QWidget page;
    auto *pageLayout = new QVBoxLayout(&page);
    QGroupBox *section = reportGroup(&page);
    auto *layout = new QVBoxLayout(section);
    ReportTableView *own = new ReportTableView(section, ReportTableView::Plain);
    own->append(QStringLiteral("Status"), QStringLiteral("Enabled"));
    layout->addWidget(own);
    QList<QGroupBox *> boxes;
    QList<ReportTableView *> inner;
    for (const QString &name :
         {QStringLiteral("A name much longer than the others"), QStringLiteral("Delay")}) {
        ReportTableView *table = nullptr;
        QGroupBox *box = reportSection(section, table, SectionBackground::Inherited);
        table->append(QStringLiteral("Status"), QStringLiteral("Enabled"));
        table->append(name, QStringLiteral("1 [sec]"));
        layout->addWidget(box);
        boxes << box;
        inner << table;
    }
    pageLayout->addWidget(section);
    pageLayout->addStretch();
    // Made after the tables are in place. A table that comes later is announced through
    // addTablesBelow.
    auto *aligner = new ValueColumnAligner(section);
    page.resize(600, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    bool differ = true;
    // The comma makes each poll measure anew: valueEdges writes differ first, and its negation is
    // then the condition.
    QTRY_VERIFY2((valueEdges(section, &differ), !differ), qPrintable(valueEdges(section, &differ)));
    // The edge is where the longest names end, no further.
    const ReportTableView &longest = *inner.first();
    const int names = widestText(longest, 0, false);
    // Measured from the left end of the longest table's viewport, the edge must equal the widest
    // name with its cell room, to within a pixel.
    QVERIFY2(qAbs(valueEdge(longest, section)
                  - (longest.viewport()->mapTo(section, QPoint()).x() + names))
                 <= 1,
             qPrintable(valueEdges(section, &differ)));
    QCOMPARE(aligner->valueEdge(), valueEdge(longest, section));

    // Without the long names the others close up; a table built later
    // joins them.
    const int wide = valueEdge(*own, section);
    boxes.first()->hide();
    // Waits for the edge to move first. The edges were equal before the box was hidden, so
    // equality alone could pass before anything had changed.
    QTRY_VERIFY2(valueEdge(*own, section) < wide, qPrintable(valueEdges(section, &differ)));
    QTRY_VERIFY2((valueEdges(section, &differ), !differ), qPrintable(valueEdges(section, &differ)));
    ReportTableView *later = nullptr;
    QGroupBox *box = reportSection(section, later, SectionBackground::Inherited);
    later->append(QStringLiteral("Time interval between inputs"), QStringLiteral("3 [sec]"));
    layout->addWidget(box);
    aligner->addTablesBelow(box);
    // The new name is shorter than the hidden one, so the edge need not return to its old place,
    // but it must come within 100 pixels of it.
    QTRY_VERIFY2(valueEdge(*own, section) > wide - 100 && (valueEdges(section, &differ), !differ),
                 qPrintable(valueEdges(section, &differ)));
    // The new table now has the longest shown name, so the edge has to end exactly where that name
    // does.
    QCOMPARE(valueEdge(*later, section),
             later->viewport()->mapTo(section, QPoint()).x() + widestText(*later, 0, false));

    // The values keep their words: a narrow section gives up the edge of
    // the long names rather than cut the values.
    own->updateValue(0, QStringLiteral("Averylongvalueword"));
    // In a page this narrow the long names and the long value word compete for the room. The value
    // column must keep its word and the two columns must still fill the viewport.
    page.resize(330, 500);
    QTRY_VERIFY2(own->columnWidth(1) >= widestText(*own, 1, true)
                     && own->columnWidth(0) + own->columnWidth(1) == own->viewport()->width(),
                 qPrintable(QStringLiteral("%1 + %2 of %3 for a word of %4")
                                .arg(own->columnWidth(0))
                                .arg(own->columnWidth(1))
                                .arg(own->viewport()->width())
                                .arg(widestText(*own, 1, true))));
    QCOMPARE(own->horizontalScrollBar()->maximum(), 0);
}

// Builds the page from settings and checks the shared edge twice, first within each section and
// then over the whole page.
void TestReportTables::functionSectionsShareValueEdge()
{
    // Interlock and muting of protections 1 and 3 (protection 3 has no
    // signal row, so shorter names), encoder input with a static and a
    // banded pattern.
    SafetyData::SafetySensorSettings settings;
    // Indexes count from 0, so these are the protections 1 and 3.
    for (int index : {0, 2}) {
        settings.interlockSettings().at(index)->setEnabled(true);
        settings.mutingSettings().at(index)->setEnabled(true);
    }
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(true);
    QVector<EncoderPatternSetting> patterns(3);
    patterns[0].setType(StaticInput);
    patterns[1].setType(EncoderInput);
    // Two bands give the second pattern a speed table to lay out; the third pattern is left as
    // constructed.
    patterns[1].setSpeeds({EncoderSpeedArgs(-2000, 10, 0), EncoderSpeedArgs(11, 2000, 1)});
    encoder->setPatterns(patterns);

    FunctionReportWidget page;
    EncoderPatternModel model;
    // The same number as the patterns set above, so that the page has a model row for each of
    // them.
    model.setPatternCount(3);
    page.setPatternModel(&model);
    page.setSensorSettings(&settings);
    page.setProtectionCount(3);
    page.resize(900, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Looks at direct children only, so boxes nested inside a section are not counted as sections.
    const QList<QGroupBox *> sections
        = page.widget()->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(sections.size(), 7);
    for (const QGroupBox *section : sections) {
        // Set anew for each section, so a result from the one before cannot carry over.
        bool differ = true;
        QTRY_VERIFY2((valueEdges(section, &differ), !differ),
                     qPrintable(section->objectName() + QStringLiteral(": ")
                                + valueEdges(section, &differ)));
    }
    // And the sections share one edge: the page reads as one column of
    // names beside one of values.
    bool differ = true;
    QTRY_VERIFY2((valueEdges(page.widget(), &differ), !differ),
                 qPrintable(valueEdges(page.widget(), &differ)));
    // The encoder section reaches into the pattern blocks, whose band
    // tables show every column.
    const QGroupBox *encoderSection = page.widget()->findChild<QGroupBox *>(
        QStringLiteral("encoderinput"), Qt::FindDirectChildrenOnly);
    // More than one key/value table shows that the search goes past the section's own table,
    // without which the shared edge would prove little here.
    QVERIFY(encoderSection->findChildren<ReportTableView *>().size() > 1);
    const auto bandTables = encoderSection->findChildren<ReportTableSpeedView *>();
    QVERIFY(!bandTables.isEmpty());
    for (const ReportTableSpeedView *table : bandTables) {
        // Tables that the page keeps hidden are not laid out, so their columns are left out of the
        // check.
        if (table->isVisibleTo(&page))
            QTRY_VERIFY2(bandLayoutFaults(*table).isEmpty(), qPrintable(bandLayoutFaults(*table)));
    }
}

// Runs the three models through their changes with a tester attached to each. The testers are
// built while the models are empty, so they witness every change, and as later locals they are
// destroyed before the models.
void TestReportTables::modelsPassTester()
{
    ReportTableSpeedModel speeds;
    ReportTableEncoderInputModel inputs;
    ReportTableModel pairs;
    QAbstractItemModelTester speedTester(&speeds,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester inputTester(&inputs,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester pairTester(&pairs,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    const Bands bands{EncoderSpeedArgs(1, 2, 0), EncoderSpeedArgs(3, 4, 1)};
    speeds.setSpeedArgs(bands);
    // Hands the model its own bands back, which must work even though source and target hold the
    // same list.
    speeds.setSpeedArgs(speeds.speedArgs());
    speeds.append(5, 6, 2);
    speeds.setRowCount(1);
    speeds.clear();
    inputs.setSpeedArgs(bands);
    inputs.setSpeedArgs({});
    pairs.append(QStringLiteral("a"), QStringLiteral("b"));
    pairs.setRowCount(4);
    pairs.clear();
    // Each band model keeps its title row and the key/value model is empty, so the sum is 1 + 1 +
    // 0 = 2.
    QCOMPARE(speeds.rowCount() + inputs.rowCount() + pairs.rowCount(), 2);
}

// The moc file is included here because the class with Q_OBJECT is declared in a source file;
// without it the class's meta-object code would be missing at link time.
ZW_TEST_MAIN(TestReportTables)
#include "tst_reporttables.moc"
