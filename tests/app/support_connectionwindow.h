#ifndef SUPPORT_CONNECTIONWINDOW_H
#define SUPPORT_CONNECTIONWINDOW_H

#include "closesequence.h"
#include "connectioncontroller.h"
#include "connectionhost.h"
#include "connectionwidget.h"
#include "disconnectionmachine.h"
#include "ethernetconnectionwidget.h"
#include "fakedevicewatcher.h"
#include "operationprogress.h"
#include "passworddialog.h"
#include "passwordrequests.h"
#include "safetysensorsettings.h"
#include "sensorrig.h"
#include "serialconnectionwidget.h"
#include "settingscollectionmachine.h"
#include "settingsreadhost.h"
#include "settingsreadprocedure.h"
#include "shutdownhost.h"

#include <QPointer>
#include <QStringList>

#include <utility>

class SourceConfiguration;

namespace ConnectionTexts {
extern const QString ScannerDriver;
extern const QString NotSupported;
extern const QString NotSupportedModel;
extern const QString ConnectionFailed;
extern const QString SettingModeBox;
extern const QString Quitting;
} // namespace ConnectionTexts

// The checked mode as the window's steps name it.
QString modeName(ConnectionHost::Mode mode);

// The main window as the connection handling sees it: the connection panel
// with both forms, the sensor bound to the emulator over loopback TCP, the
// two machines, the password dialog and a record of every window step.
class ConnectionWindow : public QObject,
                         public ConnectionHost,
                         public ShutdownHost,
                         public SettingsReadHost
{
public:
    ConnectionWindow();

    ~ConnectionWindow() override;

    // The connections the main window makes to the handling classes.
    void wireAsTheWindowDoes();
    bool connectEthernet();
    // Connected, the edition chosen with unsaved edits and the scanner in its
    // setting mode; the traffic so far forgotten.
    bool connectEdition();

    // Writes the configuration into the emulated scanner through the link
    // the panel opened, and forgets that traffic.
    bool load(const SourceConfiguration &source);

    // A close request as the window's close event makes it.
    bool requestClose();

    QStringList stepsNamed(const QString &prefix) const;

    // ConnectionHost
    Mode checkedMode() const override { return mode; }
    bool isTransmitStepChecked() const override { return transmitChecked; }
    bool isAreaStepChecked() const override { return areaStepChecked; }
    bool isEditionProcedureRunning() const override { return editionProcedureRunning; }
    bool hasCloseButton() const override { return closeButton; }
    bool isIncompleteWarningShown() const override { return incompleteWarningShown; }
    bool isWelcomePageShown() const override { return welcomeShown; }
    void selectConnectionKind(bool serial) override
    {
        steps << (serial ? "kind serial" : "kind ethernet");
        panel.disconnectCurrent();
    }
    void finishWelcomeConnect() override
    {
        steps << "welcomeConnectDone";
        mode = Mode::Monitor;
    }
    void sensorBound() override
    {
        steps << "bound";
        statusText = QStringLiteral("connected");
    }
    void setConnectionKindsEnabled(bool enabled) override { connectionKindsEnabled = enabled; }
    void selectConnectedVersion() override { steps << "versionSelected"; }
    void acceptConnectedSensor(const SensorVersion &version) override;
    void linkEnded() override { offline = true; }
    void giveUpPendingSwitch() override {}
    void settleOfflineWindow() override {}
    void leaveConnectedMode(Mode left) override { steps << "leave " + modeName(left); }
    void settleOffline(Mode left) override { steps << "settle " + modeName(left); }
    void stopPageProcedures() override { steps << "stopPages"; }
    void resetAfterDisconnection() override
    {
        steps << "reset";
        statusText = QStringLiteral("--");
        connectionKindsEnabled = true;
        incompleteWarningShown = false;
    }
    void setFileActionsEnabled(bool enabled) override { fileActions = enabled; }
    void sensorReleased() override { steps << "released"; }
    void deviceUnplugged() override { steps << "unplugged"; }
    void rescanPorts() override
    {
        steps << "rescan";
        panel.rescanPressed();
    }
    void switchToWelcomeWindow() override
    {
        steps << "welcome";
        welcomeShown = true;
        if (rig.sensor.isConnected())
            controller.connexionLostProcessing(false);
    }
    void restoreCloseButton() override { closeButton = true; }
    void clearModeChoice() override { steps << "clearMode"; }
    LinkEndWriteFailure takeWriteFailure() override
    {
        return std::exchange(transmissionFailure, {});
    }
    void finishWriteFailure() override { steps << "transmissionFailureTold"; }
    bool takeUnappliedRead() override { return reading.takeUnappliedRead(); }

    // ShutdownHost
    bool refuseDuringTransmission() override
    {
        if (transmissionRunning)
            steps << "refused: transmission running";
        return transmissionRunning;
    }
    bool askToSaveChanges(const QString &text, const QString &informativeText) override;
    void hideWindow() override
    {
        steps << "hide";
        hidden = true;
    }
    void saveSettings() override { steps << "saveSettings"; }
    void closeAgain() override
    {
        steps << "closeAgain";
        requestClose();
    }

    // SettingsReadHost
    bool isConfigurationChecked() const override { return mode == Mode::Configuration; }
    void setReadFromSensorEnabled(bool enabled) override { readEnabled = enabled; }
    void restoreEditionType() override { steps << "restoreEditionType"; }
    void openFoeSettings() override { steps << "openFoe"; }
    void applyReadResult(const AreaList &areas, SafetyData::SafetySensorSettings *settings) override
    {
        steps << "applyRead";
        readAreas = areas;
        readSettings = settings;
    }
    void showOperationProgress(const QString &text, int, int) override
    {
        steps << "progress " + text;
        progress.show();
    }
    void hideOperationProgress() override
    {
        steps << "hideProgress";
        progress.hide();
    }
    void endReadProgress() override { steps << "endReadProgress"; }

    SensorRig rig;
    SerialConnectionWidget serialForm;
    EthernetConnectionWidget ethernetForm;
    ConnectionWidget panel;
    SerialPortPairs ports;
    FakeDeviceWatcher watcher;
    DisconnectionMachine disconnection;
    SettingsCollectionMachine collection;
    QWidget frame;
    ConnectionController controller{&panel, &rig.sensor, this, &frame};
    CloseSequence sequence{&controller, &rig.sensor, this, this};
    PasswordDialog dialog;
    PasswordRequests passwords{&dialog, &rig.sensor, &frame};
    OperationProgress progress;
    SettingsReadProcedure reading{&collection, &rig.sensor, &progress, this};

    Mode mode = Mode::Monitor;
    bool transmitChecked = false;
    // A write to the scanner is under way.
    bool transmissionRunning = false;
    // What takeWriteFailure gives the next time.
    LinkEndWriteFailure transmissionFailure;
    bool areaStepChecked = false;
    bool editionProcedureRunning = false;
    bool closeButton = true;
    bool incompleteWarningShown = false;
    bool warnIncomplete = false;
    bool unsavedChanges = false;
    bool accepted = false;
    bool welcomeShown = true;
    bool offline = false;
    bool fileActions = true;
    bool connectionKindsEnabled = true;
    bool hidden = false;
    bool closed = false;
    bool readEnabled = true;
    AreaList readAreas;
    QPointer<SafetyData::SafetySensorSettings> readSettings;
    QString statusText = QStringLiteral("--");
    QStringList steps;
    QList<QByteArray> wire;
};

// A TCP port on the loopback interface that refuses connections.
quint16 closedPort();
// No link, nothing running, the window's connection state reset.
bool offlineAndClean(ConnectionWindow &w);

#endif // SUPPORT_CONNECTIONWINDOW_H
