/*
 * Drives a PlotAreaForm as a user and an owning page would, and checks what it shows, what it
 * emits and what it leaves on disk. Tests that need a panel build their own, so no panel state
 * passes between them; the process-wide current directory is shared, and the screenshot tests put
 * it back by hand. Input comes as mouse events, direct calls or values set on child widgets found
 * by object name. Results are read from getters, signal spies, scene items and the files written.
 * Tests that depend on layout or on where the mouse lands show the panel first.
 */
#include "canvasimagefile.h"
#include "cursorreadout.h"
#include "filesizelimit.h"
#include "graphicsview.h"
#include "plotareaform.h"
#include "plotframe.h"
#include "qgraphicsselectablepathitem.h"
#include "scene.h"
#include "scriptedprompts.h"
#include "support_demooutline.h"
#include "testprogram.h"

#include <QDial>
#include <QDoubleSpinBox>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <limits>
#include <memory>

// Lets a QVariant hold the enum, which the value<DrawToolFrame::OperationType>() calls on spied
// arguments depend on.
Q_DECLARE_METATYPE(DrawToolFrame::OperationType)

namespace {

// The search covers all descendants and needs both the object name and type T to match; otherwise
// the result is null. The names used in the tests must therefore stay equal to the object names
// set in the form.
template<typename T>
T *child(const QWidget &panel, const char *name)
{
    return panel.findChild<T *>(QLatin1String(name));
}

QToolButton *toolButton(const PlotAreaForm &panel, const char *name)
{
    return child<QToolButton>(panel, name);
}

// The fixed size gives the canvas a known amount of room before any position is mapped. The result
// is false if the window is not exposed within the wait's timeout, so callers wrap it in QVERIFY.
bool showPanel(PlotAreaForm &panel)
{
    panel.resize(900, 500);
    panel.show();
    return QTest::qWaitForWindowExposed(&panel);
}

// A picture of the given size in one colour.
QPixmap picture(int width, int height, const QColor &color)
{
    QPixmap pixmap(width, height);
    pixmap.fill(color);
    return pixmap;
}

} // namespace

class TestPlotPanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the test slots, so the enum is registered before a spy has to
    // store an argument of that type.
    void initTestCase() { qRegisterMetaType<DrawToolFrame::OperationType>(); }

    void freshPanel()
    {
        PlotAreaForm panel;
        QCOMPARE(panel.operationType(), DrawToolFrame::AddOperation);
        // The operation type and point adding are separate states: a fresh panel reports Add, yet
        // adding points is still off.
        QVERIFY(!panel.addPtEnabled());
        QVERIFY(panel.removePtEnabled());
        QVERIFY(!panel.lineEnabled() && !panel.multiLineEnabled() && !panel.squareEnabled()
                && !panel.circleEnabled() && !panel.selectEnabled() && !panel.teachingEnabled());
        QVERIFY(toolButton(panel, "addButton")->isChecked());
        QVERIFY(!toolButton(panel, "removeButton")->isChecked());
        auto *slider = child<QSlider>(panel, "zoomSlider");
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 8000);
        // This panel is never shown, so isVisible() would be false for every child. isHidden() is
        // true only for widgets that were hidden themselves.
        QVERIFY(toolButton(panel, "pauseButton")->isHidden());
        QVERIFY(child<QWidget>(panel, "detectionLegend")->isHidden());
        QVERIFY(child<QWidget>(panel, "contamiWidget")->isHidden());
        QVERIFY(!panel.isSensorFlipped());
        // An icon whose image could not be loaded offers no sizes, so this catches a missing
        // picture; the button's name is the failure message.
        for (const char *name :
             {"pauseButton", "flipButton", "zoomOutButton", "zoomInButton", "zoomFitButton"})
            QVERIFY2(!toolButton(panel, name)->icon().availableSizes().isEmpty(), name);
        QCOMPARE(panel.windowTitle(), QStringLiteral("Plot Area"));
        QCOMPARE(panel.plotFrame()->scene()->drawingObjects().size(), 4);

        // Nothing is connected by name.
        for (int i = 0; i < panel.metaObject()->methodCount(); ++i)
            QVERIFY(!panel.metaObject()->method(i).name().startsWith("on_"));
    }

    void readoutValuesAreNeverCut_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QPointF>("position");

        const QStringList english{"X : %1[mm]", "Y : %1[mm]", "Radius : %1[mm]", "Angle : %1[deg]",
                                  "Step : %1"};
        const QStringList japanese{"X: %1[mm]", "Y: %1[mm]", "半径: %1[mm]", "角度: %1[deg]",
                                   "ステップ: %1"};
        // Much wider wording than the other two sets, so labels with a width fixed for the English
        // text would fail.
        const QStringList longer{"Abscissa : %1 millimetres", "Ordinate : %1 millimetres",
                                 "Distance from the scanner : %1 millimetres",
                                 "Direction : %1 degrees", "Scan step : %1"};
        // The radius format differs between the three sets, so together with "near" and "far" it
        // gives six distinct row names. The far point lies about 141420 from the origin, which is
        // one digit longer than either coordinate.
        for (const auto &formats : {english, japanese, longer}) {
            QTest::newRow(qPrintable(formats.at(2) + " near")) << formats << QPointF(-3000, 4749);
            QTest::newRow(qPrintable(formats.at(2) + " far")) << formats << QPointF(-99999, -99999);
        }
    }

    void readoutValuesAreNeverCut()
    {
        QFETCH(QStringList, formats);
        QFETCH(QPointF, position);

        PlotAreaForm panel;
        QVERIFY(showPanel(panel));
        showCursorReadout(
            panel, position, position, nullptr,
            {formats.at(0), formats.at(1), formats.at(2), formats.at(3), formats.at(4)});
        // Changing a label's text only posts a layout request. Without delivering it here, the
        // widths below would be those from before the change.
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        for (const char *name : {"x_mm", "y_mm", "radius_mm", "angle_deg", "step"}) {
            auto *label = child<QLabel>(panel, name);
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text() + QStringLiteral(" in ")
                                + QString::number(label->width())));
        }
    }

    // A page shows the position under the mouse as it moves; once the mouse
    // has left the canvas the read-out shows no position again.
    void readoutClearedWhenMouseLeaves()
    {
        PlotAreaForm panel;
        QVERIFY(showPanel(panel));
        const char *const names[] = {"x_mm", "y_mm", "radius_mm", "angle_deg", "step"};
        // The texts before any mouse movement are the reference for the state the read-out must
        // return to.
        QStringList resting;
        for (const char *name : names)
            resting << child<QLabel>(panel, name)->text();
        // The panel only reports positions; filling the labels is up to the page, and this lambda
        // plays that part.
        connect(&panel, &PlotAreaForm::plotMouseMoved, &panel, [&panel](QPointF raw, QPointF fix) {
            showCursorReadout(
                panel, raw, fix, nullptr,
                {"X : %1[mm]", "Y : %1[mm]", "Radius : %1[mm]", "Angle : %1[deg]", "Step : %1"});
        });
        GraphicsView *view = panel.plotFrame()->view();
        QTest::mouseMove(view->viewport(), view->viewport()->rect().center() + QPoint(40, 25));
        // The move may arrive through the window system a little later, so the check is retried
        // while events are processed.
        QTRY_VERIFY(child<QLabel>(panel, "x_mm")->text() != resting.at(0));
        for (const char *name : names)
            QVERIFY2(!child<QLabel>(panel, name)->text().endsWith("--"), name);

        // The pointer is not really moved out. The event is sent by hand, to the view itself and
        // not to the viewport that got the move, so the outcome does not depend on the window
        // system.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(view, &leave);
        QStringList shown;
        for (const char *name : names)
            shown << child<QLabel>(panel, name)->text();
        QCOMPARE(shown, resting);
        // Comparing with the recorded texts alone would pass for any resting text, so one of them
        // is pinned down literally.
        QCOMPARE(shown.at(0), QStringLiteral("X : --"));
    }

    // Add is already checked on a fresh panel, so the click on Remove comes first and gives the
    // click on Add something to change. That click also turns point adding on, which was off until
    // then.
    void operationTypeFollowsTheButtons()
    {
        PlotAreaForm panel;
        QVERIFY(showPanel(panel));
        QTest::mouseClick(toolButton(panel, "removeButton"), Qt::LeftButton);
        QCOMPARE(panel.operationType(), DrawToolFrame::RemoveOperation);
        QVERIFY(!panel.addPtEnabled());
        QTest::mouseClick(toolButton(panel, "addButton"), Qt::LeftButton);
        QCOMPARE(panel.operationType(), DrawToolFrame::AddOperation);
        QVERIFY(panel.addPtEnabled());
        QTest::mouseClick(toolButton(panel, "removeButton"), Qt::LeftButton);
        QCOMPARE(panel.operationType(), DrawToolFrame::RemoveOperation);
    }

    // Choosing Remove after the line tool must leave the tool enabled. The drag then has to give
    // exactly one line, carrying Remove and both end points.
    void lineDrawnWithRemove()
    {
        PlotAreaForm panel;
        QVERIFY(showPanel(panel));
        panel.setZoomLevel(50);
        QTest::mouseClick(toolButton(panel, "lineButton"), Qt::LeftButton);
        QTest::mouseClick(toolButton(panel, "removeButton"), Qt::LeftButton);
        QVERIFY(panel.lineEnabled());
        QSignalSpy lines(&panel, &PlotAreaForm::onLineReady);

        GraphicsView *view = panel.plotFrame()->view();
        QWidget *viewport = view->viewport();
        // Mapping to the viewport rounds to whole pixels. The expected end points are therefore
        // mapped back from these pixels below instead of being taken as exactly (0, 0) and (2000,
        // 0).
        const QPoint from = view->mapFromScene(QPointF(0, 0));
        const QPoint to = view->mapFromScene(QPointF(2000, 0));
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        // Built by hand so that the left button counts as held: no button causes a move event,
        // hence NoButton, but LeftButton is in the pressed state. That is what makes it part of a
        // drag.
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);

        QCOMPARE(lines.count(), 1);
        QCOMPARE(lines.at(0).at(0).value<DrawToolFrame::OperationType>(),
                 DrawToolFrame::RemoveOperation);
        QCOMPARE(lines.at(0).at(1).toPointF(), view->mapToScene(from));
        QCOMPARE(lines.at(0).at(2).toPointF(), view->mapToScene(to));
    }

    // Shapes reach the signals by two routes: the OK slots of the circle and square forms, and the
    // panel's own slots for shapes drawn with the mouse. Argument 0 is the operation type, so the
    // two points follow at 1 and 2.
    void shapesCarryTheOperationType()
    {
        PlotAreaForm panel;
        QSignalSpy arcs(&panel, &PlotAreaForm::onArcReady);
        QSignalSpy squares(&panel, &PlotAreaForm::onSquareReady);
        QSignalSpy circles(&panel, &PlotAreaForm::onCircleReady);
        QSignalSpy selections(&panel, &PlotAreaForm::onSelectReady);
        panel.setOperationType(DrawToolFrame::RemoveOperation);
        // With an end angle of 45 degrees, OK on the circle form comes out as an arc. The first
        // entry in the circle spy is the one from circleDrawn() further down, with (3, 4) as its
        // second point.
        panel.drawFrame()
            ->circleForm()
            ->findChild<QDoubleSpinBox *>(QStringLiteral("endDeg"))
            ->setValue(45);
        panel.drawFrame()->circleForm()->okButtonClicked();
        // The arc before this call carries Remove, while the square after it carries Add. The
        // operation type set above does not outlast switching point adding off.
        panel.setAddPtEnabled(false);
        panel.drawFrame()->squareForm()->okButtonClicked();
        panel.circleDrawn(QPointF(1, 2), QPointF(3, 4));
        panel.selectDrawn(QPointF(5, 6), QPointF(7, 8));
        QCOMPARE(arcs.count(), 1);
        QCOMPARE(arcs.at(0).at(0).value<DrawToolFrame::OperationType>(),
                 DrawToolFrame::RemoveOperation);
        QCOMPARE(squares.at(0).at(0).value<DrawToolFrame::OperationType>(),
                 DrawToolFrame::AddOperation);
        QCOMPARE(circles.at(0).at(2).toPointF(), QPointF(3, 4));
        QCOMPARE(selections.at(0).at(1).toPointF(), QPointF(5, 6));
    }

    void itemsTurnAndMirrorWithTheCanvas()
    {
        PlotAreaForm panel;
        panel.setSensorFlipped(true);
        panel.setSensorRotation(30);
        auto *item = new QGraphicsRectItem(0, 0, 100, 50);
        // The panel is already flipped and turned at this point, so the item has to take over the
        // current state when it is added, not only follow later changes. From here on it belongs
        // to the panel's scene.
        panel.addItem(item);
        QCOMPARE(item->transform(), QTransform::fromScale(1, -1));
        // Mirroring reverses the sense of a turn, so a flipped canvas turned by 30 degrees gives
        // its items 360 - 30 = 330.
        QCOMPARE(item->rotation(), 330.0);
        panel.setSensorFlipped(false);
        QCOMPARE(item->transform(), QTransform::fromScale(1, 1));
        QCOMPARE(item->rotation(), 30.0);
        panel.setSensorRotation(45);
        QCOMPARE(item->rotation(), 45.0);
        // The item maps back to its own coordinates through the fixed position.
        panel.setSensorFlipped(true);
        const QPointF shown = item->mapToScene(QPointF(100, 50));
        // The corner (100, 50) goes out to the scene through the mirror and the turn of 45
        // degrees, and fixedPosition() must undo both. The small tolerance allows for rounding in
        // the sines and cosines.
        const QPointF fixed = panel.plotFrame()->fixedPosition(shown);
        QVERIFY(qAbs(fixed.x() - 100) < 1e-9 && qAbs(fixed.y() - 50) < 1e-9);
    }

    void rotationControlsFollowWithoutEcho()
    {
        PlotAreaForm panel;
        QSignalSpy rotated(&panel, &PlotAreaForm::sensorRotationChanged);
        panel.setSensorRotation(45.7);
        // A dial holds whole numbers only, and the fraction is cut off, not rounded: 45.7 shows as
        // 45.
        QCOMPARE(child<QDial>(panel, "sensorRotationDial")->value(), 45);
        QCOMPARE(child<QDoubleSpinBox>(panel, "sensorRotationSpin")->value(), 45.7);
        // One signal, although two controls were moved. If the dial's 45 came back as user input,
        // there would be a second signal and the angle would lose its fraction.
        QCOMPARE(rotated.count(), 1);
        QCOMPARE(rotated.at(0).at(0).toDouble(), 45.7);
        // Setting the same value again must stay silent; panels that follow each other rely on
        // this to come to rest.
        panel.setSensorRotation(45.7);
        QCOMPARE(rotated.count(), 1);
        QCOMPARE(panel.sensorRotation(), 45.7);

        // The user's own turns come back through the same slot.
        child<QDial>(panel, "sensorRotationDial")->setValue(90);
        QCOMPARE(rotated.count(), 2);
        QCOMPARE(panel.sensorRotation(), 90.0);
        QCOMPARE(child<QDoubleSpinBox>(panel, "sensorRotationSpin")->value(), 90.0);
        child<QDoubleSpinBox>(panel, "sensorRotationSpin")->setValue(12.5);
        QCOMPARE(rotated.count(), 3);
        // Again cut off, not rounded: 12.5 on the spin box shows as 12 on the dial, while the
        // panel emits just once for it.
        QCOMPARE(child<QDial>(panel, "sensorRotationDial")->value(), 12);
    }

    void flipEmitsOncePerChange()
    {
        PlotAreaForm panel;
        QVERIFY(showPanel(panel));
        QSignalSpy flipped(&panel, &PlotAreaForm::sensorFlipped);
        panel.setSensorFlipped(true);
        QCOMPARE(flipped.count(), 1);
        QVERIFY(toolButton(panel, "flipButton")->isChecked());
        QVERIFY(panel.isSensorFlipped());
        QVERIFY(panel.plotFrame()->sensorFlipped());
        // A repeated value is no change, so the count stays at 1.
        panel.setSensorFlipped(true);
        QCOMPARE(flipped.count(), 1);
        // The button is checked by now, so the click unchecks it, and the signal reports false.
        QTest::mouseClick(toolButton(panel, "flipButton"), Qt::LeftButton);
        QCOMPARE(flipped.count(), 2);
        QCOMPARE(flipped.last().at(0).toBool(), false);
        QVERIFY(!panel.isSensorFlipped());
    }

    // Each panel feeds the other, so a change travels in a circle until a panel finds nothing new.
    // With 30, edition emits, monitor takes it over and emits, and edition gets 30 a second time
    // and stays silent. That leaves one signal per panel; without the check for equal values the
    // calls would never end.
    void crossWiredPanelsSettle()
    {
        PlotAreaForm edition;
        PlotAreaForm monitor;
        for (auto pair : {std::make_pair(&edition, &monitor), std::make_pair(&monitor, &edition)}) {
            connect(pair.first, &PlotAreaForm::sensorRotationChanged, pair.second,
                    &PlotAreaForm::setSensorRotation);
            connect(pair.first, &PlotAreaForm::sensorFlipped, pair.second,
                    &PlotAreaForm::setSensorFlipped);
        }
        QSignalSpy editionRotated(&edition, &PlotAreaForm::sensorRotationChanged);
        QSignalSpy monitorRotated(&monitor, &PlotAreaForm::sensorRotationChanged);
        QSignalSpy editionFlipped(&edition, &PlotAreaForm::sensorFlipped);
        QSignalSpy monitorFlipped(&monitor, &PlotAreaForm::sensorFlipped);

        // Objects in one thread are connected directly, so the whole exchange is over when this
        // call returns and the counts can be read at once.
        edition.setSensorRotation(30);
        QCOMPARE(editionRotated.count(), 1);
        QCOMPARE(monitorRotated.count(), 1);
        QCOMPARE(monitor.sensorRotation(), 30.0);
        monitor.setSensorFlipped(true);
        QCOMPARE(monitorFlipped.count(), 1);
        QCOMPARE(editionFlipped.count(), 1);
        QVERIFY(edition.isSensorFlipped());
    }

    void unusableRotationsAreIgnored_data()
    {
        QTest::addColumn<double>("rotation");
        // NaN is unequal even to itself, so a mere comparison with the current angle would let it
        // through as a change.
        QTest::newRow("not a number") << std::nan("");
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity();
    }

    void unusableRotationsAreIgnored()
    {
        QFETCH(double, rotation);
        PlotAreaForm panel;
        auto *item = new QGraphicsRectItem(0, 0, 10, 10);
        panel.addItem(item);
        panel.setSensorRotation(30);
        // The spy starts after the valid turn to 30, so the expected count is zero.
        QSignalSpy rotated(&panel, &PlotAreaForm::sensorRotationChanged);
        panel.setSensorRotation(rotation);
        QCOMPARE(rotated.count(), 0);
        QCOMPARE(panel.sensorRotation(), 30.0);
        QCOMPARE(item->rotation(), 30.0);
    }

    void itemsOfOtherOwnersAreLeftAlone()
    {
        PlotAreaForm panel;
        QGraphicsRectItem stranger(0, 0, 5, 5);
        // An item that was never added, and null in either direction, must be ignored. The item on
        // the stack must not end up in the scene, which would otherwise own it.
        panel.removeGraphicsItem(&stranger);
        panel.removeGraphicsItem(nullptr);
        panel.addItem(nullptr);
        QCOMPARE(stranger.scene(), nullptr);

        auto *kept = new QGraphicsRectItem(0, 0, 5, 5);
        auto *deletedByOwner = new QGraphicsRectItem(0, 0, 5, 5);
        panel.addItem(kept);
        panel.addItem(deletedByOwner);
        // Deleting a graphics item also takes it out of its scene. The panel must then have no use
        // for the old pointer, because the next two calls go through its items.
        delete deletedByOwner;
        panel.setSensorRotation(20);
        panel.setSensorFlipped(true);
        QCOMPARE(kept->rotation(), 340.0);

        // Taken out, the item is the caller's again and no longer turned.
        std::unique_ptr<QGraphicsRectItem> returned(kept);
        panel.removeGraphicsItem(kept);
        QCOMPARE(kept->scene(), nullptr);
        panel.setSensorRotation(50);
        // Still 360 - 20 = 340; an item the panel still turned would now stand at 310.
        QCOMPARE(kept->rotation(), 340.0);
    }

    void zoomLevels()
    {
        PlotAreaForm panel;
        QVERIFY(showPanel(panel));
        auto *slider = child<QSlider>(panel, "zoomSlider");
        QSignalSpy zoom(&panel, &PlotAreaForm::zoomLevelChanged);
        panel.setZoomLevel(2000);
        QCOMPARE(panel.zoomLevel(), 2000);
        QCOMPARE(slider->value(), 2000);
        // Counted relative to this point, because the number of signals for the first change is
        // not part of the test.
        const int count = zoom.count();
        // Level 0 is not applied, and the panel stays at 2000, yet the requested value is still
        // announced. Listeners must not take the signal's argument for the level in force.
        panel.setZoomLevel(0);
        QCOMPARE(panel.zoomLevel(), 2000);
        QCOMPARE(zoom.count(), count + 1);
        QCOMPARE(zoom.last().at(0).toInt(), 0);

        slider->setValue(3000);
        QCOMPARE(panel.zoomLevel(), 3000);
        QCOMPARE(zoom.last().at(0).toInt(), 3000);

        // Beyond the slider's range the slider saturates; the level is true.
        panel.plotFrame()->setZoomLevel(9000);
        QCOMPARE(slider->value(), 8000);
        QCOMPARE(zoom.last().at(0).toInt(), 9000);
        QCOMPARE(panel.zoomLevel(), 9000);

        // The zoom buttons step by 1.15.
        panel.setZoomLevel(1000);
        QTest::mouseClick(toolButton(panel, "zoomInButton"), Qt::LeftButton);
        // 1000 * 1.15 = 1150, and dividing by the same factor leads back to exactly 1000 in the
        // next step.
        QCOMPARE(panel.zoomLevel(), 1150);
        QTest::mouseClick(toolButton(panel, "zoomOutButton"), Qt::LeftButton);
        QCOMPARE(panel.zoomLevel(), 1000);
    }

    void teachingSwitchedOff()
    {
        PlotAreaForm panel;
        panel.setTeachingButtonEnabled(true);
        // Remove is chosen beforehand so that the check on the operation type further down can
        // tell an untouched state from the default Add.
        QTest::mouseClick(toolButton(panel, "removeButton"), Qt::LeftButton);
        QSignalSpy teaching(&panel, &PlotAreaForm::onTeachingEnabled);
        panel.setTeachingButtonClicked(true);
        QVERIFY(panel.isTeachingChecked());
        QVERIFY(panel.teachingEnabled());
        QCOMPARE(teaching.count(), 1);

        // Disabling the button also unchecks it and turns teaching off, and listeners must hear of
        // it. The number of signals on the way is left open; only the last one has to say false.
        panel.setTeachingButtonEnabled(false);
        QVERIFY(!panel.isTeachingChecked());
        QVERIFY(!panel.teachingEnabled());
        QVERIFY(!toolButton(panel, "teachingButton")->isEnabled());
        QVERIFY(teaching.count() >= 2);
        QCOMPARE(teaching.last().at(0).toBool(), false);
        // Switching teaching off does not return the panel to Add.
        QCOMPARE(panel.operationType(), DrawToolFrame::RemoveOperation);

        const int before = teaching.count();
        // Disabling a button that is already disabled still announces once more, unlike rotation
        // and flip, which stay silent when nothing changes.
        panel.setTeachingButtonEnabled(false);
        QCOMPARE(teaching.count(), before + 1);
    }

    void selectDisablesToolsButKeepsFlags()
    {
        PlotAreaForm panel;
        panel.setLineEnabled(true);
        panel.setSquareEnabled(true);
        // Fetched before selecting starts, so the loop below looks at the very tools that were
        // there while drawing was allowed.
        auto tools = panel.plotFrame()->scene()->drawingObjects();
        panel.setSelectEnabled(true);
        QVERIFY(panel.selectEnabled());
        // The flags keep the user's choice while the tools in the scene are disabled, so
        // lineEnabled() does not tell whether a line can be drawn right now.
        QVERIFY(panel.lineEnabled());
        QVERIFY(panel.squareEnabled());
        for (DrawingObject *tool : tools)
            QVERIFY(!tool->isEnabled());
    }

    void toolBarActionsAreRelayed_data()
    {
        QTest::addColumn<QString>("button");
        // The signal travels as the text that SIGNAL() makes, which QSignalSpy accepts at run
        // time. The compiler does not check these names.
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("copy") << "copyButton" << QByteArray(SIGNAL(onRegionCopied()));
        QTest::newRow("cut") << "cutButton" << QByteArray(SIGNAL(onRegionCut()));
        QTest::newRow("paste") << "pasteButton" << QByteArray(SIGNAL(onRegionPasted()));
        QTest::newRow("delete") << "deleteButton" << QByteArray(SIGNAL(onRegionDeleted()));
        QTest::newRow("undo") << "undoButton" << QByteArray(SIGNAL(undoTriggered()));
        QTest::newRow("redo") << "redoButton" << QByteArray(SIGNAL(redoTriggered()));
    }

    void toolBarActionsAreRelayed()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, signal);
        PlotAreaForm panel;
        QSignalSpy relayed(&panel, signal.constData());
        // click() does nothing on a disabled button, so this also needs the buttons to be enabled
        // on a fresh panel.
        panel.findChild<QToolButton *>(button)->click();
        QCOMPARE(relayed.count(), 1);
    }

    void contaminationPicture()
    {
        PlotAreaForm panel;
        auto *label = child<QLabel>(panel, "contamiLabel");
        panel.setContaminationIcon(picture(50, 50, Qt::red));
        QCOMPARE(label->frameShape(), QFrame::Panel);
        QCOMPARE(label->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(50, 50));
        // A null picture is the way to clear the label: frame and white background go with it.
        panel.setContaminationIcon(QPixmap());
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(label->styleSheet().isEmpty());
        panel.setContaminationActive(true);
        QVERIFY(!child<QWidget>(panel, "contamiWidget")->isHidden());
    }

    void canvasImageNames()
    {
        const QDateTime time(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
        // Every part is padded to a fixed width, so 89 milliseconds become 089 and the names sort
        // in order of time.
        QCOMPARE(CanvasImageFile::suggestedName(QStringLiteral("/tmp/pictures"), time),
                 QStringLiteral("/tmp/pictures/2026_03_04_05_06_07_089.png"));
    }

    void canvasImageIsSavedWhole()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("canvas.png"));
        QVERIFY(CanvasImageFile::save(picture(120, 80, Qt::blue), name));
        QImage read(name);
        QCOMPARE(read.size(), QSize(120, 80));
        // PNG is lossless, so the colour can be compared exactly.
        QCOMPARE(read.pixelColor(5, 5), QColor(Qt::blue));
    }

    void failedSavesKeepTheDisk()
    {
        QTemporaryDir dir;
        QVERIFY(!CanvasImageFile::save(picture(10, 10, Qt::red),
                                       dir.filePath(QStringLiteral("missing/canvas.png"))));
        // A failed save must not create the missing folder on the way.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!CanvasImageFile::save(QPixmap(), dir.filePath(QStringLiteral("empty.png"))));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("empty.png"))));

        const QString name = dir.filePath(QStringLiteral("old.png"));
        QVERIFY(CanvasImageFile::save(picture(16, 16, Qt::green), name));
        // The file is closed again when the lambda returns, so no open handle is left on it during
        // the next save.
        const QByteArray before = [&name] {
            QFile file(name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        {
            // The limit leaves room for the old content plus 16 bytes, too little for the larger
            // picture, so the save fails while writing. The block ends the limit's life before the
            // file is read back, and the old bytes must still be there.
            FileSizeLimit limit(before.size() + 16);
            QVERIFY(limit.isSet());
            QVERIFY(!CanvasImageFile::save(picture(600, 600, Qt::red), name));
        }
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void screenshotWithoutSuffixIsAPng()
    {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        PlotAreaForm panel;
        QVERIFY(showPanel(panel));
        ScriptedPrompts prompts;
        prompts.fileNames = QStringList{dir.filePath(QStringLiteral("shot"))};
        panel.screenshotButtonClicked();
        const QString now = QDir::currentPath();
        // Saving moves the current directory to the chosen folder. It is put back before any
        // check, because a failing check returns at once and would leave later tests in a folder
        // that is deleted.
        QDir::setCurrent(before);

        QCOMPARE(prompts.calls.size(), 1);
        const PromptCall call = prompts.calls.first();
        QCOMPARE(call.kind, QStringLiteral("save"));
        QCOMPARE(call.title, QStringLiteral("Save canvas image"));
        QCOMPARE(call.filter, QStringLiteral("Image File (*.png)"));
        QCOMPARE(call.defaultSuffix, QStringLiteral("png"));
        // The suggestion must lie in the directory that was current before the call, with a name
        // that already ends in .png.
        QVERIFY(call.directory.startsWith(before + QLatin1Char('/')));
        QVERIFY(call.directory.endsWith(QStringLiteral(".png")));
        // Compared in canonical form, since the temporary folder may be reached through a symbolic
        // link.
        QCOMPARE(QFileInfo(now).canonicalFilePath(), QFileInfo(dir.path()).canonicalFilePath());

        // The given name was "shot", so the suffix must have been added. Naming the format makes
        // the reader try PNG, whatever the suffix says.
        const QImage written(dir.filePath(QStringLiteral("shot.png")), "PNG");
        QCOMPARE(written.size(), panel.plotFrame()->view()->size());
    }

    void screenshotFailuresWarnAndKeepTheDisk_data()
    {
        QTest::addColumn<bool>("missingFolder");
        QTest::newRow("missing folder") << true;
        QTest::newRow("disk full") << false;
    }

    // Both failures share one body. With a missing folder there is no old content, and the file
    // must not appear; with a full disk a small picture is saved first, and its bytes must
    // survive.
    void screenshotFailuresWarnAndKeepTheDisk()
    {
        QFETCH(bool, missingFolder);
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        const QString name = missingFolder ? dir.filePath(QStringLiteral("missing/shot.png"))
                                           : dir.filePath(QStringLiteral("shot.png"));
        QByteArray old;
        if (!missingFolder) {
            QVERIFY(CanvasImageFile::save(picture(8, 8, Qt::green), name));
            QFile file(name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            old = file.readAll();
        }
        PlotAreaForm panel;
        QVERIFY(showPanel(panel));
        ScriptedPrompts prompts;
        prompts.fileNames = QStringList{name};
        {
            FileSizeLimit limit(old.size() + 16);
            QVERIFY(limit.isSet());
            panel.screenshotButtonClicked();
        }
        QDir::setCurrent(before);
        // The file prompt is recorded too, so the warning is the last entry, not the only one.
        QCOMPARE(prompts.texts().last(),
                 QStringLiteral("%1 could not be saved: %2")
                     .arg(name, missingFolder ? QStringLiteral("its folder does not exist.")
                                              : QStringLiteral("the disk is full.")));
        QCOMPARE(prompts.calls.last().icon, QMessageBox::Warning);
        QFile file(name);
        if (missingFolder) {
            QVERIFY(!file.exists());
        } else {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), old);
        }
    }

    void cancelledScreenshotChangesNothing()
    {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        PlotAreaForm panel;
        // No file name is prepared, which stands for a cancelled dialog. One recorded call then
        // means that no warning followed it.
        ScriptedPrompts prompts;
        panel.screenshotButtonClicked();
        const QString now = QDir::currentPath();
        QDir::setCurrent(before);
        QCOMPARE(prompts.calls.size(), 1);
        QCOMPARE(now, dir.path());
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // Evidence for people: a panel with a region outline, flipped and turned.
    void demoPicture()
    {
        PlotAreaForm panel;
        QVERIFY(showPanel(panel));
        panel.setSensorMaxRange(10000);
        panel.setAreaMaxRange(6000);
        panel.setZoomLevel(1);
        // The outline is added before the flip and the turn, so the picture shows it following
        // both.
        auto *outline = demoOutline(
            QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(4000, 1500), QPointF(3000, -2500)}),
            Qt::FDiagPattern);
        panel.addItem(outline);
        panel.setSensorFlipped(true);
        panel.setSensorRotation(30);
        const QPixmap shot = panel.grab();
        // grab() returns device pixels, so on a scaled display the picture is larger than the
        // panel by that ratio.
        QCOMPARE(shot.size(), panel.size() * shot.devicePixelRatio());
        // Written beside the test program and not into a temporary folder, so it is still there
        // after the run.
        QVERIFY(shot.save(QCoreApplication::applicationDirPath()
                          + QStringLiteral("/plot_panel_demo.png")));
    }
};

ZW_TEST_MAIN(TestPlotPanel)
#include "tst_plotpanel.moc"
