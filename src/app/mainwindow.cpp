/*
 * Builds the main window and ties its pages, dialogs, tool bars and the one sensor object
 * together. The constructor runs in numbered steps whose order matters: helpers, form, profile
 * values, pages and machines, signal wiring, stored settings, and at the end the command-line
 * file. Afterwards many slots just forward to the helper that holds the behaviour: m_modes for
 * pages, m_connection for the link, m_settingsRead for reads, m_passwordRequests for passwords,
 * m_projectFiles for files. Kept here are the lock on the window during a transmission, the
 * identity of the linked scanner and the reading and writing of the window's settings.
 */
#include "mainwindow.h"

#include "ui_mainwindow.h"

#include "applicationresources.h"
#include "applicationversion.h"
#include "areaobject.h"
#include "closesequence.h"
#include "connectioncontroller.h"
#include "currentpagesizing.h"
#include "desktopintegration.h"
#include "devicenodewatcher.h"
#include "devicewatcher.h"
#include "disconnectionmachine.h"
#include "fileareamanager.h"
#include "firststartgeometry.h"
#include "generalsetting.h"
#include "inputhold.h"
#include "lnxinformation.h"
#include "mainwindowfilehost.h"
#include "mainwindowhost.h"
#include "passwordrequests.h"
#include "plotresources.h"
#include "portlistingsnapshot.h"
#include "profilehandout.h"
#include "projectfilenames.h"
#include "prompts.h"
#include "reportwidget.h"
#include "safetysensorsettings.h"
#include "savefailure.h"
#include "sensordefaultmachine.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorprofilemodel.h"
#include "sensorwritemachine.h"
#include "settingscollectionmachine.h"
#include "settingsfile.h"
#include "settingsreadprocedure.h"
#include "splashscreen.h"
#include "transmissionrefusal.h"
#include "windowsettings.h"
#include "xdgdesktopintegration.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QJsonArray>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMovie>
#include <QScreen>
#include <QWindow>

namespace {

// The product whose profile is asked for at start, before a scanner has named itself.
const QString DefaultModel = QStringLiteral("QXR-50EC");
// Serves the window title alone: projects of type Qxr20pProject show this name whatever product
// name the sensor's information holds.
const QString OtherModel = QStringLiteral("QXR-20P");

} // namespace

// Later steps lean on earlier ones without checking. The default profile must be applied before
// the methods that look up the current product's profile, applyVersionModel() before
// restoreSettings(), which compares the stored version with that model, and
// buildConnectionHandling() before the signals that lead to m_connection are wired. Moving a call
// means following what it reads.
MainWindow::MainWindow(QWidget *parent, SplashScreen *splash, MainWindowEnvironment environment)
    : QMainWindow(parent), ui(std::make_unique<Ui::MainWindow>()), m_connectionWidget(this),
      m_aboutDialog(this), m_sensorInformationDialog(this), m_wireConnectionDialog(this),
      m_progressBox(this), m_passwordDialog(this), m_splash(splash),
      m_environment(std::move(environment))
{
    // The form's pictures; the undo and redo pictures are the canvas's.
    initApplicationResources();
    initPlotResources();
    registerVersionTypeMetaType();

    // The welcome page, the connection panel and the device watcher each
    // list the serial ports while the window is built: they share one look
    // at the system, and list live again once the window stands.
    PortListingSnapshot startPorts(m_environment.portListing);
    // The listing in the environment is replaced, not just used once, so that the connection
    // panel, the device watcher, the connection controller and the welcome page, which take it
    // from there further down, share the snapshot.
    m_environment.portListing = startPorts.listing();

    // Step 1: the members the window creates itself. The panel and the
    // dispatcher are widgets without a place of their own in the window.
    m_modes = new ModeController(*this);
    // The editor's content as a document: its file names the window, and
    // saving it or dropping its changes refreshes what the File menu offers.
    m_document = new DocumentState([this] { return m_editionPage && m_editionPage->isChanged(); },
                                   [this] {
                                       // The page pointer is read when the callback runs, not when
                                       // it is created. That is why the document can be built here
                                       // although step 10 sets the page much later; until then the
                                       // callback has nothing to reset.
                                       if (m_editionPage)
                                           m_editionPage->resetChangeState();
                                   },
                                   this);
    // Connected before a title is set, so that the one setTitleTemplate() produces in step 14
    // already reaches the window.
    connect(m_document, &DocumentState::titleChanged, this, &QWidget::setWindowTitle);
    connect(m_document, &DocumentState::fileChanged, this, &QWidget::setWindowFilePath);
    connect(m_document, &DocumentState::changesCleared, m_modes,
            &ModeController::refreshFileActions);
    // A child widget without a place in a layout would appear in the window's corner as soon as
    // the window is shown, unless it has been hidden explicitly.
    m_connectionWidget.hide();
    if (m_environment.portListing)
        m_connectionWidget.setPortListing(m_environment.portListing);
    m_profileModel
        = new SensorProfileModel(ApplicationVersion::revision(), m_environment.pluginsFolder, this);
    m_fileDispatcher = new FileAreaManager(this);
    m_fileDispatcher->hide();
    // The window's own integration is made only when the environment brings none. One of the two
    // therefore exists before registerFileAssociation() and setConnectionIcon() use it, and
    // neither of them tests the pointer.
    if (!m_environment.desktop)
        m_ownDesktop = std::make_unique<XdgDesktopIntegration>();

    // Step 2.
    advanceSplash(0);
    // The form's widgets and actions come into being here; code that touches a member of ui has to
    // stand below this line.
    ui->setupUi(this);
    m_transmissionRefusal = new TransmissionRefusal(this, ui->action_Quit);
    sizeStackByCurrentPage(ui->stackedMode);
    // Kept edits can be saved from some pages only.
    connect(ui->stackedMode, &QStackedWidget::currentChanged, m_modes,
            &ModeController::refreshFileActions);
    advanceSplash(10);

    // Step 3.
    m_versionSelector.setObjectName(QStringLiteral("VersionSelectionWidget"));
    m_versionSelector.hide();
    ui->menuInterfaces->setEnabled(true);
    // Hidden here, yet the handlers of the two connection forms go on keeping the enabled state of
    // both actions current.
    ui->actionConnect->setVisible(false);
    ui->actionDisconnect->setVisible(false);
    ui->menuView->hide();
    ui->menuView->menuAction()->setVisible(false);

    // Step 4: numbers read and written with a dot until a language is set.
    QLocale::setDefault(QLocale::c());

    // Steps 5 and 6; the task-bar state goes through the desktop integration.
    registerFileAssociation(
        {QStringLiteral(".%1").arg(ProjectFileNames::projectFileExtension()),
         QStringLiteral(".%1").arg(ProjectFileNames::measurementFileExtension())});

    // Step 7.
    advanceSplash(20);
    // The product name that the sensor's information holds after this call is the key by which
    // currentProductProfile() searches in steps 11, 14 and 16, and the name the welcome page gets
    // in step 10.
    applyDefaultProfile();
    advanceSplash(30);

    // Step 8.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(true);
    registerDeviceNotification();

    // Step 9.
    setWindowTitle(QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                               QCoreApplication::applicationVersion()));

    // Step 10.
    m_welcomePage = ui->welcome;
    m_modeSelector = ui->mode;
    m_reportPage = ui->report;
    m_editionPage = ui->edition;
    if (m_welcomePage)
        m_welcomePage->setProductName(m_sensor.information()->productName());

    // Step 11.
    advanceSplash(40);
    // Needs the page pointers of step 10: a page that is still null here would be passed over
    // silently and keep no region parameters.
    applyRegionParameters();
    advanceSplash(50);

    // Step 12.
    if (m_editionPage)
        m_editionPage->setSensor(&m_sensor);
    ui->menuDebug->menuAction()->setVisible(false);
    advanceSplash(60);

    // Step 13.
    m_monitorPage = ui->monitor;
    if (m_monitorPage) {
        m_monitorPage->createDocks(this);
        m_monitorPage->setSensor(&m_sensor);
    }
    // Created without a parent, so the destructor deletes both machines by hand.
    m_collectionMachine = new SettingsCollectionMachine;
    m_disconnectionMachine = new DisconnectionMachine;
    SettingsCollectionMachine::build(m_collectionMachine, &m_sensor);
    DisconnectionMachine::build(m_disconnectionMachine, &m_sensor);
    // The controller borrows both machines and the read procedure borrows the collection machine,
    // so they are built first. The slots connected in step 14 use the objects made here without a
    // null test.
    buildConnectionHandling();
    advanceSplash(70);

    // Step 14.
    applyVersionModel();
    // The empty qOverload picks the newTriggered() without an argument; the other overload expects
    // a project type, which the action cannot give.
    connect(ui->action_New, &QAction::triggered, this, qOverload<>(&MainWindow::newTriggered));
    applyErrorDistances();
    buildToolBars();
    connectActions();
    buildStatusBar();
    setUpLanguages();
    connectConnectionPanel();
    buildEditMenu();
    connectSensor();
    setTitleTemplate(WelcomeWindowWidget::SensorProject);
    connectWelcomePage();
    connectSensorInformation();
    connectPasswordDialog();
    connectEditionPage();
    connectMonitorPage();
    connectReportPage();
    connectCollectionMachine();
    if (m_disconnectionMachine)
        connect(m_disconnectionMachine, &QStateMachine::finished, this,
                &MainWindow::finishDisconnectMachine);
    // Replaces what the default profile put into the status bar: no scanner is linked yet, so the
    // window starts with the offline signs.
    clearSensorInformation();

    // Step 15.
    advanceSplash(80);
    // Comes after the wiring, so that restored choices travel through the same signals as choices
    // of the user, and before step 16, which reads the version selection back from the selector.
    restoreSettings();
    // A stored window state can carry tool bars that were hidden when it was saved. These three
    // are shown at each start, whatever restoreState() made of them.
    ui->managementToolBar->show();
    ui->connectionToolBar->show();
    ui->versionToolBar->show();

    // Step 16.
    applyVersionType(m_versionSelector.versionType());
    // Creates m_projectFiles. It has to run before openCommandLineFile(), which answers false
    // without it and would leave a file given at start unopened.
    connectFileDispatcher();
    // Which settings the editor offers depends on the selected version, so this waits until
    // restoreSettings() has settled on one.
    applySettingsModel();
    advanceSplash(90);

    // Step 17.
    warnAboutProfiles();
    if (!openCommandLineFile())
        switchToWelcomeWindow();
    // Nothing is edited yet, whatever filling the pages marked; the pages
    // were filled while the File menu was set up: it follows the edits as
    // they are now.
    m_document->clearChanges();

    // Step 18.
    qDebug("MainWindow constructor finished");
    // The last mark; the splash itself is closed by the caller after the window has been shown.
    advanceSplash(100);
}

// The settings are written first because writeSettings() reads the form, the selector and the
// pages. Only then are the commands, the machines and the form object taken down, in that order.
MainWindow::~MainWindow()
{
    // The event loop has ended: a failure here goes to the log only (the
    // final close before it has already told the user of its own).
    const SaveFailure failure = writeSettings();
    if (failure.isFailure())
        qWarning("%s", qUtf8Printable(failure.message(settingsFilePath())));
    // The commands borrow the window's parts: they go first.
    delete m_projectFiles;
    // The two machines have no parent.
    delete m_collectionMachine;
    delete m_disconnectionMachine;
    // Frees only the object that holds the pointers to the form's widgets. The widgets are
    // children of the window and go when the QMainWindow base is destroyed.
    ui.reset();
}

// The constructor climbs from 0 to 100 through this; a window built without a splash skips the
// report.
void MainWindow::advanceSplash(int progress)
{
    if (m_splash)
        m_splash->setProgress(progress);
}

// Prompts given by the environment go first, so whoever builds the window can decide how its
// questions are asked and answered. The leading :: is needed: the plain name would call this
// method again, without end.
Prompts &MainWindow::prompts() const
{
    return m_environment.prompts ? *m_environment.prompts : ::prompts();
}

QString MainWindow::applicationTitle() const
{
    return QCoreApplication::applicationName();
}

// Window title and version type ---------------------------------------------

void MainWindow::setTitleTemplate(int projectType)
{
    // Two project types lead to a product name. For another type, NoProject among them, the method
    // returns early and the title template stays as it was.
    QString product;
    if (projectType == WelcomeWindowWidget::Qxr20pProject)
        product = OtherModel;
    else if (projectType == WelcomeWindowWidget::SensorProject)
        product = m_sensor.information()->productName();
    else
        return;
    m_document->setTitleTemplate(windowTitleTemplate(
        QCoreApplication::applicationName(), QCoreApplication::applicationVersion(), product));
}

// Gives one version to the editor, the monitor, the file dispatcher and the sensor. The
// constructor and onVersionSelectionChanged() both come through here, which keeps the four on the
// same version; a new part that depends on the version belongs in this list.
void MainWindow::applyVersionType(VersionType type)
{
    if (m_editionPage)
        m_editionPage->setVersionType(type);
    if (m_monitorPage)
        m_monitorPage->setVersionType(type);
    if (m_fileDispatcher)
        m_fileDispatcher->setVersionType(type);
    m_sensor.setVersionType(type);
}

// Profiles --------------------------------------------------------------------

void MainWindow::applyDefaultProfile()
{
    if (!m_profileModel)
        return;
    // With the default model's profile damaged, the first profile that
    // loaded serves: its product names the window and finds its settings.
    const QJsonObject profile = m_profileModel->profileServingFor(DefaultModel);
    LnxInformation *information = m_sensor.information();
    // Both parts of the profile are optional. A profile without a product, or without information
    // entries, leaves what the sensor's information already holds.
    if (profile.contains(QLatin1String("product")))
        information->setProductName(profile.value(QLatin1String("product")).toString());
    if (profile.contains(QLatin1String("information"))) {
        storeInformationEntries(*information,
                                profile.value(QLatin1String("information")).toArray());
        // The scan geometry is updated after the new entries are stored and before they are shown;
        // updateSensorInformation() keeps the same order.
        m_sensor.updateScanGeometry();
        // When the constructor comes through here the status bar is not built yet. The call then
        // sets just the information action and the desktop overlay, and buildStatusBar() catches
        // up later.
        renderSensorInformation();
    }
}

// Called near the end of the constructor, not where the profiles are loaded, so a box comes up
// over a window that is already set up. An empty text means there is nothing to tell.
void MainWindow::warnAboutProfiles()
{
    const QString text = m_profileModel ? m_profileModel->loadWarning() : QString();
    if (!text.isEmpty())
        prompts().warning(this, applicationTitle(), text);
}

// Looked up afresh at each call, by the product name the sensor holds at that moment. Without a
// profile model the result is an empty object, so callers that test for the entry they need simply
// find none and need no error path.
QJsonObject MainWindow::currentProductProfile()
{
    if (!m_profileModel)
        return {};
    return m_profileModel->findProfile(m_sensor.information()->productName(), true);
}

// One model goes to the editor, the sensor and the report page, so the three work with the same
// region parameters. A profile without the entry changes none of them.
void MainWindow::applyRegionParameters()
{
    const QJsonObject profile = currentProductProfile();
    if (!profile.contains(QLatin1String("region_parameters")))
        return;
    const QJsonObject model = profile.value(QLatin1String("region_parameters")).toObject();
    if (m_editionPage)
        m_editionPage->setRegionParametersModel(model);
    m_sensor.setRegionParametersModel(model);
    if (m_reportPage)
        m_reportPage->setRegionParametersModel(model);
}

// The profile is only asked whether it has an information block. The distances themselves come
// from the sensor's information, where applyDefaultProfile() has stored the entries, so this has
// to run after it.
void MainWindow::applyErrorDistances()
{
    const QJsonObject profile = currentProductProfile();
    if (!profile.contains(QLatin1String("information")))
        return;
    LnxInformation *information = m_sensor.information();
    m_sensor.setErrDistThreshold(information->errDistThreshold());
    m_sensor.setErrDistLimit(information->errDistLimit());
    if (m_monitorPage) {
        m_monitorPage->setErrDistThreshold(information->errDistThreshold());
        m_monitorPage->setErrDistLimit(information->errDistLimit());
    }
}

void MainWindow::applyVersionModel()
{
    const QJsonValue settings = currentProductProfile().value(QLatin1String("settings"));
    // Looking up a key that is absent gives an undefined value, which is no object. A missing
    // profile, a missing entry and an entry of another type thus all end here, and the selector
    // keeps the list it has.
    if (!settings.isObject())
        return;
    // The selector's list decides in restoreSettings() whether a stored version is still offered,
    // so it has to be filled before the settings are read.
    m_versionSelector.setModel(settings.toObject());
    if (m_welcomePage)
        m_welcomePage->setVersionTypeModel(settings.toObject());
}

void MainWindow::applySettingsModel()
{
    const std::optional<QJsonArray> model
        = settingsModelFor(currentProductProfile(), m_versionSelector.versionType());
    // An empty optional leaves the editor with the settings model it already has. That differs
    // from an empty array, which would be handed on as a model without entries.
    if (model && m_editionPage)
        m_editionPage->setSensorSettingsModel(*model);
}

// Settings.ini and the desktop ----------------------------------------------

void MainWindow::saveSettings()
{
    // The window is hidden by now, but the run goes on until this returns:
    // a box is the one place the user still sees.
    const SaveFailure failure = writeSettings();
    // The same failure has two ways out: here it is shown to the user, while the destructor, which
    // runs after the event loop, only logs it.
    if (failure.isFailure())
        prompts().warning(this, applicationTitle(), failure.message(settingsFilePath()));
}

// Gathers the state from the widgets that hold it and passes it on in one piece. A page that is
// missing leaves the defaults of WindowSettings for its values. The destructor calls this too, so
// it may use only what still exists when destruction begins.
SaveFailure MainWindow::writeSettings()
{
    WindowSettings settings;
    settings.geometry = saveGeometry();
    // The 0 is the version number of the saved layout and has to equal the one given to
    // restoreState() in restoreSettings().
    settings.state = saveState(0);
    // One flag stores the kind of connection: false stands for Ethernet, and restoreSettings()
    // sets the two actions as opposites from it.
    settings.serialConnection = ui && ui->actionSerial_connection->isChecked();
    settings.currentPath = QDir::currentPath();
    if (m_monitorPage)
        settings.monitorZoomLevel = m_monitorPage->zoomLevel();
    if (m_editionPage) {
        settings.editionZoomLevel = m_editionPage->zoomLevel();
        // Rotation and flip are taken from the editor alone. The pages share one orientation, so
        // restoreSettings() hands this single pair to the editor, the monitor and the report page;
        // the zoom levels are kept per page instead.
        settings.sensorRotation = m_editionPage->sensorRotation();
        settings.sensorFlipped = m_editionPage->isSensorFlipped();
    }
    settings.versionSelection = m_versionSelector.versionType();
    SaveFailure failure;
    writeWindowSettings(settings, &failure);
    return failure;
}

// Uses the screen the window is on, or the primary one if it has none. With no screen at all, the
// window keeps the size and place it has.
void MainWindow::placeForFirstStart()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = firstStartGeometry(screen->availableGeometry());
    resize(frame.size());
    move(frame.topLeft());
}

// Hands the stored values, once boundedWindowSettings() has limited them, to the widgets. It
// relies on the form, the pages, the wiring and the version model being ready, because setting an
// action or the selector here can set off the same handlers as a click.
void MainWindow::restoreSettings()
{
    const WindowSettings settings = boundedWindowSettings(readWindowSettings());
    if (settings.geometry.isEmpty()) {
        placeForFirstStart();
    } else {
        // A stored geometry that would put the window off every screen, or
        // make it larger than they are, gives way to the first-start one.
        if (!restoreGeometry(settings.geometry) || !fitsAvailableScreens(geometry())) {
            // restoreGeometry() may have brought back a maximized or full-screen state as well. It
            // is dropped first, as it would otherwise stand in the way of the size and position
            // set next.
            setWindowState(Qt::WindowNoState);
            placeForFirstStart();
        }
    }
    // restoreState() refuses a layout saved under another version number. Raising the number here
    // and in writeSettings() together is the way to drop old layouts after the tool bars or docks
    // change.
    if (!settings.state.isEmpty())
        restoreState(settings.state, 0);
    if (m_editionPage) {
        m_editionPage->setZoomLevel(settings.editionZoomLevel);
        m_editionPage->setSensorRotation(settings.sensorRotation);
        m_editionPage->setSensorFlipped(settings.sensorFlipped);
    }
    if (m_monitorPage) {
        m_monitorPage->setZoomLevel(settings.monitorZoomLevel);
        m_monitorPage->setSensorRotation(settings.sensorRotation);
        m_monitorPage->setSensorFlipped(settings.sensorFlipped);
    }
    if (m_reportPage) {
        m_reportPage->setSensorRotation(settings.sensorRotation);
        m_reportPage->setSensorFlipped(settings.sensorFlipped);
    }
    // If this changes the action's state, its toggled signal runs connectionToggled(), which swaps
    // the forms and sets the connection kind. Setting the state it already has raises no signal,
    // and the tool bar stays as connectConnectionPanel() left it.
    ui->actionSerial_connection->setChecked(settings.serialConnection);
    ui->actionEthernet_connection->setChecked(!settings.serialConnection);
    if (m_welcomePage)
        m_welcomePage->setCurrentDevice(settings.serialConnection);
    // A version the profile's list does not hold gives way to the list's
    // default, which the window then shows and stores.
    VersionType version = settings.versionSelection;
    if (!m_versionSelector.offers(version)) {
        qWarning("Stored version selection %d is not offered; the default is taken", version);
        version = m_versionSelector.defaultVersionType();
    }
    // The selector gets either the stored version or its own default, so what step 16 reads back
    // from it is a version that was checked here.
    m_versionSelector.setVersionSelection(version);
    // This changes the folder of the whole process, not just of the file dialogs. main() has made
    // the file arguments absolute beforehand, so a file named relative to the start folder is
    // still found when the constructor opens it afterwards.
    if (!settings.currentPath.isEmpty())
        QDir::setCurrent(settings.currentPath);
}

void MainWindow::registerFileAssociation(const QStringList &suffixes)
{
    DesktopIntegration *desktop
        = m_environment.desktop ? m_environment.desktop : m_ownDesktop.get();
    desktop->registerFileTypes(QCoreApplication::applicationName(),
                               QCoreApplication::applicationFilePath(), suffixes);
}

// A watcher supplied by the environment is used as it comes and is not started here. Only when
// there is none does the window create and start one, which works with the port listing the rest
// of the window uses.
void MainWindow::registerDeviceNotification()
{
    m_deviceWatcher = m_environment.deviceWatcher;
    if (!m_deviceWatcher) {
        auto *watcher = new DeviceNodeWatcher(m_environment.portListing, this);
        watcher->start();
        m_deviceWatcher = watcher;
    }
    // handleDeviceChange() goes straight to m_connection, which buildConnectionHandling() creates
    // in a later step. Changes must therefore be reported from the event loop, not while the
    // window is still being built.
    connect(m_deviceWatcher, &DeviceWatcher::deviceListChanged, this,
            &MainWindow::handleDeviceChange);
}

// Construction steps ----------------------------------------------------------

void MainWindow::buildToolBars()
{
    ui->managementToolBar->addAction(ui->action_New);
    ui->managementToolBar->addAction(ui->action_Open);
    ui->managementToolBar->addAction(ui->action_Save);
    // The tool bar takes over a widget that is a member of the window. C++ destroys members before
    // the QMainWindow base deletes its children, so the selector has left the tool bar by then and
    // is not deleted a second time. The two connection forms below rely on the same order.
    ui->versionToolBar->addWidget(&m_versionSelector);
    // A version picked on the welcome page goes to the selector first. The selector's own signal
    // then comes back through onVersionSelectionChanged(), which informs the welcome page, the
    // editor, the monitor, the dispatcher and the sensor, so the selector is the one place the
    // choice passes through.
    if (m_welcomePage)
        connect(m_welcomePage, &WelcomeWindowWidget::versionTypeChanged, &m_versionSelector,
                &VersionSelectionWidget::setVersionSelection);
    connect(&m_versionSelector, &VersionSelectionWidget::versionSelectionChanged, this,
            &MainWindow::onVersionSelectionChanged);
    // The returned actions are kept because a widget inside a tool bar is shown and hidden through
    // its action; calling hide() on the form itself would not do it. connectionToggled() uses them
    // to swap the two forms.
    m_serialFormAction = ui->connectionToolBar->addWidget(&m_serialConnectionForm);
    m_ethernetFormAction = ui->connectionToolBar->addWidget(&m_ethernetConnectionForm);
    ui->connectionToolBar->addSeparator();
    // A wait with no box of its own is ended by disconnecting or by closing
    // the window.
    InputHold::addWayOut(m_serialConnectionForm.disconnectButton());
    InputHold::addWayOut(m_ethernetConnectionForm.disconnectButton());
    InputHold::addWayOut(this);
}

void MainWindow::connectActions()
{
    connect(ui->action_Quit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionManual, &QAction::triggered, this, &MainWindow::manualButtonClicked);
    connect(ui->actionXML_file_format, &QAction::triggered, this,
            &MainWindow::xmlFileFormatButtonClicked);
    connect(ui->action_About, &QAction::triggered, this, &MainWindow::aboutButtonClicked);
    connect(ui->actionInformation, &QAction::triggered, this,
            &MainWindow::sensorInformationRequested);
    connect(ui->actionInitialization, &QAction::triggered, this, &MainWindow::defaultSensorClicked);
    connect(ui->actionPassword_Change, &QAction::triggered, this,
            &MainWindow::changePasswordClicked);
    connect(ui->actionWireConnection, &QAction::triggered, this,
            &MainWindow::wireConnectionButtonClicked);
    connect(ui->actionEdition, &QAction::triggered, this, &MainWindow::onEditionActionTriggered);
    connect(ui->actionMonitoring, &QAction::triggered, this, &MainWindow::onMonitorActionTriggered);
    connect(ui->actionReport, &QAction::triggered, this, &MainWindow::onReportActionTriggered);
    if (m_modeSelector) {
        connect(m_modeSelector, &ModeSelection::editionToggled, this,
                &MainWindow::onEditionButtonToggled);
        connect(m_modeSelector, &ModeSelection::monitorToggled, this,
                &MainWindow::onMonitorButtonToggled);
        connect(m_modeSelector, &ModeSelection::reportToggled, this,
                &MainWindow::onReportButtonToggled);
    }
    connect(ui->action_Save, &QAction::triggered, this, &MainWindow::saveTriggered);
    connect(ui->actionSave_As, &QAction::triggered, this, &MainWindow::saveAsTriggered);
    connect(ui->action_Open, &QAction::triggered, this, &MainWindow::openTriggered);
    connect(ui->actionConnect, &QAction::triggered, this, &MainWindow::onConnectActionTriggered);
    connect(ui->actionDisconnect, &QAction::triggered, &m_connectionWidget,
            &ConnectionWidget::disconnectCurrent);
    connect(&m_serialConnectionForm, &SerialConnectionWidget::connectButtonEnabled, this,
            &MainWindow::onSerialConnectButtonEnabled);
    connect(&m_serialConnectionForm, &SerialConnectionWidget::disconnectButtonEnabled, this,
            &MainWindow::onSerialDisconnectButtonEnabled);
    connect(&m_ethernetConnectionForm, &EthernetConnectionWidget::connectButtonEnabled, this,
            &MainWindow::onEthernetConnectButtonEnabled);
    connect(&m_ethernetConnectionForm, &EthernetConnectionWidget::disconnectButtonEnabled, this,
            &MainWindow::onEthernetDisconnectButtonEnabled);
    connect(&m_ethernetConnectionForm, &EthernetConnectionWidget::ipAddressError, this,
            &MainWindow::showConnectFailure);
    connect(ui->actionAbout_Qt, &QAction::triggered, qApp, &QApplication::aboutQt);

    // Both actions begin disabled and then follow the signals of the two forms, connected above.
    ui->actionConnect->setEnabled(false);
    ui->actionDisconnect->setEnabled(false);
}

void MainWindow::buildStatusBar()
{
    // Created before setConnectionIcon() is called, which skips the indicators while they are
    // null; the other way round the bar would start without its connection icon.
    m_statusIndicators
        = new StatusBarIndicators({&m_sensorInfoLabel, &m_connectionIconLabel, &m_recordingLabel,
                                   &m_loadingLabel, &m_incompleteConfigurationLabel},
                                  this);
    setConnectionIcon(false);
    m_statusIndicators->placeInto(ui->statusBar);
    ui->statusBar->show();
    // While the input is held for a wait with no box of its own, the bar
    // says what the application waits for.
    if (InputHold *hold = InputHold::notifier()) {
        // The status bar is also the context object of the connection, so the lambda, which holds
        // a bare pointer to it, is disconnected when the bar is destroyed.
        connect(hold, &InputHold::waitChanged, ui->statusBar,
                [bar = ui->statusBar](const QString &text) {
                    // An empty text marks the end of the wait; anything else stays on the bar
                    // until the next change, as no timeout is given.
                    if (text.isEmpty())
                        bar->clearMessage();
                    else
                        bar->showMessage(text);
                });
    }
}

void MainWindow::setUpLanguages()
{
    m_language.attachActions(ui->actionEnglish, ui->actionJapanese, ui->actionChinese);
    m_language.setUp(m_environment.systemLocale);
    // Connected after setUp(), so a choice that cannot be saved brings up a box only once the
    // window's languages are in place, not during the set-up itself.
    connect(&m_language, &InterfaceLanguage::choiceNotSaved, this, [this](const QString &message) {
        prompts().warning(this, applicationTitle(), message);
    });
}

void MainWindow::connectConnectionPanel()
{
    // The window only relays this signal: connectFileDispatcher() later feeds it from the file
    // commands, and this end lets the modes react to a cancelled file.
    connect(this, &MainWindow::projectFileCancelled, this, &MainWindow::cancelWelcomeOpened);
    m_connectionWidget.setBusyIndicator(&m_loadingLabel);
    m_connectionWidget.setSerialWidget(&m_serialConnectionForm);
    m_connectionWidget.setEthernetWidget(&m_ethernetConnectionForm);
    // The tool bar starts with the serial form alone; both forms were added by buildToolBars(),
    // which therefore has to run before this method.
    if (m_ethernetFormAction)
        m_ethernetFormAction->setVisible(false);
    // In an exclusive group, checking one kind unchecks the other. That is why the serial action's
    // toggled signal, connected below, is enough: true means serial and false means Ethernet.
    auto *kinds = new QActionGroup(this);
    kinds->setExclusive(true);
    kinds->addAction(ui->actionSerial_connection);
    kinds->addAction(ui->actionEthernet_connection);

    connect(&m_connectionWidget, &ConnectionWidget::connexionReady, this,
            &MainWindow::connexionReady);
    connect(&m_connectionWidget, &ConnectionWidget::connexionLost, this,
            &MainWindow::connexionLost);
    connect(&m_connectionWidget, &ConnectionWidget::connexionError, this,
            &MainWindow::connexionError);
    connect(&m_connectionWidget, &ConnectionWidget::error, this, &MainWindow::notifyError);
    connect(&m_connectionWidget, &ConnectionWidget::warning, this, &MainWindow::notifyWarning);
    connect(&m_connectionWidget, &ConnectionWidget::information, this,
            &MainWindow::notifyInformation);
    connect(ui->actionSerial_connection, &QAction::toggled, this, &MainWindow::connectionToggled);

    m_serialConnectionForm.setBaudRateVisible(false);
}

// Fills the menu with the editor's own action objects instead of copies, so the menu and the
// canvas share one enabled state and one handler. It also sets the state before a scanner is
// linked: report, initialization and password change off, reading from the sensor on.
void MainWindow::buildEditMenu()
{
    ui->menuEdition->clear();
    if (m_editionPage) {
        // An action the page does not supply is left out, so no null pointer reaches addAction().
        const auto add = [this](AreaActionMenu::AreaAction key) {
            if (QAction *action = m_editionPage->areaAction(key))
                ui->menuEdition->addAction(action);
        };
        add(AreaActionMenu::UndoAction);
        add(AreaActionMenu::RedoAction);
        ui->menuEdition->addSeparator();
        add(AreaActionMenu::CopyAction);
        add(AreaActionMenu::CutAction);
        add(AreaActionMenu::PasteAction);
        ui->menuEdition->addSeparator();
        add(AreaActionMenu::DeleteAction);
        add(AreaActionMenu::DeleteAllAction);
    }
    if (m_modeSelector)
        m_modeSelector->setReportEnabled(false);
    ui->actionReport->setEnabled(false);
    ui->actionInitialization->setEnabled(false);
    ui->actionPassword_Change->setEnabled(false);
    if (m_editionPage)
        m_editionPage->setReadFromSensorEnabled(true);
}

void MainWindow::connectSensor()
{
    connect(&m_sensor, &SafetySensor::writingEnded, this, &MainWindow::finishWriteProcessing);
    connect(&m_sensor, &SafetySensor::retryCountError, this,
            &MainWindow::connectionRetryErrorDetected);
    connect(&m_sensor, &SafetySensor::behavingStrangeError, this, &MainWindow::notifyStrangeError);
    connect(&m_sensor, &SafetySensor::settingModeChangeFailed, this, &MainWindow::passwordFailed);
    // Measurements are not sent to the monitor directly; the modes decide in routeMeasurement()
    // where each one goes.
    connect(&m_sensor, &SafetySensor::measurmentReady, this, &MainWindow::routeMeasurement);
    if (m_monitorPage)
        connect(&m_sensor, &SafetySensor::measurementStopped, m_monitorPage,
                &SensorMonitorWidget::clearIfPlayerShown);
    // Qt calls slots in the order of their connection. The connection controller thus handles a
    // version before the information dialog does, since connectSensorInformation() connects the
    // dialog later.
    connect(&m_sensor, &SafetySensor::versionReadDone, this, &MainWindow::onVersionRead);
    connect(&m_sensor, &SafetySensor::versionReadFailed, this, &MainWindow::onVersionReadFailed);
    connect(&m_sensor, &SafetySensor::versionTypeFailed, this, &MainWindow::onVersionTypeFailed);
    if (m_editionPage)
        connect(&m_sensor, &SafetySensor::sdCardInfoReady, m_editionPage,
                &SensorEditionWidget::setSDCardInfo);
    connect(&m_sensor, &SafetySensor::zoneReadReady, this, &MainWindow::updateZoneReadProgress);
}

void MainWindow::connectWelcomePage()
{
    if (!m_welcomePage)
        return;
    connect(m_welcomePage, &WelcomeWindowWidget::newButtonClicked, this,
            &MainWindow::welcomeNewTriggered);
    connect(m_welcomePage, &WelcomeWindowWidget::openProject, this,
            &MainWindow::welcomeOpenTriggered);
    connect(m_welcomePage, &WelcomeWindowWidget::templateFileOpened, this,
            &MainWindow::welcomeTemplateOpenTriggered);
    connect(m_welcomePage, &WelcomeWindowWidget::connectToSerialSensor, this,
            &MainWindow::connectToSerialSensor);
    connect(m_welcomePage, &WelcomeWindowWidget::connectToEthernetSensor, this,
            &MainWindow::connectToEthernetSensor);
    connect(m_welcomePage, &WelcomeWindowWidget::ipAddressError, this,
            &MainWindow::showConnectFailure);
    // One address and one port, whichever form shows them: the welcome
    // page's Connect dials what the tool bar was last given, and back.
    EthernetConnectionWidget::shareEndpoint(m_ethernetConnectionForm,
                                            m_welcomePage->ethernetForm());
    // The page has looked for ports once already while the form was built. After it gets the
    // listing it has to look again, or its list would stay as the first look left it.
    if (m_environment.portListing) {
        m_welcomePage->setPortListing(m_environment.portListing);
        m_welcomePage->rescanPressed();
    }
    // Quit from the welcome page keeps unsaved edits like any other way out.
    m_welcomePage->setQuitConfirmation([this] {
        // A running transmission is checked first, so the user is not asked about unsaved edits
        // for a quit that is refused anyway. Answering false calls the quit off, and the settings
        // are saved only when both checks have passed.
        if (refuseDuringTransmission(TransmissionRefusal::Request::Close))
            return false;
        if (m_projectFiles && !m_projectFiles->askToSaveChanges(tr("The application is quitting.")))
            return false;
        // The start page ends the run itself, past the final close: the
        // settings are saved here, while a failure can still be shown.
        saveSettings();
        return true;
    });
}

void MainWindow::connectSensorInformation()
{
    // The dialog listens to the sensor itself, so its content is kept up to date while it is
    // closed, and opening it starts no read.
    connect(&m_sensor, &SafetySensor::versionReadDone, &m_sensorInformationDialog,
            &SensorInformation::onVersionInfoReady);
    connect(&m_sensor, &SafetySensor::flashUpdateIncompleted, this,
            &MainWindow::incompleteFlashUpdate);
    m_sensorInformationDialog.setSdCardStatusVisible(false);
    m_sensorInformationDialog.setGeometry(0, 0, 400, 200);
    connect(&m_sensorInformationDialog, &SensorInformation::error, this, &MainWindow::notifyError);
    connect(&m_sensorInformationDialog, &SensorInformation::warning, this,
            &MainWindow::notifyWarning);
    connect(&m_sensorInformationDialog, &SensorInformation::information, this,
            &MainWindow::notifyInformation);
}

// The link is tested here too, because the enabled state of the menu action guards only clicks on
// that action, not a call of this slot from elsewhere.
void MainWindow::sensorInformationRequested()
{
    if (!m_sensor.isConnected())
        return;
    // show() has no effect on a dialog that is already open but covered, so it is raised and
    // activated as well.
    m_sensorInformationDialog.show();
    m_sensorInformationDialog.raise();
    m_sensorInformationDialog.activateWindow();
}

void MainWindow::connectPasswordDialog()
{
    connect(&m_passwordDialog, &PasswordDialog::passwordSizeCorrected, this,
            &MainWindow::loginSettingMode);
    connect(&m_passwordDialog, &PasswordDialog::newPasswordSizeCorrected, this,
            &MainWindow::changePassword);
    connect(&m_passwordDialog, &PasswordDialog::operationCancelled, this,
            &MainWindow::cancelPassword);
}

void MainWindow::connectEditionPage()
{
    if (!m_editionPage)
        return;
    SensorEditionWidget *page = m_editionPage;
    // This signal carries a bool beside the mode, so the overload with two arguments is named. The
    // monitor's signal carries the mode alone and is connected to the other overload in
    // connectMonitorPage(); both end in the same call of m_modes.
    connect(page, &SensorEditionWidget::editModeChangeReady, this,
            qOverload<VSensor::ActionMode, bool>(&MainWindow::changeModeBehavior));
    connect(page, &SensorEditionWidget::editionReadSettingFinished, this,
            &MainWindow::onEditionReadSettingFinished);
    connect(page, &SensorEditionWidget::editionModeMachineFinished, this,
            &MainWindow::completeEditionModeMachine);
    connect(page, &SensorEditionWidget::defaultMachineFinished, this,
            &MainWindow::completeSensorDefault);
    connect(page, &SensorEditionWidget::loginPasswordRequired, this,
            &MainWindow::requireLoginPassword);
    connect(page, &SensorEditionWidget::readFromSensorTriggered, this,
            &MainWindow::triggerReadFromSensor);
    connect(page, &SensorEditionWidget::transmissionSucceeded, this,
            &MainWindow::completeTransmission);
    connect(page, &SensorEditionWidget::transmissionStarted, this,
            &MainWindow::prepareTransmitWindow);
    connect(page, &SensorEditionWidget::transmissionFailed, this,
            &MainWindow::onTransmissionFailed);
    connect(page, &SensorEditionWidget::sensorWaitingStarted, this,
            &MainWindow::startSensorWaiting);
    // Saving to the SD card ends in the same way as a transmission to the scanner: the edits count
    // as stored and the window goes back to the welcome page.
    connect(page, &SensorEditionWidget::sdCardSaveSucceeded, this,
            &MainWindow::completeTransmission);

    // The plot orientation stays the same on the three pages.
    if (!m_monitorPage)
        return;
    // A change of orientation on the editor or the monitor goes to the other one and to the report
    // page, which only listens. Because the editor and the monitor drive each other, their setters
    // must not signal again for a value they already hold, or the two would call each other
    // without end.
    SensorMonitorWidget *monitor = m_monitorPage;
    connect(page, &SensorEditionWidget::sensorRotationChanged, monitor,
            &SensorMonitorWidget::setSensorRotation);
    connect(page, &SensorEditionWidget::sensorFlipped, monitor,
            &SensorMonitorWidget::setSensorFlipped);
    if (m_reportPage) {
        connect(page, &SensorEditionWidget::sensorRotationChanged, m_reportPage,
                &ReportWidget::setSensorRotation);
        connect(page, &SensorEditionWidget::sensorFlipped, m_reportPage,
                &ReportWidget::setSensorFlipped);
    }
    connect(monitor, &SensorMonitorWidget::sensorRotationChanged, page,
            &SensorEditionWidget::setSensorRotation);
    connect(monitor, &SensorMonitorWidget::sensorFlipped, page,
            &SensorEditionWidget::setSensorFlipped);
    if (m_reportPage) {
        connect(monitor, &SensorMonitorWidget::sensorRotationChanged, m_reportPage,
                &ReportWidget::setSensorRotation);
        connect(monitor, &SensorMonitorWidget::sensorFlipped, m_reportPage,
                &ReportWidget::setSensorFlipped);
    }
}

void MainWindow::connectMonitorPage()
{
    if (!m_monitorPage)
        return;
    SensorMonitorWidget *page = m_monitorPage;
    // Opening a recorded file asks the modes first, since a replay and live monitoring share this
    // page.
    connect(page, &SensorMonitorWidget::measFileOpened, this, &MainWindow::askIfLogReplaying);
    connect(page, &SensorMonitorWidget::monitorModeChangeReady, this,
            qOverload<VSensor::ActionMode>(&MainWindow::changeModeBehavior));
    connect(page, &SensorMonitorWidget::recordStarted, this, &MainWindow::recorderStarted);
    connect(page, &SensorMonitorWidget::recordStopped, this, &MainWindow::recorderStopped);
    connect(page, &SensorMonitorWidget::measurementPlayStarted, this, &MainWindow::replayStarted);
    connect(page, &SensorMonitorWidget::measurementPlayEnded, this, &MainWindow::replayStopped);
}

void MainWindow::connectReportPage()
{
    if (!m_reportPage)
        return;
    ReportWidget *page = m_reportPage;
    connect(&m_sensor, &SafetySensor::errorLogReady, page, &ReportWidget::updateErrorLog);
    connect(&m_sensor, &SafetySensor::errorLogCleared, page, &ReportWidget::clearErrorLog);
    connect(&m_sensor, &SafetySensor::detectionLogReady, page, &ReportWidget::updateDetectionLog);
    connect(&m_sensor, &SafetySensor::detectionLogCleared, page, &ReportWidget::clearDetectionLog);
    connect(page, &ReportWidget::error, this, &MainWindow::notifyError);
}

void MainWindow::connectCollectionMachine()
{
    if (!m_collectionMachine)
        return;
    // Both ends of the machine lead to m_settingsRead through slots of the window, so a read is
    // followed by the same object however the machine was started.
    connect(m_collectionMachine, &QStateMachine::started, this,
            &MainWindow::readParamsMachineStarted);
    connect(m_collectionMachine, &QStateMachine::finished, this,
            &MainWindow::readParamsMachineFinished);
}

void MainWindow::buildConnectionHandling()
{
    // The host comes first because the controller, the close sequence and the read procedure take
    // its bare pointer and use it for as long as they live. The close sequence borrows the
    // controller as well, so the controller has to be built before it.
    m_host = std::make_unique<MainWindowHost>(*this);
    m_connection = std::make_unique<ConnectionController>(&m_connectionWidget, &m_sensor,
                                                          m_host.get(), this);
    m_connection->setDisconnectionMachine(m_disconnectionMachine);
    m_connection->setCollectionMachine(m_collectionMachine);
    // The prompts are passed on as a pointer that may be null, unlike in prompts() of this class,
    // which resolves a null to the global ones.
    m_connection->setPrompts(m_environment.prompts);
    if (m_environment.portListing)
        m_connection->setPortListing(m_environment.portListing);
    m_closeSequence = std::make_unique<CloseSequence>(m_connection.get(), &m_sensor, m_host.get(),
                                                      m_host.get());
    m_passwordRequests = std::make_unique<PasswordRequests>(&m_passwordDialog, &m_sensor, this);
    // Neither a new password nor a disconnect may cut into a verified write.
    m_passwordRequests->setChangeGuard(
        [this] { return refuseDuringTransmission(TransmissionRefusal::Request::Command); });
    // The guard answers true to refuse. By then refuseDuringTransmission() has already given the
    // user the reason, so the panel needs no message of its own.
    m_connectionWidget.setDisconnectGuard(
        [this] { return refuseDuringTransmission(TransmissionRefusal::Request::Command); });
    // Each login attempt starts with both marks cleared, so what they held back during an earlier
    // attempt can happen again. A cancelled login clears the same pair below; a new mark of this
    // sort has to be reset in both places.
    connect(m_passwordRequests.get(), &PasswordRequests::loginAttempted, this, [this] {
        m_incompleteWarningShown = false;
        m_connectedEditionEntered = false;
    });
    // Ended as a scanner that stopped answering: the message, and no
    // procedure left waiting.
    connect(m_passwordRequests.get(), &PasswordRequests::linkFoundDead, this,
            &MainWindow::connectionRetryErrorDetected);
    connect(m_passwordRequests.get(), &PasswordRequests::loginCancelled, this, [this] {
        cancelLoginPassword();
        m_incompleteWarningShown = false;
        m_connectedEditionEntered = false;
    });
    m_settingsRead = std::make_unique<SettingsReadProcedure>(m_collectionMachine, &m_sensor,
                                                             &m_progressBox, m_host.get());
}

void MainWindow::connectFileDispatcher()
{
    if (!m_fileDispatcher)
        return;
    m_fileDispatcher->setVersionType(m_versionSelector.versionType());
    // The commands route the dispatcher's loads to changeEditionSensorSettings
    // and changeEditionAllAreas once a file has proved readable.
    m_fileHost = std::make_unique<MainWindowFileHost>(*this);
    m_projectFiles = new ProjectFileCommands(m_fileDispatcher, m_fileHost.get(), m_document, this);
    // Host and commands need each other: the commands take the host's pointer when they are built,
    // and this call gives the host the way back. No command may run before it. On the way down the
    // destructor deletes the commands first, while their host still exists.
    m_fileHost->setCommands(m_projectFiles);
    m_projectFiles->setActions(ui->action_New, ui->action_Open, ui->actionSave_As);
    m_projectFiles->setApplicationFolder(m_environment.applicationFolder);
    connect(m_projectFiles, &ProjectFileCommands::projectFileCancelled, this,
            &MainWindow::projectFileCancelled);
}

// Handlers of the wiring -----------------------------------------------------

void MainWindow::onVersionSelectionChanged(VersionType type)
{
    // The welcome page is updated here and not in applyVersionType(), so a version applied by the
    // constructor does not come past it.
    if (m_welcomePage)
        m_welcomePage->setVersionType(type);
    applyVersionType(type);
}

// The kind set by connectionToggled() chooses what is dialled: "usb" passes type 0 and "ether"
// type 1. With any other value nothing is dialled.
void MainWindow::onConnectActionTriggered()
{
    if (m_connectionKind == QLatin1String("usb"))
        m_connectionWidget.connectByType(0);
    else if (m_connectionKind == QLatin1String("ether"))
        m_connectionWidget.connectByType(1);
    // Enabled at once, without waiting for the link to stand; the forms' signals correct the state
    // later.
    ui->actionDisconnect->setEnabled(true);
}

// One Connect action serves both forms, so the serial form's signals count only while the serial
// kind is chosen; the three handlers below follow the same rule.
void MainWindow::onSerialConnectButtonEnabled(bool value)
{
    if (m_connectionKind != QLatin1String("usb"))
        return;
    // The form shows "--" while it has no port to offer.
    const QString port = m_serialConnectionForm.currentDevice();
    const bool noPort = port.isEmpty() || port == QLatin1String("--");
    // Once a real port is listed, the link decides and the button's value is ignored: with a port
    // shown, value false and no link, the action is enabled. With "--" shown and value false it
    // stays disabled.
    ui->actionConnect->setEnabled(noPort ? value : !m_sensor.isConnected());
}

// The button's value is not used: Disconnect is offered exactly while the sensor is linked, even
// if the form's button lags behind.
void MainWindow::onSerialDisconnectButtonEnabled(bool)
{
    if (m_connectionKind == QLatin1String("usb"))
        ui->actionDisconnect->setEnabled(m_sensor.isConnected());
}

void MainWindow::onEthernetConnectButtonEnabled(bool value)
{
    // Unlike the serial handler, this takes the form's value as it is, since there is no list of
    // ports to judge.
    if (m_connectionKind == QLatin1String("ether"))
        ui->actionConnect->setEnabled(value);
}

void MainWindow::onEthernetDisconnectButtonEnabled(bool)
{
    if (m_connectionKind == QLatin1String("ether"))
        ui->actionDisconnect->setEnabled(m_sensor.isConnected());
}

void MainWindow::onTransmissionFailed()
{
    m_transmissionRefusal->transmissionEnded();
    switchToWelcomeWindow();
    restoreCloseButton();
}

void MainWindow::onEditionReadSettingFinished()
{
    // Every read that replaced the editor's content, by either way, ends
    // here and only here: the content is now the scanner's, not yet saved.
    if (m_welcomePage)
        m_welcomePage->setProjectType(WelcomeWindowWidget::SensorProject);
    // What the editor holds is the scanner's: no file holds it.
    m_document->contentReplaced();
    giveEditorScannerIdentity();
}

void MainWindow::restoreCloseButton()
{
    // With the button in place there is nothing to do, so the ends of a transmission may call this
    // without knowing whether prepareTransmitWindow() had taken the button away.
    if (windowFlags().testFlag(Qt::WindowCloseButtonHint))
        return;
    // The window's own frame again: with the customize hint left on, X11
    // window managers draw no title bar, so no close button either.
    changeFrameHints((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::CustomizeWindowHint);
}

void MainWindow::changeFrameHints(Qt::WindowFlags flags)
{
    // Changed in place on the window on the screen. setWindowFlags() would
    // unmap the window and map it again, and a window manager still busy
    // with the unmap may take the window back without its frame: no title
    // bar, so no close button. A window manager that reads the hints only
    // when a window is mapped keeps the close button through a transmission;
    // the close it asks for is refused then, saying when it can be made.
    overrideWindowFlags(flags);
    // Before the native window exists there is no handle to change; the flags stored above are
    // then used when it is created.
    if (QWindow *handle = windowHandle())
        handle->setFlags(flags);
}

void MainWindow::showConnectFailure()
{
    m_connection->showConnectFailure();
}

void MainWindow::onVersionReadFailed()
{
    m_connection->onVersionReadFailed();
}

void MainWindow::onVersionTypeFailed()
{
    m_connection->onVersionTypeFailed();
}

void MainWindow::handleDeviceChange()
{
    m_connection->handleDeviceChange();
}

// Status bar and languages ----------------------------------------------------

void MainWindow::refreshInformationAction()
{
    // Needs the link and an enabled Help menu. While a transmission has the menu locked, the
    // action stays off although the link stands, and releaseTransmitWindow() calls this again
    // afterwards.
    ui->actionInformation->setEnabled(m_sensor.isConnected() && ui->menuHelp->isEnabled());
}

// Keeps the signs of a link together: the information action, the icon in the status bar and the
// desktop overlay. Changing one of them elsewhere would let them contradict each other.
void MainWindow::setConnectionIcon(bool connected)
{
    ui->actionInformation->setEnabled(connected && ui->menuHelp->isEnabled());
    if (m_statusIndicators) {
        // The kind is handed over before the state, so the indicators already know whether the
        // link is serial or Ethernet when the icon is set.
        m_statusIndicators->setConnectionKind(m_connectionKind);
        m_statusIndicators->setConnectionIcon(connected);
    }
    DesktopIntegration *desktop
        = m_environment.desktop ? m_environment.desktop : m_ownDesktop.get();
    desktop->showConnectionOverlay(connected);
}

void MainWindow::renderSensorInformation()
{
    if (m_statusIndicators)
        m_statusIndicators->renderSensorText();
    // Reads the real state of the link, so this can be called at any time to bring the signs up to
    // date.
    setConnectionIcon(m_sensor.isConnected());
}

// Shows the window as offline without asking the sensor, unlike renderSensorInformation(), so it
// can be used while the sensor still counts as connected.
void MainWindow::clearSensorInformation()
{
    if (m_statusIndicators)
        m_statusIndicators->clearSensorInformation();
    setConnectionIcon(false);
}

// Shows the identity in the editor as well. holdScannerIdentity() alone leaves the editor
// untouched, because its content may come from a file or from another scanner.
void MainWindow::showSensorVersionInformation(const GeneralSetting &setting)
{
    holdScannerIdentity(setting);
    if (m_editionPage)
        m_editionPage->changeVersionInfo(setting);
}

void MainWindow::holdScannerIdentity(const GeneralSetting &identity)
{
    // A copy is kept, so the caller's object may go; giveEditorScannerIdentity() uses the copy
    // after later reads.
    m_scannerIdentity = std::make_unique<GeneralSetting>(identity);
    if (m_reportPage) {
        // The page reads the values and keeps no pointer.
        GeneralSetting version(identity);
        m_reportPage->changeVersionInfo(&version);
    }
    if (m_statusIndicators)
        m_statusIndicators->showSensorVersion(identity.sensorModel(), identity.firmwareVersion(),
                                              identity.serialNumber());
}

// Marks the linked scanner as the source of the editor's content and remembers its serial number,
// by which renewEditorScannerIdentity() recognises it after a new link. Offline, or before an
// identity is held, nothing changes.
void MainWindow::giveEditorScannerIdentity()
{
    if (!m_editionPage || !m_scannerIdentity || !m_sensor.isConnected())
        return;
    m_editorConfigurationSerial = m_scannerIdentity->serialNumber();
    m_editionPage->changeVersionInfo(*m_scannerIdentity);
}

// Names the scanner in the editor again after a reconnect, provided it is the one the content came
// from. With content read from serial "A1", a link to "A1" shows the identity again, while a link
// to "B2" leaves the editor unnamed.
void MainWindow::renewEditorScannerIdentity()
{
    // A scanner without a serial number cannot be told from another.
    if (m_scannerIdentity && !m_editorConfigurationSerial.isEmpty()
        && m_scannerIdentity->serialNumber() == m_editorConfigurationSerial)
        giveEditorScannerIdentity();
}

// For content that no longer comes from a scanner. With the serial number empty,
// renewEditorScannerIdentity() does nothing until giveEditorScannerIdentity() records a new one.
void MainWindow::forgetEditorScannerIdentity()
{
    m_editorConfigurationSerial.clear();
    if (m_editionPage)
        m_editionPage->clearVersionInfo();
}

void MainWindow::forgetScannerIdentity()
{
    // Drops the identity of the linked scanner only; m_editorConfigurationSerial is left alone on
    // purpose of the reconnect case described below.
    m_scannerIdentity.reset();
    // The editor keeps where its configuration came from: a link to that
    // scanner again names it again.
    if (m_editionPage)
        m_editionPage->clearVersionInfo();
    if (m_reportPage)
        m_reportPage->clearVersionInfo();
}

// Slots whose behaviour belongs to the modes, the connection handling, the
// procedures, the menus and the project files; the construction above
// connects them all.

void MainWindow::switchToWelcomeWindow()
{
    // m_modes is created in the first step of the constructor, before a page or signal could ask
    // for it, so the mode slots below use it without a null test.
    m_modes->switchToWelcomeWindow();
}

void MainWindow::switchToEditionMode()
{
    m_modes->switchToEditionMode();
}

void MainWindow::switchToMonitoringMode(bool modeSwitching)
{
    m_modes->switchToMonitoringMode(modeSwitching);
}

void MainWindow::switchToReportMode()
{
    m_modes->switchToReportMode();
}

void MainWindow::editionModeToggled(bool state)
{
    m_modes->editionModeToggled(state);
}

void MainWindow::monitoringModeToggled(bool state)
{
    m_modes->monitoringModeToggled(state);
}

void MainWindow::reportModeToggled(bool state)
{
    m_modes->reportModeToggled(state);
}

void MainWindow::changeModeBehavior(VSensor::ActionMode mode, bool)
{
    // An incomplete flash update is reported on its own way.
    m_modes->changeModeBehavior(mode);
}

// Goes through the overload with two arguments, so requests from the editor and from the monitor
// end in one place.
void MainWindow::changeModeBehavior(VSensor::ActionMode mode)
{
    changeModeBehavior(mode, false);
}

void MainWindow::cancelWelcomeOpened(bool isCancelled)
{
    m_modes->cancelWelcomeOpened(isCancelled);
}

void MainWindow::askIfLogReplaying()
{
    m_modes->askIfLogReplaying();
}

void MainWindow::replayStarted()
{
    m_modes->replayStarted();
}

void MainWindow::replayStopped()
{
    m_modes->replayStopped();
}

void MainWindow::recorderStarted()
{
    m_modes->recorderStarted();
}

void MainWindow::recorderStopped()
{
    m_modes->recorderStopped();
}

void MainWindow::onEditionButtonToggled(bool state)
{
    m_modes->onEditionButtonToggled(state);
}

void MainWindow::onMonitorButtonToggled(bool state)
{
    m_modes->onMonitorButtonToggled(state);
}

void MainWindow::onReportButtonToggled(bool state)
{
    m_modes->onReportButtonToggled(state);
}

void MainWindow::onEditionActionTriggered()
{
    m_modes->onEditionActionTriggered();
}

void MainWindow::onMonitorActionTriggered()
{
    m_modes->onMonitorActionTriggered();
}

void MainWindow::onReportActionTriggered()
{
    m_modes->onReportActionTriggered();
}

void MainWindow::routeMeasurement(const SafetyLogData &log)
{
    m_modes->routeMeasurement(log);
}

void MainWindow::connectToSerialSensor(const QString &port, long baud)
{
    m_connection->connectToSerialSensor(port, baud);
}

void MainWindow::connectToEthernetSensor(const QString &address, ushort port)
{
    m_connection->connectToEthernetSensor(address, port);
}

// Works through the form of the checked kind, so the form's own conditions for connecting apply
// here too. With a link already standing, or with neither kind checked, nothing happens.
void MainWindow::connectToSensor()
{
    if (m_sensor.isConnected())
        return;
    if (ui->actionSerial_connection->isChecked())
        m_serialConnectionForm.connectIfEnabled();
    else if (ui->actionEthernet_connection->isChecked())
        m_ethernetConnectionForm.connectIfEnabled();
}

void MainWindow::disconnectFromSensor()
{
    if (!m_sensor.isConnected())
        return;
    if (ui->actionSerial_connection->isChecked())
        m_serialConnectionForm.disconnectIfEnabled();
    else if (ui->actionEthernet_connection->isChecked())
        m_ethernetConnectionForm.disconnectIfEnabled();
}

// The state is that of the serial action. True shows the serial form and sets "usb"; false shows
// the Ethernet form and sets "ether", the value the connect and disconnect handlers compare with.
void MainWindow::connectionToggled(bool state)
{
    // The present link is told to end before the forms change places, while the kind and the form
    // it was made with are still the current ones.
    m_connectionWidget.disconnectCurrent();
    if (m_serialFormAction)
        m_serialFormAction->setVisible(state);
    if (m_ethernetFormAction)
        m_ethernetFormAction->setVisible(!state);
    // Set before setConnectionIcon(), which passes the kind on to the status bar; the other way
    // round the bar would be given the old kind.
    m_connectionKind = state ? QStringLiteral("usb") : QStringLiteral("ether");
    setConnectionIcon(m_sensor.isConnected());
}

void MainWindow::connexionReady(VConnection *connection)
{
    m_connection->connexionReady(connection);
}

void MainWindow::connexionLost(VConnection *connection)
{
    m_connection->connexionLost(connection);
}

void MainWindow::connexionLostProcessing(bool askIfNM)
{
    m_connection->connexionLostProcessing(askIfNM);
}

// For callers without a choice to make; it stands for the same call with false.
void MainWindow::connexionLostProcessing()
{
    connexionLostProcessing(false);
}

void MainWindow::connexionError(const QString &message)
{
    m_connection->connexionError(message);
}

void MainWindow::connectionRetryErrorDetected()
{
    m_connection->connectionRetryErrorDetected();
}

void MainWindow::notifyStrangeError()
{
    m_connection->notifyStrangeError();
}

void MainWindow::onVersionRead(const QList<QByteArray> &version)
{
    m_connection->onVersionRead(version);
}

void MainWindow::triggerReadFromSensor()
{
    m_settingsRead->triggerReadFromSensor();
}

void MainWindow::readParamsMachineStarted()
{
    m_settingsRead->readParamsMachineStarted();
}

void MainWindow::readParamsMachineFinished()
{
    m_settingsRead->readParamsMachineFinished();
}

// The editor's answer goes back to the caller as it is; without the page nothing is applied and
// the list is empty.
QStringList MainWindow::changeEditionSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    return m_editionPage ? m_editionPage->applyReadSettings(settings) : QStringList();
}

void MainWindow::changeEditionAllAreas(const QVector<QSharedPointer<AreaObject>> &allAreas)
{
    if (m_editionPage)
        m_editionPage->setAllAreas(allAreas);
}

// Ends the procedure that took the window into edition mode. Without monitorMode only the mode is
// recorded. With isReading the edition page is shown, as the read brings its own content.
// Otherwise an open project is kept, and if there is none a new one is prepared, by the New menu's
// first entry or by the defaults at the end.
void MainWindow::completeEditionModeMachine(bool isReading, bool monitorMode)
{
    // A procedure that ended with its link switches nothing: the link's
    // end has left the window offline on the page it showed.
    if (m_editionPage && m_editionPage->editionEndedWithTheLink())
        return;
    m_currentMode = ModeSelection::EDITION;
    if (m_editionPage) {
        m_editionPage->setArrowTransmitEnabled(false);
        // Measuring is started for the area step only, and not a second time if it is already
        // running.
        if (m_editionPage->isAreaStepChecked() && !m_sensor.isMeasuring())
            m_sensor.startMeasurement();
    }
    if (!monitorMode)
        return;
    if (isReading) {
        m_host->showEditionPage();
        return;
    }
    // A project is open already. Its content stays, and the steps below, which replace what the
    // editor holds, must not be reached.
    if (m_welcomePage && m_welcomePage->projectType() != WelcomeWindowWidget::NoProject)
        return;
    m_document->clearChanges();
    if (m_welcomePage)
        m_welcomePage->setProjectType(WelcomeWindowWidget::SensorProject);
    setTitleTemplate(WelcomeWindowWidget::SensorProject);
    const QMenu *newMenu = ui->action_New->menu();
    // The first entry of the New menu prepares the project when there is one. Events are then
    // processed so that work it has queued is done before this slot returns; the steps after this
    // block serve a menu without entries.
    if (newMenu && !newMenu->actions().isEmpty()) {
        newMenu->actions().constFirst()->trigger();
        QCoreApplication::processEvents();
        return;
    }
    m_host->showOperationProgress(tr("Initializing sensor settings..."), 1, 1);
    // The content filled in next belongs to no file, so the document lets go of its file first; a
    // later save cannot then overwrite that file with defaults.
    m_document->contentReplaced();
    m_host->showEditionPage();
    if (m_editionPage) {
        m_editionPage->clearAreas();
        m_editionPage->initializeSensorSettings();
        m_editionPage->resetDeviceTable();
    }
    // Spreading the defaults marks the pages changed; they are no edit of
    // the user's, and nothing is unsaved until the user edits them.
    m_document->clearChanges();
    m_host->hideOperationProgress();
}

void MainWindow::defaultSensorClicked()
{
    if (!m_sensor.isConnected() || refuseDuringTransmission(TransmissionRefusal::Request::Command))
        return;
    // About the scanner: the link's end closes it unanswered.
    const Prompts::LinkQuestion question(this);
    const QMessageBox::StandardButton answer = prompts().question(
        question.asker(), applicationTitle(), tr("Sensor will be initialized."),
        tr("Do you want to continue?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The link is tested again because events go on being handled while the box is open: the
    // scanner may have gone since the first test, and a box closed by the link's end is no
    // consent.
    if (answer != QMessageBox::Yes || question.closedWithTheLink() || !m_sensor.isConnected())
        return;
    // The progress shown here stays after this slot has returned. The editor's
    // defaultMachineFinished signal leads to completeSensorDefault(), which takes it away.
    m_host->showOperationProgress(SensorDefaultMachine::progressText(), 0, 0);
    if (m_editionPage)
        m_editionPage->startDefaultMachine();
}

// Both outcomes end any remaining link and lead to the welcome page; isOk chooses only the
// message. The progress is taken away first, so it does not stand beside the box.
void MainWindow::completeSensorDefault(bool isOk)
{
    m_host->hideOperationProgress();
    m_host->endReadProgress();
    if (m_sensor.isConnected())
        m_connection->connexionLostProcessing(false);
    if (isOk)
        prompts().information(this, applicationTitle(), tr("Sensor is initialized."));
    else
        prompts().warning(this, applicationTitle(), SensorDefaultMachine::failedText());
    m_host->switchToWelcomeWindow();
}

void MainWindow::prepareTransmitWindow()
{
    // Everything the steps below turn off, to be given back as it was.
    const QList<QObject *> taken{ui->menu_File,
                                 ui->action_Quit,
                                 ui->action_New,
                                 ui->action_Open,
                                 ui->action_Save,
                                 ui->actionSave_As,
                                 ui->menuEdition,
                                 ui->actionEdition,
                                 ui->actionMonitoring,
                                 ui->actionReport,
                                 ui->menuConnections,
                                 ui->menuOptions,
                                 ui->actionWireConnection,
                                 ui->menuLanguage,
                                 ui->menuHelp,
                                 ui->actionManual,
                                 ui->action_About,
                                 ui->actionXML_file_format,
                                 ui->actionInformation,
                                 ui->connectionToolBar,
                                 m_modeSelector.data(),
                                 ui->versionToolBar};
    // The lock gets the list together with the function that does the disabling, so it can note
    // each state before it changes. Whoever adds a step to the function has to add its object to
    // the list above, or releaseTransmitWindow() will not bring it back.
    m_transmitLock.take(taken, [this] {
        m_modes->setMenusEnabled(false, true);
        m_host->setFileActionsEnabled(false);
        if (m_modeSelector)
            m_modeSelector->setEnabled(false);
        ui->versionToolBar->setEnabled(false);
    });
    // From here on the refusal knows that a transmission runs; each way out of it, success,
    // failure or release, has to call transmissionEnded().
    m_transmissionRefusal->transmissionStarted();
    // Without the customize hint X11 window managers keep the close button.
    changeFrameHints((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
}

void MainWindow::completeTransmission()
{
    m_transmissionRefusal->transmissionEnded();
    // The flag is meant for the switch to the welcome page alone: it is set before that call and
    // reset right after it. An early return added in between would leave it set.
    m_creatingProject = true;
    // The editor's content is the scanner's now.
    m_document->clearChanges();
    m_host->switchToWelcomeWindow();
    m_creatingProject = false;
    restoreCloseButton();
    if (m_editionPage)
        m_editionPage->setConnectedMode(false);
}

void MainWindow::releaseTransmitWindow()
{
    m_transmissionRefusal->transmissionEnded();
    // Only when the lock really gave something back do the modes take over the state of the file
    // actions. A call without a lock leaves them as the modes set them.
    if (m_transmitLock.giveBack())
        m_modes->adoptFileActionStates();
    // What the lock gave back may be older than the link: the link may have
    // ended meanwhile.
    refreshInformationAction();
    restoreCloseButton();
}

// True means the request was refused and the user has been told, so the caller has to stop without
// a message of its own. False means that no transmission stands in the way.
bool MainWindow::refuseDuringTransmission(TransmissionRefusal::Request request)
{
    if (!isTransmissionEndingByItself())
        return false;
    m_transmissionRefusal->refuse(request);
    return true;
}

// Tells whether waiting will free the window. With neither the lock held nor a write running the
// answer is false. With one of them and a link it is true. With one of them and no link it is true
// only during the wait for the restart, so a write whose link is gone does not block closing for
// ever.
bool MainWindow::isTransmissionEndingByItself() const
{
    const SensorWriteMachine *write = m_sensor.writeMachine();
    if (!m_transmitLock.isHeld() && !(write && write->isRunning()))
        return false;
    // Once the link is gone nothing can answer the write any more; only the
    // wait for the scanner's restart still ends by itself.
    if (m_sensor.isConnected())
        return true;
    return m_editionPage && m_editionPage->isRestartWaitRunning();
}

void MainWindow::failTransmission()
{
    onTransmissionFailed();
}

void MainWindow::startSensorWaiting()
{
    // The scanner restarts after the transfer.
    if (m_sensor.isConnected())
        m_connection->connexionLostProcessing(false);
}

void MainWindow::finishWriteProcessing(SafetyProtocolCommand::ConfirmStatus status)
{
    // Only a discarded flash write ends the connection here.
    if (status != SafetyProtocolCommand::DiscardWriting)
        return;
    // The lock is given back before the menus and the mode selector are set. Given back later, it
    // would overwrite the states set below with the older ones it had noted.
    releaseTransmitWindow();
    if (m_modeSelector)
        m_modeSelector->setEnabled(true);
    if (m_editionPage)
        m_editionPage->selectEditionType(SensorEditionWidget::General);
    m_modes->setMenusEnabled(true, false);
    m_connection->connexionLostProcessing(false);
}

// Leaves configuring as the way forward: monitoring, report, password change, initialization and
// reading are turned off, and a label in the status bar asks for a new configuration.
void MainWindow::incompleteFlashUpdate()
{
    if (m_modeSelector) {
        m_modeSelector->setMonitorEnabled(false);
        m_modeSelector->setReportEnabled(false);
    }
    for (QAction *action : {ui->actionMonitoring, ui->actionReport, ui->actionPassword_Change,
                            ui->actionInitialization})
        action->setEnabled(false);
    if (m_editionPage)
        m_editionPage->setReadFromSensorEnabled(false);
    m_incompleteConfigurationLabel.setText(tr("Device configuration is incomplete!") + "\n"
                                           + tr("Please reconfigure the device."));
    m_incompleteConfigurationLabel.show();
    // With the configuration button checked, the page stays as it is. Otherwise, and also when
    // there is no mode selector, the window changes to monitoring, and m_currentMode is set to
    // match the page shown.
    if (!m_modeSelector || !m_modeSelector->isConfigurationChecked()) {
        switchToMonitoringMode(true);
        m_currentMode = ModeSelection::MONITORING;
    }
}

void MainWindow::requireLoginPassword()
{
    m_passwordRequests->requireLoginPassword();
}

void MainWindow::loginSettingMode(const QString &password)
{
    // The password is passed straight on; the window keeps no copy of it.
    m_passwordRequests->loginSettingMode(password);
}

void MainWindow::changePassword(const QString &newPassword)
{
    m_passwordRequests->changePassword(newPassword);
}

void MainWindow::cancelPassword()
{
    m_passwordRequests->cancelPassword();
}

void MainWindow::passwordFailed()
{
    m_passwordRequests->passwordFailed();
}

void MainWindow::changePasswordClicked()
{
    m_passwordRequests->changePasswordClicked();
}

// Where a cancelled login ends: cancelPassword() takes the dialog's cancel to m_passwordRequests,
// whose loginCancelled signal leads here, and the host then undoes the mode change that asked for
// the password.
void MainWindow::cancelLoginPassword()
{
    m_host->cancelLoginPassword();
}

void MainWindow::notifyError(const QString &header, const QString &message)
{
    m_connection->notifyError(header, message);
}

// Part of the wiring, but without effect: warnings of the components are dropped here, as is
// information below, while errors go on to the connection controller.
void MainWindow::notifyWarning(const QString &, const QString &) {}

void MainWindow::notifyInformation(const QString &, const QString &) {}

void MainWindow::updateZoneReadProgress(const ZoneDataArgs &args)
{
    m_settingsRead->updateZoneReadProgress(args);
}

void MainWindow::finishDisconnectMachine()
{
    m_connection->finishDisconnectMachine();
}

void MainWindow::actionEnglishToggled(bool state)
{
    m_language.actionEnglishToggled(state);
}

void MainWindow::actionJapaneseToggled(bool state)
{
    m_language.actionJapaneseToggled(state);
}

void MainWindow::actionChineseToggled(bool state)
{
    m_language.actionChineseToggled(state);
}

void MainWindow::aboutButtonClicked()
{
    m_aboutDialog.show();
    m_aboutDialog.raise();
    m_aboutDialog.activateWindow();
}

void MainWindow::wireConnectionButtonClicked()
{
    m_wireConnectionDialog.show();
    m_wireConnectionDialog.raise();
    m_wireConnectionDialog.activateWindow();
}

void MainWindow::updateSensorInformation()
{
    m_sensor.updateScanGeometry();
    renderSensorInformation();
}

void MainWindow::newTriggered()
{
    // The actions are connected before connectFileDispatcher() creates the commands, and the
    // destructor deletes them before the window is gone. The null test here and in the slots below
    // covers both ends.
    if (m_projectFiles)
        m_projectFiles->newTriggered();
}

void MainWindow::newTriggered(WelcomeWindowWidget::ProjectType type)
{
    if (m_projectFiles)
        m_projectFiles->newProject(type);
}

void MainWindow::welcomeNewTriggered()
{
    if (m_projectFiles)
        m_projectFiles->welcomeNewTriggered();
}

void MainWindow::welcomeOpenTriggered()
{
    if (m_projectFiles)
        m_projectFiles->welcomeOpenTriggered();
}

void MainWindow::welcomeTemplateOpenTriggered(const QJsonObject &param)
{
    if (m_projectFiles)
        m_projectFiles->welcomeTemplateOpenTriggered(param);
}

void MainWindow::openTriggered()
{
    if (m_projectFiles)
        m_projectFiles->openTriggered();
}

void MainWindow::saveTriggered()
{
    if (m_projectFiles)
        m_projectFiles->saveTriggered();
}

void MainWindow::saveAsTriggered()
{
    if (m_projectFiles)
        m_projectFiles->saveAsTriggered();
}

void MainWindow::warnUnsupportedCurrentSettings(ProjectUnsupportErrors errors)
{
    if (m_projectFiles)
        m_projectFiles->warnUnsupportedCurrentSettings(errors);
}

void MainWindow::onProFileErrorDetected(const FileErrorResponse &response)
{
    if (m_projectFiles)
        m_projectFiles->onProFileErrorDetected(response);
}

// Built afresh for each request from borrowed pointers. The callers use the returned object within
// one statement, so it does not outlive the desktop integration or the window.
HelpDocuments MainWindow::helpDocuments()
{
    DesktopIntegration *desktop
        = m_environment.desktop ? m_environment.desktop : m_ownDesktop.get();
    return HelpDocuments(desktop, this, m_environment.applicationFolder);
}

// Taken from the check marks in the language menu at the moment of the request, not from
// m_languageCode.
HelpDocuments::Languages MainWindow::checkedLanguages() const
{
    HelpDocuments::Languages languages;
    languages.japanese = ui->actionJapanese->isChecked();
    languages.english = ui->actionEnglish->isChecked();
    languages.chinese = ui->actionChinese->isChecked();
    return languages;
}

void MainWindow::manualButtonClicked()
{
    helpDocuments().openManual(checkedLanguages());
}

void MainWindow::xmlFileFormatButtonClicked()
{
    helpDocuments().openXmlFileFormat(checkedLanguages());
}

// False without the file commands, or when they opened nothing; the constructor then shows the
// welcome page instead.
bool MainWindow::openCommandLineFile()
{
    return m_projectFiles && m_projectFiles->openCommandLineFile(m_environment.arguments);
}

// The decision lies wholly with the close sequence. Ignoring the event keeps the window open,
// which is how a refused or cancelled close looks to Qt.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closeSequence->handleCloseRequest())
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Nothing opens under a running operation.
    if (!InputHold::isHeld() && ProjectFileCommands::acceptsDrop(event->mimeData()->urls()))
        event->acceptProposedAction();
}

// The hold is tested again, since an operation may have begun after the drag entered the window.
// The drop is accepted only if the commands took it, so the source of the drag is told the truth.
void MainWindow::dropEvent(QDropEvent *event)
{
    if (!InputHold::isHeld() && m_projectFiles
        && m_projectFiles->dropUrls(event->mimeData()->urls()))
        event->acceptProposedAction();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Writes the form's texts again in the new language, so texts set in code have to follow: the
    // tool tip, the sensor text, the indicators and the title.
    ui->retranslateUi(this);
    m_languageCode = InterfaceLanguage::currentLanguageCode();
    ui->action_Save->setToolTip(tr("Save"));
    renderSensorInformation();
    if (m_statusIndicators)
        m_statusIndicators->retranslate(m_sensor.isConnected());
    // Puts the document's title back in place of the one the form carries.
    setWindowTitle(m_document->title());
}
