#include "applicationidentity.h"
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "arrowprocesswidget.h"
#include "boundeduncompress.h"
#include "detectionlogreportwidget.h"
#include "ethernetconnectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "fileareamanager.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "generalsetting.h"
#include "generalsettingwidget.h"
#include "inidocument.h"
#include "mainwindow.h"
#include "savefailure.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensingsettingwidget.h"
#include "settingsfile.h"
#include "splashscreen.h"
#include "support_configfiles.h"
#include "support_rowwindow.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "versionselectionwidget.h"
#include "windowsettings.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// A profile of the default model with two firmware versions whose setting
// models tell each other apart.
QByteArray twoVersionProfile()
{
    const auto version = [](int value, const QString &name) {
        return QJsonObject{{"value", value},
                           {"title", QJsonObject{{"en", name}}},
                           {"model", QJsonArray{QJsonObject{{"name", name}}}}};
    };
    const QJsonObject profile{
        {"product", "QXR-50EC"},
        {"order", 1},
        {"title", "two versions"},
        {"version", "1.0.0"},
        {"min_revision", 244},
        {"supported", true},
        {"information", QJsonArray{QJsonObject{{"name", "product_name"}, {"value", "QXR-50EC"}},
                                   QJsonObject{{"name", "error_dist_threshold"}, {"value", 777}},
                                   QJsonObject{{"name", "error_dist_limit"}, {"value", "0x1F"}}}},
        {"region_parameters", QJsonObject{{"params", QJsonArray()}}},
        {"settings",
         QJsonObject{{"widget_type", "combobox"},
                     {"default_version", 0},
                     {"versions", QJsonArray{version(0, "first"), version(1, "second")}}}}};
    return QJsonDocument(profile).toJson();
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formHoldsEveryObject();
    void formHoldsEveryObject_data();
    void menusAndToolBarsAfterConstruction();
    void editMenuHoldsTheAreaActions();
    void splashAdvancesByTens();
    void noSplashBuildsTheSame();
    void titleNamesTheProduct();
    void profileHandedOut();
    void stepPagesWaitForFirstUse();
    void versionSelectionReachesEveryReceiver();
    void restoredVersionPicksItsModel();
    void firstStartRestoresDefaults();
    void settingsRoundTrip();
    void noProfileVersionRoundTrips();
    void damagedSettingsKeepDefaults();
    void damagedSettingsKeepDefaults_data();
    void scannerPasswordNeverSaved();
    void fileTypesRegistered();
    void connectActionFollowsConnectionKind();
    void serialConnectButtonRule();
    void serialConnectButtonRule_data();
    void ethernetKindRestored();
    void ethernetConnectActionConnects();
    void deviceChangeRescansPortLists();
    void portsListedOnceWhileBuilding();
    void orientationCrossLinks();
    void dispatcherIsChildOfWindow();
    void modeSelectionButtons();
    void everyPictureLoads();
    void startedWindowPicture();
    void damagedProfilesNeverCrash();
    void damagedProfilesNeverCrash_data();
    void flavouredNameUsedEverywhere();
    void startWarnsAboutProfiles_data();
    void startWarnsAboutProfiles();
    void absurdGeometryOpensOnScreen_data();
    void absurdGeometryOpensOnScreen();
    void rewrittenSettingsHoldOnlyKnownKeys();
    void hostileSettingsLineStartsWithDefaults_data();
    void hostileSettingsLineStartsWithDefaults();
    void failedSettingsSaveAtCloseIsNamed_data();
    void failedSettingsSaveAtCloseIsNamed();

private:
    MainWindowEnvironment environment();
    std::unique_ptr<MainWindow> makeWindow(SplashScreen *splash = nullptr);
    // The window the rows of one function share; the installed prompts
    // answer it.
    MainWindow &rowWindow();

    QTemporaryDir m_plugins;
    QTemporaryDir m_emptyPlugins;
    QString m_pluginsFolder;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    SerialPortPairs m_ports;
    int m_portListings = 0;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    RowWindow m_rowWindow;
};

MainWindowEnvironment MainWindowTest::environment()
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = m_pluginsFolder;
    environment.desktop = &m_desktop;
    environment.deviceWatcher = &m_watcher;
    environment.portListing = [this] {
        ++m_portListings;
        return m_ports;
    };
    environment.prompts = m_prompts.get();
    environment.systemLocale = QStringLiteral("C");
    environment.arguments = QStringList{QStringLiteral("zonewright")};
    return environment;
}

std::unique_ptr<MainWindow> MainWindowTest::makeWindow(SplashScreen *splash)
{
    return std::make_unique<MainWindow>(nullptr, splash, environment());
}

MainWindow &MainWindowTest::rowWindow()
{
    return m_rowWindow.window(environment());
}

void MainWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QVERIFY(m_plugins.isValid());
    writeSealedFile(m_plugins.path(), QStringLiteral("qxr-50ec.set"), twoVersionProfile());
}

void MainWindowTest::cleanupTestCase()
{
    m_rowWindow.drop();
}

void MainWindowTest::init()
{
    m_rowWindow.dropUnlessSameFunction();
    QFile::remove(settingsFilePath());
    m_pluginsFolder = m_plugins.path();
    m_desktop = FakeDesktopIntegration();
    m_ports = {{QStringLiteral("ttyUSB0"), QStringLiteral("KTR Series scanner")}};
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void MainWindowTest::cleanup()
{
    m_prompts.reset();
}

void MainWindowTest::formHoldsEveryObject_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const char *actions[] = {"action_Quit",
                             "action_About",
                             "action_Open",
                             "action_Save",
                             "actionSave_As",
                             "action_Print",
                             "actionUndo",
                             "actionRedo",
                             "actionEdition",
                             "actionMonitoring",
                             "actionEnglish",
                             "actionJapanese",
                             "actionManual",
                             "actionInformation",
                             "actionSerial_connection",
                             "actionEthernet_connection",
                             "actionReport",
                             "actionPassword_Change",
                             "actionInitialization",
                             "actionWire_Connection",
                             "actionDeleteZone",
                             "actionDeleteArea",
                             "actionDeleteAllAreas",
                             "actionWireConnection",
                             "actionCopyZone",
                             "actionCopyArea",
                             "actionCutZone",
                             "actionCutArea",
                             "actionPasteZone",
                             "actionPasteArea",
                             "action_New",
                             "actionConnect",
                             "actionDisconnect",
                             "actionAbout_Qt",
                             "actionXML_file_format",
                             "actionChinese"};
    for (const char *name : actions)
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("QAction");
    const char *menus[]
        = {"menu_File",    "menuHelp",    "menuView",  "menuEdition",     "menuDelete",
           "menuCopy",     "menuCut",     "menuPaste", "menuConnections", "menuInterfaces",
           "menuLanguage", "menuOptions", "menuDebug"};
    for (const char *name : menus)
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("QMenu");
    const QList<QPair<const char *, const char *>> widgets
        = {{"mode", "ModeSelection"},         {"stackedMode", "QStackedWidget"},
           {"welcomPage", "QWidget"},         {"welcome", "WelcomeWindowWidget"},
           {"configurePage", "QWidget"},      {"edition", "SensorEditionWidget"},
           {"monitorPage", "QWidget"},        {"monitor", "SensorMonitorWidget"},
           {"reportPage", "QWidget"},         {"report", "ReportWidget"},
           {"statusBar", "QStatusBar"},       {"menuBar", "QMenuBar"},
           {"managementToolBar", "QToolBar"}, {"connectionToolBar", "QToolBar"},
           {"versionToolBar", "QToolBar"},    {"VersionSelectionWidget", "VersionSelectionWidget"},
           {"treeDock", "QDockWidget"},       {"tableDock", "QDockWidget"}};
    for (const auto &widget : widgets)
        QTest::newRow(widget.first)
            << QString::fromLatin1(widget.first) << QString::fromLatin1(widget.second);
}

void MainWindowTest::formHoldsEveryObject()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    // The rows only look objects up: one window serves them all.
    const MainWindow *window = &rowWindow();
    // The mode selector's buttons share two of the page names.
    const QList<QObject *> found = window->findChildren<QObject *>(name);
    const bool present = std::any_of(found.cbegin(), found.cend(), [&](const QObject *object) {
        return object->inherits(className.toLatin1().constData());
    });
    QVERIFY2(present, qPrintable(name));
}

void MainWindowTest::menusAndToolBarsAfterConstruction()
{
    const auto window = makeWindow();
    Ui::MainWindow *ui = window->form();
    QStringList bar;
    for (QAction *action : ui->menuBar->actions())
        bar << action->menu()->objectName();
    QCOMPARE(bar, (QStringList{"menu_File", "menuEdition", "menuView", "menuConnections",
                               "menuOptions", "menuLanguage", "menuHelp", "menuDebug"}));
    QVERIFY(!ui->menuView->menuAction()->isVisible());
    QVERIFY(!ui->menuDebug->menuAction()->isVisible());
    QVERIFY(!ui->actionConnect->isVisible());
    QVERIFY(!ui->actionConnect->isEnabled());
    QVERIFY(!ui->actionDisconnect->isVisible());
    QVERIFY(!ui->actionDisconnect->isEnabled());
    QVERIFY(!ui->actionChinese->isVisible());
    QVERIFY(!ui->actionReport->isEnabled());
    QVERIFY(!ui->actionInitialization->isEnabled());
    QVERIFY(!ui->actionPassword_Change->isEnabled());
    // Enabled itself; the welcome page turns its Connections menu off.
    QVERIFY(ui->menuInterfaces->isEnabledTo(ui->menuConnections));
    QVERIFY(!window->modeSelector()->isReportEnabled());

    QCOMPARE(ui->managementToolBar->actions(),
             (QList<QAction *>{ui->action_New, ui->action_Open, ui->action_Save}));
    const QList<QAction *> connection = ui->connectionToolBar->actions();
    QCOMPARE(connection.size(), 3);
    QCOMPARE(connection.at(0), window->serialFormAction());
    QCOMPARE(connection.at(1), window->ethernetFormAction());
    QVERIFY(connection.at(2)->isSeparator());
    QVERIFY(window->serialFormAction()->isVisible());
    QVERIFY(!window->ethernetFormAction()->isVisible());
    QCOMPARE(ui->versionToolBar->widgetForAction(ui->versionToolBar->actions().value(0)),
             &window->versionSelector());

    // Fixed shortcuts stay, translated ones come from the texts.
    QCOMPARE(ui->action_Quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(ui->actionSave_As->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QCOMPARE(ui->actionDeleteAllAreas->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Alt+Shift+D")));
    QCOMPARE(ui->actionJapanese->text(), QStringLiteral("日本語"));
    QCOMPARE(ui->actionChinese->text(), QStringLiteral("中文(简体)"));
    QVERIFY(ui->actionSerial_connection->isChecked());

    // Status bar: the four permanent labels and the hidden warning.
    QCOMPARE(window->sensorInfoLabel().parentWidget(), ui->statusBar);
    QVERIFY(window->loadingLabel().isHidden());
    QVERIFY(window->recordingLabel().isHidden());
    QVERIFY(window->incompleteConfigurationLabel().isHidden());
    QCOMPARE(window->incompleteConfigurationLabel().text(),
             QStringLiteral("Device configuration is incomplete!\nPlease reconfigure the device."));
    QCOMPARE(window->sensorInfoLabel().text(),
             QStringLiteral("Product name: --, Firmware version: --, Serial number: --"));
    QCOMPARE(window->connectionIconLabel().toolTip(), QStringLiteral("Sensor disconnected"));
    QVERIFY(!m_desktop.overlays.isEmpty());
    QCOMPARE(m_desktop.overlays.last(), false);
}

void MainWindowTest::editMenuHoldsTheAreaActions()
{
    const auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    const QList<QAction *> entries = window->form()->menuEdition->actions();
    QCOMPARE(entries.size(), 9);
    const QList<int> keys = {AreaActionMenu::UndoAction,
                             AreaActionMenu::RedoAction,
                             -1,
                             AreaActionMenu::CopyAction,
                             AreaActionMenu::CutAction,
                             AreaActionMenu::PasteAction,
                             -1,
                             AreaActionMenu::DeleteAction,
                             AreaActionMenu::DeleteAllAction};
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i) < 0)
            QVERIFY(entries.at(i)->isSeparator());
        else
            QCOMPARE(entries.at(i),
                     edition->areaAction(static_cast<AreaActionMenu::AreaAction>(keys.at(i))));
    }
    QVERIFY(edition->process()->readButton()->isEnabled());
}

void MainWindowTest::splashAdvancesByTens()
{
    SplashScreen splash;
    QSignalSpy progress(&splash, &SplashScreen::progressChanged);
    const auto window = makeWindow(&splash);
    QList<int> values;
    for (const QList<QVariant> &call : progress)
        values << call.at(0).toInt();
    QCOMPARE(values, (QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

void MainWindowTest::noSplashBuildsTheSame()
{
    const auto window = makeWindow(nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (QXR-50EC)"));
    QVERIFY(window->collectionMachine());
    QVERIFY(window->disconnectionMachine());
}

void MainWindowTest::titleNamesTheProduct()
{
    {
        const auto window = makeWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (QXR-50EC)"));
        QCOMPARE(window->windowTitleText(), window->windowTitle());
        window->setTitleTemplate(WelcomeWindowWidget::Qxr20pProject);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (QXR-20P)"));
        window->setTitleTemplate(7);
        QCOMPARE(window->titleTemplate(), QStringLiteral("Zonewright 1.0.0 -* (QXR-20P)"));
    }
    m_pluginsFolder = m_emptyPlugins.path();
    const auto bare = makeWindow();
    QCOMPARE(bare->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (NOT SET)"));
    QCOMPARE(bare->versionSelector().versionType(), -1);
    QVERIFY(!bare->editionPage()->settingsDescriptors());
    QVERIFY(bare->editionPage()->areaTableModel()->regionParametersModel().isEmpty());
}

void MainWindowTest::profileHandedOut()
{
    const auto window = makeWindow();
    QCOMPARE(window->sensor().information()->productName(), QStringLiteral("QXR-50EC"));
    // The welcome page shows the default model's pictures and the version
    // model of the tool-bar selector.
    const auto *logo = window->welcomePage()->findChild<QLabel *>(QStringLiteral("logo"));
    QVERIFY(logo && !logo->pixmap(Qt::ReturnByValue).isNull());
    const auto *welcomeVersions
        = window->welcomePage()->findChild<VersionSelectionWidget *>(QStringLiteral("versionType"));
    QVERIFY(welcomeVersions);
    QCOMPARE(welcomeVersions->versionType(), window->versionSelector().versionType());
    QVERIFY(!window->editionPage()->areaTableModel()->regionParametersModel().isEmpty());
    QVERIFY(!window->reportPage()->areaReport()->areaModel()->regionParametersModel().isEmpty());
    QCOMPARE(window->monitorPage()->errDistThreshold(), 777);
    QCOMPARE(window->monitorPage()->errDistLimit(), 0x1FL);
    QCOMPARE(window->editionPage()->sensor(), &window->sensor());
    QCOMPARE(window->monitorPage()->sensor(), &window->sensor());
}

void MainWindowTest::stepPagesWaitForFirstUse()
{
    using Page = SensorEditionWidget::StepPage;
    const auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    const QList<Page> steps{SensorEditionWidget::GeneralPage, SensorEditionWidget::FunctionPage,
                            SensorEditionWidget::ConfirmPage, SensorEditionWidget::TransmitPage};
    for (Page page : steps)
        QVERIFY(!edition->isStepPageBuilt(page));

    // Shown, the edition page builds the page of its step only, and that
    // page has what the window handed out before.
    window->show();
    window->onEditionActionTriggered();
    QVERIFY(edition->isVisible());
    QVERIFY(edition->isStepPageBuilt(SensorEditionWidget::GeneralPage));
    QVERIFY(!edition->isStepPageBuilt(SensorEditionWidget::FunctionPage));
    QVERIFY(edition->generalPage()->isVisible());

    edition->process()->functionButton()->click();
    QVERIFY(edition->functionPage()->isVisible());
}

void MainWindowTest::versionSelectionReachesEveryReceiver()
{
    const auto window = makeWindow();

    // The welcome page's own selector moves the tool-bar selector.
    emit window->welcomePage()->versionTypeChanged(1);
    QCOMPARE(window->versionSelector().versionType(), 1);
    QCOMPARE(window->welcomePage()
                 ->findChild<VersionSelectionWidget *>(QStringLiteral("versionType"))
                 ->versionType(),
             1);
    QCOMPARE(window->editionPage()->versionType(), std::optional<VersionType>(1));
    QCOMPARE(window->monitorPage()->versionType(), 1);
    QCOMPARE(window->sensor().versionType(), 1);
    for (ProjectManager *manager : window->fileDispatcher()->managers())
        QCOMPARE(manager->versionType(), 1);
}

void MainWindowTest::restoredVersionPicksItsModel()
{
    QVERIFY(writeSettingsValue(QStringLiteral("VersionSelection"), 1));
    const auto window = makeWindow();
    QCOMPARE(window->versionSelector().versionType(), 1);
    const std::optional<QJsonArray> model = window->editionPage()->settingsDescriptors();
    QVERIFY(model);
    QCOMPARE(model->at(0).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("second"));
    QCOMPARE(window->sensor().versionType(), 1);
}

void MainWindowTest::firstStartRestoresDefaults()
{
    const auto window = makeWindow();
    QCOMPARE(window->editionPage()->zoomLevel(), 50);
    QCOMPARE(window->monitorPage()->zoomLevel(), 50);
    QCOMPARE(window->editionPage()->sensorRotation(), 0.0);
    QCOMPARE(window->monitorPage()->isSensorFlipped(), false);
    QVERIFY(window->form()->actionSerial_connection->isChecked());
    QVERIFY(!window->form()->actionEthernet_connection->isChecked());
    QCOMPARE(window->welcomePage()->currentConnectionTab(), 0);
    QCOMPARE(window->versionSelector().versionType(), 0);
}

void MainWindowTest::settingsRoundTrip()
{
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    {
        QVERIFY(writeSettingsValues(
            {{QStringLiteral("SensorRotation"), 90.0},
             {QStringLiteral("SensorFlipped"), true},
             {QStringLiteral("MonitorZoomLevel"), 12},
             {QStringLiteral("EditionZoomLevel"), 34},
             {QStringLiteral("SerialConnectionDefault"), false},
             {QStringLiteral("CurrentPath"), folder.path()},
             {QStringLiteral("LastSelectedIPAdress"), QStringLiteral("10.0.0.7")}}));
        const auto window = makeWindow();
        QCOMPARE(window->editionPage()->sensorRotation(), 90.0);
        QCOMPARE(window->monitorPage()->sensorRotation(), 90.0);
        QCOMPARE(window->reportPage()->areaReport()->plot()->sensorRotation(), 90.0);
        QVERIFY(window->reportPage()->detectionLogPage()->plot()->isSensorFlipped());
        QVERIFY(window->monitorPage()->isSensorFlipped());
        QCOMPARE(window->monitorPage()->zoomLevel(), 12);
        QCOMPARE(window->editionPage()->zoomLevel(), 34);
        QVERIFY(window->form()->actionEthernet_connection->isChecked());
        QVERIFY(!window->form()->actionSerial_connection->isChecked());
        QCOMPARE(window->welcomePage()->currentConnectionTab(), 1);
        QCOMPARE(QDir(QDir::currentPath()).canonicalPath(), QDir(folder.path()).canonicalPath());

        window->editionPage()->setSensorRotation(45.5);
        window->editionPage()->setZoomLevel(77);
        window->monitorPage()->setZoomLevel(66);
        window->editionPage()->setSensorFlipped(false);
    }
    // The destructor saved.
    QCOMPARE(readSettingsValue(QStringLiteral("SensorRotation"), 0).toDouble(), 45.5);
    QCOMPARE(readSettingsValue(QStringLiteral("EditionZoomLevel"), 0).toInt(), 77);
    QCOMPARE(readSettingsValue(QStringLiteral("MonitorZoomLevel"), 0).toInt(), 66);
    QCOMPARE(readSettingsValue(QStringLiteral("SensorFlipped"), true).toBool(), false);
    QCOMPARE(readSettingsValue(QStringLiteral("SerialConnectionDefault"), true).toBool(), false);
    QCOMPARE(readSettingsValue(QStringLiteral("VersionSelection"), 9).toInt(), 0);
    QVERIFY(!readSettingsValue(QStringLiteral("MainWindowGeometry"), QByteArray())
                 .toByteArray()
                 .isEmpty());
    QVERIFY(!readSettingsValue(QStringLiteral("MainWindowState"), QByteArray())
                 .toByteArray()
                 .isEmpty());
    QCOMPARE(readSettingsValue(QStringLiteral("LastSelectedIPAdress"), QString()).toString(),
             QStringLiteral("10.0.0.7"));
    QDir::setCurrent(before);
}

void MainWindowTest::noProfileVersionRoundTrips()
{
    m_pluginsFolder = m_emptyPlugins.path();
    makeWindow().reset();
    QCOMPARE(readSettingsValue(QStringLiteral("VersionSelection"), 0).toInt(), -1);
    // Asked for again at the next start: nothing breaks without a model.
    const auto window = makeWindow();
    QCOMPARE(window->versionSelector().versionType(), -1);
}

void MainWindowTest::damagedSettingsKeepDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // What the file holds for the key once the window is gone; none where
    // the window writes its own (its geometry and state).
    QTest::addColumn<QVariant>("rewritten");
    QTest::newRow("zoom text") << "EditionZoomLevel" << QVariant("fifty") << QVariant(50);
    QTest::newRow("monitor zoom text") << "MonitorZoomLevel" << QVariant("12abc") << QVariant(50);
    QTest::newRow("rotation NaN") << "SensorRotation" << QVariant("nan") << QVariant(0);
    QTest::newRow("rotation infinite") << "SensorRotation" << QVariant("inf") << QVariant(0);
    QTest::newRow("version text") << "VersionSelection" << QVariant("second") << QVariant(0);
    QTest::newRow("flipped text") << "SensorFlipped" << QVariant("maybe") << QVariant(false);
    QTest::newRow("serial text") << "SerialConnectionDefault" << QVariant("perhaps")
                                 << QVariant(true);
    QTest::newRow("geometry garbage")
        << "MainWindowGeometry" << QVariant(QByteArray("\x01garbage")) << QVariant();
    QTest::newRow("state garbage")
        << "MainWindowState" << QVariant(QByteArray(64, '\xff')) << QVariant();
    QTest::newRow("geometry as text")
        << "MainWindowGeometry" << QVariant("not bytes") << QVariant();
    QTest::newRow("zoom far below")
        << "EditionZoomLevel" << QVariant("-2147483648") << QVariant(50);
    QTest::newRow("monitor zoom far above")
        << "MonitorZoomLevel" << QVariant("2147483647") << QVariant(50);
    QTest::newRow("zoom zero") << "MonitorZoomLevel" << QVariant("0") << QVariant(50);
    QTest::newRow("rotation far above") << "SensorRotation" << QVariant("123456789") << QVariant(0);
    QTest::newRow("rotation negative") << "SensorRotation" << QVariant("-0.5") << QVariant(0);
    QTest::newRow("rotation a full turn") << "SensorRotation" << QVariant("360") << QVariant(0);
    // The version list of the profile holds 0 and 1.
    QTest::newRow("version far beyond the list")
        << "VersionSelection" << QVariant("2147483647") << QVariant(0);
    QTest::newRow("version just beyond the list")
        << "VersionSelection" << QVariant("2") << QVariant(0);
    QTest::newRow("version below the list") << "VersionSelection" << QVariant("-5") << QVariant(0);
    QTest::newRow("port negative") << "LastSelectedIPPort" << QVariant("-5") << QVariant(10940);
    QTest::newRow("port zero") << "LastSelectedIPPort" << QVariant("0") << QVariant(10940);
    QTest::newRow("port beyond 65535")
        << "LastSelectedIPPort" << QVariant("65536") << QVariant(10940);
    QTest::newRow("port text") << "LastSelectedIPPort" << QVariant("http") << QVariant(10940);
    QTest::newRow("address out of range")
        << "LastSelectedIPAdress" << QVariant("300.1.2.3") << QVariant("192.168.0.10");
    QTest::newRow("address text") << "LastSelectedIPAdress" << QVariant("scanner")
                                  << QVariant("192.168.0.10");
}

void MainWindowTest::damagedSettingsKeepDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QVariant, rewritten);
    QVERIFY(writeSettingsValue(key, value));
    const QString before = QDir::currentPath();
    {
        const auto window = makeWindow();
        QCOMPARE(window->editionPage()->zoomLevel(), 50);
        QCOMPARE(window->monitorPage()->zoomLevel(), 50);
        QCOMPARE(window->editionPage()->sensorRotation(), 0.0);
        QCOMPARE(window->monitorPage()->sensorRotation(), 0.0);
        QVERIFY(!window->editionPage()->isSensorFlipped());
        QCOMPARE(window->versionSelector().versionType(), 0);
        // The welcome page's list shows the version too, and the editor has
        // its settings.
        QCOMPARE(window->welcomePage()
                     ->findChild<VersionSelectionWidget *>(QStringLiteral("versionType"))
                     ->versionType(),
                 0);
        QVERIFY(window->editionPage()->settingsDescriptors());
        QVERIFY(window->form()->actionSerial_connection->isChecked());
        for (EthernetConnectionWidget *form :
             {&window->ethernetConnectionForm(), &window->welcomePage()->ethernetForm()}) {
            QCOMPARE(int(form->port()), 10940);
            QCOMPARE(form->address(), QStringLiteral("192.168.0.10"));
        }
        // No "CurrentPath": the process keeps its folder.
        QCOMPARE(QDir::currentPath(), before);
    }
    // The file the window rewrote holds the default, not the damaged value.
    if (rewritten.isValid())
        QCOMPARE(readSettingsValue(key, QVariant()).toString(), rewritten.toString());
}

void MainWindowTest::scannerPasswordNeverSaved()
{
    const QString password = QStringLiteral("73915846");
    {
        const auto window = makeWindow();
        // The scanner's version information carries its password.
        GeneralSetting version;
        version.setPassword(password);
        window->showSensorVersionInformation(version);
    }
    QFile file(settingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(password.toLatin1()));
}

void MainWindowTest::fileTypesRegistered()
{
    const auto window = makeWindow();
    QCOMPARE(m_desktop.registrations.size(), 1);
    const FakeDesktopIntegration::Registration &registration = m_desktop.registrations.first();
    QCOMPARE(registration.suffixes, (QStringList{".kzp", ".dsx"}));
    QCOMPARE(registration.applicationName, QCoreApplication::applicationName());
    QCOMPARE(registration.program, QCoreApplication::applicationFilePath());
}

void MainWindowTest::connectActionFollowsConnectionKind()
{
    const auto window = makeWindow();
    Ui::MainWindow *ui = window->form();
    // Nothing answers: the connect attempts fail at once and end quietly.
    window->connectionPanel().setRetryPauses(1, 1);
    QVERIFY(!ui->actionDisconnect->isEnabled());
    // Hidden actions cannot be enabled; a host that shows them gets the rules.
    ui->actionConnect->setVisible(true);
    ui->actionDisconnect->setVisible(true);
    ui->actionDisconnect->setEnabled(false);
    ui->actionConnect->setEnabled(true);
    ui->actionConnect->trigger();
    QVERIFY(ui->actionDisconnect->isEnabled());
}

void MainWindowTest::serialConnectButtonRule_data()
{
    QTest::addColumn<bool>("havePort");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("enabled");
    // With a port chosen the connection state decides; without one the form's value.
    QTest::newRow("port, form off") << true << false << true;
    QTest::newRow("port, form on") << true << true << true;
    QTest::newRow("no port, form off") << false << false << false;
    QTest::newRow("no port, form on") << false << true << true;
}

void MainWindowTest::serialConnectButtonRule()
{
    QFETCH(bool, havePort);
    QFETCH(bool, value);
    QFETCH(bool, enabled);
    if (!havePort)
        m_ports.clear();
    // Each row lists the ports again and sets every action it looks at, so
    // the rows share one window.
    MainWindow *window = &rowWindow();
    Ui::MainWindow *ui = window->form();
    window->serialConnectionForm().rescanPressed();
    ui->actionConnect->setVisible(true);
    ui->actionDisconnect->setVisible(true);
    ui->actionConnect->setEnabled(!enabled);
    emit window->serialConnectionForm().connectButtonEnabled(value);
    QCOMPARE(ui->actionConnect->isEnabled(), enabled);
    ui->actionDisconnect->setEnabled(true);
    emit window->serialConnectionForm().disconnectButtonEnabled(true);
    QVERIFY(!ui->actionDisconnect->isEnabled());

    // The Ethernet form's signals leave the actions alone while serial is chosen.
    ui->actionConnect->setEnabled(true);
    ui->actionDisconnect->setEnabled(true);
    emit window->ethernetConnectionForm().connectButtonEnabled(false);
    emit window->ethernetConnectionForm().disconnectButtonEnabled(false);
    QVERIFY(ui->actionConnect->isEnabled());
    QVERIFY(ui->actionDisconnect->isEnabled());
}

void MainWindowTest::ethernetKindRestored()
{
    QVERIFY(writeSettingsValue(QStringLiteral("SerialConnectionDefault"), false));
    const auto window = makeWindow();
    Ui::MainWindow *ui = window->form();
    QCOMPARE(window->connectionKind(), QStringLiteral("ether"));
    QVERIFY(!window->serialFormAction()->isVisible());
    QVERIFY(window->ethernetFormAction()->isVisible());
    QCOMPARE(window->connectionIconLabel().pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(QStringLiteral(":/icons/etherdisconnected")).toImage());

    ui->actionConnect->setVisible(true);
    ui->actionDisconnect->setVisible(true);
    // Only the Ethernet form's reports count now.
    emit window->ethernetConnectionForm().connectButtonEnabled(true);
    QVERIFY(ui->actionConnect->isEnabled());
    emit window->serialConnectionForm().connectButtonEnabled(false);
    QVERIFY(ui->actionConnect->isEnabled());
    emit window->ethernetConnectionForm().connectButtonEnabled(false);
    QVERIFY(!ui->actionConnect->isEnabled());
    ui->actionDisconnect->setEnabled(true);
    emit window->ethernetConnectionForm().disconnectButtonEnabled(true);
    QVERIFY(!ui->actionDisconnect->isEnabled());

    // Back to serial: the serial form shows again.
    ui->actionSerial_connection->setChecked(true);
    QCOMPARE(window->connectionKind(), QStringLiteral("usb"));
    QVERIFY(window->serialFormAction()->isVisible());
    QVERIFY(!window->ethernetFormAction()->isVisible());
}

void MainWindowTest::ethernetConnectActionConnects()
{
    ScannerEmulator emulator;
    QVERIFY(emulator.listen(0));
    QVERIFY(writeSettingsValue(QStringLiteral("SerialConnectionDefault"), false));
    const auto window = makeWindow();
    Ui::MainWindow *ui = window->form();
    window->connectionPanel().setEthernetAddress(QStringLiteral("127.0.0.1"));
    window->connectionPanel().setEthernetPort(emulator.serverPort());
    ui->actionConnect->setVisible(true);
    ui->actionDisconnect->setVisible(true);
    QSignalSpy ready(&window->connectionPanel(), &ConnectionWidget::connexionReady);
    ui->actionConnect->trigger();
    QTRY_COMPARE(ready.size(), 1);
    QTRY_COMPARE(emulator.clientCount(), 1);
    QVERIFY(ui->actionDisconnect->isEnabled());
}

void MainWindowTest::deviceChangeRescansPortLists()
{
    const auto window = makeWindow();
    QCOMPARE(window->serialConnectionForm().devices(), (QStringList{"ttyUSB0 [QXR]"}));
    QCOMPARE(window->welcomePage()->serialDevices(), (QStringList{"ttyUSB0 [QXR]"}));
    m_ports.append({QStringLiteral("ttyUSB1"), QStringLiteral("KTR Series scanner")});
    m_watcher.simulateChange();
    QCOMPARE(window->welcomePage()->serialDevices(),
             (QStringList{"ttyUSB0 [QXR]", "ttyUSB1 [QXR]"}));
    QCOMPARE(window->serialConnectionForm().devices().size(), 2);
}

// The connection panel and the welcome page fill their port lists from one
// listing while the window is built; later rescans list the system again.
void MainWindowTest::portsListedOnceWhileBuilding()
{
    m_portListings = 0;
    const auto window = makeWindow();
    QCOMPARE(m_portListings, 1);
    QCOMPARE(window->serialConnectionForm().devices(), (QStringList{"ttyUSB0 [QXR]"}));
    QCOMPARE(window->welcomePage()->serialDevices(), (QStringList{"ttyUSB0 [QXR]"}));
    m_ports.append({QStringLiteral("ttyUSB1"), QStringLiteral("KTR Series scanner")});
    window->welcomePage()->rescanPressed();
    QCOMPARE(m_portListings, 2);
    QCOMPARE(window->welcomePage()->serialDevices(),
             (QStringList{"ttyUSB0 [QXR]", "ttyUSB1 [QXR]"}));
    window->connectionPanel().rescanPressed();
    QCOMPARE(m_portListings, 3);
    QCOMPARE(window->serialConnectionForm().devices().size(), 2);
}

void MainWindowTest::orientationCrossLinks()
{
    const auto window = makeWindow();
    emit window->editionPage()->sensorRotationChanged(30.0);
    QCOMPARE(window->monitorPage()->sensorRotation(), 30.0);
    QCOMPARE(window->reportPage()->areaReport()->plot()->sensorRotation(), 30.0);
    QCOMPARE(window->reportPage()->detectionLogPage()->areaModel()->rotationOffset(), 30.0);
    emit window->monitorPage()->sensorFlipped(true);
    QVERIFY(window->editionPage()->isSensorFlipped());
    QVERIFY(window->reportPage()->areaReport()->plot()->isSensorFlipped());
}

void MainWindowTest::dispatcherIsChildOfWindow()
{
    auto window = makeWindow();
    QPointer<FileAreaManager> dispatcher = window->fileDispatcher();
    QVERIFY(dispatcher);
    QCOMPARE(dispatcher->parent(), window.get());
    QVERIFY(dispatcher->isHidden());
    QVERIFY(window->connectionPanel().isHidden());
    QPointer<SettingsCollectionMachine> collection = window->collectionMachine();
    window.reset();
    QVERIFY(!dispatcher);
    QVERIFY(!collection);
}

void MainWindowTest::modeSelectionButtons()
{
    ModeSelection selector;
    QSignalSpy edition(&selector, &ModeSelection::editionToggled);
    QSignalSpy monitor(&selector, &ModeSelection::monitorToggled);
    QVERIFY(!selector.isReportEnabled());
    QVERIFY(!selector.isConfigurationChecked() && !selector.isMonitorChecked());

    selector.setMonitorChecked(true, false);
    QCOMPARE(monitor.size(), 1);
    selector.setConfigurationChecked(true, true);
    QVERIFY(selector.isConfigurationChecked());
    QVERIFY(!selector.isMonitorChecked());
    QCOMPARE(edition.size(), 0);
    // Unchecking the checked button of the exclusive group has no effect.
    selector.setConfigurationChecked(false, false);
    QVERIFY(selector.isConfigurationChecked());
    selector.setReportEnabled(true);
    QVERIFY(selector.isReportEnabled());
    QCOMPARE(selector.findChild<QPushButton *>(QStringLiteral("report"))->text(),
             QStringLiteral("Report"));
}

void MainWindowTest::everyPictureLoads()
{
    const auto window = makeWindow();
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->objectName().startsWith(QLatin1String("action")) && !action->icon().isNull())
            QVERIFY2(!action->icon().pixmap(16, 16).isNull(), qPrintable(action->objectName()));
    }
    const char *pictures[] = {":/icons/lock",           ":/icons/exit",
                              ":/icons/usbconnected",   ":/icons/usbdisconnected",
                              ":/icons/etherconnected", ":/icons/etherdisconnected",
                              ":/icons/desktop",        ":/icons/storage",
                              ":/sensors/tlm_50p",      ":/icons/connectSenosor"};
    for (const char *name : pictures)
        QVERIFY2(!QPixmap(QString::fromLatin1(name)).isNull(), name);
    for (const char *name : {":/animated/loading_small", ":/animated/recording",
                             ":/OperationProgress/sending", ":/OperationProgress/receiving"}) {
        QMovie movie(QString::fromLatin1(name));
        QVERIFY2(movie.isValid(), name);
        // Every frame decodes whole.
        QImageReader reader(QString::fromLatin1(name));
        QVERIFY2(reader.imageCount() > 1, name);
        int frames = 0;
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
            ++frames;
        QCOMPARE(frames, reader.imageCount());
    }
    QVERIFY(!window->connectionIconLabel().pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(window->loadingLabel().movie()->isValid());
    QVERIFY(window->recordingLabel().movie()->isValid());
}

void MainWindowTest::startedWindowPicture()
{
    const auto window = makeWindow();
    window->resize(900, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QImage picture = window->grab().toImage();
    QCOMPARE(picture.size(), window->size() * picture.devicePixelRatio());
    // The status bar shows the connection picture: not one flat colour.
    const QRect icon
        = window->connectionIconLabel().geometry().translated(window->form()->statusBar->pos());
    const QImage part = picture.copy(icon);
    QSet<QRgb> colours;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            colours.insert(part.pixel(x, y));
    QVERIFY(colours.size() > 2);
    QVERIFY(picture.save(QCoreApplication::applicationDirPath()
                         + QStringLiteral("/main_window_started.png")));
}

void MainWindowTest::damagedProfilesNeverCrash_data()
{
    QTest::addColumn<QByteArrayList>("profiles");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("versionType");
    const QByteArray good = twoVersionProfile();
    QJsonObject noSettings = QJsonDocument::fromJson(good).object();
    noSettings.remove(QStringLiteral("settings"));
    QJsonObject unsupported = QJsonDocument::fromJson(good).object();
    unsupported.insert(QStringLiteral("supported"), false);
    QJsonObject settingsNotObject = QJsonDocument::fromJson(good).object();
    settingsNotObject.insert(QStringLiteral("settings"), QJsonArray{1, 2});
    QJsonObject noVersions = QJsonDocument::fromJson(good).object();
    noVersions.insert(QStringLiteral("settings"), QJsonObject{{"widget_type", "combobox"}});
    const QString named = QStringLiteral("Zonewright 1.0.0 -* (QXR-50EC)");
    const QString unnamed = QStringLiteral("Zonewright 1.0.0 -* (NOT SET)");
    QTest::newRow("none") << QByteArrayList{} << unnamed << -1;
    QTest::newRow("twice") << QByteArrayList{good, good} << named << 0;
    QTest::newRow("unsupported") << QByteArrayList{QJsonDocument(unsupported).toJson()} << unnamed
                                 << -1;
    QTest::newRow("no settings") << QByteArrayList{QJsonDocument(noSettings).toJson()} << named
                                 << -1;
    QTest::newRow("settings not an object")
        << QByteArrayList{QJsonDocument(settingsNotObject).toJson()} << named << -1;
    QTest::newRow("no versions") << QByteArrayList{QJsonDocument(noVersions).toJson()} << named
                                 << -1;
    QTest::newRow("not JSON") << QByteArrayList{QByteArray("{\"product\": ")} << unnamed << -1;
}

void MainWindowTest::damagedProfilesNeverCrash()
{
    QFETCH(QByteArrayList, profiles);
    QFETCH(QString, title);
    QFETCH(int, versionType);
    QTemporaryDir folder;
    for (int i = 0; i < profiles.size(); ++i)
        writeSealedFile(folder.path(), QStringLiteral("profile%1.set").arg(i), profiles.at(i));
    m_pluginsFolder = folder.path();
    const auto window = makeWindow();
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->versionSelector().versionType(), versionType);
    QCOMPARE(bool(window->editionPage()->settingsDescriptors()), versionType >= 0);
}

void MainWindowTest::flavouredNameUsedEverywhere()
{
    const QString plain = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(plain + QStringLiteral(" For Tests"));
    {
        const auto window = makeWindow();
        QCOMPARE(m_desktop.registrations.value(0).applicationName,
                 QStringLiteral("Zonewright For Tests"));
        QVERIFY(window->windowTitle().startsWith(QLatin1String("Zonewright For Tests 1.0.0")));
        QVERIFY(settingsFilePath().contains(QLatin1String("Zonewright For Tests")));
        QVERIFY(QSettings().fileName().contains(QLatin1String("Zonewright For Tests")));
    }
    QVERIFY(QFile::exists(settingsFilePath()));
    QFile::remove(settingsFilePath());
    QCoreApplication::setApplicationName(plain);
}

void MainWindowTest::startWarnsAboutProfiles_data()
{
    QTest::addColumn<QByteArray>("defaultProfile");
    QTest::addColumn<bool>("otherProfile");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<int>("loaded");
    // The product the window then serves, as its title names it.
    QTest::addColumn<QString>("serving");
    const QByteArray sealed
        = ConfigSealer(ConfigurationCipherKey::builtIn(), ConfigSealer::defaultFlags)
              .seal(twoVersionProfile());
    const QStringList damaged{"qxr-50ec.set"};
    QTest::newRow("cut default, other loads")
        << sealed.left(sealed.size() / 2) << true << damaged << 1 << "QXR-OTHER";
    QTest::newRow("random default, other loads")
        << QByteArray("\x93\x11\xfe\x00random bytes\x7f", 17) << true << damaged << 1
        << "QXR-OTHER";
    QTest::newRow("empty default, other loads")
        << QByteArray() << true << damaged << 1 << "QXR-OTHER";
    QTest::newRow("default over the size limit, other loads")
        << QByteArray(maxConfigurationBytes + 1, '\0') << true
        << (damaged + QStringList{"too large"}) << 1 << "QXR-OTHER";
    QTest::newRow("cut default alone")
        << sealed.left(sealed.size() / 2) << false
        << (damaged + QStringList{"no scanner model", QDir::toNativeSeparators("%folder%")}) << 0
        << "NOT SET";
}

void MainWindowTest::startWarnsAboutProfiles()
{
    QFETCH(QByteArray, defaultProfile);
    QFETCH(bool, otherProfile);
    QFETCH(QStringList, named);
    QFETCH(int, loaded);
    QTemporaryDir folder;
    writePlainFile(folder.path(), QStringLiteral("qxr-50ec.set"), defaultProfile);
    if (otherProfile) {
        QJsonObject other = QJsonDocument::fromJson(twoVersionProfile()).object();
        other.insert(QStringLiteral("product"), QStringLiteral("QXR-OTHER"));
        other.insert(QStringLiteral("information"),
                     QJsonArray{QJsonObject{{"name", "product_name"}, {"value", "QXR-OTHER"}}});
        writeSealedFile(folder.path(), QStringLiteral("other.set"),
                        QJsonDocument(other).toJson(QJsonDocument::Compact));
    }
    m_pluginsFolder = folder.path();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Sensor profile .*/qxr-50ec\\.set "
                                                           "not loaded: .+")));
    const auto window = makeWindow();
    QCOMPARE(window->profileModel()->rowCount(), loaded);
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls.first().icon, QMessageBox::Warning);
    const QString text = m_prompts->calls.first().text;
    for (QString name : named) {
        name.replace(QStringLiteral("%folder%"), QDir(folder.path()).absolutePath());
        QVERIFY2(text.contains(name), qPrintable(text));
    }
    QVERIFY2(!text.contains(QLatin1String("other.set")), qPrintable(text));

    // The profile that loaded serves in the default's place: the title
    // names its product and both version selectors list its versions.
    QFETCH(QString, serving);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (%1)").arg(serving));
    auto *welcomeVersions
        = window->welcomePage()->findChild<VersionSelectionWidget *>(QStringLiteral("versionType"));
    QVERIFY(welcomeVersions);
    const VersionType shown = loaded > 0 ? 0 : -1;
    QCOMPARE(window->versionSelector().versionType(), shown);
    QCOMPARE(welcomeVersions->versionType(), shown);
    QCOMPARE(window->versionSelector().offers(1), loaded > 0);
    QCOMPARE(bool(window->editionPage()->settingsDescriptors()), loaded > 0);
}

void MainWindowTest::absurdGeometryOpensOnScreen_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("ownGeometry");
    // A stored size that fits is kept and moved onto a screen; one that does
    // not gives way to the window's own geometry.
    QTest::newRow("far off to the lower right") << QRect(100000, 100000, 400, 300) << false;
    QTest::newRow("far off to the upper left") << QRect(-90000, -70000, 400, 300) << false;
    QTest::newRow("larger than every screen") << QRect(0, 0, 60000, 40000) << true;
    QTest::newRow("far off and too large") << QRect(-90000, 70000, 9000, 9000) << true;
}

void MainWindowTest::absurdGeometryOpensOnScreen()
{
    QFETCH(QRect, stored);
    QFETCH(bool, ownGeometry);
    QRect defaultGeometry;
    {
        const auto window = makeWindow();
        defaultGeometry = window->geometry();
    }
    QFile::remove(settingsFilePath());
    QByteArray bytes;
    {
        QWidget widget;
        widget.setGeometry(stored);
        bytes = widget.saveGeometry();
    }
    QVERIFY(writeSettingsValue(SettingsKeys::mainWindowGeometry(), bytes));
    const auto window = makeWindow();
    QVERIFY(fitsAvailableScreens(window->geometry()));
    if (ownGeometry)
        QCOMPARE(window->geometry(), defaultGeometry);
    else
        QCOMPARE(window->size(), stored.size());
    QVERIFY(!window->isMaximized());
}

void MainWindowTest::rewrittenSettingsHoldOnlyKnownKeys()
{
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nEditionZoomLevel=-2147483648\nSensorRotation=123456789\n"
                   "LastSelectedIPAdress=10.1.2.3\nUnknownKey=1\n"
                   + QByteArray(100000, 'k') + "=junk\n[Other]\nnested=2\n");
    }
    {
        const auto window = makeWindow();
        QCOMPARE(window->editionPage()->zoomLevel(), 50);
        QCOMPARE(window->editionPage()->sensorRotation(), 0.0);
    }
    const QSettings written(path, QSettings::IniFormat);
    const QStringList keys = written.allKeys();
    for (const QString &key : keys)
        QVERIFY2(SettingsKeys::all().contains(key), qPrintable(key.left(40)));
    QVERIFY(keys.contains(SettingsKeys::editionZoomLevel()));
    QCOMPARE(written.value(SettingsKeys::editionZoomLevel()).toInt(), 50);
    QCOMPARE(written.value(SettingsKeys::sensorRotation()).toDouble(), 0.0);
    QCOMPARE(written.value(SettingsKeys::lastAddress()).toString(), QStringLiteral("10.1.2.3"));
}

void MainWindowTest::hostileSettingsLineStartsWithDefaults_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray variant("@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)");
    QTest::newRow("junk key") << "SomeJunkKey=" + variant;
    QTest::newRow("version") << "VersionSelection=" + variant;
    QTest::newRow("geometry") << "MainWindowGeometry=" + variant;
    QTest::newRow("state as a rectangle") << QByteArray("MainWindowState=@Rect(0 0 -1 99999999)");
    QTest::newRow("state cut short")
        << QByteArray("MainWindowState=@ByteArray(\\0\\0\\0\\xff\\0\\0\\0\\0\\xfd\\xff)");
    QTest::newRow("geometry cut short")
        << QByteArray("MainWindowGeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0)");
    QTest::newRow("zoom as a size") << QByteArray("EditionZoomLevel=@Size(1 2)");
    QTest::newRow("rotation as a point") << QByteArray("SensorRotation=@Point(1 2)");
    QTest::newRow("connection as bytes") << QByteArray("SerialConnectionDefault=@ByteArray(true)");
    QTest::newRow("flipped as a list") << QByteArray("SensorFlipped=true,false");
    QTest::newRow("path as a variant") << "CurrentPath=" + variant;
    QTest::newRow("binary noise") << QByteArray("\xff\xfe\x00[=]\x01VersionSelection=\x80", 25);
}

void MainWindowTest::hostileSettingsLineStartsWithDefaults()
{
    QFETCH(QByteArray, line);
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[General]\n" + line + "\n") > 0);
    }
    const QString before = QDir::currentPath();
    {
        const auto window = makeWindow();
        QCOMPARE(window->editionPage()->zoomLevel(), 50);
        QCOMPARE(window->editionPage()->sensorRotation(), 0.0);
        QVERIFY(!window->editionPage()->isSensorFlipped());
        QVERIFY(window->form()->actionSerial_connection->isChecked());
        QCOMPARE(window->versionSelector().versionType(), 0);
        QCOMPARE(QDir::currentPath(), before);
    }
    // The file the window rewrote holds the known keys only, with the
    // defaults in place of what could not be read.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QVERIFY2(!written.contains("@Variant") && !written.contains("@Rect")
                 && !written.contains("@Size") && !written.contains("@Point"),
             written.constData());
    for (const QString &key : IniDocument::fromText(written).keys())
        QVERIFY2(SettingsKeys::all().contains(key), qPrintable(key));
    const QVariantMap values = readSettings();
    QCOMPARE(values.value(SettingsKeys::editionZoomLevel()), QVariant(50));
    QCOMPARE(values.value(SettingsKeys::sensorRotation()), QVariant(0.0));
    QCOMPARE(values.value(SettingsKeys::sensorFlipped()), QVariant(false));
    QCOMPARE(values.value(SettingsKeys::serialConnection()), QVariant(true));
    QCOMPARE(values.value(SettingsKeys::versionSelection()), QVariant(0));
    QVERIFY(!values.value(SettingsKeys::mainWindowGeometry()).toByteArray().isEmpty());
    QVERIFY(!values.value(SettingsKeys::mainWindowState()).toByteArray().isEmpty());
}

void MainWindowTest::failedSettingsSaveAtCloseIsNamed_data()
{
    QTest::addColumn<bool>("startPageQuit");
    QTest::newRow("window closed") << false;
    QTest::newRow("start page's Quit") << true;
}

void MainWindowTest::failedSettingsSaveAtCloseIsNamed()
{
    QFETCH(bool, startPageQuit);
    // A folder in the file's place: the save at the end of the run fails.
    const QString path = settingsFilePath();
    QVERIFY(QDir().mkpath(path));
    {
        const auto window = makeWindow();
        window->show();
        if (startPageQuit) {
            auto *quit
                = window->welcomePage()->findChild<QToolButton *>(QStringLiteral("quitButton"));
            QVERIFY(quit);
            QTimer::singleShot(0, quit, &QToolButton::click);
            // The guard ends a loop that Quit failed to end, with another code.
            QTimer guard;
            guard.setSingleShot(true);
            connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
            guard.start(TestProgram::WaitBoundMs);
            QCOMPARE(QCoreApplication::exec(), 0);
        } else {
            QVERIFY(window->close());
        }
        QCOMPARE(m_prompts->calls.size(), 1);
        QCOMPARE(m_prompts->calls.first().icon, QMessageBox::Warning);
        QCOMPARE(m_prompts->calls.first().text, SaveFailure(SaveFailure::Folder).message(path));
        QVERIFY(m_prompts->calls.first().text.contains(QStringLiteral("Settings.ini")));
    }
    // The destructor's second save tells the log only.
    QCOMPARE(m_prompts->calls.size(), 1);
    QVERIFY(QDir().rmdir(path));
}

ZW_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
