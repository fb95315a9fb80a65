/*
 * Tests the area page of the report: its table rows, the regions drawn on its canvas, the muting
 * note, the encoder and static input tables and the browsing between areas. Most cases use a page
 * fed in a fixed order, ending with the reset that makes the area list take effect. The page
 * builds its content on first use and holds calls until then, so asking for a part, showing the
 * page or browsing is what sets the work going. Index 0 is the reference monitoring area and
 * numbered areas start at index 1.
 */
#include "areaactionmenu.h"
#include "areaobject.h"
#include "areareportcontent.h"
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "areatableview.h"
#include "areaview.h"
#include "mutingsetting.h"
#include "plotframe.h"
#include "regionplotitems.h"
#include "regionview.h"
#include "reporttableencoderinputmodel.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scene.h"
#include "sourceconfiguration.h"
#include "support_reporttexts.h"
#include "support_scangeometry.h"
#include "testprogram.h"

#include <QGraphicsPathItem>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

// Regions with an on- and an off-delay, 9 and 2 unless set, described as a
// profile describes them (the area view builds their editors).
QJsonObject delayParameters()
{
    // The defaults are codes, not times: 9 stands for 290 ms and 2 for 80 ms, which is where the
    // expected "ON: 290, OFF: 80" comes from.
    return QJsonDocument::fromJson(R"({
        "condition": "function (scanSkipCount, extra) { return 0; }",
        "params": [{"id": 0, "model": [
            {"name": "OnDelay", "widget_type": "combobox", "default_value": 9,
             "values": [{"value": 2, "title": "80 ms"}, {"value": 9, "title": "290 ms"}]},
            {"name": "OffDelay", "widget_type": "combobox", "default_value": 2,
             "values": [{"value": 2, "title": "80 ms"}, {"value": 9, "title": "290 ms"}]}]}]})")
        .object();
}

// The page fed as the hosts feed it, from the test configuration.
struct FedPage
{
    // The page is declared last and so destroyed first, while the sensor and configuration it was
    // given still exist.
    SourceConfiguration source;
    SafetySensor sensor;
    AreaReportWidget page;

    // Region parameters and settings go in before the areas, and the reset comes last because a
    // new area list is not shown without it. With the content not yet built, these calls are held
    // and run on first use.
    explicit FedPage(bool referenceMonitor, bool encoderInput = true)
    {
        describeScanner(sensor);
        page.setSensor(&sensor);
        page.setRegionParametersModel(delayParameters());
        SafetyData::SafetySensorSettings *settings = source.settings();
        page.setMutingSettings(settings->mutingSettings());
        page.setReferenceMonitor(referenceMonitor);
        page.setEncoderInput(encoderInput);
        page.setEncoderPatterns(settings->encoderInputSetting()->patterns());
        page.setAllAreas(source.areas());
        page.resetAreaSelection();
    }
};

QGraphicsScene *canvasScene(PlotAreaForm *plot)
{
    return plot->plotFrame()->scene();
}

// The regions the area view draws on the page's canvas: one outline per
// editor bound to the canvas whose outline is in the canvas's scene.
int drawnRegions(const AreaReportWidget &page)
{
    int drawn = 0;
    // The walk ends at the first index without an editor.
    for (int i = 0; RegionView *editor = page.areaView()->editor(i, 0); ++i) {
        // Editors bound to another canvas, or without plot items yet, do not count as drawn.
        if (editor->plotAreaForm() != page.plot() || !editor->plotItems())
            continue;
        // An outline in the right scene may still be empty, so its bounding rectangle is checked
        // as well.
        const QGraphicsItem *outline = editor->plotItems()->outline();
        if (outline && outline->scene() == canvasScene(page.plot())
            && !outline->boundingRect().isEmpty())
            ++drawn;
    }
    return drawn;
}

QStringList keys(const AreaReportWidget &page)
{
    return tableKeys(*page.areaTable());
}

QStringList values(const AreaReportWidget &page)
{
    return tableValues(*page.areaTable());
}

} // namespace

class TestAreaReport : public QObject
{
    Q_OBJECT

private slots:
    void delayTimes_data();
    void delayTimes();
    void commentLines_data();
    void commentLines();
    void patternScan();
    void mutingNoteText();
    void placeholderRows();
    void referenceMonitoringOff();
    void referenceMonitoringOn();
    void numberedAreaRows();
    void encoderInputOff();
    void encoderBandSelectsArea();
    void allAreasShownAfterBrowsing();
    void noEnabledArea();
    void newListShownAfterReset();
    void indexesWithoutArea();
    void manyAreas();
    void contentBuiltOnFirstUse_data();
    void contentBuiltOnFirstUse();
    void hiddenPageRunsLatestCallsWhenShown();
    void screenshot();
};

// The time is 20 ms plus 30 ms for each code step, so 2 gives 80 and 9 gives 290. A negative code
// is treated like 0 and gives 20.
void TestAreaReport::delayTimes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("time");
    QTest::newRow("-1") << -1 << 20;
    QTest::newRow("0") << 0 << 20;
    QTest::newRow("1") << 1 << 50;
    QTest::newRow("2") << 2 << 80;
    QTest::newRow("9") << 9 << 290;
}

void TestAreaReport::delayTimes()
{
    QFETCH(int, code);
    QFETCH(int, time);
    QCOMPARE(AreaReportContent::delayTime(code), time);
}

// A break goes in after each 15 characters, but not at the very end: 30 characters give two lines
// with no trailing break, and 31 give a third line of one character.
void TestAreaReport::commentLines_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("15") << QString(15, 'a') << QString(15, 'a');
    QTest::newRow("16") << QString(16, 'a') << QString(15, 'a') + "\na";
    QTest::newRow("31") << QString(31, 'b') << QString(15, 'b') + "\n" + QString(15, 'b') + "\nb";
    QTest::newRow("30") << QString(30, 'c') << QString(15, 'c') + "\n" + QString(15, 'c');
}

void TestAreaReport::commentLines()
{
    QFETCH(QString, comment);
    QFETCH(QString, shown);
    QCOMPARE(AreaReportContent::wrapComment(comment), shown);
}

// Stored areas count from 0 while the scan takes the page's index, so index 2 finds the patterns
// that store area 1.
void TestAreaReport::patternScan()
{
    QVector<EncoderPatternSetting> patterns(4);
    patterns[0].setType(StaticInput);
    patterns[0].setStaticArea(1);
    patterns[1].setType(EncoderInput);
    patterns[1].setSpeeds(
        {EncoderSpeedArgs(-100, 0, 1), EncoderSpeedArgs(0, 50, 3), EncoderSpeedArgs(50, 90, 1)});
    patterns[2].setType(EncoderInput);
    patterns[2].setSpeeds({EncoderSpeedArgs(-9, 9, 4)});
    patterns[3].setType(StaticInput);
    patterns[3].setStaticArea(1);

    AreaReportContent::PatternUse use = AreaReportContent::patternUse(patterns, 2);
    QCOMPARE(use.staticPatterns, (QList<int>{0, 3}));
    QVERIFY(use.anyBand);
    const qint32 none = AreaReportContent::NoBandVelocity;
    // The last number is now the pattern's index, not an area. Pattern 1 has two matching bands
    // and gets two entries; patterns 0, 2 and 3 have none and get one placeholder each, five
    // entries in all.
    QCOMPARE(use.bands, (QVector<EncoderSpeedArgs>{
                            EncoderSpeedArgs(none, none, 0), EncoderSpeedArgs(-100, 0, 1),
                            EncoderSpeedArgs(50, 90, 1), EncoderSpeedArgs(none, none, 2),
                            EncoderSpeedArgs(none, none, 3)}));
    // An index without an area is scanned too.
    use = AreaReportContent::patternUse(patterns, -1);
    QVERIFY(use.staticPatterns.isEmpty());
    QVERIFY(!use.anyBand);
    // Nothing matches, so each of the four patterns is left with its placeholder.
    QCOMPARE(use.bands.size(), 4);
}

void TestAreaReport::mutingNoteText()
{
    const QVector<bool> muting{true, false, false, true, false};
    const QList<int> unmuted = AreaReportContent::unmutedProtections(muting, 5);
    // Indexes count from 0 and the note from 1, with neighbours joined into a range: 1, 2 and 4
    // become "Protection2-3, 5".
    QCOMPARE(unmuted, (QList<int>{1, 2, 4}));
    QCOMPARE(AreaReportContent::mutingNote(unmuted),
             QStringLiteral(" Not used muting: Protection2-3, 5"));
    // Without any muting on, or past the records, nothing is noted.
    QVERIFY(AreaReportContent::unmutedProtections({false, false}, 2).isEmpty());
    // Only the first of the four protections has a record, and it is muted. The other three are
    // past the records and are left out.
    QCOMPARE(AreaReportContent::unmutedProtections({true}, 4), QList<int>{});
}

// A page that has been given nothing still shows a complete layout, with area number 1 and default
// response times.
void TestAreaReport::placeholderRows()
{
    AreaReportWidget page;
    QCOMPARE(keys(page), (QStringList{"Area number", "Area comment", "Scan skip count",
                                      "Protection 1 response time [ms]"}));
    QCOMPARE(values(page), (QStringList{"1", "", "0", "ON: 290, OFF: 80"}));
    // The extra row is the table's heading, so the first pattern is in row 1.
    QCOMPARE(page.staticInputTable()->tableModel()->rowCount(),
             AreaReportWidget::StaticPatternRows + 1);
    QCOMPARE(tableKeys(*page.staticInputTable()).at(1), QStringLiteral(" 1"));
    QCOMPARE(tableValues(*page.staticInputTable()).last(), QStringLiteral("No Use"));
    QCOMPARE(page.staticInputBox()->title(), QStringLiteral("Static input"));
    QCOMPARE(page.encoderInputBox()->title(), QStringLiteral("Encoder input"));
}

// With reference monitoring off, index 0 is hidden in the strip and disabled in the model. The
// selection therefore starts at index 1, and there is nothing to go back to.
void TestAreaReport::referenceMonitoringOff()
{
    FedPage fed(false);
    AreaReportWidget &page = fed.page;
    QVERIFY(page.areaStrip()->isItemHidden(0));
    QVERIFY(!page.areaModel()->isAreaEnabled(0));
    QCOMPARE(page.currentAreaIndex(), 1);
    AreaView *view = page.areaView();
    // The view stays hidden and disabled, and is there to draw its area on the page's canvas.
    QVERIFY(view->isHidden());
    QVERIFY(!view->isEnabled());
    QCOMPARE(view->plotter(), page.plot());
    QCOMPARE(view->area(), page.areaModel()->localArea(1));
    QVERIFY(!view->backgroundArea());
    // Area 1 has two protection regions and a warning region.
    QCOMPARE(drawnRegions(page), 3);
    QVERIFY(!page.backButton()->isEnabled());
    QVERIFY(page.nextButton()->isEnabled());
    QCOMPARE(values(page).at(0), QStringLiteral("1"));
}

// With reference monitoring on, the page starts at index 0, which has its own two rows instead of
// the numbered area's rows and shows no muting note.
void TestAreaReport::referenceMonitoringOn()
{
    FedPage fed(true);
    AreaReportWidget &page = fed.page;
    QCOMPARE(page.currentAreaIndex(), 0);
    QCOMPARE(keys(page), (QStringList{"Tolerance", "Response time"}));
    QCOMPARE(values(page), (QStringList{"100 [mm]", "Off response time"}));
    AreaView *view = page.areaView();
    QCOMPARE(view->backgroundArea(), page.areaModel()->localArea(0).data());
    QGraphicsPathItem *background = view->backgroundPathItem();
    // Ends the test if there is no background item, before the lines below dereference it.
    QVERIFY(background);
    QVERIFY(background->isVisible());
    QCOMPARE(background->scene(), canvasScene(page.plot()));
    // The view draws the background area by its first region.
    QCOMPARE(background->path(), page.areaModel()->localArea(0)->regionAt(0)->path());
    QVERIFY(page.mutingNote()->isHidden());
}

// The rows after the first three follow the regions of the area shown: area 1 has two protections
// and one warning, area 2 one protection and two warnings.
void TestAreaReport::numberedAreaRows()
{
    FedPage fed(false);
    AreaReportWidget &page = fed.page;
    page.show();
    page.updateArea(1);
    QCOMPARE(keys(page),
             (QStringList{"Area number", "Area comment", "Scan skip count",
                          "Protection 1 response time [ms]", "Protection 2 response time [ms]",
                          "Warning 1 response time [ms]"}));
    // The comment breaks after its first 15 characters, "Area 1 of the p", even in the middle of a
    // word.
    QCOMPARE(values(page).mid(0, 2), (QStringList{"1", "Area 1 of the p\nress"}));
    // The parameters' on-delay 9 and off-delay 2.
    QCOMPARE(values(page).mid(3),
             (QStringList{"ON: 290, OFF: 80", "ON: 290, OFF: 80", "ON: 290, OFF: 80"}));
    // Muting is on for protection 1 only: protection 2 is noted.
    QVERIFY(page.mutingNote()->isVisibleTo(&page));
    QCOMPARE(page.mutingNote()->text(), QStringLiteral(" Not used muting: Protection2"));
    page.updateArea(2);
    QCOMPARE(keys(page).mid(3),
             (QStringList{"Protection 1 response time [ms]", "Warning 1 response time [ms]",
                          "Warning 2 response time [ms]"}));
    QVERIFY(!page.mutingNote()->isVisibleTo(&page));
}

// Switching encoder input off hides both boxes whatever the patterns say; area 2 would otherwise
// show the encoder box, as pattern 6 has a band for it.
void TestAreaReport::encoderInputOff()
{
    FedPage fed(false, false);
    fed.page.show();
    for (int index : {1, 2}) {
        fed.page.updateArea(index);
        QVERIFY(!fed.page.staticInputBox()->isVisibleTo(&fed.page));
        QVERIFY(!fed.page.encoderInputBox()->isVisibleTo(&fed.page));
    }
}

void TestAreaReport::encoderBandSelectsArea()
{
    FedPage fed(false);
    AreaReportWidget &page = fed.page;
    page.show();
    // Pattern 6's first band selects area 2; pattern 1 is a static input of
    // area 3, which this configuration does not have.
    page.updateArea(2);
    QVERIFY(page.encoderInputBox()->isVisibleTo(&page));
    QVERIFY(!page.staticInputBox()->isVisibleTo(&page));
    const ReportTableEncoderInputModel *bands = page.encoderInputTable()->encoderInputModel();
    // Patterns without a band for this area keep a placeholder entry, so pattern 6 is found at
    // index 5 and pattern 1 at index 0.
    QCOMPARE(bands->speedArgs().size(), 32);
    QCOMPARE(bands->speedArgs().at(5), EncoderSpeedArgs(-500, 100, 5));
    QCOMPARE(bands->speedArgs().at(0), EncoderSpeedArgs(AreaReportContent::NoBandVelocity,
                                                        AreaReportContent::NoBandVelocity, 0));
    // The input tables follow the index even though no area exists there. Skipping the heading
    // row, the next two rows are patterns 1 and 2.
    page.updateArea(3);
    QVERIFY(page.staticInputBox()->isVisibleTo(&page));
    QCOMPARE(tableValues(*page.staticInputTable()).mid(1, 2), (QStringList{"In Use", "No Use"}));
}

// Areas are marked in the model as they are shown, and the page reports all as shown once no valid
// area is left unmarked. Area 1 is marked from the start because the reset selects it.
void TestAreaReport::allAreasShownAfterBrowsing()
{
    FedPage fed(false);
    AreaReportWidget &page = fed.page;
    QVERIFY(page.areaModel()->isForceValid(1));
    QVERIFY(!page.areaModel()->isForceValid(2));
    // Area 2 is the one still to be seen, so the answer depends on whether that area is valid.
    QCOMPARE(page.allAreasShown(), !page.areaModel()->localArea(2)->isValid());
    page.nextButtonClicked();
    QCOMPARE(page.currentAreaIndex(), 2);
    QVERIFY(page.allAreasShown());
    QVERIFY(page.backButton()->isEnabled());
    QVERIFY(!page.nextButton()->isEnabled());
    // A reset clears the marks and then marks the area it selects, so area 2 has to be visited
    // again.
    page.resetAreaSelection();
    QVERIFY(!page.areaModel()->isForceValid(2));
    QVERIFY(page.areaModel()->isForceValid(1));
}

// With no area list given there is nothing left to view, so the page counts as completely shown.
void TestAreaReport::noEnabledArea()
{
    AreaReportWidget page;
    page.resetAreaSelection();
    QVERIFY(page.allAreasShown());
}

void TestAreaReport::newListShownAfterReset()
{
    FedPage fed(false);
    AreaReportWidget &page = fed.page;
    const QStringList before = values(page);
    auto areas = fed.source.areas();
    areas[1]->setComment(QStringLiteral("Loading bay"));
    page.setAllAreas(areas);
    // The table keeps its old values after the new list is handed over; the reset on the next line
    // is what brings in the new comment.
    QCOMPARE(values(page), before);
    page.resetAreaSelection();
    QCOMPARE(values(page).at(1), QStringLiteral("Loading bay"));
}

// An index below or beyond the list leaves everything as it was: the rows, the selection, the
// muting note and the marks of the areas seen.
void TestAreaReport::indexesWithoutArea()
{
    FedPage fed(false);
    AreaReportWidget &page = fed.page;
    page.show();
    const QStringList before = values(page);
    const bool noteShown = page.mutingNote()->isVisibleTo(&page);
    for (int index : {-1, 500}) {
        page.updateArea(index);
        QCOMPARE(values(page), before);
        QCOMPARE(page.currentAreaIndex(), 1);
        QCOMPARE(page.mutingNote()->isVisibleTo(&page), noteShown);
        QVERIFY(!page.areaModel()->isForceValid(2));
    }
}

void TestAreaReport::manyAreas()
{
    SourceConfiguration source;
    QVector<QSharedPointer<AreaObject>> areas = source.areas();
    // The last area is appended again and again, so many entries are the same object. The number
    // expected below must therefore come from the index.
    while (areas.size() < 177)
        areas.append(areas.last());
    AreaReportWidget page;
    // No sensor is given to this page, so the region count is set by hand before the areas go in.
    page.areaModel()->setRegionCount(SourceConfiguration::RegionSlots);
    page.setAllAreas(areas);
    page.resetAreaSelection();
    page.updateArea(176);
    QCOMPARE(values(page).at(0), QStringLiteral("176"));
    // Going from 177 areas to none must leave the page usable: index 0 has no area any more, and
    // all areas count as shown.
    page.setAllAreas({});
    page.resetAreaSelection();
    page.updateArea(0);
    QVERIFY(page.allAreasShown());
}

// Each row names one way to make the page build its content, and the index selected afterwards: 1
// from the reset, or 2 where the use itself moves on.
void TestAreaReport::contentBuiltOnFirstUse_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<int>("current");
    QTest::newRow("shown") << "show" << 1;
    QTest::newRow("a part asked for") << "part" << 1;
    QTest::newRow("asked whether all were shown") << "allShown" << 1;
    QTest::newRow("an area shown") << "updateArea" << 2;
    QTest::newRow("next area") << "next" << 2;
}

void TestAreaReport::contentBuiltOnFirstUse()
{
    QFETCH(QString, use);
    QFETCH(int, current);
    FedPage fed(false);
    AreaReportWidget &page = fed.page;
    // The reset was already requested when the page was fed, yet this spy still catches its
    // signal, because the held call runs later.
    QSignalSpy resets(&page, &AreaReportWidget::selectReset);
    // Fed and reset, yet nothing built: no canvas, no area model.
    QVERIFY(!page.isContentBuilt());
    // Child lookups are used here because an accessor such as areaTable would itself build the
    // content.
    QVERIFY(!page.findChild<PlotAreaForm *>());
    QVERIFY(!page.findChild<AreaTableModel *>());
    QCOMPARE(resets.count(), 0);
    if (use == QLatin1String("show"))
        page.show();
    else if (use == QLatin1String("part"))
        page.areaTable();
    else if (use == QLatin1String("allShown"))
        QCOMPARE(page.allAreasShown(), !page.areaModel()->localArea(2)->isValid());
    else if (use == QLatin1String("updateArea"))
        page.updateArea(2);
    else
        page.nextButtonClicked();
    QVERIFY(page.isContentBuilt());
    // The held calls ran in their order: areas, then the reset.
    QCOMPARE(resets.count(), 1);
    // The held reset selects area 1 before the triggering call takes effect, so a step to the next
    // area ends at 2.
    QCOMPARE(page.currentAreaIndex(), current);
    QCOMPARE(values(page).at(0), QString::number(current));
    QVERIFY(page.areaModel()->isForceValid(1));
    QCOMPARE(page.areaView()->area(), page.areaModel()->localArea(current));
    QVERIFY(drawnRegions(page) > 0);
}

void TestAreaReport::hiddenPageRunsLatestCallsWhenShown()
{
    FedPage fed(false);
    AreaReportWidget &page = fed.page;
    page.show();
    QVERIFY(page.isContentBuilt());
    page.hide();
    QSignalSpy resets(&page, &AreaReportWidget::selectReset);
    auto areas = fed.source.areas();
    for (const QString &comment : {QStringLiteral("First list"), QStringLiteral("Second list")}) {
        // A new object for each pass keeps the two lists apart. The vector holds shared pointers,
        // so changing the comment of one shared object would change it in both lists.
        areas[1] = QSharedPointer<AreaObject>::create(nullptr, areas[1]->regionFactory());
        areas[1]->setContent(fed.source.areas().at(1)->content());
        areas[1]->setComment(comment);
        page.setAllAreas(areas);
        page.resetAreaSelection();
    }
    // Nothing ran while hidden.
    QCOMPARE(resets.count(), 0);
    page.show();
    // Each kind of call ran once, with its latest arguments.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(values(page).at(1), QStringLiteral("Second list"));
    // Shown, the page takes calls at once.
    page.resetAreaSelection();
    // The second signal arrives without hiding or showing the page again.
    QCOMPARE(resets.count(), 2);
}

// Saves a picture of the page beside the test program. Reference monitoring is on, so the step
// forward goes from index 0 to area 1, and the picture shows a numbered area.
void TestAreaReport::screenshot()
{
    FedPage fed(true);
    fed.page.resize(1100, 700);
    fed.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fed.page));
    fed.page.nextButtonClicked();
    const QString path
        = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("report-area.png"));
    QVERIFY(fed.page.grab().save(path));
}

// As the class is declared in this source file, its moc output is included after it.
ZW_TEST_MAIN(TestAreaReport)
#include "tst_areareport.moc"
