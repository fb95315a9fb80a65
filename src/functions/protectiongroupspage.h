#ifndef PROTECTIONGROUPSPAGE_H
#define PROTECTIONGROUPSPAGE_H

#include "safetysensorsettings.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QFormLayout;
class QGroupBox;

// A page with one group box per protection, of which the first count are
// shown. A checked group means the function is on for that protection; at
// least one shown protection always keeps it: unchecking the last checked
// group checks another one. With one protection the first group has no
// check box and counts as on.
class ProtectionGroupsPage : public QWidget
{
    Q_OBJECT

public:
    using ProtectionType = SafetyData::SafetySensorSettings::ProtectionType;
    static constexpr int GroupCount = 5;

    int protectionCount() const { return m_protectionCount; }

protected:
    explicit ProtectionGroupsPage(QWidget *parent);

    static bool isValidType(int type) { return type >= 0 && type < GroupCount; }
    QGroupBox *group(int type) const { return isValidType(type) ? m_groups[type] : nullptr; }

    // The frameless scroll area that fills the page, scrolling down only;
    // returns its contents.
    QWidget *createScrollContents();
    // Takes the page's groups and places them two to a row in form: the
    // first shown without check box, the others hidden, checkable and
    // unchecked; then watches their toggles.
    void adoptGroups(const std::array<QGroupBox *, GroupCount> &groups, QFormLayout *form);
    // The hardware-input box of protection 1 or 2 ("hardwareInput1" or 2),
    // watched from now on.
    QCheckBox *createHardwareInput(int type, QWidget *parent);
    // The state of protection 1's or 2's hardware input; false otherwise.
    bool isHardwareInputOn(int type) const;
    // Nothing for protections without hardware input.
    void setHardwareInputOn(int type, bool checked);

    // Whether the function is on for the protection: the check state of a
    // checkable group; a group without check box is on for protection 1
    // only.
    bool isGroupEnabled(int type) const;
    void setGroupChecked(int type, bool checked);
    void setShownGroupsChecked(bool checked);
    void setGroupCheckable(int type, bool checkable);
    // Clamped to 1 to 5. Shows and hides groups; hidden groups are unchecked
    // and reset; new groups are checked from the highest down. The count is
    // stored last, so the keep-one rule of these changes sees the old one.
    void applyProtectionCount(int count);
    // Every group titled from its state.
    void retitleGroups();
    void retitleGroup(int type, bool enabled);

    // "Protection N - ... settings (Enabled)", from the page's own
    // translations, ending in stateText.
    virtual QString groupTitle(int type, bool enabled) const = 0;
    // The state a group title ends in, " (Enabled)" or " (Disabled)", alike
    // on every page.
    static QString stateText(bool enabled);
    // Emits the page's signal that the function was switched for a
    // protection.
    virtual void announceGroupEnabled(ProtectionType type, bool checked) = 0;
    // Emits the page's signal that a hardware input was switched.
    virtual void announceHardwareInput(ProtectionType type, bool checked) = 0;
    // Puts a hidden group's editors back to their first values.
    virtual void resetHiddenGroup(int type) = 0;

private:
    void onGroupToggled(int type, bool checked);
    bool anyOtherGroupChecked(int type) const;

    std::array<QGroupBox *, GroupCount> m_groups{};
    std::array<QCheckBox *, 2> m_hardwareInputs{};
    int m_protectionCount = 1;
};

#endif // PROTECTIONGROUPSPAGE_H
