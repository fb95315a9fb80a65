// The road of the values through the Function page: a settings set loaded
// in the editor's order comes back equal through the page's queries, the
// pin and bit maps follow it, and the profile's descriptors build the
// page's editors. One set comes from the emulated scanner over loopback
// TCP.
#include "areatablemodel.h"
#include "bitinfoinputview.h"
#include "bitinfooutputview.h"
#include "configurationloader.h"
#include "encoderinputsettingwidget.h"
#include "encoderpatternstackedwidget.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "interlocksettingwidget.h"
#include "mutingsettingwidget.h"
#include "pagepanesplitter.h"
#include "pinassignview.h"
#include "safetysensorsettings.h"
#include "sensingsettingwidget.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "support_descriptors.h"
#include "support_functionroad.h"
#include "testprogram.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

using Settings = SafetyData::SafetySensorSettings;

const QString DefaultProfile = QStringLiteral(ZW_SEALED_PROFILES "/qxr-50ec.set");
const QString MinimalProfile = QStringLiteral(ZW_SEALED_TEST_DATA "/minimal_profile.set");

// The value picks both the fill function and the counts, so a new fixture needs a case in fill and
// in countsOf as well as a row in a data table.
enum class Fixture : int { Interlock3, Muting12, Encoder, SequenceUdp };

// The counts travel beside the settings set because loadIntoPage and the bit views take them as
// arguments of their own.
struct FixtureCounts
{
    int protections;
    int warnings;
};

// Gives the numbers that belong to a fixture's set. Interlock3, for example, yields 3 protections
// and 2 warnings, so that its third interlock has a protection to stand for.
FixtureCounts countsOf(Fixture fixture)
{
    switch (fixture) {
    case Fixture::Interlock3:
        return {3, 2};
    case Fixture::Muting12:
        return {2, 1};
    case Fixture::Encoder:
        return {1, 3};
    case Fixture::SequenceUdp:
        return {1, 0};
    }
    // The cases above return for each enumerator; this line serves a value outside the enumeration
    // and gives every path a result.
    return {1, 0};
}

// Gives each of the three types its own delay (1, 2, 3), so that an editor loading or returning
// the wrong type shows up as a difference even where two modes are equal.
void fillInterlock3(Settings &settings)
{
    settings.sensingSetting()->setActiveAreas(2);
    settings.sensingSetting()->setInterlockHardwareInputUsed({true, false});
    const int modes[3] = {2, 1, 2};
    const int delays[3] = {1, 2, 3};
    for (int type = 0; type < 3; ++type) {
        settings.interlockSetting(type)->setStartRestartMode(modes[type]);
        settings.interlockSetting(type)->setDelay(delays[type]);
    }
    // Only the third type is switched on here; types 0 and 1 carry values but keep the enabled
    // state the set came with.
    settings.interlockSetting(2)->setEnabled(true);
}

void fillMuting12(Settings &settings)
{
    settings.sensingSetting()->setActiveAreas(2);
    settings.sensingSetting()->setMutingHardwareInputUsed({true, true});
    // One row for each protection: input sequence, time difference, longest muting period, longest
    // override period. The two rows differ in every column (1/0, 2/3, 3/1, 1/2), so values swapped
    // between the protections cannot compare equal.
    const int values[2][4] = {{1, 2, 3, 1}, {0, 3, 1, 2}};
    for (int type = 0; type < 2; ++type) {
        MutingSetting *muting = settings.mutingSetting(type);
        muting->setEnabled(true);
        muting->setInputSequence(values[type][0]);
        muting->setInputTimeDifference(values[type][1]);
        muting->setMaximumMutingPeriod(values[type][2]);
        muting->setMaximumOverridePeriod(values[type][3]);
    }
}

// Fills the encoder input together with an area sequence, so that one set takes both through the
// page.
void fillEncoder(Settings &settings)
{
    settings.sensingSetting()->setActiveAreas(4);
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(true);
    encoder->setEncoderPulse(QList<int>{120, 200});
    encoder->setErrorTolerance(5);
    // The scanner keeps 32 patterns; the rest are not used.
    QVector<EncoderPatternSetting> patterns(32);
    patterns[0].setType(StaticInput);
    patterns[0].setStaticArea(2);
    // The second pattern is of the other type, so one set covers both. Its divisor count of 2
    // equals the number of speed entries it is given.
    patterns[1].setType(EncoderInput);
    patterns[1].setSpeeds({EncoderSpeedArgs(-500, 0, 1), EncoderSpeedArgs(0, 500, 3)});
    patterns[1].setDivisorCount(2);
    encoder->setPatterns(patterns);
    AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    sequence->setEnabled(true);
    // The entries are for 1 to 3 and leave 0 without one, whereas fillSequenceUdp has an entry for
    // each of 0 to 3.
    sequence->setDestination({AreaSequenceDestination(nullptr, 1, {2, 3}),
                              AreaSequenceDestination(nullptr, 2, {1}),
                              AreaSequenceDestination(nullptr, 3, {1, 2})});
}

// scannerReadComesBack repeats three values of this set as literals: the 4 active areas, the 4
// destinations and the IP address. A change here has to be made there too, and the number of areas
// also decides the item count of its area model.
void fillSequenceUdp(Settings &settings)
{
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setActiveAreas(4);
    sensing->setMinimumDetectionWidth(2);
    sensing->setAreaInputDelay(1);
    sensing->setAuxOutput1(3);
    sensing->setAuxOutput2(4);
    AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    sequence->setEnabled(true);
    sequence->setDestination(
        {AreaSequenceDestination(nullptr, 0, {1, 2}), AreaSequenceDestination(nullptr, 1, {0}),
         AreaSequenceDestination(nullptr, 2, {3}), AreaSequenceDestination(nullptr, 3, {0, 1, 2})});
    UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceIntensity_AR04);
    udp->setInterval(50);
    udp->setPortNumber(10950);
    udp->setIpAddress(QStringLiteral("192.168.5.20"));
    settings.referenceMonitorSetting()->setEnabled(true);
    settings.nanoSegDisplaySetting()->setEnabled(true);
}

// Writes the fixture's values over whatever the set holds and resets nothing, so the callers pass
// a set that is new or has just been initialised.
void fill(Settings &settings, Fixture fixture)
{
    switch (fixture) {
    case Fixture::Interlock3:
        fillInterlock3(settings);
        break;
    case Fixture::Muting12:
        fillMuting12(settings);
        break;
    case Fixture::Encoder:
        fillEncoder(settings);
        break;
    case Fixture::SequenceUdp:
        fillSequenceUdp(settings);
        break;
    }
}

// Every cell's text, row by row.
QStringList tableText(const QAbstractItemView &view)
{
    // The list is flat: the cell at row r and column c stands at index r * columnCount + c. With 3
    // columns, a difference reported at index 7 is row 2, column 1, counted from 0.
    QStringList cells;
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
    }
    return cells;
}

// The three maps as their own views show a settings set.
struct ExpectedMaps
{
    // The update calls follow the setters, so that the cells are computed from the set and the
    // counts given just before. The pin view takes the set alone, without counts.
    ExpectedMaps(Settings &settings, int protections, int warnings)
    {
        pins.setSensorSettings(&settings);
        inputs.setSensorSettings(&settings);
        inputs.setProtectionCount(protections);
        inputs.updateInputs();
        outputs.setSensorSettings(&settings);
        outputs.setProtectionCount(protections);
        outputs.setWarningCount(warnings);
        outputs.updateOutputs();
    }

    PinAssignView pins;
    BitInfoInputView inputs;
    BitInfoOutputView outputs;
};

// The page with the default profile's descriptors, as the editor builds it.
struct ProfiledPage
{
    // Feeds the descriptors while the page is still empty; the tests load a settings set only
    // after this constructor is done.
    ProfiledPage()
    {
        const QJsonObject profile = loadConfiguration(DefaultProfile);
        feedDescriptors(page, profileSettingsModel(profile));
    }

    FunctionSelector page;
};

// The page with the default profile, a set of the fixture loaded into it.
struct LoadedPage : ProfiledPage
{
    // The base class is constructed first, so the page already has its descriptors when the set is
    // loaded here.
    explicit LoadedPage(Fixture fixture)
    {
        fill(settings, fixture);
        const FixtureCounts counts = countsOf(fixture);
        loadIntoPage(page, settings, counts.protections, counts.warnings);
    }

    // Held as a member rather than as a local of the constructor, so the set is still there while
    // the test works with the page.
    Settings settings;
};

// Loads a set, reads it back and compares fields, maps and change flag. A failing QVERIFY or
// QCOMPARE returns from this helper alone and not from its caller, so the tests call it as their
// last statement.
void checkRoad(FunctionSelector &page, Settings &loaded, int protections, int warnings)
{
    loadIntoPage(page, loaded, protections, warnings);
    // A load counts as a change, and reading the set back below must work with the flag raised.
    QVERIFY(page.isChanged());

    // A new set receives the page's values, so a field the page fails to give back keeps its
    // initial value and can be told from the loaded one.
    Settings pulled;
    collectFromPage(page, pulled);
    // The differences are printed before the check, because a failing QVERIFY would report its
    // expression and not the fields concerned.
    const QStringList differences = pageFieldDifferences(loaded, pulled);
    if (!differences.isEmpty())
        qWarning().noquote() << differences.join(QLatin1Char('\n'));
    QVERIFY(differences.isEmpty());

    // The maps show what their own views compute for the loaded set.
    Ui::FunctionSelector &form = *page.form();
    // The expected protection count is held between 1 and 5: 0 would become 1 and 7 would become
    // 5. The fixtures' counts of 1 to 3 pass unchanged.
    ExpectedMaps expected(loaded, qBound(1, protections, 5), warnings);
    QCOMPARE(tableText(*form.pinAssignTable), tableText(expected.pins));
    QCOMPARE(tableText(*form.bitInputTable), tableText(expected.inputs));
    QCOMPARE(tableText(*form.bitOutputTable), tableText(expected.outputs));

    // The second reading starts with the flag lowered and shows that the queries are free of side
    // effects: they neither raise the flag nor return other values than the first time.
    page.setChangeState(false);
    QVERIFY(!page.isChanged());
    Settings again;
    collectFromPage(page, again);
    QVERIFY(!page.isChanged());
    QVERIFY(pageFieldDifferences(loaded, again).isEmpty());
}

// Counts critical log lines while it lives.
class CriticalCounter
{
public:
    // Qt's message handler is a plain function pointer that cannot carry an object, hence the
    // static members. They allow one counter at a time: a second one would get handle itself back
    // as the previous handler and then call it without end.
    CriticalCounter()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&CriticalCounter::handle);
    }
    // Puts the earlier handler back, so that a test leaving early through a failed check does not
    // leave the counter installed.
    ~CriticalCounter() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            ++s_count;
        // Each message is passed on after counting, so the test log still shows the text of a
        // critical line. Qt hands back its default handler when none was installed, so there is a
        // function to call.
        s_previous(type, context, text);
    }
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// Lets a Fixture travel through QTest::addColumn and QFETCH, which store their values as QVariant.
// The macro specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Fixture)

class FunctionRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls a slot ending in _data beforehand, to fill
    // the rows for the slot of the same name.
    void loadedSetComesBack_data();
    void loadedSetComesBack();
    void scannerReadComesBack();
    void profileBuildsTheEditors_data();
    void profileBuildsTheEditors();
    void evidence();
    void mapTabs_data();
    void mapTabs();
    void mapsWholeBesideTheSteps_data();
    void mapsWholeBesideTheSteps();
    void eachStepOpensAtItsTop();
};

void FunctionRoadTest::loadedSetComesBack_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::newRow("interlock only on protection 3 of 3") << Fixture::Interlock3;
    QTest::newRow("muting on protections 1 and 2 with hardware inputs") << Fixture::Muting12;
    QTest::newRow("encoder input with a static and an encoder pattern") << Fixture::Encoder;
    QTest::newRow("area sequence of four areas, UDP target mode, reference, upside down")
        << Fixture::SequenceUdp;
}

// Page and set are built anew for each row, so nothing a fixture leaves in the page reaches the
// next one.
void FunctionRoadTest::loadedSetComesBack()
{
    QFETCH(Fixture, fixture);
    ProfiledPage profiled;
    Settings loaded;
    fill(loaded, fixture);
    const FixtureCounts counts = countsOf(fixture);
    checkRoad(profiled.page, loaded, counts.protections, counts.warnings);
}

void FunctionRoadTest::scannerReadComesBack()
{
    // The scanner's configuration: four user areas behind the reference
    // area, the settings of the area-sequence row.
    SourceConfiguration source;
    source.protocol->areaModel()->setItemCount(5);
    // The set is initialised before it is filled; in the other order init could overwrite the
    // fixture's values.
    source.settings()->init();
    fill(*source.settings(), Fixture::SequenceUdp);
    SensorRig rig;
    QVERIFY(rig.connectLoaded(source));
    Settings *read = nullptr;
    QObject receiver;
    // Connected before the reading starts, so the signal cannot be missed. The receiver is
    // declared after read and is destroyed first, which ends the connection before the variable
    // the lambda writes to is gone.
    connect(&rig.sensor, &SafetySensor::sensorSettingsReady, &receiver,
            [&read](Settings *published) { read = published; });
    rig.sensor.readSettings();
    // The set arrives through the signal while waitFor waits; the pointer it leaves in read is the
    // sign that the reading is finished.
    QVERIFY(SensorRig::waitFor([&read] { return read != nullptr; }));
    QVERIFY(rig.emulator.protocolFaults().isEmpty());
    // These literals prove that the reading itself worked. checkRoad compares the page with the
    // set that was read, so values lost on the way from the scanner would look equal on both sides
    // there.
    QCOMPARE(read->sensingSetting()->activeAreas(), 4);
    QCOMPARE(read->areaSequenceSetting()->destination().size(), 4);
    QCOMPARE(read->udpCommunicationSetting()->ipAddress(), QStringLiteral("192.168.5.20"));

    ProfiledPage profiled;
    const FixtureCounts counts = countsOf(Fixture::SequenceUdp);
    checkRoad(profiled.page, *read, counts.protections, counts.warnings);
}

void FunctionRoadTest::profileBuildsTheEditors_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("default model") << DefaultProfile;
    QTest::newRow("minimal fixture") << MinimalProfile;
}

// Builds the page from a profile and expects the descriptor managers to exist without a critical
// log line on the way.
void FunctionRoadTest::profileBuildsTheEditors()
{
    QFETCH(QString, path);
    const QJsonObject profile = loadConfiguration(path);
    const QJsonArray model = profileSettingsModel(profile);
    // An empty model would give the page nothing to build, and the later checks would then fail
    // without pointing to the profile.
    QVERIFY(!model.isEmpty());

    // Installed after the profile is loaded and before the page exists, so it counts what building
    // and feeding the page log, but not what reading the file logs.
    CriticalCounter criticals;
    FunctionSelector page;
    feedDescriptors(page, model);
    // The updates run on the editors which the call before has built, so this order matters.
    feedDescriptorUpdates(page, model);
    Ui::FunctionSelector &form = *page.form();
    QVERIFY(form.sensing->minDetectWidthManager());
    QVERIFY(form.sensing->auxOutput1Manager());
    QVERIFY(form.sensing->auxOutput2Manager());
    // Asks for the restart manager of each type from 0 to 4, the same five that bound the
    // protection count in checkRoad.
    for (int type = 0; type < 5; ++type)
        QVERIFY(form.interlock->restartManager(FunctionSelector::ProtectionType(type)));
    QVERIFY(form.encoderInput->patternEditor()->independentManager());
    QCOMPARE(criticals.count(), 0);
}

void FunctionRoadTest::evidence()
{
    LoadedPage loaded(Fixture::Muting12);
    FunctionSelector &page = loaded.page;
    page.setDetailedFunction(true);
    // The button is clicked instead of setting the stacked widget, so the check of the current
    // widget below also covers the button's connection.
    page.form()->mutingButton->click();
    page.form()->tabWidget->setCurrentIndex(0);
    page.resize(1500, 640);
    page.show();
    // The picture is taken once the window is exposed; before that, sizes and layout need not be
    // final.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.form()->stackedWidget->currentWidget(), page.form()->muting);
    QVERIFY(saveEvidence(page, QStringLiteral("function-page.png")));
}

void FunctionRoadTest::mapTabs_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QString>("name");
    // The name becomes part of the picture files' names, so two rows with the same name would
    // write to the same files.
    QTest::newRow("muting on protections 1 and 2") << Fixture::Muting12 << QStringLiteral("muting");
    QTest::newRow("encoder input") << Fixture::Encoder << QStringLiteral("encoder");
}

// The pin map and both bit maps of a loaded set, each in its tab, the bit
// maps each in its tab's scroll area; the pictures are kept beside the test
// program to compare a change of the page's build with.
void FunctionRoadTest::mapTabs()
{
    QFETCH(Fixture, fixture);
    QFETCH(QString, name);
    ProfiledPage profiled;
    FunctionSelector &page = profiled.page;
    Settings loaded;
    fill(loaded, fixture);
    const FixtureCounts counts = countsOf(fixture);
    loadIntoPage(page, loaded, counts.protections, counts.warnings);
    page.setDetailedFunction(true);
    page.resize(1500, 640);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    Ui::FunctionSelector &form = *page.form();
    // The titles are checked first because the code below picks the tabs by index.
    QCOMPARE(form.tabWidget->tabText(0), QStringLiteral("Pin info"));
    QCOMPARE(form.tabWidget->tabText(1), QStringLiteral("Bit info"));
    QCOMPARE(form.tabWidget_2->tabText(0), QStringLiteral("Inputs"));
    QCOMPARE(form.tabWidget_2->tabText(1), QStringLiteral("Outputs"));
    QVERIFY(saveEvidence(*form.tabWidget, QStringLiteral("function-pins-%1.png").arg(name)));
    form.tabWidget->setCurrentIndex(1);
    // Joins each inner tab with the object name of its scroll area, its view and the word for the
    // file names. The view is held by the common base class, so one loop serves both maps.
    const struct
    {
        int tab;
        QWidget *tabPage;
        const char *area;
        BitInfoView *view;
        const char *file;
    } maps[]
        = {{0, form.tabWidget_2->widget(0), "inputScrollArea", form.bitInputTable, "inputs"},
           {1, form.tabWidget_2->widget(1), "outputScrollArea", form.bitOutputTable, "outputs"}};
    for (const auto &map : maps) {
        form.tabWidget_2->setCurrentIndex(map.tab);
        QCOMPARE(form.tabWidget_2->currentWidget(), map.tabPage);
        // The area is looked up by object name within its own tab page, so a scroll area placed in
        // the wrong tab is not found.
        const auto *area = map.tabPage->findChild<QScrollArea *>(QLatin1String(map.area));
        QVERIFY(area);
        QCOMPARE(map.view->parentWidget(), area->widget());
        // The contents widget is named after its area: inputScrollArea holds
        // inputScrollAreaContents.
        QCOMPARE(area->widget()->objectName(), QLatin1String(map.area) + QLatin1String("Contents"));
        QVERIFY(map.view->isVisible());
        // The view keeps the fixed width its names need.
        QCOMPARE(map.view->minimumWidth(), map.view->maximumWidth());
        QCOMPARE(map.view->width(), map.view->minimumWidth());
        // Two pictures are saved for each map, the tab with its scroll area and the view alone.
        // The input map of the muting row gives function-bits-muting-inputs.png and
        // function-bittable-muting-inputs.png.
        QVERIFY(saveEvidence(*form.tabWidget,
                             QStringLiteral("function-bits-%1-%2.png").arg(name, map.file)));
        QVERIFY(saveEvidence(*map.view,
                             QStringLiteral("function-bittable-%1-%2.png").arg(name, map.file)));
    }
}

// The room the page has in the editor of a window 1280 × 800 pixels large.
const QSize WindowPageSize(1180, 560);

void FunctionRoadTest::mapsWholeBesideTheSteps_data()
{
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<int>("bitTab");
    QTest::newRow("Function step, inputs") << false << 0;
    QTest::newRow("Function step, outputs") << false << 1;
    QTest::newRow("Detailed Function step, inputs") << true << 0;
    QTest::newRow("Detailed Function step, outputs") << true << 1;
}

// Beside either step, in the room of the page at 1280 × 800, each bit map
// shows its three columns whole without scrolling sideways where the step
// leaves the maps the width they prefer; a step that needs more takes it
// from them down to the pin table's width, the map then scrolling sideways
// in its own pane. Both tab bars lie inside the page without the page being
// scrolled.
void FunctionRoadTest::mapsWholeBesideTheSteps()
{
    QFETCH(bool, detailed);
    QFETCH(int, bitTab);
    LoadedPage loaded(Fixture::Muting12);
    FunctionSelector &page = loaded.page;
    page.setDetailedFunction(detailed);
    Ui::FunctionSelector &form = *page.form();
    // Both tab widgets are set before the page is shown, so that the map under test is the visible
    // one when the layout places it.
    form.tabWidget->setCurrentIndex(1);
    form.tabWidget_2->setCurrentIndex(bitTab);
    page.resize(WindowPageSize);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // The casts give both branches the same type; pointers to two different derived classes have
    // no common type in a conditional expression.
    BitInfoView *view = bitTab == 0 ? static_cast<BitInfoView *>(form.bitInputTable)
                                    : static_cast<BitInfoView *>(form.bitOutputTable);
    // Climbs from the view to the contents widget, to the viewport and to the scroll area. With
    // another nesting the cast gives null, which the next check catches.
    auto *area = qobject_cast<QScrollArea *>(view->parentWidget()->parentWidget()->parentWidget());
    QVERIFY(area);
    // A step that needs the room takes it from the maps, down to the pin
    // table's width: the map then scrolls sideways in its own pane.
    const QList<int> placed = form.splitter->sizes();
    // The sizes are those of the two panes without the handle between them, so their sum is the
    // width the step and the maps share.
    const int room = placed.at(0) + placed.at(1);
    const int paneLeast = form.tabWidget->minimumSizeHint().width();
    // With a room of 1170, for example, and a step that wants 800, 370 are left. Maps that prefer
    // 420 then yield and get 370, or their least width if that is larger, say 390.
    const bool paneYields
        = room - form.splitter->pageWidthWanted() < form.tabWidget->sizeHint().width();
    if (paneYields) {
        QCOMPARE(placed.at(1), qMax(paneLeast, room - form.splitter->pageWidthWanted()));
        // The scroll range has to reach the map's right edge: a map 400 wide in a viewport of 350
        // needs a maximum of at least 50. Margins around the map may add to it, hence no test for
        // equality.
        QVERIFY(area->horizontalScrollBar()->maximum()
                >= view->width() - area->viewport()->width());
    } else {
        QVERIFY2(area->viewport()->width() >= view->width(),
                 qPrintable(QStringLiteral("%1 px for a map %2 px wide")
                                .arg(area->viewport()->width())
                                .arg(view->width())));
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }
    const QAbstractItemModel *names = view->model();
    for (int row = 0; row < names->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
            const QString text = names->index(row, column).data().toString();
            // The column has to be wider than its text, not just equal, since a cell also needs
            // room for its margins and would otherwise shorten the text.
            QVERIFY2(view->columnWidth(column) > view->fontMetrics().horizontalAdvance(text),
                     qPrintable(text));
        }
    }
    // The map columns' right edge is in the view's viewport.
    QVERIFY(view->columnViewportPosition(2) + view->columnWidth(2) <= view->viewport()->width());

    const QRect pageRect = page.rect();
    for (const QTabBar *bar : {form.tabWidget->tabBar(), form.tabWidget_2->tabBar()}) {
        // The bar's corner is mapped into the page's coordinates, so that it can be compared with
        // the page's own rectangle, which starts at 0,0.
        const QRect barRect(bar->mapTo(&page, QPoint(0, 0)), bar->size());
        QVERIFY2(pageRect.contains(barRect), qPrintable(QStringLiteral("tab bar at %1,%2 %3x%4")
                                                            .arg(barRect.x())
                                                            .arg(barRect.y())
                                                            .arg(barRect.width())
                                                            .arg(barRect.height())));
        // A tab narrower than its title would show it shortened.
        for (int tab = 0; tab < bar->count(); ++tab) {
            QVERIFY(bar->tabRect(tab).width()
                    >= bar->fontMetrics().horizontalAdvance(bar->tabText(tab)));
        }
    }
    // The step beside takes the rest; the maps do not take more than they need.
    const QList<int> sizes = form.splitter->sizes();
    QCOMPARE(sizes.size(), 2);
    QVERIFY(sizes.at(0) > sizes.at(1));
}

// A step shown after the other opens at its own top, at its own height:
// the Detailed Function step is not as tall as the Sensing page.
void FunctionRoadTest::eachStepOpensAtItsTop()
{
    LoadedPage loaded(Fixture::Muting12);
    FunctionSelector &page = loaded.page;
    page.setDetailedFunction(false);
    // At a height of 300 the Function step does not fit, which gives the scroll bar a range to
    // work with.
    page.resize(WindowPageSize.width(), 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScrollBar *scroll = page.form()->displayScrollArea->verticalScrollBar();
    // The range is set when the layout runs, possibly some events after the window is exposed, so
    // the check is repeated until it holds.
    QTRY_VERIFY(scroll->maximum() > 0);
    // Scrolled to the bottom first, so the 0 expected after the change of step is a real return to
    // the top.
    scroll->setValue(scroll->maximum());

    page.setDetailedFunction(true);
    // Checked at once and without waiting: the position has to be reset by the time
    // setDetailedFunction returns.
    QCOMPARE(scroll->value(), 0);
    page.resize(WindowPageSize);
    // At the larger size the Detailed Function step fits whole. If the scroll area still used the
    // height of the taller step, a range would remain.
    QTRY_COMPARE(scroll->maximum(), 0);
    QCOMPARE(page.form()->displayStackedWidget->currentWidget(), page.form()->page_10);

    scroll->setValue(scroll->maximum());
    page.setDetailedFunction(false);
    QCOMPARE(scroll->value(), 0);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// is included at the end, after the class.
ZW_TEST_MAIN(FunctionRoadTest)
#include "tst_functionroad.moc"
