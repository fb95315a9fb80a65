/*
 * Tests teaching, where a form collects scans while running and turns them into a field outline
 * when stopped. For a step, the shortest range seen counts, less an offset, capped by the maximum
 * range and by the limit region, and zero if it falls too low. Most tests feed scans of one
 * constant distance, so the expected result is simple arithmetic. The others cover starting and
 * stopping by mouse, focus and hiding, the undo history of the limit region, and a run against an
 * emulated scanner. Scans count only between start and stop.
 */
#include "areateachingform.h"
#include "qgraphicsselectablepathitem.h"
#include "regionobject.h"
#include "regionobjectundoredo.h"
#include "regionplotitems.h"
#include "scenelayout.h"
#include "sensorrig.h"
#include "testprogram.h"

#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

MeasurementResponse responseWithRanges(const QVector<int> &ranges)
{
    MeasurementResponse response;
    response.ranges = ranges;
    return response;
}

// A scan that sees the same distance at all steps. The default of 1081 steps puts step 540 in the
// middle.
MeasurementResponse constantScan(int distance, int steps = 1081)
{
    return responseWithRanges(QVector<int>(steps, distance));
}

// Turns taught points back into distances from the origin. They are rounded to whole numbers
// because the way through coordinates leaves small fractions.
QVector<int> distancesOf(const QVector<QPointF> &points)
{
    QVector<int> distances;
    for (const QPointF &point : points)
        distances.append(qRound(QLineF(QPointF(), point).length()));
    return distances;
}

// A form in an active window beside a line edit that can take the focus.
struct TeachingWindow
{
    QWidget window;
    QLineEdit *other = new QLineEdit(&window);
    AreaTeachingForm *form = new AreaTeachingForm(&window);
    QSignalSpy stopped{form, &AreaTeachingForm::teachingStoped};
    QSignalSpy data{form, &AreaTeachingForm::teachingDataReady};
    QSignalSpy started{form, &AreaTeachingForm::teachingStarted};

    TeachingWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(form);
        // These settings carry the numbers in the tests: results are capped at 20000, and showing
        // the offset panel sets the offset to 100. A scan at 3000 therefore teaches 2900.
        form->setMaxRange(20000);
        form->setMinRange(90);
        form->setOffsetVisible(true);
    }

    // Focus changes only happen in an active window, so tests that depend on them must call this
    // and check the result; it is false if activation times out. The other tests drive the form
    // without showing it.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QToolButton *button(const char *name) const
    {
        return form->findChild<QToolButton *>(QLatin1String(name));
    }

    void press(const char *name)
    {
        QTest::mousePress(button(name), Qt::LeftButton);
        QTest::mouseRelease(button(name), Qt::LeftButton);
    }

    // Distances of the most recent result, or an empty list if the form has delivered none.
    QVector<int> taught() const
    {
        return data.isEmpty() ? QVector<int>()
                              : distancesOf(data.last().at(0).value<QVector<QPointF>>());
    }
};

} // namespace

class TestAreaTeaching : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stopEmitsOnce_data();
    void stopEmitsOnce();
    void stopWithoutScanGivesNoData();
    void startTwiceStartsOnce();
    void idleStopOnlyEnablesStart();
    void badScansKeepData_data();
    void badScansKeepData();
    void scanOfOtherSizeRestarts();
    void limitRegionBoundsEveryScan();
    void warningLabelFollowsLimitRegion();
    void offsetPanel();
    void plotItemStyles();
    void undoStartsAtActivation();
    void teachesFromEmulatedScanner();
};

void TestAreaTeaching::initTestCase()
{
    // The signal spies can store this argument type only once it is registered, so this has to
    // precede the first test.
    qRegisterMetaType<QVector<QPointF>>();
}

void TestAreaTeaching::stopEmitsOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("focus out") << "focus";
    QTest::newRow("hide") << "hide";
}

// However teaching is ended, it must report one stop and one result, although the ways overlap:
// hiding the form, for example, also takes the focus from its stop button.
void TestAreaTeaching::stopEmitsOnce()
{
    QFETCH(QString, how);
    TeachingWindow teaching;
    QVERIFY(teaching.show());

    teaching.press("teachingStartButton");
    QCOMPARE(teaching.started.count(), 1);
    QVERIFY(teaching.form->isRunning());
    // Starting moves the focus to the stop button; losing it from there is what the focus case
    // relies on.
    QVERIFY(teaching.button("teachingStopButton")->hasFocus());
    QVERIFY(!teaching.button("teachingStartButton")->isEnabled());
    teaching.form->addScan(constantScan(3000), QPointF());

    if (how == QLatin1String("button"))
        teaching.press("teachingStopButton");
    else if (how == QLatin1String("focus"))
        teaching.other->setFocus(Qt::MouseFocusReason);
    else
        teaching.form->hide();

    QCOMPARE(teaching.stopped.count(), 1);
    QCOMPARE(teaching.data.count(), 1);
    QCOMPARE(teaching.taught(), QVector<int>(1081, 2900));
    QVERIFY(!teaching.form->isRunning());
    QVERIFY(teaching.button("teachingStartButton")->isEnabled());
    QVERIFY(!teaching.button("teachingStopButton")->isEnabled());
    QVERIFY(!teaching.form->fanItem()->isVisible());
    // The collected data is cleared once it has been delivered.
    QVERIFY(teaching.form->teachingData().isEmpty());

    // Storms of stops, hides and focus changes stop nothing more.
    teaching.form->show();
    teaching.form->stopTeaching();
    teaching.form->hide();
    teaching.other->setFocus();
    QCOMPARE(teaching.stopped.count(), 1);
    QCOMPARE(teaching.data.count(), 1);
}

// Stopping is still announced when no scan arrived, but there is no result to deliver.
void TestAreaTeaching::stopWithoutScanGivesNoData()
{
    TeachingWindow teaching;
    QVERIFY(teaching.show());
    // The buttons act on the press, before any release.
    QTest::mousePress(teaching.button("teachingStartButton"), Qt::LeftButton);
    QVERIFY(teaching.form->isRunning());
    QTest::mousePress(teaching.button("teachingStopButton"), Qt::LeftButton);
    QVERIFY(!teaching.form->isRunning());
    QCOMPARE(teaching.stopped.count(), 1);
    QCOMPARE(teaching.data.count(), 0);
}

// A second start while running is ignored: it neither signals again nor discards the scan already
// collected.
void TestAreaTeaching::startTwiceStartsOnce()
{
    TeachingWindow teaching;
    QVERIFY(teaching.show());
    teaching.form->startTeaching();
    teaching.form->addScan(constantScan(3000), QPointF());
    teaching.form->startTeaching();
    QCOMPARE(teaching.started.count(), 1);
    QCOMPARE(teaching.form->teachingData().size(), 1081);
}

// While idle, scans are dropped and a stop is not announced.
void TestAreaTeaching::idleStopOnlyEnablesStart()
{
    TeachingWindow teaching;
    teaching.form->stopTeaching();
    teaching.form->addScan(constantScan(3000), QPointF());
    QVERIFY(teaching.form->teachingData().isEmpty());
    QCOMPARE(teaching.stopped.count(), 0);
    QVERIFY(teaching.button("teachingStartButton")->isEnabled());
}

// The rejected scans carry 500, shorter than the good ones, so accepting one would show up as 400
// in the result. The last row has no ranges at all.
void TestAreaTeaching::badScansKeepData_data()
{
    QTest::addColumn<MeasurementResponse>("bad");

    MeasurementResponse flagged = constantScan(500);
    flagged.flagged = true;
    MeasurementResponse noGeometry = constantScan(500);
    noGeometry.scanGeometry = ScanGeometry(0, 0, 0, 0);
    MeasurementResponse noSteps = constantScan(500);
    noSteps.scanGeometry.setTotalSteps(0);
    QTest::newRow("flagged") << flagged;
    QTest::newRow("invalid geometry") << noGeometry;
    QTest::newRow("no total steps") << noSteps;
    QTest::newRow("no steps") << constantScan(500, 0);
}

// A bad scan is skipped without disturbing what was collected. The shorter good scan of 3000 gives
// 2900; had a bad one restarted the collection, the later 3500 would give 3400.
void TestAreaTeaching::badScansKeepData()
{
    QFETCH(MeasurementResponse, bad);
    TeachingWindow teaching;
    teaching.form->startTeaching();
    teaching.form->addScan(constantScan(3000), QPointF());
    teaching.form->addScan(bad, QPointF());
    teaching.form->addScan(constantScan(3500), QPointF());
    teaching.form->addScan(bad, QPointF());
    teaching.form->stopTeaching();
    QCOMPARE(teaching.taught(), QVector<int>(1081, 2900));
}

// Scans can only be merged step by step, so one with another number of steps throws the collected
// data away and starts over.
void TestAreaTeaching::scanOfOtherSizeRestarts()
{
    TeachingWindow teaching;
    teaching.form->startTeaching();
    teaching.form->addScan(constantScan(1000), QPointF());
    teaching.form->addScan(constantScan(40000, 5000), QPointF());
    // 40000 less 100 is still above the maximum range, so the cap of 20000 applies.
    QCOMPARE(distancesOf(teaching.form->teachingData()), QVector<int>(5000, 20000));
    teaching.form->addScan(constantScan(2000, 1), QPointF());
    QCOMPARE(distancesOf(teaching.form->teachingData()), QVector<int>(1, 1900));
    teaching.form->addScan(constantScan(3000), QPointF());
    teaching.form->addScan(constantScan(2500), QPointF());
    teaching.form->stopTeaching();
    // The two scans of equal size are merged: the shorter, 2500, less 100.
    QCOMPARE(teaching.taught(), QVector<int>(1081, 2400));
}

// With a limit region drawn, no step may reach beyond it. The scan alone would give 2100 - 100 =
// 2000.
void TestAreaTeaching::limitRegionBoundsEveryScan()
{
    TeachingWindow teaching;
    RegionObject *limit = teaching.form->limitRegion();
    limit->addLine(QLineF(1200, -20000, 1200, 20000));
    // An empty limit region does not limit anything, so the test would be pointless if the line
    // had left no distances.
    QVERIFY(!limit->allDistancesZero());
    teaching.form->startTeaching();
    teaching.form->addScan(constantScan(2100), QPointF());
    teaching.form->stopTeaching();
    const QVector<int> taught = teaching.taught();
    QCOMPARE(taught.size(), 1081);
    for (int i = 0; i < taught.size(); ++i) {
        const int bound = limit->regionPoint(i).distance;
        QVERIFY2(taught.at(i) <= qMin(2000, bound), qPrintable(QString::number(i)));
    }
    // Straight ahead the line is 1200 mm away; behind the scanner nothing.
    QCOMPARE(taught.at(540), 1200);
    // Where the limit region has no extent the result is zero, not the scanned distance.
    QCOMPARE(taught.at(0), 0);
}

// The label warns while the limit region is empty and follows its changes at once. Visibility is
// asked relative to the form because the window is never shown.
void TestAreaTeaching::warningLabelFollowsLimitRegion()
{
    TeachingWindow teaching;
    auto *warning = teaching.form->findChild<QLabel *>(QStringLiteral("fieldWarning"));
    QVERIFY(warning);
    QCOMPARE(warning->text(), QStringLiteral("Teaching is applied to the full field view"));
    QVERIFY(warning->isVisibleTo(teaching.form));
    teaching.form->limitRegion()->addCircle(QPointF(1000, 0), 300);
    QVERIFY(!warning->isVisibleTo(teaching.form));
    teaching.form->limitRegion()->resetPoints();
    QVERIFY(warning->isVisibleTo(teaching.form));
}

// Showing the panel puts the offset back to 100 even after it was edited to 700; hiding it sets 0,
// so an offset the user cannot see has no effect.
void TestAreaTeaching::offsetPanel()
{
    TeachingWindow teaching;
    auto *offset = teaching.form->findChild<QSpinBox *>(QStringLiteral("teachingDistanceOffset"));
    auto *panel = teaching.form->findChild<QWidget *>(QStringLiteral("offsetPanel"));
    QCOMPARE(offset->value(), 100);
    QCOMPARE(offset->maximum(), 20000);
    offset->setValue(700);
    teaching.form->setOffsetVisible(true);
    QCOMPARE(offset->value(), 100);
    teaching.form->setOffsetVisible(false);
    QCOMPARE(offset->value(), 0);
    QVERIFY(!panel->isVisibleTo(teaching.form));
    // No maximum range: neither the offset nor the taught distances are capped.
    teaching.form->setMaxRange(0);
    QVERIFY(offset->maximum() > 1000000);
    QCOMPARE(teaching.form->limitRegion()->maxRange(), 0.0);
    teaching.form->startTeaching();
    teaching.form->addScan(constantScan(30000), QPointF());
    teaching.form->stopTeaching();
    // With offset 0 and no cap the scanned 30000 comes out unchanged.
    QCOMPARE(teaching.taught(), QVector<int>(1081, 30000));
}

void TestAreaTeaching::plotItemStyles()
{
    AreaTeachingForm form;
    QCOMPARE(form.fanItem()->pen().style(), Qt::NoPen);
    // rgb() leaves out the transparency, which is compared separately and with a tolerance, as a
    // stored alpha of one half is not exact.
    QCOMPARE(form.fanItem()->brush().color().rgb(), QColor(Qt::magenta).rgb());
    QVERIFY(std::abs(form.fanItem()->brush().color().alphaF() - 0.5) < 0.01);
    QVERIFY(!form.fanItem()->isVisible());
    form.limitRegion()->addCircle(QPointF(1000, 0), 300);
    QGraphicsSelectablePathItem *outline = form.limitItems()->outline();
    QCOMPARE(outline->brush().color(), QColor(0, 255, 255, 50));
    QCOMPARE(outline->pen().color(), QColor(Qt::black));
    // A cosmetic pen keeps its width on screen at any zoom of the plot.
    QVERIFY(outline->pen().isCosmetic());
    QCOMPARE(outline->path(), form.limitRegion()->path());
}

// Activation records the region as it is then, and undo cannot go back past that state: a second
// undo changes nothing.
void TestAreaTeaching::undoStartsAtActivation()
{
    TeachingWindow teaching;
    QVERIFY(teaching.show());
    RegionObject *limit = teaching.form->limitRegion();
    limit->addCircle(QPointF(1000, 0), 300);
    const QString atActivation = limit->content();
    teaching.form->setActive(true);
    QCOMPARE(teaching.form->undoHistory()->undoStates(), QStringList{atActivation});

    limit->addCircle(QPointF(-500, 1000), 300);
    const QString second = limit->content();
    teaching.form->undoRegion();
    QCOMPARE(limit->content(), atActivation);
    teaching.form->undoRegion();
    QCOMPARE(limit->content(), atActivation);
    teaching.form->redoRegion();
    QCOMPARE(limit->content(), second);
    teaching.form->deleteRegion();
    QVERIFY(limit->allDistancesZero());

    // Inactive, nothing is undone; at most 50 snapshots are kept.
    teaching.form->setActive(false);
    teaching.form->undoRegion();
    QVERIFY(limit->allDistancesZero());
    teaching.form->setActive(true);
    // Centre and radius change with each circle, and 60 edits exceed the limit of 50 snapshots.
    for (int i = 0; i < 60; ++i)
        limit->addCircle(QPointF(2000, i * 10 - 300), 100 + i);
    QCOMPARE(teaching.form->undoHistory()->undoStates().size(), 50);
}

// Repeats the calculation on real scans: the test keeps a copy of what the form is given and works
// out the expected result on its own.
void TestAreaTeaching::teachesFromEmulatedScanner()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    TeachingWindow teaching;
    QList<QVector<int>> received;
    connect(&rig.sensor, &SafetySensor::measurmentReady, teaching.form,
            [&](const SafetyLogData &log) {
                received.append(log.response.ranges);
                teaching.form->addScan(log.response, QPointF());
            });
    // Teaching has to run before the measurement starts. A scan arriving earlier would be dropped
    // by the form but still be recorded here, and the two would disagree.
    teaching.form->startTeaching();
    rig.sensor.startMeasurement();
    QVERIFY(SensorRig::waitFor([&received] { return received.size() >= 8; }));
    rig.sensor.pauseMeasurement();
    // Waits until the sensor has stopped, so that no late scan is recorded after teaching ends.
    QVERIFY(SensorRig::waitFor([&rig] { return rig.signalCount("measurementStopped") == 1; }));
    teaching.form->stopTeaching();

    const QVector<int> taught = teaching.taught();
    QCOMPARE(taught.size(), 1081);
    int wallsSeen = 0;
    for (int i = 0; i < taught.size(); ++i) {
        int shortest = std::numeric_limits<int>::max();
        for (const QVector<int> &ranges : qAsConst(received))
            shortest = qMin(shortest, ranges.at(i));
        // Follows the form's rule: shortest range less 100, at most 20000, and zero unless above
        // the minimum of 90. A shortest range of 190 gives 0, 191 gives 91. One unit of difference
        // is allowed for rounding.
        const int expected = qMin(shortest - 100, 20000);
        QVERIFY2(std::abs(taught.at(i) - (expected > 90 ? expected : 0)) <= 1,
                 qPrintable(QStringLiteral("step %1: %2").arg(i).arg(taught.at(i))));
        // Nothing can be taught behind the wall: its distance less the offset of 100, with one
        // unit for rounding.
        QVERIFY(taught.at(i) <= std::lround(SceneLayout::wallDistance(i)) - 99);
        if (std::abs(taught.at(i) - std::lround(SceneLayout::wallDistance(i) - 100)) <= 1)
            ++wallsSeen;
    }
    // The walking object hides only part of the room.
    QVERIFY(wallsSeen > 500);
}

ZW_TEST_MAIN(TestAreaTeaching)
#include "tst_areateaching.moc"
