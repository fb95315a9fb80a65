/*
 * Checks what MeasurementPlotWidget draws for a scan by reading back the graphics items it keeps
 * in a scene. Each test makes its own overlay with makeOverlay, sets its options and then inspects
 * the children through Items; most of them hand it a scan through PlotMeasurementResponse in
 * between. Slots ending in _data supply rows, and Qt Test runs the slot of the matching name once
 * per row. The order of calls is part of what is tested, because a new range limit or re-shown
 * dots take effect with the next scan, not at once.
 */
#include "measurementplotwidget.h"
#include "qgraphicslinegroup.h"
#include "qgraphicspointgroup.h"
#include "testprogram.h"

#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// A scan whose every step reads the given distance (and intensity).
MeasurementResponse scanOf(int steps, int distance, int intensity = 0)
{
    MeasurementResponse response;
    // The parentheses pick the size-and-value constructor: scanOf(3, 8000) gives three readings of
    // 8000, while braces would give a list holding 3 and 8000.
    response.ranges = QVector<int>(steps, distance);
    response.intensities = QVector<int>(steps, intensity);
    return response;
}

// The overlay's six items in creation order, as the scene shows them.
struct Items
{
    // The children are told apart by index alone, so this order has to match the widget's. at()
    // needs six children to be there, which is why childrenAreStackedFansRaysDots checks the count
    // before it builds an Items. The pointers are borrowed and hold only as long as the items do.
    explicit Items(MeasurementPlotWidget &overlay)
    {
        const QList<QGraphicsItem *> children = overlay.itemGroup()->childItems();
        // qgraphicsitem_cast yields null for an item of another type, so a test can verify these
        // two.
        rangesPath = qgraphicsitem_cast<QGraphicsPathItem *>(children.at(0));
        intensitiesPath = qgraphicsitem_cast<QGraphicsPathItem *>(children.at(1));
        // static_cast checks nothing: another kind of item at this index would mean undefined
        // behaviour, not a null pointer.
        rangesLines = static_cast<QGraphicsLineGroup *>(children.at(2));
        intensitiesLines = static_cast<QGraphicsLineGroup *>(children.at(3));
        rangesPoints = static_cast<QGraphicsPointGroup *>(children.at(4));
        intensitiesPoints = static_cast<QGraphicsPointGroup *>(children.at(5));
    }

    QGraphicsPathItem *rangesPath;
    QGraphicsPathItem *intensitiesPath;
    QGraphicsLineGroup *rangesLines;
    QGraphicsLineGroup *intensitiesLines;
    QGraphicsPointGroup *rangesPoints;
    QGraphicsPointGroup *intensitiesPoints;
};

// A child's isVisible() is false while its parent is hidden, so a hidden group gives an empty list
// even if it still holds dots. Positions keep the child order, which lets a test take last() for
// the last reading.
QVector<QPointF> visiblePositions(QGraphicsItem *group)
{
    QVector<QPointF> positions;
    for (QGraphicsItem *child : group->childItems()) {
        if (child->isVisible())
            positions.append(child->pos());
    }
    return positions;
}

int visibleCount(QGraphicsItem *group)
{
    return visiblePositions(group).size();
}

// The tolerance is absolute and leaves room for the rounding of sines and cosines at distances of
// up to 20100.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

} // namespace

class TestMeasurementPlot : public QObject
{
    Q_OBJECT

private:
    // Outlives the overlays, which are locals of their tests. Tests read through their own
    // overlay's itemGroup(), so other items in the scene do not affect them.
    QGraphicsScene m_scene;

    // An overlay whose items the scene owns, as its owners arrange.
    std::unique_ptr<MeasurementPlotWidget> makeOverlay()
    {
        auto overlay = std::make_unique<MeasurementPlotWidget>();
        m_scene.addItem(overlay->itemGroup());
        return overlay;
    }

private slots:
    void childrenAreStackedFansRaysDots()
    {
        const auto overlay = makeOverlay();
        const QList<QGraphicsItem *> children = overlay->itemGroup()->childItems();
        QCOMPARE(children.size(), 6);
        const Items items(*overlay);
        QVERIFY(items.rangesPath && items.intensitiesPath);
        // With no option set, the ranges fan is the part that shows.
        QVERIFY(items.rangesPath->isVisible());
        QVERIFY(!items.intensitiesPath->isVisible());
        // Both casts to the base pointer are needed: a braced list of two different pointer types
        // gives the loop no element type to deduce.
        for (QGraphicsItem *hidden : {static_cast<QGraphicsItem *>(items.rangesLines),
                                      static_cast<QGraphicsItem *>(items.rangesPoints)})
            QVERIFY(!hidden->isVisible());
    }

    // A reading above the default range of 20000 is drawn at 20100, or at 0 if over-range counts
    // as zero. Exactly 20000 is still within range, and a reading within range keeps its distance
    // whatever the flag says.
    void overRangePoints_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("stepsFromFront");
        QTest::addColumn<bool>("asZero");
        QTest::addColumn<double>("drawn");
        QTest::newRow("beyond, ahead") << 25000 << 0 << false << 20100.0;
        QTest::newRow("beyond, as zero") << 25000 << 0 << true << 0.0;
        QTest::newRow("exactly the range") << 20000 << 0 << false << 20000.0;
        QTest::newRow("within, as zero") << 3000 << 100 << true << 3000.0;
        QTest::newRow("beyond, slanted") << 40000 << -300 << false << 20100.0;
    }

    void overRangePoints()
    {
        QFETCH(int, distance);
        QFETCH(int, stepsFromFront);
        QFETCH(bool, asZero);
        QFETCH(double, drawn);
        const auto overlay = makeOverlay();
        overlay->setErrorRangeAsZero(asZero);
        overlay->setPlotPoint(true);
        // Every step reads nothing but the last, which reads the distance.
        MeasurementResponse response;
        // The scan ends at the step under test, so its dot and its fan corner are found last.
        const int step = response.scanGeometry.frontStep() + stepsFromFront;
        response.ranges = QVector<int>(step + 1, 0);
        response.ranges[step] = distance;
        // The front step has angle 0 and lies on the positive x axis. Negative steps give a
        // negative angle, so the slanted row expects a point with negative y.
        const double angle = 2 * M_PI * stepsFromFront / response.scanGeometry.totalSteps();
        const QPointF expected(drawn * std::cos(angle), drawn * std::sin(angle));
        // Ties the angle computed here to the response's own geometry: the front step must come
        // out on the x axis, at its full distance before any range limit.
        if (stepsFromFront == 0)
            QCOMPARE(response.toPoints(0, 0, 0, -1, 0).last(), QPointF(distance, 0));

        overlay->PlotMeasurementResponse(response);
        const Items items(*overlay);
        const QVector<QPointF> dots = visiblePositions(items.rangesPoints);
        // Steps that read zero get a dot as well, so the count is that of the readings and not of
        // the hits.
        QCOMPARE(dots.size(), step + 1);
        QVERIFY(near(dots.last(), expected));
        const QPainterPath fan = items.rangesPath->path();
        // The fan starts at the origin, visits step + 1 readings and returns to the origin, which
        // makes step + 3 elements.
        QCOMPARE(fan.elementCount(), step + 3);
        QVERIFY(near(fan.elementAt(0), QPointF(0, 0)));
        QVERIFY(near(fan.elementAt(step + 1), expected));
        QVERIFY(near(fan.elementAt(step + 2), QPointF(0, 0)));
    }

    void outlineColours_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("outline");
        // The outline keeps red and green and changes blue: 255 becomes 50, and 0 becomes 255.
        // Black therefore gets a pure blue outline.
        QTest::newRow("blue") << QColor(Qt::blue) << QColor(0, 0, 50);
        QTest::newRow("magenta") << QColor(Qt::magenta) << QColor(255, 0, 50);
        QTest::newRow("black") << QColor(Qt::black) << QColor(0, 0, 255);
    }

    void outlineColours()
    {
        QFETCH(QColor, color);
        QFETCH(QColor, outline);
        const auto overlay = makeOverlay();
        overlay->setRangesColor(color);
        overlay->setIntensitiesColor(color);
        const Items items(*overlay);
        for (QGraphicsPathItem *path : {items.rangesPath, items.intensitiesPath}) {
            QCOMPARE(path->pen().color(), outline);
            // A cosmetic pen keeps its width on screen however far the view is zoomed.
            QVERIFY(path->pen().isCosmetic());
            QCOMPARE(path->pen().width(), 0);
            // The fill keeps the colour as it was set, at a quarter of full opacity; the changed
            // blue is for outlines.
            QColor fill = color;
            fill.setAlphaF(0.25);
            QCOMPARE(path->brush().color(), fill);
        }
        QCOMPARE(items.rangesPoints->color(), outline);
        QCOMPARE(items.intensitiesLines->color(), outline);
    }

    void activeEmitsOnChangeOnly()
    {
        const auto overlay = makeOverlay();
        QSignalSpy changed(overlay.get(), &MeasurementPlotWidget::activeChanged);
        // A new overlay is active, so the first call is a change and emits, while the second
        // repeats the state and must stay silent.
        overlay->setActive(false);
        overlay->setActive(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);

        // Inactive, scans change nothing.
        const Items items(*overlay);
        const QPainterPath before = items.rangesPath->path();
        overlay->PlotMeasurementResponse(scanOf(1081, 3000));
        QCOMPARE(items.rangesPath->path(), before);
        overlay->setActive(true);
        QCOMPARE(changed.count(), 2);
        overlay->PlotMeasurementResponse(scanOf(1081, 3000));
        // 1081 readings plus the two ends at the origin.
        QCOMPARE(items.rangesPath->path().elementCount(), 1083);
    }

    void hiddenDotsKeepTheirScanUntilTheNext()
    {
        const auto overlay = makeOverlay();
        const Items items(*overlay);
        overlay->setPlotPoint(true);
        overlay->PlotMeasurementResponse(scanOf(10, 1000));
        const QVector<QPointF> first = visiblePositions(items.rangesPoints);
        QCOMPARE(first.size(), 10);

        // The 20-step scan arrives while the dots are hidden and leaves them alone. Showing them
        // again brings back the ten old positions, and it takes another scan to get twenty.
        overlay->setPlotPoint(false);
        overlay->PlotMeasurementResponse(scanOf(20, 2000));
        overlay->setPlotPoint(true);
        QCOMPARE(visiblePositions(items.rangesPoints), first);
        overlay->PlotMeasurementResponse(scanOf(20, 2000));
        QCOMPARE(visibleCount(items.rangesPoints), 20);
    }

    void plotStyles_data()
    {
        QTest::addColumn<bool>("polygonOrPoint");
        QTest::addColumn<bool>("fan");
        QTest::addColumn<bool>("rays");
        QTest::newRow("fan only") << true << true << false;
        QTest::newRow("rays and dots") << false << false << true;
    }

    void plotStyles()
    {
        QFETCH(bool, polygonOrPoint);
        QFETCH(bool, fan);
        QFETCH(bool, rays);
        const auto overlay = makeOverlay();
        // True shows the fan alone, false the rays and dots without the fan.
        overlay->setPlotPlygonOrPoint(polygonOrPoint);
        const Items items(*overlay);
        QCOMPARE(items.rangesPath->isVisible(), fan);
        QCOMPARE(items.rangesLines->isVisible(), rays);
        QCOMPARE(items.rangesPoints->isVisible(), rays);
        overlay->PlotMeasurementResponse(scanOf(1081, 5000));
        // A hidden group counts 0 here, whether or not its children were updated.
        QCOMPARE(visibleCount(items.rangesLines), rays ? 1081 : 0);
        QCOMPARE(visibleCount(items.rangesPoints), rays ? 1081 : 0);
    }

    void intensitiesFollowTheirOwnFlagUntilCleared()
    {
        const auto overlay = makeOverlay();
        const Items items(*overlay);
        overlay->setIntensitiesVisible(true);
        overlay->setPlotPoint(true);
        overlay->PlotMeasurementResponse(scanOf(5, 4000, 300));
        QVERIFY(items.intensitiesPath->isVisible());
        QCOMPARE(visibleCount(items.intensitiesPoints), 5);
        // Intensities take no range correction: all five lie at 300 mm.
        for (const QPointF &dot : visiblePositions(items.intensitiesPoints))
            QVERIFY(std::abs(std::hypot(dot.x(), dot.y()) - 300) < 1e-6);

        // Clearing hides the intensities although their flag was switched on, and empties the
        // ranges fan down to its two ends at the origin.
        overlay->clear();
        QVERIFY(!items.intensitiesPath->isVisible());
        QVERIFY(!items.intensitiesPoints->isVisible());
        QCOMPARE(visibleCount(items.rangesPoints), 0);
        QCOMPARE(items.rangesPath->path().elementCount(), 2);
    }

    void badScansDrawWhatTheyGive_data()
    {
        QTest::addColumn<MeasurementResponse>("response");
        // The rows vary the flag, the geometry, the number of steps and the extremes of the
        // readings; none of them may keep the overlay from drawing the points that the response
        // yields.
        MeasurementResponse flagged = scanOf(1081, 1000);
        flagged.flagged = true;
        MeasurementResponse noGeometry = scanOf(1081, 1000);
        noGeometry.scanGeometry.setTotalSteps(0);
        QTest::newRow("empty") << MeasurementResponse();
        QTest::newRow("flagged") << flagged;
        QTest::newRow("no geometry") << noGeometry;
        QTest::newRow("short") << scanOf(17, 1000);
        QTest::newRow("long") << scanOf(3000, 1000);
        QTest::newRow("all zero") << scanOf(1081, 0);
        QTest::newRow("all 65535") << scanOf(1081, 65535);
    }

    void badScansDrawWhatTheyGive()
    {
        QFETCH(MeasurementResponse, response);
        const auto overlay = makeOverlay();
        overlay->setPlotPlygonOrPoint(false);
        // Has to follow the call above, which turns the fan off; the other way round the fan would
        // stay hidden.
        overlay->setPlotPlygon(true);
        overlay->PlotMeasurementResponse(response);
        const Items items(*overlay);
        // The expected count comes from the response itself, so the test fixes no number for scans
        // that are too short, too long or without geometry.
        const int points = response.toPoints(0, 0, 0, -1, 0).size();
        QCOMPARE(items.rangesPath->path().elementCount(), points + 2);
        QCOMPARE(visibleCount(items.rangesPoints), points);
        QCOMPARE(visibleCount(items.rangesLines), points);
        // 20100 is the farthest a dot may lie, so readings of 65535 have to be pulled in to it.
        for (const QPointF &dot : visiblePositions(items.rangesPoints))
            QVERIFY(std::hypot(dot.x(), dot.y()) <= 20100 + 1e-6);
    }

    void maxRangeAppliesFromTheNextScan()
    {
        const auto overlay = makeOverlay();
        const Items items(*overlay);
        overlay->setPlotPoint(true);
        overlay->PlotMeasurementResponse(scanOf(3, 8000));
        overlay->setMaxRange(5000);
        // The dots already drawn stay at 8000 after the limit drops to 5000.
        QVERIFY(std::abs(std::hypot(visiblePositions(items.rangesPoints).first().x(),
                                    visiblePositions(items.rangesPoints).first().y())
                         - 8000)
                < 1e-6);
        overlay->PlotMeasurementResponse(scanOf(3, 8000));
        const QPointF first = visiblePositions(items.rangesPoints).first();
        // 8000 now exceeds the limit, so the dot lands 100 beyond it, at 5100.
        QVERIFY(std::abs(std::hypot(first.x(), first.y()) - 5100) < 1e-6);
    }
};

ZW_TEST_MAIN(TestMeasurementPlot)
#include "tst_measurementplot.moc"
