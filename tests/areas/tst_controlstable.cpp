/*
 * Checks the controls table, its model and its spin box delegate against a RegionObject: the
 * coordinates shown, the edits written back, copy and paste, and the signals sent along the way.
 * The region holds scanner points, with x ahead and y to the left, while the table shows Y ahead
 * and X to the right, so at rotation 0 the table's (X, Y) is the scanner point (Y, -X). An edit or
 * a paste goes through the model into the region, and the model then resets so that the cells are
 * read anew. Edits that are refused must leave the region untouched. Paste tests share the
 * application's clipboard, so they fill it themselves before they read it.
 */
#include "controlpointtext.h"
#include "controlstable.h"
#include "controlstablemodel.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "spinboxdelegate.h"
#include "testprogram.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineF>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Region = std::unique_ptr<RegionObject>;

// The factory is needed just for the call and ends with this function; the caller owns the region
// through the returned pointer.
Region plainRegion()
{
    RegionFactory factory;
    return Region(factory.createRegion(0, RegionType::ProtectionRegion));
}

// QLineF counts angles counterclockwise on a y axis that points down, so p2 is (d cos a, -d sin
// a). As scanner y points left, positive angles lie to the right of ahead: polar(1000, 45) is
// (707.107, -707.107).
QPointF polar(double distance, double angle)
{
    return QLineF::fromPolar(distance, angle).p2();
}

// A region whose one control lies at the given scanner point.
Region regionWithControl(const QPointF &point)
{
    Region region = plainRegion();
    region->addPoint(point);
    return region;
}

// A protection region with a line at 1000 mm across the front: two controls.
Region frontLineRegion()
{
    Region region = plainRegion();
    // In table coordinates both ends have Y 1000, with X 500 for the first and -500 for the
    // second.
    region->addLine(QLineF(1000, -500, 1000, 500));
    return region;
}

bool near(double a, double b, double tolerance = 1e-6)
{
    // Comparing with <= makes the result false for a NaN, so a cell that holds no number fails the
    // check.
    return std::abs(a - b) <= tolerance;
}

bool nearPoint(const QPointF &a, const QPointF &b, double tolerance)
{
    return QLineF(a, b).length() <= tolerance;
}

// Reads the unrounded edit value by default. An invalid QVariant converts to 0, so a wrong index
// shows up as 0 and not as an error.
double cell(const ControlsTableModel &model, int row, int column, int role = Qt::EditRole)
{
    return model.data(model.index(row, column), role).toDouble();
}

// The region's points as they would be after a reset and these additions.
QVector<RegionPoint> expectedPoints(const QVector<QPointF> &added)
{
    // Uses the region's own calls to build what a paste must leave behind. Comparing all grid
    // points and not just the controls also shows remains of the earlier outline.
    Region expected = plainRegion();
    expected->resetPoints();
    for (const QPointF &point : added)
        expected->addPoint(point);
    return expected->points();
}

void setClipboard(const QString &text)
{
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// The table gets a raw pointer and does not own the region. Tests declare the Region before the
// Table, so that the table is destroyed first; regionDestroyedEmptiesTable() turns this round on
// purpose.
struct Table
{
    Table(ControlsTableModel::CoordinateType type, RegionObject *region)
    {
        table.setCoordinateType(type);
        table.setRegion(region);
    }
    ControlsTableModel &model() { return *table.controlsModel(); }
    ControlsTable table;
};

} // namespace

class TestControlsTable : public QObject
{
    Q_OBJECT

private slots:
    void framesOfSinglePoints_data();
    void framesOfSinglePoints();
    void framesUnderRotationAndFlip_data();
    void framesUnderRotationAndFlip();
    void displayRoundsAllButTh();
    void rowsAndHeaders();
    void addRowTakesPointOutsideMinimumRange_data();
    void addRowTakesPointOutsideMinimumRange();
    void sameValueStillMovesControl();
    void centreIsRefused();
    void refusedEdits_data();
    void refusedEdits();
    void copyWritesEveryRow();
    void pasteReadsLines_data();
    void pasteReadsLines();
    void unusablePasteKeepsRegion_data();
    void unusablePasteKeepsRegion();
    void pasteIgnoresLocale();
    void oversizedPastesChangeNothing_data();
    void oversizedPastesChangeNothing();
    void pasteIsOneChange();
    void spinBoxRanges_data();
    void spinBoxRanges();
    void delegateFollowsRegionRanges();
    void currentRowSurvivesReset();
    void frameChangesRepaintCoordinates_data();
    void frameChangesRepaintCoordinates();
    void clearRestoresDefaultPoints();
    void editorWritesThroughModel();
    void keysAreRelayed();
    void regionDestroyedEmptiesTable();
};

void TestControlsTable::framesOfSinglePoints_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("th");

    // X is -y and Y is x, and Th counts counterclockwise from the X axis. Ahead is therefore 90
    // degrees, right is 0, and behind is shown as 270 and not as -90.
    QTest::newRow("ahead") << QPointF(1000, 0) << 0.0 << 1000.0 << 1000.0 << 90.0;
    QTest::newRow("right") << QPointF(0, -1000) << 1000.0 << 0.0 << 1000.0 << 0.0;
    QTest::newRow("behind") << QPointF(-1000, 0) << 0.0 << -1000.0 << 1000.0 << 270.0;
}

void TestControlsTable::framesOfSinglePoints()
{
    QFETCH(QPointF, point);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, r);
    QFETCH(double, th);

    // A region point is read straight from a control, wherever the grid has it.
    Region grid = plainRegion();
    // The grid has 1081 points, so 540 is the middle one. Point and control flag are written into
    // it directly instead of through addPoint(), and refresh() follows so that the region takes up
    // the new control.
    grid->pointRef(540).setCartesian(point);
    grid->pointRef(540).control = true;
    grid->refresh();
    QCOMPARE(grid->controlPoint(0), point);

    // Both tables show the same region, so each point is checked in XY and polar form at once.
    Table xy(ControlsTableModel::CartesianCoordinate, grid.get());
    Table rth(ControlsTableModel::PolarCoordinate, grid.get());
    QVERIFY(near(cell(xy.model(), 0, 1), x));
    QVERIFY(near(cell(xy.model(), 0, 2), y));
    QVERIFY(near(cell(rth.model(), 0, 1), r));
    QVERIFY(near(cell(rth.model(), 0, 2), th));
}

void TestControlsTable::framesUnderRotationAndFlip_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("th");

    // The control lies at 1000 mm, 45 degrees to the right of ahead:
    // the scanner point (707.107, -707.107).
    QTest::newRow("0") << 0.0 << false << 707.107 << 707.107 << 45.0;
    // The flip comes first and turns Th into 180 - 45 = 135; the rotation is added after it. For
    // 90 flipped that gives 225, and for 215 flipped 135 + 215 = 350, which is shown as -10
    // because Th lies above -90 and goes up to 270.
    QTest::newRow("0 flipped") << 0.0 << true << -707.107 << 707.107 << 135.0;
    QTest::newRow("90") << 90.0 << false << -707.107 << 707.107 << 135.0;
    QTest::newRow("90 flipped") << 90.0 << true << -707.107 << -707.107 << 225.0;
    QTest::newRow("215") << 215.0 << false << -173.648 << -984.808 << 260.0;
    QTest::newRow("215 flipped") << 215.0 << true << 984.808 << -173.648 << -10.0;
}

void TestControlsTable::framesUnderRotationAndFlip()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, th);

    Region region = regionWithControl(polar(1000, 45));
    QCOMPARE(region->controlCount(), 1);
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    Table rth(ControlsTableModel::PolarCoordinate, region.get());
    // Rotation and flip belong to each table and not to the region, so both tables have to be
    // given them.
    for (Table *table : {&xy, &rth}) {
        table->table.setRotation(rotation);
        table->table.setFlipped(flipped);
    }
    QVERIFY(near(cell(xy.model(), 0, 1), x, 1e-3));
    QVERIFY(near(cell(xy.model(), 0, 2), y, 1e-3));
    QVERIFY(near(cell(rth.model(), 0, 1), 1000));
    QVERIFY(near(cell(rth.model(), 0, 2), th, 1e-9));

    // Back through the table: a new length and angle land on the grid exactly.
    QVERIFY(rth.model().setData(rth.model().index(0, 1), 1500.0));
    // Changing one polar value must keep the other: the length set just before is still 1500 after
    // the angle has moved. Row 0 stays the right row, as the region has a single control.
    QVERIFY(rth.model().setData(rth.model().index(0, 2), th - 10));
    QVERIFY(near(cell(rth.model(), 0, 1), 1500, 1e-6));
    QVERIFY(near(cell(rth.model(), 0, 2), th - 10, 1e-6));
    QCOMPARE(region->controlCount(), 1);
    // The scanner point turned by 10 degrees, away from ahead unless mirrored.
    const double scannerAngle = QLineF(QPointF(), region->controlPoint(0)).angle();
    // QLineF::angle() counts the same way as polar(), so the control started at 45. Taking 10 from
    // Th turns it to the right, to 55; in a flipped table the same edit turns it to the left, to
    // 35.
    QVERIFY(near(scannerAngle, flipped ? 35 : 55, 1e-6));
}

void TestControlsTable::displayRoundsAllButTh()
{
    Region region = regionWithControl(polar(1000, 45));
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    Table rth(ControlsTableModel::PolarCoordinate, region.get());
    // At 215 degrees the coordinates are X -173.648 and Y -984.808, which round to the -174 and
    // -985 expected below. Th is 45 + 215 = 260 and stays a double.
    xy.table.setRotation(215);
    rth.table.setRotation(215);
    const QVariant x = xy.model().index(0, 1).data(Qt::DisplayRole);
    const QVariant y = xy.model().index(0, 2).data(Qt::DisplayRole);
    const QVariant r = rth.model().index(0, 1).data(Qt::DisplayRole);
    const QVariant th = rth.model().index(0, 2).data(Qt::DisplayRole);
    QCOMPARE(x.userType(), int(QMetaType::Int));
    QCOMPARE(x.toInt(), -174);
    QCOMPARE(y.toInt(), -985);
    QCOMPARE(r.userType(), int(QMetaType::Int));
    QCOMPARE(th.userType(), int(QMetaType::Double));
    QVERIFY(near(th.toDouble(), 260, 1e-9));
    // A Th just below -89.9 is shown as such, never as 270 and more.
    Region low = plainRegion();
    // In table coordinates this point is X 1, Y -1000, so Th is about -89.94. It lies just beyond
    // the point where the shown angle jumps from 270 to -90.
    low->pointRef(540).setCartesian(QPointF(-1000, -1));
    low->pointRef(540).control = true;
    low->refresh();
    Table lowTable(ControlsTableModel::PolarCoordinate, low.get());
    const double lowTh = cell(lowTable.model(), 0, 2);
    QVERIFY(lowTh < -89.9 && lowTh > -90);
}

void TestControlsTable::rowsAndHeaders()
{
    Region region = frontLineRegion();
    QCOMPARE(region->controlCount(), 2);
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    ControlsTableModel &model = xy.model();
    // Two controls and, below them, the row that adds a new one. That row is labelled "+" and has
    // 0 as the edit value of its coordinates.
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(0, 0).data().toInt(), 1);
    QCOMPARE(model.index(1, 0).data().toInt(), 2);
    QCOMPARE(model.index(2, 0).data().toString(), QString("+"));
    QCOMPARE(model.index(2, 1).data(Qt::EditRole), QVariant(0));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("X [mm]"));
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(50, 0));
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
    // The same model changes its type with the region still set, and the header texts must follow.
    model.setCoordinateType(ControlsTableModel::PolarCoordinate);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("R [mm]"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Th [deg]"));

    // Without a region not even the add row is there. Asking for flags still works and gives
    // neither the editable nor the enabled flag.
    ControlsTableModel empty;
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.flags(empty.index(0, 1)), Qt::ItemIsSelectable);
}

void TestControlsTable::addRowTakesPointOutsideMinimumRange_data()
{
    QTest::addColumn<double>("minRange");
    QTest::addColumn<bool>("added");
    // The new point has X 500 and Y 0 and so lies exactly 500 mm from the centre. A minimum range
    // of 500 still takes it, while 600 refuses it.
    QTest::newRow("min 500") << 500.0 << true;
    QTest::newRow("min 600") << 600.0 << false;
}

void TestControlsTable::addRowTakesPointOutsideMinimumRange()
{
    QFETCH(double, minRange);
    QFETCH(bool, added);

    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    xy.table.setMinSensorRange(minRange);
    const int controls = region->controlCount();
    // The row after the last control is the add row. setData() returns false for it even when the
    // point was added, so success is judged by the number of controls and by the point's position.
    QVERIFY(!xy.model().setData(xy.model().index(controls, 1), 500.0));
    QCOMPARE(region->controlCount(), added ? controls + 1 : controls);
    bool found = false;
    // Searches all controls, because the new one's place in their order is not assumed. X 500 and
    // Y 0 make the scanner point (0, -500).
    for (int i = 0; i < region->controlCount(); ++i)
        found = found || nearPoint(region->controlPoint(i), QPointF(0, -500), 1e-6);
    QCOMPARE(found, added);
}

void TestControlsTable::sameValueStillMovesControl()
{
    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    const QPointF before = region->controlPoint(0);
    QSignalSpy regionChanges(region.get(), &AbstractRegionObject::regionChanged);
    QSignalSpy resets(&xy.model(), &QAbstractItemModel::modelReset);
    // Writes the value the cell already has. It must pass through the region like any other edit,
    // with one region change and one model reset, and leave the point where it was.
    QVERIFY(xy.model().setData(xy.model().index(0, 1), cell(xy.model(), 0, 1)));
    QCOMPARE(regionChanges.count(), 1);
    QCOMPARE(resets.count(), 1);
    QVERIFY(nearPoint(region->controlPoint(0), before, 1e-6));
}

void TestControlsTable::centreIsRefused()
{
    Region region = regionWithControl(QPointF(1000, 0));
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    const QVector<RegionPoint> before = region->points();
    QSignalSpy resets(&xy.model(), &QAbstractItemModel::modelReset);
    // X is 0 already: a Y of 0 puts the control on the centre.
    QVERIFY(!xy.model().setData(xy.model().index(0, 2), 0.0));
    // A refused edit must not reset the model either, since a reset would disturb the view
    // although nothing has changed.
    QCOMPARE(region->points(), before);
    QCOMPARE(resets.count(), 0);
}

void TestControlsTable::refusedEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::newRow("label column") << 0 << 0 << QVariant(5.0) << int(Qt::EditRole);
    QTest::newRow("display role") << 0 << 1 << QVariant(5.0) << int(Qt::DisplayRole);
    // The region has two controls, so rows 0 and 1 are controls, row 2 is the add row and row 3
    // does not exist.
    QTest::newRow("past the add row") << 3 << 1 << QVariant(5.0) << int(Qt::EditRole);
    QTest::newRow("text") << 0 << 1 << QVariant(QString("abc")) << int(Qt::EditRole);
    // NaN and infinity convert to double without an error, unlike the text above. They have to be
    // refused by a check of the value itself.
    QTest::newRow("nan") << 0 << 1 << QVariant(qQNaN()) << int(Qt::EditRole);
    QTest::newRow("infinity") << 0 << 2 << QVariant(qInf()) << int(Qt::EditRole);
}

void TestControlsTable::refusedEdits()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, role);

    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    const QVector<RegionPoint> before = region->points();
    QVERIFY(!xy.model().setData(xy.model().index(row, column), value, role));
    // Every point of the grid is compared, so an edit that was refused but half done would show as
    // well.
    QCOMPARE(region->points(), before);
}

void TestControlsTable::copyWritesEveryRow()
{
    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    // A rotation of 215 degrees makes the coordinates fractions, so that copying the rounded
    // display values would be noticed below.
    xy.table.setRotation(215);
    xy.table.copy();
    const QString text = QApplication::clipboard()->text();
    // The add row is copied too, as a pair of zeros.
    QVERIFY(text.endsWith("\n0\t0\n"));
    const QStringList lines = text.split('\n');
    // Two controls, the add row and the empty string that split() gives after the last line feed.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.last(), QString());
    for (int row = 0; row < 2; ++row) {
        const QStringList fields = lines.at(row).split('\t');
        QCOMPARE(fields.size(), 2);
        for (int column = 1; column <= 2; ++column) {
            // The label column is not copied, so table column 1 is field 0. The tolerance of 1e-9
            // asks for the unrounded value.
            const double value = fields.at(column - 1).toDouble();
            QVERIFY(near(value, cell(xy.model(), row, column), 1e-9));
        }
    }
    // The text pastes back to the same controls; its "0\t0" line adds nothing.
    const QPointF first = region->controlPoint(0);
    const QPointF second = region->controlPoint(1);
    // Pasted at the same rotation as copied, since the text holds table coordinates and not
    // scanner points.
    QVERIFY(xy.table.paste());
    QCOMPARE(region->controlCount(), 2);
    QVERIFY(nearPoint(region->controlPoint(0), first, 1.5));
    QVERIFY(nearPoint(region->controlPoint(1), second, 1.5));
}

void TestControlsTable::pasteReadsLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<bool>("result");

    // XY table at rotation 0: (X, Y) is the scanner point (Y, -X).
    QTest::newRow("semicolon and letters")
        << "100;200\n300,abc" << QVector<QPointF>{{200, -100}, {0, -300}} << false;
    // For the first line X 100 and Y 2000 become the scanner point (2000, -100). The following
    // rows vary line ends and separators around the same two pairs.
    QTest::newRow("tabs LF") << "100\t2000\n-300\t400\n"
                             << QVector<QPointF>{{2000, -100}, {400, 300}} << true;
    QTest::newRow("tabs CR LF") << "100\t2000\r\n-300\t400\r\n"
                                << QVector<QPointF>{{2000, -100}, {400, 300}} << true;
    // The first two fields are used and the rest of the line is ignored, even the "x" that is no
    // number, so the result stays true. Blanks around a number do no harm, and empty lines are
    // passed over.
    QTest::newRow("blanks and extra fields") << "  100 ,\t 2000 ; 7 ; x\n\n\n-300\t400"
                                             << QVector<QPointF>{{2000, -100}, {400, 300}} << true;
    // A line that does not hold two values adds no point and is not an error: the result is true
    // for "5" and for ";;" alike.
    QTest::newRow("short lines skipped") << "5\n100\t2000\n;;\n"
                                         << QVector<QPointF>{{2000, -100}} << true;
    // Such a pair is what copy() writes for the add row, so it must neither add a point nor count
    // as an error.
    QTest::newRow("zero pair skipped") << "0\t0\n100\t2000\n"
                                       << QVector<QPointF>{{2000, -100}} << true;
    // A field that is not a finite decimal number counts as 0 and makes paste() return false, but
    // its line still adds a point. Here 1e400 becomes X 0, and with Y 1000 that is the scanner
    // point (1000, 0).
    QTest::newRow("overflow") << "1e400\t1000\n100\t2000"
                              << QVector<QPointF>{{1000, 0}, {2000, -100}} << false;
    QTest::newRow("nan") << "nan\t1000\n" << QVector<QPointF>{{1000, 0}} << false;
    QTest::newRow("infinity") << "1000\tinf\n" << QVector<QPointF>{{0, -1000}} << false;
    QTest::newRow("hex") << "0x10\t1000\n" << QVector<QPointF>{{1000, 0}} << false;
}

void TestControlsTable::pasteReadsLines()
{
    QFETCH(QString, text);
    QFETCH(QVector<QPointF>, points);
    QFETCH(bool, result);

    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    setClipboard(text);
    QCOMPARE(xy.table.paste(), result);
    // A paste replaces the outline: the expected grid starts from a reset, so a control left from
    // the front line would be noticed.
    QCOMPARE(region->points(), expectedPoints(points));
}

void TestControlsTable::unusablePasteKeepsRegion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("minRange");
    QTest::addColumn<bool>("result");

    QTest::newRow("empty") << QString() << 0.0 << true;
    // A single word is a line without a second field and is skipped, so the result is true. The
    // next row has two unreadable fields and gives false, and neither changes the region.
    QTest::newRow("one word") << "abc" << 0.0 << true;
    QTest::newRow("words") << "abc\tdef\n" << 0.0 << false;
    QTest::newRow("blank lines") << "\r\n \n\t\n" << 0.0 << true;
    // The points lie about 141 and 206 mm from the centre, both inside the minimum range of 500.
    // The text reads well, so the result is true, but no point is left to use.
    QTest::newRow("inside minimum range") << "100\t100\n-200;50\n" << 500.0 << true;
}

void TestControlsTable::unusablePasteKeepsRegion()
{
    QFETCH(QString, text);
    QFETCH(double, minRange);
    QFETCH(bool, result);

    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    xy.table.setMinSensorRange(minRange);
    // The region must not be reset before the text has proved to hold a usable point. The
    // unchanged content and the missing change signal show this together.
    const QString before = region->content();
    QSignalSpy regionChanges(region.get(), &AbstractRegionObject::regionChanged);
    setClipboard(text);
    QCOMPARE(xy.table.paste(), result);
    QCOMPARE(region->content(), before);
    QCOMPARE(regionChanges.count(), 0);
}

void TestControlsTable::pasteIgnoresLocale()
{
    const QLocale saved;
    // German writes decimals with a comma, which separates fields in pasted text. "1.5" must still
    // read as one and a half and not fail or become 15.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    setClipboard("1.5\t1000\n");
    const bool pasted = xy.table.paste();
    // Restored before the checks, because a failed check returns at once and would leave the later
    // tests with the German locale.
    QLocale::setDefault(saved);
    QVERIFY(pasted);
    QCOMPARE(region->points(), expectedPoints({QPointF(1000, -1.5)}));
}

void TestControlsTable::oversizedPastesChangeNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<bool>("result");

    QString fullGrid;
    // Writes 1081 lines, one for each grid point, with X from 1 to 1081 and Y 2000, so no pair
    // occurs twice.
    for (int i = 0; i < 1081; ++i)
        fullGrid += QStringLiteral("%1\t%2\n").arg(i + 1).arg(2000);
    QTest::newRow("as many points as the grid") << fullGrid << true << true;
    // The 1082nd point is one too many. The whole paste is refused and not cut to the first 1081.
    QTest::newRow("one point more") << fullGrid + "5000\t5000\n" << false << false;
    // Ten characters repeated 1024 * 1024 times. Although the points are all the same, their
    // number counts, and the region stays as it was.
    QTest::newRow("10 MB of points")
        << QString("1000\t1000\n").repeated(1024 * 1024) << false << false;
    QString noise(10 * 1024 * 1024, QChar());
    // A simple generator with a fixed start value gives the same noise in each run. The unsigned
    // arithmetic wraps at 32 bits, and the upper 16 bits are used because the low bits of such a
    // generator repeat after short periods.
    quint32 state = 12345;
    for (QChar &c : noise) {
        state = state * 1103515245u + 12345u;
        c = QChar(ushort(state >> 16));
    }
    QTest::newRow("10 MB of noise") << noise << false << false;
}

void TestControlsTable::oversizedPastesChangeNothing()
{
    QFETCH(QString, text);
    QFETCH(bool, changes);
    QFETCH(bool, result);

    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    const QString before = region->content();
    setClipboard(text);
    QCOMPARE(xy.table.paste(), result);
    QCOMPARE(region->content() != before, changes);
}

void TestControlsTable::pasteIsOneChange()
{
    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    QSignalSpy aboutToReset(&xy.model(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy resets(&xy.model(), &QAbstractItemModel::modelReset);
    QSignalSpy regionChanges(region.get(), &AbstractRegionObject::regionChanged);
    // Three lines with three points. Resetting the region and adding them one by one must still
    // reach listeners as a single change, or the table would be rebuilt for every point.
    setClipboard("100\t2000\n-300\t400\n-900\t900\n");
    QVERIFY(xy.table.paste());
    QCOMPARE(aboutToReset.count(), 1);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(regionChanges.count(), 1);
    QCOMPARE(region->controlCount(), 3);
}

void TestControlsTable::spinBoxRanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("decimals");

    const int xy = ControlsTableModel::CartesianCoordinate;
    const int rth = ControlsTableModel::PolarCoordinate;
    // X and Y run from minus to plus the maximum, whereas R starts at 0 and has no decimals.
    QTest::newRow("X") << xy << 1 << 8000.0 << -8000.0 << 8000.0 << 4;
    QTest::newRow("Y") << xy << 2 << 8000.0 << -8000.0 << 8000.0 << 4;
    QTest::newRow("R") << rth << 1 << 8000.0 << 0.0 << 8000.0 << 0;
    // An angle does not depend on the maximum range; its limits stay just short of a full turn
    // either way.
    QTest::newRow("Th") << rth << 2 << 8000.0 << -359.9999 << 359.9999 << 4;
    // A maximum of 0 means no limit has been set, and 32767 takes its place. The negative maximum
    // in the next row is treated the same way.
    QTest::newRow("X without limit") << xy << 1 << 0.0 << -32767.0 << 32767.0 << 4;
    QTest::newRow("R with negative limit") << rth << 1 << -5.0 << 0.0 << 32767.0 << 0;
}

void TestControlsTable::spinBoxRanges()
{
    QFETCH(int, type);
    QFETCH(int, column);
    QFETCH(double, maximum);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, decimals);

    Region region = frontLineRegion();
    Table table(ControlsTableModel::CoordinateType(type), region.get());
    SpinBoxDelegate *delegate = table.table.spinBoxDelegate();
    // Set after the table has its region, because setting a region also passes that region's range
    // to the delegate and would overwrite this value.
    delegate->setMaximum(maximum);
    // Declared before the editor, so that the editor is deleted first and leaves its parent. In
    // the other order the parent would delete the child and the unique_ptr would delete it again.
    QWidget parent;
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(&parent, QStyleOptionViewItem(), table.model().index(0, column)));
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor.get());
    QVERIFY(spinBox);
    QCOMPARE(spinBox->minimum(), low);
    QCOMPARE(spinBox->maximum(), high);
    QCOMPARE(spinBox->decimals(), decimals);

    // The editor shows the unrounded value and writes back through the model.
    delegate->setEditorData(spinBox, table.model().index(0, column));
    QVERIFY(near(spinBox->value(), cell(table.model(), 0, column), 1e-4));
}

void TestControlsTable::delegateFollowsRegionRanges()
{
    Region region = frontLineRegion();
    // These ranges are set before the table knows the region, so they must be read when the region
    // is handed over. The change to 7000 further down has to arrive by signal.
    region->setMaxRange(6000);
    region->setMinRange(50);
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    SpinBoxDelegate *delegate = xy.table.spinBoxDelegate();
    QCOMPARE(delegate->maximum(), 6000.0);
    QCOMPARE(delegate->minimum(), 50.0);
    region->setMaxRange(7000);
    QCOMPARE(delegate->maximum(), 7000.0);
    // A table left by its region no longer follows it.
    Region other = frontLineRegion();
    xy.table.setRegion(other.get());
    // The old region changes after the table has moved on; the delegate must keep the maximum of
    // the new one.
    region->setMaxRange(9000);
    QCOMPARE(delegate->maximum(), other->maxRange());
}

void TestControlsTable::currentRowSurvivesReset()
{
    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    QSignalSpy activated(&xy.table, &ControlsTable::cellActivated);
    xy.table.setCurrentIndex(xy.model().index(1, 2));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.last(), (QVariantList{1, 2}));
    // The point lies to the left and slightly behind, away from the front line, and becomes a
    // third control. The model resets, which clears a view's current index, so the table has to
    // set it again: the row comes back as 1, the column as 0.
    region->addPoint(polar(3000, -100));
    QCOMPARE(region->controlCount(), 3);
    QCOMPARE(xy.table.currentIndex().row(), 1);
    QCOMPARE(xy.table.currentIndex().column(), 0);
    // An edit through the table keeps it too.
    QVERIFY(xy.model().setData(xy.model().index(0, 1), cell(xy.model(), 0, 1) + 100));
    QCOMPARE(xy.table.currentIndex().row(), 1);
}

void TestControlsTable::regionDestroyedEmptiesTable()
{
    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    QCOMPARE(xy.model().rowCount(), 3);
    // The region is destroyed while the table still refers to it. The rows, the add row included,
    // must be gone and the table's region must be null.
    region.reset();
    QCOMPARE(xy.model().rowCount(), 0);
    QVERIFY(!xy.table.region());
    setClipboard("100\t2000\n");
    // With no region paste() still returns true, as it does for other readable text that adds no
    // point. An edit in contrast is refused.
    QVERIFY(xy.table.paste());
    QVERIFY(!xy.model().setData(xy.model().index(0, 1), 5.0));
}

void TestControlsTable::frameChangesRepaintCoordinates_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rotation") << "rotation";
    QTest::newRow("flip") << "flip";
    QTest::newRow("coordinate type") << "type";
}

void TestControlsTable::frameChangesRepaintCoordinates()
{
    QFETCH(QString, change);

    Region region = frontLineRegion();
    ControlsTableModel model;
    model.setRegion(region.get());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Makes the change named by the data row. It is called twice with the same value, and the
    // second call must not announce anything.
    const auto apply = [&] {
        if (change == "rotation")
            model.setRotation(90);
        else if (change == "flip")
            model.setFlipped(true);
        else
            model.setCoordinateType(ControlsTableModel::PolarCoordinate);
    };
    apply();
    QCOMPARE(changed.count(), 1);
    // The changed block runs from (0, 1) to (2, 2): both coordinate columns over two controls and
    // the add row. The label column is left out, as its texts do not depend on the frame.
    QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 1));
    QCOMPARE(changed.first().at(1).toModelIndex(), model.index(2, 2));
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{Qt::DisplayRole});
    apply();
    QCOMPARE(changed.count(), 1);
    // A new frame alters what is shown but not the rows, so data changes are enough and the view
    // keeps its current cell.
    QCOMPARE(resets.count(), 0);

    QSignalSpy minRange(&model, &ControlsTableModel::minSensorRangeChanged);
    model.setMinSensorRange(300);
    // The repeated value is not announced again. As the minimum range alters no shown coordinate,
    // the count of data changes stays at 1 too.
    model.setMinSensorRange(300);
    QCOMPARE(minRange.count(), 1);
    QCOMPARE(changed.count(), 1);
}

void TestControlsTable::clearRestoresDefaultPoints()
{
    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    QSignalSpy resets(&xy.model(), &QAbstractItemModel::modelReset);
    xy.model().clear();
    QCOMPARE(resets.count(), 1);
    // Clearing leaves the grid as it is after a reset with nothing added. No control is left, so
    // the add row is the one remaining row.
    QCOMPARE(region->points(), expectedPoints({}));
    QCOMPARE(xy.model().rowCount(), 1);
    ControlsTableModel empty;
    QSignalSpy emptyResets(&empty, &QAbstractItemModel::modelReset);
    // A model without a region has nothing to clear but still announces one reset.
    empty.clear();
    QCOMPARE(emptyResets.count(), 1);
}

void TestControlsTable::editorWritesThroughModel()
{
    Region region = regionWithControl(QPointF(1000, 0));
    Table rth(ControlsTableModel::PolarCoordinate, region.get());
    SpinBoxDelegate *delegate = rth.table.spinBoxDelegate();
    QWidget parent;
    const QModelIndex rIndex = rth.model().index(0, 1);
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(&parent, QStyleOptionViewItem(), rIndex));
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor.get());
    QVERIFY(spinBox);
    spinBox->setValue(2500);
    // Only R is written. Th stays at 90, straight ahead, so the control moves outward from (1000,
    // 0) to (2500, 0).
    delegate->setModelData(spinBox, &rth.model(), rIndex);
    QVERIFY(nearPoint(region->controlPoint(0), QPointF(2500, 0), 1e-6));
    QStyleOptionViewItem option;
    // An arbitrary cell rectangle; the editor must fill exactly this.
    option.rect = QRect(3, 4, 50, 20);
    delegate->updateEditorGeometry(spinBox, option, rIndex);
    QCOMPARE(spinBox->geometry(), option.rect);
}

void TestControlsTable::keysAreRelayed()
{
    Region region = frontLineRegion();
    Table xy(ControlsTableModel::CartesianCoordinate, region.get());
    QSignalSpy keys(&xy.table, &ControlsTable::keyPressed);
    // The key goes straight to the table, which needs no window on screen for this, and must come
    // out once as a signal that carries the key.
    QTest::keyClick(&xy.table, Qt::Key_Delete);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys.first().first().value<Qt::Key>(), Qt::Key_Delete);
}

ZW_TEST_MAIN(TestControlsTable)
#include "tst_controlstable.moc"
