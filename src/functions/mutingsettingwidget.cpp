/*
 * Shows four combo boxes per protection and reports index changes together with the protection
 * they belong to. ComboKind ties the parts together: the object names, signals, item lists and
 * labels are arrays in its order, so one loop over the kinds serves each step. The four index
 * setters go through setComboIndex and act on the same lists the user does, so both kinds of
 * change leave by the same connections. On a language change the lists are refilled under a
 * ComboIndexKeeper, and the group titles are corrected afterwards.
 */
#include "mutingsettingwidget.h"

#include "comboindexkeeper.h"
#include "comborowvalue.h"
#include "formhelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace FormHelpers;

namespace {

// In ComboKind order; buildForm appends the protection number, which gives inputSequence1 for type
// 0.
const char *const ComboNames[]
    = {"inputSequence", "inputInterval", "mutingPeriod", "overridePeriod"};

} // namespace

MutingSettingWidget::MutingSettingWidget(QWidget *parent) : ProtectionGroupsPage(parent)
{
    buildForm();

    using Signal = void (MutingSettingWidget::*)(ProtectionType, int);
    // Entries stand in ComboKind order. A swapped pair would still compile, as all four share one
    // signature, and would report under the wrong signal.
    const Signal indexSignals[ComboKinds]
        = {&MutingSettingWidget::inputSequenceChanged, &MutingSettingWidget::inputIntervalChanged,
           &MutingSettingWidget::mutingPeriodChanged, &MutingSettingWidget::overridePeriodChanged};
    // buildForm has already filled the lists, so their first move from -1 to 0 is not reported.
    for (int type = 0; type < GroupCount; ++type) {
        const auto protection = static_cast<ProtectionType>(type);
        for (int kind = 0; kind < ComboKinds; ++kind) {
            // Copied for the lambda, which outlives the local table.
            const Signal indexSignal = indexSignals[kind];
            connect(m_protections[type].combos[kind],
                    qOverload<int>(&QComboBox::currentIndexChanged), this,
                    [this, protection, indexSignal](int index) {
                        emit(this->*indexSignal)(protection, index);
                    });
        }
    }
    connect(this, &MutingSettingWidget::mutingEnabled, this,
            [this](ProtectionType type, bool enabled) { retitleGroup(type, enabled); });
}

void MutingSettingWidget::buildForm()
{
    resize(622, 303);
    // The contents take the width their rows need, in every language: a
    // fixed minimum would let the scroll area squeeze them below it.
    QWidget *contents = createScrollContents();
    auto *column = new QVBoxLayout(contents);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    column->addLayout(form);
    std::array<QGroupBox *, GroupCount> groups{};

    for (int type = 0; type < GroupCount; ++type) {
        const QString n = QString::number(type + 1);
        Protection &p = m_protections[type];
        p.group = new QGroupBox(contents);
        p.group->setObjectName(QStringLiteral("groupMuting") + n);
        setWeight(p.group, QFont::Bold);
        auto *rows = new QVBoxLayout(p.group);
        rows->setSpacing(5);
        rows->setContentsMargins(5, 5, 5, 5);
        // Types 0 and 1 only; elsewhere both pointers stay null and retranslate skips them.
        if (type < 2) {
            QWidget *row = rowWidget(QString(), p.group);
            p.signalLabel = plainLabel(QString(), row);
            p.hardwareInput = createHardwareInput(type, row);
            row->layout()->addWidget(p.signalLabel);
            row->layout()->addWidget(p.hardwareInput);
            rows->addWidget(row);
        }
        for (int kind = 0; kind < ComboKinds; ++kind) {
            QWidget *row = rowWidget(QString(), p.group);
            p.labels[kind] = plainLabel(QString(), row);
            p.combos[kind] = new QComboBox(row);
            p.combos[kind]->setObjectName(QLatin1String(ComboNames[kind]) + n);
            setWeight(p.combos[kind], QFont::Normal);
            row->layout()->addWidget(p.labels[kind]);
            row->layout()->addWidget(p.combos[kind]);
            rows->addWidget(row);
        }
        groups[type] = p.group;
    }
    adoptGroups(groups, form);

    retranslate();
}

void MutingSettingWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    // The row is the value that the setters take and the signals carry, so reordering items
    // changes what an index means. Row 3 is 10 sec for the interval and Unlimited for the muting
    // period, while the override period ends at row 2.
    const QStringList items[ComboKinds]
        = {{tr("MUTING1 - MUTING2"), tr("MUTING2 - MUTING1")},
           {tr("1 sec"), tr("3 sec"), tr("5 sec"), tr("10 sec")},
           {tr("1 min"), tr("6 min"), tr("12 min"), tr("Unlimited")},
           {tr("1 min"), tr("6 min"), tr("12 min")}};
    const QString labels[ComboKinds]
        = {tr("Muting input sequence"), tr("Time interval between inputs"),
           tr("Maximum muting period"), tr("Maximum override period")};
    for (int type = 0; type < GroupCount; ++type) {
        Protection &p = m_protections[type];
        // Titles every group as enabled, whatever its state, which is why changeEvent calls
        // retitleGroups afterwards.
        p.group->setTitle(groupTitle(type, true));
        if (p.signalLabel)
            p.signalLabel->setText(tr("MUTING/OVERRIDE signal"));
        if (p.hardwareInput)
            p.hardwareInput->setText(tr("Use hardware IO"));
        for (int kind = 0; kind < ComboKinds; ++kind) {
            p.labels[kind]->setText(labels[kind]);
            // Drops the selection; once the items are back, row 0 is current.
            p.combos[kind]->clear();
            p.combos[kind]->addItems(items[kind]);
        }
    }
}

QString MutingSettingWidget::groupTitle(int type, bool enabled) const
{
    return tr("Protection") + QStringLiteral(" %1 - ").arg(type + 1) + tr("Muting settings")
           + stateText(enabled);
}

void MutingSettingWidget::announceGroupEnabled(ProtectionType type, bool checked)
{
    emit mutingEnabled(type, checked);
}

void MutingSettingWidget::announceHardwareInput(ProtectionType type, bool checked)
{
    emit hardwareInputChanged(type, checked);
}

void MutingSettingWidget::resetHiddenGroup(int type)
{
    // Row 0 in the four lists stands for MUTING1 - MUTING2, 1 sec, 1 min and 1 min.
    for (int kind = 0; kind < ComboKinds; ++kind)
        setComboIndex(type, static_cast<ComboKind>(kind), 0);
}

QComboBox *MutingSettingWidget::combo(int type, ComboKind kind) const
{
    // Only the type is checked, so kind must be one of the four real kinds and not ComboKinds.
    return isValidType(type) ? m_protections[type].combos[kind] : nullptr;
}

void MutingSettingWidget::setComboIndex(int type, ComboKind kind, int index)
{
    ComboRowValue::set(combo(type, kind), index);
}

QList<QComboBox *> MutingSettingWidget::allCombos() const
{
    // Ordered by protection, then by kind: entry 5 is the interval list of type 1.
    QList<QComboBox *> combos;
    for (const Protection &p : m_protections) {
        for (QComboBox *box : p.combos)
            combos.append(box);
    }
    return combos;
}

void MutingSettingWidget::setInputSequence(ProtectionType type, int index)
{
    setComboIndex(type, InputSequence, index);
}

void MutingSettingWidget::setInputInterval(ProtectionType type, int index)
{
    setComboIndex(type, InputInterval, index);
}

void MutingSettingWidget::setMutingPeriod(ProtectionType type, int index)
{
    setComboIndex(type, MutingPeriod, index);
}

void MutingSettingWidget::setOverridePeriod(ProtectionType type, int index)
{
    setComboIndex(type, OverridePeriod, index);
}

void MutingSettingWidget::setComboBlockSignals(bool blocked)
{
    // A blocked list emits no index change, so the four index signals stay silent until a call
    // with false.
    for (QComboBox *box : allCombos())
        box->blockSignals(blocked);
}

void MutingSettingWidget::changeEvent(QEvent *event)
{
    ProtectionGroupsPage::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    {
        // Lives only for this inner block, around the refill that would otherwise reset every list
        // to row 0.
        const ComboIndexKeeper keeper(allCombos());
        retranslate();
    }
    // Comes last, since retranslate has just given disabled groups the enabled title too.
    retitleGroups();
}
