#include "areaobject.h"
#include "interlocksetting.h"
#include "livescene.h"
#include "measurementreplydecoder.h"
#include "referencemonitorsetting.h"
#include "regionobject.h"
#include "regiontype.h"
#include "safetycatcommnadgenerator.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scanneremulator.h"
#include "scansteps.h"
#include "scenelayout.h"
#include "sensingsetting.h"
#include "support_emulatorclient.h"
#include "testprogram.h"
#include "vethernetconnection.h"
#include "zoneoutline.h"

#include <QTest>
#include <QtMath>

namespace {

constexpr int PointLength = 4;
constexpr int StepCount = 1081;
constexpr int VertexBit = 0x8000;

// The point fields of a zone read reply: after the command, the zone block
// (or the variant), the status and the zone data of the given length.
QByteArray pointsOf(const QByteArray &reply, int headerLength)
{
    return reply.mid(headerLength);
}

QVector<int> distances(const QByteArray &points)
{
    QVector<int> values;
    for (int i = 0; i + PointLength <= points.size(); i += PointLength)
        values.append(points.mid(i, PointLength).toInt(nullptr, 16) & ~VertexBit);
    return values;
}

int vertexCount(const QByteArray &points)
{
    int count = 0;
    for (int i = 0; i + PointLength <= points.size(); i += PointLength)
        count += (points.mid(i, PointLength).toInt(nullptr, 16) & VertexBit) ? 1 : 0;
    return count;
}

// Whether any range lies inside the zone, read the way a scanner judges it.
bool intrudes(const QVector<int> &zone, const QVector<int> &ranges)
{
    for (int step = 0; step < qMin(zone.size(), ranges.size()); ++step) {
        if (zone.at(step) > 0 && ranges.at(step) < zone.at(step))
            return true;
    }
    return false;
}

struct Scan
{
    SafetyData::SafetyOperatingStatus status;
    QVector<int> ranges;
};

} // namespace

// The emulator's default scene through the client's own decoders: the
// default configuration's regions, the scan of the room with the walking
// object, and the outputs as they follow the object through the regions.
class TestLiveScene : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rayDistances_data();
    void rayDistances();
    void outlineFromShapes();
    void clockIsSteppedOrRuns();
    void defaultRegionsInTheRoom();
    void referenceRegionOnTheWall();
    void defaultConfigurationReadByTheSensor();
    void momentsOfTheWalk_data();
    void momentsOfTheWalk();
    void outputsFollowTheWholeCycle();
    void outputsFollowTheActiveArea_data();
    void outputsFollowTheActiveArea();
    void outputsFollowWrittenZones();
    void scriptedRangesReplaceTheScene();
    void repliesAtTheScannersPace();

private:
    Scan scanAt(qint64 ms);
    QVector<int> zone(const QByteArray &request);

    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<EmulatorClient> m_client;
};

void TestLiveScene::init()
{
    m_emulator = std::make_unique<ScannerEmulator>();
    QVERIFY(m_emulator->listen(0));
    m_client = std::make_unique<EmulatorClient>(m_emulator->serverPort());
    QVERIFY(m_client->connected);
    QTRY_COMPARE(m_emulator->clientCount(), 1);
}

void TestLiveScene::cleanup()
{
    if (m_emulator)
        QVERIFY2(m_emulator->protocolFaults().isEmpty(),
                 qPrintable(m_emulator->protocolFaults().join('\n')));
    m_client.reset();
    m_emulator.reset();
}

Scan TestLiveScene::scanAt(qint64 ms)
{
    m_emulator->state().scene.clock().setElapsedMs(ms);
    const QByteArray reply = m_client->ask("AR00");
    if (!reply.startsWith("AR0000"))
        return {};
    const QByteArray body = reply.mid(6);
    return {MeasurementReplyDecoder::decodeOperatingStatus(body),
            MeasurementReplyDecoder::decodeRanges(body, 0xFFFFF, 10000).ranges};
}

// The distances of a protection or warning zone read ("PR0nn0").
QVector<int> TestLiveScene::zone(const QByteArray &request)
{
    const QByteArray reply = m_client->ask(request);
    // Command, zone block, status, zone data.
    return distances(pointsOf(reply, 2 + 4 + 2 + 8));
}

void TestLiveScene::rayDistances_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<double>("expected");

    QTest::newRow("straight ahead to a cross segment")
        << 540 << "segment" << QPointF(-500, 1000) << QPointF(500, 1000) << 1000.0;
    QTest::newRow("45 degrees to the same segment")
        << 720 << "segment" << QPointF(-2000, 1000) << QPointF(2000, 1000) << 1000 * qSqrt(2.0);
    QTest::newRow("past the segment's end")
        << 720 << "segment" << QPointF(-500, 1000) << QPointF(500, 1000) << -1.0;
    QTest::newRow("a line reaches past its points")
        << 720 << "line" << QPointF(-500, 1000) << QPointF(500, 1000) << 1000 * qSqrt(2.0);
    QTest::newRow("parallel to the line")
        << 540 << "line" << QPointF(100, 0) << QPointF(100, 1000) << -1.0;
    QTest::newRow("a wall to the side")
        << 180 << "segment" << QPointF(-700, -100) << QPointF(-700, 100) << 700.0;
    QTest::newRow("behind the scanner")
        << 540 << "segment" << QPointF(-500, -1000) << QPointF(500, -1000) << -1.0;
    // Circles: a is the centre, b.x() the radius.
    QTest::newRow("circle straight ahead")
        << 540 << "circle" << QPointF(0, 2000) << QPointF(150, 0) << 1850.0;
    QTest::newRow("circle missed")
        << 540 << "circle" << QPointF(400, 2000) << QPointF(150, 0) << -1.0;
    QTest::newRow("circle behind")
        << 540 << "circle" << QPointF(0, -2000) << QPointF(150, 0) << -1.0;
}

void TestLiveScene::rayDistances()
{
    QFETCH(int, step);
    QFETCH(QString, shape);
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(double, expected);
    double distance = 0;
    if (shape == QLatin1String("segment"))
        distance = ScanSteps::rayToSegment(step, a, b);
    else if (shape == QLatin1String("line"))
        distance = ScanSteps::rayToLine(step, a, b);
    else
        distance = ScanSteps::rayToCircle(step, a, b.x());
    if (expected < 0)
        QVERIFY2(distance < 0, qPrintable(QString::number(distance)));
    else
        QVERIFY2(qAbs(distance - expected) < 1e-6, qPrintable(QString::number(distance)));
}

void TestLiveScene::outlineFromShapes()
{
    ZoneOutline outline;
    outline.addArc(-90, -45, 1000);
    outline.addLine(QPointF(-1000, 1000), QPointF(1000, 1000));
    // Nothing outside the shapes, the arc's radius on its steps, the line's
    // distance on its own, and a vertex where each shape ends.
    QCOMPARE(outline.distance(179), 0);
    QCOMPARE(outline.distance(200), 1000);
    QCOMPARE(outline.distance(540), 1000);
    QCOMPARE(outline.distance(540 + 4 * 30), qRound(1000 / qCos(qDegreesToRadians(30.0))));
    QCOMPARE(outline.distance(721), 0);
    for (const int step : {180, 360, 720})
        QVERIFY2(outline.isVertex(step), qPrintable(QString::number(step)));
    QVERIFY(!outline.isVertex(540));

    const QByteArray points = outline.points();
    QCOMPARE(points.size(), StepCount * PointLength);
    QCOMPARE(points.mid(179 * PointLength, PointLength), QByteArray("0000"));
    QCOMPARE(points.mid(180 * PointLength, PointLength), QByteArray("83E8"));
    QCOMPARE(points.mid(200 * PointLength, PointLength), QByteArray("03E8"));
    // An offset moves every distance but never below 0 or onto an empty step.
    const QByteArray inner = outline.points(-1200);
    QCOMPARE(inner.mid(200 * PointLength, PointLength), QByteArray("0000"));
    QCOMPARE(inner.mid(179 * PointLength, PointLength), QByteArray("0000"));
    QCOMPARE(outline.points(100).mid(200 * PointLength, PointLength), QByteArray("044C"));
}

void TestLiveScene::clockIsSteppedOrRuns()
{
    SceneClock clock;
    QCOMPARE(clock.elapsedMs(), 0);
    QTest::qWait(20);
    QCOMPARE(clock.elapsedMs(), 0);
    clock.advance(250);
    clock.advance(250);
    QCOMPARE(clock.elapsedMs(), 500);
    clock.setElapsedMs(SceneLayout::InsideProtectionMs);
    QCOMPARE(clock.elapsedMs(), SceneLayout::InsideProtectionMs);

    clock.run();
    QVERIFY(clock.isRunning());
    QTRY_VERIFY(clock.elapsedMs() >= SceneLayout::InsideProtectionMs + 20);
    clock.hold();
    const qint64 held = clock.elapsedMs();
    QTest::qWait(20);
    QCOMPARE(clock.elapsedMs(), held);
}

void TestLiveScene::defaultRegionsInTheRoom()
{
    const QByteArray protectionReply = m_client->ask("PR0000");
    const QByteArray protectionPoints = pointsOf(protectionReply, 16);
    const QVector<int> protection = distances(protectionPoints);
    const QVector<int> warning = zone("WR0000");
    QCOMPARE(protection.size(), StepCount);
    QCOMPARE(warning.size(), StepCount);
    // A region of a few shapes: their joints are vertices.
    QVERIFY(vertexCount(protectionPoints) >= 5);

    // The warning region lies around the protection region, and both lie
    // inside the room, clear of its walls.
    const QVector<int> room = LiveScene::rangesAt(SceneLayout::OutsideMs);
    int covered = 0;
    for (int step = 0; step < StepCount; ++step) {
        if (protection.at(step) == 0)
            continue;
        ++covered;
        QVERIFY2(warning.at(step) > protection.at(step), qPrintable(QString::number(step)));
        QVERIFY2(warning.at(step) < room.at(step), qPrintable(QString::number(step)));
    }
    // Half of the field, from side to side in front of the scanner.
    QVERIFY(covered >= StepCount / 2);
    QVERIFY(!intrudes(protection, room));
    QVERIFY(!intrudes(warning, room));
}

void TestLiveScene::referenceRegionOnTheWall()
{
    // Reference monitoring is on, so the client reads the reference region.
    const QByteArray sensing = m_client->ask("SR00");
    QVERIFY(sensing.startsWith("SR0000"));
    QCOMPARE(sensing.mid(6 + 8, 2), QByteArray("01"));

    const QByteArray centreReply = m_client->ask("RR00");
    QVERIFY(centreReply.startsWith("RR0000"));
    const int tolerance = centreReply.mid(6, 4).toInt(nullptr, 16);
    QVERIFY(tolerance > 0);
    const QVector<int> centre = distances(pointsOf(centreReply, 12));
    const QVector<int> inner = distances(pointsOf(m_client->ask("RR01"), 6));
    const QVector<int> outer = distances(pointsOf(m_client->ask("RR02"), 6));
    QCOMPARE(centre.size(), StepCount);
    QCOMPARE(inner.size(), StepCount);
    QCOMPARE(outer.size(), StepCount);

    // Every scan, whatever the object does, finds the wall inside the band.
    int onTheWall = 0;
    for (const qint64 ms :
         {SceneLayout::OutsideMs, SceneLayout::InsideWarningMs, SceneLayout::InsideProtectionMs}) {
        const Scan scan = scanAt(ms);
        QCOMPARE(scan.ranges.size(), StepCount);
        for (int step = 0; step < StepCount; ++step) {
            if (centre.at(step) == 0) {
                QCOMPARE(inner.at(step), 0);
                QCOMPARE(outer.at(step), 0);
                continue;
            }
            ++onTheWall;
            QCOMPARE(inner.at(step), centre.at(step) - tolerance);
            QCOMPARE(outer.at(step), centre.at(step) + tolerance);
            QVERIFY2(qAbs(scan.ranges.at(step) - centre.at(step)) <= 1,
                     qPrintable(QString::number(step)));
        }
    }
    QVERIFY(onTheWall > 0);
}

void TestLiveScene::defaultConfigurationReadByTheSensor()
{
    VEthernetConnection connection;
    SafetySensor sensor;
    sensor.information()->setValue(QStringLiteral("max_regions"), QStringLiteral("8"));
    QVERIFY(connection.open(QStringLiteral("127.0.0.1"), m_emulator->serverPort()));
    sensor.setConnection(&connection);
    QVector<QSharedPointer<AreaObject>> areas;
    SafetyData::SafetySensorSettings *settings = nullptr;
    bool ended = false;
    connect(&sensor, &SafetySensor::allAreasReady, this,
            [&areas](const QVector<QSharedPointer<AreaObject>> &published) { areas = published; });
    connect(&sensor, &SafetySensor::sensorSettingsReady, this,
            [&settings](SafetyData::SafetySensorSettings *published) { settings = published; });
    connect(&sensor, &SafetySensor::readingEnded, this, [&ended] { ended = true; });

    sensor.readSettings();
    QTRY_VERIFY(ended);
    QVERIFY(settings);
    QVERIFY(settings->referenceMonitorSetting()->enabled());
    // Every setting holds a code the pages offer: width and auxiliary
    // outputs 0 to 4, delays that map back to the codes the scanner sent.
    const SensingSetting *sensing = settings->sensingSetting();
    for (const int code : {sensing->minimumDetectionWidth(), sensing->auxOutput1(),
                           sensing->auxOutput2(), sensing->areaInputDelay()})
        QVERIFY2(code >= 0 && code <= 4, qPrintable(QString::number(code)));
    const SafetyCatCommnadGenerator generator;
    const QByteArray sensingData = m_client->ask("SR00").mid(6);
    const int inputDelay = sensingData.mid(2, 2).toInt(nullptr, 16);
    QCOMPARE(generator.inputDelayCode(sensing->areaInputDelay(),
                                      SafetyCommandGenerator::Application_To_Sensor),
             inputDelay);
    const QByteArray interlockData = m_client->ask("SR04").mid(6);
    for (int n = 0; n < SafetyData::SafetySensorSettings::ProtectionCount; ++n) {
        const InterlockSetting *interlock = settings->interlockSetting(n);
        QVERIFY(interlock && interlock->delay() >= 0 && interlock->delay() <= 5);
        QCOMPARE(generator.interlockDelayCode(interlock->delay(),
                                              SafetyCommandGenerator::Application_To_Sensor),
                 interlockData.mid(n * 8 + 6, 2).toInt(nullptr, 16));
    }
    QVERIFY(areas.size() >= 2);
    const RegionObject *reference = areas.at(0)->regionObject(RegionType::ReferenceRegion, 0);
    QVERIFY(reference);
    QCOMPARE(areas.at(1)->regionCount(RegionType::ProtectionRegion), 1);
    QCOMPARE(areas.at(1)->regionCount(RegionType::WarningRegion), 1);
    const RegionObject *protection = areas.at(1)->regionObject(RegionType::ProtectionRegion, 0);
    const RegionObject *warning = areas.at(1)->regionObject(RegionType::WarningRegion, 0);
    QVERIFY(protection && warning);

    // The regions the sensor holds are those of the zone reads.
    const auto distancesOf = [](const RegionObject *region) {
        QVector<int> values;
        for (const RegionPoint &point : region->points())
            values.append(point.distance);
        return values;
    };
    QCOMPARE(distancesOf(protection), zone("PR0000"));
    QCOMPARE(distancesOf(warning), zone("WR0000"));
    QCOMPARE(distancesOf(reference), distances(pointsOf(m_client->ask("RR00"), 12)));
    int vertices = 0;
    for (const RegionPoint &point : protection->points())
        vertices += point.control ? 1 : 0;
    QVERIFY(vertices >= 5);
    sensor.unsetConnection();
}

void TestLiveScene::momentsOfTheWalk_data()
{
    // A set flag says the output is off: something is inside its region.
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<bool>("protectionSet");
    QTest::addColumn<bool>("warningSet");

    using namespace SceneLayout;
    QTest::newRow("outside") << OutsideMs << false << false;
    QTest::newRow("walking in, inside the warning region") << InsideWarningMs << false << true;
    QTest::newRow("inside the protection region") << InsideProtectionMs << true << true;
    QTest::newRow("walking out, inside the warning region")
        << WalkOutMs + (NearMs - InsideWarningMs) << false << true;
    QTest::newRow("a cycle later, inside the protection region")
        << CycleMs + InsideProtectionMs << true << true;
    QTest::newRow("a cycle later, outside") << 3 * CycleMs + OutsideMs << false << false;
}

void TestLiveScene::momentsOfTheWalk()
{
    QFETCH(qint64, ms);
    QFETCH(bool, protectionSet);
    QFETCH(bool, warningSet);
    const QVector<int> protection = zone("PR0000");
    const QVector<int> warning = zone("WR0000");
    const Scan empty = scanAt(SceneLayout::OutsideMs);

    const Scan scan = scanAt(ms);
    QCOMPARE(scan.ranges.size(), StepCount);
    QCOMPARE(scan.status.ossdStatus.size(), 8);
    QCOMPARE(scan.status.warningStatus.size(), 7);
    QCOMPARE(scan.status.ossdStatus.first(), protectionSet);
    QCOMPARE(scan.status.warningStatus.first(), warningSet);
    // The flags say what the ranges show.
    QCOMPARE(intrudes(protection, scan.ranges), protectionSet);
    QCOMPARE(intrudes(warning, scan.ranges), warningSet);
    // Flags past the area's one region of each kind stay clear.
    QVERIFY(!scan.status.ossdStatus.mid(1).contains(true));
    QVERIFY(!scan.status.warningStatus.mid(1).contains(true));

    // In front of the scanner the object shortens the ranges to within the
    // region it is in; nothing changes elsewhere.
    const int front = ScanSteps::FrontStep;
    int nearest = scan.ranges.at(front);
    for (int step = front - 90; step <= front + 90; ++step)
        nearest = qMin(nearest, scan.ranges.at(step));
    if (protectionSet)
        QVERIFY(nearest < protection.at(front));
    else if (warningSet)
        QVERIFY(nearest < warning.at(front) && nearest >= protection.at(front) / 2);
    QCOMPARE(scan.ranges.mid(0, front - 180), empty.ranges.mid(0, front - 180));
}

void TestLiveScene::outputsFollowTheWholeCycle()
{
    const QVector<int> protection = zone("PR0000");
    const QVector<int> warning = zone("WR0000");
    // (protection flag, warning flag) in the order the cycle passes them.
    QList<QPair<bool, bool>> phases;
    for (qint64 ms = 0; ms < SceneLayout::CycleMs; ms += 100) {
        const Scan scan = scanAt(ms);
        QVERIFY2(!scan.ranges.isEmpty(), qPrintable(QString::number(ms)));
        const bool protectionSet = scan.status.ossdStatus.value(0);
        const bool warningSet = scan.status.warningStatus.value(0);
        QCOMPARE(protectionSet, intrudes(protection, scan.ranges));
        QCOMPARE(warningSet, intrudes(warning, scan.ranges));
        if (phases.isEmpty() || phases.last() != qMakePair(protectionSet, warningSet))
            phases.append({protectionSet, warningSet});
    }
    // Into the warning region, then the protection region, and out again:
    // the flags clear by themselves.
    const QList<QPair<bool, bool>> expected
        = {{false, false}, {false, true}, {true, true}, {false, true}, {false, false}};
    QCOMPARE(phases, expected);
}

void TestLiveScene::outputsFollowTheActiveArea_data()
{
    QTest::addColumn<int>("areaNumber");
    QTest::addColumn<QByteArray>("protection");
    QTest::addColumn<QByteArray>("warning");
    // Area 1 has the default regions, both entered; area 2 one empty
    // protection region, which nothing enters, and no warning region; an
    // area number past the last area has none.
    QTest::newRow("area 1") << 0 << QByteArray("10000000") << QByteArray("1000000");
    QTest::newRow("area 2") << 1 << QByteArray("00000000") << QByteArray("0000000");
    QTest::newRow("past the last area") << 200 << QByteArray("00000000") << QByteArray("0000000");
}

void TestLiveScene::outputsFollowTheActiveArea()
{
    QFETCH(int, areaNumber);
    QFETCH(QByteArray, protection);
    QFETCH(QByteArray, warning);
    m_emulator->state().measurement.areaNumber = areaNumber;
    const Scan scan = scanAt(SceneLayout::InsideProtectionMs);
    QCOMPARE(scan.status.areaNumber, areaNumber);
    QByteArray ossd;
    for (const bool set : scan.status.ossdStatus)
        ossd += set ? '1' : '0';
    QByteArray warn;
    for (const bool set : scan.status.warningStatus)
        warn += set ? '1' : '0';
    QCOMPARE(ossd, protection);
    QCOMPARE(warn, warning);
}

void TestLiveScene::outputsFollowWrittenZones()
{
    // A protection zone written close around the scanner: the object at its
    // nearest stays out of it, so its flag stays clear.
    ZoneOutline tight;
    tight.addArc(-90, 90, 300);
    m_emulator->state().settingMode = true;
    const QByteArray written = m_client->ask("PW0000"
                                             "0101"
                                             "0000"
                                             + tight.points());
    QVERIFY(written.endsWith("00"));
    const QVector<int> protection = zone("PR0000");
    QCOMPARE(protection.at(ScanSteps::FrontStep), 300);

    const Scan scan = scanAt(SceneLayout::InsideProtectionMs);
    QVERIFY(!intrudes(protection, scan.ranges));
    QCOMPARE(scan.status.ossdStatus.value(0), false);
    QCOMPARE(scan.status.warningStatus.value(0), true);
}

void TestLiveScene::scriptedRangesReplaceTheScene()
{
    MeasurementScript &script = m_emulator->state().measurement;
    script.ranges = QVector<int>(StepCount, 2500);
    script.ossd = "10100000";
    script.warning = "0100000";
    const Scan scan = scanAt(SceneLayout::InsideProtectionMs);
    QCOMPARE(scan.ranges, QVector<int>(StepCount, 2500));
    QCOMPARE(scan.status.ossdStatus,
             QList<bool>({true, false, true, false, false, false, false, false}));
    QCOMPARE(scan.status.warningStatus,
             QList<bool>({false, true, false, false, false, false, false}));

    // Without ranges the scene is back.
    script.ranges.clear();
    const Scan live = scanAt(SceneLayout::InsideProtectionMs);
    QCOMPARE(live.ranges, LiveScene::rangesAt(SceneLayout::InsideProtectionMs));
    QCOMPARE(live.status.ossdStatus.value(0), true);
}

void TestLiveScene::repliesAtTheScannersPace()
{
    m_emulator->state().measurement.replyDelayMs = MeasurementScript::ScanMs;
    QVERIFY(m_emulator->addFaultRule(QStringLiteral("AR:delay=40")));
    const qint64 sent = m_client->clock.elapsed();
    m_client->request("AR00");
    QVERIFY(m_client->waitForFrames(1));
    // The scanner's own pace and a scripted delay add up (a millisecond's
    // rounding on either clock aside: the emulator's timers are precise).
    QVERIFY2(m_client->chunkTimes.first() - sent >= MeasurementScript::ScanMs + 40 - 2,
             qPrintable(QString::number(m_client->chunkTimes.first() - sent)));
    QCOMPARE(m_client->takePayloads().size(), 1);
}

ZW_TEST_GUILESS_MAIN(TestLiveScene)
#include "tst_livescene.moc"
