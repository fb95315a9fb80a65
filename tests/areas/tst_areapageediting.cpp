/*
 * Drives a whole area edition page through its public calls, actions and signals, and checks what
 * its strip, region panel, plot and table model show afterwards. Each test builds its own
 * BoundPage, so no state passes between tests. Most of them first call enterAreaEdition, which
 * selects row 1, then change areas through the shared AreaObject pointers and compare their
 * content texts. Row 0 is the reference area, so a page for four areas has five rows. Two tests
 * take their cases from the _data slot of the same name.
 */
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areaselectoractionmenu.h"
#include "areatablemodel.h"
#include "areatableview.h"
#include "areatexts.h"
#include "areaview.h"
#include "plotareaform.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "regionpoint.h"
#include "safetysensor.h"
#include "support_areapage.h"
#include "testprogram.h"
#include "vtoolbox.h"

#include <QAction>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// Joins the texts in row order with the separator, which gives the form that setAreasContent takes
// back, row 0 included.
QString joinedContent(AreaEditionWidget &page)
{
    QStringList texts;
    for (const QSharedPointer<AreaObject> &area : page.localAreas())
        texts << area->content();
    return texts.join(QLatin1String(AreaTexts::AreaSeparator));
}

// Returns null when the overlay group has no children, and also when its first child is not a path
// item, so a test checks the pointer before the first use.
QGraphicsPathItem *rangesItem(AreaEditionWidget &page)
{
    QGraphicsItemGroup *group = page.overlay().itemGroup();
    return group->childItems().isEmpty()
               ? nullptr
               : qgraphicsitem_cast<QGraphicsPathItem *>(group->childItems().constFirst());
}

// Gives a region the same distance over the steps from first to last, with
// controls at the two ends.
void shapeRegion(AreaObject &area, RegionType::RegionTypeEnum type, int id, int distance,
                 int first = 0, int last = 1080)
{
    // The points are edited in a local list and handed back in one setPoints call, so the region
    // takes the new outline as a whole.
    RegionObject *region = area.regionObject(type, id);
    QVector<RegionPoint> points = region->points();
    for (int i = 0; i < points.size(); ++i) {
        // Both ends count as inside. With 300 and 780, step 299 gets distance 0, steps 300 to 780
        // get the distance, and only 300 and 780 become controls. The angle of each point is kept.
        const bool inside = i >= first && i <= last;
        points[i].setPolar(inside ? distance : 0, points[i].angle);
        points[i].control = i == first || i == last;
    }
    region->setPoints(points);
}

} // namespace

class AreaPageEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void referenceMonitoringSelectsOnce();
    void undoIsIgnoredWhileTeaching();
    void languageChangeSelectsTheFirstAreaAgain();
    void wizardClearOrderEmptiesALockedPage();
    void importedAreasChangeOnlyTheirRows();
    void areasContentSurvivesThePagesEnd_data();
    void areasContentSurvivesThePagesEnd();
    void liveScansDrawTheOverlay_data();
    void liveScansDrawTheOverlay();
    void editableFollowsTheLaserOffArea();
    void screenshotOfThePage();
};

// Checks that switching reference monitoring on moves the selection to row 0, and that switching
// it off hides that row again and goes back to row 1.
void AreaPageEditingTest::referenceMonitoringSelectsOnce()
{
    BoundPage bound;
    AreaTableView *strip = bound.page.areaSelector();
    bound.page.enterAreaEdition();
    QCOMPARE(currentAreaIndex(strip), 1);
    // The spy starts after enterAreaEdition, so the selection of row 1 is not counted.
    QSignalSpy selections(strip, &AreaTableView::currentSelectionChanged);

    // The second call passes the value already set and must not select again: the count stays at 1
    // where a repeated selection would give 2.
    bound.page.setReferenceMonitorEnabled(true);
    bound.page.setReferenceMonitorEnabled(true);
    QCOMPARE(selections.count(), 1);
    QCOMPARE(currentAreaIndex(strip), 0);
    QCOMPARE(bound.page.currentRow(), 0);
    QVERIFY(!strip->isItemHidden(0));
    QCOMPARE(bound.page.regionPanel()->backgroundArea(), bound.area(0).data());
    QVERIFY(bound.area(0)->isEnabled());

    bound.page.setReferenceMonitorEnabled(false);
    QCOMPARE(currentAreaIndex(strip), 1);
    QVERIFY(strip->isItemHidden(0));
    QVERIFY(!bound.page.regionPanel()->backgroundArea());
    QVERIFY(!bound.area(0)->isEnabled());
}

// Undo can arrive by two routes, the page's own undo() and the plot's undoTriggered signal. Both
// must do nothing while the teaching button is down.
void AreaPageEditingTest::undoIsIgnoredWhileTeaching()
{
    BoundPage bound;
    bound.page.enterAreaEdition();
    const QString before = bound.area(1)->content();
    bound.area(1)->setWarningCount(1);
    const QString after = bound.area(1)->content();
    // Without a real difference between the two texts, the comparisons below would pass whether or
    // not undo ran.
    QVERIFY(before != after);
    QVERIFY(bound.page.undoAction()->isEnabled());

    PlotAreaForm *plot = bound.page.plotView();
    bound.page.setTeachingEnabled(true);
    plot->setTeachingButtonClicked(true);
    QVERIFY(plot->isTeachingChecked());
    // Both requests come while teaching is on, so the area must still hold the text with one
    // warning region.
    bound.page.undo();
    emit plot->undoTriggered();
    QCOMPARE(bound.area(1)->content(), after);

    // With the tool off, the same signal takes the area back. The ignored requests used up no
    // history, since one undo reaches the first text and one redo returns to the second.
    plot->setTeachingButtonClicked(false);
    emit plot->undoTriggered();
    QCOMPARE(bound.area(1)->content(), before);
    bound.page.redo();
    QCOMPARE(bound.area(1)->content(), after);
}

void AreaPageEditingTest::languageChangeSelectsTheFirstAreaAgain()
{
    BoundPage bound;
    AreaTableView *strip = bound.page.areaSelector();
    bound.page.enterAreaEdition();
    strip->setCurrentSelectedIndex(3);
    // Entering again keeps row 3, which shows that the return to row 1 further down comes from the
    // language change and not from the entry itself.
    bound.page.enterAreaEdition();
    QCOMPARE(currentAreaIndex(strip), 3);
    QCOMPARE(bound.page.regionPanel()->area(), bound.area(3));

    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and the row can be checked at once.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&bound.page, &change);
    QCOMPARE(bound.page.currentRow(), -1);
    bound.page.enterAreaEdition();
    QCOMPARE(currentAreaIndex(strip), 1);
    QCOMPARE(bound.page.regionPanel()->area(), bound.area(1));
}

// Locking the page disables the delete-all action for the user, but direct calls to deleteArea and
// deleteAllArea must still clear it.
void AreaPageEditingTest::wizardClearOrderEmptiesALockedPage()
{
    BoundPage bound;
    bound.page.setMutingEnabled(true);
    bound.page.setActiveArea(5);
    bound.page.enterAreaEdition();
    bound.area(1)->setWarningCount(2);
    bound.area(4)->setComment(QStringLiteral("Dock4"));
    bound.page.setEditable(false);
    QVERIFY(!bound.page.deleteAllAction()->isEnabled());

    // Muting goes off and the active area goes back to 1 before the deletions, and the page stays
    // locked through all four calls.
    bound.page.setMutingEnabled(false);
    bound.page.setActiveArea(1);
    bound.page.deleteArea();
    bound.page.deleteAllArea();

    QVERIFY(!bound.page.isMutingEnabled());
    // Two rows remain, the reference row and area 1. areaComments leaves out the reference row, so
    // it holds one empty text, and the Dock4 comment is gone with its row.
    QCOMPARE(bound.model().rowCount(), 2);
    QCOMPARE(bound.page.areaComments(), QStringList{QString()});
    QVERIFY(bound.model().isAreaDefault(1));
    QCOMPARE(bound.area(1)->regionCount(RegionType::WarningRegion), 0);
}

void AreaPageEditingTest::importedAreasChangeOnlyTheirRows()
{
    BoundPage bound(4);
    // Texts are copied out before the import, because the AreaObjects themselves may change under
    // it.
    const QStringList before = [&] {
        QStringList texts;
        for (const QSharedPointer<AreaObject> &area : bound.page.localAreas())
            texts << area->content();
        return texts;
    }();
    // The list the importer hands over: rows 0 and 2 as they are, row 1
    // with a comment; rows 3 and 4 have no element.
    RegionFactory factory;
    // Declared after the factory, so the list is destroyed before the factory whose pointer its
    // areas were given.
    QVector<QSharedPointer<AreaObject>> imported;
    for (int row = 0; row < 3; ++row) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
        area->setId(row);
        area->setContent(before.at(row));
        imported << area;
    }
    imported[1]->setComment(QStringLiteral("Imported1"));
    // Row 2 receives the text it already has, so areaChanged must not fire for it at all.
    QSignalSpy rowTwo(bound.area(2).data(), &AreaObject::areaChanged);
    bound.page.loadImportedAreas(imported);

    QCOMPARE(bound.area(1)->comment(), QStringLiteral("Imported1"));
    QCOMPARE(rowTwo.count(), 0);
    for (int row : {0, 2, 3, 4})
        QCOMPARE(bound.area(row)->content(), before.at(row));
    // A longer list than the rows changes no row beyond them.
    imported << imported << imported;
    // The list now has 12 entries for 5 rows: the first append doubles 3 to 6, and the second
    // appends the grown list to itself. Rows 3 and 4 have elements this time, but the row count
    // must stay at 5.
    bound.page.loadImportedAreas(imported);
    QCOMPARE(bound.model().rowCount(), 5);
}

void AreaPageEditingTest::areasContentSurvivesThePagesEnd_data()
{
    // The number counts the links that only re-arm the timer before the one that destroys the
    // page. With 2, the third link destroys it. The first three cases must end the page inside
    // setAreasContent, while 50 must outlast that call.
    QTest::addColumn<int>("pumps");
    QTest::addColumn<bool>("survives");
    QTest::newRow("gone at the first pump") << 0 << false;
    QTest::newRow("gone at the second pump") << 1 << false;
    QTest::newRow("gone at the third pump") << 2 << false;
    QTest::newRow("still there") << 50 << true;
}

// Checks that setAreasContent copes with its page being destroyed while it pumps the event loop,
// and that it finishes its work when the page lives on.
void AreaPageEditingTest::areasContentSurvivesThePagesEnd()
{
    QFETCH(int, pumps);
    QFETCH(bool, survives);
    auto bound = std::make_unique<BoundPage>(3);
    // The text is taken while the comment is set, then the comment is cleared, so finding Kept2
    // later proves that the text was applied.
    bound->area(2)->setComment(QStringLiteral("Kept2"));
    const QString text = joinedContent(bound->page);
    bound->area(2)->setComment(QString());

    // Each pump of the event loop runs one link of the chain; the last one
    // ends the page.
    std::function<void(int)> arm = [&](int left) {
        QTimer::singleShot(0, [&, left] {
            if (left == 0)
                bound.reset();
            else
                arm(left - 1);
        });
    };
    arm(pumps);
    // The guarded pointer turns null when the page is destroyed, and the shared pointer keeps the
    // model readable after that.
    QPointer<AreaEditionWidget> page(&bound->page);
    const QSharedPointer<AreaTableModel> model = bound->page.areaTableModel();
    page->setAreasContent(text);
    QCOMPARE(!page.isNull(), survives);
    if (survives) {
        // Applied text lands in both the local and the remote copy and leaves nothing to undo.
        QCOMPARE(model->localArea(2)->comment(), QStringLiteral("Kept2"));
        QCOMPARE(model->remoteArea(2)->comment(), QStringLiteral("Kept2"));
        QVERIFY(!model->canUndo(2));
    }
    // In the case with 50 the chain is still running here. Waiting for its last link keeps the
    // captured locals alive until no timer needs them.
    QTRY_VERIFY(!bound);
}

void AreaPageEditingTest::liveScansDrawTheOverlay_data()
{
    QTest::addColumn<SafetyLogData>("log");
    QTest::addColumn<bool>("drawn");
    // A scan need not have 1081 steps to be drawn: 5 and 5000 values both give a path. A flagged
    // or an empty one gives none.
    QTest::newRow("a whole scan") << scanOf(QVector<int>(1081, 3000)) << true;
    QTest::newRow("flagged") << scanOf(QVector<int>(1081, 3000), true) << false;
    QTest::newRow("empty") << scanOf({}) << false;
    QTest::newRow("short") << scanOf(QVector<int>(5, 3000)) << true;
    QTest::newRow("too long") << scanOf(QVector<int>(5000, 3000)) << true;
}

void AreaPageEditingTest::liveScansDrawTheOverlay()
{
    QFETCH(SafetyLogData, log);
    QFETCH(bool, drawn);
    BoundPage bound;
    // Before the views exist a scan goes nowhere.
    bound.page.measurementReady(log);
    bound.page.plotView();
    bound.page.enterAreaEdition();
    // The scan arrives without geometry: the page stamps the scanner's.
    QVERIFY(!log.response.scanGeometry.isValid());
    bound.page.measurementReady(log);
    QGraphicsPathItem *ranges = rangesItem(bound.page);
    QVERIFY(ranges);
    // The path item exists even when nothing is drawn, so the cases differ in the path's bounding
    // box and not in a null pointer.
    QCOMPARE(!ranges->path().boundingRect().isEmpty(), drawn);
    bound.page.clearMeasurements();
    // The item is looked up again, so the check does not depend on clearing having kept the same
    // item.
    QVERIFY(rangesItem(bound.page)->path().boundingRect().isEmpty());
}

void AreaPageEditingTest::editableFollowsTheLaserOffArea()
{
    BoundPage bound;
    PlotAreaForm *plot = bound.page.plotView();
    bound.page.enterAreaEdition();
    QVERIFY(bound.page.regionPanel()->isEnabled());
    QVERIFY(plot->drawFrame()->isEnabled());
    QVERIFY(bound.page.exchangeMenu()->isMenuEnabled());

    bound.page.setEditable(false);
    QVERIFY(!bound.page.regionPanel()->isEnabled());
    QVERIFY(!plot->drawFrame()->isEnabled());
    QVERIFY(!bound.page.exchangeMenu()->isMenuEnabled());
    QVERIFY(!bound.page.areaMenu()->isMenuEnabled());

    // Row 1 is the current row, so making the page editable again must leave the panel disabled.
    // Moving to row 2, which has its laser on, enables it.
    bound.model().setNoLaserAreaNumber(1);
    bound.page.setEditable(true);
    QVERIFY(!bound.page.regionPanel()->isEnabled());
    bound.page.areaSelector()->setCurrentSelectedIndex(2);
    QVERIFY(bound.page.regionPanel()->isEnabled());
    QVERIFY(plot->drawFrame()->isEnabled());
}

void AreaPageEditingTest::screenshotOfThePage()
{
    BoundPage bound(16);
    bound.page.resize(1280, 900);
    bound.page.setMutingEnabled(true);
    bound.page.setActiveArea(4);
    const QSharedPointer<AreaObject> area = bound.area(1);
    area->setProtectionCount(2);
    area->setWarningCount(1);
    area->setComment(QStringLiteral("Dock1"));
    shapeRegion(*area, RegionType::ProtectionRegion, 0, 1800);
    shapeRegion(*area, RegionType::ProtectionRegion, 1, 1200, 300, 780);
    shapeRegion(*area, RegionType::WarningRegion, 0, 3500);
    bound.page.show();
    bound.page.enterAreaEdition();
    bound.page.setReferenceMonitorEnabled(true);
    bound.page.setReferenceMonitorEnabled(false);
    // Steps 450 to 519 read 2500, since the end of the fill is exclusive. That lies beyond the
    // 1800 protection outline and within the 3500 warning outline.
    QVector<int> scan(1081, 4200);
    std::fill(scan.begin() + 450, scan.begin() + 520, 2500);
    bound.page.measurementReady(scanOf(scan));
    bound.page.onPlotViewMouseMoved(QPointF(1500, -800), QPointF(1500, -800));
    QVERIFY(QTest::qWaitForWindowExposed(&bound.page));
    // An action without an icon gives a null pixmap, so a missing icon resource fails here.
    for (QAction *action : bound.page.findChild<QToolBar *>()->actions())
        QVERIFY(!action->icon().pixmap(32).isNull());
    const QImage image = bound.page.grab().toImage();
    // Holds at a device pixel ratio of 1, because the grabbed image is measured in device pixels.
    QCOMPARE(image.size(), QSize(1280, 900));
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/area-page.png");
    QVERIFY(image.save(path));
    // Three panes side by side: strip, panel, plot.
    AreaTableView *strip = bound.page.areaSelector();
    AreaView *panel = bound.page.regionPanel();
    PlotAreaForm *plot = bound.page.plotView();
    // Mapping x = width gives the position just past the right edge, so panes that touch compare
    // equal and still pass.
    const int stripRight = strip->mapTo(&bound.page, QPoint(strip->width(), 0)).x();
    const int panelLeft = panel->mapTo(&bound.page, QPoint(0, 0)).x();
    const int panelRight = panel->mapTo(&bound.page, QPoint(panel->width(), 0)).x();
    const int plotLeft = plot->mapTo(&bound.page, QPoint(0, 0)).x();
    QVERIFY(stripRight <= panelLeft);
    QVERIFY(panelRight <= plotLeft);
    QVERIFY(plot->width() >= 500);
    // Two protection regions and one warning region were set above, which makes three pages.
    QCOMPARE(panel->toolBox()->count(), 3);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file.
ZW_TEST_MAIN(AreaPageEditingTest)
#include "tst_areapageediting.moc"
