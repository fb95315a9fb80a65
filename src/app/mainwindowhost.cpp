#include "mainwindowhost.h"

#include "ui_mainwindow.h"

#include "connectioncontroller.h"
#include "generalsetting.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "passwordrequests.h"
#include "projectfilecommands.h"
#include "prompts.h"
#include "sensorversion.h"
#include "settingsreadprocedure.h"

#include <utility>

MainWindowHost::MainWindowHost(MainWindow &window) : m_window(window) {}

ConnectionHost::Mode MainWindowHost::checkedMode() const
{
    const ModeSelection *selector = m_window.m_modeSelector;
    if (selector && selector->isConfigurationChecked())
        return Mode::Configuration;
    if (selector && selector->isReportChecked())
        return Mode::Report;
    return Mode::Monitor;
}

bool MainWindowHost::isConfigurationChecked() const
{
    return checkedMode() == Mode::Configuration;
}

bool MainWindowHost::isTransmitStepChecked() const
{
    return m_window.m_editionPage && m_window.m_editionPage->isTransmitStepChecked();
}

bool MainWindowHost::isEditionProcedureRunning() const
{
    const SensorEditionWidget *edition = m_window.m_editionPage;
    return edition && (edition->isEditionMachineRunning() || edition->isDefaultMachineRunning());
}

bool MainWindowHost::isAreaStepChecked() const
{
    return m_window.m_editionPage && m_window.m_editionPage->isAreaStepChecked();
}

bool MainWindowHost::hasCloseButton() const
{
    return m_window.windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

bool MainWindowHost::isIncompleteWarningShown() const
{
    return m_window.m_incompleteWarningShown;
}

bool MainWindowHost::isWelcomePageShown() const
{
    return m_window.ui->stackedMode->currentIndex() == ModeController::WelcomePage;
}

void MainWindowHost::selectConnectionKind(bool serial)
{
    // The toggle of the serial action runs the window's connectionToggled.
    if (serial)
        m_window.ui->actionSerial_connection->setChecked(true);
    else
        m_window.ui->actionEthernet_connection->setChecked(true);
}

void MainWindowHost::finishWelcomeConnect()
{
    if (m_window.m_modeSelector)
        m_window.m_modeSelector->setMonitorChecked(true, true);
    m_window.ui->actionDisconnect->setEnabled(true);
}

void MainWindowHost::sensorBound()
{
    m_window.ui->actionDisconnect->setEnabled(true);
    setRecordersEnabled(true);
    if (SensorEditionWidget *edition = m_window.m_editionPage) {
        edition->setTeachingEnabled(true);
        edition->setConnectedMode(true);
    }
    if (m_window.m_reportPage)
        m_window.m_reportPage->setSensor(&m_window.m_sensor);
    m_window.m_sensorInformationDialog.setSensor(&m_window.m_sensor);
    m_window.renderSensorInformation();
    m_window.ui->versionToolBar->setEnabled(false);
}

void MainWindowHost::setConnectionKindsEnabled(bool enabled)
{
    QMenu *interfaces = m_window.ui->menuInterfaces;
    if (enabled && !m_window.ui->menuConnections->isEnabled()) {
        // A menu is a window of its own: enabled by itself inside the
        // disabled Connections menu it would stay enabled there. It is left
        // to follow that menu, as it does from the start.
        interfaces->setEnabled(false);
        interfaces->setAttribute(Qt::WA_ForceDisabled, false);
    } else {
        interfaces->setEnabled(enabled);
    }
    m_window.ui->actionSerial_connection->setEnabled(enabled);
    m_window.ui->actionEthernet_connection->setEnabled(enabled);
}

void MainWindowHost::selectConnectedVersion()
{
    m_window.m_versionSelector.setVersionSelection(0);
}

void MainWindowHost::acceptConnectedSensor(const SensorVersion &version)
{
    const Mode mode = checkedMode();
    if (mode == Mode::Monitor) {
        m_window.switchToMonitoringMode(true);
        m_window.m_currentMode = ModeSelection::MONITORING;
    } else if (mode == Mode::Configuration) {
        m_window.m_offlineEdition = !m_window.m_sensor.isConnected();
        m_window.switchToEditionMode();
        m_window.m_currentMode = ModeSelection::EDITION;
    }
    // Every recording names the scanner it was taken from.
    if (m_window.m_monitorPage)
        m_window.m_monitorPage->setScannerModel(version.model);
    if (version.isFamilyModel()) {
        // The status bar and the report page carry the identity of the
        // scanner read just now; the Confirm step once the editor reads its
        // configuration, or at once when the editor's configuration was read
        // from this very scanner (a link opened again).
        GeneralSetting record;
        record.setSensorModel(version.model);
        record.setFirmwareVersion(version.firmware);
        record.setSerialNumber(version.serialNumber);
        m_window.holdScannerIdentity(record);
        m_window.renewEditorScannerIdentity();
        m_window.renderSensorInformation();
    }
    warnIncompleteConfiguration();
    if (m_window.m_modeSelector)
        m_window.m_modeSelector->setEnabled(true);
}

void MainWindowHost::warnIncompleteConfiguration()
{
    if (isConfigurationChecked() || m_window.m_incompleteWarningShown
        || m_window.m_incompleteConfigurationLabel.isHidden())
        return;
    m_window.m_incompleteWarningShown = true;
    m_window.prompts().warning(&m_window, m_window.applicationTitle(),
                               MainWindow::tr("Device configuration is incomplete!") + "\n"
                                   + MainWindow::tr("Please reconfigure the device."));
    if (m_window.m_modeSelector)
        m_window.m_modeSelector->setConfigurationChecked(true, true);
    if (m_window.m_editionPage)
        m_window.m_editionPage->setArrowTransmitEnabled(false);
    m_window.switchToEditionMode();
}

void MainWindowHost::linkEnded()
{
    m_window.m_offlineEdition = true;
}

void MainWindowHost::giveUpPendingSwitch()
{
    m_window.m_modes->alignSelectorWithPage();
}

void MainWindowHost::settleOfflineWindow()
{
    m_window.m_modes->settleOfflinePage();
}

void MainWindowHost::leaveConnectedMode(Mode mode)
{
    ModeController *modes = m_window.m_modes;
    switch (mode) {
    case Mode::Configuration:
        // A transmission keeps the window locked until it ends; its end
        // gives the actions back.
        if (!m_window.m_transmitLock.isHeld())
            modes->applyOfflineEditionActions();
        m_window.m_currentMode = ModeSelection::EDITION;
        break;
    case Mode::Monitor:
        stopRecordingAtLinkEnd();
        setRecordersEnabled(false);
        modes->applyOfflineMonitorActions();
        m_window.m_currentMode = ModeSelection::MONITORING;
        break;
    case Mode::Report:
        // The report page needs the scanner: the window goes back to the
        // monitor page, offline.
        modes->returnToMonitoring(true, false);
        modes->applyOfflineMonitorActions();
        m_window.m_currentMode = ModeSelection::MONITORING;
        break;
    }
    setRecordersEnabled(false);
}

void MainWindowHost::settleOffline(Mode mode)
{
    SensorEditionWidget *edition = m_window.m_editionPage;
    if (mode == Mode::Configuration) {
        if (edition)
            edition->refreshAreaEditable(true);
        m_window.m_currentMode = ModeSelection::EDITION;
        if (!isTransmitStepChecked())
            return;
        // A transmission was running: the window is given back to the user.
        m_window.releaseTransmitWindow();
        setFileActionsEnabled(true);
        m_window.m_modes->setMenusEnabled(true, false);
        if (m_window.m_modeSelector)
            m_window.m_modeSelector->setEnabled(true);
        if (edition) {
            edition->setProcessEnabled(true);
            edition->switchToGeneralEdition(true);
            edition->disableLaterSteps();
        }
        return;
    }
    if (edition)
        edition->refreshAreaEditable(false);
    setFileActionsEnabled(false);
    if (mode == Mode::Monitor) {
        m_window.m_sensor.pauseMeasurement();
        stopRecordingAtLinkEnd();
        setRecordersEnabled(false);
        m_window.switchToMonitoringMode(false);
    } else {
        setRecordersEnabled(false);
        m_window.m_modes->returnToMonitoring(true, false);
    }
    m_window.m_modes->applyOfflineMonitorActions();
    m_window.m_currentMode = ModeSelection::MONITORING;
}

void MainWindowHost::stopPageProcedures()
{
    if (m_window.m_editionPage)
        m_window.m_editionPage->stopMachines();
    if (m_window.m_monitorPage)
        m_window.m_monitorPage->stopMonitorProcedure();
}

void MainWindowHost::resetAfterDisconnection()
{
    Ui::MainWindow *ui = m_window.ui.get();
    SensorEditionWidget *edition = m_window.m_editionPage;
    SensorMonitorWidget *monitor = m_window.m_monitorPage;
    ModeSelection *selector = m_window.m_modeSelector;
    if (selector)
        selector->setReportEnabled(false);
    for (QAction *action : {ui->actionReport, ui->actionInitialization, ui->actionPassword_Change})
        action->setEnabled(false);
    setConnectionKindsEnabled(true);
    if (edition) {
        edition->setReadFromSensorEnabled(true);
        if (!(edition->isTransmitStepChecked() && edition->isTransmitToSensorShown()))
            edition->setConnectedMode(false);
        edition->setTeachingEnabled(false);
    }
    // Both pages lose what the link showed, whichever is in front: a page
    // shown later must not bring back the last scan, output states or area
    // of a link that is gone.
    if (edition)
        edition->clearLiveMeasurement();
    if (monitor) {
        monitor->clearLiveDisplay();
        // Offline the page shows the configuration the window holds, whole
        // (its area's response times, its area number), or nothing: the
        // area the scanner reported went with the link. Switching to the
        // page later shows it the same way.
        if (!isConfigurationChecked() && m_window.m_modes->holdsConfiguration())
            m_window.m_modes->showHeldSettingsOffline();
    }
    m_window.clearSensorInformation();
    // A configuration shown or held from now on did not come from a
    // scanner of this connection.
    m_window.forgetScannerIdentity();
    // However the link ended, the information dialog no longer shows a
    // connected scanner.
    m_window.m_sensorInformationDialog.disconnectionState();
    if (selector)
        selector->setMonitorEnabled(true);
    ui->actionMonitoring->setEnabled(true);
    m_window.m_incompleteConfigurationLabel.hide();
    if (edition) {
        edition->cancelReadOperation();
        edition->cancelDefaultOperation();
    }
    if (monitor)
        monitor->cancelReadOperation();
    // Both hold for one login of one connection only.
    m_window.m_incompleteWarningShown = false;
    m_window.m_connectedEditionEntered = false;
}

void MainWindowHost::setFileActionsEnabled(bool enabled)
{
    m_window.m_modes->setProjectFileActionsEnabled(enabled);
}

void MainWindowHost::sensorReleased()
{
    m_window.m_sensorInformationDialog.disconnectionState();
}

void MainWindowHost::deviceUnplugged()
{
    if (m_window.m_editionPage)
        m_window.m_editionPage->setConnectedMode(false);
}

void MainWindowHost::rescanPorts()
{
    m_window.m_serialConnectionForm.rescanPressed();
    if (m_window.m_welcomePage)
        m_window.m_welcomePage->rescanPressed();
}

void MainWindowHost::switchToWelcomeWindow()
{
    // The welcome page never keeps a connection.
    if (m_window.m_sensor.isConnected() && m_window.m_connection)
        m_window.m_connection->connexionLostProcessing(false);
    m_window.switchToWelcomeWindow();
}

void MainWindowHost::clearModeChoice()
{
    if (m_window.m_modeSelector)
        m_window.m_modeSelector->clearChecked();
}

void MainWindowHost::restoreCloseButton()
{
    m_window.restoreCloseButton();
}

LinkEndWriteFailure MainWindowHost::takeWriteFailure()
{
    LinkEndWriteFailure failure;
    if (SensorEditionWidget *edition = m_window.m_editionPage) {
        failure = edition->takeWriteFailure();
        // The restore's progress goes with it: the box that tells the end
        // shows over the window.
        if (edition->isDefaultRestoreToldWithTheLink()) {
            hideOperationProgress();
            endReadProgress();
        }
    }
    // A new password the end left unanswered, whatever else it stopped.
    if (m_window.m_passwordRequests)
        failure.append(m_window.m_passwordRequests->takeUnansweredChange());
    return failure;
}

void MainWindowHost::finishWriteFailure()
{
    SensorEditionWidget *edition = m_window.m_editionPage;
    if (!edition)
        return;
    const bool restore = edition->isDefaultRestoreToldWithTheLink();
    edition->finishWriteFailure();
    // A restore that failed, however, ends on the welcome page.
    if (restore)
        switchToWelcomeWindow();
}

bool MainWindowHost::takeUnappliedRead()
{
    // Both ways of reading into the editor are asked: each tells its read
    // once.
    const bool stepRead = m_window.m_settingsRead && m_window.m_settingsRead->takeUnappliedRead();
    const bool entryRead = m_window.m_editionPage && m_window.m_editionPage->takeUnappliedRead();
    return stepRead || entryRead;
}

bool MainWindowHost::askToSaveChanges(const QString &text, const QString &informativeText)
{
    // Going on is safe only when nothing is unsaved, the user dropped the
    // edits or they were saved.
    ProjectFileCommands *files = m_window.m_projectFiles;
    return !files || files->askToSaveChanges(text, informativeText, true);
}

SettingsReadHost::ReadAnswer MainWindowHost::askToSaveBeforeRead(const QString &text,
                                                                 const QString &informativeText,
                                                                 QWidget *asker)
{
    ProjectFileCommands *files = m_window.m_projectFiles;
    if (!files)
        return ReadAnswer::Read;
    switch (files->askToSave(text, informativeText, true, {}, asker)) {
    case ProjectFileCommands::SaveAnswer::GoOn:
        return ReadAnswer::Read;
    case ProjectFileCommands::SaveAnswer::Cancelled:
        return ReadAnswer::Cancelled;
    case ProjectFileCommands::SaveAnswer::NotSaved:
        break;
    }
    return ReadAnswer::NotSaved;
}

QWidget *MainWindowHost::questionParent()
{
    return &m_window;
}

bool MainWindowHost::refuseDuringTransmission()
{
    return m_window.refuseDuringTransmission(TransmissionRefusal::Request::Close);
}

void MainWindowHost::hideWindow()
{
    m_window.hide();
}

void MainWindowHost::saveSettings()
{
    m_window.saveSettings();
}

void MainWindowHost::closeAgain()
{
    m_window.close();
}

void MainWindowHost::setReadFromSensorEnabled(bool enabled)
{
    if (m_window.m_editionPage)
        m_window.m_editionPage->setReadFromSensorEnabled(enabled);
}

void MainWindowHost::restoreEditionType()
{
    if (m_window.m_editionPage)
        m_window.m_editionPage->restoreEditionType();
}

void MainWindowHost::openFoeSettings()
{
    if (m_window.m_welcomePage)
        m_window.m_welcomePage->setProjectType(WelcomeWindowWidget::SensorProject);
    if (m_window.m_projectFiles)
        m_window.m_projectFiles->openFoeSettings();
}

void MainWindowHost::applyReadResult(const AreaList &areas,
                                     SafetyData::SafetySensorSettings *settings)
{
    // The editor's content is replaced here only, once the whole read is in:
    // a read that fails reaches none of it. The read's settings replace the
    // editor's whole; the editor never shows default settings in between
    // (taking the areas in runs pending events, a lost link's box included).
    if (SensorEditionWidget *edition = m_window.m_editionPage) {
        edition->resetArrowProcess(false);
        edition->switchToGeneralEdition(false);
        edition->clearAreas();
        edition->resetDeviceTable();
        edition->setAllAreas(areas);
        m_readAlterations = edition->applyReadSettings(settings);
    }
    m_window.onEditionReadSettingFinished();
}

void MainWindowHost::showOperationProgress(const QString &text, int target, int direction)
{
    m_window.modes()->showOperationProgress(text, target, direction);
}

void MainWindowHost::hideOperationProgress()
{
    m_window.m_progressBox.hide();
}

void MainWindowHost::endReadProgress()
{
    if (m_window.m_monitorPage)
        m_window.m_monitorPage->stopSensorReadProgress();
    const QStringList alterations = std::exchange(m_readAlterations, QStringList());
    if (SensorEditionWidget *edition = m_window.m_editionPage) {
        edition->endOperationProgress();
        edition->warnOfAlterations(alterations);
    }
}

void MainWindowHost::showEditionPage()
{
    m_window.ui->stackedMode->setCurrentIndex(1);
    if (m_window.m_editionPage)
        m_window.m_editionPage->switchToGeneralEdition(false);
    if (m_window.m_modeSelector)
        m_window.m_modeSelector->setConfigurationChecked(true, true);
}

void MainWindowHost::cancelLoginPassword()
{
    if (m_window.m_editionPage) {
        // A dialog left open after the procedure that asked for the login
        // ended (the scanner went back to normal mode meanwhile): nothing
        // waits for the answer, so giving it up keeps the link and the mode.
        if (!m_window.m_editionPage->isEditionMachineRunning())
            return;
        m_window.m_editionPage->stopMachines();
    }
    const bool connected = m_window.m_sensor.isConnected();
    ConnectionController *controller = m_window.m_connection.get();
    ModeSelection *selector = m_window.m_modeSelector;
    if (!m_window.m_incompleteConfigurationLabel.isHidden()) {
        const int page = m_window.ui->stackedMode->currentIndex();
        if (page == 1) {
            m_window.m_currentMode = ModeSelection::EDITION;
            if (controller)
                controller->connexionLostProcessing(false);
            setFileActionsEnabled(true);
        } else if (page == 2) {
            m_window.m_currentMode = ModeSelection::MONITORING;
            if (selector)
                selector->setMonitorChecked(true, false);
            if (controller)
                controller->connexionLostProcessing(false);
            setFileActionsEnabled(false);
        }
        return;
    }
    switch (m_window.m_currentMode) {
    case ModeSelection::EDITION:
        if (connected && controller) {
            controller->connexionLostProcessing(false);
            setFileActionsEnabled(true);
        }
        break;
    case ModeSelection::MONITORING:
        if (!connected)
            break;
        if (selector)
            selector->setMonitorChecked(true, false);
        if (!m_window.m_sensor.isMeasuring())
            m_window.m_sensor.startMeasurement();
        m_window.m_modes->setNewOpenEnabled(false);
        m_window.m_modes->setSaveActionsEnabled(true);
        break;
    case ModeSelection::REPORT:
        if (selector)
            selector->setReportChecked(true, false);
        setFileActionsEnabled(false);
        break;
    default:
        break;
    }
}

void MainWindowHost::setRecordersEnabled(bool enabled)
{
    if (m_window.m_monitorPage)
        m_window.m_monitorPage->setRecordersEnabled(enabled);
}

void MainWindowHost::stopRecordingAtLinkEnd()
{
    // Called when the link ended: what was recorded is kept, and said so; a
    // recorder whose start waits on its dialog does not start.
    if (m_window.m_monitorPage)
        m_window.m_monitorPage->stopRecordingAtLinkEnd();
}
