/*
 * Declares a page whose slots, queries and signals exchange combo rows per protection, with the
 * group handling taken from ProtectionGroupsPage. Calls about check marks, hardware inputs and the
 * protection count go straight to the base class, while the four lists are reached through combo()
 * with a type and a ComboKind. The overrides supply what differs on this page: the title, the
 * signals that announce a change and the reset of a group's lists.
 */
#ifndef MUTINGSETTINGWIDGET_H
#define MUTINGSETTINGWIDGET_H

#include "protectiongroupspage.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

// The muting page: per protection whether muting is on, the input sequence,
// the time between the inputs, the longest muting and override periods, and
// for protections 1 and 2 whether the muting/override signal uses hardware
// I/O. Every value is a combo index; the page keeps no record.
class MutingSettingWidget : public ProtectionGroupsPage
{
    Q_OBJECT

public:
    explicit MutingSettingWidget(QWidget *parent = nullptr);

    bool isChecked(ProtectionType type) const { return isGroupEnabled(type); }
    bool isHWInputChecked(ProtectionType type) const { return isHardwareInputOn(type); }
    QGroupBox *groupBox(ProtectionType type) const { return group(type); }
    // Null for a type outside the valid range, which combo() checks; the same holds for the next
    // three.
    QComboBox *inputSequenceBox(ProtectionType type) const { return combo(type, InputSequence); }
    QComboBox *inputIntervalBox(ProtectionType type) const { return combo(type, InputInterval); }
    QComboBox *mutingPeriodBox(ProtectionType type) const { return combo(type, MutingPeriod); }
    QComboBox *overridePeriodBox(ProtectionType type) const { return combo(type, OverridePeriod); }

public slots:
    void setHWInputCheck(ProtectionType type, bool checked) { setHardwareInputOn(type, checked); }
    void setChecked(bool checked) { setShownGroupsChecked(checked); }
    void setChecked(ProtectionType type, bool checked) { setGroupChecked(type, checked); }
    void setInputSequence(ProtectionType type, int index);
    void setInputInterval(ProtectionType type, int index);
    void setMutingPeriod(ProtectionType type, int index);
    void setOverridePeriod(ProtectionType type, int index);
    void setProtectionCount(int count) { applyProtectionCount(count); }
    void setComboBlockSignals(bool blocked);

signals:
    // The parameter types are written in full, since moc records signal signatures as text.
    void mutingEnabled(SafetyData::SafetySensorSettings::ProtectionType type, bool checked);
    void inputSequenceChanged(SafetyData::SafetySensorSettings::ProtectionType type, int index);
    void inputIntervalChanged(SafetyData::SafetySensorSettings::ProtectionType type, int index);
    void mutingPeriodChanged(SafetyData::SafetySensorSettings::ProtectionType type, int index);
    void overridePeriodChanged(SafetyData::SafetySensorSettings::ProtectionType type, int index);
    void hardwareInputChanged(SafetyData::SafetySensorSettings::ProtectionType type, bool checked);

protected:
    void changeEvent(QEvent *event) override;
    QString groupTitle(int type, bool enabled) const override;
    void announceGroupEnabled(ProtectionType type, bool checked) override;
    void announceHardwareInput(ProtectionType type, bool checked) override;
    void resetHiddenGroup(int type) override;

private:
    // Used as array indexes, so the values must run from 0 without gaps. ComboKinds is the count
    // and has to stay last; a new kind also needs an entry in the name, signal, item and label
    // tables.
    enum ComboKind { InputSequence, InputInterval, MutingPeriod, OverridePeriod, ComboKinds };

    // The widgets of one protection. Their Qt parents own them, so nothing is deleted through
    // these pointers.
    struct Protection
    {
        QGroupBox *group = nullptr;
        // Null for protections above 2, like hardwareInput.
        QLabel *signalLabel = nullptr;
        QCheckBox *hardwareInput = nullptr;
        std::array<QLabel *, ComboKinds> labels{};
        std::array<QComboBox *, ComboKinds> combos{};
    };

    void buildForm();
    void retranslate();
    QComboBox *combo(int type, ComboKind kind) const;
    void setComboIndex(int type, ComboKind kind, int index);
    QList<QComboBox *> allCombos() const;

    // Indexed by protection type from 0; buildForm fills the entries.
    std::array<Protection, GroupCount> m_protections;
};

#endif // MUTINGSETTINGWIDGET_H
