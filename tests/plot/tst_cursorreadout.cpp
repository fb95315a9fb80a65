/*
 * Checks how a mouse position becomes the numbers and strings shown beside a plot: turned
 * coordinates, distance, angle and scan step. The free functions perpendicularOf, toPolarReadout
 * and readoutStep are checked alone, then cursorReadout, whose result holds all of these values,
 * and last cursorReadoutTexts, which puts them into formats given by the caller. A slot ending in
 * _data fills a table, and Qt Test runs its partner once for each row. No state passes between
 * rows or slots.
 */
#include "cursorreadout.h"
#include "scangeometry.h"
#include "testprogram.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Qt Test finds the slots through the meta-object system, so they must stay under private slots,
// and a data slot must keep its partner's name plus _data. Q_OBJECT in a .cpp file also needs the
// .moc include at the end.
class TestCursorReadout : public QObject
{
    Q_OBJECT

private slots:
    void perpendicular_data();
    void perpendicular();
    void polar_data();
    void polar();
    void readout_data();
    void readout();
    void halvesRoundUp_data();
    void halvesRoundUp();
    void step_data();
    void step();
    void texts_data();
    void texts();
};

void TestCursorReadout::perpendicular_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("x axis") << QPointF(100, 0) << QPointF(0, 100);
    QTest::newRow("y axis") << QPointF(0, 100) << QPointF(-100, 0);
    // The result is (-y, x), a quarter turn, so (3, -4) gives (4, 3).
    QTest::newRow("quadrant") << QPointF(3, -4) << QPointF(4, 3);
    // Both coordinates are under the tolerance, so the result is exactly zero. In the next row
    // 1e-11 is over it, and then even the 1e-13 beside it is kept.
    QTest::newRow("near origin") << QPointF(1e-13, -1e-13) << QPointF(0, 0);
    QTest::newRow("one coordinate beyond the tolerance")
        << QPointF(1e-13, 1e-11) << QPointF(-1e-11, 1e-13);
}

void TestCursorReadout::perpendicular()
{
    QFETCH(QPointF, point);
    QFETCH(QPointF, expected);
    const QPointF actual = perpendicularOf(point);
    // The coordinates are compared one by one because QPointF equality ignores differences below
    // about 1e-12, so (1e-13, 1e-13) would pass for the origin. As plain doubles, a value expected
    // to be 0 has to be exactly 0.
    QCOMPARE(actual.x(), expected.x());
    QCOMPARE(actual.y(), expected.y());
}

void TestCursorReadout::polar_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("signedAngle");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("angle");

    // Angles run clockwise from straight up, where y is negative: right is 90, down 180, left 270.
    QTest::newRow("right") << QPointF(100, 0) << true << 100.0 << 90.0;
    QTest::newRow("up") << QPointF(0, -100) << true << 100.0 << 0.0;
    QTest::newRow("down") << QPointF(0, 100) << true << 100.0 << 180.0;
    QTest::newRow("left, signed") << QPointF(-100, 0) << true << 100.0 << 270.0;
    // Signed angles fold only past 270. The direction is about 270.57, so it becomes 270.57 - 360
    // = -89.43 and goes to the nearest quarter degree, -89.5, while exactly 270 stays. The
    // distance, about 100.005, rounds to 100.
    QTest::newRow("beyond 270, signed") << QPointF(-100, -1) << true << 100.0 << -89.5;
    QTest::newRow("beyond 270, unsigned") << QPointF(-100, -1) << false << 100.0 << 270.5;
    // The origin has no direction of its own and reads 90, the same as a point to the right.
    QTest::newRow("origin") << QPointF(0, 0) << true << 0.0 << 90.0;
    QTest::newRow("distance half rounds up") << QPointF(0, -2.5) << true << 3.0 << 0.0;
    // The distance is sqrt(9 + 19.36), about 5.33, and the angle atan(3 / 4.4), about 34.29
    // degrees, hence 5 and 34.25.
    QTest::newRow("distance below half rounds down") << QPointF(3, -4.4) << true << 5.0 << 34.25;
    // The direction is about 359.994 degrees. Signed, that is about -0.006 and rounds to 0;
    // unsigned, it rounds up to 360 and is not wrapped back to 0.
    QTest::newRow("just left of up, signed") << QPointF(-0.1, -1000) << true << 1000.0 << 0.0;
    QTest::newRow("just left of up, unsigned") << QPointF(-0.1, -1000) << false << 1000.0 << 360.0;
}

void TestCursorReadout::polar()
{
    QFETCH(QPointF, point);
    QFETCH(bool, signedAngle);
    QFETCH(double, distance);
    QFETCH(double, angle);
    const PolarReadout readout = toPolarReadout(point, signedAngle);
    QCOMPARE(readout.distance, distance);
    // This comparison takes -0.0 and 0.0 as equal, so the sign bit needs its own check.
    QCOMPARE(readout.angle, angle);
    // A zero angle is a plain zero, never "-0" on screen.
    QVERIFY(!(readout.angle == 0 && std::signbit(readout.angle)));
}

void TestCursorReadout::readout_data()
{
    QTest::addColumn<QPointF>("raw");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");
    QTest::addColumn<qint64>("radius");
    QTest::addColumn<QString>("angle");

    QTest::newRow("right") << QPointF(100, 0) << qint64(0) << qint64(100) << qint64(100) << "90";
    QTest::newRow("up") << QPointF(0, -100) << qint64(100) << qint64(0) << qint64(100) << "0";
    QTest::newRow("beyond 270") << QPointF(-100, -1) << qint64(1) << qint64(-100) << qint64(100)
                                << "-89.5";
    QTest::newRow("origin") << QPointF(0, 0) << qint64(0) << qint64(0) << qint64(0) << "90";
    // Only X and Y snap to the origin; the direction is the point's own.
    QTest::newRow("within 1e-12 of the origin")
        << QPointF(1e-13, -1e-13) << qint64(0) << qint64(0) << qint64(0) << "45";
    // Halves go up on every read-out at once: -2.5 shows -2, 2.5 shows 3.
    QTest::newRow("halves up") << QPointF(2.5, 2.5) << qint64(-2) << qint64(3) << qint64(4)
                               << "135";
    QTest::newRow("down") << QPointF(0, 2000) << qint64(-2000) << qint64(0) << qint64(2000)
                          << "180";
    QTest::newRow("quarter degrees")
        << QPointF(1000, -1000) << qint64(1000) << qint64(1000) << qint64(1414) << "45";
    // The point lies 12.3 degrees from up at distance 1000: X is 977.05, Y is 213.03, and 12.3
    // goes to the nearest quarter, 12.25.
    QTest::newRow("fraction of a degree") << QPointF(1000 * std::sin(qDegreesToRadians(12.3)),
                                                     -1000 * std::cos(qDegreesToRadians(12.3)))
                                          << qint64(977) << qint64(213) << qint64(1000) << "12.25";
}

void TestCursorReadout::readout()
{
    QFETCH(QPointF, raw);
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    QFETCH(qint64, radius);
    QFETCH(QString, angle);
    // One point serves as raw and fixed position, and there is no geometry, so the step has to
    // come out as -1.
    const CursorReadout readout = cursorReadout(raw, raw, nullptr);
    QCOMPARE(readout.x, x);
    QCOMPARE(readout.y, y);
    QCOMPARE(readout.radius, radius);
    QCOMPARE(readout.angleText(), angle);
    QCOMPARE(readout.step, -1);
}

void TestCursorReadout::halvesRoundUp_data()
{
    QTest::addColumn<QPointF>("raw");
    QTest::addColumn<qint64>("x");
    QTest::addColumn<qint64>("y");

    // x reads -raw.y, y reads raw.x.
    QTest::newRow("x +2.5") << QPointF(0, -2.5) << qint64(3) << qint64(0);
    QTest::newRow("x -2.5") << QPointF(0, 2.5) << qint64(-2) << qint64(0);
    QTest::newRow("y +2.5") << QPointF(2.5, 0) << qint64(0) << qint64(3);
    QTest::newRow("y -2.5") << QPointF(-2.5, 0) << qint64(0) << qint64(-2);
    // Rounding works like floor(v + 0.5): -2.6 gives floor(-2.1) = -3, while -2.5 gives
    // floor(-2.0) = -2.
    QTest::newRow("x -2.6") << QPointF(0, 2.6) << qint64(-3) << qint64(0);
    QTest::newRow("y -2.4") << QPointF(-2.4, 0) << qint64(0) << qint64(-2);
    // Results outside the qint64 range stop at its limits and NaN reads 0. A plain cast of such
    // doubles to an integer is undefined in C++, so they have to be caught before the conversion.
    QTest::newRow("huge") << QPointF(1e300, -1e300) << std::numeric_limits<qint64>::max()
                          << std::numeric_limits<qint64>::max();
    QTest::newRow("huge negative") << QPointF(-1e300, 1e300) << std::numeric_limits<qint64>::min()
                                   << std::numeric_limits<qint64>::min();
    QTest::newRow("not a number") << QPointF(std::nan(""), std::nan("")) << qint64(0) << qint64(0);
}

void TestCursorReadout::halvesRoundUp()
{
    QFETCH(QPointF, raw);
    QFETCH(qint64, x);
    QFETCH(qint64, y);
    const CursorReadout readout = cursorReadout(raw, raw, nullptr);
    QCOMPARE(readout.x, x);
    QCOMPARE(readout.y, y);
}

void TestCursorReadout::step_data()
{
    QTest::addColumn<QPointF>("fix");
    QTest::addColumn<bool>("withGeometry");
    QTest::addColumn<ScanGeometry>("geometry");
    QTest::addColumn<int>("step");

    const ScanGeometry standard;
    // Straight along +x is 0°, which the step numbering puts one step past
    // the front step; a quarter turn is 360 steps.
    QTest::newRow("along +x") << QPointF(100, 0) << true << standard << 541;
    QTest::newRow("along +y") << QPointF(0, 100) << true << standard << 901;
    QTest::newRow("along -y") << QPointF(0, -100) << true << standard << 181;
    // Half a turn would be 541 + 720 = 1261, past the last step, so 1080 is given.
    QTest::newRow("far along -x clamps") << QPointF(-100, 0) << true << standard << 1080;
    // This is -135 degrees, or -540 steps: 541 - 540 = 1.
    QTest::newRow("between -x and -y, one above the lowest")
        << QPointF(-1000, -1000) << true << standard << 1;
    // With 720 steps to a turn a quarter turn is 180 steps: 270 + 1 + 180 = 451.
    QTest::newRow("half-degree geometry")
        << QPointF(0, 100) << true << ScanGeometry(270, 720, 0, 540) << 451;
    QTest::newRow("no geometry") << QPointF(100, 0) << false << standard << -1;
    // A front step of 0 or below, a total of 0 or a position that is not finite gives no step,
    // reported as -1 just as for a missing geometry.
    QTest::newRow("front step 0") << QPointF(100, 0) << true << ScanGeometry(0, 1440, 0, 1080)
                                  << -1;
    QTest::newRow("total steps 0")
        << QPointF(100, 0) << true << ScanGeometry(540, 0, 0, 1080) << -1;
    QTest::newRow("negative front step")
        << QPointF(100, 0) << true << ScanGeometry(-3, 1440, 0, 1080) << -1;
    QTest::newRow("infinite position")
        << QPointF(std::numeric_limits<double>::infinity(), 0) << true << standard << -1;
}

void TestCursorReadout::step()
{
    QFETCH(QPointF, fix);
    QFETCH(bool, withGeometry);
    QFETCH(ScanGeometry, geometry);
    QFETCH(int, step);
    // Points at the local copy made by QFETCH, which lives until the slot returns.
    const ScanGeometry *used = withGeometry ? &geometry : nullptr;
    QCOMPARE(readoutStep(fix, used), step);
    // The step follows the fixed position, never the raw one.
    QCOMPARE(cursorReadout(QPointF(-7, 3), fix, used).step, step);
}

void TestCursorReadout::texts_data()
{
    QTest::addColumn<QPointF>("raw");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("right") << QPointF(100, 0)
                           << QStringList{"X : 0[mm]", "Y : 100[mm]", "Radius : 100[mm]",
                                          "Angle : 90[deg]", "Step : -1"};
    QTest::newRow("beyond 270") << QPointF(-100, -1)
                                << QStringList{"X : 1[mm]", "Y : -100[mm]", "Radius : 100[mm]",
                                               "Angle : -89.5[deg]", "Step : -1"};
    // X is -0.3 and Y is -0.2 before rounding, and both must print without a minus sign. The angle
    // still comes from the unrounded point, 180 + atan(0.2 / 0.3) = 213.69 and so 213.75, although
    // the radius of 0.36 reads 0.
    QTest::newRow("tiny negative rounds to 0")
        << QPointF(-0.2, 0.3)
        << QStringList{"X : 0[mm]", "Y : 0[mm]", "Radius : 0[mm]", "Angle : 213.75[deg]",
                       "Step : -1"};
}

void TestCursorReadout::texts()
{
    QFETCH(QPointF, raw);
    QFETCH(QStringList, expected);
    const CursorReadoutTexts formats{"X : %1[mm]", "Y : %1[mm]", "Radius : %1[mm]",
                                     "Angle : %1[deg]", "Step : %1"};
    const CursorReadoutTexts texts = cursorReadoutTexts(cursorReadout(raw, raw, nullptr), formats);
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{texts.x, texts.y, texts.radius, texts.angle, texts.step}), expected);
}

ZW_TEST_GUILESS_MAIN(TestCursorReadout)
#include "tst_cursorreadout.moc"
