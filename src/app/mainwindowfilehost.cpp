/*
 * Turns the requests of the project-file commands into calls on the main window, its sensor, its
 * pages and its mode controller, reaching private members as a friend of the window. The pages can
 * be absent, so requests to them are guarded and then answer null or false, or do nothing. The one
 * result kept between calls is the list of alterations, which runs from applyEditionSensorSettings
 * to warnEditionAlterations.
 */
#include "mainwindowfilehost.h"

#include "ui_mainwindow.h"

#include "inputhold.h"
#include "mainwindow.h"
#include "mainwindowhost.h"
#include "modecontroller.h"
#include "projectfilecommands.h"
#include "sensoreditionwidget.h"

#include <QCoreApplication>

#include <utility>

// Only the reference is stored and nothing is read from the window, so this can be built while the
// window is still under construction.
MainWindowFileHost::MainWindowFileHost(MainWindow &window) : m_window(window) {}

QWidget *MainWindowFileHost::dialogParent()
{
    return &m_window;
}

bool MainWindowFileHost::isOpeningFromWelcome() const
{
    return m_window.m_openingFromWelcome;
}

void MainWindowFileHost::setOpeningFromWelcome(bool opening)
{
    m_window.m_openingFromWelcome = opening;
}

bool MainWindowFileHost::isScannerConnected() const
{
    return m_window.m_sensor.isConnected();
}

bool MainWindowFileHost::isMeasuring() const
{
    return m_window.m_sensor.isMeasuring();
}

void MainWindowFileHost::pauseMeasurement()
{
    // Nothing here remembers that a measurement was running: a caller that pauses must ask
    // isMeasuring first to know whether to start again.
    m_window.m_sensor.pauseMeasurement();
}

void MainWindowFileHost::startMeasurement()
{
    m_window.m_sensor.startMeasurement();
}

void MainWindowFileHost::updateFileSensorInformation()
{
    // The pointer is null until setCommands is called; a request before that is dropped, not kept
    // for later.
    if (m_commands)
        m_commands->updateFileSensorInformation(m_window.m_sensor.information());
}

bool MainWindowFileHost::loadSdCardInfo(const QString &path)
{
    return m_window.m_sensor.loadSdCardInfo(path);
}

bool MainWindowFileHost::isConfigurationSelected() const
{
    // Without a selector this is false, and so is isMonitorSelected: a false answer here does not
    // mean that monitoring is selected.
    return m_window.m_modeSelector && m_window.m_modeSelector->isConfigurationChecked();
}

bool MainWindowFileHost::isMonitorSelected() const
{
    return m_window.m_modeSelector && m_window.m_modeSelector->isMonitorChecked();
}

bool MainWindowFileHost::isWelcomeVisible() const
{
    // The welcome page is recognised by its place in the stack, so it must stay at index 0 of
    // stackedMode when pages are added or moved.
    return m_window.ui->stackedMode->currentIndex() == 0;
}

bool MainWindowFileHost::editionSettingsRejected()
{
    // True means that a check has warned. The order decides which warning appears: when both the
    // UDP setting and the encoder areas fail, only the UDP warning is shown. Without a page there
    // is nothing to reject and the answer is false.
    SensorEditionWidget *page = m_window.m_editionPage;
    // Each check shows its own warning; the first that does ends the run.
    return page
           && (page->warnInvalidUdpSetting() || page->warnIncompleteAreaSequence()
               || page->warnEncoderVelocityOutOfRange() || page->warnDuplicateEncoderArea()
               || page->warnMissingEncoderPattern());
}

void MainWindowFileHost::synchronizeAreaEdition()
{
    if (m_window.m_editionPage)
        m_window.m_editionPage->synchronizeAreaEdition();
}

AreaTableModel *MainWindowFileHost::editionAreaModel()
{
    return m_window.m_editionPage ? m_window.m_editionPage->areaTableModel() : nullptr;
}

SafetyData::SafetySensorSettings *MainWindowFileHost::editionSensorSettings()
{
    return m_window.m_editionPage ? m_window.m_editionPage->sensorSettings() : nullptr;
}

void MainWindowFileHost::clearEditionAreas()
{
    // The scanner identity is forgotten even when there is no page to clear.
    if (m_window.m_editionPage)
        m_window.m_editionPage->clearAreas();
    // The configuration the editor takes now comes from a file or from
    // nothing, not from the scanner.
    m_window.forgetEditorScannerIdentity();
}

void MainWindowFileHost::applyEditionSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // Kept for warnEditionAlterations, so the warning can wait until the load is done. A second
    // load before that call replaces the list of the first.
    m_alterations = m_window.changeEditionSensorSettings(settings);
}

void MainWindowFileHost::warnEditionAlterations()
{
    // The list is emptied before the page gets it, so a load's changes are passed on once; a
    // second call hands over an empty list. Without a page they are dropped.
    const QStringList alterations = std::exchange(m_alterations, QStringList());
    if (SensorEditionWidget *edition = m_window.m_editionPage)
        edition->warnOfAlterations(alterations);
}

void MainWindowFileHost::setEditionAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_window.changeEditionAllAreas(areas);
}

void MainWindowFileHost::initializeEditionSettings()
{
    if (!m_window.m_editionPage)
        return;
    m_window.m_editionPage->initializeSensorSettings();
    m_window.m_editionPage->resetDeviceTable();
}

void MainWindowFileHost::restoreEditionType()
{
    if (m_window.m_editionPage)
        m_window.m_editionPage->restoreEditionType();
}

void MainWindowFileHost::setEditionOnDelay(int delay)
{
    if (m_window.m_editionPage)
        m_window.m_editionPage->setOnDelay(delay);
}

void MainWindowFileHost::setEditionOffDelay(int delay)
{
    if (m_window.m_editionPage)
        m_window.m_editionPage->setOffDelay(delay);
}

void MainWindowFileHost::setEditionDate(const QString &date)
{
    if (m_window.m_editionPage)
        m_window.m_editionPage->setDate(date);
}

AreaTableModel *MainWindowFileHost::monitorAreaModel()
{
    return m_window.m_monitorPage ? m_window.m_monitorPage->areaModel() : nullptr;
}

SafetyData::SafetySensorSettings *MainWindowFileHost::monitorSensorSettings()
{
    return m_window.m_monitorPage ? m_window.m_monitorPage->sensorSettings() : nullptr;
}

bool MainWindowFileHost::openMeasurementFile(const QString &path)
{
    // A false answer can also mean that there is no monitor page.
    return m_window.m_monitorPage && m_window.m_monitorPage->openMeasurementFile(path);
}

void MainWindowFileHost::showEditionPage()
{
    if (m_window.m_host)
        m_window.m_host->showEditionPage();
}

void MainWindowFileHost::switchToEditionForNewProject()
{
    // The flag is up only while the switch runs, so whatever depends on it must happen inside this
    // call and not later from the event loop. A return added between the two assignments would
    // leave it set for later switches.
    m_window.m_creatingProject = true;
    m_window.switchToEditionMode();
    m_window.m_creatingProject = false;
}

void MainWindowFileHost::switchToOfflineMonitoring()
{
    m_window.switchToMonitoringMode(false);
    // Set after the switch, so the mode ends as monitoring whatever the switch itself left there.
    m_window.m_currentMode = ModeSelection::MONITORING;
}

void MainWindowFileHost::applyVersionType()
{
    // The type is taken from the selector, which must therefore hold the wanted version before
    // this is called.
    m_window.applyVersionType(m_window.m_versionSelector.versionType());
}

void MainWindowFileHost::setProjectType(int type)
{
    m_window.setTitleTemplate(type);
    setWelcomeProjectType(type);
    // Replaces whatever tooltip the action had with the plain text.
    m_window.ui->action_Save->setToolTip(tr("Save"));
}

void MainWindowFileHost::setWelcomeProjectType(int type)
{
    // The number is cast without a range check, so callers must pass a value of ProjectType.
    if (m_window.m_welcomePage)
        m_window.m_welcomePage->setProjectType(WelcomeWindowWidget::ProjectType(type));
}

void MainWindowFileHost::refreshFileActions()
{
    // Unlike the page requests this has no guard: the mode controller must exist by the time file
    // actions are refreshed.
    m_window.m_modes->refreshFileActions();
}

void MainWindowFileHost::showOperationProgress(const QString &text, int target, int direction)
{
    m_window.modes()->showOperationProgress(text, target, direction);
}

void MainWindowFileHost::hideOperationProgress()
{
    // The window's box and the pages' own.
    if (!m_window.m_host)
        return;
    // The file work kept the event loop still: what the user clicked or
    // typed meanwhile ends under the box, not in the window after it.
    InputHold::dropQueuedInput();
    // The queued input has to be gone before this line, while the box still covers the window.
    m_window.m_host->hideOperationProgress();
    m_window.m_host->endReadProgress();
}

void MainWindowFileHost::cancelWelcomeOpened(bool cancelled)
{
    m_window.cancelWelcomeOpened(cancelled);
}

void MainWindowFileHost::clearOncePerLoginFlags()
{
    // With both flags down, the next login counts as new for the code that reads them.
    m_window.m_incompleteWarningShown = false;
    m_window.m_connectedEditionEntered = false;
}
