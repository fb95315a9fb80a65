/*
 * Moves the main window between its welcome, edition, monitor and report pages and decides which
 * actions each one leaves enabled. Selector and menu handlers settle unsaved edits or the
 * connection first, then call a switch method. That method shows the page, opens the actions
 * broadly through an enter...PageState method and narrows them through an apply...Actions method,
 * so the narrowing call must come last. Page, mode and link state live in the window and are read
 * afresh at each step, because questions and progress boxes let events run in between. Replays and
 * recordings lock the window through two flags that other methods consult.
 */
#include "modecontroller.h"

#include "areaobject.h"
#include "fileactionsgate.h"
#include "logplayerwidget.h"
#include "mainwindow.h"
#include "monitortoolbox.h"
#include "projectfilecommands.h"
#include "prompts.h"
#include "reportwidget.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "settingsreadprocedure.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QtDebug>

#include <utility>

namespace {

// Every area handed to the edition procedure is drawn up to this range.
constexpr double EditionProtectionRange = 5300.0;

} // namespace

// The window is also the QObject parent and so deletes this object. The reference kept in w is
// used by nearly all methods without a check, whereas the page and selector pointers reached
// through it may be null and are tested.
ModeController::ModeController(MainWindow &window) : QObject(&window), w(window)
{
    // One start gives one call of offerReport. Starting again while the timer still waits begins
    // the wait afresh, so quick switches back and forth lead to a single offer.
    m_reportDelay.setSingleShot(true);
    m_reportDelay.setInterval(ReportDelayMs);
    connect(&m_reportDelay, &QTimer::timeout, this, &ModeController::offerReport);
}

// Defaulted here, where fileactionsgate.h has made FileActionsGate a complete type: the smart
// pointer that owns the gate needs it to delete the gate.
ModeController::~ModeController() = default;

// Replaces any saver set before. askToSaveChanges passes it on with each question, so a new saver
// counts from the next question on.
void ModeController::setProjectSaver(std::function<bool()> saver)
{
    m_saver = std::move(saver);
}

int ModeController::currentMode() const
{
    return w.m_currentMode;
}

void ModeController::setCurrentMode(int mode)
{
    w.m_currentMode = mode;
}

bool ModeController::isConnected() const
{
    return w.m_sensor.isConnected();
}

// Asks isHidden() rather than isVisible(): a label that was shown still counts as shown while the
// window around it is hidden.
bool ModeController::isIncompleteShown() const
{
    return !w.m_incompleteConfigurationLabel.isHidden();
}

// Without a selector this is false, as isMonitorChecked is. Callers that choose between edition
// and monitor then take the monitor branch.
bool ModeController::isConfigurationChecked() const
{
    return w.m_modeSelector && w.m_modeSelector->isConfigurationChecked();
}

bool ModeController::isMonitorChecked() const
{
    return w.m_modeSelector && w.m_modeSelector->isMonitorChecked();
}

int ModeController::currentPage() const
{
    return w.ui->stackedMode->currentIndex();
}

void ModeController::setCurrentPage(int page)
{
    w.ui->stackedMode->setCurrentIndex(page);
}

void ModeController::setNewOpenEnabled(bool on)
{
    w.ui->action_New->setEnabled(on);
    w.ui->action_Open->setEnabled(on);
}

void ModeController::setSaveActionsEnabled(bool on)
{
    fileActions().allowSave(on);
}

// Built at the first use, which therefore must not come before the window's ui has its File menu
// and actions. Later calls return the same gate.
FileActionsGate &ModeController::fileActions()
{
    if (!m_fileActions) {
        Ui::MainWindow &ui = *w.ui;
        m_fileActions = std::make_unique<FileActionsGate>(ui.menu_File, ui.action_Quit,
                                                          ui.action_Save, ui.actionSave_As);
        // The gate keeps this callback and with it the controller's address. That holds because
        // the controller owns the gate, and the callback reads the flags at the moment it is
        // asked, not as they were when it was set.
        m_fileActions->setKeptEditsSavable([this] { return keptEditsSavable(); });
    }
    return *m_fileActions;
}

bool ModeController::keptEditsSavable() const
{
    // Saved from whichever page shows, as every way out asks about them;
    // never while a transmission, a replay or a recording holds the window.
    return w.m_document->hasUnsavedContent() && !w.m_transmitLock.isHeld() && !m_replaying
           && !m_recording;
}

void ModeController::refreshFileActions()
{
    fileActions().refresh();
}

void ModeController::adoptFileActionStates()
{
    fileActions().adoptShownStates();
}

void ModeController::setProjectFileActionsEnabled(bool on)
{
    setNewOpenEnabled(on);
    setSaveActionsEnabled(on);
}

// --- Action sets ---------------------------------------------------------

void ModeController::setFileActionsEnabled(bool on)
{
    // Quit follows the argument in any mode, the project actions only as far as the checked button
    // allows. With Monitor checked on an open link, true allows Quit and saving but leaves New and
    // Open as they were; offline on the monitor page just Quit changes. Callers that need a
    // definite state for the others set it themselves.
    fileActions().allowQuit(on);
    if (isConfigurationChecked())
        setProjectFileActionsEnabled(on);
    if (isMonitorChecked() && isConnected())
        setSaveActionsEnabled(on);
}

void ModeController::setModeActionsEnabled(bool on)
{
    w.ui->actionEdition->setEnabled(on);
    // An incomplete configuration has to be repaired on the edition page, so Monitoring and Report
    // go off here even when the caller passes true.
    if (isIncompleteShown()) {
        w.ui->actionMonitoring->setEnabled(false);
        w.ui->actionReport->setEnabled(false);
        return;
    }
    w.ui->actionMonitoring->setEnabled(on);
    // Outside a connected monitor mode the Report action is left untouched, for true and for false
    // alike. The apply...Actions methods give it a definite state.
    if (isConnected() && isMonitorChecked())
        w.ui->actionReport->setEnabled(on);
}

void ModeController::setMenusEnabled(bool on, bool followHelp)
{
    Ui::MainWindow &ui = *w.ui;
    fileActions().allowFileMenu(on);
    setFileActionsEnabled(on);
    ui.menuEdition->setEnabled(on);
    setModeActionsEnabled(on);
    ui.menuConnections->setEnabled(on);
    ui.menuOptions->setEnabled(on);
    ui.actionWireConnection->setEnabled(on);
    // With followHelp false the language and help entries stay usable whatever happens to the
    // rest. A replay passes (false, true), which gives help = false and closes them too; (true,
    // false) gives true.
    const bool help = followHelp ? on : true;
    ui.menuLanguage->setEnabled(help);
    ui.menuHelp->setEnabled(help);
    ui.actionManual->setEnabled(help);
    ui.action_About->setEnabled(help);
    ui.actionXML_file_format->setEnabled(help);
    w.refreshInformationAction();
    ui.connectionToolBar->setEnabled(on);
}

// Opens the window broadly, yet the mode actions still go through setModeActionsEnabled, so an
// incomplete configuration keeps Monitoring and Report off. With withFileStep false, Quit, New,
// Open and the save permission are not touched and the caller has to settle them.
void ModeController::enableEverything(bool withFileStep)
{
    Ui::MainWindow &ui = *w.ui;
    fileActions().allowFileMenu(true);
    if (withFileStep)
        setFileActionsEnabled(true);
    ui.menuEdition->setEnabled(true);
    setModeActionsEnabled(true);
    ui.menuConnections->setEnabled(true);
    ui.menuOptions->setEnabled(true);
    ui.actionWireConnection->setEnabled(true);
    ui.menuLanguage->setEnabled(true);
    ui.menuHelp->setEnabled(true);
    ui.actionManual->setEnabled(true);
    ui.action_About->setEnabled(true);
    ui.actionXML_file_format->setEnabled(true);
    w.refreshInformationAction();
    ui.connectionToolBar->setEnabled(true);
}

void ModeController::applyConnectedMonitorActions()
{
    Ui::MainWindow &ui = *w.ui;
    ui.actionEdition->setEnabled(true);
    ui.actionMonitoring->setEnabled(true);
    ui.actionReport->setEnabled(true);
    setNewOpenEnabled(false);
    setSaveActionsEnabled(true);
    ui.menuEdition->setEnabled(false);
    ui.versionToolBar->setEnabled(false);
}

void ModeController::applyOfflineMonitorActions()
{
    Ui::MainWindow &ui = *w.ui;
    // Stopped before the actions are set. Should the stop run recorderStopped, its
    // enableEverything comes first and the lines below still have the last word.
    if (w.m_monitorPage)
        w.m_monitorPage->stopRecording();
    ui.actionEdition->setEnabled(true);
    ui.actionMonitoring->setEnabled(true);
    ui.actionReport->setEnabled(false);
    // Report can be reached from the menu and from the selector, so both are closed.
    if (w.m_modeSelector)
        w.m_modeSelector->setReportEnabled(false);
    setProjectFileActionsEnabled(false);
    ui.menuEdition->setEnabled(false);
    ui.versionToolBar->setEnabled(false);
}

void ModeController::applyConnectedEditionActions()
{
    Ui::MainWindow &ui = *w.ui;
    if (w.m_monitorPage)
        w.m_monitorPage->stopRecording();
    ui.actionEdition->setEnabled(true);
    // With a scanner connected, the incomplete label blocks the way to the monitor page. The
    // offline set below does not look at that label and leaves Monitoring on.
    ui.actionMonitoring->setEnabled(!isIncompleteShown());
    ui.actionReport->setEnabled(false);
    setProjectFileActionsEnabled(true);
    ui.menuEdition->setEnabled(true);
    ui.versionToolBar->setEnabled(false);
}

void ModeController::applyOfflineEditionActions()
{
    Ui::MainWindow &ui = *w.ui;
    ui.actionEdition->setEnabled(true);
    ui.actionMonitoring->setEnabled(true);
    ui.actionReport->setEnabled(false);
    setProjectFileActionsEnabled(true);
    // The Edition menu stays closed while the Transmit step is checked. Without an edition page
    // the inner test is false and the menu opens.
    ui.menuEdition->setEnabled(!(w.m_editionPage && w.m_editionPage->isTransmitStepChecked()));
}

void ModeController::applyModeActions(bool connected)
{
    // The selector, not the page in front, picks the set. Report has no set of its own here: with
    // its button checked, the monitor sets apply.
    if (isConfigurationChecked()) {
        if (connected)
            applyConnectedEditionActions();
        else
            applyOfflineEditionActions();
    } else if (connected) {
        applyConnectedMonitorActions();
    } else {
        applyOfflineMonitorActions();
    }
}

// Meant to run after a switch to the monitor page. returnToMonitoring leaves saving allowed
// whatever the link, and this call corrects it: connected it stays allowed, offline it is
// withdrawn.
void ModeController::applyMonitorFileActions()
{
    const bool connected = isConnected();
    // Recorders are just switched off here. MainWindowHost::sensorBound switches them on again
    // when a scanner is bound.
    if (!connected && w.m_monitorPage)
        w.m_monitorPage->setRecordersEnabled(false);
    setNewOpenEnabled(false);
    setSaveActionsEnabled(connected);
}

// Leaves the window as open as the edition page can have it. An offline caller that wants the
// Edition menu closed during the Transmit step applies applyOfflineEditionActions afterwards, as
// settleOfflinePage does.
void ModeController::enterEditionPageState()
{
    if (w.m_editionPage)
        w.m_editionPage->restoreEditionType();
    // Set explicitly because the file step of enableEverything reaches New and Open only when the
    // configuration button is checked. changeModeBehavior comes here on the scanner's mode,
    // whichever button that is.
    setProjectFileActionsEnabled(true);
    enableEverything(true);
    if (w.m_modeSelector)
        w.m_modeSelector->show();
    if (w.m_monitorPage) {
        w.m_monitorPage->resetAreaView();
        w.m_monitorPage->setDocksVisible(false);
    }
}

void ModeController::enterMonitorPageState()
{
    Ui::MainWindow &ui = *w.ui;
    // The file step is left out: New, Open and saving depend on the link here, and the callers
    // settle them next.
    enableEverything(false);
    // Quit works on the monitor and report pages, however the window got
    // there (the start page closed it).
    fileActions().allowQuit(true);
    if (w.m_modeSelector)
        w.m_modeSelector->show();
    ui.actionPassword_Change->setEnabled(false);
    ui.actionInitialization->setEnabled(false);
    if (w.m_monitorPage)
        w.m_monitorPage->resetAreaView();
    ui.menuEdition->setEnabled(false);
    // changeModeBehavior runs this method without changing the page, so the edition page may still
    // be in front. The docks are therefore shown only when the configuration button is not
    // checked.
    if (!isConfigurationChecked() && w.m_monitorPage)
        w.m_monitorPage->setDocksVisible(true);
}

// For an incomplete configuration the password, initialization and read actions keep the state
// they have; they are not switched off here. Report is closed in both cases, since the window is
// in setting mode.
void ModeController::enableSettingActions(bool incompleteShown)
{
    if (!incompleteShown) {
        w.ui->actionPassword_Change->setEnabled(true);
        w.ui->actionInitialization->setEnabled(true);
        if (w.m_editionPage)
            w.m_editionPage->setReadFromSensorEnabled(true);
    }
    if (w.m_modeSelector)
        w.m_modeSelector->setReportEnabled(false);
    w.ui->actionReport->setEnabled(false);
}

// The page in front decides and the button follows it. The second argument keeps the button's
// signals quiet, so correcting the selector does not start another mode switch. On the welcome
// page the selector is left alone.
void ModeController::alignSelectorWithPage()
{
    ModeSelection *selector = w.m_modeSelector;
    if (!selector)
        return;
    switch (currentPage()) {
    case EditionPage:
        if (!selector->isConfigurationChecked())
            selector->setConfigurationChecked(true, true);
        break;
    case MonitorPage:
        if (!selector->isMonitorChecked())
            selector->setMonitorChecked(true, true);
        break;
    case ReportPage:
        if (!selector->isReportChecked())
            selector->setReportChecked(true, true);
        break;
    default:
        break;
    }
}

void ModeController::settleOfflinePage()
{
    // Transmission, replay and recording each keep the window locked, and the enter...PageState
    // calls below would open it under them. A replay normally runs offline, so being without a
    // link is no sign that the window is free.
    if (isConnected() || w.m_transmitLock.isHeld() || m_replaying || m_recording)
        return;
    alignSelectorWithPage();
    // As the page is entered offline from the mode selector.
    switch (currentPage()) {
    case EditionPage:
        if (w.m_modeSelector) {
            w.m_modeSelector->setEnabled(true);
            w.m_modeSelector->show();
        }
        // The order matters: this call opens the Edition menu, and the offline set after it closes
        // the menu again if the Transmit step is checked.
        enterEditionPageState();
        applyOfflineEditionActions();
        w.m_currentMode = ModeSelection::EDITION;
        break;
    case MonitorPage:
        if (w.m_modeSelector)
            w.m_modeSelector->setEnabled(true);
        enterMonitorPageState();
        applyOfflineMonitorActions();
        applyMonitorFileActions();
        w.m_currentMode = ModeSelection::MONITORING;
        break;
    default:
        // The welcome and report pages are not settled here: their actions and the current mode
        // stay as they are.
        return;
    }
    refreshFileActions();
}

// The button is checked silently because the switch is made directly on the next line; its signal
// would ask for the same switch again. With modeSwitching false the page is shown without starting
// the monitor procedure. Saving ends up allowed even offline, so a caller that may have no link
// must apply applyOfflineMonitorActions or applyMonitorFileActions afterwards.
void ModeController::returnToMonitoring(bool checked, bool modeSwitching)
{
    if (w.m_modeSelector)
        w.m_modeSelector->setMonitorChecked(checked, true);
    switchToMonitoringMode(modeSwitching);
    setNewOpenEnabled(false);
    setSaveActionsEnabled(true);
}

// Brings the page to the front and nothing more: no question, no edition procedure and no change
// of the enabled actions, unlike switchToEditionMode.
void ModeController::showEditionPage()
{
    setCurrentPage(EditionPage);
    if (w.m_editionPage)
        w.m_editionPage->switchToGeneralEdition(false);
    if (w.m_modeSelector)
        w.m_modeSelector->setConfigurationChecked(true, true);
}

void ModeController::showOperationProgress(const QString &text, int target, int direction)
{
    OperationProgress &box = w.m_progressBox;
    box.setTargetType(target);
    box.setSensorModel(text, QString());
    box.setTransferDirection(direction);
    box.resetProgress();
    box.show();
    // Painted now: the work it stands for may keep the event loop still.
    box.repaint();
    // Pending events run here, the end of the link among them. Whatever a caller checked before
    // showing the progress has to be checked again afterwards, as switchToReportMode does.
    QCoreApplication::processEvents();
}

// Ends the progress displays of the window, the monitor page and the edition page together, so
// callers need not know which of them was in use.
void ModeController::hideOperationProgress()
{
    w.m_progressBox.hide();
    if (w.m_monitorPage)
        w.m_monitorPage->stopSensorReadProgress();
    if (w.m_editionPage)
        w.m_editionPage->endOperationProgress();
}

bool ModeController::askToSaveChanges(const QString &text, const QString &informativeText,
                                      bool editionActive)
{
    // The project-file commands ask; the modes only say whether the edition
    // page counts and, when a saver was set, how a Yes saves.
    if (ProjectFileCommands *files = w.m_projectFiles)
        return files->askToSaveChanges(text, informativeText, editionActive, m_saver);
    // Without the commands nothing can be saved: go on only when nothing
    // would be lost.
    return !editionActive || !w.m_document->hasUnsavedContent();
}

void ModeController::warnIncompleteConfiguration()
{
    // Warns with the configuration button checked; MainWindowHost has the matching warning for the
    // other modes. Both use the same flag, so the user is told once per connection, until
    // resetAfterDisconnection clears it.
    if (!isConfigurationChecked() || w.m_incompleteWarningShown || !isIncompleteShown())
        return;
    // Set before the box opens: the box lets events run, and a second call arriving meanwhile must
    // find the warning already given.
    w.m_incompleteWarningShown = true;
    w.prompts().warning(&w, w.applicationTitle(),
                        tr("Device configuration is incomplete!") + QStringLiteral("\n")
                            + tr("Please reconfigure the device."));
}

// --- Switches ------------------------------------------------------------

bool ModeController::switchToEditionMode()
{
    // Both values go to the edition procedure at the end. A "No" gives asked true and read false,
    // an agreed read makes both true, and a switch that needed no question leaves both false.
    bool asked = false;
    bool read = false;
    // The question makes sense only when another page is being left with a connected, completely
    // configured scanner. Otherwise the switch goes on with nothing asked.
    if (currentPage() != EditionPage && !isIncompleteShown() && !w.m_offlineEdition
        && isConnected()) {
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        bool linkEnded = false;
        {
            // About the scanner: the link's end closes it unanswered.
            const Prompts::LinkQuestion question(&w);
            answer = w.prompts().question(question.asker(), w.applicationTitle(),
                                          tr("The application is transitioning to setting mode."),
                                          tr("Do you want to read settings from sensor?"),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                          QMessageBox::Warning);
            // Taken while the LinkQuestion still exists. Its scope ends right after, before the
            // answer is acted on.
            linkEnded = question.closedWithTheLink();
        }
        asked = true;
        // The read replaces the edition page's configuration: edits not yet
        // saved are asked about first and kept (nothing read) on Cancel. A
        // "Yes" that saved nothing stops the switch: no read, no login.
        if (answer == QMessageBox::Yes && !linkEnded && w.m_settingsRead && isConnected()) {
            switch (w.m_settingsRead->askBeforeSensorRead(&w)) {
            case SettingsReadHost::ReadAnswer::Read:
                read = true;
                break;
            case SettingsReadHost::ReadAnswer::Cancelled:
                // Cancel gives up the read, not the switch: read stays false and the edition page
                // opens with the user's edits in place.
                break;
            case SettingsReadHost::ReadAnswer::NotSaved:
                // The selector may already stand on Configuration although the page has not
                // changed, so it is set back to the page in front before the switch is refused.
                alignSelectorWithPage();
                return false;
            case SettingsReadHost::ReadAnswer::LinkEnded:
                linkEnded = true;
                break;
            }
        }
        // The link ended while a question was open: its end has left the
        // window offline on the page it shows, and the switch is given up,
        // also when a link opened again meanwhile has re-entered the mode.
        if (linkEnded || !isConnected())
            return false;
    }

    // Offline the page can be shown at once. With a link this method does not change the page:
    // changeModeBehavior does so when it is called with SettingMode.
    if (!isConnected()) {
        if (w.m_modeSelector) {
            w.m_modeSelector->setEnabled(true);
            w.m_modeSelector->show();
        }
        setCurrentPage(EditionPage);
        enterEditionPageState();
        return true;
    }
    // The procedure below is started once until the flag is cleared; resetAfterDisconnection does
    // that when the connection ends. Later calls count as a successful switch.
    if (w.m_connectedEditionEntered)
        return true;
    w.m_connectedEditionEntered = true;
    if (w.m_creatingProject)
        return true;
    warnIncompleteConfiguration();
    if (!w.m_editionPage || !w.m_monitorPage)
        return true;
    // A second start would interfere with a procedure already talking to the scanner, so the
    // running one is left to finish and the switch still succeeds.
    if (w.m_editionPage->isEditionMachineRunning()) {
        qWarning() << "Edition mode machine is running";
        return true;
    }
    const SensorMonitorWidget::AreaList areas = w.m_monitorPage->allAreas();
    // The list holds shared pointers, so the range is changed on the area objects themselves. Null
    // entries are skipped here but stay in the list handed on.
    for (const QSharedPointer<AreaObject> &area : areas) {
        if (area)
            area->setProtectionRange(EditionProtectionRange);
    }
    // The edition procedure takes the scanner over: a monitor procedure still
    // under way would keep sending it its read.
    w.m_monitorPage->stopMonitorProcedure();
    SafetyData::SafetySensorSettings *settings = w.m_monitorPage->sensorSettings();
    w.m_editionPage->startEditionModeMachine(areas, settings, read, asked);
    return true;
}

void ModeController::switchToMonitoringMode(bool modeSwitching)
{
    // Has to be read before the next line changes the page; afterwards it would be false every
    // time. startMonitorProcedure passes it on to the monitor page.
    w.m_cameFromEdition = currentPage() == EditionPage;
    setCurrentPage(MonitorPage);
    enterMonitorPageState();
    w.ui->actionPassword_Change->setEnabled(false);
    w.ui->actionInitialization->setEnabled(false);
    // Offline the method ends here: no report delay is started and no procedure runs, the page
    // just shows what the editor holds, if anything.
    if (!isConnected()) {
        applyOfflineMonitorActions();
        showHeldSettingsOffline();
        return;
    }
    applyConnectedMonitorActions();
    if (modeSwitching && !isIncompleteShown()) {
        // The selector's Report button is offered when this wait ends. offerReport then checks
        // link, mode and configuration again, so the timer need not be stopped when one of them
        // changes.
        m_reportDelay.start();
        startMonitorProcedure();
    }
}

void ModeController::showHeldSettingsOffline()
{
    // A project open in the editor (or a configuration read into it) is what
    // the window holds; without one the monitor page keeps what it shows (a
    // link that ended left nothing: its settings rows without the area the
    // scanner reported would be half a view).
    SensorMonitorWidget *monitor = w.m_monitorPage;
    // holdsConfiguration also proves that the edition page exists, which is why the call below
    // uses it unchecked.
    if (monitor && holdsConfiguration())
        monitor->showHeldConfiguration(w.m_editionPage->heldSettings(),
                                       w.m_editionPage->localAreas());
}

bool ModeController::holdsConfiguration() const
{
    return w.m_editionPage && w.m_welcomePage
           && w.m_welcomePage->projectType() != WelcomeWindowWidget::NoProject;
}

void ModeController::startMonitorProcedure()
{
    // The edition procedure and the monitor procedure both send requests to the scanner, so the
    // monitor one does not start while the other runs.
    if (isConnected() && w.m_monitorPage
        && !(w.m_editionPage && w.m_editionPage->isEditionMachineRunning())) {
        w.m_monitorPage->startMonitorProcedure(w.m_cameFromEdition, false);
        return;
    }
    qWarning() << "edition machine is running";
}

void ModeController::offerReport()
{
    // Only what still holds when the wait is over: a link that went, another
    // mode or an incomplete configuration keep Report off.
    if (!isConnected() || !isMonitorChecked() || isIncompleteShown())
        return;
    if (w.m_modeSelector)
        w.m_modeSelector->setReportEnabled(true);
    w.ui->actionReport->setEnabled(true);
}

void ModeController::switchToReportMode()
{
    if (!isConnected() || !w.m_monitorPage)
        return;
    w.m_monitorPage->setDocksVisible(false);
    w.ui->menuEdition->setEnabled(false);
    showOperationProgress(tr("Reading the settings from sensor..."), 0, 1);
    // The progress box let events through: the link may have gone.
    if (!isConnected() || !w.m_monitorPage) {
        hideOperationProgress();
        return;
    }
    w.m_sensor.pauseMeasurement();
    SafetyData::SafetySensorSettings *settings = w.m_monitorPage->sensorSettings();
    const SensorMonitorWidget::AreaList areas = w.m_monitorPage->allAreas();
    // One entry of the list is not counted as an active area: a list of five areas sets four.
    if (settings && settings->sensingSetting())
        settings->sensingSetting()->setActiveAreas(areas.size() - 1);
    // Settings, areas and count are handed over before enterReportMode, so the page has its whole
    // content when it is entered.
    if (w.m_reportPage) {
        w.m_reportPage->setSensorSettings(settings);
        w.m_reportPage->setAllAreas(areas);
        w.m_reportPage->setProtectionCount(w.m_monitorPage->maxRegionCount());
        w.m_reportPage->enterReportMode();
    }
    hideOperationProgress();
}

void ModeController::switchToWelcomeWindow()
{
    // A transmission ends here, however it ended: what it took is given
    // back before the page sets its own actions.
    w.releaseTransmitWindow();
    // Ended before the actions are closed below, because handling a link's end enables some
    // itself: resetAfterDisconnection, for one, switches Monitoring on.
    if (isConnected())
        w.connexionLostProcessing(false);
    Ui::MainWindow &ui = *w.ui;
    fileActions().allowFileMenu(false);
    setFileActionsEnabled(false);
    // The File menu stays closed here, but Quit (and so Ctrl+Q) closes as
    // the page's own Quit button does: no transmission runs on this page.
    fileActions().allowQuit(true);
    ui.menuEdition->setEnabled(false);
    setModeActionsEnabled(false);
    ui.menuConnections->setEnabled(false);
    ui.menuOptions->setEnabled(false);
    ui.actionWireConnection->setEnabled(false);
    ui.menuLanguage->setEnabled(true);
    ui.menuHelp->setEnabled(true);
    ui.actionManual->setEnabled(true);
    ui.action_About->setEnabled(true);
    ui.actionXML_file_format->setEnabled(true);
    ui.connectionToolBar->setEnabled(false);
    // Needed besides setFileActionsEnabled(false) above, which reaches New, Open and saving only
    // through the checked button. Here they go off whichever button that is.
    setProjectFileActionsEnabled(false);

    if (w.m_editionPage) {
        w.m_editionPage->switchToGeneralEdition(true);
        w.m_editionPage->disableLaterSteps();
    }
    setCurrentPage(WelcomePage);
    ui.versionToolBar->setEnabled(false);
    if (w.m_welcomePage)
        w.m_welcomePage->show();
    // The edition page keeps its changed state: the next New, Open, Quit or
    // close still asks before unsaved edits are dropped.
    if (w.m_monitorPage)
        w.m_monitorPage->setDocksVisible(false);
    if (w.m_modeSelector) {
        w.m_modeSelector->setConfigurationChecked(false, true);
        w.m_modeSelector->hide();
    }
    hideOperationProgress();
}

void ModeController::editionModeToggled(bool state)
{
    // A button going off asks for nothing; the one that goes on brings its own switch.
    if (state)
        switchToEditionMode();
}

void ModeController::monitoringModeToggled(bool state)
{
    if (state)
        switchToMonitoringMode(true);
}

void ModeController::reportModeToggled(bool state)
{
    if (!state || !isConnected())
        return;
    setCurrentPage(ReportPage);
    w.ui->actionPassword_Change->setEnabled(false);
    w.ui->actionInitialization->setEnabled(false);
    switchToReportMode();
}

// Follows the scanner's own mode, not a click. SettingMode brings the edition page to the front
// and opens its actions; NormalMode sets the monitor page's actions without changing the page.
// Offline, or for another mode, nothing happens.
void ModeController::changeModeBehavior(VSensor::ActionMode mode)
{
    if (!isConnected())
        return;
    if (mode == VSensor::SettingMode) {
        if (w.m_modeSelector) {
            w.m_modeSelector->setEnabled(true);
            w.m_modeSelector->show();
        }
        setCurrentPage(EditionPage);
        enterEditionPageState();
        enableSettingActions(isIncompleteShown());
    } else if (mode == VSensor::NormalMode) {
        enterMonitorPageState();
    }
}

void ModeController::cancelWelcomeOpened(bool isCancelled)
{
    if (isCancelled) {
        switchToWelcomeWindow();
        return;
    }
    setProjectFileActionsEnabled(true);
    setMenusEnabled(true, false);
    w.ui->menuEdition->setEnabled(true);
    if (w.m_modeSelector)
        w.m_modeSelector->show();
    switchToEditionMode();
}

// --- Handlers of the selector and the Mode menu ---------------------------

bool ModeController::askToLeaveEdition(bool editionActive)
{
    // True means the switch may go on. With editionActive false the edition page's edits do not
    // count as being left.
    return askToSaveChanges(tr("The application is transitioning to monitor mode."),
                            tr("Do you want to save your changes?"), editionActive);
}

void ModeController::onEditionActionTriggered()
{
    if (currentPage() == EditionPage)
        return;
    if (w.m_modeSelector)
        w.m_modeSelector->setConfigurationChecked(true, true);
    if (!isIncompleteShown()) {
        // Decided before the switch because switchToEditionMode reads it: an offline edition is
        // never asked about reading from the scanner.
        w.m_offlineEdition = !isConnected();
        if (!switchToEditionMode())
            return;
    }
    setProjectFileActionsEnabled(true);
    if (w.m_editionPage)
        w.m_editionPage->synchronizeAreaEdition();
    // Offline with no project there is nothing to edit yet, so the New command runs straight after
    // the page is shown.
    if (!isConnected() && w.m_welcomePage
        && w.m_welcomePage->projectType() == WelcomeWindowWidget::NoProject)
        w.newTriggered();
}

void ModeController::onEditionButtonToggled(bool state)
{
    if (currentPage() == EditionPage)
        return;
    w.m_offlineEdition = !isConnected();
    if (!state)
        return;
    const bool switched = switchToEditionMode();
    w.m_offlineEdition = false;
    if (!switched)
        return;
    setProjectFileActionsEnabled(true);
    if (!isConnected() && w.m_welcomePage
        && w.m_welcomePage->projectType() == WelcomeWindowWidget::NoProject)
        w.newTriggered();
}

void ModeController::onMonitorActionTriggered()
{
    if (currentPage() == MonitorPage)
        return;
    // The report page has no edits of its own, so leaving it asks nothing. From elsewhere the
    // question counts the edition page only if its button is still checked, which it is here since
    // a menu action does not move the selector first.
    if (w.m_currentMode == ModeSelection::REPORT || askToLeaveEdition(isConfigurationChecked())) {
        returnToMonitoring(true, true);
        applyMonitorFileActions();
    } else if (w.m_modeSelector) {
        w.m_modeSelector->setConfigurationChecked(true, true);
    }
    w.m_currentMode = ModeSelection::MONITORING;
}

void ModeController::onMonitorButtonToggled(bool state)
{
    if (!state || currentPage() == MonitorPage)
        return;
    // By the time this runs the click has already moved the check to Monitor. The edition page
    // therefore counts as being left when the monitor button is checked, where the menu action
    // above tests the configuration button.
    if (w.m_currentMode == ModeSelection::REPORT || askToLeaveEdition(isMonitorChecked())) {
        switchToMonitoringMode(true);
        applyMonitorFileActions();
        w.m_currentMode = ModeSelection::MONITORING;
    } else if (w.m_modeSelector) {
        // The switch was refused, so the check goes back to Configuration, silently, to match the
        // page that stays in front.
        w.m_modeSelector->setConfigurationChecked(true, true);
    }
}

void ModeController::onReportActionTriggered()
{
    if (currentPage() == ReportPage)
        return;
    if (w.m_modeSelector)
        w.m_modeSelector->setReportChecked(true, true);
    if (isConnected()) {
        setCurrentPage(ReportPage);
        w.ui->actionPassword_Change->setEnabled(false);
        w.ui->actionInitialization->setEnabled(false);
        switchToReportMode();
    }
    setProjectFileActionsEnabled(false);
    w.m_currentMode = ModeSelection::REPORT;
}

void ModeController::onReportButtonToggled(bool state)
{
    if (currentPage() == ReportPage)
        return;
    reportModeToggled(state);
    setProjectFileActionsEnabled(false);
    w.m_currentMode = ModeSelection::REPORT;
}

// --- Live scans, replay and recording ------------------------------------

void ModeController::routeMeasurement(const SafetyLogData &log)
{
    // The configuration button stays checked on the welcome page, and the
    // report page has no live view: scans stop here on both.
    const int page = currentPage();
    if (page == WelcomePage || page == ReportPage)
        return;
    // Works on a copy, so the scan being handled stays the same even if the caller's log changes
    // meanwhile. One page at most receives it, and with the Report button checked neither does.
    const SafetyLogData copy = log;
    if (w.m_editionPage && isConfigurationChecked())
        w.m_editionPage->measurementReady(copy);
    else if (w.m_monitorPage && isMonitorChecked())
        w.m_monitorPage->measurementReady(copy);
}

void ModeController::askIfLogReplaying()
{
    if (!w.m_monitorPage)
        return;
    if (!isConnected()) {
        w.m_monitorPage->showOpenFileDialog();
        return;
    }
    // Asked for the player: the link's end closes it as the player's own
    // dialogs, unanswered.
    MonitorToolBox *tools = w.m_monitorPage->toolBox();
    // The cast gives both branches of the conditional one common type. Without a tool box the
    // window itself asks.
    QWidget *asker = tools ? static_cast<QWidget *>(tools->logPlayer()) : &w;
    const QMessageBox::StandardButton answer = w.prompts().question(
        asker, w.applicationTitle(), tr("Log replay requires disconnecting from sensor."),
        tr("Do you want to disconnect?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
        QMessageBox::Warning);
    // The question let events run, so the page is looked up again before it is used.
    if (!w.m_monitorPage)
        return;
    if (answer == QMessageBox::Yes) {
        // The link may be gone by now; it is ended only if it still stands, and in either case
        // before the file dialog opens.
        if (isConnected())
            w.connexionLostProcessing(false);
        w.m_monitorPage->showOpenFileDialog();
    } else {
        // Reached on "No" and also when the link's end closed the question: the player gets its
        // open button back and no file is asked for.
        w.m_monitorPage->enablePlayerOpen();
    }
}

void ModeController::replayStarted()
{
    // Set before the window is locked. It keeps settleOfflinePage from opening the window during
    // the replay and makes keptEditsSavable refuse.
    m_replaying = true;
    if (w.m_modeSelector)
        w.m_modeSelector->setEnabled(false);
    setMenusEnabled(false, true);
}

void ModeController::leaveReplayOrRecording()
{
    if (w.m_modeSelector)
        w.m_modeSelector->setEnabled(true);
}

void ModeController::replayStopped()
{
    // Cleared first, so that keptEditsSavable no longer refuses because of the replay while the
    // actions are given back below.
    m_replaying = false;
    leaveReplayOrRecording();
    // Must come before enableEverything, whose file step reads the checked button. With Monitor
    // checked offline it gives back Quit alone of the file actions; with a link, saving as well.
    if (w.m_modeSelector)
        w.m_modeSelector->setMonitorChecked(true, true);
    enableEverything(true);
}

void ModeController::recorderStarted()
{
    m_recording = true;
    w.m_recordingLabel.show();
    if (w.m_modeSelector)
        w.m_modeSelector->setEnabled(false);
    // The second argument closes the language and help entries too, so the menus stay shut until
    // recorderStopped opens them again.
    setMenusEnabled(false, true);
}

void ModeController::recorderStopped()
{
    m_recording = false;
    w.m_recordingLabel.hide();
    leaveReplayOrRecording();
    enableEverything(true);
}
