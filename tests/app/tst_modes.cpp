#include "applicationidentity.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "arrowprocesswidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "generalsettingwidget.h"
#include "logplayerwidget.h"
#include "mainwindow.h"
#include "measurementplotwidget.h"
#include "modecontroller.h"
#include "monitortoolbox.h"
#include "profilehandout.h"
#include "regiontype.h"
#include "reportwidget.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensoreditionmachine.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sourceconfiguration.h"
#include "support_nomodelwarning.h"
#include "support_rowwindow.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "vethernetconnection.h"

#include <QDockWidget>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// The enabled state of the actions the modes change, as a short text:
// each listed action's name when enabled.
QString enabledActions(const Ui::MainWindow &ui)
{
    const QList<QPair<const char *, QAction *>> actions{
        {"new", ui.action_New},        {"open", ui.action_Open},
        {"save", ui.action_Save},      {"saveAs", ui.actionSave_As},
        {"edition", ui.actionEdition}, {"monitoring", ui.actionMonitoring},
        {"report", ui.actionReport},   {"editMenu", ui.menuEdition->menuAction()},
    };
    QStringList on;
    for (const auto &action : actions) {
        if (action.second->isEnabled())
            on << QString::fromLatin1(action.first);
    }
    return on.join(QLatin1Char(' '));
}

QString checkedButton(const ModeSelection &selector)
{
    if (selector.isConfigurationChecked())
        return QStringLiteral("configuration");
    if (selector.isMonitorChecked())
        return QStringLiteral("monitor");
    if (selector.isReportChecked())
        return QStringLiteral("report");
    return QStringLiteral("none");
}

QAbstractButton *selectorButton(const ModeSelection &selector, const char *name)
{
    return selector.findChild<QAbstractButton *>(QString::fromLatin1(name));
}

// The report button's wait in the tests that watch it run out; the
// window's own wait is checked once.
constexpr int ShortReportDelayMs = 600;

// A scan as the sensor object hands it on.
SafetyLogData someScan()
{
    return SafetyLogData();
}

// A scan with a distance at every step of the scanner describeScanner
// gives.
SafetyLogData wholeScan()
{
    SafetyLogData log;
    log.response.ranges = QVector<int>(1081, 3000);
    return log;
}

// A profile's step geometry handed to the window's scanner, which the plot
// needs to place a scan (no profile is loaded in these windows).
void describeScanner(SafetySensor &sensor)
{
    const QList<QPair<const char *, int>> geometry{
        {"front_step", 540}, {"num_steps", 1440}, {"first_step", 0}, {"last_step", 1080}};
    QJsonArray entries;
    for (const auto &value : geometry)
        entries.append(QJsonObject{{QStringLiteral("name"), QLatin1String(value.first)},
                                   {QStringLiteral("value"), value.second}});
    storeInformationEntries(*sensor.information(), entries);
    sensor.updateScanGeometry();
}

// The distances the Area page's overlay draws; an empty path when none.
QPainterPath drawnRanges(AreaEditionWidget &page)
{
    const QList<QGraphicsItem *> items = page.overlay().itemGroup()->childItems();
    const auto *ranges
        = items.isEmpty() ? nullptr : qgraphicsitem_cast<QGraphicsPathItem *>(items.constFirst());
    return ranges ? ranges->path() : QPainterPath();
}

// The local areas holding a region that differs from its default.
int areasWithRegions(const AreaEditionWidget &page)
{
    int count = 0;
    for (const QSharedPointer<AreaObject> &area : page.localAreas()) {
        const bool edited = std::any_of(area->cbegin(), area->cend(),
                                        [](const auto &region) { return !region->isDefault(); });
        count += edited || area->regionCount(RegionType::WarningRegion) > 0 ? 1 : 0;
    }
    return count;
}

} // namespace

// The window's modes: which page shows, the selector's buttons, the
// remembered mode and the actions each situation allows; the live scans'
// way to the page shown, the Area page's plot included; the Edit menu on the
// Area page; the report button's delay; unsaved edits on the way
// to the welcome page.
class ModesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startsOnTheWelcomePage();
    void offlineSwitching_data();
    void offlineSwitching();
    void cancelKeepsTheEditionPage_data();
    void cancelKeepsTheEditionPage();
    void reportModeRefusedOffline();
    void reportButtonOfferedAfterTheDelay();
    void reportButtonNotOfferedAfterADisconnect();
    void scansReachThePageShown_data();
    void scansReachThePageShown();
    void editMenuDeletesAllAreas();
    void scansReachTheAreaOverlay();
    void welcomeKeepsUnsavedEdits();
    void welcomeQuitAsks();
    void saveQuestionNeedsASave_data();
    void saveQuestionNeedsASave();
    void replayLocksTheWindow();
    void connectedEditionStartsTheProcedureOnce();
    void disconnectInsideTheReadQuestion();
    void logReplayAsksWhileConnected_data();
    void logReplayAsksWhileConnected();
    void cancelledWelcomeOpenReturns();

private:
    MainWindowEnvironment environment();
    std::unique_ptr<MainWindow> makeWindow();
    // The window the rows of one function share; the installed prompts
    // answer it.
    MainWindow &rowWindow();
    bool connectWindow(MainWindow &window);
    void step(MainWindow &window, const QString &name);
    // The editor's Function and Area steps, in edition mode.
    void enterAreaStep(MainWindow &window);

    QTemporaryDir m_plugins;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScannerEmulator> m_emulator;
    std::unique_ptr<VEthernetConnection> m_connection;
    RowWindow m_rowWindow;
};

MainWindowEnvironment ModesTest::environment()
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = m_plugins.path();
    environment.desktop = &m_desktop;
    environment.deviceWatcher = &m_watcher;
    environment.portListing = [] {
        return SerialPortPairs();
    };
    environment.prompts = m_prompts.get();
    environment.systemLocale = QStringLiteral("en_US");
    environment.arguments = QStringList{QStringLiteral("zonewright")};
    return environment;
}

std::unique_ptr<MainWindow> ModesTest::makeWindow()
{
    const int shownBefore = m_prompts->calls.size();
    auto window = std::make_unique<MainWindow>(nullptr, nullptr, environment());
    if (!takeNoModelWarning(*m_prompts, shownBefore))
        QTest::qFail("no warning of the missing profiles at start", __FILE__, __LINE__);
    return window;
}

MainWindow &ModesTest::rowWindow()
{
    // Only a window built now warns of its missing profiles.
    const int shownBefore = m_prompts->calls.size();
    MainWindow &window = m_rowWindow.window(environment());
    takeNoModelWarning(*m_prompts, shownBefore);
    return window;
}

bool ModesTest::connectWindow(MainWindow &window)
{
    m_emulator = std::make_unique<ScannerEmulator>();
    m_connection = std::make_unique<VEthernetConnection>();
    if (!m_emulator->listen(0))
        return false;
    if (!m_connection->open(QStringLiteral("127.0.0.1"), m_emulator->serverPort()))
        return false;
    window.sensor().setConnection(m_connection.get());
    return window.sensor().isConnected();
}

void ModesTest::initTestCase()
{
    ApplicationIdentity::apply();
    QVERIFY(m_plugins.isValid());
}

void ModesTest::cleanupTestCase()
{
    m_rowWindow.drop();
}

void ModesTest::init()
{
    m_rowWindow.dropUnlessSameFunction();
    QSettings().clear();
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void ModesTest::cleanup()
{
    m_prompts.reset();
    m_connection.reset();
    m_emulator.reset();
}

// One user step by name: "editionAction", "monitorAction", "reportAction"
// the Mode menu's handlers (also reached from the file commands);
// "editionButton", "monitorButton", "reportButton" a click on the selector
// (nothing when the button is off); "welcome" the switch to the welcome
// page.
void ModesTest::step(MainWindow &window, const QString &name)
{
    ModeSelection &selector = *window.modeSelector();
    if (name == "editionAction")
        window.onEditionActionTriggered();
    else if (name == "monitorAction")
        window.onMonitorActionTriggered();
    else if (name == "reportAction")
        window.onReportActionTriggered();
    else if (name == "welcome")
        window.switchToWelcomeWindow();
    else {
        QAbstractButton *button = selectorButton(selector, name == "editionButton" ? "configuration"
                                                           : name == "monitorButton" ? "monitor"
                                                                                     : "report");
        QVERIFY(button);
        button->click();
    }
}

void ModesTest::enterAreaStep(MainWindow &window)
{
    SensorEditionWidget &edition = *window.editionPage();
    edition.process()->functionButton()->click();
    edition.process()->areaButton()->click();
    QCOMPARE(edition.currentType(), SensorEditionWidget::EditArea);
}

void ModesTest::startsOnTheWelcomePage()
{
    const auto window = makeWindow();
    Ui::MainWindow &ui = *window->form();
    QCOMPARE(ui.stackedMode->currentIndex(), 0);
    QVERIFY(window->modeSelector()->isHidden());
    QCOMPARE(checkedButton(*window->modeSelector()), QStringLiteral("none"));
    QCOMPARE(window->currentMode(), int(ModeSelection::MONITORING));
    QVERIFY(!ui.menu_File->isEnabled());
    QVERIFY(!ui.menuConnections->isEnabled());
    QVERIFY(ui.menuLanguage->isEnabled());
    QVERIFY(ui.menuHelp->isEnabled());
    QCOMPARE(enabledActions(ui), QString());
}

void ModesTest::offlineSwitching_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("actions");

    const int monitoring = ModeSelection::MONITORING;
    const int report = ModeSelection::REPORT;
    QTest::newRow("edition from the menu")
        << QStringList{"editionAction"} << 1 << "configuration" << monitoring
        << "new open save saveAs edition monitoring editMenu";
    QTest::newRow("edition, then monitoring, from the menu")
        << QStringList{"editionAction", "monitorAction"} << 2 << "monitor" << monitoring
        << "edition monitoring";
    QTest::newRow("edition, then monitoring, on the selector")
        << QStringList{"editionAction", "monitorButton"} << 2 << "monitor" << monitoring
        << "edition monitoring";
    QTest::newRow("monitoring, then edition, on the selector")
        << QStringList{"editionAction", "monitorButton", "editionButton"} << 1 << "configuration"
        << monitoring << "new open save saveAs edition monitoring editMenu";
    QTest::newRow("report refused, from the menu")
        << QStringList{"editionAction", "monitorAction", "reportAction"} << 2 << "report" << report
        << "edition monitoring";
    QTest::newRow("report button off offline")
        << QStringList{"editionAction", "monitorButton", "reportButton"} << 2 << "monitor"
        << monitoring << "edition monitoring";
    QTest::newRow("monitoring after report and edition")
        << QStringList{"editionAction", "monitorAction", "reportAction", "editionAction",
                       "monitorAction"}
        << 2 << "monitor" << monitoring << "edition monitoring";
    QTest::newRow("back to the welcome page")
        << QStringList{"editionAction", "welcome"} << 0 << "configuration" << monitoring << "";
}

void ModesTest::offlineSwitching()
{
    QFETCH(QStringList, steps);
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(QString, actions);

    const auto window = makeWindow();
    for (const QString &name : steps)
        step(*window, name);

    Ui::MainWindow &ui = *window->form();
    QCOMPARE(ui.stackedMode->currentIndex(), page);
    QCOMPARE(checkedButton(*window->modeSelector()), button);
    QCOMPARE(window->currentMode(), mode);
    QCOMPARE(enabledActions(ui), actions);
    QCOMPARE(window->modeSelector()->isHidden(), page == 0);
    QVERIFY(!window->modeSelector()->isReportEnabled());
}

void ModesTest::cancelKeepsTheEditionPage_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("modeBefore");
    QTest::addColumn<int>("modeAfter");

    // From the menu the mode becomes monitoring all the same; from the
    // button it stays as it was.
    QTest::newRow("menu") << "monitorAction" << int(ModeSelection::EDITION)
                          << int(ModeSelection::MONITORING);
    QTest::newRow("button") << "monitorButton" << int(ModeSelection::EDITION)
                            << int(ModeSelection::EDITION);
}

void ModesTest::cancelKeepsTheEditionPage()
{
    QFETCH(QString, way);
    QFETCH(int, modeBefore);
    QFETCH(int, modeAfter);

    const auto window = makeWindow();
    step(*window, "editionAction");
    window->editionPage()->generalPage()->setChangeState(true);
    window->modes()->setCurrentMode(modeBefore);
    m_prompts->answers = {QMessageBox::Cancel};
    step(*window, way);

    QCOMPARE(m_prompts->calls.size(), 1);
    const PromptCall &question = m_prompts->calls.first();
    QCOMPARE(question.text, QStringLiteral("The application is transitioning to monitor mode."));
    QCOMPARE(question.informativeText, QStringLiteral("Do you want to save your changes?"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(question.defaultButton, QMessageBox::Cancel);
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    QCOMPARE(checkedButton(*window->modeSelector()), QStringLiteral("configuration"));
    QCOMPARE(window->currentMode(), modeAfter);
}

void ModesTest::reportModeRefusedOffline()
{
    const auto window = makeWindow();
    step(*window, "editionAction");
    step(*window, "monitorAction");
    const SafetyData::SafetySensorSettings *shown = window->reportPage()->shownSettings();
    const bool docksHidden = window->monitorPage()->treeDock()->isHidden();
    window->reportModeToggled(true);
    window->switchToReportMode();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 2);
    // Offline the report page is handed no set and the docks stay.
    QCOMPARE(window->reportPage()->shownSettings(), shown);
    QCOMPARE(window->monitorPage()->treeDock()->isHidden(), docksHidden);
    QCOMPARE(window->monitorPage()->tableDock()->isHidden(), docksHidden);
}

void ModesTest::reportButtonOfferedAfterTheDelay()
{
    const auto window = makeWindow();
    QCOMPARE(window->modes()->reportDelay(), 1500);
    window->modes()->setReportDelay(ShortReportDelayMs);
    QVERIFY(connectWindow(*window));
    // The delay starts with the switch, and the button is offered when it
    // has run out: not before (its timer may end a little early, as Qt's
    // coarse timers do, so that is not timed here).
    window->switchToMonitoringMode(true);
    window->modeSelector()->setMonitorChecked(true, true);

    QCOMPARE(window->form()->stackedMode->currentIndex(), 2);
    QVERIFY(window->monitorPage()->isProcedureRunning());
    QVERIFY(window->modes()->isReportDelayRunning());
    QVERIFY(!window->modeSelector()->isReportEnabled());
    QTRY_VERIFY(window->modeSelector()->isReportEnabled());
    QVERIFY(!window->modes()->isReportDelayRunning());
    QVERIFY(window->form()->actionReport->isEnabled());
}

void ModesTest::reportButtonNotOfferedAfterADisconnect()
{
    const auto window = makeWindow();
    window->modes()->setReportDelay(ShortReportDelayMs);
    QVERIFY(connectWindow(*window));
    window->switchToMonitoringMode(true);
    window->modeSelector()->setMonitorChecked(true, true);
    // The link ends while the delay runs; the delay's end then offers
    // nothing.
    QVERIFY(window->modes()->isReportDelayRunning());
    m_connection->close();
    window->form()->actionReport->setEnabled(false);
    QVERIFY(!window->sensor().isConnected());

    QTRY_VERIFY(!window->modes()->isReportDelayRunning());
    QVERIFY(!window->modeSelector()->isReportEnabled());
    QVERIFY(!window->form()->actionReport->isEnabled());
}

void ModesTest::scansReachThePageShown_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("toEdition");
    QTest::addColumn<bool>("toMonitor");

    QTest::newRow("welcome page") << QStringList{} << false << false;
    QTest::newRow("edition page") << QStringList{"editionAction"} << true << false;
    QTest::newRow("monitor page") << QStringList{"editionAction", "monitorAction"} << false << true;
    QTest::newRow("report page") << QStringList{"editionAction", "monitorAction", "reportAction"}
                                 << false << false;
    QTest::newRow("welcome page after edition")
        << QStringList{"editionAction", "welcome"} << false << false;
}

void ModesTest::scansReachThePageShown()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, toEdition);
    QFETCH(bool, toMonitor);

    const auto window = makeWindow();
    for (const QString &name : steps)
        step(*window, name);
    window->monitorPage()->resetAreaView();
    window->routeMeasurement(someScan());
    // The Area page draws what reaches the edition page; it is shown then.
    QCOMPARE(window->editionPage()->isVisibleTo(window.get()), toEdition);
    // The monitor page follows the scan's area (0) only when it got the scan.
    QCOMPARE(window->monitorPage()->currentArea() == 0, toMonitor);
}

void ModesTest::editMenuDeletesAllAreas()
{
    const auto window = makeWindow();
    step(*window, "editionAction");
    // The areas of a read or an opened file.
    SourceConfiguration source;
    window->editionPage()->setAllAreas(source.areas());
    enterAreaStep(*window);
    AreaEditionWidget &page = *window->editionPage()->areaPage();
    QVERIFY(!page.areaTableModel()->areAllAreasDefault());
    QVERIFY(areasWithRegions(page) > 1);
    const int rows = page.localAreas().size();

    const QList<QAction *> entries = window->form()->menuEdition->actions();
    QVERIFY(!entries.isEmpty());
    QAction *deleteAll = entries.constLast();
    QCOMPARE(deleteAll->text(), QStringLiteral("Delete All"));
    QVERIFY(deleteAll->isEnabled());
    deleteAll->trigger();

    // Every area back to its default, the areas themselves kept; nothing
    // asked on the way.
    QCOMPARE(m_prompts->texts(), QStringList());
    QVERIFY(page.areaTableModel()->areAllAreasDefault());
    QCOMPARE(page.localAreas().size(), rows);
    QCOMPARE(areasWithRegions(page), 0);
    QVERIFY(!deleteAll->isEnabled());
}

void ModesTest::scansReachTheAreaOverlay()
{
    const auto window = makeWindow();
    describeScanner(window->sensor());
    step(*window, "editionAction");
    enterAreaStep(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    AreaEditionWidget &page = *window->editionPage()->areaPage();
    QVERIFY(page.hasViews());
    QVERIFY(page.overlay().itemGroup()->scene());
    QVERIFY(drawnRanges(page).boundingRect().isEmpty());

    window->routeMeasurement(wholeScan());
    // The scan as an overlay draws it with the window's scanner geometry.
    QVERIFY(!drawnRanges(page).boundingRect().isEmpty());
    MeasurementPlotWidget expected;
    MeasurementResponse reference = wholeScan().response;
    reference.setScanGeometry(window->sensor().scanGeometry());
    expected.PlotMeasurementResponse(reference);
    const QPainterPath expectedRanges
        = qgraphicsitem_cast<QGraphicsPathItem *>(expected.itemGroup()->childItems().constFirst())
              ->path();
    delete expected.itemGroup();
    QCOMPARE(drawnRanges(page), expectedRanges);
}

void ModesTest::welcomeKeepsUnsavedEdits()
{
    const auto window = makeWindow();
    step(*window, "editionAction");
    SensorEditionWidget &edition = *window->editionPage();
    edition.generalPage()->setChangeState(true);
    window->switchToWelcomeWindow();
    QVERIFY(edition.isChanged());

    // The configuration button stays checked, so the changes are still
    // guarded by the question.
    m_prompts->answers = {QMessageBox::Cancel};
    QVERIFY(!window->modes()->askToSaveChanges("The application is quitting.",
                                               "Do you want to save your changes?",
                                               window->modeSelector()->isConfigurationChecked()));
    QCOMPARE(m_prompts->texts(), QStringList{"The application is quitting."});
}

void ModesTest::welcomeQuitAsks()
{
    const auto window = makeWindow();
    step(*window, "editionAction");
    window->editionPage()->generalPage()->setChangeState(true);
    window->switchToWelcomeWindow();
    window->show();
    m_prompts->answers = {QMessageBox::Cancel};
    auto *quit = window->welcomePage()->findChild<QToolButton *>(QStringLiteral("quitButton"));
    QVERIFY(quit);
    // The loop ends after whatever the click posted has been handled.
    QTimer::singleShot(0, quit, [quit] {
        quit->click();
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(7); }, Qt::QueuedConnection);
    });
    QCOMPARE(QCoreApplication::exec(), 7);
    QCOMPARE(m_prompts->texts(), QStringList{"The application is quitting."});
    QVERIFY(window->isVisible());
}

void ModesTest::saveQuestionNeedsASave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("goOn");

    QTest::newRow("yes, saved") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("yes, save cancelled") << int(QMessageBox::Yes) << false << false;
    QTest::newRow("no") << int(QMessageBox::No) << false << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << true << false;
}

void ModesTest::saveQuestionNeedsASave()
{
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, goOn);

    // The rows set the changes and the saver they ask with and take them
    // back at the end: one window serves them all.
    MainWindow *window = &rowWindow();
    window->editionPage()->generalPage()->setChangeState(true);
    int saves = 0;
    window->modes()->setProjectSaver([&] {
        ++saves;
        return saved;
    });
    m_prompts->answers = {QMessageBox::StandardButton(answer)};
    QCOMPARE(window->modes()->askToSaveChanges("text", "informative", true), goOn);
    QCOMPARE(saves, answer == QMessageBox::Yes ? 1 : 0);
    QCOMPARE(m_prompts->texts(), QStringList{"text"});

    // Nothing to save, or edition not active: no question.
    m_prompts->calls.clear();
    QVERIFY(window->modes()->askToSaveChanges("text", "informative", false));
    window->editionPage()->resetChangeState();
    QVERIFY(window->modes()->askToSaveChanges("text", "informative", true));
    QVERIFY(m_prompts->calls.isEmpty());
    window->modes()->setProjectSaver({});
}

void ModesTest::replayLocksTheWindow()
{
    const auto window = makeWindow();
    step(*window, "editionAction");
    step(*window, "monitorAction");
    Ui::MainWindow &ui = *window->form();
    emit window->monitorPage()->measurementPlayStarted();
    QVERIFY(!window->modeSelector()->isEnabled());
    QVERIFY(!ui.menu_File->isEnabled());
    QVERIFY(!ui.menuLanguage->isEnabled());
    emit window->monitorPage()->measurementPlayEnded();
    QVERIFY(window->modeSelector()->isEnabled());
    QVERIFY(ui.menu_File->isEnabled());
    QVERIFY(ui.menuLanguage->isEnabled());
    QCOMPARE(checkedButton(*window->modeSelector()), QStringLiteral("monitor"));

    emit window->monitorPage()->recordStarted();
    QVERIFY(!window->recordingLabel().isHidden());
    QVERIFY(!window->modeSelector()->isEnabled());
    emit window->monitorPage()->recordStopped();
    QVERIFY(window->recordingLabel().isHidden());
    QVERIFY(window->modeSelector()->isEnabled());
}

void ModesTest::connectedEditionStartsTheProcedureOnce()
{
    const auto window = makeWindow();
    QVERIFY(connectWindow(*window));
    // The monitor page hands out the sensor's areas (those of its protocol
    // for version 0: no profile chose one here).
    window->sensor().setVersionType(0);
    AreaTableModel *model = window->monitorPage()->areaModel();
    QVERIFY(model);
    model->setItemCount(3);
    const SensorMonitorWidget::AreaList areas = window->monitorPage()->allAreas().mid(1);
    QCOMPARE(areas.size(), 2);
    for (const auto &area : areas) {
        area->setRegionsCount(RegionType::ProtectionRegion, 1);
        area->setProtectionRange(1000.0);
    }
    m_prompts->answers = {QMessageBox::Yes};
    window->switchToEditionMode();

    QCOMPARE(m_prompts->texts(), QStringList{"The application is transitioning to setting mode."});
    QCOMPARE(m_prompts->calls.first().informativeText,
             QStringLiteral("Do you want to read settings from sensor?"));
    QCOMPARE(m_prompts->calls.first().defaultButton, QMessageBox::No);
    // The page changes only when the scanner reports its setting mode.
    QCOMPARE(window->form()->stackedMode->currentIndex(), 0);
    // The setting-mode procedure has the monitor page's set and its areas:
    // the reference area and the two others.
    const SensorEditionMachine *machine = window->editionPage()->editionMachine();
    QVERIFY(window->editionPage()->isEditionMachineRunning());
    QCOMPARE(machine->areas().size(), 3);
    QCOMPARE(machine->areas().mid(1), areas);
    QCOMPARE(machine->settings(), window->monitorPage()->sensorSettings());
    QVERIFY(machine->isReading());
    QVERIFY(machine->isMonitor());
    for (const auto &area : areas) {
        for (const auto &region : *area) {
            if (region->zoneType() == RegionType::ProtectionRegion)
                QCOMPARE(region->maxRange(), 5300.0);
        }
    }

    // Once per login.
    model->setItemCount(2);
    m_prompts->answers = {QMessageBox::No};
    window->switchToEditionMode();
    QCOMPARE(machine->areas().mid(1), areas);
    QVERIFY(machine->isReading());

    window->changeModeBehavior(VSensor::SettingMode, false);
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    QVERIFY(window->form()->actionPassword_Change->isEnabled());
    QVERIFY(!window->form()->actionReport->isEnabled());
}

void ModesTest::disconnectInsideTheReadQuestion()
{
    const auto window = makeWindow();
    QVERIFY(connectWindow(*window));
    m_prompts->onPrompt = [this](const PromptCall &) {
        m_connection->close();
    };
    m_prompts->answers = {QMessageBox::Yes};
    const int page = window->form()->stackedMode->currentIndex();
    window->switchToEditionMode();
    QCOMPARE(m_prompts->calls.size(), 1);
    QVERIFY(!window->sensor().isConnected());
    // The switch needed the link: it is given up, the window stays on its
    // page, nothing is read and no procedure starts.
    QCOMPARE(window->form()->stackedMode->currentIndex(), page);
    QVERIFY(page != 1);
    QVERIFY(!window->editionPage()->isEditionMachineRunning());
}

void ModesTest::logReplayAsksWhileConnected_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("prompts");

    const QString question = QStringLiteral("question");
    const QString open = QStringLiteral("open");
    QTest::newRow("offline") << false << int(QMessageBox::NoButton) << QStringList{open};
    QTest::newRow("connected, yes") << true << int(QMessageBox::Yes) << QStringList{question, open};
    QTest::newRow("connected, no") << true << int(QMessageBox::No) << QStringList{question};
}

void ModesTest::logReplayAsksWhileConnected()
{
    QFETCH(bool, connected);
    QFETCH(int, answer);
    QFETCH(QStringList, prompts);

    const auto window = makeWindow();
    if (connected)
        QVERIFY(connectWindow(*window));
    m_prompts->answers = {QMessageBox::StandardButton(answer)};
    // The user pressed the player's Open button.
    SensorMonitorWidget *page = window->monitorPage();
    page->buildContent();
    auto *openButton
        = page->toolBox()->logPlayer()->findChild<QToolButton *>(QStringLiteral("openButton"));
    QVERIFY(openButton);
    openButton->setEnabled(false);
    emit page->measFileOpened();
    QStringList kinds;
    for (const PromptCall &call : m_prompts->calls)
        kinds << call.kind;
    // Yes (or offline) opens the file dialog, No gives the Open button back;
    // the cancelled dialog gives it back too.
    QCOMPARE(kinds, prompts);
    if (connected)
        QCOMPARE(m_prompts->calls.first().text,
                 QStringLiteral("Log replay requires disconnecting from sensor."));
    QVERIFY(openButton->isEnabled());
    QCOMPARE(window->sensor().isConnected(), connected && answer == QMessageBox::No);
}

void ModesTest::cancelledWelcomeOpenReturns()
{
    const auto window = makeWindow();
    emit window->projectFileCancelled(false);
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    QVERIFY(!window->modeSelector()->isHidden());
    QVERIFY(window->form()->menu_File->isEnabled());
    emit window->projectFileCancelled(true);
    QCOMPARE(window->form()->stackedMode->currentIndex(), 0);
    QVERIFY(window->modeSelector()->isHidden());
    QVERIFY(!window->form()->menu_File->isEnabled());
}

ZW_TEST_MAIN(ModesTest)
#include "tst_modes.moc"
