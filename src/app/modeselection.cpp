/*
 * Puts the three mode buttons into one exclusive group and passes each button's toggled signal on
 * as the widget's own signal. A switch from one button to another therefore emits two signals:
 * false for the button left and true for the one chosen. The setters with a silent argument go
 * through one helper that can block the changed button's signals.
 */
#include "modeselection.h"

#include "ui_modeselection.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSignalBlocker>

namespace {

void setChecked(QAbstractButton *button, bool checked, bool silent)
{
    // A blocker on a null pointer blocks nothing, so a change that is not silent emits as usual.
    // Only the given button is muted: another button that the group unchecks in turn still emits
    // toggled(false).
    const QSignalBlocker blocker(silent ? button : nullptr);
    button->setChecked(checked);
}

} // namespace

ModeSelection::ModeSelection(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::ModeSelection>()), m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    m_group->addButton(ui->configuration);
    m_group->addButton(ui->monitor);
    m_group->addButton(ui->report);
    connect(ui->configuration, SIGNAL(toggled(bool)), this, SIGNAL(editionToggled(bool)));
    connect(ui->monitor, SIGNAL(toggled(bool)), this, SIGNAL(monitorToggled(bool)));
    connect(ui->report, SIGNAL(toggled(bool)), this, SIGNAL(reportToggled(bool)));
}

ModeSelection::~ModeSelection() = default;

bool ModeSelection::isConfigurationChecked() const
{
    return ui->configuration->isChecked();
}

bool ModeSelection::isMonitorChecked() const
{
    return ui->monitor->isChecked();
}

bool ModeSelection::isReportChecked() const
{
    return ui->report->isChecked();
}

bool ModeSelection::isConfigurationEnabled() const
{
    return ui->configuration->isEnabled();
}

bool ModeSelection::isMonitorEnabled() const
{
    return ui->monitor->isEnabled();
}

bool ModeSelection::isReportEnabled() const
{
    return ui->report->isEnabled();
}

// While the group is exclusive, unchecking its checked button has no effect; check another button
// or call clearChecked() instead.
void ModeSelection::setConfigurationChecked(bool checked, bool silent)
{
    setChecked(ui->configuration, checked, silent);
}

void ModeSelection::setMonitorChecked(bool checked, bool silent)
{
    setChecked(ui->monitor, checked, silent);
}

void ModeSelection::setReportChecked(bool checked, bool silent)
{
    setChecked(ui->report, checked, silent);
}

void ModeSelection::setConfigurationEnabled(bool enabled)
{
    ui->configuration->setEnabled(enabled);
}

void ModeSelection::setMonitorEnabled(bool enabled)
{
    ui->monitor->setEnabled(enabled);
}

void ModeSelection::setReportEnabled(bool enabled)
{
    ui->report->setEnabled(enabled);
}

void ModeSelection::clearChecked()
{
    // The exclusive group keeps one button checked: it lets go for a moment.
    m_group->setExclusive(false);
    for (QAbstractButton *button : m_group->buttons())
        setChecked(button, false, true);
    // Without this a later click would leave the earlier button checked too.
    m_group->setExclusive(true);
}

void ModeSelection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
