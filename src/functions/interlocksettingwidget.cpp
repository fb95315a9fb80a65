/*
 * Builds one titled group box per protection and turns the edits made in it into signals that
 * carry the protection. The constructor creates the widgets and fills their texts before it
 * connects the delay lists, while the start/restart editors come later, when initStartRestartModel
 * receives their descriptor. That descriptor is stored, because the restart labels take their text
 * from it and not from tr(). A language change refills the fixed texts first, then the titles, and
 * last the labels and editors that depend on the descriptor.
 */
#include "interlocksettingwidget.h"

#include "comboindexkeeper.h"
#include "comborowvalue.h"
#include "descriptoreditor.h"
#include "descriptorkeys.h"
#include "formhelpers.h"
#include "valuehelpers.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>

using namespace FormHelpers;

InterlockSettingWidget::InterlockSettingWidget(QWidget *parent) : ProtectionGroupsPage(parent)
{
    buildForm();

    for (int type = 0; type < GroupCount; ++type) {
        const auto protection = static_cast<ProtectionType>(type);
        // Connected after buildForm, whose filling of the lists moves each index from -1 to 0;
        // that first move is therefore not announced as delayChanged.
        connect(m_protections[type].delay, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, protection](int index) { emit delayChanged(protection, index); });
    }
    // The title follows the page's own signal, so whatever emits interlockEnabled also updates the
    // state text in the title.
    connect(this, &InterlockSettingWidget::interlockEnabled, this,
            [this](ProtectionType type, bool enabled) { retitleGroup(type, enabled); });
    connect(this, &InterlockSettingWidget::languageChanged, this,
            &InterlockSettingWidget::relabelRestart);
}

void InterlockSettingWidget::buildForm()
{
    QWidget *contents = createScrollContents();
    auto *form = new QFormLayout(contents);
    std::array<QGroupBox *, GroupCount> groups{};

    for (int type = 0; type < GroupCount; ++type) {
        const QString n = QString::number(type + 1);
        Protection &p = m_protections[type];
        p.group = new QGroupBox(contents);
        p.group->setObjectName(QStringLiteral("groupInterlock") + n);
        setWeight(p.group, QFont::Bold);
        auto *grid = new QGridLayout(p.group);
        // Only types 0 and 1, shown as protections 1 and 2, get the signal row. For the others
        // signalLabel and hardwareInput stay null, which retranslate checks.
        if (type < 2) {
            QWidget *signalRow = rowWidget(QStringLiteral("signalWidget") + n, p.group);
            p.signalLabel = plainLabel(QString(), signalRow);
            p.hardwareInput = createHardwareInput(type, signalRow);
            signalRow->layout()->addWidget(p.signalLabel);
            signalRow->layout()->addWidget(p.hardwareInput);
            grid->addWidget(signalRow, 0, 0);
        }
        p.restartRow = rowWidget(QStringLiteral("restartWidget") + n, p.group);
        p.restartLabel = plainLabel(QStringLiteral("restartLabel") + n, p.restartRow);
        p.restartRow->layout()->addWidget(p.restartLabel);
        grid->addWidget(p.restartRow, 1, 0);
        QWidget *delayRow = rowWidget(QStringLiteral("delayWidget") + n, p.group);
        p.delayLabel = plainLabel(QString(), delayRow);
        p.delay = new QComboBox(delayRow);
        p.delay->setObjectName(QStringLiteral("delay") + n);
        setWeight(p.delay, QFont::Normal);
        delayRow->layout()->addWidget(p.delayLabel);
        delayRow->layout()->addWidget(p.delay);
        grid->addWidget(delayRow, 2, 0);
        groups[type] = p.group;
    }
    adoptGroups(groups, form);

    retranslate();
    // retranslate leaves the group titles alone, so they get their first text here, in the form
    // for an enabled group.
    for (int type = 0; type < GroupCount; ++type)
        m_protections[type].group->setTitle(groupTitle(type, true));
}

void InterlockSettingWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    for (Protection &p : m_protections) {
        if (p.signalLabel)
            p.signalLabel->setText(tr("Reset/RES_REQ signal"));
        if (p.hardwareInput)
            p.hardwareInput->setText(tr("Use hardware IO"));
        // This text belongs to the descriptor; relabelRestart puts it back once setLanguage runs.
        p.restartLabel->clear();
        p.delayLabel->setText(tr("Delay"));
        // Clearing and refilling leaves the list at row 0, so a caller that must keep the
        // selection has to save it around this call. Row and delay differ by one: row 2 is 3 sec.
        p.delay->clear();
        p.delay->addItems(
            {tr("1 sec"), tr("2 sec"), tr("3 sec"), tr("4 sec"), tr("5 sec"), tr("6 sec")});
    }
}

QString InterlockSettingWidget::groupTitle(int type, bool enabled) const
{
    return tr("Protection") + QStringLiteral(" %1 - ").arg(type + 1) + tr("Interlock settings")
           + stateText(enabled);
}

void InterlockSettingWidget::announceGroupEnabled(ProtectionType type, bool checked)
{
    emit interlockEnabled(type, checked);
}

void InterlockSettingWidget::announceHardwareInput(ProtectionType type, bool checked)
{
    emit hardwareInputChanged(type, checked);
}

void InterlockSettingWidget::resetHiddenGroup(int type)
{
    const auto protection = static_cast<ProtectionType>(type);
    setStartRestartMode(protection, 0);
    setDelay(protection, 0);
}

QComboBox *InterlockSettingWidget::delayComboBox(ProtectionType type) const
{
    return isValidType(type) ? m_protections[type].delay : nullptr;
}

WidgetManager *InterlockSettingWidget::restartManager(ProtectionType type) const
{
    return isValidType(type) ? m_protections[type].manager.data() : nullptr;
}

void InterlockSettingWidget::initStartRestartModel(const QJsonObject &param)
{
    m_restartDescriptor = param;
    const QString kind = descriptorWidgetKind(param);
    for (int type = 0; type < GroupCount; ++type) {
        Protection &p = m_protections[type];
        // A repeated call replaces the editor: the delete also ends the old connection and clears
        // the QPointer. On the first call the pointer is null and nothing happens.
        delete p.manager.data();
        p.manager = createWidgetManager(kind, this, nullptr);
        if (!p.manager)
            continue;
        p.restartRow->layout()->addWidget(p.manager->widget());
        const QString language = shownDescriptorLanguage();
        p.manager->setLanguage(language);
        p.manager->initialize(param, jsonDefaultValueOrZero(param));
        p.restartLabel->setText(localizedJsonText(param, DescriptorKeys::Title, language));
        const auto protection = static_cast<ProtectionType>(type);
        // Connected after initialize, so setting the starting value is not reported as
        // restartChanged.
        connect(p.manager, &WidgetManager::localValueChanged, this,
                [this, protection](const QVariant &value) {
                    emit restartChanged(protection, value.toInt());
                });
        updateStartRestartModel(protection, param);
    }
}

void InterlockSettingWidget::updateStartRestartModel(ProtectionType type, const QJsonObject &param)
{
    WidgetManager *manager = restartManager(type);
    const QJsonValue values = param.value(DescriptorKeys::Values);
    // Nothing changes for a type out of range, a missing editor, an empty descriptor or one whose
    // values are not an array.
    if (!manager || param.isEmpty() || !values.isArray())
        return;
    refillKeepingValue(manager, values.toArray(), jsonDefaultValueOrZero(param));
}

void InterlockSettingWidget::relabelRestart(const QString &language)
{
    for (Protection &p : m_protections) {
        if (p.manager)
            p.restartLabel->setText(
                localizedJsonText(m_restartDescriptor, DescriptorKeys::Title, language));
    }
}

void InterlockSettingWidget::setGroupBlockChecked(ProtectionType type, bool checked)
{
    QGroupBox *box = group(type);
    if (!box)
        return;
    // The box stays silent while its check mark changes, so its toggled signal reaches no
    // listener; the blocker restores the earlier blocking state on return.
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

void InterlockSettingWidget::setStartRestartMode(ProtectionType type, int value)
{
    if (WidgetManager *manager = restartManager(type))
        manager->setLocalValue(value);
}

void InterlockSettingWidget::setDelay(ProtectionType type, int index)
{
    ComboRowValue::set(delayComboBox(type), index);
}

void InterlockSettingWidget::setDelayBlockSignals(bool blocked)
{
    for (Protection &p : m_protections)
        p.delay->blockSignals(blocked);
}

void InterlockSettingWidget::setLanguage(const QString &language)
{
    emit languageChanged(language);
    for (Protection &p : m_protections) {
        if (p.manager)
            p.manager->setLanguage(language);
    }
}

void InterlockSettingWidget::changeEvent(QEvent *event)
{
    ProtectionGroupsPage::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    {
        QList<QComboBox *> delays;
        for (Protection &p : m_protections)
            delays.append(p.delay);
        // retranslate on its own would leave every delay at row 0. The inner block limits the
        // keeper's life to the refill, so it is gone before the titles and editors change.
        const ComboIndexKeeper keeper(delays);
        retranslate();
    }
    retitleGroups();
    // Has to follow retranslate, which emptied the restart labels. The language comes from the
    // default locale, not from the event.
    setLanguage(descriptorLanguage(QLocale()));
}
