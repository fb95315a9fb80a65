/*
 * Runs the page against a SafetySensor linked to an emulated scanner, so scans, settings reads and
 * link changes arrive as they would from a device. SensorRig holds the sensor, the connection and
 * the emulator, and SensorPage puts the page in a window and passes each scan on to it. Replies
 * come through the event loop, so the tests connect first, then trigger an action and wait on
 * signal counts or received scans before they check. Several tests end by asserting that the
 * emulator saw no protocol faults.
 */
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "areateachingform.h"
#include "areatexts.h"
#include "areaview.h"
#include "lnxinformation.h"
#include "measurementplotwidget.h"
#include "plotareaform.h"
#include "qgraphicsmovableitem.h"
#include "regionobject.h"
#include "regionplotitems.h"
#include "regionview.h"
#include "sensorrig.h"
#include "support_scanner.h"
#include "testprogram.h"

#include <QAction>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int Steps = 1081;
// Both box steps are part of the box, which therefore covers 201 of the steps 0 to 1080.
constexpr int BoxFirst = 400;
constexpr int BoxLast = 600;

// A 3000 mm wall with a 1500 mm box in front of it.
QVector<int> wallWithBox()
{
    QVector<int> ranges(Steps, 3000);
    // The + 1 is needed because std::fill stops before its end, and step 600 belongs to the box.
    std::fill(ranges.begin() + BoxFirst, ranges.begin() + BoxLast + 1, 1500);
    return ranges;
}

// The page in an active window whose Delete shortcut deletes the current
// area, as the main window's Edit menu does; the page bound to the
// scanner and wired for its scans as the editor wires it.
struct SensorPage
{
    // Member order matters: the window and the page inside it are destroyed before the rig, so the
    // sensor outlives the page bound to it.
    SensorRig rig;
    QWidget window;
    // The window owns the page as its child, so nothing here deletes it.
    AreaEditionWidget *page = new AreaEditionWidget(&window);
    QList<int> scans;

    SensorPage()
    {
        describeScanner(rig.sensor, 8, 0);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(page);
        // Adding the actions to the window makes their shortcuts work wherever the focus is within
        // it, which the test of the Delete key relies on.
        window.addAction(page->deleteAction());
        window.addAction(page->deleteAllAction());
        window.resize(1280, 900);
        page->setSensor(&rig.sensor);
        // The page is the context object, so the connection ends with it. The size is noted before
        // the page handles the scan, and waiting tests count these entries.
        QObject::connect(&rig.sensor, &SafetySensor::measurmentReady, page,
                         [this](const SafetyLogData &log) {
                             scans.append(log.response.ranges.size());
                             page->measurementReady(log);
                         });
    }

    // Key events and item focus need an active window, so waiting for exposure alone would not be
    // enough.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QSharedPointer<AreaObject> area(int row) const
    {
        return page->areaTableModel()->localArea(row);
    }

    QToolButton *teachingButton() const
    {
        return page->plotView()->findChild<QToolButton *>(QStringLiteral("teachingButton"));
    }

    // Waits for count new scans, then pauses and waits until each pause has its stop, so that no
    // measurement is left running. With 3 scans already noted, a count of 4 waits for 7. The pause
    // is sent even if the scans did not come, and the result is false if either wait fails.
    bool measure(int count)
    {
        const int before = scans.size();
        rig.sensor.startMeasurement();
        const bool received = SensorRig::waitFor([&] { return scans.size() >= before + count; });
        rig.sensor.pauseMeasurement();
        return received && SensorRig::waitFor([this] {
                   return rig.signalCount(QStringLiteral("measurementStopped"))
                          >= rig.signalCount(QStringLiteral("measurementPaused"));
               });
    }
};

// Lists the indices of the control points in ascending order.
QVector<int> controlSteps(RegionObject &region)
{
    QVector<int> steps;
    for (int i = 0; i < region.pointCount(); ++i) {
        if (region.regionPoint(i).control)
            steps.append(i);
    }
    return steps;
}

} // namespace

class AreaPageSensorTest : public QObject
{
    Q_OBJECT

private slots:
    void bindingAndTheTeachingToolFollowTheLink();
    void fullReadResetsTheUndoHistory();
    void editsAfterAReadCanBeUndone();
    void liveScansDrawTheOverlay();
    void teachingProtectionOneAndDeletingAControl();
};

void AreaPageSensorTest::bindingAndTheTeachingToolFollowTheLink()
{
    SensorPage fixture;
    AreaTableModel &model = *fixture.page->areaTableModel();
    // Eight areas plus the reference row.
    QCOMPARE(model.rowCount(), 9);
    QCOMPARE(model.maxRange(), 20000.0);
    QVERIFY(fixture.area(0)->isReferenceArea());
    QVERIFY(fixture.show());
    QVERIFY(!fixture.teachingButton()->isEnabled());

    QVERIFY(fixture.rig.connect());
    QVERIFY(fixture.teachingButton()->isEnabled());

    // The link goes while the Teaching tool is on: the tool goes off too.
    fixture.page->plotView()->setTeachingButtonClicked(true);
    QVERIFY(fixture.page->plotView()->isTeachingChecked());
    // No wait follows the close, so the button and the checked state must both have changed by the
    // time it returns.
    fixture.rig.connection.close();
    QVERIFY(!fixture.teachingButton()->isEnabled());
    QVERIFY(!fixture.page->plotView()->isTeachingChecked());
}

// An edit made before a full read must not be undoable afterwards, since undoing it would bring
// back a state from before the read.
void AreaPageSensorTest::fullReadResetsTheUndoHistory()
{
    SensorPage fixture;
    QVERIFY(fixture.rig.connect());
    fixture.page->enterAreaEdition();
    fixture.area(1)->setWarningCount(1);
    AreaTableModel &model = *fixture.page->areaTableModel();
    QVERIFY(model.canUndo(1));

    fixture.rig.sensor.readSettings();
    // The count must be exactly 1, so connecting alone must not have announced the areas.
    QVERIFY(SensorRig::waitFor(
        [&] { return fixture.rig.signalCount(QStringLiteral("allAreasReady")) == 1; }));
    QVERIFY(!model.canUndo(1));
    QVERIFY(fixture.rig.emulator.protocolFaults().isEmpty());
}

// The scanner's copies that a read fills keep no history; the page, handed
// their texts as the editor hands them, undoes the edits made after.
void AreaPageSensorTest::editsAfterAReadCanBeUndone()
{
    SensorPage fixture;
    QVERIFY(fixture.rig.connect());
    fixture.page->enterAreaEdition();
    fixture.rig.sensor.readSettings();
    QVERIFY(SensorRig::waitFor(
        [&] { return fixture.rig.signalCount(QStringLiteral("allAreasReady")) == 1; }));

    const QVector<QSharedPointer<AreaObject>> read = fixture.rig.sensor.allAreas();
    // Row 1 is read by index further down, so the reference row alone is not enough.
    QVERIFY(read.size() > 1);
    const AreaTableModel *scanner = fixture.rig.sensor.areaModel();
    for (int row = 0; row < scanner->rowCount(); ++row) {
        for (const auto &copy : {scanner->localArea(row), scanner->remoteArea(row)}) {
            // A limit of 0 means that the scanner's copies keep no states, however often a read
            // fills them.
            QCOMPARE(copy->maxUndoSize(), 0);
            QVERIFY(copy->undoStates().isEmpty());
        }
    }

    QStringList texts;
    for (const QSharedPointer<AreaObject> &area : read)
        texts << area->content();
    // The reference row is in the list but not in the area count, so 9 areas read give a count of
    // 8. The count is set before the texts so that the rows are there to take them.
    fixture.page->setAreaCount(int(read.size()) - 1);
    fixture.page->setAreasContent(texts.join(QLatin1String(AreaTexts::AreaSeparator)));
    AreaTableModel &model = *fixture.page->areaTableModel();
    QCOMPARE(model.maxUndoSize(), UndoRedoSupport::DefaultMaxUndoSize);
    QCOMPARE(fixture.area(1)->warningCount(), read.at(1)->warningCount());
    // Loading the texts must not itself count as an edit.
    QVERIFY(!model.canUndo(1));
    const QString asRead = fixture.area(1)->content();

    // Adding one to the count that was read makes this a real change whatever the scanner
    // delivered.
    fixture.area(1)->setWarningCount(fixture.area(1)->warningCount() + 1);
    QVERIFY(model.canUndo(1));
    model.undo(1);
    QCOMPARE(fixture.area(1)->content(), asRead);
    QVERIFY(fixture.rig.emulator.protocolFaults().isEmpty());
}

void AreaPageSensorTest::liveScansDrawTheOverlay()
{
    SensorPage fixture;
    QVERIFY(fixture.show());
    QVERIFY(fixture.rig.connect());
    fixture.page->enterAreaEdition();
    QVERIFY(fixture.measure(3));
    QCOMPARE(fixture.scans.first(), Steps);
    auto *ranges = qgraphicsitem_cast<QGraphicsPathItem *>(
        fixture.page->overlay().itemGroup()->childItems().constFirst());
    QVERIFY(!ranges->path().isEmpty());
    // The overlay must hang in the scene that the plot's view shows; a path drawn in another scene
    // would pass the check above and stay invisible.
    QCOMPARE(fixture.page->overlay().itemGroup()->scene(),
             fixture.page->plotView()->findChild<QGraphicsView *>()->scene());
}

// Teaches the first protection region from live scans, checks the outline and its few controls,
// then deletes one control with the keyboard.
void AreaPageSensorTest::teachingProtectionOneAndDeletingAControl()
{
    SensorPage fixture;
    // Set before measuring starts, so each scan taught from shows the wall and the box.
    fixture.rig.emulator.state().measurement.ranges = wallWithBox();
    QVERIFY(fixture.show());
    QVERIFY(fixture.rig.connect());
    fixture.page->enterAreaEdition();
    PlotAreaForm *plot = fixture.page->plotView();
    RegionView *editor = fixture.page->regionPanel()->editor(0, 0);
    QVERIFY(editor);
    auto *region = qobject_cast<RegionObject *>(editor->region());
    QVERIFY(region);
    // Confirms that the editor at 0, 0 edits the region meant here before its points are judged.
    QCOMPARE(region->zoneType(), RegionType::ProtectionRegion);
    QCOMPARE(region->id(), 0);

    plot->setTeachingButtonClicked(true);
    QVERIFY(plot->isTeachingChecked());
    editor->teachingForm()->startTeaching();
    // All four scans fall between start and stop, and measure returns with the measurement
    // stopped, so no scan is still due when teaching ends.
    QVERIFY(fixture.measure(4));
    editor->teachingForm()->stopTeaching();

    QCOMPARE(region->pointCount(), Steps);
    for (int i = 0; i < Steps; ++i) {
        // The taught outline stays 100 short of what was measured: 1500 becomes 1400 and 3000
        // becomes 2900, with 1 allowed for rounding.
        const int expected = i >= BoxFirst && i <= BoxLast ? 1400 : 2900;
        QVERIFY2(
            qAbs(region->regionPoint(i).distance - expected) <= 1,
            qPrintable(QStringLiteral("step %1: %2").arg(i).arg(region->regionPoint(i).distance)));
    }
    // Controls only where the outline turns: the two ends and the box's
    // edges.
    const QVector<int> controls = controlSteps(*region);
    QVERIFY(controls.contains(0));
    QVERIFY(controls.contains(Steps - 1));
    for (int step : controls) {
        // A turn may fall on either side of an edge, so steps 399 to 401 and 599 to 601 are
        // accepted besides the two ends.
        QVERIFY2(step == 0 || step == Steps - 1 || qAbs(step - BoxFirst) <= 1
                     || qAbs(step - BoxLast) <= 1,
                 qPrintable(QString::number(step)));
    }
    // The loop above would also pass with the two ends alone; at least four controls means the box
    // left its mark.
    QVERIFY(controls.size() >= 4);

    // Delete on a focused control removes that control, not the area.
    plot->setTeachingButtonClicked(false);
    QTRY_VERIFY(!plot->isTeachingChecked());
    QGraphicsView *view = plot->findChild<QGraphicsView *>();
    QVERIFY(view);
    QGraphicsMovableItem *point = editor->plotItems()->item(1);
    QVERIFY(point && point->isVisible());
    // The page's delete action sits on the same window, so this spy shows whether the key reached
    // it instead of the focused point.
    QSignalSpy areaDeletions(fixture.page->deleteAction(), &QAction::triggered);
    const int before = region->controlCount();
    view->setFocus();
    point->setFocus();
    // Without focus on the point, the key press would not test what it is meant to.
    QVERIFY(point->hasFocus());
    QTest::keyClick(view->viewport(), Qt::Key_Delete);
    QCOMPARE(areaDeletions.count(), 0);
    QCOMPARE(region->controlCount(), before - 1);
    // One control fewer, but the region is still there and the area is not back to its default, so
    // the taught outline was kept.
    QCOMPARE(fixture.area(1)->regionCount(RegionType::ProtectionRegion), 1);
    QVERIFY(!fixture.page->areaTableModel()->isAreaDefault(1));
    QVERIFY(fixture.rig.emulator.protocolFaults().isEmpty());
}

ZW_TEST_MAIN(AreaPageSensorTest)
#include "tst_areapagesensor.moc"
