/*
 * Pins the arithmetic that turns scanner steps into angles and points, and the behaviour of the
 * value types that carry the results. The geometry tests work on ScanGeometry alone; the point
 * tests set one in a MeasurementResponse, which then turns its ranges or intensities into points
 * by index. The remaining tests cover copying, starting values and delivery through queued
 * signals, where ValueRelay serves as the sender and the event loop has to run before anything
 * arrives.
 */
#include "measurementresponse.h"
#include "safetylogdata.h"
#include "safetyoperatingstatus.h"
#include "scangeometry.h"
#include "sdcardsettings.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QTest>
#include <QtMath>

// Carries the four value types through queued connections.
class ValueRelay : public QObject
{
    Q_OBJECT

signals:
    void response(MeasurementResponse value);
    // moc records the parameter type as it is spelled here, so the namespace must be written out
    // to match the registered name.
    void status(SafetyData::SafetyOperatingStatus value);
    void logData(SafetyLogData value);
    void sdCard(SDCardSettings value);
};

class TestMeasurementValues : public QObject
{
    Q_OBJECT

private slots:
    void degreesToStep_data();
    void degreesToStep();
    void radiansToStepClampsToField();
    void stepToPoint_data();
    void stepToPoint();
    void stepToPointWithoutTurnLength();
    void toPointsAppliesOffsetAndGeometry();
    void toPointsEmpty_data();
    void toPointsEmpty();
    void intensityPointsIgnoreOffset();
    void copiedResponseIsIndependent();
    void defaults();
    void typesCrossQueuedConnections();
};

void TestMeasurementValues::degreesToStep_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("step");
    // The default geometry has 1440 steps to a turn, thus 4 to a degree, with the front at step
    // 540. Ninety degrees is 360 steps, and 540 + 360 + 1 gives 901; minus ninety gives 540 - 360
    // + 1 = 181.
    QTest::newRow("zero is one past the front step") << 0.0 << 541;
    QTest::newRow("a tenth rounds up") << 0.1 << 541;
    QTest::newRow("minus a tenth") << -0.1 << 540;
    // Unclamped this would be 540 + 720 + 1 = 1261, past the last step 1080.
    QTest::newRow("half turn clamps to the last step") << 180.0 << 1080;
    QTest::newRow("minus ninety") << -90.0 << 181;
    QTest::newRow("ninety") << 90.0 << 901;
    QTest::newRow("a turn and ninety wraps") << 450.0 << 901;
    // 270 degrees is the same direction as minus ninety, hence the same step as in that row.
    QTest::newRow("above a half turn comes from the other side") << 270.0 << 181;
    QTest::newRow("far right clamps to the first step") << -170.0 << 0;
}

void TestMeasurementValues::degreesToStep()
{
    QFETCH(double, degrees);
    QFETCH(int, step);
    QCOMPARE(ScanGeometry().degreesToStep(degrees), step);
}

void TestMeasurementValues::radiansToStepClampsToField()
{
    // A field that does not start at 0 makes the subtraction of its first step visible: 100 - 50 +
    // 1 = 51. The clamped results, in contrast, are the field's own limits 50 and 150.
    const ScanGeometry narrow(100, 1440, 50, 150);
    // One step past the front step, counted from the first step of the field.
    QCOMPARE(narrow.radiansToStep(0.0), 51);
    QCOMPARE(narrow.radiansToStep(M_PI), 150);
    QCOMPARE(narrow.radiansToStep(-M_PI), 50);
    // NaN compares false with any number and can slip through a plain clamp, so its result, the
    // first step, is fixed here.
    QCOMPARE(narrow.radiansToStep(qQNaN()), 50);
}

void TestMeasurementValues::stepToPoint_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("maxDistance");
    QTest::addColumn<QPointF>("point");
    // Around the centre (10, 20); y grows with the angle (+sin).
    QTest::newRow("front step points along the base angle") << 540 << 100 << 0 << QPointF(110, 20);
    // 900 - 540 = 360 steps is a quarter of the 1440-step turn, so the whole distance goes into y:
    // 20 + 100 = 120.
    QTest::newRow("a quarter turn on") << 900 << 100 << 0 << QPointF(10, 120);
    QTest::newRow("a quarter turn back") << 180 << 100 << 0 << QPointF(10, -80);
    // The step becomes 0, which lies 540 steps or 135 degrees before the front. Both cosine and
    // sine are then -0.7071, giving 70.7107 to subtract from each centre coordinate.
    QTest::newRow("below the field uses the first step")
            << -50 << 100 << 0 << QPointF(10 - 70.7107, 20 - 70.7107);
    QTest::newRow("above the field uses the last step")
            << 5000 << 100 << 0 << QPointF(10 - 70.7107, 20 + 70.7107);
    QTest::newRow("negative distance is the centre") << 700 << -30 << 0 << QPointF(10, 20);
    QTest::newRow("capped distance") << 540 << 500 << 200 << QPointF(210, 20);
    QTest::newRow("no cap when the cap is not positive") << 540 << 500 << -1 << QPointF(510, 20);
}

void TestMeasurementValues::stepToPoint()
{
    QFETCH(int, step);
    QFETCH(int, distance);
    QFETCH(int, maxDistance);
    QFETCH(QPointF, point);
    const QPointF result = ScanGeometry().stepToPoint(step, distance, 0.0, 10, 20, maxDistance);
    // The tolerance absorbs the expected values being rounded to four decimals and the rounding of
    // sine and cosine.
    QVERIFY2(qAbs(result.x() - point.x()) < 1e-3 && qAbs(result.y() - point.y()) < 1e-3,
             qPrintable(QStringLiteral("(%1, %2)").arg(result.x()).arg(result.y())));
}

void TestMeasurementValues::stepToPointWithoutTurnLength()
{
    ScanGeometry geometry;
    // The length of a turn divides the step count when an angle is formed, so zero must be caught
    // before it yields an infinite or NaN point.
    geometry.setTotalSteps(0);
    const QPointF point = geometry.stepToPoint(700, 100, 0.0, 0, 0, 0);
    QVERIFY(qIsFinite(point.x()) && qIsFinite(point.y()));
}

void TestMeasurementValues::toPointsAppliesOffsetAndGeometry()
{
    MeasurementResponse response;
    // Front step 1 and four steps to a turn: index 0 points a quarter turn back, index 1 straight
    // along the base angle and index 2 a quarter turn on.
    response.setScanGeometry(ScanGeometry(1, 4, 0, 3));
    response.ranges = {100, 100, 50, 30};
    // Step 1 points along the base angle, each step a quarter turn.
    const QVector<QPointF> points = response.toPoints(0.0, 0, 0, 0, 40);
    QCOMPARE(points.size(), 4);
    // The offset is taken off the distance: 100 - 40 = 60.
    QCOMPARE(points.at(1), QPointF(60, 0));
    QVERIFY(qAbs(points.at(2).y() - 10) < 1e-9);
    // Here 30 - 40 is negative, which collapses to the centre instead of pointing backwards.
    QCOMPARE(points.at(3), QPointF(0, 0));
    // A non-positive offset is ignored.
    QCOMPARE(response.toPoints(0.0, 0, 0, 0, -40).at(1), QPointF(100, 0));
}

void TestMeasurementValues::toPointsEmpty_data()
{
    QTest::addColumn<ScanGeometry>("geometry");
    QTest::addColumn<bool>("flagged");
    // Each row has one reason that alone suffices for an empty result. A front step of 0 counts as
    // no geometry, although the field itself may start at 0.
    QTest::newRow("no turn length") << ScanGeometry(540, 0, 0, 1080) << false;
    QTest::newRow("no front step") << ScanGeometry(0, 1440, 0, 1080) << false;
    QTest::newRow("flagged") << ScanGeometry() << true;
}

void TestMeasurementValues::toPointsEmpty()
{
    QFETCH(ScanGeometry, geometry);
    QFETCH(bool, flagged);
    MeasurementResponse response;
    // Both lists are filled, so an empty result cannot come from missing data.
    response.ranges = QVector<int>(1081, 1000);
    response.intensities = QVector<int>(1081, 1000);
    response.setScanGeometry(geometry);
    response.flagged = flagged;
    QVERIFY(response.toPoints(0.0, 0, 0, 0, 0).isEmpty());
    QVERIFY(response.intensityPoints(0.0, 0, 0, 0).isEmpty());
}

void TestMeasurementValues::intensityPointsIgnoreOffset()
{
    MeasurementResponse response;
    response.ranges = {500};
    // There are more intensities than ranges, which shows that the number of points follows the
    // intensities.
    response.intensities = {300, 200};
    response.setScanGeometry(ScanGeometry(1, 4, 0, 3));
    const QVector<QPointF> points = response.intensityPoints(0.0, 0, 0, 250);
    QCOMPARE(points.size(), 2);
    // Index 0 lies a quarter turn back, so y is negative, and its 300 is capped at 250.
    QVERIFY(qAbs(points.at(0).y() + 250) < 1e-9);
    QCOMPARE(points.at(1), QPointF(200, 0));
}

void TestMeasurementValues::copiedResponseIsIndependent()
{
    MeasurementResponse source;
    source.ranges = {1, 2, 3};
    source.intensities = {4, 5};
    source.logTime = QStringLiteral("12:00:00.000");
    source.headerValues[0] = 7;
    MeasurementResponse copy = source;
    QCOMPARE(copy.ranges, source.ranges);
    QCOMPARE(copy.logTime, source.logTime);
    QCOMPARE(copy.headerValues[0], 7);
    // QVector shares its data between copies until one is written to; these writes must detach the
    // copy and leave the source as it was.
    copy.ranges[0] = 99;
    copy.intensities.append(6);
    copy.scanGeometry.setFrontStep(1);
    QCOMPARE(source.ranges, QVector<int>({1, 2, 3}));
    QCOMPARE(source.intensities, QVector<int>({4, 5}));
    QCOMPARE(source.scanGeometry.frontStep(), 540);
}

void TestMeasurementValues::defaults()
{
    const SafetyData::SafetyOperatingStatus status;
    // Several of these starting values, such as -1, 1 and true, cannot come from zeroed memory, so
    // they depend on the types' own initialisation.
    QCOMPARE(status.patternNumber, -1);
    QCOMPARE(status.kind, 1);
    QCOMPARE(status.lastErrorNumber, 0);
    QVERIFY(status.ossdStatus.isEmpty());
    // The operand of sizeof is not evaluated, so this is settled when the test is compiled.
    static_assert(sizeof(status.timestamp) == 8, "the scanner's time value is 64-bit");

    const MeasurementResponse response;
    QVERIFY(response.rangesValid);
    QVERIFY(!response.flagged);
    QCOMPARE(response.headerValues[4], 1);
    QCOMPARE(response.scanGeometry, ScanGeometry(540, 1440, 0, 1080));
    QVERIFY(!SDCardSettings().present);
}

void TestMeasurementValues::typesCrossQueuedConnections()
{
    // Each type is known to the meta-type system under the name the
    // signals use.
    for (const char *name : {"MeasurementResponse", "SafetyData::SafetyOperatingStatus",
                             "SafetyLogData", "SDCardSettings"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

    ValueRelay relay;
    MeasurementResponse response;
    response.ranges = {10, 20};
    SafetyData::SafetyOperatingStatus status;
    status.ossdStatus = {true, false};
    // The value needs more than 32 bits, so a narrower field on the way would lose its top byte
    // 0x11.
    status.timestamp = Q_INT64_C(0x1122334455);
    SDCardSettings card;
    card.devices.append(qMakePair(QByteArray("1234567"), QByteArray("abcdefgh")));
    card.present = true;

    MeasurementResponse receivedResponse;
    SafetyData::SafetyOperatingStatus receivedStatus;
    SafetyLogData receivedLog;
    SDCardSettings receivedCard;
    int deliveries = 0;
    // Passing this as the context object gives the lambda a receiver whose thread's event loop
    // runs it. The captures are references to locals, which the test reads after the wait below.
    connect(
            &relay, &ValueRelay::response, this,
            [&](const MeasurementResponse &value) {
                receivedResponse = value;
                ++deliveries;
            },
            Qt::QueuedConnection);
    connect(
            &relay, &ValueRelay::status, this,
            [&](const SafetyData::SafetyOperatingStatus &value) {
                receivedStatus = value;
                ++deliveries;
            },
            Qt::QueuedConnection);
    connect(
            &relay, &ValueRelay::logData, this,
            [&](const SafetyLogData &value) {
                receivedLog = value;
                ++deliveries;
            },
            Qt::QueuedConnection);
    connect(
            &relay, &ValueRelay::sdCard, this,
            [&](const SDCardSettings &value) {
                receivedCard = value;
                ++deliveries;
            },
            Qt::QueuedConnection);
    emit relay.response(response);
    emit relay.status(status);
    // The temporary is gone once the statement ends; a queued connection holds its own copy of the
    // argument until delivery.
    emit relay.logData(SafetyLogData(response, status));
    emit relay.sdCard(card);
    // Nothing has been delivered up to here. The macro runs the event loop until the count is 4 or
    // its time is up.
    QTRY_COMPARE(deliveries, 4);
    QCOMPARE(receivedResponse.ranges, response.ranges);
    QCOMPARE(receivedStatus, status);
    QCOMPARE(receivedLog.response.ranges, response.ranges);
    QCOMPARE(receivedLog.status, status);
    QCOMPARE(receivedCard.devices, card.devices);
    QVERIFY(receivedCard.present);

    // The same through a queued string-based connection, which needs the
    // registered names.
    QSignalSpy spy(&relay, &ValueRelay::status);
    // The argument type is looked up by the name that Q_ARG puts down as text. The call is queued
    // as well, so the spy is still empty when it returns.
    QVERIFY(QMetaObject::invokeMethod(&relay, "status", Qt::QueuedConnection,
                                      Q_ARG(SafetyData::SafetyOperatingStatus, status)));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<SafetyData::SafetyOperatingStatus>(), status);
}

ZW_TEST_GUILESS_MAIN(TestMeasurementValues)
#include "tst_measurementvalues.moc"
