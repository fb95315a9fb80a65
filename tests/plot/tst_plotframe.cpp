/*
 * Checks the coordinate helpers and PlotFrame, the widget that shows a Scene in a GraphicsView.
 * The first tests feed points to the free conversion functions and compare them with formulas or
 * worked values. The later ones build a frame, drive it through setters, properties or events sent
 * to its view, and read the effect from the scene, the view or the emitted signals. Tests that
 * depend on the size of the view show the frame and wait for its window before they zoom or click.
 * Signal spies count from their creation, so where they are set up matters.
 */
#include "canvascoordinates.h"
#include "drawingobjectline.h"
#include "plotframe.h"
#include "scene.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// Passed to each PlotFrame here as its second constructor argument. Each call makes a new QWidget
// without a parent.
QWidget *plainWidget()
{
    return new QWidget;
}

// The tolerance is absolute, so an expected 0 can be compared with the tiny remainder that a
// rotation by 90 or 180 degrees leaves.
bool nearlyEqual(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

} // namespace

class TestPlotFrame : public QObject
{
    Q_OBJECT

private slots:
    void rotatePointTurnsCounterClockwise_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<double>("angle");
        QTest::newRow("quarter") << QPointF(1, 0) << QPointF(0, 0) << 90.0;
        QTest::newRow("half about a centre") << QPointF(3, 4) << QPointF(1, 1) << 180.0;
        QTest::newRow("negative") << QPointF(1000, 0) << QPointF(0, 0) << -90.0;
        QTest::newRow("thirty") << QPointF(200, -50) << QPointF(10, 20) << 30.0;
        // 405 degrees is a full turn and 45 more, so the angle need not be brought into one turn
        // first.
        QTest::newRow("more than a turn") << QPointF(-7, 3) << QPointF(0, 0) << 405.0;
        QTest::newRow("on the centre") << QPointF(5, 5) << QPointF(5, 5) << 60.0;
    }

    void rotatePointTurnsCounterClockwise()
    {
        QFETCH(QPointF, point);
        QFETCH(QPointF, centre);
        QFETCH(double, angle);
        // Angles are passed to rotatePoint in degrees, while std::cos and std::sin take radians.
        const double a = qDegreesToRadians(angle);
        const QPointF d = point - centre;
        // The usual rotation matrix, applied to the offset from the centre and moved back
        // afterwards.
        const QPointF expected = centre
                                 + QPointF(d.x() * std::cos(a) - d.y() * std::sin(a),
                                           d.x() * std::sin(a) + d.y() * std::cos(a));
        QVERIFY2(nearlyEqual(rotatePoint(point, centre, angle), expected),
                 qPrintable(QStringLiteral("%1,%2")
                                .arg(rotatePoint(point, centre, angle).x())
                                .arg(rotatePoint(point, centre, angle).y())));
    }

    // Worked results that do not rest on the formula above. In the second, the offset from (1, 1)
    // is (2, 3); half a turn makes it (-2, -3), which gives (-1, -2).
    void rotatePointExamples()
    {
        QVERIFY(nearlyEqual(rotatePoint(QPointF(1, 0), QPointF(0, 0), 90), QPointF(0, 1)));
        QVERIFY(nearlyEqual(rotatePoint(QPointF(3, 4), QPointF(1, 1), 180), QPointF(-1, -2)));
    }

    // The angle is atan2(y, x) in degrees plus 90, so straight ahead is 90 and right is 0. Just
    // right of behind this gives about -89.94: the signed form keeps it, the unsigned form adds
    // 360 and gives about 270.06. Exactly behind, atan2 returns 180, so both forms give 270.
    void polarPoints_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("signedAngle");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("angle");
        QTest::newRow("ahead") << QPointF(1000, 0) << false << 1000.0 << 90.0;
        QTest::newRow("left") << QPointF(0, 1000) << false << 1000.0 << 180.0;
        QTest::newRow("right") << QPointF(0, -1000) << false << 1000.0 << 0.0;
        QTest::newRow("behind") << QPointF(-1000, 0) << false << 1000.0 << 270.0;
        // The origin has no direction; it reports the angle of straight ahead.
        QTest::newRow("origin") << QPointF(0, 0) << false << 0.0 << 90.0;
        QTest::newRow("behind, a little right")
            << QPointF(-1000, -1) << false << 1000.0 << 270.0 + qRadiansToDegrees(std::atan(0.001));
        QTest::newRow("behind, a little right, signed")
            << QPointF(-1000, -1) << true << 1000.0 << qRadiansToDegrees(std::atan(0.001)) - 90;
        QTest::newRow("behind, signed") << QPointF(-1000, 0) << true << 1000.0 << 270.0;
        // The exact length is about 500.56, so the radius is rounded to a whole number, not cut
        // off. The angle still comes from the unrounded point.
        QTest::newRow("radius rounds") << QPointF(300.4, 400.4) << false << 501.0
                                       << 90 + qRadiansToDegrees(std::atan2(400.4, 300.4));
    }

    void polarPoints()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, signedAngle);
        QFETCH(double, radius);
        QFETCH(double, angle);
        const QPointF polar = toPolarPoint(point, signedAngle);
        // The polar point carries the radius in x and the angle in y.
        QCOMPARE(polar.x(), radius);
        QVERIFY2(std::abs(polar.y() - angle) < 1e-9, qPrintable(QString::number(polar.y())));
    }

    void displayPoints_data()
    {
        QTest::addColumn<QPointF>("scenePoint");
        QTest::addColumn<QPointF>("display");
        // Display x is the negated scene y, and display y is the scene x: (200, -100) becomes
        // (100, 200).
        QTest::newRow("example") << QPointF(200, -100) << QPointF(100, 200);
        QTest::newRow("ahead") << QPointF(1000, 0) << QPointF(0, 1000);
        QTest::newRow("near the origin") << QPointF(1e-13, -1e-13) << QPointF(0, 0);
    }

    void displayPoints()
    {
        QFETCH(QPointF, scenePoint);
        QFETCH(QPointF, display);
        QCOMPARE(toDisplayPoint(scenePoint), display);
        // The way back is checked where the display point is not zero. The row near the origin
        // expects (0, 0), from which its tiny coordinates could not be recovered.
        if (!display.isNull())
            QCOMPARE(toScenePoint(display), scenePoint);
    }

    // The sensor's rotation is undone first and y is negated afterwards if it is flipped. With -90
    // and flipped, (1000, 0) turns to (0, 1000) and then becomes (0, -1000). Negating y before
    // undoing the turn would give (0, 1000) instead.
    void fixedPositions_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<bool>("flipped");
        QTest::addColumn<QPointF>("scenePoint");
        QTest::addColumn<QPointF>("fixed");
        QTest::newRow("turned 90") << 90.0 << false << QPointF(0, 1000) << QPointF(1000, 0);
        QTest::newRow("flipped") << 0.0 << true << QPointF(500, 300) << QPointF(500, -300);
        QTest::newRow("plain") << 0.0 << false << QPointF(500, 300) << QPointF(500, 300);
        QTest::newRow("turned 90, flipped") << 90.0 << true << QPointF(0, 1000) << QPointF(1000, 0);
        QTest::newRow("turned -90, flipped")
            << -90.0 << true << QPointF(1000, 0) << QPointF(0, -1000);
    }

    void fixedPositions()
    {
        QFETCH(double, rotation);
        QFETCH(bool, flipped);
        QFETCH(QPointF, scenePoint);
        QFETCH(QPointF, fixed);
        PlotFrame frame(nullptr, plainWidget);
        frame.setSensorRotation(rotation);
        frame.setSensorFlipped(flipped);
        QVERIFY(nearlyEqual(frame.fixedPosition(scenePoint), fixed));
    }

    void clickReportsTheFixedPosition()
    {
        PlotFrame frame(nullptr, plainWidget);
        frame.resize(500, 400);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.setSensorRotation(90);
        frame.setZoomLevel(100);
        frame.centerView(QPointF(0, 0));
        GraphicsView *view = frame.view();
        // plotClicked has two overloads, so the spies need QOverload to name the one they mean.
        QSignalSpy clicked(&frame, QOverload<QPointF>::of(&PlotFrame::plotClicked));
        QSignalSpy clickedFrom(&frame, QOverload<QPointF, QPointF>::of(&PlotFrame::plotClicked));
        QSignalSpy moved(&frame, &PlotFrame::mouseMoved);

        const QPoint at = view->mapFromScene(QPointF(0, 1000));
        // A click lands on a whole pixel, which need not map back to exactly (0, 1000). The
        // position is therefore read back from that pixel, and the check against 1000 below allows
        // for 20 units.
        const QPointF scenePosition = view->mapToScene(at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(clicked.count(), 1);
        const QPointF expected = frame.fixedPosition(scenePosition);
        QCOMPARE(clicked.at(0).at(0).toPointF(), expected);
        QVERIFY(std::abs(expected.x() - 1000) < 20 && std::abs(expected.y()) < 20);
        QCOMPARE(clickedFrom.at(0).at(0).toPointF(), expected);
        // For a plain click both points of the two-point signal are the same fixed position.
        QCOMPARE(clickedFrom.at(0).at(1).toPointF(), expected);

        // Sent by hand with no button held, so that it counts as a hover. The signal carries the
        // raw scene position first and the fixed one second.
        QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toPointF(), scenePosition);
        QCOMPARE(moved.at(0).at(1).toPointF(), expected);
    }

    void focusOutCancelsAHalfDrawnLine()
    {
        PlotFrame frame(nullptr, plainWidget);
        DrawingObjectLine tool;
        tool.setEnabled(true);
        frame.addDrawingObject(&tool);
        // The tool is driven directly, without the view, so that a line is under way when the view
        // loses focus.
        tool.mousePressed(QPointF(10, 10), Qt::LeftButton);
        tool.mouseMoved(QPointF(50, 10), Qt::LeftButton);
        // Created after the drawing has begun, so it counts what the cancelling emits:
        // onDrawingReady is sent for a cancelled line too.
        QSignalSpy ready(&tool, &DrawingObject::onDrawingReady);
        QFocusEvent focusOut(QEvent::FocusOut);
        QCoreApplication::sendEvent(frame.view(), &focusOut);
        QCOMPARE(ready.count(), 1);
        QVERIFY(!tool.isStarted());

        // The mouse leaving the view cancels as well.
        tool.mousePressed(QPointF(10, 10), Qt::LeftButton);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(frame.view(), &leave);
        QCOMPARE(ready.count(), 2);
        QVERIFY(!tool.isStarted());
    }

    void sensorMaxRangeSetsTheScene()
    {
        PlotFrame frame(nullptr, plainWidget);
        // The scene is a square centred on the sensor that reaches the maximum range on each side:
        // 20000 gives an edge of 40000.
        QCOMPARE(frame.scene()->sceneRect(), QRectF(-20000, -20000, 40000, 40000));
        QCOMPARE(frame.scene()->itemIndexMethod(), QGraphicsScene::NoIndex);
        QCOMPARE(frame.scene()->opening(), 270.0);
        QCOMPARE(frame.scene()->areaMaxRange(), 20000.0);

        frame.setSensorMaxRange(15000);
        QCOMPARE(frame.scene()->sceneRect(), QRectF(-15000, -15000, 30000, 30000));
        QCOMPARE(frame.scene()->sensorMaxRange(), 15000.0);
        // Equal values change nothing: a changed scene would be noticed.
        frame.scene()->setSceneRect(0, 0, 1, 1);
        frame.setSensorMaxRange(15000);
        QCOMPARE(frame.scene()->sceneRect(), QRectF(0, 0, 1, 1));

        // Written as properties, ranges are truncated to whole millimetres.
        frame.setProperty("areaMaxRange", 4999.9);
        QCOMPARE(frame.areaMaxRange(), 4999.0);
        QCOMPARE(frame.scene()->areaMaxRange(), 4999.0);
        frame.setProperty("sensorMaxRange", 1e300);
        // A value too large for an int is held at the largest int.
        QCOMPARE(frame.sensorMaxRange(), double(std::numeric_limits<int>::max()));
        frame.setSensorRotation(30);
        // The frame passes the sensor's rotation on to its scene.
        QCOMPARE(frame.scene()->rotation(), 30.0);
        frame.setSensorFlipped(true);
        QVERIFY(frame.sensorFlipped());
    }

    void zoomByLevel()
    {
        PlotFrame frame(nullptr, plainWidget);
        frame.resize(500, 400);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QSignalSpy zoom(&frame, &PlotFrame::zoomChanged);
        // The window is already exposed here, so the fit at the end is worked out for the
        // viewport's real size.
        frame.setZoomLevel(1000);
        QCOMPARE(frame.zoomLevel(), 1000);
        frame.zoomIn(500);
        QCOMPARE(frame.zoomLevel(), 1500);
        // 1500 - 2000 would be negative, so the request is dropped: the level stays and no signal
        // is sent. Level 0 below is ignored in the same way, which leaves two signals, for 1000
        // and 1500.
        frame.zoomOut(2000);
        QCOMPARE(frame.zoomLevel(), 1500);
        frame.setZoomLevel(0);
        QCOMPARE(frame.zoomLevel(), 1500);
        QCOMPARE(zoom.count(), 2);
        QCOMPARE(zoom.last().at(0).toInt(), 1500);
        frame.zoomOut(300);
        QCOMPARE(frame.zoomLevel(), 1200);

        // The default level 1 fits the scene.
        frame.setZoomLevel();
        const QRectF visible
            = frame.view()->mapToScene(frame.view()->viewport()->rect()).boundingRect();
        // The margin of one unit on each side absorbs the rounding to whole pixels.
        QVERIFY(visible.adjusted(-1, -1, 1, 1).contains(frame.scene()->sceneRect()));
        // The signal reports the level actually reached, not the 1 that was asked for.
        QCOMPARE(zoom.last().at(0).toInt(), frame.zoomLevel());
    }

    // A step multiplies or divides the scale by 1.15. The upper limit is tested before the step
    // and does not shorten it: 12990 still grows by the full factor, to about 14939, while 13000
    // no longer moves. Level 1 already fits the whole scene, so there is nothing left to zoom out
    // to.
    void zoomSteps_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("in");
        QTest::addColumn<double>("factor"); // 0: nothing happens
        QTest::newRow("in at 1") << 1000 << true << 1.15;
        QTest::newRow("in at 12.99") << 12990 << true << 1.15;
        QTest::newRow("in at 13") << 13000 << true << 0.0;
        QTest::newRow("out at 1") << 1000 << false << 1 / 1.15;
        QTest::newRow("out, all visible") << 1 << false << 0.0;
    }

    void zoomSteps()
    {
        QFETCH(int, level);
        QFETCH(bool, in);
        QFETCH(double, factor);
        PlotFrame frame(nullptr, plainWidget);
        frame.resize(500, 400);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.setZoomLevel(level);
        // Read after the level is set, since a very low level ends up at the scale that fits the
        // scene.
        const double before = frame.view()->currentScale();
        QSignalSpy zoom(&frame, &PlotFrame::zoomChanged);
        if (in)
            frame.zoomIn();
        else
            frame.zoomOut();
        if (factor == 0) {
            // A refused step must be silent as well as without effect.
            QCOMPARE(zoom.count(), 0);
            QCOMPARE(frame.view()->currentScale(), before);
        } else {
            QCOMPARE(zoom.count(), 1);
            QVERIFY(std::abs(frame.view()->currentScale() - before * factor) < 1e-9);
            QCOMPARE(zoom.at(0).at(0).toInt(), frame.zoomLevel());
        }
    }

    void zoomFitShowsTheWholeScene()
    {
        PlotFrame frame(nullptr, plainWidget);
        frame.resize(500, 400);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // Starts well above the fitting level, so that the fit is a real change and emits one
        // signal.
        frame.setZoomLevel(3000);
        QSignalSpy zoom(&frame, &PlotFrame::zoomChanged);
        frame.zoomFit();
        QCOMPARE(zoom.count(), 1);
        QVERIFY(frame.zoomLevel() < 3000);
        QCOMPARE(zoom.at(0).at(0).toInt(), frame.zoomLevel());
    }

    void dragModes()
    {
        PlotFrame frame(nullptr, plainWidget);
        frame.setSelectionMode(true);
        QCOMPARE(frame.view()->dragMode(), QGraphicsView::RubberBandDrag);
        // The view has one drag mode, so the later call replaces the rubber band. Switching
        // selection off then leaves no dragging at all, even though the hand was the mode in
        // force.
        frame.setDragMode(true);
        QCOMPARE(frame.view()->dragMode(), QGraphicsView::ScrollHandDrag);
        frame.setSelectionMode(false);
        QCOMPARE(frame.view()->dragMode(), QGraphicsView::NoDrag);
    }

    void grabRendersTheView()
    {
        PlotFrame frame(nullptr, plainWidget);
        frame.resize(300, 200);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QPixmap picture = frame.grab();
        // A pixmap's size counts device pixels and a widget's size logical ones, so the ratio is
        // needed on high-resolution screens.
        QCOMPARE(picture.size(), frame.view()->size() * picture.devicePixelRatio());
    }
};

ZW_TEST_MAIN(TestPlotFrame)
#include "tst_plotframe.moc"
