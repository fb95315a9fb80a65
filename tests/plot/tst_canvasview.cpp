/*
 * Checks the drawing canvas from its grid arithmetic up to a shown window. Table-driven tests call
 * the CanvasGrid functions directly, then a painted Scene has to report the same grid through its
 * signal, also on bad input. Further tests send mouse, wheel and key events to a view or straight
 * to a scene, and compare the signals and the calls recorded by a drawing tool with what is
 * expected. The last groups cover the lifetimes of scene and tools, the frame count and a saved
 * picture. Tests that map between pixels and scene show the view first, so that its geometry is
 * settled.
 */
#include "canvasgrid.h"
#include "drawingobjectline.h"
#include "graphicsview.h"
#include "qgraphicsmovableitem.h"
#include "qgraphicsselectablepathitem.h"
#include "scene.h"
#include "support_demooutline.h"
#include "support_recordingtool.h"
#include "testprogram.h"

#include <QGLWidget>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// In millimetres and centred on the origin, so both axes run from -20000 to 20000.
const QRectF FortyMetres(-20000, -20000, 40000, 40000);

// Passed to GraphicsView as a function that makes the viewport, so these tests paint on an
// ordinary widget and need no OpenGL.
QWidget *plainViewport()
{
    return new QWidget;
}

// A scene of the usual size shown in a plain-viewport view.
struct Canvas
{
    Canvas()
    {
        scene.setSceneRect(FortyMetres);
        scene.setSensorGeometry(20000, 5000, 150, 270, 0);
        view.setScene(&scene);
        view.resize(400, 300);
    }
    bool show()
    {
        view.show();
        return QTest::qWaitForWindowExposed(&view);
    }

    // The scene stands before the view because members are destroyed in reverse order: the view
    // goes first and never outlives the scene it shows.
    Scene scene;
    GraphicsView view{nullptr, plainViewport};
};

void sendMove(QWidget *viewport, QPoint at, Qt::MouseButtons held)
{
    // A move is caused by no button, so the buttons held down travel in the separate state
    // argument; without them the view would see a hover and not a drag.
    QMouseEvent event(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

void sendWheel(QWidget *viewport, int delta)
{
    const QPoint at = viewport->rect().center();
    // Only the angle delta is filled in, in eighths of a degree: 120 is one notch of a common
    // wheel, and a positive value turns away from the user.
    QWheelEvent event(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

void sendSceneMouse(QGraphicsScene *scene, QEvent::Type type, QPointF at, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButton(button);
    // The state after the event: a released button no longer counts as held, while a press or
    // double click still holds it.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
    event.setButtonDownScenePos(button, at);
    QCoreApplication::sendEvent(scene, &event);
}

void releaseEscape(QGraphicsScene *scene)
{
    // Sends the release without a press before it, because letting go of Escape is what makes the
    // scene cancel its tools.
    QKeyEvent event(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &event);
}

// Paints the scene's background for an exposed rectangle.
void paintBackground(QGraphicsScene *scene, const QRectF &exposed)
{
    // The size of the image hardly matters: callers check the reported grid, not the pixels.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), exposed);
}

QString outputPath(const QString &name)
{
    // Next to the test executable, whatever the working directory is.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

} // namespace

class TestCanvasView : public QObject
{
    Q_OBJECT

private slots:
    // The cell grows tenfold at 3500, 35000 and 350000, and the larger cell already applies at the
    // limit itself: 3500 gives 1000 where 3499 gives 100. Each step up costs one level, from 4 at
    // cell 100 down to 1 at cell 100000.
    void gridCells_data()
    {
        QTest::addColumn<double>("extent");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("levels");
        QTest::newRow("40 m") << 40000.0 << 10000 << 2;
        QTest::newRow("2.5 m") << 2500.0 << 100 << 4;
        QTest::newRow("3.5 m") << 3500.0 << 1000 << 3;
        QTest::newRow("3.499 m") << 3499.0 << 100 << 4;
        QTest::newRow("35 m") << 35000.0 << 10000 << 2;
        QTest::newRow("34.9 m") << 34900.0 << 1000 << 3;
        QTest::newRow("350 m") << 350000.0 << 100000 << 1;
        // Extents that make no sense fall back to the finest grid, and infinity takes the
        // coarsest, so a caller gets a usable cell above zero in each case.
        QTest::newRow("zero") << 0.0 << 100 << 4;
        QTest::newRow("negative") << -50000.0 << 100 << 4;
        QTest::newRow("not a number") << std::nan("") << 100 << 4;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 100000 << 1;
    }

    void gridCells()
    {
        QFETCH(double, extent);
        QFETCH(int, cell);
        QFETCH(int, levels);
        const CanvasGrid::Cells cells = CanvasGrid::cellsFor(extent);
        QCOMPARE(cells.cell, cell);
        QCOMPARE(cells.levels, levels);
    }

    // The size without its sign picks the unit: metres from 1000, centimetres from 10, millimetres
    // below. So 1500 reads "1.5m", 500 reads "50cm" and -10 reads "-1cm".
    void labelText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("100000") << 100000.0 << "100m";
        QTest::newRow("2000") << 2000.0 << "2m";
        QTest::newRow("1500") << 1500.0 << "1.5m";
        QTest::newRow("1000") << 1000.0 << "1m";
        QTest::newRow("500") << 500.0 << "50cm";
        QTest::newRow("100") << 100.0 << "10cm";
        QTest::newRow("10") << 10.0 << "1cm";
        QTest::newRow("5") << 5.0 << "5mm";
        QTest::newRow("0") << 0.0 << "0mm";
        QTest::newRow("-10") << -10.0 << "-1cm";
        QTest::newRow("-3000") << -3000.0 << "-3m";
    }

    void labelText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CanvasGrid::labelText(value), text);
    }

    // Up to six cells get a label on each line, more than six on every fifth. The first line is
    // the start rounded toward zero to that step, and the end is left out. From -1250 to 1250 at
    // cell 100 there are 25 cells, so the step is 500 and the lines run from -1000 to 1000.
    void labelledLines_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QVector<qint64>>("lines");
        QTest::newRow("six cells, all")
            << 0.0 << 6000.0 << 1000 << QVector<qint64>{0, 1000, 2000, 3000, 4000, 5000};
        QTest::newRow("seven cells, fifths") << 0.0 << 7000.0 << 1000 << QVector<qint64>{0, 5000};
        QTest::newRow("40 m") << -20000.0 << 20000.0 << 10000
                              << QVector<qint64>{-20000, -10000, 0, 10000};
        QTest::newRow("negative start toward zero")
            << -1250.0 << 1250.0 << 100 << QVector<qint64>{-1000, -500, 0, 500, 1000};
        // Rounding toward zero puts the first line before the range here: 1250 becomes 1000.
        QTest::newRow("positive start toward zero")
            << 1250.0 << 3000.0 << 1000 << QVector<qint64>{1000, 2000};
        QTest::newRow("empty") << 0.0 << 0.0 << 100 << QVector<qint64>{};
        // The range holds 20 million cells, so an empty list comes back instead of one that would
        // take huge memory.
        QTest::newRow("too dense") << -1e12 << 1e12 << 100000 << QVector<qint64>{};
        QTest::newRow("reversed") << 500.0 << -500.0 << 100 << QVector<qint64>{};
    }

    void labelledLines()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, cell);
        QFETCH(QVector<qint64>, lines);
        QCOMPARE(CanvasGrid::labelledLines(from, to, cell), lines);
    }

    void gridDensity_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("dense");
        // Taken as a double because a row must stream the exact type of its column.
        const double most = double(CanvasGrid::MaxLinesPerSide);
        // 65535 / 100 is about 655 cells, which has to stay within the limit so that the grid is
        // still drawn.
        QTest::newRow("largest scanner range, 100 mm circles") << 0.0 << 65535.0 << 100 << false;
        QTest::newRow("at the limit") << 0.0 << most * 100 << 100 << false;
        QTest::newRow("one cell beyond") << 0.0 << (most + 1) * 100 << 100 << true;
        QTest::newRow("huge scene") << -1e12 << 1e12 << 100000 << true;
        // A range that is not a number does not count as dense, so a caller cannot take a false
        // result as proof of finite bounds.
        QTest::newRow("not a number") << std::nan("") << std::nan("") << 100 << false;
    }

    void gridDensity()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, cell);
        QFETCH(bool, dense);
        QCOMPARE(CanvasGrid::tooDense(from, to, cell), dense);
    }

    // Converting a double outside the range of int is undefined in C++, so the function has to
    // clamp to the nearest end first and needs a value of its own, 0, for what is not a number.
    // Within the range it cuts toward zero: -2.9 gives -2, not -3.
    void truncation_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        const int most = std::numeric_limits<int>::max();
        const int least = std::numeric_limits<int>::min();
        QTest::newRow("positive") << 2.9 << 2;
        QTest::newRow("negative") << -2.9 << -2;
        QTest::newRow("huge") << 1e300 << most;
        QTest::newRow("tiny") << -1e300 << least;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << most;
        QTest::newRow("not a number") << std::nan("") << 0;
    }

    void truncation()
    {
        QFETCH(double, value);
        QFETCH(int, result);
        QCOMPARE(CanvasGrid::truncated(value), result);
    }

    // The reported grid is the exposed rectangle cut to the scene. The last two columns are the
    // remainders of its left and top edges after truncation to whole numbers, and they keep the
    // sign of the edge: with cell 1000, -1750 leaves -750 and -3333.5 leaves -333.
    void backgroundReportsItsGrid_data()
    {
        QTest::addColumn<QRectF>("sceneRect");
        QTest::addColumn<QRectF>("exposed");
        QTest::addColumn<QRectF>("grid");
        QTest::addColumn<double>("cell");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::newRow("40 m, all visible")
            << FortyMetres << FortyMetres << FortyMetres << 10000.0 << 0.0 << 0.0;
        const QRectF small(-1250, -1250, 2500, 2500);
        QTest::newRow("2.5 m exposed") << FortyMetres << small << small << 100.0 << -50.0 << -50.0;
        const QRectF medium(-1750, -3333.5, 3500, 3500);
        QTest::newRow("3.5 m exposed")
            << FortyMetres << medium << medium << 1000.0 << -750.0 << -333.0;
        // Fractions are dropped before the remainder is taken: with cell 100, 1234.7 leaves 34 and
        // 5678.2 leaves 78.
        const QRectF positive(1234.7, 5678.2, 500, 300);
        QTest::newRow("positive corner")
            << FortyMetres << positive << positive << 100.0 << 34.0 << 78.0;
        const QRectF twoMetres(-1000, -1000, 2000, 2000);
        QTest::newRow("exposed beyond the scene")
            << twoMetres << QRectF(-5000, -5000, 10000, 10000) << twoMetres << 100.0 << 0.0 << 0.0;
    }

    void backgroundReportsItsGrid()
    {
        QFETCH(QRectF, sceneRect);
        QFETCH(QRectF, exposed);
        QFETCH(QRectF, grid);
        QFETCH(double, cell);
        QFETCH(double, left);
        QFETCH(double, top);
        Scene scene;
        scene.setSceneRect(sceneRect);
        scene.setSensorGeometry(20000, 5000, 150, 270, 0);
        QSignalSpy updated(&scene, &Scene::gridUpdated);
        paintBackground(&scene, exposed);
        // One painting gives exactly one report; its arguments are the grid, the cell, the left
        // and the top remainder, in this order.
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).toRectF(), grid);
        QCOMPARE(updated.at(0).at(1).toDouble(), cell);
        QCOMPARE(updated.at(0).at(2).toDouble(), left);
        QCOMPARE(updated.at(0).at(3).toDouble(), top);
    }

    // The five geometry numbers are in the order of the arguments of setSensorGeometry.
    void backgroundStaysDefinedOnBadInput_data()
    {
        QTest::addColumn<QRectF>("sceneRect");
        QTest::addColumn<QVector<double>>("geometry");
        QTest::addColumn<int>("zoomLevel"); // 0: no view
        const QVector<double> usual{20000, 5000, 150, 270, 0};
        QTest::newRow("empty scene") << QRectF() << usual << 0;
        QTest::newRow("empty scene, view") << QRectF() << usual << 1000;
        QTest::newRow("negative ranges")
            << FortyMetres << QVector<double>{-20000, -5, -150, 270, 0} << 0;
        QTest::newRow("zero ranges") << FortyMetres << QVector<double>{0, 0, 0, 270, 0} << 1000;
        QTest::newRow("opening 0") << FortyMetres << QVector<double>{20000, 5000, 150, 0, 45} << 0;
        QTest::newRow("opening 360")
            << FortyMetres << QVector<double>{20000, 5000, 150, 360, -90} << 0;
        QTest::newRow("huge angles")
            << FortyMetres << QVector<double>{20000, 5000, 150, 1e300, -1e300} << 0;
        QTest::newRow("not a number")
            << FortyMetres << QVector<double>{std::nan(""), 5000, 150, std::nan(""), 0} << 0;
        QTest::newRow("zoomed far in") << FortyMetres << usual << 100000000;
        QTest::newRow("zoomed far out") << FortyMetres << usual << 1;
        QTest::newRow("huge scene") << QRectF(-1e12, -1e12, 2e12, 2e12) << usual << 0;
    }

    void backgroundStaysDefinedOnBadInput()
    {
        QFETCH(QRectF, sceneRect);
        QFETCH(QVector<double>, geometry);
        QFETCH(int, zoomLevel);
        Scene scene;
        // A null rectangle is not passed on, so the scene is painted with the one it has by
        // default.
        if (!sceneRect.isNull())
            scene.setSceneRect(sceneRect);
        scene.setSensorGeometry(geometry[0], geometry[1], geometry[2], geometry[3], geometry[4]);
        QSignalSpy updated(&scene, &Scene::gridUpdated);
        if (zoomLevel > 0) {
            // The view lives only in this branch and is gone before the scene; grab() paints it
            // without showing it.
            GraphicsView view(nullptr, plainViewport);
            view.setScene(&scene);
            view.resize(300, 200);
            view.setZoomLevel(zoomLevel);
            QCOMPARE(view.grab().size(), view.size());
        } else {
            // To render(), a null source means the whole scene rectangle, so an empty scene gets a
            // small real one instead.
            paintBackground(&scene, sceneRect.isNull() ? QRectF(0, 0, 1, 1) : sceneRect);
        }
        // Painting in a view may report more than once, so only the last report is read. However
        // bad the input, its cell has to be one of the four sizes that gridCells expects.
        QVERIFY(!updated.isEmpty());
        const int cell = updated.last().at(1).toInt();
        QVERIFY(cell == 100 || cell == 1000 || cell == 10000 || cell == 100000);
    }

    void orientation_data()
    {
        QTest::addColumn<QPointF>("scenePoint");
        QTest::addColumn<QPoint>("offset");
        // At 0.1 pixel per millimetre, (x, y) shows at (-y, -x) / 10.
        QTest::newRow("x is up") << QPointF(1000, 0) << QPoint(0, -100);
        QTest::newRow("y is left") << QPointF(0, 1000) << QPoint(-100, 0);
        QTest::newRow("negative x is down") << QPointF(-500, 0) << QPoint(0, 50);
        QTest::newRow("both") << QPointF(300, -200) << QPoint(20, -30);
    }

    void orientation()
    {
        QFETCH(QPointF, scenePoint);
        QFETCH(QPoint, offset);
        Canvas canvas;
        QVERIFY(canvas.show());
        // The zoom level is the scale times 1000, so 100 stands for 0.1 pixel per millimetre.
        canvas.view.setZoomLevel(100);
        QCOMPARE(canvas.view.transform(), QTransform().scale(0.1, -0.1).rotate(90));
        // Comparing offsets from the mapped origin takes the scroll position out of the result.
        // For (300, -200) the offset is (200, -300) / 10, which is (20, -30).
        const QPoint origin = canvas.view.mapFromScene(QPointF(0, 0));
        QCOMPARE(canvas.view.mapFromScene(scenePoint) - origin, offset);
    }

    void setScaleFitsASmallScene_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("fitted");
        // At level 2000 the scene is 80000 pixels wide and fills the view. At level 1 it would be
        // only 40 pixels, so the view fits the scene instead and ends at a higher level than the
        // one asked for.
        QTest::newRow("zoomed in") << 2000 << false;
        QTest::newRow("zoomed out") << 1 << true;
        QTest::newRow("zero keeps the scale") << 0 << false;
        QTest::newRow("negative keeps the scale") << -5 << false;
    }

    void setScaleFitsASmallScene()
    {
        QFETCH(int, level);
        QFETCH(bool, fitted);
        Canvas canvas;
        QVERIFY(canvas.show());
        // A known starting level, which the rows with zero and a negative level have to keep.
        canvas.view.setZoomLevel(500);
        QSignalSpy zoom(&canvas.view, &GraphicsView::zoomChanged);
        canvas.view.setZoomLevel(level);
        // The signal comes once even where the scale is kept, and it carries the level really
        // reached, not the one asked for.
        QCOMPARE(zoom.count(), 1);
        QCOMPARE(zoom.at(0).at(0).toInt(), canvas.view.zoomLevel());
        if (fitted) {
            const QRectF visible
                = canvas.view.mapToScene(canvas.view.viewport()->rect()).boundingRect();
            // A millimetre of slack on each side absorbs small errors of the mapping back to the
            // scene.
            QVERIFY(visible.adjusted(-1, -1, 1, 1).contains(FortyMetres));
            QVERIFY(canvas.view.sceneToVisibleRatio() <= 1);
            QVERIFY(canvas.view.zoomLevel() > level);
        } else
            QCOMPARE(canvas.view.zoomLevel(), level > 0 ? level : 500);
        // Fitting and zooming keep the orientation: x stays up.
        const QPoint up
            = canvas.view.mapFromScene(QPointF(10000, 0)) - canvas.view.mapFromScene(QPointF(0, 0));
        QVERIFY(up.y() < 0 && up.x() == 0);
    }

    // Only the sign of the delta counts: above zero zooms in by 1.15, and anything else, zero
    // included, zooms out by the same factor. The upper cap is tested before the step and does not
    // limit its result: 7999 still goes to about 9199, while 8000 stays.
    void wheelZoomsWithinItsCaps_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("factor"); // 0: nothing happens
        QTest::newRow("in at 1") << 1000 << 120 << 1.15;
        QTest::newRow("in just below 8") << 7999 << 120 << 1.15;
        QTest::newRow("in at 8") << 8000 << 120 << 0.0;
        QTest::newRow("in above 8") << 9000 << 120 << 0.0;
        QTest::newRow("out at 1") << 1000 << -120 << 1 / 1.15;
        QTest::newRow("out, no delta") << 1000 << 0 << 1 / 1.15;
        // Level 1 is raised until the whole scene fits, so there is nothing left to zoom out to.
        QTest::newRow("out, all visible") << 1 << -120 << 0.0;
    }

    void wheelZoomsWithinItsCaps()
    {
        QFETCH(int, level);
        QFETCH(int, delta);
        QFETCH(double, factor);
        Canvas canvas;
        QVERIFY(canvas.show());
        canvas.view.setZoomLevel(level);
        const double before = canvas.view.currentScale();
        // Kept to show that a refused zoom does not let the wheel scroll the view instead.
        const int scrolled = canvas.view.verticalScrollBar()->value();
        QSignalSpy zoom(&canvas.view, &GraphicsView::zoomChanged);
        sendWheel(canvas.view.viewport(), delta);
        // Zero is a marker written as such in the table, not a computed value, so comparing a
        // double exactly is fine.
        if (factor == 0) {
            QCOMPARE(zoom.count(), 0);
            QCOMPARE(canvas.view.currentScale(), before);
            QCOMPARE(canvas.view.verticalScrollBar()->value(), scrolled);
        } else {
            QCOMPARE(zoom.count(), 1);
            QVERIFY(qAbs(canvas.view.currentScale() - before * factor) < 1e-9);
            QCOMPARE(zoom.at(0).at(0).toInt(), qRound(before * factor * 1000));
        }
    }

    // Distance is the sum of the horizontal and vertical way from the press, not from the move
    // before: (30, -20) is 50 and still a click, (-30, 21) is 51 and a drag. Each move beyond 50
    // counts as one plot move, but the click depends only on where the button is released, so
    // going out 80 and back to 20 is both.
    void clickAndDragRules_data()
    {
        QTest::addColumn<QVector<QPoint>>("moves");
        QTest::addColumn<int>("plotMoves");
        QTest::addColumn<bool>("click");
        QTest::newRow("no move") << QVector<QPoint>{} << 0 << true;
        QTest::newRow("30 px") << QVector<QPoint>{{20, 10}} << 0 << true;
        QTest::newRow("exactly 50 px") << QVector<QPoint>{{30, -20}} << 0 << true;
        QTest::newRow("51 px") << QVector<QPoint>{{-30, 21}} << 1 << false;
        QTest::newRow("out and back") << QVector<QPoint>{{80, 0}, {20, 0}} << 1 << true;
        QTest::newRow("two far moves") << QVector<QPoint>{{60, 0}, {0, 70}} << 2 << false;
    }

    void clickAndDragRules()
    {
        QFETCH(QVector<QPoint>, moves);
        QFETCH(int, plotMoves);
        QFETCH(bool, click);
        Canvas canvas;
        QVERIFY(canvas.show());
        canvas.view.setZoomLevel(100);
        QWidget *viewport = canvas.view.viewport();
        // mouseReleased has two overloads, one with the release point and one with the press point
        // before it, so each spy has to name the one it means.
        QSignalSpy released(&canvas.view, QOverload<QPointF>::of(&GraphicsView::mouseReleased));
        QSignalSpy releasedFrom(&canvas.view,
                                QOverload<QPointF, QPointF>::of(&GraphicsView::mouseReleased));
        QSignalSpy moved(&canvas.view, &GraphicsView::mouseMoved);
        QSignalSpy plotMoved(&canvas.view, &GraphicsView::plotMoved);

        // The hand drag scrolls the view after each event is reported, so
        // positions are mapped before each event is sent.
        const QPoint press(150, 120);
        QTest::mousePress(viewport, Qt::LeftButton, {}, press);
        QPoint last = press;
        for (const QPoint &move : moves) {
            last = press + move;
            const QPointF expected = canvas.view.mapToScene(last);
            sendMove(viewport, last, Qt::LeftButton);
            // Read inside the loop, since the mapping changes with each scroll and could not be
            // worked out again afterwards.
            QCOMPARE(moved.last().at(0).toPointF(), expected);
        }
        QCOMPARE(moved.count(), moves.size());
        // Mapped after the moves on purpose. The drag has scrolled the view, and the signal gives
        // the scene point that now lies under the pressed pixel, not the one that lay there at the
        // press.
        const QPointF pressedAt = canvas.view.mapToScene(press);
        const QPointF releasedAt = canvas.view.mapToScene(last);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, last);

        QCOMPARE(plotMoved.count(), plotMoves);
        QCOMPARE(released.count(), click ? 1 : 0);
        QCOMPARE(releasedFrom.count(), click ? 1 : 0);
        if (click) {
            QCOMPARE(released.at(0).at(0).toPointF(), releasedAt);
            QCOMPARE(releasedFrom.at(0).at(0).toPointF(), pressedAt);
            QCOMPARE(releasedFrom.at(0).at(1).toPointF(), releasedAt);
        }
    }

    // An item under the cursor takes the press, so the tool does not get it and the view reports
    // no click. The move and the release still reach the tool, which therefore has to cope with a
    // release that had no press.
    void pressOnAControlPointSkipsTheTools()
    {
        Canvas canvas;
        QVERIFY(canvas.show());
        canvas.view.setZoomLevel(100);
        RecordingTool tool;
        tool.setEnabled(true);
        canvas.scene.addDrawingObject(&tool);
        auto *point = new QGraphicsMovableItem(QRectF(-5, -5, 10, 10));
        // Keeps the point 10 pixels wide; at this zoom it would otherwise shrink to a single pixel
        // and be hard to hit.
        point->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        canvas.scene.addItem(point);
        {
            // Placing the point must not look like a user dragging it, so its signals are held
            // back until the block ends.
            const QSignalBlocker blocker(point);
            point->setPos(1000, 500);
        }
        QSignalSpy released(&canvas.view, QOverload<QPointF>::of(&GraphicsView::mouseReleased));
        QWidget *viewport = canvas.view.viewport();

        const QPoint onPoint = canvas.view.mapFromScene(point->pos());
        QTest::mousePress(viewport, Qt::LeftButton, {}, onPoint);
        // Makes sure that the press really hit the point; otherwise the checks below would say
        // nothing about it.
        QCOMPARE(canvas.scene.mouseGrabberItem(), point);
        sendMove(viewport, onPoint + QPoint(2, 0), Qt::LeftButton);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, onPoint + QPoint(2, 0));
        QCOMPARE(tool.kinds(), (QStringList{"move", "release"}));
        QCOMPARE(released.count(), 0);

        tool.calls.clear();
        const QPoint away = canvas.view.mapFromScene(QPointF(-3000, 2000));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, away);
        QCOMPARE(tool.kinds(), (QStringList{"press", "release"}));
        // The expected text goes through the same number formatting as the recorded one, so
        // fractions from the mapping agree.
        QCOMPARE(tool.calls.first(), QStringLiteral("press %1,%2 left")
                                         .arg(canvas.view.mapToScene(away).x())
                                         .arg(canvas.view.mapToScene(away).y()));
        QCOMPARE(released.count(), 1);
    }

    // The events go straight to the scene, with no view in between, so the coordinates arrive
    // exactly as sent. The second tool is registered but was never enabled, which is how a tool
    // starts out.
    void sceneFeedsOnlyEnabledTools()
    {
        Scene scene;
        RecordingTool enabled;
        RecordingTool disabled;
        enabled.setEnabled(true);
        scene.addDrawingObject(&enabled);
        scene.addDrawingObject(&disabled);
        sendSceneMouse(&scene, QEvent::GraphicsSceneMousePress, QPointF(3, 4), Qt::RightButton);
        sendSceneMouse(&scene, QEvent::GraphicsSceneMouseMove, QPointF(5, 6), Qt::NoButton);
        sendSceneMouse(&scene, QEvent::GraphicsSceneMouseRelease, QPointF(5, 6), Qt::RightButton);
        sendSceneMouse(&scene, QEvent::GraphicsSceneMouseDoubleClick, QPointF(5, 6),
                       Qt::LeftButton);
        releaseEscape(&scene);
        QCOMPARE(enabled.calls, (QStringList{"press 3,4 right", "move 5,6 none",
                                             "release 5,6 right", "double 5,6 left", "cancel"}));
        QVERIFY(disabled.calls.isEmpty());
    }

    void escapeCancelsOnlyEnabledTools()
    {
        Scene scene;
        DrawingObjectLine enabled;
        DrawingObjectLine disabled;
        enabled.setEnabled(true);
        scene.addDrawingObject(&enabled);
        scene.addDrawingObject(&disabled);
        // The hooks are called directly and not through the scene, which would skip the disabled
        // tool; this way both have a line under way.
        for (DrawingObjectLine *tool : {&enabled, &disabled}) {
            tool->mousePressed(QPointF(1, 1), Qt::LeftButton);
            tool->mouseMoved(QPointF(9, 9), Qt::LeftButton);
        }
        QSignalSpy ready(&enabled, &DrawingObject::onDrawingReady);
        releaseEscape(&scene);
        QVERIFY(!enabled.isStarted());
        // Cancelling a started line also announces the end of the drawing, once.
        QCOMPARE(ready.count(), 1);
        QVERIFY(disabled.isStarted());
        // The line of the disabled tool keeps both its points, so Escape did not touch it at all.
        QCOMPARE(static_cast<QGraphicsLineItem *>(disabled.rubberBandItem())->line(),
                 QLineF(1, 1, 9, 9));
    }

    void toolsAreRegisteredOnce()
    {
        Scene scene;
        RecordingTool tool;
        tool.setEnabled(true);
        scene.addDrawingObject(&tool);
        // A second registration and a null pointer both have to be ignored: a tool listed twice
        // would get each event twice, and a null entry would be called through.
        scene.addDrawingObject(&tool);
        scene.addDrawingObject(nullptr);
        QCOMPARE(scene.drawingObjects(), QVector<DrawingObject *>{&tool});
        QCOMPARE(scene.items().count(tool.rubberBandItem()), 1);
        QCOMPARE(scene.items().size(), 1);
        releaseEscape(&scene);
        QCOMPARE(tool.calls, QStringList{"cancel"});
    }

    void toolRegisteredDuringAWalkIsNotCalled()
    {
        Scene scene;
        RecordingTool first;
        RecordingTool late;
        first.setEnabled(true);
        late.setEnabled(true);
        // Adds a tool while the scene is going through its list for the press. The new one must
        // neither disturb that walk nor receive the event; it takes part from the next event on,
        // here the release.
        first.onPress = [&scene, &late] {
            scene.addDrawingObject(&late);
        };
        scene.addDrawingObject(&first);
        sendSceneMouse(&scene, QEvent::GraphicsSceneMousePress, QPointF(1, 2), Qt::LeftButton);
        QVERIFY(late.calls.isEmpty());
        sendSceneMouse(&scene, QEvent::GraphicsSceneMouseRelease, QPointF(1, 2), Qt::LeftButton);
        QCOMPARE(late.kinds(), QStringList{"release"});
        QCOMPARE(scene.drawingObjects().size(), 2);
    }

    void sceneDestroyedBeforeItsTools()
    {
        auto tool = std::make_unique<DrawingObjectLine>();
        auto scene = std::make_unique<Scene>();
        scene->addDrawingObject(tool.get());
        QCOMPARE(tool->rubberBandItem()->scene(), scene.get());
        // A QGraphicsScene deletes the items still in it when it is destroyed. The band belongs to
        // the tool, so it has to be out of the scene by then, or the lines below would use a
        // deleted item.
        scene.reset();
        QCOMPARE(tool->rubberBandItem()->scene(), nullptr);
        // Drawing goes on without a scene, which shows that the band is still usable.
        tool->mousePressed(QPointF(1, 1), Qt::LeftButton);
        tool->mouseMoved(QPointF(2, 2), Qt::LeftButton);
        QVERIFY(tool->isStarted());
    }

    void toolsDestroyedBeforeTheirScene()
    {
        Scene scene;
        auto tool = std::make_unique<DrawingObjectLine>();
        RecordingTool survivor;
        tool->setEnabled(true);
        survivor.setEnabled(true);
        scene.addDrawingObject(tool.get());
        scene.addDrawingObject(&survivor);
        // The tool has to take itself off the list and its band out of the scene. The events below
        // would otherwise be handed to a destroyed object.
        tool.reset();
        QCOMPARE(scene.drawingObjects(), QVector<DrawingObject *>{&survivor});
        QCOMPARE(scene.items().size(), 1);
        releaseEscape(&scene);
        sendSceneMouse(&scene, QEvent::GraphicsSceneMousePress, QPointF(1, 2), Qt::LeftButton);
        QCOMPARE(survivor.kinds(), (QStringList{"cancel", "press"}));
    }

    void framesAreCountedPerReport()
    {
        Canvas canvas;
        QVERIFY(canvas.show());
        QSignalSpy performance(&canvas.view,
                               QOverload<QString, int>::of(&GraphicsView::performance));
        // Each call reports the frames since the call before and starts again at zero. This first
        // one clears away the frames painted while the window was being shown, so its number is
        // not checked.
        canvas.view.updateFPS();
        // repaint() paints at once, whereas update() could merge the three requests into a single
        // frame.
        for (int i = 0; i < 3; ++i)
            canvas.view.viewport()->repaint();
        canvas.view.updateFPS();
        QCOMPARE(performance.count(), 2);
        QCOMPARE(performance.at(1).at(0).toString(), QStringLiteral("Graphics FPS"));
        QCOMPARE(performance.at(1).at(1).toInt(), 3);
        canvas.view.updateFPS();
        QCOMPARE(performance.at(2).at(1).toInt(), 0);
    }

    void leavingAndResizingAreReported()
    {
        Canvas canvas;
        QVERIFY(canvas.show());
        // Both spies start after the window is shown, so the resize that comes with showing it is
        // not counted.
        QSignalSpy lost(&canvas.view, &GraphicsView::lostFocus);
        QSignalSpy resized(&canvas.view, &GraphicsView::resized);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&canvas.view, &leave);
        QCOMPARE(lost.count(), 1);
        canvas.view.resize(500, 350);
        // Tried repeatedly because the resize may be reported only after the event loop has run.
        QTRY_COMPARE(resized.count(), 1);
    }

    // Evidence for people: a picture of the canvas in the build folder.
    void demoPicture()
    {
        Scene scene;
        scene.setSceneRect(FortyMetres);
        scene.setSensorGeometry(20000, 5000, 150, 270, 0);
        // Made without the plain viewport, so the view picks its own.
        GraphicsView view;
        view.setScene(&scene);
        view.resize(800, 600);
        // At 0.06 pixel per millimetre, 800 pixels cover about 13 metres, and the outline of at
        // most 4 metres a side stays well inside.
        view.setZoomLevel(60);

        auto *outline = demoOutline(
            QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(3000, 2500), QPointF(4000, -1500)}),
            Qt::BDiagPattern);
        // Hands the outline over to the scene, which deletes it at the end.
        scene.addItem(outline);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.viewport()->repaint();

        // Offscreen the viewport is a plain widget; on a display it is the
        // OpenGL one, whose frame buffer covers the viewport alone.
        QImage picture;
        QString name = QStringLiteral("canvas_demo.png");
        QSize size = view.size();
        if (auto *gl = qobject_cast<QGLWidget *>(view.viewport())) {
            picture = gl->grabFrameBuffer();
            name = QStringLiteral("canvas_demo_gl.png");
            size = gl->size();
        } else {
            picture = view.grab().toImage();
        }
        // The picture is measured in device pixels and the widget in logical ones: at a ratio of
        // 2, 800 by 600 gives 1600 by 1200.
        QCOMPARE(picture.size(), size * picture.devicePixelRatio());
        QVERIFY(picture.save(outputPath(name)));
    }
};

ZW_TEST_MAIN(TestCanvasView)
#include "tst_canvasview.moc"
