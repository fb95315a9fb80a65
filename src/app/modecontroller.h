#ifndef MODECONTROLLER_H
#define MODECONTROLLER_H

#include "safetylogdata.h"
#include "vsensor.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class FileActionsGate;
class MainWindow;

// The main window's modes: which of its four pages shows (welcome,
// edition, monitoring, report), the mode selector's buttons and the
// remembered mode that go with it, the menus and actions each situation
// allows, where live scans go, and how log replay and recording lock the
// window. It works on the window that owns it.
class ModeController : public QObject
{
    Q_OBJECT

public:
    // Page indexes of the window's page stack.
    enum Page : int {
        WelcomePage = 0,
        EditionPage = 1,
        MonitorPage = 2,
        ReportPage = 3,
    };

    // After a connected switch to monitoring the Report button waits this
    // long before it is offered.
    static constexpr int ReportDelayMs = 1500;

    explicit ModeController(MainWindow &window);
    ~ModeController() override;

    // Saves the project for the save question in place of the project-file
    // commands' Save; answers whether it saved.
    void setProjectSaver(std::function<bool()> saver);

    // The four switches. The edition switch answers false when it was
    // given up: the save question's "Yes" saved nothing, or the link ended
    // while a question was open; the window stays where it was then.
    void switchToWelcomeWindow();
    bool switchToEditionMode();
    void switchToMonitoringMode(bool modeSwitching);
    void switchToReportMode();

    void editionModeToggled(bool state);
    void monitoringModeToggled(bool state);
    void reportModeToggled(bool state);
    void changeModeBehavior(VSensor::ActionMode mode);
    void cancelWelcomeOpened(bool isCancelled);

    // The selector's buttons and the Mode menu's actions.
    void onEditionButtonToggled(bool state);
    void onMonitorButtonToggled(bool state);
    void onReportButtonToggled(bool state);
    void onEditionActionTriggered();
    void onMonitorActionTriggered();
    void onReportActionTriggered();

    void routeMeasurement(const SafetyLogData &log);

    void askIfLogReplaying();
    void replayStarted();
    void replayStopped();
    void recorderStarted();
    void recorderStopped();

    // Action sets.
    void setFileActionsEnabled(bool on);
    void setModeActionsEnabled(bool on);
    void setMenusEnabled(bool on, bool followHelp);
    void applyConnectedMonitorActions();
    void applyOfflineMonitorActions();
    // Offline, the monitor page's function view shows the settings the
    // window holds.
    void showHeldSettingsOffline();
    // Whether the window holds a configuration of its own: a project open
    // in the editor, or a configuration read into it.
    bool holdsConfiguration() const;
    void applyConnectedEditionActions();
    void applyOfflineEditionActions();
    void applyModeActions(bool connected);
    void applyMonitorFileActions();
    void enterEditionPageState();
    void enterMonitorPageState();
    void enableSettingActions(bool incompleteShown);
    // The mode selector shows the mode of the page shown again: a switch
    // to the edition mode that waited on its questions or its login is
    // given up.
    void alignSelectorWithPage();
    // After any end of the link: the window as the page shown is entered
    // offline, its mode buttons, menus, connect controls and file actions
    // usable at once. Nothing while a transmission, a replay or a recording
    // holds the window, or on the welcome page.
    void settleOfflinePage();
    void returnToMonitoring(bool checked, bool modeSwitching);
    void showEditionPage();

    // The window's operation-progress box.
    void showOperationProgress(const QString &text, int target, int direction);
    void hideOperationProgress();

    // The question that protects unsaved edits: true when the caller may go
    // on (nothing to save, saved, or the user chose not to save).
    bool askToSaveChanges(const QString &text, const QString &informativeText, bool editionActive);

    // What the modes allow of New and Open, of Save and Save As, of all four.
    void setNewOpenEnabled(bool on);
    void setSaveActionsEnabled(bool on);
    void setProjectFileActionsEnabled(bool on);
    // The File menu's state after the edits or the page changed: kept edits
    // can be saved wherever they may be.
    void refreshFileActions();
    // Takes the File actions as shown for what the modes allow.
    void adoptFileActionStates();

    // Warns once per login that the scanner's configuration is incomplete.
    void warnIncompleteConfiguration();

    bool isReportDelayRunning() const { return m_reportDelay.isActive(); }
    // The wait before the Report button is offered (ReportDelayMs unless set).
    void setReportDelay(int ms) { m_reportDelay.setInterval(ms); }
    int reportDelay() const { return m_reportDelay.interval(); }

    // The mode the user last chose (`ModeSelection::SelectMode`).
    int currentMode() const;
    void setCurrentMode(int mode);

private:
    bool isConnected() const;
    bool isIncompleteShown() const;
    bool isConfigurationChecked() const;
    bool isMonitorChecked() const;
    int currentPage() const;
    void setCurrentPage(int page);
    FileActionsGate &fileActions();
    bool keptEditsSavable() const;
    void enableEverything(bool withFileStep);
    void leaveReplayOrRecording();
    bool askToLeaveEdition(bool editionActive);
    void startMonitorProcedure();
    void offerReport();

    MainWindow &w;
    std::function<bool()> m_saver;
    std::unique_ptr<FileActionsGate> m_fileActions;
    QTimer m_reportDelay;
    // A log replay or a recording holds the window.
    bool m_replaying = false;
    bool m_recording = false;
};

#endif // MODECONTROLLER_H
