/*
 * Keeps a page of protection group boxes consistent while they are toggled and while the number of
 * protections changes. A subclass hands its boxes over through adoptGroups, which has to come
 * before applyProtectionCount and retitleGroups, as these use the boxes directly. From then on
 * each toggle, by the user or by the program, passes through onGroupToggled, which applies the
 * keep-one rule and reports through the subclass's announce functions.
 */
#include "protectiongroupspage.h"

#include "downwardscrollarea.h"
#include "formhelpers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSignalBlocker>

ProtectionGroupsPage::ProtectionGroupsPage(QWidget *parent) : QWidget(parent) {}

QWidget *ProtectionGroupsPage::createScrollContents()
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The groups scroll down; their rows keep the width they need.
    auto *scroll = new DownwardScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setLineWidth(0);
    outer->addWidget(scroll);
    auto *contents = new QWidget(scroll);
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scroll->setWidget(contents);
    return contents;
}

QCheckBox *ProtectionGroupsPage::createHardwareInput(int type, QWidget *parent)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QStringLiteral("hardwareInput%1").arg(type + 1));
    FormHelpers::setWeight(box, QFont::Normal);
    // at() throws for a type other than 0 or 1, so a box cannot be registered for a protection
    // without hardware input.
    m_hardwareInputs.at(type) = box;
    const auto protection = static_cast<ProtectionType>(type);
    // toggled also fires for changes made by the program, so setHardwareInputOn announces too when
    // it alters the state.
    connect(box, &QCheckBox::toggled, this,
            [this, protection](bool checked) { announceHardwareInput(protection, checked); });
    return box;
}

bool ProtectionGroupsPage::isHardwareInputOn(int type) const
{
    const bool known = type >= 0 && type < int(m_hardwareInputs.size()) && m_hardwareInputs[type];
    return known && m_hardwareInputs[type]->isChecked();
}

void ProtectionGroupsPage::setHardwareInputOn(int type, bool checked)
{
    if (type >= 0 && type < int(m_hardwareInputs.size()) && m_hardwareInputs[type])
        m_hardwareInputs[type]->setChecked(checked);
}

void ProtectionGroupsPage::adoptGroups(const std::array<QGroupBox *, GroupCount> &groups,
                                       QFormLayout *form)
{
    m_groups = groups;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // The form's label and field columns serve as the two halves of a row. The fifth group has no
    // partner and sits in the label column of the third row.
    form->addRow(m_groups[0], m_groups[1]);
    form->addRow(m_groups[2], m_groups[3]);
    form->setWidget(2, QFormLayout::LabelRole, m_groups[4]);
    m_groups[0]->show();
    m_groups[0]->setCheckable(false);
    for (int type = 1; type < GroupCount; ++type) {
        m_groups[type]->hide();
        m_groups[type]->setCheckable(true);
        m_groups[type]->setChecked(false);
    }
    // Connected last, so the check states set above are not announced as changes.
    for (int type = 0; type < GroupCount; ++type)
        connect(m_groups[type], &QGroupBox::toggled, this,
                [this, type](bool checked) { onGroupToggled(type, checked); });
}

bool ProtectionGroupsPage::isGroupEnabled(int type) const
{
    QGroupBox *box = group(type);
    if (!box)
        return false;
    if (box->isCheckable())
        return box->isChecked();
    return type == ProtectionType::Protection1;
}

void ProtectionGroupsPage::setGroupChecked(int type, bool checked)
{
    // A group without check box ignores setChecked itself.
    if (QGroupBox *box = group(type))
        box->setChecked(checked);
}

void ProtectionGroupsPage::setShownGroupsChecked(bool checked)
{
    // Unchecking all shown groups still leaves one on. With three checked, groups 0 and 1 go off,
    // and when group 2 follows, onGroupToggled checks protection 1 again.
    for (int type = 0; type < m_protectionCount; ++type)
        setGroupChecked(type, checked);
}

void ProtectionGroupsPage::setGroupCheckable(int type, bool checkable)
{
    QGroupBox *box = group(type);
    if (!box)
        return;
    // Making a box checkable also checks it, so only when it is not yet.
    if (!checkable)
        box->setCheckable(false);
    else if (!box->isCheckable())
        box->setCheckable(true);
}

void ProtectionGroupsPage::applyProtectionCount(int count)
{
    count = qBound(1, count, GroupCount);
    const int previous = m_protectionCount;
    if (count == previous)
        return;
    // When the count drops to 1, protection 1 loses its check box first and so already counts as
    // on while the others are unchecked below.
    setGroupCheckable(ProtectionType::Protection1, count > 1);
    for (int type = 0; type < GroupCount; ++type) {
        const bool shown = type < count;
        m_groups[type]->setVisible(shown);
        if (!shown) {
            m_groups[type]->setChecked(false);
            resetHiddenGroup(type);
        }
    }
    // Growing from 1 to 3 checks group 2 and then group 1. When the count shrinks the loop does
    // not run.
    for (int type = count - 1; type >= previous; --type)
        setGroupChecked(type, true);
    m_protectionCount = count;
}

bool ProtectionGroupsPage::anyOtherGroupChecked(int type) const
{
    if (m_protectionCount < 2)
        return false;
    for (int other = 0; other < m_protectionCount; ++other) {
        if (other != type && m_groups[other]->isCheckable() && m_groups[other]->isChecked())
            return true;
    }
    return false;
}

void ProtectionGroupsPage::onGroupToggled(int type, bool checked)
{
    if (!checked && !anyOtherGroupChecked(type)) {
        // Protection 1 steps in for the last unchecked group; if it is protection 1 itself that
        // was unchecked, protection 2 does.
        const int other = type == ProtectionType::Protection1 ? ProtectionType::Protection2
                                                              : ProtectionType::Protection1;
        {
            // With its signals blocked the other box does not call this method again. Its change
            // is announced by hand instead, ahead of the unchecking, so a listener hears of the
            // new protection before the old one goes off.
            const QSignalBlocker blocker(m_groups[other]);
            m_groups[other]->setChecked(true);
        }
        announceGroupEnabled(static_cast<ProtectionType>(other), true);
    }
    announceGroupEnabled(static_cast<ProtectionType>(type), checked);
}

QString ProtectionGroupsPage::stateText(bool enabled)
{
    return enabled ? tr(" (Enabled)") : tr(" (Disabled)");
}

void ProtectionGroupsPage::retitleGroup(int type, bool enabled)
{
    if (QGroupBox *box = group(type))
        box->setTitle(groupTitle(type, enabled));
}

void ProtectionGroupsPage::retitleGroups()
{
    // A group without check box has no state to read and is titled as enabled.
    for (int type = 0; type < GroupCount; ++type)
        retitleGroup(type, m_groups[type]->isCheckable() ? m_groups[type]->isChecked() : true);
}
