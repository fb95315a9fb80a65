/*
 * Exercises region objects: a fan of grid points from 135 down to -135 degrees, each with a
 * distance and a vertex mark, together with the type, ranges, parameters and text form around it.
 * Most tests get a region from the factory, edit it by shapes, points, text or dragging, and then
 * read the grid, the text, the outline or the recorded signals. At the default step of 0.25
 * degrees the grid has 1081 points, and index 540 looks straight ahead. Many expected values rest
 * on that layout. Tests that count signals attach their recorder after the setup, so only the
 * edits under test are seen.
 */
#include "regionfactory.h"
#include "regionobject.h"
#include "regionparams.h"
#include "support_regiongrids.h"
#include "support_signalrecorder.h"
#include "testprogram.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using RegionPointer = QSharedPointer<RegionObject>;

// The shared pointer takes over the new region. The factory is gone when this returns, so a region
// must not depend on the factory that made it.
RegionPointer makeRegion(int id, RegionType::RegionTypeEnum type)
{
    RegionFactory factory;
    return RegionPointer(factory.createRegion(id, type));
}

// Angles are in degrees and grow counter-clockwise, while y grows downwards: distance 1000 at 90
// degrees is (0, -1000). Positive angles therefore have negative y.
QPointF fromPolar(double distance, double angle)
{
    return QLineF::fromPolar(distance, angle).p2();
}

QJsonArray delaysModel()
{
    QFile file(QStringLiteral(ZW_TEST_DATA "/region_parameters.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).object().value("delays").toArray();
}

// A protection region with a line at 1000 mm across the front.
RegionPointer frontLineRegion()
{
    RegionPointer region = makeRegion(0, RegionType::ProtectionRegion);
    // The ends lie at about 26.57 degrees to either side. The first one lands on the grid step at
    // 26.5 degrees, which draggingAVertex() relies on.
    region->addLine(QLineF(1000, -500, 1000, 500));
    return region;
}

// Each entry has a bar in front of it, the first one too: two entries give
// "Points=|1,1500|1,1500".
QString pointsText(const QStringList &entries)
{
    return "Points=|" + entries.join('|');
}

} // namespace

class TestRegions : public QObject
{
    Q_OBJECT

private slots:
    void polarPointsMatchFullWorking_data();
    void polarPointsMatchFullWorking();
    void newRegionHasDefaultGrid();
    void newRegionsEditApart();
    void factoryCreatesRegion();
    void initRegionPreparesFirstRegion_data();
    void initRegionPreparesFirstRegion();
    void totalStepsResampleGrid_data();
    void totalStepsResampleGrid();
    void downsamplingKeepsVertices();
    void upsamplingStaysBetweenNeighbours_data();
    void upsamplingStaysBetweenNeighbours();
    void clampToRange_data();
    void clampToRange();
    void maxRangeLimitsEdits();
    void newMaxRangeChangesOnlyWhatItCuts_data();
    void newMaxRangeChangesOnlyWhatItCuts();
    void rangeBackToZeroKeepsPoints();
    void maxDistance();
    void textPoints_data();
    void textPoints();
    void textItems_data();
    void textItems();
    void textRoundTripKeepsEveryPoint();
    void malformedTextChangesNothing_data();
    void malformedTextChangesNothing();
    void unknownZoneTypeHasNoGeometry();
    void equalPointsEmitNothing();
    void settersIgnoringNoChange();
    void labelFollowsTypeNotId();
    void oneSignalPerEdit();
    void draggingAVertex();
    void mutingFollowsMaster();
    void mutingGridStaysWhileTheMasterOutlineDoes_data();
    void mutingGridStaysWhileTheMasterOutlineDoes();
    void copyTakesGeometryAndParameters();
    void parameterSetFollowsModel();
    void brushes();
    void outlineCachedUntilChanged();
};

void TestRegions::polarPointsMatchFullWorking_data()
{
    QTest::addColumn<int>("totalSteps");
    QTest::newRow("1 degree") << 360;
    QTest::newRow("0.5 degree") << 720;
    QTest::newRow("0.25 degree") << 1440;
    QTest::newRow("1/16 degree") << 5760;
    // 1000 steps make 0.36 degrees, which a double can't hold exactly, unlike the steps of the
    // other rows. Angles worked out as k * resolution then carry rounding errors.
    QTest::newRow("odd step") << 1000;
}

// Points are worked out from a remembered unit vector per angle; each must be
// the same to the last bit as the point QLineF works out in full, for every
// angle of a grid, read twice so that remembered angles are met again.
void TestRegions::polarPointsMatchFullWorking()
{
    QFETCH(int, totalSteps);
    const double resolution = 360.0 / totalSteps;
    // Half the number of steps in 270 degrees: for 1440 steps this is 1080 / 2 = 540, so k runs
    // from 540 to -540 and the angle from 135 to -135. Rounding first keeps a quotient just under
    // a whole number from losing a step.
    const int half = int(std::round(270 / resolution)) / 2;
    const int distances[] = {0, 1, 7, 999, 30000, 65535, std::numeric_limits<int>::max(), -5};
    // Comparing bytes tells 0.0 from -0.0, which == takes as equal.
    const auto sameBits = [](double a, double b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = half; k >= -half; --k) {
            const double angle = k * resolution;
            for (const int distance : distances) {
                RegionPoint point;
                point.setPolar(distance, angle);
                // At distance 0 and angle 0 the plain origin is expected. The full working can
                // give a negative zero for y there, which the bitwise comparison would reject.
                const QPointF expected = distance == 0 && angle == 0.0
                                             ? QPointF()
                                             : QLineF::fromPolar(distance, angle).p2();
                if (!sameBits(point.point.x(), expected.x())
                    || !sameBits(point.point.y(), expected.y()))
                    QFAIL(qPrintable(
                        QStringLiteral("angle %1, distance %2: (%3, %4) against (%5, %6)")
                            .arg(angle, 0, 'g', 17)
                            .arg(distance)
                            .arg(point.point.x(), 0, 'g', 17)
                            .arg(point.point.y(), 0, 'g', 17)
                            .arg(expected.x(), 0, 'g', 17)
                            .arg(expected.y(), 0, 'g', 17)));
            }
        }
    }
    // NaN equals nothing, not even itself, so a search by angle can't find it again. The point
    // must come out as NaN and not as some remembered direction.
    RegionPoint notANumber;
    notANumber.setPolar(100, std::numeric_limits<double>::quiet_NaN());
    QVERIFY(std::isnan(notANumber.point.x()) && std::isnan(notANumber.point.y()));
}

void TestRegions::newRegionHasDefaultGrid()
{
    RegionObject region;
    // 270 degrees in steps of 0.25 are 1080 gaps and so 1081 points, from 135 down to -135.
    QCOMPARE(region.pointCount(), 1081);
    QCOMPARE(region.points(), emptyGrid());
    QCOMPARE(region.regionPoint(0).angle, 135.0);
    QCOMPARE(region.regionPoint(1080).angle, -135.0);
    QCOMPARE(region.zoneType(), RegionType::UnknownRegion);
    QCOMPARE(region.controlCount(), 0);
    QCOMPARE(region.content(), QString());
    QVERIFY(region.path().isEmpty());
    QVERIFY(!region.isValid());
    QVERIFY(region.isDefault());
    // -1 can't be mistaken for a real delay, as 0 is a value the delays model allows.
    QCOMPARE(region.onDelay(), -1);
    // 1081 is one past the last index. Reading there gives a default point, and asking for a
    // vertex when there is none gives the origin.
    QCOMPARE(region.regionPoint(1081), RegionPoint());
    QCOMPARE(region.controlPoint(0), QPointF());
}

// New regions start from one shared empty grid: an edit, a write through a
// point reference or a reset of one region leaves the others' grids alone.
void TestRegions::newRegionsEditApart()
{
    const RegionPointer edited = makeRegion(0, RegionType::ProtectionRegion);
    const RegionPointer referenced = makeRegion(1, RegionType::ProtectionRegion);
    const RegionPointer untouched = makeRegion(2, RegionType::ProtectionRegion);
    const QString emptyText = untouched->content();

    edited->addCircle(QPointF(1500, 0), 400);
    // pointRef() hands out the grid point itself. Its own angle is passed back in, because
    // setPolar() sets distance and angle together and the angle has to stay on its grid step.
    referenced->pointRef(540).setPolar(900, referenced->pointRef(540).angle);
    referenced->pointRef(540).control = true;
    // The writes above went past the editing methods, so the region is told to catch up before its
    // vertex count is read.
    referenced->refresh();

    QVERIFY(!edited->allDistancesZero());
    QCOMPARE(referenced->regionPoint(540).distance, 900);
    QCOMPARE(referenced->controlCount(), 1);
    QVERIFY(untouched->allDistancesZero());
    QCOMPARE(untouched->controlCount(), 0);
    QCOMPARE(untouched->content(), emptyText);
    for (const RegionPoint &point : untouched->points())
        QVERIFY(point.isCleared());

    edited->resetPoints();
    QVERIFY(edited->allDistancesZero());
    QCOMPARE(edited->controlCount(), 0);
    QCOMPARE(referenced->regionPoint(540).distance, 900);
    // The reset grid is a copy of its own, written point by point; the
    // shared one's text is kept: both read the same.
    QCOMPARE(edited->content(), makeRegion(0, RegionType::ProtectionRegion)->content());
}

void TestRegions::factoryCreatesRegion()
{
    const RegionPointer region = makeRegion(2, RegionType::ProtectionRegion);
    // Ids count from 0 and labels from 1: id 2 is "Protection 3".
    QCOMPARE(region->label(), QString("Protection 3"));
    QCOMPARE(region->color(), QColor(255, 0, 0));
    QVERIFY(region->isEnabled());
    QVERIFY(region->parametersManager());
    QCOMPARE(region->id(), 2);
    QVERIFY(region->content().startsWith("Type=3:Id=2:Enabled=1:"));
    QCOMPARE(region->regionType()->typeId(), 3);
    // Protection and warning regions come with a parameter set, a muting region without one. Code
    // that handles any region has to expect null here.
    QVERIFY(!makeRegion(0, RegionType::MutingRegion)->parametersManager());
    QPainterPath field;
    field.addEllipse(QRectF(-10, -10, 20, 20));
    region->setFieldOfView(field);
    QCOMPARE(region->fieldOfViewPath(), field);
    QCOMPARE(region->fieldOfView(), 270.0);
    QVERIFY(makeRegion(0, RegionType::WarningRegion)->parametersManager());
    QCOMPARE(makeRegion(1, RegionType::WarningRegion)->label(), QString("Warning 2"));
    QCOMPARE(makeRegion(1, RegionType::MutingRegion)->color(), QColor(255, 170, 255));
}

void TestRegions::initRegionPreparesFirstRegion_data()
{
    QTest::addColumn<int>("areaNumber");
    QTest::addColumn<int>("zoneType");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("enabled");

    // Area 0 gets a reference region that is switched off, while the other area tried here gets an
    // enabled protection region.
    QTest::newRow("reference area") << 0 << 2 << "Reference area" << QColor(170, 255, 127) << false;
    QTest::newRow("area 5") << 5 << 3 << "Protection 1" << QColor(255, 0, 0) << true;
}

void TestRegions::initRegionPreparesFirstRegion()
{
    QFETCH(int, areaNumber);
    QFETCH(int, zoneType);
    QFETCH(QString, label);
    QFETCH(QColor, color);
    QFETCH(bool, enabled);

    RegionFactory factory;
    // The first region starts with another type, id 7 and, below, a circle, so each of these has
    // to be replaced or cleared by initRegion(). The second one shows that only the first region
    // is prepared.
    QVector<QSharedPointer<AbstractRegionObject>> regions{
        QSharedPointer<AbstractRegionObject>(factory.createRegion(7, RegionType::WarningRegion)),
        QSharedPointer<AbstractRegionObject>(new RegionObject)};
    static_cast<RegionObject *>(regions.first().data())->addCircle(QPointF(2000, 0), 300);
    factory.initRegion(areaNumber, regions);

    const auto *region = static_cast<RegionObject *>(regions.first().data());
    QCOMPARE(int(region->zoneType()), zoneType);
    QCOMPARE(region->id(), 0);
    QCOMPARE(region->label(), label);
    QCOMPARE(region->color(), color);
    QCOMPARE(region->isEnabled(), enabled);
    QVERIFY(region->parametersManager());
    QVERIFY(region->allDistancesZero());
    QCOMPARE(static_cast<RegionObject *>(regions.last().data())->zoneType(),
             RegionType::UnknownRegion);
    if (areaNumber > 0) {
        QVERIFY(region->content().startsWith("Type=3:Id=0:Enabled=1:"));
        const QString text = region->content();
        QVERIFY(text.contains(":ResponseTime=0:Points=|0,0|0,0|0,0"));
        // One "|0,0" for each of the 1081 grid points: an empty grid is written out in full.
        QCOMPARE(text.count("|0,0"), 1081);
        QVERIFY(text.endsWith("|0,0|0,0|0,0"));
    }

    QVector<QSharedPointer<AbstractRegionObject>> none;
    factory.initRegion(areaNumber, none);
    QVERIFY(none.isEmpty());
}

// The number of points is 270 / resolution + 1: 720 steps make 0.5 degrees and 541 points. Rows
// with several values run them in order on the same region.
void TestRegions::totalStepsResampleGrid_data()
{
    QTest::addColumn<QList<double>>("steps");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("resolution");

    QTest::newRow("720") << QList<double>{720} << 541 << 0.5;
    QTest::newRow("2880") << QList<double>{2880} << 2161 << 0.125;
    QTest::newRow("720 then 1440") << QList<double>{720, 1440} << 1081 << 0.25;
    QTest::newRow("2880 then 1440") << QList<double>{2880, 1440} << 1081 << 0.25;
    // 720 and 2880 are half and double the default 1440, but 1000 has no whole ratio to it. The
    // new grid has 270 / 0.36 + 1 = 751 points.
    QTest::newRow("1000 rebuilds in place") << QList<double>{1000} << 751 << 0.36;
    QTest::newRow("zero is ignored") << QList<double>{0} << 1081 << 0.25;
    QTest::newRow("negative is ignored") << QList<double>{-1440} << 1081 << 0.25;
    QTest::newRow("huge is ignored") << QList<double>{1e12} << 1081 << 0.25;
    QTest::newRow("5760") << QList<double>{5760} << 4321 << 0.0625;
    // 8000 steps would need 6001 points and leave the grid as it was. The 4321 points of the row
    // before are still accepted, so the limit lies between the two.
    QTest::newRow("a grid beyond its limit is ignored") << QList<double>{8000} << 1081 << 0.25;
}

void TestRegions::totalStepsResampleGrid()
{
    QFETCH(QList<double>, steps);
    QFETCH(int, points);
    QFETCH(double, resolution);

    RegionPointer region = frontLineRegion();
    for (double value : steps)
        region->setTotalSteps(value);
    QCOMPARE(region->pointCount(), points);
    QCOMPARE(region->resolution(), resolution);
    // The first angle is 135 lowered to a whole multiple of the step. With 0.5 degrees nothing is
    // left over, and the grid starts at 135 itself.
    QCOMPARE(region->regionPoint(0).angle, 135.0 - std::fmod(135.0, resolution));
    for (int i = 1; i < region->pointCount(); ++i)
        QVERIFY(qAbs(region->regionPoint(i - 1).angle - region->regionPoint(i).angle - resolution)
                < 1e-9);
}

void TestRegions::downsamplingKeepsVertices()
{
    RegionPointer region = makeRegion(0, RegionType::ProtectionRegion);
    QVector<RegionPoint> grid = uniformGrid(1000);
    grid[501].markControl(); // falls between kept points 500 and 502
    region->setPoints(grid);
    region->setTotalSteps(720);
    // Halving the grid keeps the even indexes, so 500 becomes 250 and 502 becomes 251. The vertex
    // at 501 has no place of its own and marks both neighbours instead; with the two vertices of
    // the uniform grid that makes 4.
    QCOMPARE(region->regionPoint(250).control, true);
    QCOMPARE(region->regionPoint(251).control, true);
    QCOMPARE(region->regionPoint(252).control, false);
    QCOMPARE(region->controlCount(), 4);

    // Upsampling interpolates at half the difference of neighbours.
    QVector<RegionPoint> slope = uniformGrid(1000);
    slope[1].setPolar(1100, slope.at(1).angle);
    region->setTotalSteps(1440);
    region->setPoints(slope);
    region->setTotalSteps(2880);
    // Old index i moves to 2 * i, so the 1100 from index 1 is now at 2. The new points beside it
    // lie halfway to 1000, at 1050, and are no vertices.
    QCOMPARE(region->regionPoint(1).distance, 1050);
    QCOMPARE(region->regionPoint(2).distance, 1100);
    QCOMPARE(region->regionPoint(3).distance, 1050);
    QCOMPARE(region->regionPoint(1).control, false);
}

// The factor is 1440 / sourceSteps, the number of fine steps that replace one coarse step.
void TestRegions::upsamplingStaysBetweenNeighbours_data()
{
    QTest::addColumn<int>("sourceSteps");
    QTest::addColumn<int>("factor");

    QTest::newRow("halved") << 720 << 2;
    QTest::newRow("thirds") << 480 << 3;
    QTest::newRow("quartered") << 360 << 4;
    QTest::newRow("sixths") << 240 << 6;
    QTest::newRow("twelfths") << 120 << 12;
}

// Neighbours 600 mm apart on the coarse grid: the finer grid climbs and falls
// between them in equal parts, never past either.
void TestRegions::upsamplingStaysBetweenNeighbours()
{
    QFETCH(int, sourceSteps);
    QFETCH(int, factor);

    RegionPointer region = makeRegion(0, RegionType::ProtectionRegion);
    region->setTotalSteps(sourceSteps);
    const double resolution = 360.0 / sourceSteps;
    const int sourceCount = int(270 / resolution) + 1;
    QVector<RegionPoint> coarse = emptyGrid(sourceCount, 135, resolution);
    // Distances alternate between 1000 and 1600. The difference of 600 divides evenly by all five
    // factors, so the expected values need no rounding.
    for (int i = 0; i < sourceCount; ++i)
        coarse[i].setPolar(1000 + 600 * (i % 2), coarse.at(i).angle);
    region->setPoints(coarse);

    region->setTotalSteps(1440);
    QCOMPARE(region->pointCount(), 1081);
    for (int i = 0; i + 1 < sourceCount; ++i) {
        const int from = coarse.at(i).distance;
        const int to = coarse.at(i + 1).distance;
        // Coarse point i lands on fine index i * factor. With factor 4 the first step up is 1000 +
        // 600 / 4 = 1150 and the first step down 1600 - 150 = 1450. Both ends are included, so the
        // coarse points themselves must survive.
        for (int j = 0; j <= factor; ++j)
            QCOMPARE(region->regionPoint(i * factor + j).distance, from + (to - from) * j / factor);
    }
}

void TestRegions::clampToRange_data()
{
    QTest::addColumn<double>("minRange");
    QTest::addColumn<double>("maxRange");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("length");

    // The middle between the steps 33.0 and 33.25 is 33.125. 33.13 lies past it and goes up, while
    // the next row sits exactly on it and goes down. Distances treat their half the other way:
    // 1000.5 becomes 1001.
    QTest::newRow("rounds past the half step")
        << 0.0 << 5000.0 << fromPolar(1000.4, 33.13) << 33.25 << 1000.0;
    QTest::newRow("an exact half step rounds down")
        << 0.0 << 5000.0 << fromPolar(1000, 33.125) << 33.0 << 1000.0;
    QTest::newRow("half a millimetre rounds up")
        << 0.0 << 5000.0 << fromPolar(1000.5, 10) << 10.0 << 1001.0;
    QTest::newRow("capped at the range")
        << 0.0 << 5000.0 << fromPolar(6000, -20) << -20.0 << 5000.0;
    // A maximum range of 0 means no limit, not a limit of zero.
    QTest::newRow("no range, no cap") << 0.0 << 0.0 << fromPolar(60000, 20) << 20.0 << 60000.0;
    QTest::newRow("lifted to the minimum") << 300.0 << 0.0 << fromPolar(100, 20) << 20.0 << 300.0;
}

void TestRegions::clampToRange()
{
    QFETCH(double, minRange);
    QFETCH(double, maxRange);
    QFETCH(QPointF, position);
    QFETCH(double, angle);
    QFETCH(double, length);

    RegionObject region;
    region.setMinRange(minRange);
    region.setMaxRange(maxRange);
    const QLineF clamped(QPointF(), region.clampToRange(position));
    // QLineF::angle() answers from 0 up to 360, so an expected -20 has to be compared as 340.
    const double expectedAngle = angle < 0 ? angle + 360 : angle;
    QVERIFY2(qAbs(clamped.angle() - expectedAngle) < 1e-6,
             qPrintable(QString::number(clamped.angle())));
    QVERIFY(qAbs(clamped.length() - length) < 1e-6);
    // The origin has no direction to move along, so it stays in place even in the row whose
    // minimum range is 300.
    QCOMPARE(region.clampToRange(QPointF()), QPointF());
}

void TestRegions::maxRangeLimitsEdits()
{
    RegionPointer region = makeRegion(0, RegionType::ProtectionRegion);
    region->setMaxRange(5000);
    // The circle surrounds the origin and reaches 6000 in each direction, so the whole grid has to
    // stop at the range of 5000.
    region->addCircle(QPointF(), 6000);
    for (const RegionPoint &point : region->points())
        QCOMPARE(point.distance, 5000);
    QVERIFY(region->changeState());

    RegionPointer open = makeRegion(0, RegionType::ProtectionRegion);
    open->setMaxRange(0);
    open->setPoints(uniformGrid(30000));
    QCOMPARE(open->regionPoint(500).distance, 30000);
    QCOMPARE(open->controlCount(), 2);
}

// A maximum range handed to a region whose points lie within it is no edit;
// one that cuts points back is.
void TestRegions::newMaxRangeChangesOnlyWhatItCuts_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<int>("distance");
    QTest::addColumn<double>("range");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("kept");

    QTest::newRow("points within") << 0.0 << 3000 << 5000.0 << false << 3000;
    QTest::newRow("points on the range") << 0.0 << 5000 << 5000.0 << false << 5000;
    QTest::newRow("points beyond") << 0.0 << 6000 << 5000.0 << true << 5000;
    QTest::newRow("range taken away") << 8000.0 << 6000 << 0.0 << false << 6000;
}

void TestRegions::newMaxRangeChangesOnlyWhatItCuts()
{
    QFETCH(double, before);
    QFETCH(int, distance);
    QFETCH(double, range);
    QFETCH(bool, changed);
    QFETCH(int, kept);

    RegionPointer region = makeRegion(0, RegionType::ProtectionRegion);
    region->setMaxRange(before);
    region->setPoints(uniformGrid(distance));
    // setPoints() has marked the region as changed. The flag is cleared so that what is read below
    // comes from the new range alone.
    region->setChangeState(false);
    region->setMaxRange(range);
    QCOMPARE(region->changeState(), changed);
    QCOMPARE(region->regionPoint(540).distance, kept);
}

void TestRegions::rangeBackToZeroKeepsPoints()
{
    RegionPointer region = makeRegion(0, RegionType::ProtectionRegion);
    region->setMaxRange(5000);
    region->addLine(QLineF(3000, -500, 3000, 500));
    region->setMaxRange(0);
    const QVector<RegionPoint> before = region->points();
    // 25000 lies far beyond the former limit of 5000 and must be stored uncut. The line drawn
    // under that limit must not move when a point elsewhere is added.
    region->addPoint(fromPolar(25000, 60));
    QCOMPARE(region->regionPoint(defaultIndexOf(60)).distance, 25000);
    QCOMPARE(region->regionPoint(540).distance, before.at(540).distance);
    region->resetPoints();
    QVERIFY(region->allDistancesZero());
}

void TestRegions::maxDistance()
{
    RegionPointer reference = makeRegion(0, RegionType::ReferenceRegion);
    reference->setPoints(uniformGrid(1000));
    // A reference region reports 100 mm more than its points reach. The maximum range limits that
    // sum: 1100 becomes 1050 and returns to 1100 once the range is 0 again.
    QCOMPARE(reference->maxDistance(), 1100);
    reference->setMaxRange(1050);
    QCOMPARE(reference->maxDistance(), 1050);
    reference->setMaxRange(0);
    QCOMPARE(reference->maxDistance(), 1100);
    QCOMPARE(RegionObject().maxDistance(), 0);
}

// An entry reads "vertex flag,distance", and its place in the text decides its place in the grid.
// The controls column lists the indexes that end up as vertices.
void TestRegions::textPoints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("distances");
    QTest::addColumn<QVector<int>>("controls");

    QTest::newRow("two entries") << pointsText({"1,1500", "1,1500"}) << QVector<int>{1500, 1500}
                                 << QVector<int>{0, 1};
    QTest::newRow("entry without control") << pointsText({"1,1500", "0,1500", "1,1500"})
                                           << QVector<int>{1500, 1500, 1500} << QVector<int>{0, 2};
    // A vertex can't sit at distance 0: the flag of such an entry is dropped while its place in
    // the grid is kept.
    QTest::newRow("control on zero distance")
        << pointsText({"1,0", "1,800", "1,800"}) << QVector<int>{0, 800, 800} << QVector<int>{1, 2};
    // Cutting towards zero turns 999.9 into 999 and -0.5 into 0, which then loses its vertex flag
    // as well.
    QTest::newRow("fractions truncate") << pointsText({"1,999.9", "1,-0.5", "1,700.2"})
                                        << QVector<int>{999, 0, 700} << QVector<int>{0, 2};
    // The last entry lands at index 2, so the two short entries together take up just one grid
    // step, which stays at 0.
    QTest::newRow("short entries are skipped") << pointsText({"1,900", "1", "", "1,900"})
                                               << QVector<int>{900, 0, 900} << QVector<int>{0, 2};
    // NaN reads as 0, while huge and infinite distances stop at 20000 instead of overflowing the
    // int.
    QTest::newRow("NaN and huge") << pointsText({"1,nan", "1,1e300", "1,inf"})
                                  << QVector<int>{0, 20000, 20000} << QVector<int>{1, 2};

    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many.append("1,1200");
    QVector<int> all;
    for (int i = 0; i < 1081; ++i)
        all.append(i);
    QTest::newRow("entries beyond the grid") << pointsText(many) << QVector<int>(1081, 1200) << all;
}

void TestRegions::textPoints()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, distances);
    QFETCH(QVector<int>, controls);

    RegionPointer region = makeRegion(0, RegionType::ProtectionRegion);
    region->setContent(text);
    QCOMPARE(region->pointCount(), 1081);
    // value() gives 0 past the end of the list, so each step beyond the listed ones is checked to
    // be empty.
    for (int i = 0; i < region->pointCount(); ++i)
        QCOMPARE(region->regionPoint(i).distance, distances.value(i));
    QVector<int> actual;
    for (int i = 0; i < region->pointCount(); ++i) {
        if (region->regionPoint(i).control)
            actual.append(i);
    }
    QCOMPARE(actual, controls);
}

void TestRegions::textItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("exceptions");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("Enabled=2") << "Enabled=1:Enabled=2" << QStringList() << "enabled"
                               << QVariant(false);
    QTest::newRow("Enabled=1") << "Enabled=1" << QStringList() << "enabled" << QVariant(true);
    // A fraction is no whole number and reads as 0. The 40 in front shows that the 0 was really
    // written.
    QTest::newRow("MinRange=12.5")
        << "MinRange=40:MinRange=12.5" << QStringList() << "minRange" << QVariant(0.0);
    QTest::newRow("MaxRange") << "MaxRange=4000" << QStringList() << "maxRange" << QVariant(4000.0);
    QTest::newRow("Id") << "Id=6" << QStringList() << "id" << QVariant(6);
    // With "preserve" the id and type in the text are passed over, while the other items still
    // apply. The expected 1 and 3 are the id and type the region is made with.
    QTest::newRow("preserve keeps Id")
        << "Id=6:Tolerance=50" << QStringList{"preserve"} << "id" << QVariant(1);
    QTest::newRow("preserve keeps Type")
        << "Type=4:Tolerance=50" << QStringList{"preserve"} << "zoneType" << QVariant(3);
    QTest::newRow("preserve applies the rest")
        << "Type=4:Tolerance=50" << QStringList{"preserve"} << "tolerance" << QVariant(50);
    QTest::newRow("Type") << "Type=4" << QStringList() << "zoneType" << QVariant(4);
    QTest::newRow("TotalSteps=0 is ignored")
        << "TotalSteps=0" << QStringList() << "totalSteps" << QVariant(1440.0);
    QTest::newRow("StepsFactor=0 is ignored")
        << "StepsFactor=0" << QStringList() << "stepsFactor" << QVariant(1);
    QTest::newRow("StepsFactor") << "StepsFactor=2" << QStringList() << "stepsFactor"
                                 << QVariant(2);
    // 16 is the largest factor accepted. 17 and negative values are ignored and leave the factor
    // that was set before.
    QTest::newRow("StepsFactor=16")
        << "StepsFactor=16" << QStringList() << "stepsFactor" << QVariant(16);
    QTest::newRow("StepsFactor=17 is ignored")
        << "StepsFactor=2:StepsFactor=17" << QStringList() << "stepsFactor" << QVariant(2);
    QTest::newRow("StepsFactor=-1 is ignored")
        << "StepsFactor=-1" << QStringList() << "stepsFactor" << QVariant(1);
    QTest::newRow("duplicate keys apply in order")
        << "Tolerance=50:Tolerance=70" << QStringList() << "tolerance" << QVariant(70);
    // The number does not fit an int. It is read as 0 and stored, not skipped like a factor that
    // is out of range.
    QTest::newRow("huge number reads 0")
        << "Tolerance=99999999999" << QStringList() << "tolerance" << QVariant(0);
    QTest::newRow("unknown key") << "Colour=red:Tolerance=60" << QStringList() << "tolerance"
                                 << QVariant(60);
}

void TestRegions::textItems()
{
    QFETCH(QString, text);
    QFETCH(QStringList, exceptions);
    QFETCH(QString, property);
    QFETCH(QVariant, value);

    RegionPointer region = makeRegion(1, RegionType::ProtectionRegion);
    region->setContent(text, exceptions);
    // Enabled and type are read through their getters, the type as a plain int so that it compares
    // with the number in the row. The rest goes through the Qt property of that name, and a
    // misspelt name would give an invalid variant and fail.
    const QVariant actual = property == "enabled" ? QVariant(region->isEnabled())
                            : property == "zoneType"
                                ? QVariant(int(region->zoneType()))
                                : region->property(property.toLatin1().constData());
    QCOMPARE(actual, value);
}

void TestRegions::textRoundTripKeepsEveryPoint()
{
    RegionPointer source = makeRegion(3, RegionType::WarningRegion);
    source->setMaxRange(8000);
    source->setTolerance(80);
    source->setResponseTime(2);
    source->parametersManager()->setModel(delaysModel());
    source->setOnDelay(200);
    source->addCircle(QPointF(1500, 200), 700);
    source->addLine(QLineF(500, -900, 2500, -100));
    const QString text = source->content();
    // Tolerance is written twice. Items apply in order, so both have to carry the same value or
    // the second would win on reading.
    QVERIFY(text.contains(":Tolerance=80:TotalSteps=1440:StepCount=1081:StepsFactor=1:MinRange=0:"
                          "MaxRange=8000:Tolerance=80:ResponseTime=2:Points=|0,"));
    QVERIFY(text.contains(":OnDelay=200:OffDelay=0:"));

    RegionPointer copy = makeRegion(0, RegionType::ProtectionRegion);
    // The text holds parameter values but the names must already be known, as values for unknown
    // names are dropped. The model is therefore set before the text is read.
    copy->parametersManager()->setModel(delaysModel());
    copy->setContent(text);
    QCOMPARE(copy->points(), source->points());
    QCOMPARE(copy->controlCount(), source->controlCount());
    QCOMPARE(copy->zoneType(), RegionType::WarningRegion);
    QCOMPARE(copy->id(), 3);
    QCOMPARE(copy->onDelay(), 200);
    // Writing the copy again must give the same text, which also covers items that have no check
    // of their own here.
    QCOMPARE(copy->content(), text);
}

void TestRegions::malformedTextChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("separators only") << ":::=:=:";
    QTest::newRow("no values") << "Tolerance:Points";
    QTest::newRow("three pieces") << "Tolerance=1=2:Id=3=4";
    QTest::newRow("binary") << QString::fromLatin1("\x01\x02=\xff:\x7f");
    QTest::newRow("points without entries") << "Points=|||";
    // No entry here holds a usable number. The old grid stays; it is not replaced by an empty one.
    QTest::newRow("points of garbage") << "Points=|x,y|,|,,,";
}

void TestRegions::malformedTextChangesNothing()
{
    QFETCH(QString, text);
    // Starts from a region with a line, so text that wiped the grid would show up in the
    // comparison.
    RegionPointer region = frontLineRegion();
    const QString before = region->content();
    region->setContent(text);
    QCOMPARE(region->content(), before);
}

void TestRegions::unknownZoneTypeHasNoGeometry()
{
    RegionPointer region = frontLineRegion();
    // Type 7 has no geometry object behind it. The region keeps the number and its points, but
    // shapes, resets, point text and dragging have no effect, and the path and the text come out
    // empty.
    region->setContent("Type=7");
    QCOMPARE(int(region->zoneType()), 7);
    QVERIFY(!region->regionType());
    QCOMPARE(region->label(), QString());
    QCOMPARE(region->color(), QColor(Qt::black));
    const QVector<RegionPoint> before = region->points();
    region->addCircle(QPointF(1000, 0), 400);
    region->resetPoints();
    region->setContent(pointsText({"1,500", "1,500"}));
    region->selectControl(0);
    QCOMPARE(region->moveControl(0, fromPolar(900, 10)), -1);
    QCOMPARE(region->points(), before);
    QVERIFY(region->path().isEmpty());
    QCOMPARE(region->content(), QString());
    QVERIFY(!region->isValid());

    // A point outside the grid is a scratch point, never outside the grid.
    region->pointRef(5000).distance = 77;
    region->pointRef(-1).distance = 78;
    QCOMPARE(region->points(), before);

    // The factory still returns a region for a number without geometry, so its result says nothing
    // about whether the type is known.
    const RegionPointer made = makeRegion(0, static_cast<RegionType::RegionTypeEnum>(1));
    QVERIFY(!made->regionType());
    QCOMPARE(made->content(), QString());
}

void TestRegions::equalPointsEmitNothing()
{
    RegionPointer region = frontLineRegion();
    region->setChangeState(false);
    SignalRecorder recorder(region.data());
    region->setPoints(region->points());
    QVector<RegionPoint> equal = region->points();
    // detach() gives the vector its own copy of the data. The region then can't see from shared
    // storage that nothing changed and has to compare the points.
    equal.detach();
    region->setPoints(equal);
    QVERIFY(recorder.names().isEmpty());
    QVERIFY(!region->changeState());

    // One changed point out of 1081 is enough for a signal and for the change flag.
    equal[0].setPolar(10, equal.at(0).angle);
    region->setPoints(equal);
    QCOMPARE(recorder.names(), QStringList{"regionChanged"});
    QVERIFY(region->changeState());
}

void TestRegions::settersIgnoringNoChange()
{
    RegionPointer region = frontLineRegion();
    SignalRecorder recorder(region.data());
    region->setStepsFactor(0);
    region->setTolerance(100);
    region->setStepCount(1081);
    region->setTotalSteps(1440);
    // 1e-15 is within rounding error of the current 0.25. Taking it as a new step would rebuild
    // the grid for nothing.
    region->setResolution(0.25 + 1e-15);
    region->setLabel(region->label());
    QVERIFY(recorder.names().isEmpty());
    QCOMPARE(region->stepsFactor(), 1);

    region->setStepsFactor(2);
    // regionChanged comes before the specific signal. The factor must also have reached the
    // geometry object, as the next check shows.
    QCOMPARE(recorder.names(), (QStringList{"regionChanged", "onStepsFactorChanged"}));
    QCOMPARE(region->regionType()->stepsFactor(), 2);
}

void TestRegions::labelFollowsTypeNotId()
{
    RegionObject region;
    QSignalSpy ids(&region, &AbstractRegionObject::idChanged);
    QSignalSpy changes(&region, &AbstractRegionObject::regionChanged);
    region.setId(0);
    region.setZoneType(RegionType::ProtectionRegion);
    QCOMPARE(region.label(), QString("Protection 1"));
    // The label was made from the id when the type was set. A later id leaves it alone, and no
    // idChanged is emitted for either call.
    region.setId(4);
    QCOMPARE(region.label(), QString("Protection 1"));
    QCOMPARE(region.id(), 4);
    QCOMPARE(ids.count(), 0);
    QVERIFY(changes.count() > 0);
}

void TestRegions::oneSignalPerEdit()
{
    RegionPointer region = makeRegion(0, RegionType::ProtectionRegion);
    SignalRecorder recorder(region.data());
    region->addSquare(QPolygonF(QVector<QPointF>{{800, -800}, {800, 800}, {1600, 800}}));
    QCOMPARE(recorder.names(), QStringList{"regionChanged"});

    recorder.clear();
    // Three edits, one of them undoing another, still add up to a single signal when the batch
    // ends.
    region->beginUpdate();
    region->addPoint(fromPolar(2000, 0));
    region->setTolerance(40);
    region->removePoint(fromPolar(2000, 0));
    region->endUpdate();
    QCOMPARE(recorder.names(), QStringList{"regionChanged"});
}

void TestRegions::draggingAVertex()
{
    RegionPointer region = frontLineRegion();
    QCOMPARE(region->controlCount(), 2);
    const int before = defaultIndexOf(26.5);
    QCOMPARE(region->controlPoint(0), region->regionPoint(before).point);

    SignalRecorder recorder(region.data());
    // selectControl() starts the drag and keeps the grid as it is now. It has to come before
    // moveControl(), which works from that kept grid.
    region->selectControl(0);
    for (double angle = 27; angle <= 40; angle += 1)
        region->moveControl(0, fromPolar(1500, angle));
    // Fourteen moves have changed the grid without a signal: listeners are not told about the
    // steps of a drag.
    QVERIFY(recorder.names().isEmpty());
    QCOMPARE(region->controlCount(), 2);
    QCOMPARE(region->regionPoint(defaultIndexOf(40)).distance, 1500);
    // Each move starts from the grid as it was when the drag began.
    QVERIFY(region->regionPoint(defaultIndexOf(30)).distance > 0);
    // The vertex has left this step, but the outline must not leave a hole where it started.
    QVERIFY(region->regionPoint(before).distance > 0);
    QCOMPARE(region->moveControl(5, fromPolar(1500, 30)), -1);
    QCOMPARE(region->moveControl(0, fromPolar(1000, 26.5)), 0);

    // Unlike a drag step, this is a finished edit: it signals once and returns the position of the
    // vertex, or -1 when there is no vertex of that number.
    const int position = region->setControlPoint(1, fromPolar(1200, -30));
    QCOMPARE(position, 1);
    QCOMPARE(recorder.names(), QStringList{"regionChanged"});
    QCOMPARE(region->setControlPoint(9, fromPolar(1200, -30)), -1);

    region->removeControl(1);
    QCOMPARE(region->controlCount(), 1);
    region->removeControl(7);
    QCOMPARE(region->controlCount(), 1);
}

void TestRegions::mutingFollowsMaster()
{
    QSharedPointer<AbstractRegionObject> master(
        makeRegion(0, RegionType::ProtectionRegion).staticCast<AbstractRegionObject>());
    auto *protection = static_cast<RegionObject *>(master.data());
    protection->addCircle(QPointF(), 2000);

    RegionObject muting;
    // The master is given while the region still has no type, and nothing follows yet. Following
    // starts when the type becomes muting, so the two calls may come in this order.
    muting.setMasterRegion(master);
    QVERIFY(!muting.followsMaster());
    muting.setZoneType(RegionType::MutingRegion);
    QVERIFY(muting.followsMaster());
    QCOMPARE(muting.points(), protection->points());
    // The grid equals the master's, but nothing has been muted so far: no outline is drawn until a
    // shape is added.
    QVERIFY(muting.path().isEmpty());

    muting.addCircle(QPointF(1500, 0), 300);
    const int cut = muting.regionPoint(540).distance;
    // Straight ahead the circle begins at 1500 - 300 = 1200 mm. One millimetre is left for
    // rounding to whole distances.
    QVERIFY(qAbs(cut - 1200) <= 1);
    QVERIFY(muting.isValid());
    QVERIFY(!muting.path().isEmpty());

    // A change of the master reaches the muting region.
    protection->removeCircle(QPointF(1700, 0), 300);
    QCOMPARE(muting.regionPoint(540).distance, cut);
    for (int i = 0; i < muting.pointCount(); ++i)
        QVERIFY(muting.regionPoint(i).distance <= protection->regionPoint(i).distance);
    QVERIFY(muting.regionType()->masterPoints() == protection->points());

    // Once the link is gone, emptying the former master must not reach the muting region.
    muting.setMasterRegion(QSharedPointer<AbstractRegionObject>());
    protection->resetPoints();
    QCOMPARE(muting.regionPoint(540).distance, cut);
}

void TestRegions::mutingGridStaysWhileTheMasterOutlineDoes_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("cut");

    QTest::newRow("master's enabled flag") << "enabled" << false;
    // The new range of 30000 is far beyond the 2000 mm of the master's points, so nothing is cut.
    QTest::newRow("master's range beyond every step") << "range" << false;
    QTest::newRow("master's text read back") << "master text" << false;
    QTest::newRow("its own text read back") << "own text" << false;
    QTest::newRow("master grown") << "grow" << false;
    QTest::newRow("master cut into the muting region") << "cut" << true;
}

// A muting grid as the scanner keeps it (stretches whose ends are no
// vertices) stays as it is while it lies within its master; where the
// master cuts it back, the new stretch ends become vertices.
void TestRegions::mutingGridStaysWhileTheMasterOutlineDoes()
{
    QFETCH(QString, change);
    QFETCH(bool, cut);
    RegionPointer protection = makeRegion(0, RegionType::ProtectionRegion);
    protection->addCircle(QPointF(), 2000);
    RegionPointer muting = makeRegion(0, RegionType::MutingRegion);
    muting->setMasterRegion(protection);
    QVector<RegionPoint> held = muting->points();
    for (int i = 0; i < held.size(); ++i) {
        // Two stretches at 1500 mm, inside the master's 2000. Only 150 and 300 are marked as
        // vertices, so the ends at 100, 200 and 310 are bare, and a needless rework of the grid
        // would show as new marks.
        const bool inside = (i >= 100 && i <= 200) || (i >= 300 && i <= 310);
        held[i] = RegionPoint(i == 150 || i == 300, inside ? 1500 : 0, held.at(i).angle);
    }
    muting->setPoints(held);

    if (change == QLatin1String("enabled")) {
        protection->setEnabled(false);
    } else if (change == QLatin1String("range")) {
        protection->setMaxRange(30000);
    } else if (change == QLatin1String("master text")) {
        protection->setContent(protection->content());
    } else if (change == QLatin1String("own text")) {
        muting->setContent(muting->content());
    } else if (change == QLatin1String("grow")) {
        // The circle sits at 90 degrees and reaches from 1700 to 3300 mm, so the master grows past
        // its 2000 there without cutting anything.
        protection->addCircle(QPointF(0, -2500), 800);
    } else {
        // Steps 120 to 140 of the master come back to 1000 mm.
        QVector<RegionPoint> master = protection->points();
        for (int i = 120; i <= 140; ++i)
            master[i].setPolar(1000, master.at(i).angle);
        protection->setPoints(master);
    }
    // Rules out that the muting grid simply became a copy of the master's, which would make the
    // checks below meaningless.
    QVERIFY(protection->points() != muting->points());

    if (!cut) {
        QCOMPARE(muting->points(), held);
        return;
    }
    // Steps where the muting distance of 1500 lies beyond the master's 1000 drop to 0; they are
    // not shortened to 1000. The stretch from 100 to 200 falls into 100 to 119 and 141 to 200, and
    // all four ends become vertices.
    for (int i = 120; i <= 140; ++i)
        QCOMPARE(muting->regionPoint(i).distance, 0);
    for (const int end : {100, 119, 141, 200})
        QVERIFY2(muting->regionPoint(end).control, qPrintable(QString::number(end)));
    QCOMPARE(muting->regionPoint(150).distance, 1500);
    // The second stretch was not touched by the cut: its vertex is kept, and no new one appears
    // inside it.
    QVERIFY(muting->regionPoint(300).control);
    QVERIFY(!muting->regionPoint(305).control);
}

void TestRegions::copyTakesGeometryAndParameters()
{
    RegionPointer source = makeRegion(2, RegionType::WarningRegion);
    source->parametersManager()->setModel(delaysModel());
    source->setParametersModel(delaysModel());
    source->setOnDelay(300);
    source->setMaxRange(9000);
    source->setTolerance(33);
    source->addCircle(QPointF(1000, 500), 400);

    RegionPointer target = makeRegion(5, RegionType::ProtectionRegion);
    QSignalSpy changes(target.data(), &AbstractRegionObject::regionChanged);
    // The copy is split. Points, geometry type, label, ranges and parameter values come from the
    // source, while id, tolerance and the region's own zone type stay. Afterwards regionType()
    // says 4 while zoneType() is still protection, so the two can't stand in for each other.
    target->copyRegion(source.data());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(target->points(), source->points());
    QCOMPARE(target->controlCount(), source->controlCount());
    QCOMPARE(target->regionType()->typeId(), 4);
    QCOMPARE(target->label(), source->label());
    QCOMPARE(target->maxRange(), 9000.0);
    QCOMPARE(target->onDelay(), 300);
    QVERIFY(target->setOnDelay(100)); // the copy keeps accepting changes
    QCOMPARE(target->id(), 5);
    QCOMPARE(target->tolerance(), 100);
    QCOMPARE(target->zoneType(), RegionType::ProtectionRegion);
    QCOMPARE(target->path(), source->path());
}

void TestRegions::parameterSetFollowsModel()
{
    RegionPointer region = makeRegion(0, RegionType::ProtectionRegion);
    QSignalSpy changes(region.data(), &AbstractRegionObject::regionChanged);
    region->setParametersModel(delaysModel());
    QCOMPARE(region->parametersManager()->model(), delaysModel());
    QVERIFY(changes.count() > 0);
    // The region passes the request to its parameter set: 250 is stored as 200, and false reports
    // that it was not taken exactly.
    QVERIFY(!region->setOnDelay(250));
    QCOMPARE(region->onDelay(), 200);
    region->setOffDelayDefault(300);
    region->reset();
    QCOMPARE(region->offDelay(), 300);
    QCOMPARE(region->onDelay(), 0);
    QVERIFY(region->isDefault());

    // A QPointer turns null when its object is deleted, which shows below that the region has
    // disposed of the old set by the time the call returns.
    QPointer<RegionParams> old = region->parametersManager();
    auto *replacement = new RegionParams;
    QSignalSpy managers(region.data(), &RegionObject::parametersManagerChanged);
    region->setParametersManager(replacement);
    QVERIFY(!old);
    QCOMPARE(managers.count(), 1);
    QCOMPARE(replacement->model(), delaysModel());
    // The new set receives the model but not the state of the old one: OffDelay is back at the
    // model's 0, although its default had been changed to 300.
    QCOMPARE(region->parametersContent(), (QStringList{"OnDelay=0", "OffDelay=0"}));
}

void TestRegions::brushes()
{
    RegionPointer protection = makeRegion(0, RegionType::ProtectionRegion);
    QCOMPARE(protection->brush().color(), QColor(255, 0, 0, 100));
    QCOMPARE(protection->brush().style(), Qt::SolidPattern);
    QCOMPARE(protection->highlightBrush().style(), Qt::TexturePattern);
    QCOMPARE(protection->backgroundBrush().color().alpha(), 30);
    RegionPointer reference = makeRegion(0, RegionType::ReferenceRegion);
    QCOMPARE(reference->highlightBrush().style(), Qt::SolidPattern);
    QCOMPARE(reference->backgroundBrush().style(), Qt::SolidPattern);

    // Pixmaps have no equality operator, so the patterns are compared as images.
    const QImage first = AbstractRegionObject::numberPattern(1).toImage();
    const QImage fifth = AbstractRegionObject::numberPattern(5).toImage();
    QVERIFY(first != fifth);
    QVERIFY(!AbstractRegionObject::numberPattern(0).isNull());
}

void TestRegions::outlineCachedUntilChanged()
{
    RegionPointer region = frontLineRegion();
    const QPainterPath outline = region->path();
    // One element for each of the 1081 grid points and two more for the whole shape. Steps at
    // distance 0 are counted too.
    QCOMPARE(outline.elementCount(), 1081 + 2);
    QCOMPARE(region->path(), outline);
    // The outline has been asked for already, so this fails if the setter leaves the kept one in
    // place. A minimum range of 500 takes the near part out: 400 mm is outside, 800 mm is still
    // inside.
    region->setMinRange(500);
    const QPainterPath cut = region->path();
    QVERIFY(!cut.contains(QPointF(400, 0)));
    QVERIFY(cut.contains(QPointF(800, 0)));
    // The factor changes how many elements the outline has, so it too has to discard the kept
    // path.
    region->setStepsFactor(2);
    QVERIFY(region->path().elementCount() != cut.elementCount());
}

ZW_TEST_MAIN(TestRegions)
#include "tst_regions.moc"
