#ifndef SENSINGSETTINGWIDGET_H
#define SENSINGSETTINGWIDGET_H

#include "widgetmanager.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QPair>
#include <QPointer>
#include <QWidget>

class AddressLineEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// The sensing page: minimum detection width (with the protection distance
// that goes with it), area input delay, upside-down display, the two
// auxiliary outputs, the UDP output and the interlock, muting and reference
// monitor switches. The minimum width and the outputs get their editors from
// the profile's descriptors; an output's items are chosen by the
// descriptor's "condition" script from the interlock and muting state. The
// page keeps no record: slots set it, queries read it.
class SensingSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SensingSettingWidget(QWidget *parent = nullptr);

    int minDetectWidth() const;
    int auxOutput1() const;
    int auxOutput2() const;
    int inputDelay() const;
    bool isUpsideDownConfig() const;
    int communicationMode() const;
    int dataType() const;
    int dataInterval() const;
    int portNumber() const;
    QString ipAddress() const;
    bool isInterlockChecked() const;
    bool isMutingChecked() const;
    bool isReferenceMonitorChecked() const;

    // Whether the profile gave the field an editor; without one the page
    // has no value for it.
    bool hasMinDetectWidthEditor() const { return !m_minWidth.manager.isNull(); }
    bool hasAuxOutput1Editor() const { return !m_aux1.manager.isNull(); }
    bool hasAuxOutput2Editor() const { return !m_aux2.manager.isNull(); }

    WidgetManager *minDetectWidthManager() const { return m_minWidth.manager; }
    WidgetManager *auxOutput1Manager() const { return m_aux1.manager; }
    WidgetManager *auxOutput2Manager() const { return m_aux2.manager; }

public slots:
    void initMinDetectWidthModel(const QJsonObject &param);
    void updateMinDetectWidthModel(const QJsonObject &param);
    void initAuxOutput1Model(const QJsonObject &param, bool interlock1, bool muting1);
    void updateAuxOutput1Model(const QJsonObject &param, bool interlock1, bool muting1);
    void initAuxOutput2Model(const QJsonObject &param, bool interlock2, bool muting2);
    void updateAuxOutput2Model(const QJsonObject &param, bool interlock2, bool muting2);

    void setMinDetectWidth(int value);
    void setAuxOutput1(int value);
    void setAuxOutput2(int value);
    void setInputDelay(int index);
    void setUpsideDownConfig(bool state);
    void setCommunicationMode(int mode);
    void setDataType(int type);
    void setDataInterval(int value);
    void setPortNumber(int value);
    void setIpAddress(const QString &text);
    void setGateway(const QString &text);
    void setInterlockChecked(bool check, bool block);
    void setMutingChecked(bool check, bool block);
    void setReferenceMonitorChecked(bool check);
    void setEncoderInput(bool used);
    void setLanguage(const QString &language);
    void setActualMinDetectWidth(int value);
    void updateLaserOffModeText(bool state, bool blockSignal);
    void updateUpsidedownText(bool state, bool blockSignal = false);
    void interlockToggled(bool checked);
    void mutingToggled(bool checked);

signals:
    void upsideDownCheckToggled(bool state);
    void auxOutput1Changed(int index);
    void auxOutput2Changed(int index);
    void actualMinDetWidthChanged(int index);
    void actualAreaInpDelayChanged(int index);
    void languageChanged(const QString &language);
    void interlockCheckChanged(bool checked);
    void mutingCheckChanged(bool checked);
    void referenceCheckChanged(bool checked);
    void ipAddressChanged(const QString &text);
    void pornNumberChanged(int value);
    void intervalChanged(int value);
    void dataTypeChanged(int type);
    void communicationModeChanged(int mode);

protected:
    void changeEvent(QEvent *event) override;

private:
    // One field whose editor comes from a descriptor.
    struct ManagedField
    {
        QWidget *row = nullptr;
        QLabel *label = nullptr;
        QPointer<WidgetManager> manager;
        QJsonObject descriptor;
    };

    void buildForm();
    void retranslate();
    // Builds the field's editor from the descriptor; false when the
    // descriptor names no editor kind (the label then keeps its text).
    bool installField(ManagedField &field, const QJsonObject &param);
    void updateAuxOutput(ManagedField &field, const QJsonObject &param, bool interlock,
                         bool muting);
    // The id of the items the "condition" script chooses for the switches;
    // 0 when the script is not text or fails.
    int conditionResult(const QJsonValue &condition, bool interlock, bool muting);
    void relabelFields(const QString &language);
    void onCommunicationModeClicked(int id);
    void resetUdpAddress();
    // The address block, cycle and data type follow the checked mode.
    void applyUdpMode();
    void applyMutingRule();

    ManagedField m_minWidth;
    ManagedField m_aux1;
    ManagedField m_aux2;
    // Condition scripts' answers by script and switches.
    using ConditionKey = QPair<QString, int>;
    QHash<ConditionKey, int> m_conditionResults;
    bool m_encoderInputUsed = false;

    QGroupBox *m_sensingGroup = nullptr;
    QLabel *m_maxProtectDist = nullptr;
    QLabel *m_areaInputLabel = nullptr;
    QComboBox *m_areaInputDelay = nullptr;
    QCheckBox *m_laserOff = nullptr;
    QGroupBox *m_nanoSegGroup = nullptr;
    QCheckBox *m_upsideDown = nullptr;
    QGroupBox *m_auxGroup = nullptr;
    QGroupBox *m_udpGroup = nullptr;
    QRadioButton *m_deactivate = nullptr;
    QRadioButton *m_onRequest = nullptr;
    QRadioButton *m_targetMode = nullptr;
    QWidget *m_ipWidget = nullptr;
    QLabel *m_ipLabel = nullptr;
    AddressLineEdit *m_ipAddress = nullptr;
    QLabel *m_gatewayLabel = nullptr;
    AddressLineEdit *m_gateway = nullptr;
    QLabel *m_portLabel = nullptr;
    QSpinBox *m_port = nullptr;
    QWidget *m_cycleWidget = nullptr;
    QLabel *m_cycleLabel = nullptr;
    QSpinBox *m_cycle = nullptr;
    QGroupBox *m_dataTypeGroup = nullptr;
    QRadioButton *m_xr00 = nullptr;
    QRadioButton *m_ar02 = nullptr;
    QRadioButton *m_ar04 = nullptr;
    QRadioButton *m_ar07 = nullptr;
    QCheckBox *m_interlock = nullptr;
    QCheckBox *m_muting = nullptr;
    QCheckBox *m_referenceMonitor = nullptr;
    QButtonGroup *m_communicationModeGroup = nullptr;
    QButtonGroup *m_dataTypeButtonGroup = nullptr;
};

#endif // SENSINGSETTINGWIDGET_H
