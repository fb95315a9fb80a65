/*
 * Checks the detection log from a stored entry to the drawn page. Entries built by detection() are
 * first formatted by DetectionLogModel, then sent through DetectionLogView, whose selectLog()
 * highlights a row and announces the entry by currentLogChanged, and lastly followed through
 * DetectionLogReportWidget to the shown area and the markers of DetectionItemPlotter. Two limits
 * recur: a protection with its output on, or with a distance above 20000, shows neither a distance
 * nor a marker. The page keeps local copies of the areas in its AreaTableModel, which several
 * tests compare with the source list.
 */
#include "areaobject.h"
#include "areatablemodel.h"
#include "areaview.h"
#include "detectionitemplotter.h"
#include "detectionlogmodel.h"
#include "detectionlogreportwidget.h"
#include "detectionlogview.h"
#include "regionobject.h"
#include "regionview.h"
#include "safetysensor.h"
#include "sourceconfiguration.h"
#include "support_scangeometry.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A fixed read time keeps the timestamp texts the same on every run.
const QDateTime ReadTime(QDate(2026, 12, 14), QTime(10, 0, 0));

// A detection of area `area` with protection i's output, distance and step
// at index i.
DetectionLogData detection(int area, const QList<bool> &on, const QList<long> &distances,
                           const QList<int> &steps, qint64 elapsed = 0)
{
    DetectionLogData log;
    log.areaNumber = area;
    // Only the indices given get a key. A list shorter than the protection count leaves keys
    // missing, which the rows with empty lists depend on.
    for (int i = 0; i < on.size(); ++i)
        log.ioFlags.insert(i, on.at(i));
    for (int i = 0; i < distances.size(); ++i)
        log.minDistances.insert(i, distances.at(i));
    for (int i = 0; i < steps.size(); ++i)
        log.steps.insert(i, steps.at(i));
    // Counted in seconds back from the read time: 90 turns 10:00:00 into 09:58:30 in the timestamp
    // cell.
    log.timestamp = elapsed;
    log.readTime = ReadTime;
    return log;
}

// A graphics item keeps its own visibility, so this works on a page that was never shown on
// screen.
bool markerShown(const DetectionLogReportWidget &page, int index)
{
    return page.plotter().marker(index)->isVisible();
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, with
// fresh local objects each time.
class TestDetectionLog : public QObject
{
    Q_OBJECT

private slots:
    void cells_data();
    void cells();
    void emptyModel();
    void modelShape();
    void highlightAndStripes();
    void selectZeroesHiddenDistances();
    void markers_data();
    void markers();
    void markerBeyondIndexIgnored();
    void pageEmptyLog();
    void pageMarkers_data();
    void pageMarkers();
    void noSensorKeepsMarkers();
    void referenceAreaCopy();
    void badEntries();
    void newerAreaListReplacesOlder();
    void areasReadWhenAnEntryShowsThem();
    void canvasBuiltOnFirstUse();
};

// The expected texts follow the model's columns: log, IO, distance, step, timestamp. They are
// compared exactly, so leading and trailing blanks count; the first step line ends in two blanks,
// the later ones in one.
void TestDetectionLog::cells_data()
{
    QTest::addColumn<DetectionLogData>("log");
    QTest::addColumn<int>("protections");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("one protection off")
        << detection(3, {false}, {1500}, {540}, 90) << 1
        << QStringList{" Log2", " Area: 3\n Protection 1: OFF ", " Protection 1: 1500 [mm] ",
                       " Protection 1: 540  ", " 2026/12/14 09:58:30"};
    QTest::newRow("output on hides its values")
        << detection(1, {true}, {1500}, {540}) << 1
        << QStringList{" Log2", " Area: 1\n Protection 1: ON ", " Protection 1: -- [mm] ",
                       " Protection 1: --  ", " 2026/12/14 10:00:00"};
    QTest::newRow("20000 shown") << detection(1, {false}, {20000}, {5}) << 1
                                 << QStringList{" Log2", " Area: 1\n Protection 1: OFF ",
                                                " Protection 1: 20000 [mm] ", " Protection 1: 5  ",
                                                " 2026/12/14 10:00:00"};
    // One past the limit only the distance becomes "--". The step is still printed, unlike the
    // case with the output on, where both are hidden.
    QTest::newRow("20001 not shown")
        << detection(1, {false}, {20001}, {5}) << 1
        << QStringList{" Log2", " Area: 1\n Protection 1: OFF ", " Protection 1: -- [mm] ",
                       " Protection 1: 5  ", " 2026/12/14 10:00:00"};
    QTest::newRow("two protections")
        << detection(2, {false, true}, {800, 900}, {10, 20}) << 2
        << QStringList{" Log2", " Area: 2\n Protection 1: OFF \n Protection 2: ON ",
                       " Protection 1: 800 [mm] \n Protection 2: -- [mm] ",
                       " Protection 1: 10  \n Protection 2: -- ", " 2026/12/14 10:00:00"};
    QTest::newRow("missing entries count as off and 0")
        << detection(0, {}, {}, {}) << 3
        << QStringList{
               " Log2", " Area: 0\n Protection 1: OFF \n Protection 2: OFF \n Protection 3: OFF ",
               " Protection 1: 0 [mm] \n Protection 2: 0 [mm] \n Protection 3: 0 [mm] ",
               " Protection 1: 0  \n Protection 2: 0 \n Protection 3: 0 ", " 2026/12/14 10:00:00"};
    // Nine protections are cut to five lines, the number of markers the plotter has. Negative
    // numbers are within the distance limit and are printed as they are.
    QTest::newRow("negative distance, counts past five")
        << detection(-1, {false}, {-40}, {-3}) << 9
        << QStringList{
               " Log2",
               " Area: -1\n Protection 1: OFF \n Protection 2: OFF \n Protection 3: OFF "
               "\n Protection 4: OFF \n Protection 5: OFF ",
               " Protection 1: -40 [mm] \n Protection 2: 0 [mm] \n Protection 3: 0 [mm] "
               "\n Protection 4: 0 [mm] \n Protection 5: 0 [mm] ",
               " Protection 1: -3  \n Protection 2: 0 \n Protection 3: 0 \n Protection 4: 0 "
               "\n Protection 5: 0 ",
               " 2026/12/14 10:00:00"};
}

void TestDetectionLog::cells()
{
    QFETCH(DetectionLogData, log);
    QFETCH(int, protections);
    QFETCH(QStringList, texts);
    // The static function formats an entry without a model. The 2 is the number printed after
    // "Log", already counted from one.
    QCOMPARE(DetectionLogModel::cellTexts(log, 2, protections, QStringLiteral(" ")), texts);
}

void TestDetectionLog::emptyModel()
{
    DetectionLogModel model;
    // The tester checks the model's structure and its signals as it changes and reports a breach
    // as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // An empty log still has one row with one cell, which carries the message. Code that counts
    // rows must not take that row for an entry.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("No detection logs"));
    QCOMPARE(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Details"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
}

void TestDetectionLog::modelShape()
{
    DetectionLogModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // The second entry has no protections at all and still has to fill a row of its own.
    model.setDetectionDataLogs({detection(1, {false}, {100}, {1}), detection(2, {}, {}, {})});
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 5);
    QStringList headers;
    for (int i = 0; i < 5; ++i)
        headers << model.headerData(i, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Log", "IO", "Min distance", "Step", "Timestamp"}));
    // Rows are numbered from one in the header and in the first column, while model indexes start
    // at zero.
    QCOMPARE(model.headerData(1, Qt::Vertical).toInt(), 2);
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral(" Log2"));
    QCOMPARE(model.index(0, 2).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    // The count applies when the cells are next drawn, without a reset.
    model.setProtectionCount(2);
    QCOMPARE(resets.count(), 1);
    // Two line breaks mean three lines: the area and two protections. The entry has data for only
    // one protection, and the other counts as off.
    QCOMPARE(model.index(0, 1).data().toString().count('\n'), 2);
    model.setDualProtectEnabled(true);
    model.setReferenceMonitorEnabled(true);
    model.clear();
    // The second reset comes from clear() alone, so switching the two flags on did not reset the
    // model. clear() also turns both flags off again.
    QCOMPARE(resets.count(), 2);
    QVERIFY(!model.isDualProtectEnabled());
    QVERIFY(!model.isReferenceMonitorEnabled());
    QCOMPARE(model.rowCount(), 1);
}

void TestDetectionLog::highlightAndStripes()
{
    DetectionLogModel model;
    model.setDetectionDataLogs(
        {detection(1, {}, {}, {}), detection(1, {}, {}, {}), detection(1, {}, {}, {})});
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Three rows show the order of precedence: row 0 is plain, row 1 has the grey stripe and row 2
    // the highlight.
    model.setHighlightedRow(2);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().at(0).toModelIndex(), model.index(0, 0));
    // The change spans the whole table, from the first cell to the last of three rows and five
    // columns, so a row that loses the highlight is repainted as well.
    QCOMPARE(changes.first().at(1).toModelIndex(), model.index(2, 4));
    QCOMPARE(changes.first().at(2).value<QVector<int>>(), QVector<int>{Qt::BackgroundRole});
    QVERIFY(!model.index(0, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(model.index(1, 3).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(245, 245, 245));
    QCOMPARE(model.index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(Qt::blue).lighter(180));
    // The highlight survives a clear.
    model.clear();
    QCOMPARE(model.highlightedRow(), 2);
}

void TestDetectionLog::selectZeroesHiddenDistances()
{
    DetectionLogView view;
    // Each protection tests one rule. The first is off but at 20001, so its distance becomes 0;
    // the second has its output on, so 500 becomes 0; the third is off at exactly 20000 and keeps
    // its value. The steps are passed on as they were.
    view.setDetectionDataLogs({detection(4, {false, true, false}, {20001, 500, 20000}, {1, 2, 3})});
    view.setDualProtectEnabled(true);
    QSignalSpy spy(&view, &DetectionLogView::currentLogChanged);
    view.selectLog(0);
    QCOMPARE(spy.count(), 1);
    const DetectionLogData shown = spy.first().first().value<DetectionLogData>();
    QCOMPARE(shown.areaNumber, 4);
    // The announced entry takes this flag from the view's setting, as detection() never sets it.
    QVERIFY(shown.dualProtection);
    QVERIFY(!shown.referenceMonitor);
    QCOMPARE(shown.minDistances.value(0), 0L);
    QCOMPARE(shown.minDistances.value(1), 0L);
    QCOMPARE(shown.minDistances.value(2), 20000L);
    QCOMPARE(shown.steps.value(2), 3);
    QCOMPARE(view.detectionModel()->highlightedRow(), 0);
    // A row past the entries gives an empty entry.
    view.selectLog(7);
    // The last announcement before this one carried area 4, so reading 0 here proves that a signal
    // was sent for the missing row too.
    QCOMPARE(spy.last().first().value<DetectionLogData>().areaNumber, 0);
    // Clicking a row announces it.
    view.setCurrentIndex(view.model()->index(0, 2));
    QCOMPARE(spy.last().first().value<DetectionLogData>().areaNumber, 4);
}

// The circle's radius is 100 + 50 * index. For index 4 it is 300 and the point (600, 800) lies
// 1000 from the origin, so the line is 700 long and ends at (420, 560). For index 2 it is 200,
// more than the distance of 150, so the origin is inside the circle and no line is drawn.
void TestDetectionLog::markers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("line");
    QTest::newRow("first, far") << 0 << QPointF(0, 1000) << true;
    QTest::newRow("last, far") << 4 << QPointF(600, 800) << true;
    QTest::newRow("inside its circle") << 2 << QPointF(0, 150) << false;
}

void TestDetectionLog::markers()
{
    QFETCH(int, index);
    QFETCH(QPointF, point);
    QFETCH(bool, line);
    DetectionItemPlotter plotter;
    QCOMPARE(plotter.group()->zValue(), 8.0);
    // The values fall from 7 for index 0 to 3 for index 4, so the smaller circles lie on top of
    // the larger ones.
    QCOMPARE(plotter.marker(index)->zValue(), 7.0 - index);
    plotter.setPoint(point, index);
    QGraphicsPathItem *marker = plotter.marker(index);
    QVERIFY(marker->isVisible());
    const double r = 100.0 + 50.0 * index;
    QPainterPath circle;
    circle.addEllipse(point, r, r);
    const QPainterPath path = marker->path();
    // A line adds two path elements, the move to the origin and the line to its end. They come
    // after the circle's elements, which is why the checks below start at circle.elementCount().
    QCOMPARE(path.elementCount(), circle.elementCount() + (line ? 2 : 0));
    if (line) {
        // From the origin to where the circle meets the way to the point.
        QCOMPARE(QPointF(path.elementAt(circle.elementCount())), QPointF(0, 0));
        const QPointF end = path.elementAt(circle.elementCount() + 1);
        QVERIFY(qAbs(QLineF(end, point).length() - r) < 1e-9);
        // The line's length plus the radius equals the distance to the point only if the end lies
        // on the straight way there.
        QVERIFY(
            qAbs(QLineF(QPointF(0, 0), end).length() + r - QLineF(QPointF(0, 0), point).length())
            < 1e-9);
    }
    // A point that differs from the origin only by rounding counts as no point and hides a marker
    // that was visible until then.
    plotter.setPoint(QPointF(1e-13, -1e-13), index);
    QVERIFY(!marker->isVisible());
}

void TestDetectionLog::markerBeyondIndexIgnored()
{
    DetectionItemPlotter plotter;
    // Markers run from 0 to 4, so 5 and -1 are the nearest indices outside on each side.
    plotter.setPoint(QPointF(100, 100), 5);
    plotter.setPoint(QPointF(100, 100), -1);
    for (int i = 0; i < DetectionItemPlotter::MarkerCount; ++i)
        QVERIFY(!plotter.marker(i)->isVisible());
    QCOMPARE(plotter.marker(5), nullptr);
}

void TestDetectionLog::pageEmptyLog()
{
    DetectionLogReportWidget page;
    // The page has to be shown first. A child of a hidden window reports isVisible() as false
    // anyway, and the check on the plot would then pass without setAreaVisible(false).
    page.show();
    page.setAreaVisible(false);
    QVERIFY(!page.plot()->isVisible());
    QCOMPARE(page.view()->model()->rowCount(), 1);
    QVERIFY(page.view()->verticalHeader()->isHidden());
    page.setUpdateTimeText(QStringLiteral("Update time: x"));
    QCOMPARE(page.updateTimeText(), QStringLiteral("Update time: x"));
}

void TestDetectionLog::pageMarkers_data()
{
    QTest::addColumn<DetectionLogData>("log");
    QTest::addColumn<int>("protections");
    QTest::addColumn<QList<bool>>("shown");
    QTest::newRow("off, near") << detection(1, {false}, {1000}, {540}) << 1
                               << QList<bool>{true, false, false, false, false};
    QTest::newRow("on") << detection(1, {true}, {1000}, {540}) << 1
                        << QList<bool>{false, false, false, false, false};
    QTest::newRow("20001") << detection(1, {false}, {20001}, {540}) << 1
                           << QList<bool>{false, false, false, false, false};
    QTest::newRow("20000") << detection(1, {false}, {20000}, {540}) << 1
                           << QList<bool>{true, false, false, false, false};
    // The entry has data for three protections, but the page's protection count of 2 decides how
    // many markers appear.
    QTest::newRow("two protections")
        << detection(1, {false, false, false}, {1000, 1200, 1300}, {100, 200, 300}) << 2
        << QList<bool>{true, true, false, false, false};
    // Steps far below and above the scan do not hide a marker; only the output, the distance and
    // the protection count do in these rows.
    QTest::newRow("steps off the field") << detection(1, {false, false}, {1000, 1200}, {-50, 99999})
                                         << 2 << QList<bool>{true, true, false, false, false};
}

void TestDetectionLog::pageMarkers()
{
    QFETCH(DetectionLogData, log);
    QFETCH(int, protections);
    QFETCH(QList<bool>, shown);
    SafetySensor sensor;
    describeScanner(sensor);
    // Without a usable scan geometry markers could stay hidden for another reason, and the rows
    // that expect none would pass without testing anything.
    QVERIFY(sensor.scanGeometry().isValid());
    DetectionLogReportWidget page;
    page.setSensor(&sensor);
    page.setProtectionCount(protections);
    page.setDetectionDataLogs({log});
    // Setting the log alone is not what is tested here: selecting the entry makes the page place
    // its markers.
    page.view()->selectLog(0);
    QList<bool> visible;
    for (int i = 0; i < DetectionItemPlotter::MarkerCount; ++i)
        visible << markerShown(page, i);
    QCOMPARE(visible, shown);
}

// The shown area follows the selected entry even when the page has no sensor, while the markers
// stay hidden, although both entries are off and near enough to be drawn.
void TestDetectionLog::noSensorKeepsMarkers()
{
    SourceConfiguration source;
    DetectionLogReportWidget page;
    page.areaModel()->setRegionCount(SourceConfiguration::RegionSlots);
    page.setAllAreas(source.areas());
    page.setDetectionDataLogs(
        {detection(1, {false}, {1000}, {540}), detection(2, {false}, {3000}, {100})});
    page.view()->selectLog(0);
    // The entry's area number is the row in the area model, and the page shows that row's local
    // copy, not the object from the source list.
    QCOMPARE(page.shownArea(), page.areaModel()->localArea(1));
    page.view()->selectLog(1);
    QCOMPARE(page.shownArea(), page.areaModel()->localArea(2));
    // Rules out that the comparison above held only because both sides were null.
    QVERIFY(page.shownArea());
    for (int i = 0; i < DetectionItemPlotter::MarkerCount; ++i)
        QVERIFY(!markerShown(page, i));
    AreaView *view = page.areaView();
    // The area view and its editors draw on the page's own canvas and show the page's area, so
    // there is one plot to keep up to date.
    QCOMPARE(view->plotter(), page.plot());
    QCOMPARE(view->area(), page.shownArea());
    QVERIFY(view->editor(0, 0));
    QCOMPARE(view->editor(0, 0)->plotAreaForm(), page.plot());
}

// Local area 0 can be replaced for a time by the scanner's copy, with the local content put aside.
// The test follows that content as text through selecting area 0, leaving it, switching monitoring
// off and setting a new list.
void TestDetectionLog::referenceAreaCopy()
{
    SourceConfiguration source;
    DetectionLogReportWidget page;
    page.areaModel()->setRegionCount(SourceConfiguration::RegionSlots);
    page.setAllAreas(source.areas());
    page.setSensorSettings(source.settings());
    AreaTableModel *model = page.areaModel();
    const QString local = model->localAreaContent(0);
    // The local area must have regions that the scanner's copy lacks, or the comparison after the
    // swap could not tell them apart.
    QVERIFY(model->localArea(0)->regionCount(2) > 0);
    // The scanner's copy of the reference area (never read here) has no
    // reference region.
    page.setReferenceMonitorEnabled(true);
    page.setDetectionDataLogs(
        {detection(0, {false}, {1000}, {540}), detection(3, {false}, {1000}, {540})});
    page.view()->selectLog(0);
    QVERIFY(model->localAreaContent(0) != local);
    // The swap happens inside the model: the page still shows localArea(0), whose content is now
    // the scanner's.
    QCOMPARE(page.shownArea(), model->localArea(0));
    page.view()->selectLog(1);
    // Selecting an entry of another area puts the local content back unchanged.
    QCOMPARE(model->localAreaContent(0), local);
    // Without reference monitoring the local copy stays.
    page.setReferenceMonitorEnabled(false);
    page.view()->selectLog(0);
    QCOMPARE(model->localAreaContent(0), local);

    // A copy put aside belongs to its list: a new list's reference area is
    // not overwritten with it.
    page.setReferenceMonitorEnabled(true);
    page.view()->selectLog(0);
    QVERIFY(model->localAreaContent(0) != local);
    auto areas = source.areas();
    // The new list has to differ from the first one. With equal content, wrongly restoring the old
    // copy would go unnoticed in the last check.
    areas[0]->regionObject(RegionType::ReferenceRegion, 0)->setTolerance(250);
    page.setAllAreas(areas);
    // Taken while the old local content may still be put aside. Leaving area 0 below must keep
    // this text and not bring back the one from the first list.
    const QString renewed = model->localAreaContent(0);
    QVERIFY(renewed != local);
    page.view()->selectLog(1);
    QCOMPARE(model->localAreaContent(0), renewed);
}

// Mostly a test of getting through without a crash: area numbers outside the list, extreme
// distances and steps, and more protections than there are markers.
void TestDetectionLog::badEntries()
{
    SafetySensor sensor;
    describeScanner(sensor);
    SourceConfiguration source;
    DetectionLogReportWidget page;
    page.setSensor(&sensor);
    page.setAllAreas(source.areas());
    page.setProtectionCount(8);
    QVector<DetectionLogData> logs;
    for (int area : {0, -1, 3, 500})
        logs << detection(area, {false, true}, {-100, LONG_MAX}, {-1, INT_MAX});
    page.setDetectionDataLogs(logs);
    // Runs from one row before the first entry to one row after the last, so both kinds of missing
    // row are selected too.
    for (int row = -1; row <= logs.size(); ++row)
        page.view()->selectLog(row);
    // Given straight to the page, the entry skips the zeroing done by the view, so LONG_MAX
    // arrives as it is. Area 500 is not in the list, which leaves no area shown.
    page.updateDetectionLogArea(detection(500, {false}, {LONG_MAX}, {INT_MIN}));
    QVERIFY(!page.shownArea());
    page.clear();
    // After clear() the only row is the message row, and selecting it must not be taken for
    // selecting an entry.
    page.view()->selectLog(0);
    QCOMPARE(page.view()->model()->rowCount(), 1);
}

void TestDetectionLog::newerAreaListReplacesOlder()
{
    SourceConfiguration source;
    const auto areas = source.areas();
    DetectionLogReportWidget page;
    page.areaModel()->setRegionCount(SourceConfiguration::RegionSlots);
    page.setAllAreas(areas);
    page.setDetectionDataLogs({detection(2, {false}, {1000}, {540})});
    // Area 2 is on show when the shorter list arrives, so the row in use is one that the new list
    // no longer has.
    page.view()->selectLog(0);
    QVERIFY(page.shownArea());
    // A shorter list with another area 1.
    auto shorter = areas.mid(0, 2);
    // The list now holds areas 0 and 2 at positions 0 and 1. An entry for area 1 must therefore
    // show the comment of area 2, since the position in the list decides and not the area's own
    // text.
    shorter[1] = areas.at(2);
    page.setAllAreas(shorter);
    QCOMPARE(page.areaModel()->rowCount(), 2);
    page.setDetectionDataLogs({detection(1, {false}, {1000}, {540})});
    page.view()->selectLog(0);
    QCOMPARE(page.shownArea()->comment(), QStringLiteral("Area 2 of the press"));
}

void TestDetectionLog::areasReadWhenAnEntryShowsThem()
{
    SourceConfiguration source;
    const auto areas = source.areas();
    DetectionLogReportWidget page;
    AreaTableModel *model = page.areaModel();
    model->setRegionCount(SourceConfiguration::RegionSlots);
    page.setAllAreas(areas);
    // Every area has its row from the start; only the content is filled in later. A row count
    // therefore says nothing about what has been read.
    QCOMPARE(model->rowCount(), areas.size());
    // The comment serves as a probe: a row that has not been read yet still has the default one.
    const auto comment = [model](int row) {
        return model->localArea(row)->comment();
    };
    // The reference area is read at once: it is every entry's background.
    QCOMPARE(model->localArea(0)->regionCount(-1), areas.at(0)->regionCount(-1));
    for (int row = 1; row < areas.size(); ++row)
        QCOMPARE(comment(row), QString());
    page.setDetectionDataLogs({detection(2, {false}, {1000}, {540})});
    page.view()->selectLog(0);
    QCOMPARE(comment(2), QStringLiteral("Area 2 of the press"));
    QCOMPARE(model->localArea(2)->regionCount(-1), areas.at(2)->regionCount(-1));
    QCOMPARE(page.shownArea(), model->localArea(2));
    // Selecting area 2 read that row alone, so area 1 is still waiting.
    QCOMPARE(comment(1), QString());
}

void TestDetectionLog::canvasBuiltOnFirstUse()
{
    SourceConfiguration source;
    SafetySensor sensor;
    describeScanner(sensor);
    // Held by pointer so that the test can destroy the page at a chosen moment, while the sensor
    // and the source still exist.
    auto page = std::make_unique<DetectionLogReportWidget>();
    page->setSensor(&sensor);
    page->setSensorSettings(source.settings());
    page->setAllAreas(source.areas());
    page->setProtectionCount(1);
    page->setSensorRotation(90);
    page->setAreaVisible(false);
    page->setDetectionDataLogs({detection(2, {false}, {1500}, {540})});
    // Everything that draws waits for the canvas.
    QVERIFY(!page->isCanvasBuilt());
    // findChild() only looks. Calling areaModel() would disturb the check, because on a fresh page
    // it already returns a usable model, as the other tests rely on.
    QVERIFY(!page->findChild<PlotAreaForm *>());
    QVERIFY(!page->findChild<AreaTableModel *>());
    // The first entry to show builds it and runs what waited, in order.
    page->view()->selectLog(0);
    QVERIFY(page->isCanvasBuilt());
    // The rotation was set before there was a plot, so finding it here shows that the waiting
    // calls were applied.
    QCOMPARE(page->plot()->sensorRotation(), 90.0);
    // isHidden() is asked because the page itself is never shown: isVisible() would be false with
    // or without the earlier setAreaVisible(false).
    QVERIFY(page->plot()->isHidden());
    QCOMPARE(page->areaModel()->rowCount(), source.areas().size());
    QCOMPARE(page->shownArea(), page->areaModel()->localArea(2));
    // Needs the sensor, the protection count and the entry together, with the output off and 1500
    // below the limit, so it fails if one of the waiting calls for them was lost.
    QVERIFY(page->plotter().marker(0)->isVisible());
    // Built, the page takes calls at once; it then goes with its canvas and
    // the area it shows.
    page->setAreaVisible(true);
    QVERIFY(!page->plot()->isHidden());
    page.reset();
}

// The include that follows brings in the meta-object code, needed here because the Q_OBJECT class
// is defined in a source file, and it must come after the class.
ZW_TEST_MAIN(TestDetectionLog)
#include "tst_detectionlog.moc"
