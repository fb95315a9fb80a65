#ifndef MAINWINDOWHOST_H
#define MAINWINDOWHOST_H

#include "connectionhost.h"
#include "settingsreadhost.h"
#include "shutdownhost.h"

#include <QStringList>

class MainWindow;

// The main window's side of the connection handling, the settings read and
// the shutdown: the steps on its pages, actions, selector and status bar that
// those classes ask for at the beginning and the end of a connection.
class MainWindowHost : public ConnectionHost, public ShutdownHost, public SettingsReadHost
{
public:
    explicit MainWindowHost(MainWindow &window);

    // The user gave up the login that the edition procedure asked for;
    // nothing happens once that procedure no longer runs.
    void cancelLoginPassword();
    // The edition page shown at its General step, the configuration button
    // checked without its signals.
    void showEditionPage();

    // ConnectionHost
    Mode checkedMode() const override;
    bool isTransmitStepChecked() const override;
    bool isAreaStepChecked() const override;
    bool isEditionProcedureRunning() const override;
    bool hasCloseButton() const override;
    bool isIncompleteWarningShown() const override;
    bool isWelcomePageShown() const override;
    void selectConnectionKind(bool serial) override;
    void finishWelcomeConnect() override;
    void sensorBound() override;
    void setConnectionKindsEnabled(bool enabled) override;
    void selectConnectedVersion() override;
    void acceptConnectedSensor(const SensorVersion &version) override;
    void linkEnded() override;
    void giveUpPendingSwitch() override;
    void settleOfflineWindow() override;
    void leaveConnectedMode(Mode mode) override;
    void settleOffline(Mode mode) override;
    void stopPageProcedures() override;
    void resetAfterDisconnection() override;
    void setFileActionsEnabled(bool enabled) override;
    void sensorReleased() override;
    void deviceUnplugged() override;
    void rescanPorts() override;
    void switchToWelcomeWindow() override;
    void clearModeChoice() override;
    void restoreCloseButton() override;
    LinkEndWriteFailure takeWriteFailure() override;
    void finishWriteFailure() override;
    bool takeUnappliedRead() override;

    // ShutdownHost and SettingsReadHost
    bool askToSaveChanges(const QString &text, const QString &informativeText) override;
    ReadAnswer askToSaveBeforeRead(const QString &text, const QString &informativeText,
                                   QWidget *asker) override;
    QWidget *questionParent() override;
    bool refuseDuringTransmission() override;
    void hideWindow() override;
    void saveSettings() override;
    void closeAgain() override;
    bool isConfigurationChecked() const override;
    void setReadFromSensorEnabled(bool enabled) override;
    void restoreEditionType() override;
    void openFoeSettings() override;
    void applyReadResult(const AreaList &areas,
                         SafetyData::SafetySensorSettings *settings) override;
    void showOperationProgress(const QString &text, int target, int direction) override;
    void hideOperationProgress() override;
    void endReadProgress() override;

private:
    void warnIncompleteConfiguration();
    void setRecordersEnabled(bool enabled);
    void stopRecordingAtLinkEnd();

    MainWindow &m_window;
    // What the edition pages changed of the last read, named once the read's
    // progress displays are gone.
    QStringList m_readAlterations;
};

#endif // MAINWINDOWHOST_H
