/*
 * Lets a test play the edition page for the code that drives it. Values the driver hands in, such
 * as the password, zoom and areas, are held in private members and read back, while page
 * conditions such as a running edition or pending changes are read from the public `answers`,
 * which the test writes directly. What the driver asked for can be looked up in `calls`. In the
 * other direction, the test can emit the signals to stand for the page's own events.
 */
#ifndef SENSOREDITIONWIDGET_H
#define SENSOREDITIONWIDGET_H

#include "areaactionmenu.h"
#include "callrecorder.h"
#include "safetylogdata.h"
#include "sdcardsettings.h"
#include "versiontype.h"
#include "vsensor.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

// Forward declarations are enough, since the header uses these types only through pointers,
// references and smart pointers; code that touches their members must include their own headers.
class AreaObject;
class AreaTableModel;
class GeneralSetting;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Stand-in for the edition page (the configuration wizard): its signals,
// slots and queries. Every call is recorded by name; the queries answer
// from `answers`, which a test sets; the zoom, orientation and area list
// are kept as handed in. The scanner password is kept in memory only.
class SensorEditionWidget : public QWidget
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    // The wizard's steps, in the order of its step bar.
    enum ConfigurationTypes : int {
        // The numbers run on from 0, so steps can be compared by order or passed as the plain int
        // that selectEditionStep() takes: 3 stands for AreaType.
        ReadType = 0,
        GeneralType = 1,
        FunctionType = 2,
        AreaType = 3,
        DetailedType = 4,
        ConfirmType = 5,
        TransmitType = 6,
    };
    Q_ENUM(ConfigurationTypes)

    // What the queries return.
    struct Answers
    {
        // The defaults describe an idle page: no edition running, no changes, no step checked and
        // no warning condition. A test sets only the fields its case needs.
        bool editionRunning = false;
        bool hasChanges = false;
        bool areaStepChecked = false;
        bool transmitStepChecked = false;
        bool transmitToSensorShown = false;
        bool udpInvalid = false;
        bool areaSequenceIncomplete = false;
        bool encoderVelocityOutOfRange = false;
        bool duplicateEncoderArea = false;
        bool missingEncoderPattern = false;
        // Borrowed: nothing in this struct deletes it, so the test keeps the model alive for as
        // long as areaTableModel() may hand it out.
        AreaTableModel *areaModel = nullptr;
    };

    explicit SensorEditionWidget(QWidget *parent = nullptr);
    ~SensorEditionWidget() override;

    void setSensor(SafetySensor *sensor);
    SafetySensor *sensor() const { return m_sensor; }

    int zoomLevel() const { return m_zoomLevel; }
    double sensorRotation() const { return m_rotation; }
    bool isSensorFlipped() const { return m_flipped; }

    // One of the seven actions of the Area page's area menu.
    QAction *areaAction(AreaActionMenu::AreaAction key) const;

    void startEditionMode(const AreaList &areas, SafetyData::SafetySensorSettings *settings,
                          bool readFromSensor, bool asked);
    bool isEditionRunning() const { return answers.editionRunning; }
    void startDefaultRestore();
    void stopMachines();

    void applySensorSettings(SafetyData::SafetySensorSettings *settings);
    SafetyData::SafetySensorSettings *sensorSettings();
    void initializeSensorSettings();
    // Returns a copy of the vector that shares its AreaObjects: adding to the copy leaves the
    // page's list alone, while editing an area shows in both.
    AreaList allAreas() const { return m_areas; }
    void clearAreas();
    AreaTableModel *areaTableModel() const { return answers.areaModel; }
    bool hasChanges() const { return answers.hasChanges; }
    void resetChangeState();
    void resetDeviceTable();
    void changeVersionInfo(const GeneralSetting &setting);
    void setScannerPassword(const QString &password) { m_scannerPassword = password; }
    QString scannerPassword() const { return m_scannerPassword; }

    void switchToGeneralEdition(bool silent);
    void restoreEditionType();
    void selectEditionStep(int type);
    void disableLaterSteps();
    void resetStepBarForRead();
    void setStepBarEnabled(bool enabled);
    void setReadFromSensorEnabled(bool enabled);
    void setArrowTransmitEnabled(bool enabled);
    void setConnectedMode(bool connected);
    bool isAreaStepChecked() const { return answers.areaStepChecked; }
    bool isTransmitStepChecked() const { return answers.transmitStepChecked; }
    bool isTransmitToSensorShown() const { return answers.transmitToSensorShown; }
    void setTeachingEnabled(bool enabled);
    void setAreaEditingEnabled(bool enabled);
    void clearLiveScan();
    void synchronizeAreaEdition();

    bool warnInvalidUdpSetting();
    bool warnIncompleteAreaSequence();
    bool warnEncoderVelocityOutOfRange();
    bool warnDuplicateEncoderArea();
    bool warnMissingEncoderPattern();

    Answers answers;
    CallRecorder calls;

signals:
    // Qt makes signals public member functions, so a test can raise them from outside, for example
    // defaultMachineFinished(false) to play a failure.
    void editModeChangeReady(VSensor::ActionMode mode, bool flashIncompleted);
    void editionReadSettingFinished();
    void editionModeMachineFinished(bool isReading, bool isMonitor);
    void defaultMachineFinished(bool isOk);
    void loginPasswordRequired();
    void readFromSensorTriggered();
    void transmissionStarted();
    void transmissionSucceeded();
    void transmissionFailed();
    void sensorWaitingStarted();
    void sdCardSaveSucceeded();
    void areaEditionReady();
    // The enum is spelled with its class because moc keeps parameter types as written, and
    // string-based connections compare that text.
    void editionTypeChanged(SensorEditionWidget::ConfigurationTypes type);
    void sensorRotationChanged(double rotation);
    void sensorFlipped(bool state);

public slots:
    void setRegionParametersModel(const QJsonObject &model);
    void setSensorSettingsModel(const QJsonArray &model);
    void setVersionType(VersionType type);
    void setSDCardInfo(const SDCardSettings &info);
    void measurementReady(const SafetyLogData &log);
    void setZoomLevel(int level);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setAllAreas(const SensorEditionWidget::AreaList &areas);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setDate(const QString &date);
    void cancelReadOperation();
    void cancelDefaultOperation();
    void endOperationProgress();

private:
    // A QPointer turns null when the sensor is destroyed, so sensor() then returns null rather
    // than a dangling pointer.
    QPointer<SafetySensor> m_sensor;
    AreaActionMenu *m_areaMenu = nullptr;
    SafetyData::SafetySensorSettings *m_settings = nullptr;
    AreaList m_areas;
    QString m_scannerPassword;
    int m_zoomLevel = 0;
    double m_rotation = 0.0;
    bool m_flipped = false;
};

#endif // SENSOREDITIONWIDGET_H
