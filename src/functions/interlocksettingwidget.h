#ifndef INTERLOCKSETTINGWIDGET_H
#define INTERLOCKSETTINGWIDGET_H

#include "protectiongroupspage.h"
#include "widgetmanager.h"

#include <QJsonObject>
#include <QPointer>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

// The interlock page: per protection whether the interlock is on, its
// start/restart mode (an editor built from the profile's descriptor) and its
// delay, and for protections 1 and 2 whether the reset signal uses hardware
// I/O. The page keeps no record: slots set it, queries read it.
class InterlockSettingWidget : public ProtectionGroupsPage
{
    Q_OBJECT

public:
    explicit InterlockSettingWidget(QWidget *parent = nullptr);

    bool isInterlockEnabled(ProtectionType type) const { return isGroupEnabled(type); }
    bool isHardwareInputChecked(ProtectionType type) const { return isHardwareInputOn(type); }
    QComboBox *delayComboBox(ProtectionType type) const;
    // The protection's start/restart editor; null before it is built or when
    // the descriptor names no editor kind.
    WidgetManager *restartManager(ProtectionType type) const;

public slots:
    void setProtectionCount(int count) { applyProtectionCount(count); }
    void initStartRestartModel(const QJsonObject &param);
    void updateStartRestartModel(ProtectionType type, const QJsonObject &param);
    void setChecked(ProtectionType type, bool checked) { setGroupChecked(type, checked); }
    void setChecked(bool checked) { setShownGroupsChecked(checked); }
    void setGroupBlockChecked(ProtectionType type, bool checked);
    void setCheckable(ProtectionType type, bool checkable) { setGroupCheckable(type, checkable); }
    void setStartRestartMode(ProtectionType type, int value);
    void setDelay(ProtectionType type, int index);
    void setHWInputCheck(ProtectionType type, bool checked) { setHardwareInputOn(type, checked); }
    void setDelayBlockSignals(bool blocked);
    void setLanguage(const QString &language);

signals:
    void interlockEnabled(SafetyData::SafetySensorSettings::ProtectionType type, bool checked);
    void restartChanged(SafetyData::SafetySensorSettings::ProtectionType type, int index);
    void delayChanged(SafetyData::SafetySensorSettings::ProtectionType type, int index);
    void languageChanged(const QString &language);
    void hardwareInputChanged(SafetyData::SafetySensorSettings::ProtectionType type, bool checked);

protected:
    void changeEvent(QEvent *event) override;
    QString groupTitle(int type, bool enabled) const override;
    void announceGroupEnabled(ProtectionType type, bool checked) override;
    void announceHardwareInput(ProtectionType type, bool checked) override;
    void resetHiddenGroup(int type) override;

private:
    struct Protection
    {
        QGroupBox *group = nullptr;
        QLabel *signalLabel = nullptr;
        QCheckBox *hardwareInput = nullptr;
        QWidget *restartRow = nullptr;
        QLabel *restartLabel = nullptr;
        QLabel *delayLabel = nullptr;
        QComboBox *delay = nullptr;
        QPointer<WidgetManager> manager;
    };

    void buildForm();
    void retranslate();
    void relabelRestart(const QString &language);

    std::array<Protection, GroupCount> m_protections;
    QJsonObject m_restartDescriptor;
};

#endif // INTERLOCKSETTINGWIDGET_H
