/*
 * Drives a RegionView that edits a RegionObject on a PlotAreaForm, and checks that region, plot
 * items and side controls stay in step. Most tests build an EditorWindow, send in plot signals,
 * mouse or key events, or field edits, and then compare the region's content or the state of the
 * scene items. Teaching, region types, parameter rows and the clipboard have their own cases.
 * Others delete the editor or the plot in different orders to check that nothing reaches a deleted
 * object. The last test saves a picture of the whole window.
 */
#include "areateachingform.h"
#include "controlstable.h"
#include "graphicsview.h"
#include "plotareaform.h"
#include "plotframe.h"
#include "qgraphicsmovableitem.h"
#include "qgraphicsselectablepathitem.h"
#include "regionedits.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "regionparametersview.h"
#include "regionplotitems.h"
#include "regionview.h"
#include "scene.h"
#include "scriptedprompts.h"
#include "spinboxdelegate.h"
#include "testprogram.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Region = std::unique_ptr<RegionObject>;

Region newRegion(RegionType::RegionTypeEnum type = RegionType::ProtectionRegion)
{
    RegionFactory factory;
    Region region(factory.createRegion(0, type));
    // The upper limit that badPlotPointsStayInRange checks each distance against.
    region->setMaxRange(20000);
    return region;
}

// Delivers the event synchronously, so its effects can be checked on the next line. The held
// argument is the button state after the event: a release passes NoButton there, while a move
// passes NoButton as the button and the left button as held.
void sendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

// A plot and a region editor side by side in an active window, the editor
// bound to the plot and to a region with a line across the front.
struct EditorWindow
{
    // Declared before the window, so it is destroyed after it: the window's destructor deletes the
    // plot and the editor while the region still exists. The constructor's own initializer
    // replaces this default.
    Region region = newRegion();
    QWidget window;
    PlotAreaForm *plot = new PlotAreaForm(&window);
    RegionView *editor = new RegionView(&window);

    explicit EditorWindow(RegionType::RegionTypeEnum type = RegionType::ProtectionRegion)
        : region(newRegion(type))
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(plot, 1);
        layout->addWidget(editor);
        window.resize(1100, 600);
        plot->setTeachingButtonEnabled(true);
        editor->setPlotAreaForm(plot);
        editor->setRegion(region.get());
    }

    // Returns false when the window does not become active in time; callers wrap it in QVERIFY to
    // stop before sending input.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QGraphicsSelectablePathItem *outline() const { return editor->plotItems()->outline(); }
    QTabWidget *controls() const { return editor->findChild<QTabWidget *>("controls"); }
    GraphicsView *view() const { return plot->plotFrame()->view(); }

    // Converts region coordinates to viewport pixels. Going through the outline item applies
    // whatever transform it has on the plot, and the result is rounded to a whole pixel.
    QPoint viewPoint(QPointF scannerPoint) const
    {
        return view()->mapFromScene(outline()->mapToScene(scannerPoint));
    }
};

// The number of items in the plot's scene as text, enough to tell whether items were added or left
// behind.
QString plotSceneSummary(PlotAreaForm *plot)
{
    return QString::number(plot->plotFrame()->scene()->items().size());
}

} // namespace

class TestRegionView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shapesDrawnOnThePlot_data();
    void shapesDrawnOnThePlot();
    void badPlotPointsStayInRange();
    void outlineAndControlsFollowTheRegion();
    void dragSnapsAndAnnouncesOnRelease_data();
    void dragSnapsAndAnnouncesOnRelease();
    void deleteKeysRemoveAControl_data();
    void deleteKeysRemoveAControl();
    void teachingRewritesTheRegion();
    void mutingRegionIsNotTaught();
    void referenceRegionFields();
    void parametersFollowTheRegion();
    void pasteWarning();
    void clipboardSurvivesEditorDeletion_data();
    void clipboardSurvivesEditorDeletion();
    void lifetimes_data();
    void lifetimes();
    void evidence();
};

void TestRegionView::initTestCase()
{
    // Registering the type lets point lists travel as arguments of queued signals.
    qRegisterMetaType<QVector<QPointF>>();
}

// Operation 0 adds the shape and 1 cuts it out. The last two rows hide the outline, and there a
// drawn shape must leave the region unchanged.
void TestRegionView::shapesDrawnOnThePlot_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("shown");

    QTest::newRow("line 90") << "line" << 90.0 << false << 0 << true;
    QTest::newRow("line 90 flipped") << "line" << 90.0 << true << 0 << true;
    QTest::newRow("line cut") << "line" << 30.0 << false << 1 << true;
    QTest::newRow("square 45 flipped") << "square" << 45.0 << true << 0 << true;
    QTest::newRow("circle 90") << "circle" << 90.0 << false << 0 << true;
    QTest::newRow("circle 200 flipped") << "circle" << 200.0 << true << 0 << true;
    QTest::newRow("arc 90 flipped") << "arc" << 90.0 << true << 0 << true;
    QTest::newRow("line on hidden outline") << "line" << 0.0 << false << 0 << false;
    QTest::newRow("circle on hidden outline") << "circle" << 0.0 << false << 0 << false;
}

// Emits the plot's drawing signals and applies the same shape directly to a second region. The two
// must end with equal content, which checks both the coordinate conversion and the choice between
// adding and removing.
void TestRegionView::shapesDrawnOnThePlot()
{
    QFETCH(QString, shape);
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    QFETCH(int, operation);
    QFETCH(bool, shown);

    EditorWindow rig;
    // Both regions start with the same circle, so that the cutting row has an area to cut from.
    rig.region->addCircle(QPointF(1500, 0), 800);
    rig.plot->setSensorRotation(rotation);
    rig.plot->setSensorFlipped(flipped);
    QCOMPARE(rig.editor->sensorRotation(), rotation);
    QCOMPARE(rig.editor->sensorFlipped(), flipped);
    rig.editor->setVisibilityChecked(shown);
    rig.editor->regionChanged();
    QCOMPARE(rig.outline()->isVisible(), shown);

    Region expected = newRegion();
    expected->addCircle(QPointF(1500, 0), 800);
    const auto type = DrawToolFrame::OperationType(operation);
    // Plot points follow the sensor's rotation and flip, so the expected shape has to be converted
    // with the same two settings.
    const auto toRegion = [&](QPointF p) {
        return plotToRegionPoint(p, rotation, flipped);
    };
    const bool applies = shown;
    if (shape == QLatin1String("line")) {
        emit rig.plot->onLineReady(type, QPointF(0, 1000), QPointF(1000, 1000));
        const QLineF line(toRegion(QPointF(0, 1000)), toRegion(QPointF(1000, 1000)));
        if (applies)
            operation == 0 ? expected->addLine(line) : expected->removeLine(line);
    } else if (shape == QLatin1String("square")) {
        const QVector<QPointF> corners{{500, 500}, {2500, 500}, {2500, 1500}, {500, 1500}};
        emit rig.plot->onSquareReady(type, corners);
        QPolygonF polygon;
        for (const QPointF &corner : corners)
            polygon.append(toRegion(corner));
        if (applies)
            expected->addSquare(polygon);
    } else if (shape == QLatin1String("circle")) {
        // The signal carries the center and a point on the rim: (0, 2000) to (0, 2500) gives the
        // radius 500. Rotating or flipping does not change that length, so only the center is
        // converted for the expected circle.
        emit rig.plot->onCircleReady(type, QPointF(0, 2000), QPointF(0, 2500));
        if (applies)
            expected->addCircle(toRegion(QPointF(0, 2000)), 500);
    } else {
        // Unlike the other shapes, the arc is expected with the very numbers that were sent, even
        // on a flipped plot rotated by 90 degrees: its angles already belong to the region.
        emit rig.plot->onArcReady(type, QPointF(0, 0), 2500, 10, 80);
        if (applies)
            expected->addArc(QPointF(0, 0), 2500, 10, 80);
    }
    QCOMPARE(rig.region->content(), expected->content());
}

// Feeds NaN and very large coordinates through each drawing signal. No shape in particular is
// expected, only that each stored distance stays between 0 and 20000.
void TestRegionView::badPlotPointsStayInRange()
{
    EditorWindow rig;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Finite, but its square overflows a double, so a length computed from squares becomes
    // infinite.
    const double huge = 1e300;
    emit rig.plot->onLineReady(DrawToolFrame::AddOperation, QPointF(nan, nan), QPointF(huge, 0));
    emit rig.plot->onLineReady(DrawToolFrame::AddOperation, QPointF(0, 1000), QPointF(huge, huge));
    emit rig.plot->onSquareReady(DrawToolFrame::AddOperation,
                                 {{-huge, 500}, {huge, 500}, {huge, nan}, {0, huge}});
    emit rig.plot->onCircleReady(DrawToolFrame::AddOperation, QPointF(1000, 0), QPointF(nan, 0));
    emit rig.plot->onCircleReady(DrawToolFrame::AddOperation, QPointF(0, 0), QPointF(huge, 0));
    emit rig.plot->onArcReady(DrawToolFrame::AddOperation, QPointF(nan, 0), huge, nan, 1e9);
    emit rig.plot->onCircleReady(DrawToolFrame::RemoveOperation, QPointF(0, huge),
                                 QPointF(0, -huge));
    for (const RegionPoint &point : rig.region->points())
        QVERIFY(point.distance >= 0 && point.distance <= 20000);
    const QPointF kept
        = rig.editor->acceptedPosition(0, QPointF(nan, huge), true, true, true, false);
    // A NaN coordinate comes back as NaN instead of being turned into some valid position.
    QVERIFY(std::isnan(kept.x()));
}

void TestRegionView::outlineAndControlsFollowTheRegion()
{
    EditorWindow rig;
    rig.region->addLine(QLineF(1000, -500, 1000, 500));
    QCOMPARE(rig.outline()->path(), rig.region->path());
    QVERIFY(rig.outline()->isVisible());
    RegionPlotItems *items = rig.editor->plotItems();
    // A line has one control at each end, and each control has its own item.
    QCOMPARE(items->itemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(items->item(i)->pos(), rig.region->controlPoint(i));
        // Tooltips count from 1, so item 0 shows "1".
        QCOMPARE(items->item(i)->toolTip(), QString::number(i + 1));
        QVERIFY(items->item(i)->isVisible());
    }

    // Fewer controls: the surplus item is hidden, not deleted.
    QGraphicsMovableItem *second = items->item(1);
    rig.region->resetPoints();
    rig.region->addPoint(QPointF(2000, 0));
    // One control is left but both items are still there. Code that walks the items must therefore
    // not take their number for the number of controls.
    QCOMPARE(items->itemCount(), 2);
    QCOMPARE(items->item(1), second);
    QVERIFY(!second->isVisible());

    // Hidden by the visibility box, disabled in gray without controls.
    rig.editor->setVisibilityChecked(false);
    rig.editor->regionChanged();
    QVERIFY(!rig.outline()->isVisible());
    QVERIFY(!items->item(0)->isVisible());
    rig.editor->setVisibilityChecked(true);
    rig.editor->setEnabled(false);
    QVERIFY(rig.outline()->isVisible());
    // Disabling the editor keeps the outline on the plot in gray and hides only the controls;
    // clearing the visibility box hides both.
    QCOMPARE(rig.outline()->pen().color(), QColor(Qt::gray));
    QVERIFY(!items->item(0)->isVisible());
    rig.editor->setEnabled(true);
    QCOMPARE(rig.outline()->pen().color(), QColor(Qt::black));
    QVERIFY(items->item(0)->isVisible());
}

void TestRegionView::dragSnapsAndAnnouncesOnRelease_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("changes");

    QTest::newRow("Shift") << int(Qt::ShiftModifier) << true;
    QTest::newRow("Shift Alt") << int(Qt::ShiftModifier | Qt::AltModifier) << false;
}

// Replays a whole drag with single mouse events. The item follows the pointer in both rows, but
// with Alt held as well the region must keep its content.
void TestRegionView::dragSnapsAndAnnouncesOnRelease()
{
    QFETCH(int, modifiers);
    QFETCH(bool, changes);
    EditorWindow rig;
    QVERIFY(rig.show());
    // Zooming in makes one pixel cover less of the region, so rounding to pixels shifts the
    // pointer less.
    rig.plot->setZoomLevel(400);
    rig.region->addLine(QLineF(1000, -500, 1000, 500));
    QGraphicsMovableItem *item = rig.editor->plotItems()->item(0);
    QVERIFY(item);
    QCOMPARE(item->pos(), rig.region->controlPoint(0));
    const QString before = rig.region->content();
    // Created after the line is added, so only signals from the drag are counted.
    QSignalSpy changed(rig.region.get(), &AbstractRegionObject::regionChanged);

    const auto held = Qt::KeyboardModifiers(modifiers);
    QWidget *viewport = rig.view()->viewport();
    const QPoint start = rig.viewPoint(item->pos());
    sendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, held);
    // Confirms that the press hit the control's item, since the moves would otherwise go
    // elsewhere.
    QCOMPARE(rig.view()->scene()->mouseGrabberItem(), item);
    const QPoint target = rig.viewPoint(QPointF(1234, -56));
    sendMouse(viewport, QEvent::MouseMove, (start + target) / 2, Qt::NoButton, Qt::LeftButton,
              held);
    sendMouse(viewport, QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton, held);
    // The item snaps to a grid of 100: 1234 becomes 1200 and -56 becomes -100. The small tolerance
    // only absorbs rounding in the coordinate mapping.
    QVERIFY(QLineF(item->pos(), QPointF(1200, -100)).length() < 1e-9);
    QCOMPARE(changed.count(), 0);
    // With Shift alone the region is in a continuous operation until the release, and it sends no
    // change signal meanwhile. With Alt the operation never starts.
    QCOMPARE(rig.region->continuousOperation(), changes);
    sendMouse(viewport, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton, held);

    QVERIFY(!rig.region->continuousOperation());
    // One signal follows the release in both rows, even when the content did not change.
    QCOMPARE(changed.count(), 1);
    if (changes) {
        // The region's control may lie a few units off the grid point. After the release the item
        // sits exactly on the control, not on the grid.
        QVERIFY(QLineF(rig.region->controlPoint(0), QPointF(1200, -100)).length() < 6);
        QCOMPARE(item->pos(), rig.region->controlPoint(0));
    } else {
        QCOMPARE(rig.region->content(), before);
    }
}

void TestRegionView::deleteKeysRemoveAControl_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Minus") << int(Qt::Key_Minus);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Delete") << int(Qt::Key_Delete);
}

void TestRegionView::deleteKeysRemoveAControl()
{
    QFETCH(int, key);
    EditorWindow rig;
    rig.region->addSquare(QPolygonF({{1000, -500}, {2000, -500}, {2000, 500}, {1000, 500}}));
    // The count is read from the region instead of being assumed to be 4. At least three controls
    // are required, so that two remain after one is removed.
    const int controls = rig.region->controlCount();
    QVERIFY(controls >= 3);
    QSignalSpy changed(rig.region.get(), &AbstractRegionObject::regionChanged);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QGraphicsMovableItem *item = rig.editor->plotItems()->item(1);
    // Sent straight to the item through the scene, so neither keyboard focus nor a shown window is
    // needed.
    rig.view()->scene()->sendEvent(item, &press);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.region->controlCount(), controls - 1);
}

// Runs one teaching session from the plot's Teaching tool through start, scan and stop, then
// checks the region it leaves. Tab 0 holds the editing controls and tab 1 the teaching form.
void TestRegionView::teachingRewritesTheRegion()
{
    EditorWindow rig;
    QVERIFY(rig.show());
    rig.region->addLine(QLineF(1000, -500, 1000, 500));
    AreaTeachingForm *form = rig.editor->teachingForm();
    QSignalSpy stopped(form, &AreaTeachingForm::teachingStoped);

    rig.plot->setTeachingButtonClicked(true);
    QVERIFY(rig.plot->teachingEnabled());
    QCOMPARE(rig.controls()->currentIndex(), 1);
    QVERIFY(form->isActive());
    QVERIFY(!rig.outline()->isVisible());

    // A press without a release is enough, for this button and for the stop button below.
    QTest::mousePress(form->findChild<QToolButton *>("teachingStartButton"), Qt::LeftButton);
    QVERIFY(form->isRunning());
    MeasurementResponse scan;
    scan.ranges = QVector<int>(1081, 2600);
    // A single nearer reading among equal ones, so that the result has one point that stands out.
    scan.ranges[540] = 1500;
    rig.editor->measurementReady(scan);
    QVERIFY(form->fanItem()->isVisible());
    QVERIFY(!form->fanItem()->path().isEmpty());
    QTest::mousePress(form->findChild<QToolButton *>("teachingStopButton"), Qt::LeftButton);

    QCOMPARE(stopped.count(), 1);
    // Stopping in the form also unchecks the tool on the plot, returns to tab 0 and brings the
    // outline back.
    QVERIFY(!rig.plot->isTeachingChecked());
    QVERIFY(!rig.plot->teachingEnabled());
    QCOMPARE(rig.controls()->currentIndex(), 0);
    QVERIFY(!form->isActive());
    QVERIFY(rig.outline()->isVisible());
    // The taught distance is the reading less 100: 2600 gives 2500, and 1500 gives 1400.
    QCOMPARE(rig.region->regionPoint(0).distance, 2500);
    QCOMPARE(rig.region->regionPoint(540).distance, 1400);
    // Point 540 breaks the even distance and becomes a control, while point 300 lies inside an
    // even stretch and does not.
    QVERIFY(rig.region->regionPoint(540).control);
    QVERIFY(!rig.region->regionPoint(300).control);

    // Another region bound while teaching switches the Teaching tool off.
    rig.plot->setTeachingButtonClicked(true);
    QVERIFY(form->isActive());
    Region other = newRegion();
    rig.editor->setRegion(other.get());
    QVERIFY(!rig.plot->isTeachingChecked());
    QVERIFY(!form->isActive());
    QCOMPARE(rig.controls()->currentIndex(), 0);
}

// For a muting region the Teaching tab is disabled, and checking the tool on the plot neither
// switches tabs nor activates the form.
void TestRegionView::mutingRegionIsNotTaught()
{
    EditorWindow rig(RegionType::MutingRegion);
    QVERIFY(!rig.editor->parametersView()->isVisibleTo(rig.editor));
    QVERIFY(!rig.editor->findChild<QWidget *>("referenceParameters")->isVisibleTo(rig.editor));
    QVERIFY(!rig.controls()->isTabEnabled(1));
    rig.plot->setTeachingButtonClicked(true);
    QCOMPARE(rig.controls()->currentIndex(), 0);
    QVERIFY(!rig.editor->teachingForm()->isActive());
    // QTRY_VERIFY keeps the event loop running while it waits, so the tool may be unchecked after
    // the click has returned.
    QTRY_VERIFY(!rig.plot->isTeachingChecked());
}

void TestRegionView::referenceRegionFields()
{
    EditorWindow rig(RegionType::ReferenceRegion);
    // Set after the region was bound, so the fields must pick up the new values from the region's
    // changes.
    rig.region->setTolerance(250);
    rig.region->setResponseTime(1);
    auto *tolerance = rig.editor->findChild<QSpinBox *>("tolerance");
    auto *responseTime = rig.editor->findChild<QComboBox *>("responseTime");
    QVERIFY(rig.editor->findChild<QWidget *>("referenceParameters")->isVisibleTo(rig.editor));
    QVERIFY(!rig.editor->parametersView()->isVisibleTo(rig.editor));
    // Asked relative to the teaching form, so the answer does not depend on which tab is current.
    QVERIFY(
        !rig.editor->findChild<QWidget *>("offsetPanel")->isVisibleTo(rig.editor->teachingForm()));
    QCOMPARE(tolerance->value(), 250);
    QCOMPARE(responseTime->currentIndex(), 1);
    QCOMPARE(responseTime->itemText(0), QStringLiteral("1 sec"));
    QCOMPARE(responseTime->itemText(1), QStringLiteral("Off response time"));
    tolerance->setValue(400);
    // The fields work in the other direction too: an edit goes straight into the region.
    QCOMPARE(rig.region->tolerance(), 400);
    responseTime->setCurrentIndex(0);
    QCOMPARE(rig.region->responseTime(), 0);

    const QString tip = QStringLiteral(
        "Response time of the device will change with the scan skip count setting.\n\n"
        "Scan skip count 0: Response time setting x 1\n"
        "Scan skip count 1: Response time setting x 2\n"
        "Scan skip count 2: Response time setting x 3\n"
        "Scan skip count 3: Response time setting x 4\n\n"
        "Please note that response time will change to the operating area response time when "
        "Off response time is selected.");
    QCOMPARE(responseTime->toolTip(), tip);
    QCOMPARE(rig.editor->findChild<QWidget *>("responseTimeLabel")->toolTip(), tip);

    // A protection region with its parameter rows after the reference region.
    Region protection = newRegion();
    QFile file(QStringLiteral(ZW_TEST_DATA "/region_parameters.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The blocks are set before binding, because a protection region without any shows no
    // parameter view.
    protection->setParametersModel(QJsonDocument::fromJson(file.readAll()).array());
    rig.editor->setRegion(protection.get());
    QVERIFY(rig.editor->parametersView()->isVisibleTo(rig.editor));
    QVERIFY(!rig.editor->findChild<QWidget *>("referenceParameters")->isVisibleTo(rig.editor));
    QVERIFY(
        rig.editor->findChild<QWidget *>("offsetPanel")->isVisibleTo(rig.editor->teachingForm()));
    // Without a region the parameter view is hidden. The editor also lets go of the protection
    // region here, which is destroyed before the rig because it was declared later.
    rig.editor->setRegion(nullptr);
    QVERIFY(!rig.editor->parametersView()->isVisibleTo(rig.editor));
}

void TestRegionView::parametersFollowTheRegion()
{
    // A protection region whose parameter set has no blocks shows no rows.
    EditorWindow rig;
    QVERIFY(!rig.editor->parametersView()->hasRows());
    QVERIFY(!rig.editor->parametersView()->isVisibleTo(rig.editor));
    // Its blocks arrive later: the rows appear, and an edit lands in its set.
    QFile file(QStringLiteral(ZW_TEST_DATA "/region_parameters.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    rig.region->setParametersModel(QJsonDocument::fromJson(file.readAll()).array());
    QVERIFY(rig.editor->parametersView()->hasRows());
    QVERIFY(rig.editor->parametersView()->isVisibleTo(rig.editor));
    // Finds the first combo box in the view, which belongs to OnDelay, as the check below
    // confirms.
    auto *combo = rig.editor->parametersView()->findChild<QComboBox *>();
    QVERIFY(combo);
    combo->setCurrentIndex(3);
    QCOMPARE(rig.region->parametersManager()->value(QStringLiteral("OnDelay")).toInt(), 3);
}

void TestRegionView::pasteWarning()
{
    // Collects the warnings in calls, where the test can read their icon, title and text.
    ScriptedPrompts prompts;
    EditorWindow rig;
    // Two tab-separated rows, the second with a cell that is not a number. That cell is read as 0
    // and its row is kept, so two controls are expected after the paste.
    QApplication::clipboard()->setText(QStringLiteral("100\t2000\n300\tabc\n"));
    rig.editor->findChild<QToolButton *>("pasteButton")->click();
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Warning);
    QCOMPARE(prompts.calls.at(0).title, QCoreApplication::applicationName());
    QCOMPARE(
        prompts.calls.at(0).text,
        QStringLiteral("Unsupported characters copied in the system clipboard are reset to 0."));
    QCOMPARE(rig.region->controlCount(), 2);
    QVERIFY(rig.editor->findChild<QToolButton *>("pasteButton")->isEnabled());

    // Copy while the Teaching tab is current copies nothing.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    // Makes the Teaching tab current directly, without switching on the Teaching tool.
    rig.controls()->setTabEnabled(1, true);
    rig.controls()->setCurrentIndex(1);
    QVERIFY(!rig.editor->findChild<QToolButton *>("copyButton")->isEnabled());
    // Called past the disabled button, so it is the method itself that has to leave the clipboard
    // alone.
    rig.editor->copyToClipboard();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
}

void TestRegionView::clipboardSurvivesEditorDeletion_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("copy") << false;
    QTest::newRow("paste") << true;
}

// Deletes the editor in the middle of a copy or paste. Both methods process events before they
// finish, so after that point they must not touch the editor's members again.
void TestRegionView::clipboardSurvivesEditorDeletion()
{
    QFETCH(bool, paste);
    ScriptedPrompts prompts;
    Region region = newRegion();
    // QPointer turns null when the editor is deleted, which the test uses to see that the deletion
    // happened.
    QPointer<RegionView> editor = new RegionView;
    editor->setRegion(region.get());
    QApplication::clipboard()->setText(QStringLiteral("100\tabc\n"));
    // The events the buttons let through delete the editor.
    QTimer::singleShot(0, editor, [&editor] { delete editor.data(); });
    if (paste)
        editor->pasteFromClipBoard();
    else
        editor->copyToClipboard();
    QVERIFY(editor.isNull());
    // The "abc" cell would normally raise a warning; a paste that lost its editor must stay
    // silent.
    QVERIFY(prompts.calls.isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("100\tabc\n"));
}

void TestRegionView::lifetimes_data()
{
    QTest::addColumn<bool>("plotFirst");
    QTest::addColumn<bool>("teaching");
    QTest::newRow("editor first") << false << false;
    QTest::newRow("plot first") << true << false;
    QTest::newRow("editor first while teaching") << false << true;
    QTest::newRow("plot first while teaching") << true << true;
}

// Destroys the plot, the editor and a separate teaching form in both orders, with and without
// teaching in progress. Whichever side goes first, the other must not use the deleted items.
void TestRegionView::lifetimes()
{
    QFETCH(bool, plotFirst);
    QFETCH(bool, teaching);
    Region region = newRegion();
    region->addLine(QLineF(1000, -500, 1000, 500));
    auto plot = std::make_unique<PlotAreaForm>();
    // The item count of the bare plot, taken before the editor and the form add anything; the
    // editor-first branch compares against it.
    const QString emptyScene = plotSceneSummary(plot.get());
    auto editor = std::make_unique<RegionView>();
    auto form = std::make_unique<AreaTeachingForm>();
    editor->setPlotAreaForm(plot.get());
    editor->setRegion(region.get());
    form->setPlotAreaForm(plot.get());
    form->setActive(true);
    // Gives the form's limit region something to draw, so that the form has items of its own on
    // the plot.
    form->limitRegion()->addCircle(QPointF(1000, 0), 300);
    if (teaching) {
        plot->setTeachingButtonEnabled(true);
        plot->setTeachingButtonClicked(true);
        form->startTeaching();
        MeasurementResponse scan;
        scan.ranges = QVector<int>(1081, 2000);
        form->addScan(scan, QPointF());
    }
    // Makes sure items really were added, since the later comparison would otherwise prove
    // nothing.
    QVERIFY(plotSceneSummary(plot.get()) != emptyScene);

    if (plotFirst) {
        // The plot takes its scene and the items in it along, so the editor and the form are left
        // without them.
        plot.reset();
        // Everything still works without a plot, touching none of the old items.
        region->addPoint(QPointF(3000, 0));
        form->limitRegion()->addPoint(QPointF(3000, 0));
        editor->regionChanged();
        form->stopTeaching();
        editor.reset();
        form.reset();
    } else {
        editor.reset();
        form.reset();
        // The count is back to that of the bare plot, so both removed what they had added.
        QCOMPARE(plotSceneSummary(plot.get()), emptyScene);
        // These calls would reach the deleted editor or form if either were still connected to the
        // plot.
        plot->setSensorRotation(45);
        plot->setTeachingButtonClicked(false);
        plot.reset();
    }
    // The region outlives everything else, and its change must not reach the deleted editor.
    region->addPoint(QPointF(4000, 0));
}

// Arranges a region, a limit region and a running teaching scan in one window and saves a picture
// of it. The checks cover only that the fan is visible and that an image was written.
void TestRegionView::evidence()
{
    EditorWindow rig;
    rig.window.resize(1400, 800);
    QVERIFY(rig.show());
    rig.region->addSquare(QPolygonF({{600, -1400}, {2200, -1400}, {2200, 1100}, {600, 1100}}));
    AreaTeachingForm *form = rig.editor->teachingForm();
    form->limitRegion()->addSquare(
        QPolygonF({{300, -2600}, {3200, -2600}, {3200, 2600}, {300, 2600}}));
    rig.plot->setTeachingButtonClicked(true);
    rig.plot->setZoomLevel(100);
    // 1400 is midway between the square's edges at 600 and 2200.
    rig.plot->centerView(rig.outline()->mapToScene(QPointF(1400, 0)));
    // The edited outline and its controls stay in view beside the teaching.
    rig.outline()->setVisible(true);
    // Teaching hides the edited outline and its controls, so they are shown again by hand once the
    // tool has been switched on.
    rig.editor->plotItems()->setControlsVisible(true, rig.region->controlCount());
    form->startTeaching();
    MeasurementResponse scan;
    scan.ranges = QVector<int>(1081, 0);
    // A wavy wall between about 1900 and 3300, which is 2600 plus or minus 700. The sine's
    // argument runs from 0 to 18 radians, or nearly three waves across the scan.
    for (int i = 0; i < 1081; ++i)
        scan.ranges[i] = 2600 + int(700 * std::sin(i / 60.0));
    form->addScan(scan, QPointF());
    QVERIFY(form->fanItem()->isVisible());
    form->limitItems()->outline()->setVisible(true);
    form->limitItems()->setControlsVisible(true, form->limitRegion()->controlCount());
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();

    const QPixmap picture = rig.window.grab();
    QVERIFY(!picture.isNull());
    // Saved beside the test program under a fixed name, so each run replaces the previous picture.
    const QString path = QCoreApplication::applicationDirPath() + "/region-editor.png";
    QVERIFY(picture.save(path));
    QVERIFY(QFileInfo(path).size() > 0);
}

ZW_TEST_MAIN(TestRegionView)
#include "tst_regionview.moc"
