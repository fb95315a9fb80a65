/*
 * Checks the functions that turn mouse gestures and taught scans into changes of a region:
 * converting and snapping positions, drawing circles and arcs, filtering and merging scans, and
 * writing the result into the region's points. Scans are built from lengths along fixed rays and
 * read back as lengths, so the tables can hold plain numbers. Each test creates the regions it
 * needs, so none depends on what another left behind. Edits are mostly judged by the region's
 * content, its control points and how often it signals a change.
 */
#include "regionedits.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "teachingscan.h"
#include "testprogram.h"

#include <QLineF>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using Region = std::unique_ptr<RegionObject>;

// The factory is gone when this returns, so the region is handed to a unique_ptr that deletes it
// at the end of the test.
Region makeRegion(RegionType::RegionTypeEnum type = RegionType::ProtectionRegion)
{
    RegionFactory factory;
    return Region(factory.createRegion(0, type));
}

// The point of scan step i (front step 540, 0.25 degrees a step) at a length.
QPointF stepPoint(int i, double length)
{
    // Step 0 lies at 135 degrees, step 540 at 0 and step 1080 at -135. QLineF counts angles
    // counterclockwise with y pointing down, so 90 degrees gives (0, -length).
    return QLineF::fromPolar(length, 135.0 - 0.25 * i).p2();
}

// Fewer than 1081 steps gives a vector too short for a region, which the test of ignored vectors
// uses.
QVector<QPointF> contour(const std::function<double(int)> &lengthOf, int steps = 1081)
{
    QVector<QPointF> points;
    for (int i = 0; i < steps; ++i)
        points.append(stepPoint(i, lengthOf(i)));
    return points;
}

QVector<int> controlIndexes(const RegionObject &region)
{
    QVector<int> indexes;
    for (int i = 0; i < region.pointCount(); ++i) {
        if (region.regionPoint(i).control)
            indexes.append(i);
    }
    return indexes;
}

QVector<double> lengths(const QVector<QPointF> &points)
{
    QVector<double> result;
    // Rounding to thousandths removes the error left by going from a length to x and y and back.
    for (const QPointF &p : points)
        result.append(std::round(QLineF(QPointF(), p).length() * 1000) / 1000);
    return result;
}

// One point per direction, along the same rays: 0°, 90° and 200°.
QVector<QPointF> rays(const QVector<double> &length)
{
    const double angles[] = {0, 90, 200};
    QVector<QPointF> points;
    // The index alone picks the ray, so equal indexes in two scans lie in the same direction. A
    // length of 0 gives the origin, which has no direction.
    for (int i = 0; i < length.size(); ++i)
        points.append(QLineF::fromPolar(length.at(i), angles[i % 3]).p2());
    return points;
}

// Only the distances differ between these points. An empty list stands for teaching without a
// limit region.
QVector<RegionPoint> limitOf(const QVector<int> &distances)
{
    QVector<RegionPoint> limit;
    for (int d : distances)
        limit.append(RegionPoint(false, d, 0));
    return limit;
}

} // namespace

class TestRegionEdits : public QObject
{
    Q_OBJECT

private slots:
    void plotPointToRegion_data();
    void plotPointToRegion();
    void snap_data();
    void snap();
    void circleRadiusAfterConversion_data();
    void circleRadiusAfterConversion();
    void arcPassesUnconverted();
    void filter_data();
    void filter();
    void merge_data();
    void merge();
    void fanIsClosedFromOrigin();
    void taughtControls_data();
    void taughtControls();
    void taughtDistanceRoundsHalfUp();
    void taughtPointsKeepAngles();
    void shortTaughtVectorIgnored();
    void taughtPointsLimitedToMaxRange();
    void dragAltOnlyPreviews();
    void releaseAnnouncesOnce();
};

void TestRegionEdits::plotPointToRegion_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QPointF>("plot");
    QTest::addColumn<QPointF>("region");

    QTest::newRow("90 start") << 90.0 << false << QPointF(0, 1000) << QPointF(1000, 0);
    QTest::newRow("90 end") << 90.0 << false << QPointF(1000, 1000) << QPointF(1000, -1000);
    QTest::newRow("90 flipped start") << 90.0 << true << QPointF(0, 1000) << QPointF(1000, 0);
    // The flip comes after the rotation: (1000, 1000) turned by 90 is (1000, -1000), and changing
    // the sign of y gives (1000, 1000).
    QTest::newRow("90 flipped end") << 90.0 << true << QPointF(1000, 1000) << QPointF(1000, 1000);
    QTest::newRow("none") << 0.0 << false << QPointF(300, -40) << QPointF(300, -40);
    QTest::newRow("flip only") << 0.0 << true << QPointF(300, -40) << QPointF(300, 40);
    QTest::newRow("180") << 180.0 << false << QPointF(300, -40) << QPointF(-300, 40);
    QTest::newRow("-90") << -90.0 << false << QPointF(1000, 0) << QPointF(0, 1000);
}

void TestRegionEdits::plotPointToRegion()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    QFETCH(QPointF, plot);
    QFETCH(QPointF, region);

    const QPointF converted = plotToRegionPoint(plot, rotation, flipped);
    // Compared by the distance between the points, since a rotation in floating point need not
    // give exact coordinates.
    QVERIFY2(QLineF(converted, region).length() < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(converted.x()).arg(converted.y())));
    // The angle as QLineF measures it grows by the rotation; the length stays.
    if (!flipped) {
        // Adding 720 keeps the sum positive, as fmod keeps the sign of its first argument. For
        // (1000, 0) and -90 it is 0 - 90 + 720 = 630, which becomes 270, the angle of (0, 1000).
        const double turned = std::fmod(QLineF(QPointF(), plot).angle() + rotation + 720, 360);
        // Brings the difference into the range from -180 to 180, so that angles just below 360 and
        // just above 0 count as close. Equal angles give 540, then 180, then 0.
        QVERIFY(std::abs(std::fmod(QLineF(QPointF(), converted).angle() - turned + 540, 360) - 180)
                < 1e-9);
    }
}

void TestRegionEdits::snap_data()
{
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QPointF>("snapped");

    // The grid is 1 without a key, 10 with Ctrl, 100 with Shift and 1000 with both. On the last
    // one -56 is nearer to 0 than to -1000, so y becomes 0.
    QTest::newRow("1 mm") << QPointF(1234, -56) << false << false << QPointF(1234, -56);
    QTest::newRow("Shift") << QPointF(1234, -56) << true << false << QPointF(1200, -100);
    QTest::newRow("Ctrl") << QPointF(1234, -56) << false << true << QPointF(1230, -60);
    QTest::newRow("Shift Ctrl") << QPointF(1234, -56) << true << true << QPointF(1000, 0);
    // A half goes to the larger value on both sides of zero: 1.5 steps become 2, and -1.5 steps
    // become -1.
    QTest::newRow("halves as toPoint") << QPointF(150, -150) << true << false << QPointF(200, -100);
    QTest::newRow("fraction") << QPointF(0.6, -0.4) << false << false << QPointF(1, 0);
}

void TestRegionEdits::snap()
{
    QFETCH(QPointF, proposed);
    QFETCH(bool, shift);
    QFETCH(bool, control);
    QFETCH(QPointF, snapped);

    QCOMPARE(snapToGrid(proposed, shift, control), snapped);
}

void TestRegionEdits::circleRadiusAfterConversion_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");

    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("90") << 90.0 << false;
    QTest::newRow("33 flipped") << 33.0 << true;
    QTest::newRow("60 flipped") << 60.0 << true;
}

void TestRegionEdits::circleRadiusAfterConversion()
{
    QFETCH(double, rotation);
    QFETCH(bool, flipped);

    Region drawn = makeRegion();
    editRegionCircle(*drawn, DrawToolFrame::AddOperation, QPointF(0, 2000), QPointF(0, 2500),
                     {rotation, flipped});
    Region expected = makeRegion();
    // The radius is the distance from centre to rim, 2500 - 2000 = 500, and turning or flipping
    // must not change it. Were only the centre converted, at 90 degrees it would be measured from
    // (2000, 0) to (0, 2500), about 3202.
    expected->addCircle(plotToRegionPoint(QPointF(0, 2000), rotation, flipped), 500);
    // Two regions left empty would also have equal content, so the drawn one must hold something.
    QVERIFY(!drawn->allDistancesZero());
    QCOMPARE(drawn->content(), expected->content());

    // Both regions still carry the added circle, so the removal has something to cut away.
    editRegionCircle(*drawn, DrawToolFrame::RemoveOperation, QPointF(0, 2000), QPointF(0, 2500),
                     {rotation, flipped});
    expected->removeCircle(plotToRegionPoint(QPointF(0, 2000), rotation, flipped), 500);
    QCOMPARE(drawn->content(), expected->content());
}

void TestRegionEdits::arcPassesUnconverted()
{
    Region drawn = makeRegion();
    // Unlike the circle, the arc takes no rotation or flip; centre, radius and angles must reach
    // the region as given.
    editRegionArc(*drawn, DrawToolFrame::AddOperation, QPointF(200, 100), 1500, 30, 120);
    Region expected = makeRegion();
    expected->addArc(QPointF(200, 100), 1500, 30, 120);
    QVERIFY(!drawn->allDistancesZero());
    QCOMPARE(drawn->content(), expected->content());
}

void TestRegionEdits::filter_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<qint64>("maxRange");
    QTest::addColumn<qint64>("minRange");
    QTest::addColumn<QVector<double>>("scan");
    QTest::addColumn<QVector<double>>("filtered");

    // 5000 - 100 = 4900 stays. 150 - 100 = 50 is below the minimum 90 and becomes 0. 30000 - 100 =
    // 29900 is cut to 20000.
    QTest::newRow("offset, floor, cap")
        << 100 << qint64(20000) << qint64(90) << QVector<double>{5000, 150, 30000}
        << QVector<double>{4900, 0, 20000};
    // Lengths shorter than the offset must not turn negative and point the other way. 190 - 100 is
    // just the minimum of 90, and that is dropped too.
    QTest::newRow("inside the offset") << 100 << qint64(20000) << qint64(90)
                                       << QVector<double>{0, 50, 190} << QVector<double>{0, 0, 0};
    QTest::newRow("no maximum range caps nothing")
        << 100 << qint64(0) << qint64(90) << QVector<double>{30000, 5000, 1e7}
        << QVector<double>{29900, 4900, 1e7 - 100};
    QTest::newRow("negative maximum range caps nothing")
        << 0 << qint64(-5) << qint64(0) << QVector<double>{30000} << QVector<double>{30000};
    QTest::newRow("empty") << 100 << qint64(20000) << qint64(90) << QVector<double>{}
                           << QVector<double>{};
}

void TestRegionEdits::filter()
{
    QFETCH(int, offset);
    QFETCH(qint64, maxRange);
    QFETCH(qint64, minRange);
    QFETCH(QVector<double>, scan);
    QFETCH(QVector<double>, filtered);

    const QVector<QPointF> input = rays(scan);
    const QVector<QPointF> output = filterScan(input, offset, {maxRange, minRange});
    // Also proves that filtering keeps the number of points, which the indexes in the loop below
    // rely on.
    QCOMPARE(lengths(output), filtered);
    for (int i = 0; i < output.size(); ++i) {
        // A point filtered to 0 sits at the origin and has no angle to compare.
        if (filtered.at(i) > 0)
            QVERIFY(std::abs(QLineF(QPointF(), output.at(i)).angle()
                             - QLineF(QPointF(), input.at(i)).angle())
                    < 1e-9);
    }
}

void TestRegionEdits::merge_data()
{
    QTest::addColumn<QVector<QVector<double>>>("scans");
    QTest::addColumn<QVector<int>>("limit");
    QTest::addColumn<qint64>("maxRange");
    QTest::addColumn<QVector<double>>("taught");

    using Scans = QVector<QVector<double>>;
    // The first scan is taken as it is, 2500 replaces 3000, and 4000 changes nothing.
    QTest::newRow("shortest kept") << Scans{{3000}, {2500}, {4000}} << QVector<int>{}
                                   << qint64(20000) << QVector<double>{2500};
    // The limit cuts each ray by itself: 1200 shortens 2000, 0 leaves nothing, and 5000 is too far
    // out to matter.
    QTest::newRow("limit region") << Scans{{2000, 2000, 2000}, {2000, 2000, 2000}}
                                  << QVector<int>{1200, 0, 5000} << qint64(20000)
                                  << QVector<double>{1200, 0, 2000};
    // The limit must already hold for the first scan, when there is no earlier data to merge with.
    QTest::newRow("limit on the only scan")
        << Scans{{2000, 2000, 2000}} << QVector<int>{1200, 0, 5000} << qint64(20000)
        << QVector<double>{1200, 0, 2000};
    // Rays beyond the last point of the limit region get 0 rather than staying unlimited.
    QTest::newRow("past the limit region") << Scans{{2000, 2000, 2000}} << QVector<int>{1200}
                                           << qint64(20000) << QVector<double>{1200, 0, 0};
    QTest::newRow("maximum range without region")
        << Scans{{30000, 100}} << QVector<int>{} << qint64(20000) << QVector<double>{20000, 100};
    QTest::newRow("no maximum range") << Scans{{30000, 100}, {40000, 90}} << QVector<int>{}
                                      << qint64(0) << QVector<double>{30000, 90};
    // Data and scan are matched by index, so a scan with another number of points replaces the
    // data instead of being compared with it.
    QTest::newRow("other size restarts")
        << Scans{{1000, 1000}, {3000, 3000, 3000}} << QVector<int>{} << qint64(20000)
        << QVector<double>{3000, 3000, 3000};
    // An empty scan differs in size too, but it must not restart the data.
    QTest::newRow("empty scan keeps data") << Scans{{1000, 800}, {}, {}} << QVector<int>{}
                                           << qint64(20000) << QVector<double>{1000, 800};
}

void TestRegionEdits::merge()
{
    QFETCH(QVector<QVector<double>>, scans);
    QFETCH(QVector<int>, limit);
    QFETCH(qint64, maxRange);
    QFETCH(QVector<double>, taught);

    QVector<QPointF> data;
    // The result is fed back in as the data of the next scan, beginning with an empty vector.
    for (const QVector<double> &scan : qAsConst(scans))
        data = mergeScan(data, rays(scan), QPointF(), limitOf(limit), maxRange);
    QCOMPARE(lengths(data), taught);
}

void TestRegionEdits::fanIsClosedFromOrigin()
{
    const QPainterPath fan = teachingFanPath({QPointF(1000, 0), QPointF(0, 1000)}, QPointF());
    // The move to the origin, a line to each of the two points and the closing line back make four
    // elements.
    QCOMPARE(fan.elementCount(), 4);
    QCOMPARE(QPointF(fan.elementAt(0)), QPointF());
    QCOMPARE(QPointF(fan.elementAt(2)), QPointF(0, 1000));
    // Inside the triangle, since 300 + 300 is less than 1000.
    QVERIFY(fan.contains(QPointF(300, 300)));
}

void TestRegionEdits::taughtControls_data()
{
    QTest::addColumn<QVector<QPointF>>("points");
    QTest::addColumn<bool>("showAll");
    QTest::addColumn<QVector<int>>("controls");

    const auto arc = [](int) {
        return 1000.0;
    };
    // A square room of half side 1000: corners at 45 and -45 degrees
    // (steps 360 and 720) and at the field's ends.
    const auto room = [](int i) {
        // The ray meets the wall across its larger component: 1000 at 0 degrees, about 1414 at 45.
        const double a = qDegreesToRadians(135.0 - 0.25 * i);
        return 1000.0 / qMax(std::abs(std::cos(a)), std::abs(std::sin(a)));
    };
    QVector<int> every;
    for (int i = 0; i < 1081; ++i)
        every.append(i);
    QTest::newRow("constant arc: its ends only") << contour(arc) << false << QVector<int>{0, 1080};
    QTest::newRow("room corners") << contour(room) << false << QVector<int>{0, 360, 720, 1080};
    QTest::newRow("show all") << contour(arc) << true << every;
    QVector<QPointF> shortLengths = contour(arc);
    // 0.4 rounds to a distance of 0, and such a point is no control even when all are shown.
    shortLengths[500] = stepPoint(500, 0.4);
    QVector<int> everyButOne = every;
    everyButOne.removeOne(500);
    QTest::newRow("0.4 never a control") << shortLengths << true << everyButOne;
}

void TestRegionEdits::taughtControls()
{
    QFETCH(QVector<QPointF>, points);
    QFETCH(bool, showAll);
    QFETCH(QVector<int>, controls);

    Region region = makeRegion();
    QSignalSpy changed(region.get(), &AbstractRegionObject::regionChanged);
    QVERIFY(applyTaughtPoints(*region, points, showAll));
    // One signal for the whole set of points, not one for each point changed.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controlIndexes(*region), controls);
}

void TestRegionEdits::taughtDistanceRoundsHalfUp()
{
    QVector<QPointF> points = contour([](int) { return 1000.0; });
    points[10] = stepPoint(10, 1000.5);
    points[11] = stepPoint(11, 999.49);
    points[12] = stepPoint(12, 0.4);
    points[13] = stepPoint(13, 0.5);
    Region region = makeRegion();
    QVERIFY(applyTaughtPoints(*region, points, false));
    // Step 9 keeps the plain 1000, which shows that the odd lengths beside it do not spill over.
    QCOMPARE(region->regionPoint(9).distance, 1000);
    QCOMPARE(region->regionPoint(10).distance, 1001);
    QCOMPARE(region->regionPoint(11).distance, 999);
    QCOMPARE(region->regionPoint(12).distance, 0);
    QCOMPARE(region->regionPoint(13).distance, 1);
    QVERIFY(!region->regionPoint(12).control);
}

void TestRegionEdits::taughtPointsKeepAngles()
{
    // Points off their step's ray give their length only.
    QVector<QPointF> points(1081, QPointF(0, 700));
    Region region = makeRegion();
    // Copied before the call, because applying the points changes the region.
    const QVector<RegionPoint> before = region->points();
    QVERIFY(applyTaughtPoints(*region, points, true));
    // Samples 12 steps from 0 to 1067. Step 900, whose ray does pass through (0, 700), is not
    // among them.
    for (int i = 0; i < region->pointCount(); i += 97) {
        QCOMPARE(region->regionPoint(i).angle, before.at(i).angle);
        QCOMPARE(region->regionPoint(i).distance, 700);
    }
    QCOMPARE(region->resolution(), 0.25);
}

void TestRegionEdits::shortTaughtVectorIgnored()
{
    Region region = makeRegion();
    // Gives the region content that a wrongly accepted vector would overwrite.
    region->addLine(QLineF(1000, -500, 1000, 500));
    const QString before = region->content();
    QSignalSpy changed(region.get(), &AbstractRegionObject::regionChanged);
    // Keeps the expected warning out of the log, and also fails the test if no such warning comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored"));
    // 1080 points are one too few, so even a nearly complete scan must leave the region alone.
    QVERIFY(!applyTaughtPoints(*region, contour([](int) { return 800.0; }, 1080), false));
    QVERIFY(!applyTaughtPoints(*region, {}, false));
    QCOMPARE(region->content(), before);
    QCOMPARE(changed.count(), 0);
}

void TestRegionEdits::taughtPointsLimitedToMaxRange()
{
    Region region = makeRegion();
    // Set before the points are applied, since the limit is expected to act while they are
    // written.
    region->setMaxRange(5000);
    QVector<QPointF> points = contour([](int) { return 3000.0; });
    points[300] = stepPoint(300, 1e9);
    // A NaN is neither above nor below a limit, so it needs a result of its own, which is 0 here.
    points[301] = QPointF(std::numeric_limits<double>::quiet_NaN(), 0);
    QVERIFY(applyTaughtPoints(*region, points, false));
    QCOMPARE(region->regionPoint(300).distance, 5000);
    QCOMPARE(region->regionPoint(301).distance, 0);
    QCOMPARE(region->maxDistance(), 5000);
}

void TestRegionEdits::dragAltOnlyPreviews()
{
    Region region = makeRegion();
    region->addLine(QLineF(1000, -500, 1000, 500));
    const QString before = region->content();
    region->selectControl(0);
    // Differs from the next call only in the last flag. The position is snapped to the 100 grid in
    // both, but here the region must keep its content and must not enter continuous operation.
    const ControlDrag preview
        = dragRegionControl(region.get(), 0, QPointF(1234, -56), true, true, false, true);
    QCOMPARE(preview.position, QPointF(1200, -100));
    QVERIFY(!preview.regionMoved);
    QCOMPARE(region->content(), before);
    QVERIFY(!region->continuousOperation());

    const ControlDrag moved
        = dragRegionControl(region.get(), 0, QPointF(1234, -56), true, true, false, false);
    QCOMPARE(moved.position, QPointF(1200, -100));
    QVERIFY(moved.regionMoved);
    // A real move leaves the region in continuous operation until finishControlDrag() ends it.
    QVERIFY(region->continuousOperation());
    QVERIFY(region->content() != before);

    // Without a region the position comes back unsnapped: 3.4 stays 3.4.
    const ControlDrag none
        = dragRegionControl(nullptr, 0, QPointF(3.4, 5), true, true, true, false);
    QCOMPARE(none.position, QPointF(3.4, 5));
}

void TestRegionEdits::releaseAnnouncesOnce()
{
    Region region = makeRegion();
    region->setContinuousOperation(true);
    // Created after continuous operation is switched on, so only signals from the release are
    // counted.
    QSignalSpy changed(region.get(), &AbstractRegionObject::regionChanged);
    finishControlDrag(*region);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!region->continuousOperation());
}

ZW_TEST_MAIN(TestRegionEdits)
#include "tst_regionedits.moc"
