#ifndef SENSOREDITIONWIDGET_H
#define SENSOREDITIONWIDGET_H

#include "areaactionmenu.h"
#include "linkendwritefailure.h"
#include "safetylogdata.h"
#include "safetyprotocolcommand.h"
#include "sdcardsettings.h"
#include "transmitplan.h"
#include "unappliedreadnotice.h"
#include "versiontype.h"
#include "vsensor.h"

#include <QFlags>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>

class AreaEditionWidget;
class AreaObject;
class AreaTableModel;
class ArrowProcessWidget;
class ConfirmWidget;
class FunctionPageVerdicts;
class FunctionSelector;
class GeneralSetting;
class GeneralSettingWidget;
class OperationProgress;
class QStackedWidget;
class SafetySensor;
class SensorDefaultMachine;
class SensorEditionMachine;
class SettingsExchange;
class StepValidation;
class TransmissionHandOver;
class TransmitWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The page of the edition mode: the step bar above a stack of the General,
// Function, Area, Confirm and Transmit pages. Each step is entered through
// its handler, which checks what must hold before it (going back to an
// earlier step when not), does the step's work and announces the step. The
// page keeps one settings set of its own, which the settings exchange fills
// from the pages, and runs the setting-mode and default-restore procedures.
//
// The General, Function, Confirm and Transmit pages are built when first
// shown or first asked for: what the page is handed before (sensor, version,
// descriptors, date, card information) waits for them here.
class SensorEditionWidget : public QWidget
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    enum ConfigurationType : int {
        General = 1,
        Function = 2,
        EditArea = 4,
        Detailed = 8,
        Confirm = 16,
        Transmit = 32
    };
    Q_DECLARE_FLAGS(ConfigurationTypes, ConfigurationType)
    Q_FLAG(ConfigurationTypes)

    // Indexes of the page stack.
    enum StepPage : int { GeneralPage, FunctionPage, AreaPage, ConfirmPage, TransmitPage };

    explicit SensorEditionWidget(QWidget *parent = nullptr);
    ~SensorEditionWidget() override;

    void setSensor(SafetySensor *sensor);
    SafetySensor *sensor() const;

    ConfigurationType currentType() const { return m_current; }
    ArrowProcessWidget *process() const { return m_process; }
    QStackedWidget *stack() const { return m_stack; }
    AreaEditionWidget *areaPage() const { return m_area; }
    // The step pages, built on the first call.
    GeneralSettingWidget *generalPage();
    FunctionSelector *functionPage();
    ConfirmWidget *confirmPage();
    TransmitWidget *transmitPage();
    // Whether a step page exists yet.
    bool isStepPageBuilt(StepPage page) const;
    // What the page was handed for its step pages, built or not.
    std::optional<QJsonArray> settingsDescriptors() const { return m_descriptors; }
    std::optional<VersionType> versionType() const { return m_versionType; }
    SensorEditionMachine *editionMachine() const { return m_editionMachine.get(); }
    SensorDefaultMachine *defaultMachine() const { return m_defaultMachine.get(); }

    // Step entry points.
    void restoreEditionType();
    void restoreEditionType(ConfigurationType type);
    void switchToGeneralEdition(bool blockSignals);
    void switchToFunctionEdition();
    void switchToAreaEdition();
    void switchToDetailedEdition();
    void switchToConfirmMode();
    void backToFunctionStep();
    void backToAreaStep();
    void backToConfirmStep();

    // Enabling and modes.
    void setConnectedMode(bool connected);
    void setReadFromSensorEnabled(bool enabled);
    void setProcessEnabled(bool enabled);
    void disableLaterSteps();
    void refreshAreaEditable(bool connected);
    bool isAreaStepChecked() const;
    bool isTransmitStepChecked() const;
    bool isGeneralPageShown() const;
    // Whether the last button is checked with the scanner page shown.
    bool isTransmitToSensorShown() const;
    // The scanner's restart after a confirmed write is being waited for.
    bool isRestartWaitRunning() const;
    // What a write to the scanner that its link's end stops leaves to say,
    // for the box that tells that end: the failed step of a transmission,
    // or a default restore sent and not answered (the scanner may or may
    // not hold its defaults). Taken once: the write does not tell its
    // failure itself any more. Then that box was closed: a transmission
    // ends (transmissionFailed), a restore simply is over.
    LinkEndWriteFailure takeWriteFailure();
    void finishWriteFailure();
    // The failure taken last is a default restore's, its box not yet
    // closed.
    bool isDefaultRestoreToldWithTheLink() const { return m_toldWithTheLink == RestoreTold; }

    // Data.
    AreaList localAreas() const;
    AreaTableModel *areaTableModel() const;
    void clearAreas();
    void applySensorSettings(SafetyData::SafetySensorSettings *settings);
    // Spreads a set read from the scanner and answers what the pages
    // changed of it, one line in words per value (see warnOfAlterations).
    // Builds the Function page to find out.
    QStringList applyReadSettings(SafetyData::SafetySensorSettings *settings);
    // One warning naming the lines; nothing without lines.
    void warnOfAlterations(const QStringList &lines);
    // The configuration the pages hold now, collected into the editor's own
    // set, for showing elsewhere; unlike sensorSettings it is not taken as
    // saved or written.
    SafetyData::SafetySensorSettings *heldSettings();
    void initializeSensorSettings();
    SafetyData::SafetySensorSettings *sensorSettings();
    void synchronizeAreaEdition();
    bool isChanged() const;
    void resetChangeState();
    void resetDeviceTable();
    void changeVersionInfo(const GeneralSetting &setting);
    // The configuration held did not come from a scanner: the Confirm step
    // and its PDF name none.
    void clearVersionInfo();
    void clearLiveMeasurement();
    int zoomLevel() const;
    double sensorRotation() const;
    bool isSensorFlipped() const;
    // The Area page's menu action for key.
    QAction *areaAction(AreaActionMenu::AreaAction key) const;

    // Procedures.
    void startEditionModeMachine(const AreaList &areas, SafetyData::SafetySensorSettings *settings,
                                 bool isReading, bool isMonitor);
    bool isEditionMachineRunning() const;
    // For the box that tells the end of the link: true once when the
    // procedure's read (its settings and areas taken into the pages at its
    // end) ended, or is ending, with the link without changing the pages.
    bool takeUnappliedRead();
    // Whether the edition procedure that ended last ended with its link:
    // the link was gone when it ended, and nothing of it was taken.
    bool editionEndedWithTheLink() const { return m_editionEndedWithTheLink; }
    // Refused with a message, nothing sent, while the sensor writes a
    // configuration.
    void startDefaultMachine();
    bool isDefaultMachineRunning() const;
    void stopMachines();

    // Checks before a step; true when a box was shown.
    bool warnInvalidUdpSetting();
    bool warnIncompleteAreaConfiguration();
    bool warnIncompleteAreaSequence();
    bool warnEncoderVelocityOutOfRange();
    bool warnDuplicateEncoderArea();
    bool warnMissingEncoderPattern();

    // The write of a configuration to the scanner (the Transmit step's Yes).
    void startTransmission(const AreaList &areas, SafetyData::SafetySensorSettings *settings);

signals:
    void editionReadSettingFinished();
    void editionModeMachineFinished(bool isReading, bool isMonitor);
    void defaultMachineFinished(bool isOk);
    void transmissionStarted();
    void transmissionSucceeded();
    void transmissionFailed();
    void sensorWaitingStarted();
    void sdCardSaveSucceeded();
    void readFromSensorTriggered();
    void loginPasswordRequired();
    void editModeChangeReady(VSensor::ActionMode mode, bool flashIncompleted);
    void areaEditionReady();
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);
    void editionTypeChanged(SensorEditionWidget::ConfigurationTypes type);

public slots:
    void selectEditionType(SensorEditionWidget::ConfigurationType flag);
    void transitionToReadFromSensor(bool value);
    void transitionToGeneralEdition(bool value, bool moveFlag);
    void transitionToGeneralEdition(bool value);
    void transitionToFunctionEdition(bool value);
    void transitionToAreaEdition(bool value);
    void transitionToDetailedEdition(bool value);
    void transitionToConfirmMode(bool value);
    void transitionToTransmitMode(bool value);
    void setArrowTransmitEnabled(bool value);
    void disableArrowTransmitTab();
    void transmissionIsReady();
    void resetArrowProcess(bool value);
    void setTeachingEnabled(bool value);
    void setAllAreas(const SensorEditionWidget::AreaList &areas);
    void setSensorSettingsModel(const QJsonArray &params);
    void updateSensorSettingsModel(const QJsonArray &params);
    void setSensorRotation(double value);
    void setSensorFlipped(bool state);
    void setZoomLevel(int value);
    void setCenterPos(QPointF pos);
    void setRegionParametersModel(const QJsonObject &param);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setVersionType(VersionType type);
    void setDate(const QString &text);
    void setSDCardInfo(const SDCardSettings &settings);
    void measurementReady(const SafetyLogData &log);
    void cancelReadOperation();
    void cancelDefaultOperation();
    void endOperationProgress();
    void completePasswordChange();
    void setEditMinDetectWidth(int value);
    void setEditActiveAreaCount(int value);
    void setEditRefMoniEnabled(bool value);
    void setEditRefMoniTolerance(int value);
    void setEditMuting1Status(bool value);
    void setEditMuting2Status(bool value);
    void setEditMutingEnabled(bool value);

    // The sensor object's write progress, passed to the transmit page while
    // the last step button is checked.
    void completeWriteStartProcess();
    void completeParametersWrite();
    void completeReferenceAreaWrite();
    void completeProtectAreaWrite();
    void completeWarningAreaWrite();
    void completeMutingAreaWrite();
    void completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status);
    void failWriteStartProcess();
    void failParametersWrite();
    void failReferenceAreaWrite();
    void failProtectAreaWrite();
    void failWarningAreaWrite();
    void failMutingAreaWrite();
    void failWriteEndProcess();
    void failTransmission(StateType type);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void connectAreaPage();
    void connectStepBar();
    void connectProcedures();
    void buildGeneralPage();
    void buildFunctionPage();
    void buildConfirmPage();
    void buildTransmitPage();
    void buildStepPage(int index);
    // Spreads the set last applied over a page built after it.
    void applyPendingSettings(StepPage page);
    // The exchange with the pages it spreads to and collects from.
    SettingsExchange &exchange();
    void updateExchangePages();
    StepValidation &validation();
    OperationProgress &progressBox();
    void finishEditionMachine();
    void finishDefaultMachine();
    void showPage(int index);
    void pauseMeasurement();
    void startMeasurement();
    // Area, protection and warning counts from the Area page.
    void refreshFunctionCounts();
    void announce(ConfigurationType type);
    void buildHandOver();

    ConfigurationType m_current = General;
    QPointer<SafetySensor> m_sensor;
    ArrowProcessWidget *m_process = nullptr;
    QStackedWidget *m_stack = nullptr;
    AreaEditionWidget *m_area = nullptr;
    QPointer<GeneralSettingWidget> m_general;
    QPointer<FunctionSelector> m_function;
    QPointer<ConfirmWidget> m_confirm;
    QPointer<TransmitWidget> m_transmit;
    TransmissionHandOver *m_handOver = nullptr;
    QPointer<OperationProgress> m_progress;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    std::unique_ptr<SettingsExchange> m_exchange;
    std::unique_ptr<FunctionPageVerdicts> m_verdicts;
    std::unique_ptr<StepValidation> m_validation;
    std::unique_ptr<SensorEditionMachine> m_editionMachine;
    std::unique_ptr<SensorDefaultMachine> m_defaultMachine;
    bool m_editionStarting = false;
    // From the edition procedure's end until its read was taken or not.
    bool m_editionEnding = false;
    bool m_editionEndedWithTheLink = false;
    bool m_defaultStarting = false;
    // A restore was started and its end has not been told (by the restore,
    // or with its link's end).
    bool m_defaultRestoreOpen = false;
    // The write whose failure the box of the link's end holds.
    enum ToldWithTheLink { NothingTold, TransmissionTold, RestoreTold };
    ToldWithTheLink m_toldWithTheLink = NothingTold;
    UnappliedReadNotice m_unappliedRead;

    // Handed in before the step pages were built.
    std::optional<VersionType> m_versionType;
    std::optional<QString> m_date;
    std::optional<SDCardSettings> m_sdCardInfo;
    std::unique_ptr<GeneralSetting> m_versionInfo;
    std::optional<QJsonArray> m_descriptors;
    std::optional<QJsonObject> m_regionParameters;
    QVector<QJsonArray> m_descriptorUpdates;
    // The set last applied, for the step pages still to be built.
    std::unique_ptr<SafetyData::SafetySensorSettings> m_pendingSettings;
    QSet<StepPage> m_pendingPages;
    bool m_pendingChanged = false;
    // The Function page could not show the set last applied as it came:
    // the configuration counts as changed until it was collected (for a
    // save or a write) and the change state was reset after that.
    bool m_loadAltered = false;
    bool m_alteredCollected = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SensorEditionWidget::ConfigurationTypes)

#endif // SENSOREDITIONWIDGET_H
