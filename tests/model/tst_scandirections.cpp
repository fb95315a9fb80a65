/*
 * Checks that ScanDirectionTable, which tabulates directions for a geometry and a base angle,
 * gives the same points as computing them directly with ScanGeometry::stepToPoint(). The first
 * test builds a table per data row and compares results bit by bit, including steps outside the
 * field. The second goes through MeasurementResponse::toPoints() and the shared table, switching
 * geometry and angle between rounds so that a table kept from the round before would give wrong
 * points.
 */
#include "measurementresponse.h"
#include "scandirectiontable.h"
#include "scangeometry.h"
#include "testprogram.h"

#include <QTest>
#include <QtMath>

#include <cstring>
#include <limits>


namespace {

// Stricter than ==: it tells 0.0 from -0.0, and it accepts two NaNs with the same bits.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestScanDirections : public QObject
{
    Q_OBJECT

private slots:
    void tableGivesThePointsOfTheGeometry_data();
    void tableGivesThePointsOfTheGeometry();
    void sharedTableFollowsTheGeometry();
};

void TestScanDirections::tableGivesThePointsOfTheGeometry_data()
{
    QTest::addColumn<ScanGeometry>("geometry");
    QTest::addColumn<double>("baseAngle");

    const QList<QPair<const char *, ScanGeometry>> geometries{
        {"default", ScanGeometry()},
        {"270 degrees", ScanGeometry(540, 1440, 0, 1080)},
        {"odd field", ScanGeometry(380, 1024, 17, 743)},
        {"no turn length", ScanGeometry(540, 0, 0, 1080)},
        {"last before first", ScanGeometry(540, 1440, 900, 100)},
        {"too wide to tabulate", ScanGeometry(540, 1440, -100000, 100000)},
    };
    for (const auto &named : geometries) {
        // Six geometries with five angles make 30 rows; -0.0 is there because its sign can survive
        // into a result.
        for (const double angle : {0.0, -0.0, M_PI / 2, -2.5, 1e-9})
            QTest::newRow(qPrintable(QStringLiteral("%1, base %2").arg(named.first).arg(angle)))
                << named.second << angle;
    }
}

void TestScanDirections::tableGivesThePointsOfTheGeometry()
{
    QFETCH(ScanGeometry, geometry);
    QFETCH(double, baseAngle);

    const ScanDirectionTable table(geometry, baseAngle);
    QVERIFY(table.matches(geometry, baseAngle));
    const int first = geometry.firstStep();
    const int last = geometry.lastStep();
    // Steps before the first and after the last must work too. The int limits catch arithmetic
    // such as step - first, which overflows for the smallest int when first is positive.
    const QList<int> steps{first - 5,
                           first,
                           first + 1,
                           (first + last) / 2,
                           last - 1,
                           last,
                           last + 7,
                           0,
                           std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max()};
    for (const int step : steps) {
        for (const int distance : {-5, 0, 1, 1234, 65535}) {
            for (const int maxDistance : {0, 1000, -3}) {
                const QPointF expected
                    = geometry.stepToPoint(step, distance, baseAngle, 12.5, -3.0, maxDistance);
                const QPointF actual = table.point(step, distance, 12.5, -3.0, maxDistance);
                QVERIFY2(sameBits(actual.x(), expected.x()) && sameBits(actual.y(), expected.y()),
                         qPrintable(QStringLiteral("step %1 distance %2 max %3")
                                        .arg(step)
                                        .arg(distance)
                                        .arg(maxDistance)));
            }
        }
    }
}

void TestScanDirections::sharedTableFollowsTheGeometry()
{
    // Turning scans of alternating geometries and angles into points gives
    // each the points of its own geometry.
    const QList<ScanGeometry> geometries{ScanGeometry(540, 1440, 0, 1080),
                                         ScanGeometry(100, 720, 0, 200)};
    QVector<int> ranges;
    // 1081 values reach step 1080, the last of the first geometry but far past step 200 of the
    // second. They run beyond the maximum of 4000: i = 109 gives 4033.
    for (int i = 0; i < 1081; ++i)
        ranges << (i * 37) % 5000;
    for (int round = 0; round < 6; ++round) {
        MeasurementResponse response;
        const ScanGeometry &geometry = geometries.at(round % 2);
        // The angle changes at round 3, together with the geometry, so no two rounds in a row use
        // the same pair.
        const double baseAngle = round < 3 ? 0.25 : -1.0;
        response.setScanGeometry(geometry);
        response.ranges = ranges;
        const QVector<QPointF> points = response.toPoints(baseAngle, 1.0, 2.0, 4000, 10);
        QCOMPARE(points.size(), ranges.size());
        // The last argument of toPoints(), 10, is taken off each range, so the range 0 at i = 0
        // becomes the distance -10.
        for (int i = 0; i < ranges.size(); ++i)
            QCOMPARE(points.at(i),
                     geometry.stepToPoint(i, ranges.at(i) - 10, baseAngle, 1.0, 2.0, 4000));
        QVERIFY(ScanDirectionTable::shared(geometry, baseAngle).matches(geometry, baseAngle));
    }
}

ZW_TEST_GUILESS_MAIN(TestScanDirections)
#include "tst_scandirections.moc"
