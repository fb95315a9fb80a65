#ifndef FUNCTIONSELECTOR_H
#define FUNCTIONSELECTOR_H

#include "areasequencedestination.h"
#include "encoderinputsettingwidget.h"
#include "encoderpatternsetting.h"
#include "functiontype.h"
#include "safetysensorsettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class FunctionSelector;
}

// The Function page of the sensor editor. In the Function step it shows the
// Sensing page; in the Detailed Function step the choice of interlock,
// muting, area sequence and encoder input, each with a "Setting" button that
// opens its sub-page. The pin assignment and the FSoE bit maps stand on the
// right and follow every change. The page keeps the rules by which the
// functions exclude and enable one another, highlights a function whose
// settings need a second look, and keeps a change flag for the editor.
//
// The editor loads a settings set through the setters, hands over the
// profile's descriptors, and reads a settings set back through the queries,
// which read the sub-pages' widgets at that moment.
class FunctionSelector : public QWidget
{
    Q_OBJECT

public:
    using ProtectionType = SafetyData::SafetySensorSettings::ProtectionType;

    explicit FunctionSelector(QWidget *parent = nullptr);
    ~FunctionSelector() override;

    // The form's widgets, for the editor's layout and for tests.
    Ui::FunctionSelector *form() const { return m_ui.get(); }
    // The settings set the pin and bit maps show.
    SafetyData::SafetySensorSettings *mapSettings() const { return m_settings; }
    int warningCount() const { return m_warningCount; }

    void setChangeState(bool changed) { m_changed = changed; }
    bool isChanged() const { return m_changed; }
    void clearHighlights();

    // Values the editor reads back into a settings set.
    int minDetectWidth() const;
    int areaInputDelay() const;
    int auxiliaryOutput1() const;
    int auxiliaryOutput2() const;
    // Whether the sensor profile gave these values an editor: without one
    // the page holds no value for them.
    bool hasMinDetectWidthEditor() const;
    bool hasAuxiliaryOutput1Editor() const;
    bool hasAuxiliaryOutput2Editor() const;
    bool hasStartRestartEditor(ProtectionType type) const;
    QList<bool> interlockHardwareInputs() const;
    QList<bool> mutingHardwareInputs() const;
    int udpModeId() const;
    int udpDataType() const;
    int udpInterval() const;
    int udpPortNumber() const;
    QString udpIpAddress() const;
    bool isUpsideDownChecked() const;
    bool isInterlockChecked() const;
    bool isInterlockEnabled(ProtectionType type) const;
    int interlockStartRestartMode(ProtectionType type) const;
    int interlockDelay(ProtectionType type) const;
    bool isReferenceMonitorChecked() const;
    bool isMutingChecked() const;
    bool isMutingEnabled(ProtectionType type) const;
    int mutingInputSequence(ProtectionType type) const;
    int mutingInputInterval(ProtectionType type) const;
    int maximumMutingPeriod(ProtectionType type) const;
    int maximumOverridePeriod(ProtectionType type) const;
    bool isAreaSequenceChecked() const;
    QVector<AreaSequenceDestination> areaSequenceDestinations() const;
    bool isEncoderInputChecked() const;
    // The protections whose interlock and muting groups are shown.
    int shownProtectionCount() const;
    QList<int> encoderPulses() const;
    int errorTolerance() const;
    bool isEncoderHardwareInputChecked() const;
    QVector<EncoderPatternSetting> encoderPatterns() const;

    // The editor's checks before it leaves the Detailed Function step.
    bool isAreaSequenceComplete() const;
    EncoderInputSettingWidget::SpeedRangeErrors encoderSpeedRangeError() const;
    bool hasDuplicateEncoderArea() const;
    bool hasEncoderPattern() const;
    // Writes the normalised address back into the Sensing page; in Target
    // mode true only for a well-formed address other than 0.0.0.0.
    bool isUdpAddressValid();

public slots:
    void setDetailedFunction(bool enabled);
    void setAreaCount(int count);
    void setProtectionCount(int count);
    void setWarningCount(int count);
    void switchToInterlock(bool toggled);
    void switchToMuting(bool toggled);
    void switchToAreaSequence(bool toggled);
    void switchToEncoderInput(bool toggled);
    void encoderInputSettingChecked(bool state);
    void areaSequenceSettingChecked(bool state);
    void updateEncoderSequence();
    void updateAuxiliaryOutput1();
    void updateAuxiliaryOutput2();
    void verifyFunctionTypeChange(FunctionType::FuncTypes flag);

    // Setters the editor calls when it loads a settings set.
    void setMinDetectWidth(int value);
    void setAreaInputDelay(int value);
    void setUpsideDownConfig(bool state);
    void setAuxiliaryOutput1(int index);
    void setAuxiliaryOutput2(int index);
    void setCommunicationMode(int mode);
    void setDataType(int type);
    void setDataInterval(int value);
    void setPortNumber(int value);
    void setUdpIpAddress(const QString &text);
    void setUdpGateway(const QString &text);
    void setInterlockChecked(bool value, bool isBlocked = false);
    void setInterlockChecked(ProtectionType type, bool value);
    void changeInterlock1Enabled(bool value);
    void changeInterlock2Enabled(bool value);
    void setStartRestartMode(ProtectionType type, int value);
    void setInterlockDelay(ProtectionType type, int value);
    void setInterlockHWChecked(const QList<bool> &checks);
    void setReferenceMonitorChecked(bool value);
    void setMutingChecked(bool value, bool isBlocked = false);
    void setEachMutingChecked(ProtectionType type, bool value);
    void changeMuting1Enabled(bool value);
    void changeMuting2Enabled(bool value);
    void setMutingInputSequence(ProtectionType type, int value);
    void setMutingInputInterval(ProtectionType type, int value);
    void setMaximumMutingPeriod(ProtectionType type, int value);
    void setMaximumOverridePeriod(ProtectionType type, int value);
    void setMutingHWChecked(const QList<bool> &checks);
    void setEncoderInputSetting(EncoderInputSetting *encoder);
    void setEncoderInputChecked(bool value);
    void setAreaSequenceChecked(bool value);
    void setAreaSequenceSetting(const QVector<AreaSequenceDestination> &value);
    void setComments(const QStringList &comments);

    // Descriptors from the sensor profile.
    void initMinDetectWidthModel(const QJsonObject &param);
    void updateMinDetectWidthModel(const QJsonObject &param);
    void initAuxOutput1Model(const QJsonObject &param);
    void updateAuxOutput1Model(const QJsonObject &param);
    void initAuxOutput2Model(const QJsonObject &param);
    void updateAuxOutput2Model(const QJsonObject &param);
    void initEncoderInputModel(const QJsonArray &array);
    void updateIndependentCheckModel(const QJsonObject &param);
    void initInterlockModel(const QJsonArray &array);
    void updateInterlock1Model(const QJsonArray &array);
    void updateInterlock2Model(const QJsonArray &array);
    void updateInputEModel(const QJsonObject &param);

    // Rewrites the maps' settings set from the sub-pages and refreshes the
    // pin and bit maps.
    void pinAssignTableChanged();

signals:
    void selectorAreaInpDelayChanged(int index);
    void selectorMutingEnabled(bool value);
    void selectorRefMoniEnabled(bool value);
    void selectorAreaSequenceEnabled(bool value);
    void selectorEncInputEnabled(bool value);
    void selectorMut1Enabled(bool value);
    void selectorMut2Enabled(bool value);
    void selectorInterlock1Enabled(bool value);
    void selectorInterlock2Enabled(bool value);
    // Declared for the editor's connection; the page has no restart change
    // of its own to report.
    void selectorInterlockRestartChanged(SafetyData::SafetySensorSettings::ProtectionType type,
                                         int index);
    void selectorPulse1Changed(int value);
    void selectorPulse2Changed(int value);
    void selectorErrToleranceChanged(int value);
    void udpIpAddressChanged(const QString &text);
    void udpPornNumberChanged(int value);
    void udpIntervalChanged(int value);
    void dataTypeChanged(int type);
    void communicationModeChanged(int mode);
    void auxOutputChanged();
    void pinAssignChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void makeConnections();
    void onInterlockSwitched(bool checked);
    void onMutingSwitched(bool checked);
    void onProtectionChanged(ProtectionType type);
    // Sets the change flag and asks for a map refresh.
    void markChanged();
    void setSelectorAreaInputDelay(int index);
    // Enables the button and sets its check state; the group keeps its
    // checked button checked.
    void followSwitch(QAbstractButton *button, bool state);
    // Unchecks a "Setting" button even when it is the group's checked one.
    void releaseSettingButton(QAbstractButton *button);
    void setPlain(QWidget *entry);
    void setHighlighted(QWidget *entry);
    void showSubPage(int index);
    QList<int> encoderAreas() const;
    // The auxiliary-output flags of protection 0 or 1: the function is on on
    // the Sensing page and for that protection, with its hardware input when
    // withHardwareInput.
    bool interlockOutput(ProtectionType type, bool withHardwareInput) const;
    bool mutingOutput(ProtectionType type, bool withHardwareInput) const;
    void writeMapSettings();

    std::unique_ptr<Ui::FunctionSelector> m_ui;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QJsonObject m_auxOutput1Model;
    QJsonObject m_auxOutput2Model;
    int m_warningCount = 0;
    bool m_changed = false;
    QButtonGroup *m_settingButtons = nullptr;
};

#endif // FUNCTIONSELECTOR_H
