/*
 * Builds a row of checkable buttons joined by arrows, one for each wizard step, and controls which
 * steps can be entered. The buttons share an exclusive group, so checking one unchecks the one
 * before. Each toggle runs a switchTo method, which may adjust other steps, and then a relay
 * signal for the outside. Callers can correct the result with the enabling setters, and
 * m_confirmLocked remembers that confirm was switched off through them or disableLaterSteps. The
 * first and last buttons change their text with the sensor's connection.
 */
#include "arrowprocesswidget.h"

#include "safetysensor.h"
#include "wizardresources.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace {

const char *const PlainStyle = "QPushButton{background-color: none;}";
const char *const DirtyStyle = "QPushButton{background-color: yellow;}";

} // namespace

ArrowProcessWidget::ArrowProcessWidget(QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    // Comes before the first addArrow, which loads its picture from the Qt resources.
    initWizardResources();
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The order of these calls is the order of the steps from left to right.
    m_read = addStep("readFromSensorButton", 170, true, &ArrowProcessWidget::switchToReadFromSensor,
                     &ArrowProcessWidget::readFromSensorToggled);
    m_general = addStep("generalButton", 80, true, &ArrowProcessWidget::switchToGeneral,
                        &ArrowProcessWidget::generalToggled);
    m_function = addStep("functionButton", 80, true, &ArrowProcessWidget::switchToFunction,
                         &ArrowProcessWidget::functionToggled);
    m_area = addStep("editionButton", 80, true, &ArrowProcessWidget::switchToEdition,
                     &ArrowProcessWidget::editionToggled);
    m_detailed = addStep("detailedButton", 150, false, &ArrowProcessWidget::switchToDetailed,
                         &ArrowProcessWidget::detailedToggled);
    m_confirm = addStep("confirmButton", 80, true, &ArrowProcessWidget::switchToConfirm,
                        &ArrowProcessWidget::confirmToggled);
    m_transmit = addStep("transmitButton", 150, true, &ArrowProcessWidget::switchToTransmit,
                         &ArrowProcessWidget::transmitToggled);
    row->addItem(new QSpacerItem(99, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    retranslate();

    // Emits toggled, so switchToGeneral runs and switches off area, detailed, confirm and
    // transmit. That leaves read, general and function enabled at the start.
    m_general->setChecked(true);
    m_transmit->setEnabled(false);
}

// Appends one step to the row, with an arrow before it unless it is the first. The constructor
// must have set the QHBoxLayout already, since this method and addArrow cast to it.
QPushButton *ArrowProcessWidget::addStep(const char *name, int minimumWidth, bool pointSize9,
                                         Reaction reaction, Relay relay)
{
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    if (!m_group->buttons().isEmpty())
        addArrow();
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(minimumWidth);
    QFont font = button->font();
    if (pointSize9)
        font.setPointSize(9);
    font.setBold(true);
    button->setFont(font);
    button->setCheckable(true);
    button->setFlat(false);
    button->setAutoDefault(false);
    button->setDefault(false);
    layout->addWidget(button);
    m_group->addButton(button);
    m_group->setExclusive(true);
    // The bar's reaction first, then the relay.
    connect(button, &QPushButton::toggled, this, reaction);
    // Slots run in the order they were connected, so a listener on the relay finds the reaction's
    // result and can still change it.
    connect(button, &QPushButton::toggled, this, relay);
    return button;
}

void ArrowProcessWidget::addArrow()
{
    auto *arrow = new QLabel(this);
    arrow->setPixmap(QPixmap(QStringLiteral(":/icons/right")));
    static_cast<QHBoxLayout *>(layout())->addWidget(arrow);
}

void ArrowProcessWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_general->setText(tr("General"));
    m_function->setText(tr("Function"));
    m_area->setText(tr("Area"));
    m_detailed->setText(tr("Detailed Function"));
    m_confirm->setText(tr("Confirm"));
    // Takes no account of the sensor; changeEvent therefore calls showTexts afterwards to put the
    // right pair back.
    showUnconnectedTexts();
}

void ArrowProcessWidget::showTexts()
{
    if (m_sensor && m_sensor->isConnected())
        showConnectedTexts();
    else
        showUnconnectedTexts();
}

void ArrowProcessWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        showTexts();
    }
    QWidget::changeEvent(event);
}

void ArrowProcessWidget::showConnectedTexts()
{
    m_read->setText(tr("Read from sensor"));
    m_transmit->setText(tr("Transmit to sensor"));
}

void ArrowProcessWidget::showUnconnectedTexts()
{
    m_read->setText(tr("Load from FoE file"));
    m_transmit->setText(tr("Save to FoE file"));
}

void ArrowProcessWidget::setReadFromSensorEnabled(bool enabled)
{
    m_read->setEnabled(enabled);
}

void ArrowProcessWidget::setAreaEnabled(bool enabled)
{
    m_area->setEnabled(enabled);
}

void ArrowProcessWidget::setDetailedEnabled(bool enabled)
{
    m_detailed->setEnabled(enabled);
}

void ArrowProcessWidget::setTransmitEnabled(bool enabled)
{
    m_transmit->setEnabled(enabled);
}

void ArrowProcessWidget::setConfirmEnabled(bool enabled)
{
    m_confirm->setEnabled(enabled);
    // While this is set, switchToDetailed leaves confirm off. After setConfirmEnabled(false),
    // choosing Detailed does not enable confirm; after setConfirmEnabled(true) it does again.
    m_confirmLocked = !enabled;
}

void ArrowProcessWidget::setChecked(QPushButton *button, bool checked, bool blockSignals)
{
    // Blocks only this button, so neither its reaction nor its relay runs; the button that loses
    // the check still emits toggled(false). A null pointer makes the blocker do nothing.
    const QSignalBlocker blocker(blockSignals ? button : nullptr);
    // In an exclusive group the checked button cannot be unchecked directly, so false has no
    // effect on it; check another step instead.
    button->setChecked(checked);
}

void ArrowProcessWidget::setGeneralChecked(bool checked, bool blockSignals)
{
    setChecked(m_general, checked, blockSignals);
}

void ArrowProcessWidget::setFunctionChecked(bool checked, bool blockSignals)
{
    setChecked(m_function, checked, blockSignals);
}

void ArrowProcessWidget::setAreaChecked(bool checked, bool blockSignals)
{
    setChecked(m_area, checked, blockSignals);
}

void ArrowProcessWidget::setDetailedChecked(bool checked, bool blockSignals)
{
    setChecked(m_detailed, checked, blockSignals);
}

void ArrowProcessWidget::setConfirmChecked(bool checked, bool blockSignals)
{
    setChecked(m_confirm, checked, blockSignals);
}

bool ArrowProcessWidget::isGeneralChecked() const
{
    return m_general->isChecked();
}

bool ArrowProcessWidget::isFunctionChecked() const
{
    return m_function->isChecked();
}

bool ArrowProcessWidget::isAreaChecked() const
{
    return m_area->isChecked();
}

bool ArrowProcessWidget::isDetailedChecked() const
{
    return m_detailed->isChecked();
}

bool ArrowProcessWidget::isConfirmChecked() const
{
    return m_confirm->isChecked();
}

bool ArrowProcessWidget::isTransmitChecked() const
{
    return m_transmit->isChecked();
}

void ArrowProcessWidget::disableLaterSteps()
{
    m_area->setEnabled(false);
    m_detailed->setEnabled(false);
    m_confirm->setEnabled(false);
    m_transmit->setEnabled(false);
    // Also locks confirm, unlike switchToGeneral, which disables the same four buttons without the
    // lock.
    m_confirmLocked = true;
}

// Empty because addStep needs a reaction for every step and this one changes no other button.
void ArrowProcessWidget::switchToReadFromSensor(bool) {}

void ArrowProcessWidget::switchToGeneral(bool toggled)
{
    // toggled(false) arrives when another step is checked; that step's own reaction then applies.
    if (!toggled)
        return;
    m_area->setEnabled(false);
    m_detailed->setEnabled(false);
    m_confirm->setEnabled(false);
    m_transmit->setEnabled(false);
}

void ArrowProcessWidget::switchToFunction(bool toggled)
{
    if (!toggled)
        return;
    // Opening the step removes the yellow mark that setFunctionDirty may have set.
    setPlainFunction();
    m_transmit->setEnabled(false);
}

void ArrowProcessWidget::switchToEdition(bool toggled)
{
    if (toggled)
        m_transmit->setEnabled(false);
}

void ArrowProcessWidget::switchToDetailed(bool toggled)
{
    if (!toggled || m_confirmLocked)
        return;
    m_confirm->setEnabled(true);
    m_transmit->setEnabled(false);
}

void ArrowProcessWidget::switchToConfirm(bool) {}

void ArrowProcessWidget::switchToTransmit(bool) {}

void ArrowProcessWidget::setPlainFunction()
{
    m_function->setStyleSheet(QLatin1String(PlainStyle));
}

void ArrowProcessWidget::setFunctionDirty(bool dirty)
{
    // The mark appears only while another step is open: dirty with Function checked stays plain,
    // dirty with General checked turns yellow.
    if (m_function->isChecked() || !dirty)
        setPlainFunction();
    else
        m_function->setStyleSheet(QLatin1String(DirtyStyle));
}

void ArrowProcessWidget::setSensor(SafetySensor *sensor)
{
    // Only stores the pointer; the button texts follow at the next showTexts.
    m_sensor = sensor;
}
