/*
 * Drives the area page from outside, through its setters, a sensor and its menu's signals, and
 * reads the results from the table model, the plot and the spin box. The page builds its views
 * late, when it is shown or asked for its plot, so some tests set values first and look at the
 * views afterwards. The budget tests change areas directly in the model and rely on the page to
 * react at once, cutting regions or removing rows. Message boxes are caught by scripted prompts,
 * which let their icon, text and title be compared.
 */
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areaselectoractionmenu.h"
#include "areatablemodel.h"
#include "areaview.h"
#include "lnxinformation.h"
#include "plotareaform.h"
#include "plotframe.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "support_areapage.h"
#include "support_scanner.h"
#include "testprogram.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <climits>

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
    void cursorLabels();
    void exchangeBoxes_data();
    void exchangeBoxes();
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
    // The first widget added becomes the current one. The plain widget takes that place, so
    // showing the stack leaves the page hidden and without views.
    stack.addWidget(new QWidget);
    stack.addWidget(hidden);
    stack.show();
    QVERIFY(!hidden->hasViews());
    // Becoming the current widget of a visible stack shows the page, and that builds its views.
    stack.setCurrentWidget(hidden);
    QVERIFY(hidden->hasViews());
    QVERIFY(hidden->findChild<PlotAreaForm *>(QStringLiteral("plotView"))->isVisible());
    QVERIFY(hidden->findChild<QSpinBox *>(QStringLiteral("activeAreas"))->isVisible());
}

void AreaEditionWidgetTest::settingsGivenEarlyReachTheBuiltPlot()
{
    BoundPage bound;
    AreaEditionWidget &page = bound.page;
    // Set up before the first setter, so that a signal sent by a setter or during the building of
    // the views would be counted.
    QSignalSpy zooms(&page, &AreaEditionWidget::zoomLevelChanged);
    page.setZoomLevel(120);
    page.setSensorRotation(30.0);
    page.setSensorFlipped(true);
    page.setWarningRange(15000.7);
    page.setTeachingEnabled(true);
    // The setters must store their values without building the views, and the getters must answer
    // from what is stored.
    QVERIFY(!page.hasViews());
    QCOMPARE(page.zoomLevel(), 120);
    QCOMPARE(page.sensorRotation(), 30.0);

    // The first request for the plot builds the views, which then have to take over the stored
    // values.
    PlotAreaForm *plot = page.plotView();
    QVERIFY(plot);
    QCOMPARE(plot->zoomLevel(), 120);
    QCOMPARE(plot->sensorRotation(), 30.0);
    QVERIFY(plot->isSensorFlipped());
    // The fraction is cut, not rounded: 15000.7 gives 15000. The warning range replaces the
    // sensor's 30000 here, while the area range below stays at the scanner's 20000.
    QCOMPARE(plot->plotFrame()->sensorMaxRange(), 15000.0);
    QCOMPARE(plot->plotFrame()->areaMaxRange(), 20000.0);
    QCOMPARE(plot->plotFrame()->areaMinRange(), 90.0);
    auto *teaching = plot->findChild<QToolButton *>(QStringLiteral("teachingButton"));
    QVERIFY(teaching && teaching->isEnabled());
    // The page's own settings do not come back as news.
    QCOMPARE(zooms.count(), 0);
    // Rotation and flip also reach the table model, not just the plot.
    QCOMPARE(bound.model().rotationOffset(), 30.0);
    QVERIFY(bound.model().isMirrored());
}

void AreaEditionWidgetTest::bindingGivesRowsRangesAndGeometry()
{
    BoundPage bound(12);
    // Twelve areas and the reference area in row 0 make 13 rows, while areaCount() leaves the
    // reference area out.
    QCOMPARE(bound.model().rowCount(), 13);
    QCOMPARE(bound.page.areaCount(), 12);
    QVERIFY(bound.area(0)->isReferenceArea());
    QVERIFY(!bound.area(1)->isReferenceArea());
    // The model works with the range for areas, 20000, and not with the sensor's own 30000, which
    // the plot shows further down.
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
    // The count of 3 serves as a mark: a fresh binding would bring back 12 areas and 13 rows, so 4
    // rows prove that nothing was redone.
    bound.page.setSensor(&bound.sensor);
    QCOMPARE(bound.model().rowCount(), 4);
    SafetySensor other;
    describeScanner(other, 2, 90);
    bound.page.setSensor(&other);
    // The second scanner has 2 areas, which with the reference area make 3 rows.
    QCOMPARE(bound.model().rowCount(), 3);
    QCOMPARE(bound.page.sensor(), &other);
}

void AreaEditionWidgetTest::badSensorInformationIsBounded_data()
{
    QTest::addColumn<QString>("maxAreas");
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("rows");
    // A null string means that the key is not set at all, unlike "0" in the next row. Without a
    // usable area count just the reference area's row is left.
    QTest::newRow("missing") << QString() << QString() << 1;
    QTest::newRow("zero") << "0"
                          << "0" << 1;
    QTest::newRow("negative") << "-4"
                              << "-20000" << 1;
    // The count is cut to the budget's 176 areas, and the reference area makes 177 rows.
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
        // 2147483647 times 1000 does not fit in a 32-bit int. The plot's range must still end
        // between 0 and 1000000 millimetres, which is the kilometre of the row's name.
        info->setValue(QStringLiteral("range_resolution"), QStringLiteral("1000"));
    }
    AreaEditionWidget page;
    page.setSensor(&sensor);
    QCOMPARE(page.areaTableModel()->rowCount(), rows);
    PlotAreaForm *plot = page.plotView();
    QVERIFY(plot->plotFrame()->sensorMaxRange() >= 0);
    QVERIFY(plot->plotFrame()->areaMinRange() >= 0);
    // No step values were set for this sensor, so the scan and the cursor position have to be
    // handled without them. Their results are not compared; the range is checked once more after
    // both calls.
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
    // The bound is the budget of 176 and not the 8 areas the scanner is described with.
    QTest::newRow("300") << 300 << 176;
    // The row count is one more than the area count, a sum that would overflow here if it were
    // taken before the clamp.
    QTest::newRow("INT_MAX") << INT_MAX << 176;
}

void AreaEditionWidgetTest::activeAreaIsClamped()
{
    QFETCH(int, count);
    QFETCH(int, shown);
    BoundPage bound;
    bound.page.setActiveArea(count);
    // The spin box, the model's rows and areaCount() have to agree after each clamp.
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
    // Setting 7 protections with muting on also cuts the muting regions, to 5. The empty text
    // means that the maximum is not compared for this row.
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
    // Muting is chosen before the counts change, so the page already applies the right budget when
    // the model announces them.
    bound.page.setMutingEnabled(muting);
    const QSharedPointer<AreaObject> area = bound.area(1);
    area->setProtectionCount(protections);
    area->setWarningCount(warnings);
    // The model announces the change and the page keeps the budget.
    QCOMPARE(area->regionCount(RegionType::ProtectionRegion), keptProtections);
    QCOMPARE(area->regionCount(RegionType::WarningRegion), keptWarnings);
    QCOMPARE(area->regionCount(RegionType::MutingRegion), keptMuting);
    // The page reports the largest count among its areas. The other areas have one protection and
    // no warning, so area 1 decides both.
    QCOMPARE(bound.page.maxProtectionCount(), keptProtections);
    QCOMPARE(bound.page.maxWarningCount(), keptWarnings);
    // Counts the regions of all types, from row 1 on because the reference area does not use the
    // budget.
    const int total = [&] {
        int sum = 0;
        for (int row = 1; row < bound.model().rowCount(); ++row)
            sum += bound.area(row)->regionCount(-1);
        return sum;
    }();
    // This counts every region, unlike the maximum. With area 1 at 5 + 4 and seven areas of one
    // region, 16 are used and 160 remain; the 8 active areas and these 160 give the 168 of the
    // label.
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
    // Twelve full areas use 168 of the 176 regions and a thirteenth would make 182, so the twenty
    // cannot all stay.
    QVERIFY(count->value() < 20);
    // Each area taken from the count must also have lost its row, or the sum below would include
    // areas that are no longer active.
    QCOMPARE(bound.model().rowCount(), count->value() + 1);
    int total = 0;
    for (int row = 1; row < bound.model().rowCount(); ++row)
        total += bound.area(row)->regionCount(-1);
    QVERIFY2(total <= 176, qPrintable(QString::number(total)));
    QVERIFY(count->maximum() >= count->value());
    // The label has to follow the spin box's maximum through each lowering, not keep the value
    // from before the overflow.
    QCOMPARE(bound.page.activeAreasUpperText(), QStringLiteral("Max: %1").arg(count->maximum()));
}

void AreaEditionWidgetTest::cursorLabels()
{
    BoundPage bound;
    // Builds the views, so the labels exist before the cursor moves.
    bound.page.plotView();
    // The plot's first coordinate is shown as Y and the second, negated, as X: 2.5 becomes -2 and
    // 1000.4 becomes 1000. The point lies about 0.14 degrees off the front, which is 0.57 of a
    // 0.25 degree step and rounds to one step. That gives step 540 + 1 = 541 and the angle 90 +
    // 0.25 = 90.25.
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
    // The label is looked up on this page's own plot, so its views have to be built first as well.
    unbound.plotView();
    unbound.onPlotViewMouseMoved(QPointF(1000, 0), QPointF(1000, 0));
    QCOMPARE(unbound.plotView()->findChild<QLabel *>(QStringLiteral("step"))->text(),
             QStringLiteral("Step : -1"));
}

void AreaEditionWidgetTest::exchangeBoxes_data()
{
    // The number picks the signal in the switch of the test below. The error bits are used just by
    // signals 5 and 6, and an icon of -1 means that no box may appear.
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    // QTest checks each value against the type of its column, so the icons are passed as int.
    const int critical = QMessageBox::Critical;
    const int warning = QMessageBox::Warning;
    QTest::newRow("export failed") << 0 << 0 << critical << "XML file could not be exported.";
    QTest::newRow("imported") << 1 << 0 << int(QMessageBox::Information)
                              << "XML file is imported successfully.\nPlease verify imported "
                                 "data before proceeding.";
    QTest::newRow("import failed")
        << 2 << 0 << critical
        << "areas.xml could not be imported:\nPlease check the content of the file.";
    QTest::newRow("not found") << 3 << 0 << critical
                               << "areas.xml could not be imported:\nThe file could not be found.";
    QTest::newRow("exported") << 4 << 0 << -1 << QString();
    // 15 sets the bits 1, 2, 4 and 8. Their lines appear in the fixed order 4, 1, 8, 2 and not by
    // value.
    QTest::newRow("unsupported, lines 4 1 8 2")
        << 5 << 15 << warning
        << "areas.xml was imported with changes:\n"
           "The connected sensor does not support the current setting.\nRefer to user's manual "
           "for detail.\n  - Unsupported characters from the area comment is removed.\n  - Scan "
           "skip count function is disabled.\n  - Unsupported scan skip count is reset to "
           "default.\n  - Unsupported response time is reset to the nearest value.";
    QTest::newRow("unsupported 0") << 5 << 0 << -1 << QString();
    // 5 is 4 + 1. The format error, bit 4, hides the line for bit 1 and makes the box critical;
    // without it, as with 3 = 1 + 2 below, each bit has its line and the box is a warning.
    QTest::newRow("errors 5: format alone")
        << 6 << 5 << critical
        << "areas.xml could not be imported:\nXML file format is not supported.";
    QTest::newRow("errors 3: lines 1 2")
        << 6 << 3 << warning
        << "areas.xml could not be imported:\nPlease check the content of the file.\n  - Active "
           "area count is invalid.\n  - Area configuration is invalid.";
    // The signal is still sent, but without any bit set there is nothing to tell and no box
    // appears.
    QTest::newRow("errors 0") << 6 << 0 << -1 << QString();
}

void AreaEditionWidgetTest::exchangeBoxes()
{
    QFETCH(int, signal);
    QFETCH(int, errors);
    QFETCH(int, icon);
    QFETCH(QString, text);
    // Has to exist before the signal is sent, as it collects the boxes that the page opens in
    // answer.
    ScriptedPrompts prompts;
    // The page has no sensor and is not shown, so the boxes must work without its views.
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
        emit menu->xmlFileImportFailed(QStringLiteral("areas.xml"));
        break;
    case 3:
        emit menu->xmlFileNotFound(QStringLiteral("areas.xml"));
        break;
    case 4:
        emit menu->xmlFileExported();
        break;
    case 5:
        emit menu->currentAreasUnsupported(QStringLiteral("areas.xml"),
                                           AreaUnsupportErrors(errors));
        break;
    // Signal 6, the last one in the table.
    default:
        emit menu->xmlFileImportErrors(QStringLiteral("areas.xml"), ImportFailErrors(errors));
        break;
    }
    // Ends the test here, because the checks below read the first call and there is none.
    if (icon < 0) {
        QVERIFY(prompts.calls.isEmpty());
        return;
    }
    // One signal gives one box, however many error lines it lists.
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(int(prompts.calls.first().icon), icon);
    QCOMPARE(prompts.calls.first().text, text);
    QCOMPARE(prompts.calls.first().title, QCoreApplication::applicationName());
}

ZW_TEST_MAIN(AreaEditionWidgetTest)
#include "tst_areaeditionwidget.moc"
