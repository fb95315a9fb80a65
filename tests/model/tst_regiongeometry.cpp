/*
 * Exercises the region strategies that createRegionType makes, on grids of rays that each hold an
 * angle, a distance, a point and a vertex mark. Shapes are added to or removed from a grid, and
 * the tests compare the returned grid with distances worked out by trigonometry and with the list
 * of vertices. On the default grid index 0 is at 135 degrees, 540 at 0 and 1080 at -135, so angles
 * fall as indices rise. Range limit, tolerance, steps factor and master contour are state of the
 * strategy and must be set before the call that uses them.
 */
#include "regiongeometry.h"
#include "regionmutingtype.h"
#include "regionpolygontype.h"
#include "regionprotectiontype.h"
#include "regionreferencetype.h"
#include "regiontypefactory.h"
#include "regionwarningtype.h"
#include "support_regiongrids.h"
#include "testprogram.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using GridOperation = std::function<QVector<RegionPoint>(RegionType &, QVector<RegionPoint>)>;
// Needed for a test data column of this type; it has to stand at global scope and ahead of the
// first use.
Q_DECLARE_METATYPE(GridOperation)

namespace {

QPointF polarPoint(double distance, double angle)
{
    // QLineF measures angles counter-clockwise on a y axis pointing down, so a positive angle
    // gives a negative y: 90 degrees at 1000 is (0, -1000).
    return QLineF::fromPolar(distance, angle).p2();
}

std::unique_ptr<RegionType> strategy(int typeId)
{
    return std::unique_ptr<RegionType>(createRegionType(typeId));
}

QVector<int> controlsOf(const QVector<RegionPoint> &grid)
{
    QVector<int> controls;
    for (int i = 0; i < grid.size(); ++i) {
        if (grid.at(i).control)
            controls.append(i);
    }
    return controls;
}

// Indices whose distance is above 0, as one stretch: first and last.
QPair<int, int> reachedStretch(const QVector<RegionPoint> &grid)
{
    // Only the first run is returned, so a test that expects a single stretch has to check the
    // number of runs itself. A grid without any reach gives (-1, -1), which is no valid index.
    const auto runs = RegionGeometry::distanceRuns(grid);
    return runs.isEmpty() ? qMakePair(-1, -1) : runs.first();
}

// A grid with `beyond` consecutive points at 1000 mm starting at `first`.
QVector<RegionPoint> stretchGrid(QVector<QPair<int, int>> stretches, int count = 1081)
{
    // A pair here is a start and a length, unlike the first and last index that reachedStretch
    // returns.
    QVector<int> distances(count, 0);
    for (const auto &stretch : stretches) {
        // The end is exclusive: {1073, 8} fills 1073 to 1080, the last index of the default grid.
        for (int i = stretch.first; i < stretch.first + stretch.second; ++i)
            distances[i] = 1000;
    }
    return gridWith(distances, count);
}

} // namespace

class TestRegionGeometry : public QObject
{
    Q_OBJECT

private slots:
    void factoryMakesEachStrategy();
    void segmentMayTouchBox_data();
    void segmentMayTouchBox();
    void indexOfAngle_data();
    void indexOfAngle();
    void outsideDirectionLeavesGrid_data();
    void outsideDirectionLeavesGrid();
    void preparationKeepsSpanBetweenVertices();
    void preparationCapsOnlyAPositiveRange();
    void addLineExtendsCrossedRays();
    void removeLineCutsBackToIt();
    void pointsBuildAndRemoveATriangle();
    void moveVertexFollowsPosition();
    void circleKeepsVertexEveryTenSteps();
    void fullArcIsACircle();
    void arcAroundScannerAddsOnlyItsArc();
    void badShapesChangeNothing_data();
    void badShapesChangeNothing();
    void validity_data();
    void validity();
    void outlinePath();
    void referenceBand();
    void mutingSwapsAddAndRemove();
    void mutingEqualToMasterDrawsNothing();
    void assignmentCopiesState();
};

void TestRegionGeometry::factoryMakesEachStrategy()
{
    for (int id : {1, 2, 3, 4, 19}) {
        const auto made = strategy(id);
        QVERIFY(made);
        QCOMPARE(made->typeId(), id);
        QCOMPARE(made->followsMaster(), id == 19);
        QCOMPARE(made->maxRange(), 20000.0);
        QCOMPARE(made->tolerance(), 100);
    }
    // Ids below, between and above the known ones give a null pointer, so callers must check
    // before use.
    for (int id : {-1, 0, 5, 7, 18, 20})
        QVERIFY(!strategy(id));
}

void TestRegionGeometry::segmentMayTouchBox_data()
{
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<bool>("touches");

    QTest::newRow("through") << QLineF(0, 0, 3000, 0) << true;
    QTest::newRow("ends before") << QLineF(0, 0, 900, 0) << false;
    QTest::newRow("ends inside") << QLineF(0, 0, 1500, 100) << true;
    // At x = 1000, where the box begins, the segment is already at y = -1000, beyond the box edge
    // at -500. Its bounding rectangle does overlap the box, so comparing rectangles alone would
    // give the wrong answer.
    QTest::newRow("passes above") << QLineF(0, 0, 3000, -3000) << false;
    QTest::newRow("along the border") << QLineF(0, -500, 3000, -500) << true;
    QTest::newRow("vertical beside") << QLineF(500, -1000, 500, 1000) << false;
    // A vertical segment has no slope to divide by, and the point in the next row has no length
    // either.
    QTest::newRow("vertical through") << QLineF(1500, -1000, 1500, 1000) << true;
    QTest::newRow("point inside") << QLineF(1500, 0, 1500, 0) << true;
}

void TestRegionGeometry::segmentMayTouchBox()
{
    QFETCH(QLineF, segment);
    QFETCH(bool, touches);
    QCOMPARE(RegionGeometry::mayTouch(segment, QRectF(1000, -500, 1000, 1000)), touches);
}

void TestRegionGeometry::indexOfAngle_data()
{
    QTest::addColumn<QVector<RegionPoint>>("grid");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("index");

    // The default field covers 270 degrees and leaves a gap behind the scanner, while the second
    // grid covers the full turn from 180 degrees down.
    const QVector<RegionPoint> field = emptyGrid();
    const QVector<RegionPoint> turn = emptyGrid(1440, 180, 0.25);
    QTest::newRow("0°") << field << 0.0 << 540;
    // (135 - 0.125) / 0.25 is 539.5, halfway between two rays. The tie goes to the larger angle,
    // index 539; at -0.125 the same rule picks 540 over 541.
    QTest::newRow("half step belongs to the larger angle") << field << 0.125 << 539;
    QTest::newRow("just below half a step") << field << 0.12 << 540;
    QTest::newRow("negative half step") << field << -0.125 << 540;
    QTest::newRow("first step") << field << 135.0 << 0;
    QTest::newRow("last step") << field << -135.0 << 1080;
    QTest::newRow("140° is outside the field") << field << 140.0 << -1;
    QTest::newRow("200° outside the field") << field << 200.0 << -1;
    // 200 degrees is brought to -160, and (180 + 160) / 0.25 gives index 1360.
    QTest::newRow("200° counts as -160°") << turn << 200.0 << int((180 + 160) / 0.25);
}

void TestRegionGeometry::indexOfAngle()
{
    QFETCH(QVector<RegionPoint>, grid);
    QFETCH(double, angle);
    QFETCH(int, index);
    RegionPolygonType polygon;
    // Only the direction of the point matters here; the 1000 is an arbitrary distance.
    QCOMPARE(polygon.indexOfAngle(grid, polarPoint(1000, angle)), index);
}

void TestRegionGeometry::outsideDirectionLeavesGrid_data()
{
    QTest::addColumn<GridOperation>("operation");
    // 140 degrees is 5 degrees past the first ray, inside the gap of the default field.
    const QPointF outside = polarPoint(1000, 140);
    QTest::newRow("add") << GridOperation(
            [=](RegionType &s, QVector<RegionPoint> g) { return s.addPoint(g, outside); });
    QTest::newRow("remove") << GridOperation(
            [=](RegionType &s, QVector<RegionPoint> g) { return s.removePoint(g, outside); });
    // moveVertex takes the index by reference and may change it. A changed index is turned into an
    // empty grid, so the comparison in the test fails for that too.
    QTest::newRow("move") << GridOperation([=](RegionType &s, QVector<RegionPoint> g) {
        int index = 10;
        g = s.moveVertex(g, index, outside);
        return index == 10 ? g : QVector<RegionPoint>();
    });
}

void TestRegionGeometry::outsideDirectionLeavesGrid()
{
    QFETCH(GridOperation, operation);
    for (int id : {3, 19}) {
        const auto s = strategy(id);
        // The grid at 2000 lies inside this master at 3000. Id 3 does not follow a master, so the
        // setting matters for 19.
        s->setMasterPoints(uniformGrid(3000));
        const QVector<RegionPoint> grid = uniformGrid(2000);
        QCOMPARE(operation(*s, grid), grid);
    }
}

void TestRegionGeometry::preparationKeepsSpanBetweenVertices()
{
    QVector<RegionPoint> grid = uniformGrid(1000);
    for (RegionPoint &point : grid)
        point.control = false;
    // With a single vertex the span from the first to the last vertex is one ray, so the distances
    // on either side drop to 0.
    grid[500].markControl();
    const QVector<RegionPoint> prepared = RegionPolygonType().preparePoints(grid);
    QCOMPARE(controlsOf(prepared), QVector<int>{500});
    QCOMPARE(reachedStretch(prepared), qMakePair(500, 500));
    QCOMPARE(prepared.at(500).distance, 1000);

    // Without any vertex there is no span to keep, and the whole grid is emptied.
    grid[500].control = false;
    const QVector<RegionPoint> emptied = RegionPolygonType().preparePoints(grid);
    QCOMPARE(emptied, emptyGrid());
}

void TestRegionGeometry::preparationCapsOnlyAPositiveRange()
{
    RegionProtectionType protection;
    const QVector<RegionPoint> far = uniformGrid(30000);
    QCOMPARE(protection.preparePoints(far).at(300).distance, 20000); // the strategy's default
    protection.setMaxRange(5000);
    const QVector<RegionPoint> capped = protection.preparePoints(far);
    // A cap has to move the stored point along with the distance, as the next check shows; the two
    // would disagree otherwise.
    QCOMPARE(capped.at(300).distance, 5000);
    QCOMPARE(capped.at(300).point, polarPoint(5000, capped.at(300).angle));
    // Zero and negative limits mean no limit at all, not a region shrunk to nothing.
    protection.setMaxRange(0);
    QCOMPARE(protection.preparePoints(far), far);
    protection.setMaxRange(-1);
    QCOMPARE(protection.preparePoints(far), far);
}

void TestRegionGeometry::addLineExtendsCrossedRays()
{
    RegionProtectionType protection;
    const QVector<RegionPoint> grid
            = protection.addLine(emptyGrid(), QLineF(1000, -500, 1000, 500));
    // The line ends at 26.565 degrees to each side. Rounded down to the 0.25 degree raster that is
    // 26.5, so the outermost rays to cross it are 434 and 646; the rays at 26.75 pass it by.
    const double edge = std::atan2(500, 1000) * 180 / M_PI;
    const auto stretch = reachedStretch(grid);
    QCOMPARE(stretch.first, defaultIndexOf(std::floor(edge / 0.25) * 0.25));
    QCOMPARE(stretch.second, defaultIndexOf(-std::floor(edge / 0.25) * 0.25));
    for (int i = stretch.first; i <= stretch.second; ++i) {
        // A ray at angle a meets the line x = 1000 at 1000 / cos(a), about 1117 at 26.5 degrees.
        // The allowance of 1 is for rounding.
        const double expected = 1000 / std::cos(grid.at(i).angle * M_PI / 180);
        QVERIFY2(qAbs(grid.at(i).distance - expected) <= 1, qPrintable(QString::number(i)));
    }
    // The rays between lie on one straight edge and need no mark, so the two ends remain as
    // vertices.
    QCOMPARE(controlsOf(grid), (QVector<int>{stretch.first, stretch.second}));
}

void TestRegionGeometry::removeLineCutsBackToIt()
{
    RegionProtectionType protection;
    const QVector<RegionPoint> grid
            = protection.removeLine(uniformGrid(2000), QLineF(1000, -500, 1000, 500));
    const int first = defaultIndexOf(26.5);
    const int last = defaultIndexOf(-26.5);
    // The neighbours just outside the line must keep their old distance, which makes the cut a
    // sharp step.
    QCOMPARE(grid.at(first - 1).distance, 2000);
    QCOMPARE(grid.at(last + 1).distance, 2000);
    for (int i = first; i <= last; ++i) {
        const double expected = 1000 / std::cos(grid.at(i).angle * M_PI / 180);
        QVERIFY2(qAbs(grid.at(i).distance - expected) <= 1, qPrintable(QString::number(i)));
    }
    // Each jump between 2000 and the cut needs a vertex on both sides of it, at 433 and 434 and at
    // 646 and 647; the ends of the grid are vertices as well.
    QCOMPARE(controlsOf(grid), (QVector<int>{0, first - 1, first, last, last + 1, 1080}));
}

void TestRegionGeometry::pointsBuildAndRemoveATriangle()
{
    RegionProtectionType protection;
    QVector<RegionPoint> grid = emptyGrid();
    // A single point already makes a region, one ray wide, since nothing else spans an area with
    // it yet.
    grid = protection.addPoint(grid, polarPoint(1000, 45));
    QCOMPARE(controlsOf(grid), QVector<int>{defaultIndexOf(45)});
    grid = protection.addPoint(grid, polarPoint(1000, -45));
    QCOMPARE(controlsOf(grid), (QVector<int>{defaultIndexOf(45), defaultIndexOf(-45)}));
    // The points between lie on the straight edge between the two vertices.
    const double chord = 1000 * std::cos(45 * M_PI / 180);
    // The edge from 45 to -45 degrees is the line x = 1000 * cos(45), so the ray straight ahead
    // reaches about 707 and not 1000.
    QVERIFY(qAbs(grid.at(540).distance - chord) <= 1);

    grid = protection.removePoint(grid, polarPoint(1000, -45));
    QCOMPARE(controlsOf(grid), QVector<int>{defaultIndexOf(45)});
    QCOMPARE(reachedStretch(grid), qMakePair(defaultIndexOf(45), defaultIndexOf(45)));
    // The vertex lies at 1000, yet a point at 500 removes it, because the direction alone selects
    // the ray.
    grid = protection.removePoint(grid, polarPoint(500, 45));
    QCOMPARE(grid, emptyGrid());
}

void TestRegionGeometry::moveVertexFollowsPosition()
{
    RegionProtectionType protection;
    QVector<RegionPoint> grid = protection.addLine(emptyGrid(), QLineF(1000, -500, 1000, 500));
    const QVector<int> before = controlsOf(grid);
    // The index goes in as the vertex to move, here 434 at 26.5 degrees, and comes back as its new
    // place.
    int index = before.first();
    grid = protection.moveVertex(grid, index, polarPoint(1500, 40));
    QCOMPARE(index, defaultIndexOf(40));
    // The old ray no longer counts as a vertex; 540 - 40 / 0.25 puts the moved one at 380, and the
    // other end stays.
    QCOMPARE(controlsOf(grid), (QVector<int>{index, before.last()}));
    QCOMPARE(grid.at(index).distance, 1500);
}

void TestRegionGeometry::circleKeepsVertexEveryTenSteps()
{
    RegionProtectionType protection;
    const QVector<RegionPoint> grid = protection.addCircle(emptyGrid(), QPointF(2000, 300), 500);
    const auto stretch = reachedStretch(grid);
    // A stretch this long is sure to contain several multiples of ten, so the loop below meets
    // inner vertices.
    QVERIFY(stretch.second - stretch.first > 30);
    for (int i = stretch.first; i <= stretch.second; ++i) {
        const bool edge = i == stretch.first || i == stretch.second;
        // Vertices go by the index in the grid, not by the distance from the start of the stretch;
        // the two ends are marked wherever they fall.
        QCOMPARE(grid.at(i).control, edge || i % 10 == 0);
        // The far side of the circle.
        const double farSide = QLineF(QPointF(), QPointF(2000, 300)).length() + 500;
        QVERIFY(grid.at(i).distance <= farSide);
    }
    const int towardCentre = protection.indexOfAngle(grid, QPointF(2000, 300));
    // The nearest ray may miss the exact centre direction by up to half a step, hence a tolerance
    // of 2 around the centre distance plus the radius.
    QVERIFY(qAbs(grid.at(towardCentre).distance - (QLineF(0, 0, 2000, 300).length() + 500)) <= 2);
}

void TestRegionGeometry::fullArcIsACircle()
{
    RegionProtectionType protection;
    const QVector<RegionPoint> circle = protection.addCircle(emptyGrid(), QPointF(), 1500);
    // A span of 360 degrees must give the same grid as the circle, with no seam where the arc
    // starts and ends.
    const QVector<RegionPoint> arc = protection.addArc(emptyGrid(), QPointF(), 1500, 0, 360);
    QCOMPARE(arc, circle);
    QCOMPARE(reachedStretch(arc), qMakePair(0, 1080));
    for (const RegionPoint &point : arc)
        QVERIFY(qAbs(point.distance - 1500) <= 1);
}

void TestRegionGeometry::arcAroundScannerAddsOnlyItsArc()
{
    RegionProtectionType protection;
    // The corners all lie on the arc itself and the centre is not one of them, which the loop
    // checks through the distance from the origin.
    const QPolygonF polygon = RegionGeometry::arcPolygon(QPointF(), 1500, -30, 30);
    for (const QPointF &p : polygon)
        QVERIFY(qAbs(QLineF(QPointF(), p).length() - 1500) < 2);
    const QVector<RegionPoint> grid = protection.addArc(emptyGrid(), QPointF(), 1500, -30, 30);
    const auto stretch = reachedStretch(grid);
    // reachedStretch shows the first run alone, so this makes sure there is no second one
    // elsewhere.
    QCOMPARE(RegionGeometry::distanceRuns(grid).size(), 1);
    QVERIFY(qAbs(grid.at(stretch.first).angle - 30) <= 0.25);
    QVERIFY(qAbs(grid.at(stretch.second).angle + 30) <= 0.25);
    // The chord that closes the polygon also crosses these rays, but closer in; the distance must
    // come from the arc.
    for (int i = stretch.first; i <= stretch.second; ++i)
        QVERIFY(qAbs(grid.at(i).distance - 1500) <= 1);
}

void TestRegionGeometry::badShapesChangeNothing_data()
{
    QTest::addColumn<GridOperation>("operation");
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    // The rows hold shapes without extent, such as an equal start and end, a single corner or a
    // radius not above 0, and shapes with a NaN or infinite coordinate. NaN passes for neither
    // smaller nor larger, so a range check alone does not stop it.
    QTest::newRow("zero-length line") << GridOperation([](RegionType &s, QVector<RegionPoint> g) {
        return s.addLine(g, QLineF(900, 0, 900, 0));
    });
    QTest::newRow("NaN line") << GridOperation([=](RegionType &s, QVector<RegionPoint> g) {
        return s.addLine(g, QLineF(nan, 0, 900, 0));
    });
    QTest::newRow("one corner") << GridOperation([](RegionType &s, QVector<RegionPoint> g) {
        return s.addSquare(g, QPolygonF(QVector<QPointF>{{900, 0}}));
    });
    QTest::newRow("zero radius") << GridOperation([](RegionType &s, QVector<RegionPoint> g) {
        return s.addCircle(g, {900, 0}, 0);
    });
    QTest::newRow("negative radius") << GridOperation([](RegionType &s, QVector<RegionPoint> g) {
        return s.removeCircle(g, {900, 0}, -5);
    });
    QTest::newRow("infinite centre") << GridOperation([=](RegionType &s, QVector<RegionPoint> g) {
        return s.addCircle(g, {inf, 0}, 100);
    });
    QTest::newRow("NaN arc angle") << GridOperation([=](RegionType &s, QVector<RegionPoint> g) {
        return s.addArc(g, {900, 0}, 100, nan, 5);
    });
    QTest::newRow("NaN vertex") << GridOperation([=](RegionType &s, QVector<RegionPoint> g) {
        return s.addPoint(g, {nan, nan});
    });
}

void TestRegionGeometry::badShapesChangeNothing()
{
    QFETCH(GridOperation, operation);
    // The finite shapes lie near 900, beyond this grid's 500, so an added one that got through
    // would push the contour out and show.
    const QVector<RegionPoint> grid = uniformGrid(500);
    for (int id : {2, 3, 4}) {
        const auto s = strategy(id);
        QCOMPARE(operation(*s, grid), grid);
    }
}

void TestRegionGeometry::validity_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<int>("stepsFactor");
    QTest::addColumn<QVector<RegionPoint>>("grid");
    QTest::addColumn<bool>("valid");

    QTest::newRow("protection 8 then inside") << 3 << 1 << stretchGrid({{100, 8}}) << true;
    // Eight points are not enough when the grid ends with them: 1073 to 1080 has no point after
    // it, while the row above does. With 1072 to 1080 there is a ninth point and the grid is
    // valid.
    QTest::newRow("protection 8 at the end") << 3 << 1 << stretchGrid({{1073, 8}}) << false;
    QTest::newRow("protection 9 at the end") << 3 << 1 << stretchGrid({{1072, 9}}) << true;
    QTest::newRow("protection 7") << 3 << 1 << stretchGrid({{100, 7}}) << false;
    QTest::newRow("protection 7 then 8") << 3 << 1 << stretchGrid({{100, 7}, {200, 8}}) << true;
    // A full stretch does not make up for a later one that is too short. Short stretches, however,
    // add up across a gap, as 7 and 1 do in the next row.
    QTest::newRow("protection 8 then 7") << 3 << 1 << stretchGrid({{100, 8}, {200, 7}}) << false;
    QTest::newRow("protection 7 and 1 counted on")
            << 3 << 1 << stretchGrid({{100, 7}, {200, 1}}) << true;
    // The steps factor divides each gap between grid points. Five points at factor 2 span 4 * 2 +
    // 1 = 9 fine steps and pass, four span 7 and fail against the 8 needed; three points at factor
    // 4 span 9 again.
    QTest::newRow("protection factor 2, 5") << 3 << 2 << stretchGrid({{100, 5}}) << true;
    QTest::newRow("protection factor 2, 4") << 3 << 2 << stretchGrid({{100, 4}}) << false;
    QTest::newRow("protection factor 4, 3") << 3 << 4 << stretchGrid({{100, 3}}) << true;
    QTest::newRow("protection empty") << 3 << 1 << emptyGrid() << false;
    // A warning region may be left empty, whereas a protection region may not. Once it has points,
    // the same 7 and 8 separate invalid from valid.
    QTest::newRow("warning empty") << 4 << 1 << emptyGrid() << true;
    QTest::newRow("warning 7") << 4 << 1 << stretchGrid({{100, 7}}) << false;
    QTest::newRow("warning 8") << 4 << 1 << stretchGrid({{100, 8}}) << true;
    QTest::newRow("reference 4") << 2 << 1 << stretchGrid({{100, 4}}) << true;
    QTest::newRow("reference 3") << 2 << 1 << stretchGrid({{100, 3}}) << false;
    QTest::newRow("reference 2 and 2") << 2 << 1 << stretchGrid({{100, 2}, {200, 2}}) << true;
    // Unlike the protection case, a stretch that runs to the end of the grid needs no point after
    // it.
    QTest::newRow("reference 4 at the end") << 2 << 1 << stretchGrid({{1077, 4}}) << true;
    // Lone points do not count towards the four, however many there are. In the row with 2, 1 and
    // 1 there are four points in total, but just two of them are adjacent.
    QTest::newRow("reference four singles")
            << 2 << 1 << stretchGrid({{100, 1}, {200, 1}, {300, 1}, {400, 1}}) << false;
    QTest::newRow("reference 2, 1, 1")
            << 2 << 1 << stretchGrid({{100, 2}, {200, 1}, {300, 1}}) << false;
    QTest::newRow("polygon empty") << 1 << 1 << emptyGrid() << true;
}

void TestRegionGeometry::validity()
{
    QFETCH(int, typeId);
    QFETCH(int, stepsFactor);
    QFETCH(QVector<RegionPoint>, grid);
    QFETCH(bool, valid);
    const auto s = strategy(typeId);
    s->setStepsFactor(stepsFactor);
    QCOMPARE(s->isValid(grid, 0), valid);
    // The points lie at exactly 1000 and do not count as beyond it. Each grid is then as good as
    // empty, which types 4 and 1 accept.
    QVERIFY(!s->isValid(grid, 1000) || typeId == 4 || typeId == 1); // nothing lies beyond 1000
}

void TestRegionGeometry::outlinePath()
{
    RegionProtectionType protection;
    const QVector<RegionPoint> grid = uniformGrid(1000);
    const QPainterPath outline = protection.path(grid);
    // The path starts at the scanner, visits the 1081 points and returns to the scanner, hence two
    // extra elements.
    QCOMPARE(outline.elementCount(), 1081 + 2);
    QCOMPARE(QPointF(outline.elementAt(0)), QPointF());
    QCOMPARE(QPointF(outline.elementAt(1)), grid.first().point);
    protection.setStepsFactor(4);
    // Factor 4 divides each of the 1080 gaps into four, which makes 4321 points plus the same two
    // elements.
    QCOMPARE(protection.path(grid).elementCount(), 1080 * 4 + 1 + 2);
    QVERIFY(protection.path(QVector<RegionPoint>()).isEmpty());
}

void TestRegionGeometry::referenceBand()
{
    RegionReferenceType reference;
    // This has to come before the path is built, as the default limit of 20000 would already cut
    // the outer edge.
    reference.setMaxRange(0);
    QVector<int> distances(1081, 0);
    for (int i = 100; i < 110; ++i)
        distances[i] = 19950;
    const QPainterPath band = reference.path(gridWith(distances));
    const QRectF bounds = band.boundingRect();
    // Without a range limit the outer edge lies the full tolerance out.
    QVERIFY(qAbs(QLineF(QPointF(), band.elementAt(0)).length() - 20050) < 1e-6);
    // The outer edge would be at 19950 + 100 = 20050 and is now held at 20000. The band above was
    // built before this limit and stays as it was.
    reference.setMaxRange(20000);
    QVERIFY(qAbs(QLineF(QPointF(), reference.path(gridWith(distances)).elementAt(0)).length()
                 - 20000)
            < 1e-6);
    // Ten outer points, ten inner points, the first grid point, and the
    // closing line back to the first outer point.
    QCOMPARE(band.elementCount(), 10 + 10 + 1 + 1);
    // Elements 0 to 9 are the outer points and 10 to 19 the inner ones, so 20 is the first reached
    // grid point itself, at its own distance.
    QCOMPARE(QPointF(band.elementAt(20)), gridWith(distances).at(100).point);
    QVERIFY(bounds.isValid());
}

void TestRegionGeometry::mutingSwapsAddAndRemove()
{
    RegionMutingType muting;
    const QVector<RegionPoint> master = uniformGrid(3000);
    muting.setMasterPoints(master);
    // Adding a circle cuts the filled contour back to the circle's near side.
    const QVector<RegionPoint> cut = muting.addCircle(emptyGrid(), QPointF(2000, 0), 500);
    // The empty grid passed in stands for the whole master area. On the ray towards the centre the
    // near side is 2000 - 500 = 1500.
    QCOMPARE(cut.at(540).distance, 1500);
    // Away from the circle the contour stays on the master, and the first ray carries a vertex.
    QCOMPARE(cut.at(0).distance, 3000);
    QVERIFY(cut.at(0).control);
    QVERIFY(muting.isValid(cut, 0));
    QVERIFY(!muting.path(cut).isEmpty());
    // Removing a shape pushes the contour out, never past the master.
    const QVector<RegionPoint> restored = muting.removeCircle(cut, QPointF(2000, 0), 500);
    // The far side of the same circle is 2000 + 500 = 2500, still inside the master, so the
    // contour stops there and not at 3000.
    QCOMPARE(restored.at(540).distance, 2500);
    const QVector<RegionPoint> beyond = muting.removeCircle(cut, QPointF(3000, 0), 500);
    // The far side would be 3500, past the master at 3000, and the ray then holds 0 instead of the
    // master's distance.
    QCOMPARE(beyond.at(540).distance, 0);
}

void TestRegionGeometry::mutingEqualToMasterDrawsNothing()
{
    RegionMutingType muting;
    const QVector<RegionPoint> master = uniformGrid(3000);
    muting.setMasterPoints(master);
    // A contour equal to the master cuts nothing away, and an empty grid has nothing to show
    // either.
    QVERIFY(muting.path(master).isEmpty());
    QVERIFY(muting.path(emptyGrid()).isEmpty());
    // The 4000 is first limited to the master's 3000. That makes the grid equal to the master,
    // which is stored as the empty grid.
    QCOMPARE(muting.preparePoints(uniformGrid(4000)), emptyGrid());
    muting.setMasterPoints(QVector<RegionPoint>());
    // Without master points there is nothing to limit or compare against, so the grid passes
    // through unchanged.
    QCOMPARE(muting.preparePoints(uniformGrid(4000)), uniformGrid(4000));
}

void TestRegionGeometry::assignmentCopiesState()
{
    RegionMutingType source;
    // The values set here differ from the defaults 100 and 20000, so a member left out of the
    // assignment would show.
    source.setTolerance(7);
    source.setResolution(0.5);
    source.setMaxRange(1234);
    source.setStepsFactor(2);
    source.setMasterPoints(uniformGrid(10, 3));
    source.setMasterType(QSharedPointer<RegionType>(createRegionType(3)));
    RegionMutingType target;
    // The cast selects the assignment of the base class, the one in use when only a RegionType
    // reference is at hand.
    static_cast<RegionType &>(target) = source;
    QCOMPARE(target.tolerance(), 7);
    QCOMPARE(target.resolution(), 0.5);
    QCOMPARE(target.maxRange(), 1234.0);
    QCOMPARE(target.stepsFactor(), 2);
    QCOMPARE(target.masterPoints(), uniformGrid(10, 3));
    // Shared pointers compare by address, so both strategies must refer to the same master object
    // and not to a clone.
    QCOMPARE(target.masterType(), source.masterType());
}

ZW_TEST_GUILESS_MAIN(TestRegionGeometry)
#include "tst_regiongeometry.moc"
