#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "aboutdialog.h"
#include "connectionwidget.h"
#include "devicewatcher.h"
#include "disconnectionmachine.h"
#include "documentstate.h"
#include "ethernetconnectionwidget.h"
#include "fileareamanager.h"
#include "fileerrorresponse.h"
#include "helpdocuments.h"
#include "interfacelanguage.h"
#include "mainwindowenvironment.h"
#include "modecontroller.h"
#include "modeselection.h"
#include "operationprogress.h"
#include "passworddialog.h"
#include "projectfilecommands.h"
#include "projectunsupporterrors.h"
#include "reportwidget.h"
#include "safetysensor.h"
#include "savefailure.h"
#include "sensoreditionwidget.h"
#include "sensorinformation.h"
#include "sensormonitorwidget.h"
#include "sensorprofilemodel.h"
#include "serialconnectionwidget.h"
#include "settingscollectionmachine.h"
#include "statusbarindicators.h"
#include "transmissionrefusal.h"
#include "transmitwindowlock.h"
#include "versionselectionwidget.h"
#include "welcomewindowwidget.h"
#include "wireconnectiondialog.h"

#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class CloseSequence;
class ConnectionController;
class MainWindowFileHost;
class MainWindowHost;
class PasswordRequests;
class GeneralSetting;
class QAction;
class SettingsReadProcedure;
class SplashScreen;

namespace Ui {
class MainWindow;
}

// The one window of the application. It owns, for the life of the process,
// the sensor object, the connection panel and forms, the file dispatcher,
// the sensor profiles, the dialogs, the status bar and the four pages
// (welcome, edition, monitoring, report); its constructor builds and
// connects all of them once while the splash screen advances.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    // The window's steps of the connection handling, the read and the
    // shutdown.
    friend class MainWindowHost;
    // The modes work on the window's form, pages and mode flags.
    friend class ModeController;
    friend class MainWindowFileHost;

public:
    explicit MainWindow(QWidget *parent = nullptr, SplashScreen *splash = nullptr,
                        MainWindowEnvironment environment = MainWindowEnvironment());
    ~MainWindow() override;

    // The title for a project type: 1 names the product "QXR-20P", 2 the
    // product of the sensor information; other types change nothing.
    void setTitleTemplate(int projectType);

    // Hands the version type to the edition and monitor pages, the file
    // dispatcher and the sensor object.
    void applyVersionType(VersionType type);

    // Settings.ini: the window's layout and working state. saveSettings is
    // the save at the final close, which tells the user in a box when the
    // file could not be saved; writeSettings only writes and says why not.
    void saveSettings();
    SaveFailure writeSettings();
    void restoreSettings();
    void placeForFirstStart();

    // The objects the window owns, for the code and tests that drive it.
    Ui::MainWindow *form() const { return ui.get(); }
    SafetySensor &sensor() { return m_sensor; }
    ConnectionWidget &connectionPanel() { return m_connectionWidget; }
    SerialConnectionWidget &serialConnectionForm() { return m_serialConnectionForm; }
    EthernetConnectionWidget &ethernetConnectionForm() { return m_ethernetConnectionForm; }
    VersionSelectionWidget &versionSelector() { return m_versionSelector; }
    OperationProgress &progressBox() { return m_progressBox; }
    PasswordDialog &passwordDialog() { return m_passwordDialog; }
    SensorInformation &sensorInformationDialog() { return m_sensorInformationDialog; }
    AboutDialog &aboutDialog() { return m_aboutDialog; }
    WireConnectionDialog &wireConnectionDialog() { return m_wireConnectionDialog; }
    QLabel &sensorInfoLabel() { return m_sensorInfoLabel; }
    QLabel &connectionIconLabel() { return m_connectionIconLabel; }
    QLabel &recordingLabel() { return m_recordingLabel; }
    QLabel &loadingLabel() { return m_loadingLabel; }
    QLabel &incompleteConfigurationLabel() { return m_incompleteConfigurationLabel; }
    WelcomeWindowWidget *welcomePage() const { return m_welcomePage; }
    ModeSelection *modeSelector() const { return m_modeSelector; }
    SensorEditionWidget *editionPage() const { return m_editionPage; }
    SensorMonitorWidget *monitorPage() const { return m_monitorPage; }
    ReportWidget *reportPage() const { return m_reportPage; }
    SettingsCollectionMachine *collectionMachine() const { return m_collectionMachine; }
    DisconnectionMachine *disconnectionMachine() const { return m_disconnectionMachine; }
    SensorProfileModel *profileModel() const { return m_profileModel; }
    FileAreaManager *fileDispatcher() const { return m_fileDispatcher; }
    // The project-file commands; askToSaveChanges protects unsaved edits.
    ProjectFileCommands *projectFiles() const { return m_projectFiles; }
    // The window's file and whether the editor's content is saved.
    DocumentState *document() const { return m_document; }
    DeviceWatcher *deviceWatcher() const { return m_deviceWatcher; }
    QAction *serialFormAction() const { return m_serialFormAction; }
    QAction *ethernetFormAction() const { return m_ethernetFormAction; }
    QString connectionKind() const { return m_connectionKind; }
    QString languageCode() const { return m_languageCode; }
    int currentMode() const { return m_currentMode; }
    ModeController *modes() const { return m_modes; }
    // Held from the start of a transmission to its end, however it ends.
    const TransmitWindowLock &transmitLock() const { return m_transmitLock; }
    StatusBarIndicators *statusIndicators() const { return m_statusIndicators; }

    // A scanner's version just read: to the pages (the password kept in
    // memory only) and the status bar.
    void showSensorVersionInformation(const GeneralSetting &setting);
    // The identity (model, firmware version, serial number) of the scanner
    // connected now: shown in the status bar and on the report page, whose
    // configuration is the scanner's, and given to the editor's reports
    // once the editor holds a configuration read from that scanner.
    void holdScannerIdentity(const GeneralSetting &identity);
    // The editor now holds what was read from the connected scanner.
    void giveEditorScannerIdentity();
    // A scanner's identity was just read on a new link: the editor's reports
    // name it again when the editor's configuration was read from that
    // scanner (the same serial number) and no other since.
    void renewEditorScannerIdentity();
    // The editor's configuration is replaced (New, Open): its reports name
    // no scanner.
    void forgetEditorScannerIdentity();
    // The link ended: no report names its scanner any more.
    void forgetScannerIdentity();

signals:
    void projectFileCancelled(bool isCancelled);

public slots:
    // Modes.
    void switchToWelcomeWindow();
    void switchToEditionMode();
    void switchToMonitoringMode(bool modeSwitching);
    void switchToReportMode();
    void editionModeToggled(bool state);
    void monitoringModeToggled(bool state);
    void reportModeToggled(bool state);
    void changeModeBehavior(VSensor::ActionMode mode, bool flashIncompleted);
    void changeModeBehavior(VSensor::ActionMode mode);
    void cancelWelcomeOpened(bool isCancelled);
    void askIfLogReplaying();
    void replayStarted();
    void replayStopped();
    void recorderStarted();
    void recorderStopped();
    void onEditionButtonToggled(bool state);
    void onMonitorButtonToggled(bool state);
    void onReportButtonToggled(bool state);
    void onEditionActionTriggered();
    void onMonitorActionTriggered();
    void onReportActionTriggered();
    void routeMeasurement(const SafetyLogData &log);

    // Connection handling.
    void connectToSerialSensor(const QString &port, long baud);
    void connectToEthernetSensor(const QString &address, ushort port);
    void connectToSensor();
    void disconnectFromSensor();
    void connectionToggled(bool state);
    void connexionReady(VConnection *connection);
    void connexionLost(VConnection *connection);
    void connexionLostProcessing(bool askIfNM);
    void connexionLostProcessing();
    void connexionError(const QString &message);
    void connectionRetryErrorDetected();
    void notifyStrangeError();
    void onVersionRead(const QList<QByteArray> &version);
    void onVersionReadFailed();
    void onVersionTypeFailed();
    void showConnectFailure();
    // The machine's serial devices changed.
    void handleDeviceChange();

    // Procedures and shutdown.
    void triggerReadFromSensor();
    void readParamsMachineStarted();
    void readParamsMachineFinished();
    // Spreads a loaded set over the editor's pages; answers what they
    // changed of it, one line in words per value.
    QStringList changeEditionSensorSettings(SafetyData::SafetySensorSettings *settings);
    void changeEditionAllAreas(const QVector<QSharedPointer<AreaObject>> &allAreas);
    void completeEditionModeMachine(bool isReading, bool monitorMode);
    void defaultSensorClicked();
    void completeSensorDefault(bool isOk);
    void prepareTransmitWindow();
    void completeTransmission();
    void failTransmission();
    void startSensorWaiting();
    void finishWriteProcessing(SafetyProtocolCommand::ConfirmStatus status);
    void incompleteFlashUpdate();
    void requireLoginPassword();
    void loginSettingMode(const QString &password);
    void changePassword(const QString &newPassword);
    void cancelPassword();
    void passwordFailed();
    void changePasswordClicked();
    void cancelLoginPassword();
    void notifyError(const QString &header, const QString &message);
    void notifyWarning(const QString &header, const QString &message);
    void notifyInformation(const QString &header, const QString &message);
    void updateZoneReadProgress(const ZoneDataArgs &args);
    void finishDisconnectMachine();

    // Menus, status bar and languages.
    void actionEnglishToggled(bool state);
    void actionJapaneseToggled(bool state);
    void actionChineseToggled(bool state);
    void aboutButtonClicked();
    // Help > Information: the sensor information dialog with what the
    // information store holds, while a sensor is connected.
    void sensorInformationRequested();
    void wireConnectionButtonClicked();
    void updateSensorInformation();

    // Project files and help documents.
    void newTriggered();
    void newTriggered(WelcomeWindowWidget::ProjectType type);
    void welcomeNewTriggered();
    void welcomeOpenTriggered();
    void welcomeTemplateOpenTriggered(const QJsonObject &param);
    void openTriggered();
    void saveTriggered();
    void saveAsTriggered();
    void warnUnsupportedCurrentSettings(ProjectUnsupportErrors errors);
    void onProFileErrorDetected(const FileErrorResponse &response);
    void manualButtonClicked();
    void xmlFileFormatButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Construction steps, in the order the constructor runs them.
    void advanceSplash(int progress);
    void registerFileAssociation(const QStringList &suffixes);
    void registerDeviceNotification();
    // One warning at start when sensor profiles did not load.
    void warnAboutProfiles();
    void applyDefaultProfile();
    void applyRegionParameters();
    void applyErrorDistances();
    void applyVersionModel();
    void applySettingsModel();
    QJsonObject currentProductProfile();
    void buildToolBars();
    void connectActions();
    void buildStatusBar();
    void setUpLanguages();
    void connectConnectionPanel();
    void buildEditMenu();
    void connectSensor();
    void connectWelcomePage();
    void connectSensorInformation();
    void connectPasswordDialog();
    void connectEditionPage();
    void connectMonitorPage();
    void connectReportPage();
    void connectCollectionMachine();
    void connectFileDispatcher();
    void buildConnectionHandling();

    // Handlers of the wiring.
    void onVersionSelectionChanged(VersionType type);
    void onConnectActionTriggered();
    void onSerialConnectButtonEnabled(bool value);
    void onSerialDisconnectButtonEnabled(bool value);
    void onEthernetConnectButtonEnabled(bool value);
    void onEthernetDisconnectButtonEnabled(bool value);
    void onTransmissionFailed();
    void onEditionReadSettingFinished();
    void restoreCloseButton();
    // Sets the frame's hints of the window as it is shown.
    void changeFrameHints(Qt::WindowFlags flags);
    // Gives back what the transmission took and the close button; the
    // caller then sets the page it lands on.
    void releaseTransmitWindow();
    // True, after saying why and when the request can be made, while a
    // transmission runs: the close and the procedures that would interrupt
    // it do not go on.
    bool refuseDuringTransmission(TransmissionRefusal::Request request);
    // A transmission holds the window and can still end without the user:
    // its link is up, or the scanner's restart is being waited for.
    bool isTransmissionEndingByItself() const;

    // Status bar and languages.
    void setConnectionIcon(bool connected);
    // The information dialog's action (and its shortcut) is on while a
    // scanner is connected and the Help menu is not locked.
    void refreshInformationAction();
    void renderSensorInformation();
    void clearSensorInformation();

    // Project files.
    bool openCommandLineFile();

    HelpDocuments helpDocuments();
    HelpDocuments::Languages checkedLanguages() const;

    Prompts &prompts() const;
    QString applicationTitle() const;

    std::unique_ptr<Ui::MainWindow> ui;
    ConnectionWidget m_connectionWidget;
    AboutDialog m_aboutDialog;
    SensorInformation m_sensorInformationDialog;
    WireConnectionDialog m_wireConnectionDialog;
    QPointer<QAction> m_serialFormAction;
    QPointer<QAction> m_ethernetFormAction;
    QPointer<WelcomeWindowWidget> m_welcomePage;
    QPointer<ModeSelection> m_modeSelector;
    QPointer<ReportWidget> m_reportPage;
    QPointer<SensorEditionWidget> m_editionPage;
    QPointer<SensorMonitorWidget> m_monitorPage;
    QPointer<SettingsCollectionMachine> m_collectionMachine;
    QPointer<DisconnectionMachine> m_disconnectionMachine;
    QPointer<SensorProfileModel> m_profileModel;
    QString m_connectionKind = QStringLiteral("usb");
    int m_currentMode = ModeSelection::MONITORING;
    bool m_creatingProject = false;
    bool m_openingFromWelcome = false;
    bool m_offlineEdition = false;
    bool m_cameFromEdition = false;
    bool m_connectedEditionEntered = false;
    bool m_incompleteWarningShown = false;
    bool m_closeRequested = false;
    bool m_readyToClose = false;
    QString m_languageCode = QStringLiteral("en");
    QPointer<FileAreaManager> m_fileDispatcher;
    SafetySensor m_sensor;
    SerialConnectionWidget m_serialConnectionForm;
    VersionSelectionWidget m_versionSelector;
    EthernetConnectionWidget m_ethernetConnectionForm;
    OperationProgress m_progressBox;
    PasswordDialog m_passwordDialog;
    QLabel m_sensorInfoLabel;
    QLabel m_connectionIconLabel;
    QLabel m_recordingLabel;
    QLabel m_loadingLabel;
    QLabel m_incompleteConfigurationLabel;
    InterfaceLanguage m_language;
    QPointer<StatusBarIndicators> m_statusIndicators;
    // The connected scanner's identity; none without a connection.
    std::unique_ptr<GeneralSetting> m_scannerIdentity;
    // The serial number of the scanner the editor's configuration was read
    // from; empty when it came from a file or from nothing.
    QString m_editorConfigurationSerial;
    QPointer<ModeController> m_modes;
    QPointer<DocumentState> m_document;
    TransmitWindowLock m_transmitLock;
    QPointer<TransmissionRefusal> m_transmissionRefusal;
    SplashScreen *m_splash = nullptr;
    MainWindowEnvironment m_environment;
    std::unique_ptr<DesktopIntegration> m_ownDesktop;
    std::unique_ptr<MainWindowFileHost> m_fileHost;
    QPointer<ProjectFileCommands> m_projectFiles;
    QPointer<DeviceWatcher> m_deviceWatcher;
    // Connection handling, password requests, the settings read and the
    // close sequence, with the window's side of them.
    std::unique_ptr<MainWindowHost> m_host;
    std::unique_ptr<ConnectionController> m_connection;
    std::unique_ptr<CloseSequence> m_closeSequence;
    std::unique_ptr<PasswordRequests> m_passwordRequests;
    std::unique_ptr<SettingsReadProcedure> m_settingsRead;
};

#endif // MAINWINDOW_H
