#include "areacursorreadout.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areaselectoractionmenu.h"
#include "areatablemodel.h"
#include "areatableview.h"
#include "areatexts.h"
#include "areaview.h"
#include "lnxinformation.h"
#include "plotareaform.h"
#include "plotframe.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "regionpoint.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "support_scanner.h"
#include "vtoolbox.h"

#include <QAction>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

// A page bound to an unconnected scanner of that many areas.
struct BoundPage
{
    SafetySensor sensor;
    AreaEditionWidget page;

    explicit BoundPage(int maxAreas = 8)
    {
        describeScanner(sensor, maxAreas, 90);
        page.setSensor(&sensor);
    }

    AreaTableModel &model() { return *page.areaTableModel(); }
    QSharedPointer<AreaObject> area(int row) { return model().localArea(row); }
    QString plotLabel(const char *name)
    {
        auto *label = page.plotView()->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QString();
    }
};

QString joinedContent(AreaEditionWidget &page)
{
    QStringList texts;
    for (const QSharedPointer<AreaObject> &area : page.localAreas())
        texts << area->content();
    return texts.join(QLatin1String(AreaTexts::AreaSeparator));
}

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
    RegionObject *region = area.regionObject(type, id);
    QVector<RegionPoint> points = region->points();
    for (int i = 0; i < points.size(); ++i) {
        const bool inside = i >= first && i <= last;
        points[i].setPolar(inside ? distance : 0, points[i].angle);
        points[i].control = i == first || i == last;
    }
    region->setPoints(points);
}

SafetyLogData scanOf(QVector<int> ranges, bool flagged = false)
{
    SafetyLogData log;
    log.response.ranges = std::move(ranges);
    log.response.flagged = flagged;
    // As a scan arrives before the page gives it the scanner's geometry.
    log.response.setScanGeometry(ScanGeometry(0, 0, 0, 0));
    return log;
}

} // namespace

class AreaEditionWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void constructionBuildsNoViews();
    void settingsGivenEarlyReachTheBuiltPlot();
    void bindingGivesRowsRangesAndGeometry();
    void badSensorInformationIsBounded_data();
    void badSensorInformationIsBounded();
    void activeAreaIsClamped_data();
    void activeAreaIsClamped();
    void budgetCutsAreasAndCountsTheMaximum_data();
    void budgetCutsAreasAndCountsTheMaximum();
    void overflowingAreasEndWithinTheBudget();
    void cursorReadout_data();
    void cursorReadout();
    void cursorLabels();
    void referenceMonitoringSelectsOnce();
    void undoIsIgnoredWhileTeaching();
    void languageChangeSelectsTheFirstAreaAgain();
    void wizardClearOrderEmptiesALockedPage();
    void exchangeBoxes_data();
    void exchangeBoxes();
    void importedAreasChangeOnlyTheirRows();
    void areasContentSurvivesThePagesEnd_data();
    void areasContentSurvivesThePagesEnd();
    void liveScansDrawTheOverlay_data();
    void liveScansDrawTheOverlay();
    void editableFollowsTheLaserOffArea();
    void screenshotOfThePage();
};

void AreaEditionWidgetTest::constructionBuildsNoViews()
{
    AreaEditionWidget page;
    QVERIFY(!page.hasViews());
    QVERIFY(!page.findChild<PlotAreaForm *>());
    QVERIFY(!page.findChild<AreaView *>());
    // The window's Edit menu takes the actions before the page is shown.
    QVERIFY(page.deleteAction());
    QCOMPARE(page.deleteAction()->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(page.zoomLevel(), AreaEditionWidget::DefaultZoomLevel);

    QStackedWidget stack;
    auto *hidden = new AreaEditionWidget;
    stack.addWidget(new QWidget);
    stack.addWidget(hidden);
    stack.show();
    QVERIFY(!hidden->hasViews());
    stack.setCurrentWidget(hidden);
    QVERIFY(hidden->hasViews());
    QVERIFY(hidden->findChild<PlotAreaForm *>(QStringLiteral("plotView"))->isVisible());
    QVERIFY(hidden->findChild<QSpinBox *>(QStringLiteral("activeAreas"))->isVisible());
}

void AreaEditionWidgetTest::settingsGivenEarlyReachTheBuiltPlot()
{
    BoundPage bound;
    AreaEditionWidget &page = bound.page;
    QSignalSpy zooms(&page, &AreaEditionWidget::zoomLevelChanged);
    page.setZoomLevel(120);
    page.setSensorRotation(30.0);
    page.setSensorFlipped(true);
    page.setWarningRange(15000.7);
    page.setTeachingEnabled(true);
    QVERIFY(!page.hasViews());
    QCOMPARE(page.zoomLevel(), 120);
    QCOMPARE(page.sensorRotation(), 30.0);

    PlotAreaForm *plot = page.plotView();
    QVERIFY(plot);
    QCOMPARE(plot->zoomLevel(), 120);
    QCOMPARE(plot->sensorRotation(), 30.0);
    QVERIFY(plot->isSensorFlipped());
    QCOMPARE(plot->plotFrame()->sensorMaxRange(), 15000.0);
    QCOMPARE(plot->plotFrame()->areaMaxRange(), 20000.0);
    QCOMPARE(plot->plotFrame()->areaMinRange(), 90.0);
    auto *teaching = plot->findChild<QToolButton *>(QStringLiteral("teachingButton"));
    QVERIFY(teaching && teaching->isEnabled());
    // The page's own settings do not come back as news.
    QCOMPARE(zooms.count(), 0);
    QCOMPARE(bound.model().rotationOffset(), 30.0);
    QVERIFY(bound.model().isMirrored());
}

void AreaEditionWidgetTest::bindingGivesRowsRangesAndGeometry()
{
    BoundPage bound(12);
    QCOMPARE(bound.model().rowCount(), 13);
    QCOMPARE(bound.page.areaCount(), 12);
    QVERIFY(bound.area(0)->isReferenceArea());
    QVERIFY(!bound.area(1)->isReferenceArea());
    QCOMPARE(bound.model().maxRange(), 20000.0);
    QCOMPARE(bound.model().minRange(), 90.0);
    QCOMPARE(bound.page.protectionRange(), 5300.0);
    QCOMPARE(bound.page.warningRange(), 20000.0);
    QVERIFY(!bound.model().fieldOfView().isEmpty());

    PlotAreaForm *plot = bound.page.plotView();
    QCOMPARE(plot->plotFrame()->sensorMaxRange(), 30000.0);
    QCOMPARE(plot->plotFrame()->areaMaxRange(), 20000.0);
    QCOMPARE(plot->plotFrame()->sensorOpening(), 270);

    // Binding the same scanner again changes nothing; another one rebinds.
    bound.page.setActiveArea(3);
    bound.page.setSensor(&bound.sensor);
    QCOMPARE(bound.model().rowCount(), 4);
    SafetySensor other;
    describeScanner(other, 2, 90);
    bound.page.setSensor(&other);
    QCOMPARE(bound.model().rowCount(), 3);
    QCOMPARE(bound.page.sensor(), &other);
}

void AreaEditionWidgetTest::badSensorInformationIsBounded_data()
{
    QTest::addColumn<QString>("maxAreas");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("rows");
    QTest::newRow("missing") << QString() << QString() << 1;
    QTest::newRow("zero") << "0"
                          << "0" << 1;
    QTest::newRow("negative") << "-4"
                              << "-20000" << 1;
    QTest::newRow("areas beyond the budget") << "100000" << QString() << 177;
    QTest::newRow("ranges beyond a kilometre") << "2"
                                               << "2147483647" << 3;
}

void AreaEditionWidgetTest::badSensorInformationIsBounded()
{
    QFETCH(QString, maxAreas);
    QFETCH(QString, range);
    QFETCH(int, rows);
    SafetySensor sensor;
    LnxInformation *info = sensor.information();
    if (!maxAreas.isNull())
        info->setValue(QStringLiteral("max_areas"), maxAreas);
    if (!range.isNull()) {
        for (const char *key : {"min_range", "max_range", "area_max_range"})
            info->setValue(QLatin1String(key), range);
        info->setValue(QStringLiteral("range_resolution"), QStringLiteral("1000"));
    }
    AreaEditionWidget page;
    page.setSensor(&sensor);
    QCOMPARE(page.areaTableModel()->rowCount(), rows);
    PlotAreaForm *plot = page.plotView();
    QVERIFY(plot->plotFrame()->sensorMaxRange() >= 0);
    QVERIFY(plot->plotFrame()->areaMinRange() >= 0);
    page.measurementReady(scanOf(QVector<int>(1081, 3000)));
    page.onPlotViewMouseMoved(QPointF(100, 100), QPointF(100, 100));
    QVERIFY(plot->plotFrame()->sensorMaxRange() <= 1000000);
}

void AreaEditionWidgetTest::activeAreaIsClamped_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shown");
    QTest::newRow("-5") << -5 << 1;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("300") << 300 << 176;
    QTest::newRow("INT_MAX") << INT_MAX << 176;
}

void AreaEditionWidgetTest::activeAreaIsClamped()
{
    QFETCH(int, count);
    QFETCH(int, shown);
    BoundPage bound;
    bound.page.setActiveArea(count);
    QCOMPARE(bound.page.activeAreasBox()->value(), shown);
    QCOMPARE(bound.model().rowCount(), shown + 1);
    QCOMPARE(bound.page.areaCount(), shown);
}

void AreaEditionWidgetTest::budgetCutsAreasAndCountsTheMaximum_data()
{
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("keptProtections");
    QTest::addColumn<int>("keptWarnings");
    QTest::addColumn<int>("keptMuting");
    QTest::addColumn<QString>("maximum");
    // Eight areas of one region each and muting off: every area counts one
    // region less, so the budget's 176 stays.
    QTest::newRow("no extra regions") << false << 1 << 0 << 1 << 0 << 0 << "Max: 176";
    // Area 1 cut to 5 + 4: it uses 8 of the budget beyond the others.
    QTest::newRow("cut to five and four") << false << 7 << 6 << 5 << 4 << 0 << "Max: 168";
    QTest::newRow("muting cut with the protections") << true << 7 << 0 << 5 << 0 << 5 << "";
}

void AreaEditionWidgetTest::budgetCutsAreasAndCountsTheMaximum()
{
    QFETCH(bool, muting);
    QFETCH(int, protections);
    QFETCH(int, warnings);
    QFETCH(int, keptProtections);
    QFETCH(int, keptWarnings);
    QFETCH(int, keptMuting);
    QFETCH(QString, maximum);
    BoundPage bound;
    bound.page.setMutingEnabled(muting);
    const QSharedPointer<AreaObject> area = bound.area(1);
    area->setProtectionCount(protections);
    area->setWarningCount(warnings);
    // The model announces the change and the page keeps the budget.
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), keptProtections);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), keptWarnings);
    QCOMPARE(area->regionCount(RegionType::MutingRegion), keptMuting);
    QCOMPARE(bound.page.maxProtectionCount(), keptProtections);
    QCOMPARE(bound.page.maxWarningCount(), keptWarnings);
    const int total = [&] {
        int sum = 0;
        for (int row = 1; row < bound.model().rowCount(); ++row)
            sum += bound.area(row)->regionCount(-1);
        return sum;
    }();
    QCOMPARE(bound.page.regionPanel()->restRegions(), 176 - total);
    if (!maximum.isEmpty())
        QCOMPARE(bound.page.activeAreasUpperText(), maximum);
    QVERIFY(bound.page.activeAreasBox()->maximum() <= 176);
}

void AreaEditionWidgetTest::overflowingAreasEndWithinTheBudget()
{
    // Twenty areas filled one after the other with 5 protections, their
    // muting regions and 4 warnings: 14 regions each, 280 in all. Each
    // overflow lowers the count of active areas, which removes rows and
    // asks the budget again, until it holds.
    BoundPage bound(20);
    bound.page.setMutingEnabled(true);
    bound.page.setActiveArea(20);
    // Filling an area may remove later rows: an area held here outlives its
    // row.
    for (int row = 1; row <= 20 && row < bound.model().rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = bound.area(row);
        area->setProtectionCount(5);
        area->setWarningCount(4);
    }
    QSpinBox *count = bound.page.activeAreasBox();
    QVERIFY(count->value() < 20);
    QCOMPARE(bound.model().rowCount(), count->value() + 1);
    int total = 0;
    for (int row = 1; row < bound.model().rowCount(); ++row)
        total += bound.area(row)->regionCount(-1);
    QVERIFY2(total <= 176, qPrintable(QString::number(total)));
    QVERIFY(count->maximum() >= count->value());
    QCOMPARE(bound.page.activeAreasUpperText(), QStringLiteral("Max: %1").arg(count->maximum()));
}

void AreaEditionWidgetTest::cursorReadout_data()
{
    QTest::addColumn<QPointF>("raw");
    QTest::addColumn<QPointF>("fix");
    QTest::addColumn<bool>("geometry");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("radius");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("step");
    QTest::newRow("at the scanner")
        << QPointF(0, 0) << QPointF(0, 0) << false << 0 << 0 << 0 << 90.0 << -1;
    // Only X and Y snap to the scanner; the direction is the point's own.
    QTest::newRow("within 1e-12 of it")
        << QPointF(1e-13, -1e-13) << QPointF(0, 0) << false << 0 << 0 << 0 << 45.0 << -1;
    // X = -y, Y = x; halves go up: -2.5 shows -2, 2.5 shows 3.
    QTest::newRow("halves up") << QPointF(2.5, 2.5) << QPointF(2.5, 2.5) << false << -2 << 3 << 4
                               << 135.0 << -1;
    QTest::newRow("straight ahead")
        << QPointF(1000, 0) << QPointF(1000, 0) << true << 0 << 1000 << 1000 << 90.0 << 541;
    QTest::newRow("left, angle 180")
        << QPointF(0, 2000) << QPointF(0, 2000) << true << -2000 << 0 << 2000 << 180.0 << 901;
    QTest::newRow("behind to the right wraps below zero")
        << QPointF(-1000, -1000) << QPointF(-1000, -1000) << true << 1000 << -1000 << 1414 << -45.0
        << 1;
    // 30.1 degrees shows as the nearest quarter.
    QTest::newRow("quarter degrees") << QPointF(1000 * std::cos(qDegreesToRadians(59.9)),
                                                -1000 * std::sin(qDegreesToRadians(59.9)))
                                     << QPointF(0, 0) << false << 865 << 502 << 1000 << 30.0 << -1;
}

void AreaEditionWidgetTest::cursorReadout()
{
    QFETCH(QPointF, raw);
    QFETCH(QPointF, fix);
    QFETCH(bool, geometry);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, radius);
    QFETCH(double, angle);
    QFETCH(int, step);
    const ScanGeometry scan(540, 1440, 0, 1080);
    const AreaCursorReadout readout = AreaCursorReadout::at(raw, fix, geometry ? &scan : nullptr);
    QCOMPARE(readout.x, x);
    QCOMPARE(readout.y, y);
    QCOMPARE(readout.radius, radius);
    QCOMPARE(readout.angle, angle);
    QCOMPARE(readout.step, step);
}

void AreaEditionWidgetTest::cursorLabels()
{
    BoundPage bound;
    bound.page.plotView();
    bound.page.onPlotViewMouseMoved(QPointF(1000.4, 2.5), QPointF(1000.4, 2.5));
    QCOMPARE(bound.plotLabel("x_mm"), QStringLiteral("X : -2[mm]"));
    QCOMPARE(bound.plotLabel("y_mm"), QStringLiteral("Y : 1000[mm]"));
    QCOMPARE(bound.plotLabel("radius_mm"), QStringLiteral("Radius : 1000[mm]"));
    QCOMPARE(bound.plotLabel("angle_deg"), QStringLiteral("Angle : 90.25[deg]"));
    QCOMPARE(bound.plotLabel("step"), QStringLiteral("Step : 541"));
    // The plot's own mouse signal reaches the read-out.
    emit bound.page.plotView()->plotMouseMoved(QPointF(0, 0), QPointF(0, 0));
    QCOMPARE(bound.plotLabel("radius_mm"), QStringLiteral("Radius : 0[mm]"));

    // Without a scanner there is no step.
    AreaEditionWidget unbound;
    unbound.plotView();
    unbound.onPlotViewMouseMoved(QPointF(1000, 0), QPointF(1000, 0));
    QCOMPARE(unbound.plotView()->findChild<QLabel *>(QStringLiteral("step"))->text(),
             QStringLiteral("Step : -1"));
}

void AreaEditionWidgetTest::referenceMonitoringSelectsOnce()
{
    BoundPage bound;
    AreaTableView *strip = bound.page.areaSelector();
    bound.page.enterAreaEdition();
    QCOMPARE(currentAreaIndex(strip), 1);
    QSignalSpy selections(strip, &AreaTableView::currentSelectionChanged);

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

void AreaEditionWidgetTest::undoIsIgnoredWhileTeaching()
{
    BoundPage bound;
    bound.page.enterAreaEdition();
    const QString before = bound.area(1)->content();
    bound.area(1)->setWarningCount(1);
    const QString after = bound.area(1)->content();
    QVERIFY(before != after);
    QVERIFY(bound.page.undoAction()->isEnabled());

    PlotAreaForm *plot = bound.page.plotView();
    bound.page.setTeachingEnabled(true);
    plot->setTeachingButtonClicked(true);
    QVERIFY(plot->isTeachingChecked());
    bound.page.undo();
    emit plot->undoTriggered();
    QCOMPARE(bound.area(1)->content(), after);

    plot->setTeachingButtonClicked(false);
    emit plot->undoTriggered();
    QCOMPARE(bound.area(1)->content(), before);
    bound.page.redo();
    QCOMPARE(bound.area(1)->content(), after);
}

void AreaEditionWidgetTest::languageChangeSelectsTheFirstAreaAgain()
{
    BoundPage bound;
    AreaTableView *strip = bound.page.areaSelector();
    bound.page.enterAreaEdition();
    strip->setCurrentSelectedIndex(3);
    bound.page.enterAreaEdition();
    QCOMPARE(currentAreaIndex(strip), 3);
    QCOMPARE(bound.page.regionPanel()->area(), bound.area(3));

    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&bound.page, &change);
    QCOMPARE(bound.page.currentRow(), -1);
    bound.page.enterAreaEdition();
    QCOMPARE(currentAreaIndex(strip), 1);
    QCOMPARE(bound.page.regionPanel()->area(), bound.area(1));
}

void AreaEditionWidgetTest::wizardClearOrderEmptiesALockedPage()
{
    BoundPage bound;
    bound.page.setMutingEnabled(true);
    bound.page.setActiveArea(5);
    bound.page.enterAreaEdition();
    bound.area(1)->setWarningCount(2);
    bound.area(4)->setComment(QStringLiteral("Dock4"));
    bound.page.setEditable(false);
    QVERIFY(!bound.page.deleteAllAction()->isEnabled());

    bound.page.setMutingEnabled(false);
    bound.page.setActiveArea(1);
    bound.page.deleteArea();
    bound.page.deleteAllArea();

    QVERIFY(!bound.page.isMutingEnabled());
    QCOMPARE(bound.model().rowCount(), 2);
    QCOMPARE(bound.page.areaComments(), QStringList{QString()});
    QVERIFY(bound.model().isAreaDefault(1));
    QCOMPARE(bound.area(1)->regionCount(RegionType::WarningRegion), 0);
}

void AreaEditionWidgetTest::exchangeBoxes_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    const int critical = QMessageBox::Critical;
    const int warning = QMessageBox::Warning;
    QTest::newRow("export failed") << 0 << 0 << critical << "XML file could not be exported.";
    QTest::newRow("imported") << 1 << 0 << int(QMessageBox::Information)
                              << "XML file is imported successfully.\nPlease verify imported "
                                 "data before proceeding.";
    QTest::newRow("import failed") << 2 << 0 << critical << "XML file could not be imported.";
    QTest::newRow("not found") << 3 << 0 << critical << "The file could not be found.";
    QTest::newRow("exported") << 4 << 0 << -1 << QString();
    QTest::newRow("unsupported, lines 4 1 8 2")
        << 5 << 15 << warning
        << "The connected sensor does not support the current setting.\nRefer to user's manual "
           "for detail.\n  - Unsupported characters from the area comment is removed.\n  - Scan "
           "skip count function is disabled.\n  - Unsupported scan skip count is reset to "
           "default.\n  - Unsupported response time is reset to the nearest value.";
    QTest::newRow("unsupported 0") << 5 << 0 << -1 << QString();
    QTest::newRow("errors 5: format alone")
        << 6 << 5 << critical << "XML file format is not supported.";
    QTest::newRow("errors 3: lines 1 2")
        << 6 << 3 << warning
        << "XML file could not be imported.\nPlease check the content of the file.\n  - Active "
           "area count is invalid.\n  - Area configuration is invalid.";
    QTest::newRow("errors 0") << 6 << 0 << -1 << QString();
}

void AreaEditionWidgetTest::exchangeBoxes()
{
    QFETCH(int, signal);
    QFETCH(int, errors);
    QFETCH(int, icon);
    QFETCH(QString, text);
    ScriptedPrompts prompts;
    AreaEditionWidget page;
    AreaSelectorActionMenu *menu = page.exchangeMenu();
    switch (signal) {
    case 0:
        emit menu->xmlFileExportFailed();
        break;
    case 1:
        emit menu->xmlFileImported();
        break;
    case 2:
        emit menu->xmlFileImportFailed();
        break;
    case 3:
        emit menu->xmlFileNotFound();
        break;
    case 4:
        emit menu->xmlFileExported();
        break;
    case 5:
        emit menu->currentAreasUnsupported(AreaUnsupportErrors(errors));
        break;
    default:
        emit menu->xmlFileImportErrors(ImportFailErrors(errors));
        break;
    }
    if (icon < 0) {
        QVERIFY(prompts.calls.isEmpty());
        return;
    }
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(int(prompts.calls.first().icon), icon);
    QCOMPARE(prompts.calls.first().text, text);
    QCOMPARE(prompts.calls.first().title, QCoreApplication::applicationName());
}

void AreaEditionWidgetTest::importedAreasChangeOnlyTheirRows()
{
    BoundPage bound(4);
    const QStringList before = [&] {
        QStringList texts;
        for (const QSharedPointer<AreaObject> &area : bound.page.localAreas())
            texts << area->content();
        return texts;
    }();
    // The list the importer hands over: rows 0 and 2 as they are, row 1
    // with a comment; rows 3 and 4 have no element.
    RegionFactory factory;
    QVector<QSharedPointer<AreaObject>> imported;
    for (int row = 0; row < 3; ++row) {
        auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
        area->setId(row);
        area->setContent(before.at(row));
        imported << area;
    }
    imported[1]->setComment(QStringLiteral("Imported1"));
    QSignalSpy rowTwo(bound.area(2).data(), &AreaObject::areaChanged);
    bound.page.loadImportedAreas(imported);

    QCOMPARE(bound.area(1)->comment(), QStringLiteral("Imported1"));
    QCOMPARE(rowTwo.count(), 0);
    for (int row : {0, 2, 3, 4})
        QCOMPARE(bound.area(row)->content(), before.at(row));
    // A longer list than the rows changes no row beyond them.
    imported << imported << imported;
    bound.page.loadImportedAreas(imported);
    QCOMPARE(bound.model().rowCount(), 5);
}

void AreaEditionWidgetTest::areasContentSurvivesThePagesEnd_data()
{
    QTest::addColumn<int>("pumps");
    QTest::addColumn<bool>("survives");
    QTest::newRow("gone at the first pump") << 0 << false;
    QTest::newRow("gone at the second pump") << 1 << false;
    QTest::newRow("gone at the third pump") << 2 << false;
    QTest::newRow("still there") << 50 << true;
}

void AreaEditionWidgetTest::areasContentSurvivesThePagesEnd()
{
    QFETCH(int, pumps);
    QFETCH(bool, survives);
    auto bound = std::make_unique<BoundPage>(3);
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
    QPointer<AreaEditionWidget> page(&bound->page);
    const QSharedPointer<AreaTableModel> model = bound->page.areaTableModel();
    page->setAreasContent(text);
    QCOMPARE(!page.isNull(), survives);
    if (survives) {
        QCOMPARE(model->localArea(2)->comment(), QStringLiteral("Kept2"));
        QCOMPARE(model->remoteArea(2)->comment(), QStringLiteral("Kept2"));
        QVERIFY(!model->canUndo(2));
    }
    QTRY_VERIFY(!bound);
}

void AreaEditionWidgetTest::liveScansDrawTheOverlay_data()
{
    QTest::addColumn<SafetyLogData>("log");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("a whole scan") << scanOf(QVector<int>(1081, 3000)) << true;
    QTest::newRow("flagged") << scanOf(QVector<int>(1081, 3000), true) << false;
    QTest::newRow("empty") << scanOf({}) << false;
    QTest::newRow("short") << scanOf(QVector<int>(5, 3000)) << true;
    QTest::newRow("too long") << scanOf(QVector<int>(5000, 3000)) << true;
}

void AreaEditionWidgetTest::liveScansDrawTheOverlay()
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
    QCOMPARE(!ranges->path().boundingRect().isEmpty(), drawn);
    bound.page.clearMeasurements();
    QVERIFY(rangesItem(bound.page)->path().boundingRect().isEmpty());
}

void AreaEditionWidgetTest::editableFollowsTheLaserOffArea()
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

    bound.model().setNoLaserAreaNumber(1);
    bound.page.setEditable(true);
    QVERIFY(!bound.page.regionPanel()->isEnabled());
    bound.page.areaSelector()->setCurrentSelectedIndex(2);
    QVERIFY(bound.page.regionPanel()->isEnabled());
    QVERIFY(plot->drawFrame()->isEnabled());
}

void AreaEditionWidgetTest::screenshotOfThePage()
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
    QVector<int> scan(1081, 4200);
    std::fill(scan.begin() + 450, scan.begin() + 520, 2500);
    bound.page.measurementReady(scanOf(scan));
    bound.page.onPlotViewMouseMoved(QPointF(1500, -800), QPointF(1500, -800));
    QVERIFY(QTest::qWaitForWindowExposed(&bound.page));
    for (QAction *action : bound.page.findChild<QToolBar *>()->actions())
        QVERIFY(!action->icon().pixmap(32).isNull());
    const QImage image = bound.page.grab().toImage();
    QCOMPARE(image.size(), QSize(1280, 900));
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/area-page.png");
    QVERIFY(image.save(path));
    // Three panes side by side: strip, panel, plot.
    AreaTableView *strip = bound.page.areaSelector();
    AreaView *panel = bound.page.regionPanel();
    PlotAreaForm *plot = bound.page.plotView();
    const int stripRight = strip->mapTo(&bound.page, QPoint(strip->width(), 0)).x();
    const int panelLeft = panel->mapTo(&bound.page, QPoint(0, 0)).x();
    const int panelRight = panel->mapTo(&bound.page, QPoint(panel->width(), 0)).x();
    const int plotLeft = plot->mapTo(&bound.page, QPoint(0, 0)).x();
    QVERIFY(stripRight <= panelLeft);
    QVERIFY(panelRight <= plotLeft);
    QVERIFY(plot->width() >= 500);
    QCOMPARE(panel->toolBox()->count(), 3);
}

QTEST_MAIN(AreaEditionWidgetTest)
#include "tst_areaeditionwidget.moc"
