/*
 * Ties the switches of the sensing page and two check boxes to the sub-pages for interlock,
 * muting, area sequence and encoder input, and keeps setting buttons, boxes and the open sub-page
 * in step. Child signals arrive through makeConnections; the handlers adjust dependent widgets,
 * set m_changed and often emit pinAssignChanged. That signal is also connected to
 * pinAssignTableChanged, which copies widget states into m_settings and then refreshes the pin and
 * bit tables from it. Most setters and queries just forward to the child widgets, which hold the
 * values. The two stored auxiliary output descriptors let those lists be rebuilt when an interlock
 * or muting state changes.
 */
#include "functionselector.h"

#include "addresslineedit.h"
#include "areasequencesettingwidget.h"
#include "bitinfoinputview.h"
#include "bitinfooutputview.h"
#include "comborowvalue.h"
#include "descriptorkeys.h"
#include "encoderusedareas.h"
#include "functionselectorform.h"
#include "interlocksettingwidget.h"
#include "mutingsettingwidget.h"
#include "pinassignview.h"
#include "sensingsettingwidget.h"
#include "valuehelpers.h"
#include "widgetmanager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>

namespace {

// clearHighlights finds marked entries by comparing their style sheet with this exact text, so an
// entry should be marked through setHighlighted and not with a similar style of its own.
const QString HighlightStyle = QStringLiteral("QCheckBox{background-color: yellow;}");
const QString PlainStyle = QStringLiteral("QCheckBox{background-color: none;}");

// The values are passed to stackedWidget as page indices, so they must follow the order of its
// pages, starting at 0.
enum SubPage : int { SelectPage, InterlockPage, MutingPage, AreaSequencePage, EncoderInputPage };

using Protection = SafetyData::SafetySensorSettings::ProtectionType;
// Limits the protection types handled by writeMapSettings and interlockStartRestartMode to 0 to 4.
constexpr int ShownProtections = 5;

bool isShownProtection(int type)
{
    return type >= 0 && type < ShownProtections;
}

// The "start_restart" element of a descriptor array, or an empty object.
QJsonObject startRestartDescriptor(const QJsonArray &array)
{
    // The first match wins. The name is compared trimmed and in lower case, so " Start_Restart "
    // matches too. An element that is no object converts to an empty one, has an empty name and is
    // passed over.
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        const QString name = object.value(DescriptorKeys::Name).toString().trimmed().toLower();
        if (name == QLatin1String("start_restart"))
            return object;
    }
    return QJsonObject();
}

} // namespace

FunctionSelector::FunctionSelector(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::FunctionSelector>())
{
    m_settings = new SafetyData::SafetySensorSettings(this);
    // A QButtonGroup is exclusive by default: checking one setting button unchecks the others, and
    // the checked one can't be unchecked by itself, neither by a click nor by setChecked(false).
    // Several steps below depend on this; releaseSettingButton is the way around it.
    m_settingButtons = new QButtonGroup(this);

    // Creates the child widgets, so it must run before anything that reaches through m_ui,
    // makeConnections included.
    m_ui->setupUi(this);

    // The casts give the braced list one element type, which the range loop needs. The buttons
    // start locked, and followSwitch unlocks one when its function is switched on.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(m_ui->interlockButton),
                                    static_cast<QAbstractButton *>(m_ui->mutingButton),
                                    static_cast<QAbstractButton *>(m_ui->areaSequenceButton),
                                    static_cast<QAbstractButton *>(m_ui->encoderInputButton)}) {
        m_settingButtons->addButton(button);
        button->setEnabled(false);
    }

    makeConnections();

    m_ui->sensing->setEnabled(true);
    showSubPage(SelectPage);
    m_changed = false;
    m_ui->tabWidget->setCurrentIndex(0);
    m_ui->tabWidget_2->setCurrentIndex(0);
}

// Defined here and not in the class, because std::unique_ptr needs the complete type
// Ui::FunctionSelector to delete it.
FunctionSelector::~FunctionSelector() = default;

// Must run once: a second call would double the connections, and each signal would then be handled
// twice. Where a signal has several slots, Qt calls them in the order they were connected.
void FunctionSelector::makeConnections()
{
    Ui::FunctionSelector &ui = *m_ui;
    connect(ui.sensing, &SensingSettingWidget::interlockCheckChanged, this,
            &FunctionSelector::onInterlockSwitched);
    connect(ui.sensing, &SensingSettingWidget::mutingCheckChanged, this,
            &FunctionSelector::onMutingSwitched);
    connect(ui.sensing, &SensingSettingWidget::referenceCheckChanged, this, [this](bool checked) {
        m_changed = true;
        emit selectorRefMoniEnabled(checked);
        emit pinAssignChanged();
    });
    // pinAssignChanged goes first, so m_settings already holds the new auxiliary outputs when the
    // receivers of auxOutputChanged run.
    const auto auxOutputChange = [this] {
        m_changed = true;
        emit pinAssignChanged();
        emit auxOutputChanged();
    };
    connect(ui.sensing, &SensingSettingWidget::auxOutput1Changed, this, auxOutputChange);
    connect(ui.sensing, &SensingSettingWidget::auxOutput2Changed, this, auxOutputChange);

    const auto protectionChange = [this](Protection type) {
        onProtectionChanged(type);
    };
    // For values that writeMapSettings does not copy, so the tables need no refresh. The lambda
    // takes no parameters and still fits signals that carry some, since Qt drops surplus
    // arguments.
    const auto flagOnly = [this] {
        m_changed = true;
    };
    connect(ui.interlock, &InterlockSettingWidget::interlockEnabled, this, protectionChange);
    connect(ui.interlock, &InterlockSettingWidget::restartChanged, this, flagOnly);
    connect(ui.interlock, &InterlockSettingWidget::delayChanged, this, flagOnly);
    connect(ui.muting, &MutingSettingWidget::mutingEnabled, this, protectionChange);
    connect(ui.muting, &MutingSettingWidget::hardwareInputChanged, this, protectionChange);
    connect(ui.muting, &MutingSettingWidget::inputSequenceChanged, this, flagOnly);
    connect(ui.muting, &MutingSettingWidget::inputIntervalChanged, this, flagOnly);
    connect(ui.muting, &MutingSettingWidget::mutingPeriodChanged, this, flagOnly);
    connect(ui.muting, &MutingSettingWidget::overridePeriodChanged, this, flagOnly);

    connect(ui.encoderInputCheck, &QCheckBox::toggled, this,
            &FunctionSelector::encoderInputSettingChecked);
    connect(ui.areaSequenceCheck, &QCheckBox::toggled, this,
            &FunctionSelector::areaSequenceSettingChecked);
    connect(ui.interlockButton, &QToolButton::toggled, this, &FunctionSelector::switchToInterlock);
    connect(ui.mutingButton, &QToolButton::toggled, this, &FunctionSelector::switchToMuting);
    connect(ui.areaSequenceButton, &QToolButton::toggled, this,
            &FunctionSelector::switchToAreaSequence);
    connect(ui.encoderInputButton, &QToolButton::toggled, this,
            &FunctionSelector::switchToEncoderInput);

    connect(ui.interlock, &InterlockSettingWidget::hardwareInputChanged, this, protectionChange);

    // A braced list needs one common type, so a signal can join this loop only if its signature
    // matches the others.
    for (auto signal : {&EncoderInputSettingWidget::encoderSpeedChanged,
                        &EncoderInputSettingWidget::staticAreaChanged,
                        &EncoderInputSettingWidget::useTypeChanged})
        connect(ui.encoderInput, signal, this, &FunctionSelector::updateEncoderSequence);
    connect(ui.encoderInput, &EncoderInputSettingWidget::hardwareInputChanged, this,
            &FunctionSelector::markChanged);

    connect(ui.sensing, &SensingSettingWidget::actualAreaInpDelayChanged, this,
            &FunctionSelector::setSelectorAreaInputDelay);
    connect(ui.sensing, &SensingSettingWidget::ipAddressChanged, this, [this](const QString &text) {
        emit udpIpAddressChanged(text);
        m_changed = true;
    });
    // Makes a slot that passes an int on through the given signal of this class. The signal
    // pointer is captured by value because the returned lambda outlives this call. The signal goes
    // out before the flag is set, so a receiver that looks at the changed state right then may
    // still find it unset.
    const auto relay = [this](void (FunctionSelector::*signal)(int)) {
        return [this, signal](int value) {
            emit(this->*signal)(value);
            m_changed = true;
        };
    };
    connect(ui.sensing, &SensingSettingWidget::pornNumberChanged, this,
            relay(&FunctionSelector::udpPornNumberChanged));
    connect(ui.sensing, &SensingSettingWidget::intervalChanged, this,
            relay(&FunctionSelector::udpIntervalChanged));
    connect(ui.sensing, &SensingSettingWidget::dataTypeChanged, this,
            relay(&FunctionSelector::dataTypeChanged));
    connect(ui.sensing, &SensingSettingWidget::communicationModeChanged, this,
            relay(&FunctionSelector::communicationModeChanged));

    connect(ui.areaSequence, &AreaSequenceSettingWidget::actualAreaSequenceChanged, this, flagOnly);
    connect(ui.encoderInput, &EncoderInputSettingWidget::encoderSpeedChanged, this, flagOnly);
    connect(ui.encoderInput, &EncoderInputSettingWidget::actualPulse1Changed, this,
            relay(&FunctionSelector::selectorPulse1Changed));
    connect(ui.encoderInput, &EncoderInputSettingWidget::actualPulse2Changed, this,
            relay(&FunctionSelector::selectorPulse2Changed));
    connect(ui.encoderInput, &EncoderInputSettingWidget::actualErrToleranceChanged, this,
            relay(&FunctionSelector::selectorErrToleranceChanged));

    // Connected during construction and therefore ahead of outside receivers: when those run,
    // m_settings and the tables are already up to date.
    connect(this, &FunctionSelector::pinAssignChanged, this,
            &FunctionSelector::pinAssignTableChanged);
}

// The flag is set before the signal, so code reacting to pinAssignChanged already sees the page as
// changed.
void FunctionSelector::markChanged()
{
    m_changed = true;
    emit pinAssignChanged();
}

void FunctionSelector::setSelectorAreaInputDelay(int index)
{
    emit selectorAreaInpDelayChanged(index);
    m_changed = true;
}

// Checking the button emits toggled and so opens its sub-page through the matching switchTo
// method. Unchecking has no effect on the group's currently checked button, as the group is
// exclusive: it ends up locked but still checked, and callers that want it released must call
// releaseSettingButton.
void FunctionSelector::followSwitch(QAbstractButton *button, bool state)
{
    button->setEnabled(state);
    button->setChecked(state);
}

// Unchecks a button even if it is the group's current one, leaving no button checked. Exclusivity
// has to be off while setChecked runs, or the call would be ignored, and on again afterwards, or
// several buttons could be checked together. The toggled(false) sent meanwhile is ignored by the
// switchTo methods.
void FunctionSelector::releaseSettingButton(QAbstractButton *button)
{
    m_settingButtons->setExclusive(false);
    button->setChecked(false);
    m_settingButtons->setExclusive(true);
}

void FunctionSelector::setPlain(QWidget *entry)
{
    entry->setStyleSheet(PlainStyle);
}

void FunctionSelector::setHighlighted(QWidget *entry)
{
    entry->setStyleSheet(HighlightStyle);
}

void FunctionSelector::showSubPage(int index)
{
    m_ui->stackedWidget->setCurrentIndex(index);
}

// Switches between the two steps of the display: index 1 when enabled, index 0 otherwise.
void FunctionSelector::setDetailedFunction(bool enabled)
{
    m_ui->displayStackedWidget->setCurrentIndex(enabled ? 1 : 0);
    // Without a checked setting button no function's sub-page is chosen, so the stack goes back to
    // the selection page. With one, its sub-page stays open across the change of step.
    if (!m_settingButtons->checkedButton())
        showSubPage(SelectPage);
    // Each step opens at its top, not where the other step was scrolled to.
    m_ui->displayScrollArea->verticalScrollBar()->setValue(0);
    m_ui->displayScrollArea->horizontalScrollBar()->setValue(0);
}

void FunctionSelector::switchToInterlock(bool toggled)
{
    // Changing buttons in the group sends toggled twice, false for the old button and true for the
    // new one. Acting on true alone keeps the result independent of which comes first.
    if (!toggled)
        return;
    showSubPage(InterlockPage);
    // Opening a sub-page also takes the highlight off its entry, as in the other switchTo methods.
    setPlain(m_ui->interlockLabel);
}

void FunctionSelector::switchToMuting(bool toggled)
{
    if (!toggled)
        return;
    showSubPage(MutingPage);
    setPlain(m_ui->mutingLabel);
}

void FunctionSelector::switchToAreaSequence(bool toggled)
{
    if (!toggled)
        return;
    // areaSequenceSettingChecked repeats these two calls, because a button that is already checked
    // sends no toggled signal and this method then does not run.
    showSubPage(AreaSequencePage);
    m_ui->areaSequence->resizeTableRows();
    setPlain(m_ui->areaSequenceCheck);
}

void FunctionSelector::switchToEncoderInput(bool toggled)
{
    if (!toggled)
        return;
    showSubPage(EncoderInputPage);
    setPlain(m_ui->encoderInputCheck);
}

// Reaction to the main interlock switch on the sensing page, whether the user or a setter moved
// it.
void FunctionSelector::onInterlockSwitched(bool checked)
{
    followSwitch(m_ui->interlockButton, checked);
    // interlockOutput includes the main switch, so both auxiliary output lists can change here
    // even though no single protection was touched.
    updateAuxiliaryOutput1();
    updateAuxiliaryOutput2();
    m_ui->interlock->setChecked(checked);
    // The page is shown here as well, not just through the button: after switching off, the button
    // may have stayed checked, and checking it again then sends no toggled signal.
    if (checked) {
        showSubPage(InterlockPage);
        setPlain(m_ui->interlockLabel);
    } else {
        showSubPage(SelectPage);
    }
    markChanged();
}

// Reaction to the main muting switch. It works like onInterlockSwitched, but also keeps encoder
// input out while muting is on.
void FunctionSelector::onMutingSwitched(bool checked)
{
    followSwitch(m_ui->mutingButton, checked);
    updateAuxiliaryOutput1();
    updateAuxiliaryOutput2();
    // The box stays locked as long as muting is on and is unlocked when muting goes off.
    m_ui->encoderInputCheck->setEnabled(!checked);
    // Done for both values of checked, so switching muting off clears encoder input too.
    // Unchecking runs encoderInputSettingChecked(false) to its end before the next line, and that
    // may change the open sub-page; the right one is therefore chosen further down.
    if (m_ui->encoderInputCheck->isChecked())
        m_ui->encoderInputCheck->setChecked(false);
    m_ui->muting->setChecked(checked);
    if (checked) {
        showSubPage(MutingPage);
        setPlain(m_ui->mutingLabel);
    } else {
        showSubPage(SelectPage);
    }
    m_changed = true;
    // Sent ahead of pinAssignChanged, so anything the receivers change on this page is included
    // when the tables are refreshed.
    emit selectorMutingEnabled(checked);
    emit pinAssignChanged();
}

QList<int> FunctionSelector::encoderAreas() const
{
    return encoderUsedAreas(m_ui->encoderInput->staticAreas(), m_ui->encoderInput->encoderAreas());
}

// Reaction to the encoder input box. While it is on, the areas used by the encoder patterns decide
// whether an area sequence is possible; while it is off, the number of active areas does. More
// than one area is needed in both cases.
void FunctionSelector::encoderInputSettingChecked(bool state)
{
    Ui::FunctionSelector &ui = *m_ui;
    followSwitch(ui.encoderInputButton, state);
    // Runs after followSwitch on purpose: switching on has checked the encoder button, which
    // unchecks the area sequence button in the group. An active area sequence is then highlighted
    // even if its sub-page was open a moment ago.
    verifyFunctionTypeChange(FunctionType::AreaSequence);
    ui.sensing->setEncoderInput(state);
    // The Sensing page may switch muting off in turn, and muting off
    // switches encoder input off: the nested reaction has then finished the
    // job, and this one must not go on with a state the box no longer has.
    if (ui.encoderInputCheck->isChecked() != state) {
        qWarning("Encoder input and muting exclude each other: muting was switched off, "
                 "and encoder input with it");
        return;
    }
    ui.areaSequence->setEncoderEnabled(state);
    if (state) {
        // Example: static area 2 with bands 2 and 255 gives the list 2, so the area sequence is
        // switched off and locked. With bands 2 and 3 the list is 2, 3 and the sequence stays
        // available.
        const QList<int> areas = encoderAreas();
        const bool several = areas.size() > 1;
        ui.areaSequence->setStaticAreas(areas);
        ui.areaSequenceCheck->setEnabled(several);
        if (!several)
            ui.areaSequenceCheck->setChecked(false);
        showSubPage(EncoderInputPage);
        setPlain(ui.encoderInputCheck);
    } else {
        const bool several = ui.areaSequence->activeAreaCount() > 1;
        ui.areaSequenceCheck->setEnabled(several);
        if (!several)
            ui.areaSequenceCheck->setChecked(false);
        // followSwitch could not uncheck the button if it was the group's current one, so it is
        // released here. If it is not checked, another sub-page is open and is left alone.
        if (ui.encoderInputButton->isChecked()) {
            releaseSettingButton(ui.encoderInputButton);
            showSubPage(SelectPage);
        }
        if (ui.areaSequenceCheck->isChecked())
            ui.areaSequence->setActiveAreaCount(ui.areaSequence->activeAreaCount());
    }
    // Asks the box again, because both branches above may have unchecked it.
    if (ui.areaSequenceCheck->isChecked())
        ui.areaSequence->setSelectAllChecked(false);
    if (!state || !ui.encoderInputCheck->isEnabled())
        setPlain(ui.encoderInputCheck);
    markChanged();
    // Sent last, so m_settings and the tables already reflect the new state when the receivers
    // run.
    emit selectorEncInputEnabled(state);
}

// Reaction to the area sequence box, also when other methods here uncheck it because too few areas
// are left. Both ways end by clearing the highlight.
void FunctionSelector::areaSequenceSettingChecked(bool state)
{
    Ui::FunctionSelector &ui = *m_ui;
    followSwitch(ui.areaSequenceButton, state);
    if (state) {
        showSubPage(AreaSequencePage);
        ui.areaSequence->resizeTableRows();
    } else if (ui.areaSequenceButton->isChecked()) {
        releaseSettingButton(ui.areaSequenceButton);
        showSubPage(SelectPage);
    }
    setPlain(ui.areaSequenceCheck);
    m_changed = true;
    emit selectorAreaSequenceEnabled(state);
    emit pinAssignChanged();
}

// Takes over a new number of active areas. With 0 or 1 there is nothing to sequence, so the
// function is switched off and locked.
void FunctionSelector::setAreaCount(int count)
{
    Ui::FunctionSelector &ui = *m_ui;
    if (count <= 1) {
        // Released before the box is unchecked, so areaSequenceSettingChecked(false) finds the
        // button already free and does not touch the sub-page again.
        if (ui.areaSequenceButton->isChecked()) {
            ui.areaSequenceButton->setEnabled(false);
            releaseSettingButton(ui.areaSequenceButton);
            // The sub-page of a function that is off is not left open.
            showSubPage(SelectPage);
        }
        ui.areaSequenceCheck->setEnabled(false);
        ui.areaSequenceCheck->setChecked(false);
        // While encoder input is on, its own areas decide: with a count of 3 but a single encoder
        // area, the box stays locked.
        setPlain(ui.areaSequenceCheck);
    } else if (!ui.encoderInputCheck->isChecked() && !ui.areaSequenceCheck->isChecked()) {
        ui.areaSequenceCheck->setEnabled(true);
    }
    // Both pages receive the count in either case, 0 and 1 included.
    ui.encoderInput->setActiveAreaCount(count);
    ui.areaSequence->setActiveAreaCount(count);
}

// Runs when an encoder pattern's speed, static area or use type changes, and hands the resulting
// areas to the area sequence page.
void FunctionSelector::updateEncoderSequence()
{
    Ui::FunctionSelector &ui = *m_ui;
    const QList<int> areas = encoderAreas();
    // Must come before setStaticAreas, which replaces the old list. As encoderAreas returns its
    // areas sorted and without repeats, a mere reordering of patterns does not count as a change.
    if (areas != ui.areaSequence->staticAreas())
        verifyFunctionTypeChange(FunctionType::AreaSequence);
    ui.areaSequence->setStaticAreas(areas);
    // With encoder input off the new list is still handed over above, but the box is left to the
    // count of active areas.
    if (ui.encoderInputCheck->isChecked()) {
        const bool several = areas.size() > 1;
        ui.areaSequenceCheck->setEnabled(several);
        if (!several)
            ui.areaSequenceCheck->setChecked(false);
    }
}

// True if the main interlock switch and this protection's own box are both on. withHardwareInput
// adds the hardware input box as a third condition: with the first two on and that one off, the
// result is true for false and false for true.
bool FunctionSelector::interlockOutput(ProtectionType type, bool withHardwareInput) const
{
    return m_ui->sensing->isInterlockChecked() && m_ui->interlock->isInterlockEnabled(type)
           && (!withHardwareInput || m_ui->interlock->isHardwareInputChecked(type));
}

// The muting counterpart of interlockOutput, with the same three conditions.
bool FunctionSelector::mutingOutput(ProtectionType type, bool withHardwareInput) const
{
    return m_ui->sensing->isMutingChecked() && m_ui->muting->isChecked(type)
           && (!withHardwareInput || m_ui->muting->isHWInputChecked(type));
}

// Rebuilds the list for output 1 from the descriptor last stored by initAuxOutput1Model or
// updateAuxOutput1Model. Output 1 depends on Protection1 and output 2 on Protection2, and here the
// hardware input must be on too.
void FunctionSelector::updateAuxiliaryOutput1()
{
    m_ui->sensing->updateAuxOutput1Model(m_auxOutput1Model,
                                         interlockOutput(Protection::Protection1, true),
                                         mutingOutput(Protection::Protection1, true));
}

void FunctionSelector::updateAuxiliaryOutput2()
{
    m_ui->sensing->updateAuxOutput2Model(m_auxOutput2Model,
                                         interlockOutput(Protection::Protection2, true),
                                         mutingOutput(Protection::Protection2, true));
}

// Shared by the interlock and muting pages. Types beyond the first two have no auxiliary output
// list here, so for them just the flag is set and the tables are refreshed.
void FunctionSelector::onProtectionChanged(ProtectionType type)
{
    if (type == Protection::Protection1)
        updateAuxiliaryOutput1();
    else if (type == Protection::Protection2)
        updateAuxiliaryOutput2();
    markChanged();
}

// setProtectionCount gives the interlock and muting pages the same count, so one of them can
// answer for both.
int FunctionSelector::shownProtectionCount() const
{
    return m_ui->interlock->protectionCount();
}

// Both pages get the count first, because the auxiliary outputs and the tables are worked out from
// their state afterwards.
void FunctionSelector::setProtectionCount(int count)
{
    m_ui->interlock->setProtectionCount(count);
    m_ui->muting->setProtectionCount(count);
    updateAuxiliaryOutput1();
    updateAuxiliaryOutput2();
    markChanged();
}

// Leaves m_changed alone. The new count reaches the bit output table through
// pinAssignTableChanged.
void FunctionSelector::setWarningCount(int count)
{
    m_warningCount = count;
    emit pinAssignChanged();
}

// Highlights the named functions that are unlocked and switched on while their sub-page button is
// not checked, which tells the user to look at them again. The flags can be combined, and each is
// tested separately.
void FunctionSelector::verifyFunctionTypeChange(FunctionType::FuncTypes flag)
{
    Ui::FunctionSelector &ui = *m_ui;
    if (flag.testFlag(FunctionType::AreaSequence) && ui.areaSequenceCheck->isEnabled()
        && ui.areaSequenceCheck->isChecked() && !ui.areaSequenceButton->isChecked())
        setHighlighted(ui.areaSequenceCheck);
    if (flag.testFlag(FunctionType::EncoderInput) && ui.encoderInputCheck->isEnabled()
        && ui.encoderInputCheck->isChecked() && !ui.encoderInputButton->isChecked())
        setHighlighted(ui.encoderInputCheck);
}

void FunctionSelector::clearHighlights()
{
    for (QWidget *entry :
         {static_cast<QWidget *>(m_ui->mutingLabel), static_cast<QWidget *>(m_ui->interlockLabel),
          static_cast<QWidget *>(m_ui->areaSequenceCheck),
          static_cast<QWidget *>(m_ui->encoderInputCheck)}) {
        // Entries with another style sheet are not touched.
        if (entry->styleSheet() == HighlightStyle)
            setPlain(entry);
    }
}

void FunctionSelector::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The language change sets no changed flag, since no setting is altered by it.
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(this);
    // QLocale() is the application's default locale, so a new default must be set before the event
    // arrives for the sensing page to get the new language.
    m_ui->sensing->setLanguage(descriptorLanguage(QLocale()));
    // Has the tables filled again after the texts have changed.
    emit pinAssignChanged();
}

// Setters

void FunctionSelector::setMinDetectWidth(int value)
{
    // This setter and those down to setUdpGateway just pass the value on. They do not set
    // m_changed themselves; a signal sent back by the sensing page can.
    m_ui->sensing->setMinDetectWidth(value);
}

void FunctionSelector::setAreaInputDelay(int value)
{
    m_ui->sensing->setInputDelay(value);
}

void FunctionSelector::setUpsideDownConfig(bool state)
{
    m_ui->sensing->setUpsideDownConfig(state);
}

void FunctionSelector::setAuxiliaryOutput1(int index)
{
    m_ui->sensing->setAuxOutput1(index);
}

void FunctionSelector::setAuxiliaryOutput2(int index)
{
    m_ui->sensing->setAuxOutput2(index);
}

void FunctionSelector::setCommunicationMode(int mode)
{
    m_ui->sensing->setCommunicationMode(mode);
}

void FunctionSelector::setDataType(int type)
{
    m_ui->sensing->setDataType(type);
}

void FunctionSelector::setDataInterval(int value)
{
    m_ui->sensing->setDataInterval(value);
}

void FunctionSelector::setPortNumber(int value)
{
    m_ui->sensing->setPortNumber(value);
}

void FunctionSelector::setUdpIpAddress(const QString &text)
{
    m_ui->sensing->setIpAddress(text);
}

void FunctionSelector::setUdpGateway(const QString &text)
{
    m_ui->sensing->setGateway(text);
}

// Sets the main switch; the overload below sets the box of a single protection. If the page
// reports a change, onInterlockSwitched does the dependent work. markChanged follows regardless,
// so the tables are refreshed even if the value was the same.
void FunctionSelector::setInterlockChecked(bool value, bool isBlocked)
{
    m_ui->sensing->setInterlockChecked(value, isBlocked);
    markChanged();
}

void FunctionSelector::setInterlockChecked(ProtectionType type, bool value)
{
    m_ui->interlock->setChecked(type, value);
    markChanged();
}

void FunctionSelector::changeInterlock1Enabled(bool value)
{
    markChanged();
    emit selectorInterlock1Enabled(value);
    m_ui->interlock->setChecked(Protection::Protection1, value);
    // Comes after setChecked because interlockOutput reads the box that was just set.
    updateAuxiliaryOutput1();
}

void FunctionSelector::changeInterlock2Enabled(bool value)
{
    markChanged();
    emit selectorInterlock2Enabled(value);
    m_ui->interlock->setChecked(Protection::Protection2, value);
    updateAuxiliaryOutput2();
}

void FunctionSelector::setStartRestartMode(ProtectionType type, int value)
{
    m_ui->interlock->setStartRestartMode(type, value);
}

void FunctionSelector::setInterlockDelay(ProtectionType type, int value)
{
    m_ui->interlock->setDelay(type, value);
}

void FunctionSelector::setInterlockHWChecked(const QList<bool> &checks)
{
    // Takes the list as a whole or not at all: with a single entry nothing changes. Entries after
    // the second are ignored. The order is that of interlockHardwareInputs.
    if (checks.size() < 2)
        return;
    m_ui->interlock->setHWInputCheck(Protection::Protection1, checks.at(0));
    m_ui->interlock->setHWInputCheck(Protection::Protection2, checks.at(1));
}

void FunctionSelector::setReferenceMonitorChecked(bool value)
{
    m_ui->sensing->setReferenceMonitorChecked(value);
    // Sent even if the value was already set, so receivers must cope with a repeated value.
    emit selectorRefMoniEnabled(value);
}

// Sets the main muting switch. Through onMutingSwitched a real change also clears encoder input,
// so a caller that wants encoder input on must set it after this.
void FunctionSelector::setMutingChecked(bool value, bool isBlocked)
{
    m_ui->sensing->setMutingChecked(value, isBlocked);
    markChanged();
}

void FunctionSelector::setEachMutingChecked(ProtectionType type, bool value)
{
    m_ui->muting->setChecked(type, value);
    markChanged();
}

void FunctionSelector::changeMuting1Enabled(bool value)
{
    markChanged();
    emit selectorMut1Enabled(value);
    m_ui->muting->setChecked(Protection::Protection1, value);
    // Comes after setChecked because mutingOutput reads the box that was just set.
    updateAuxiliaryOutput1();
}

void FunctionSelector::changeMuting2Enabled(bool value)
{
    markChanged();
    emit selectorMut2Enabled(value);
    m_ui->muting->setChecked(Protection::Protection2, value);
    updateAuxiliaryOutput2();
}

void FunctionSelector::setMutingInputSequence(ProtectionType type, int value)
{
    m_ui->muting->setInputSequence(type, value);
}

void FunctionSelector::setMutingInputInterval(ProtectionType type, int value)
{
    m_ui->muting->setInputInterval(type, value);
}

void FunctionSelector::setMaximumMutingPeriod(ProtectionType type, int value)
{
    m_ui->muting->setMutingPeriod(type, value);
}

void FunctionSelector::setMaximumOverridePeriod(ProtectionType type, int value)
{
    m_ui->muting->setOverridePeriod(type, value);
}

void FunctionSelector::setMutingHWChecked(const QList<bool> &checks)
{
    // The same rule as in setInterlockHWChecked: fewer than two entries leave both boxes as they
    // are.
    if (checks.size() < 2)
        return;
    m_ui->muting->setHWInputCheck(Protection::Protection1, checks.at(0));
    m_ui->muting->setHWInputCheck(Protection::Protection2, checks.at(1));
}

void FunctionSelector::setEncoderInputSetting(EncoderInputSetting *encoder)
{
    // A null setting leaves the page unchanged. The setting's own enabled state is not applied
    // here; that is the job of setEncoderInputChecked.
    if (!encoder)
        return;
    EncoderInputSettingWidget *page = m_ui->encoderInput;
    page->setHWInputChecked(encoder->hardwareInputUsed());
    page->setEncoderPulses(encoder->encoderPulse());
    page->setErrorTolerance(encoder->errorTolerance());
    page->setEncoderPatternSetting(encoder->patterns());
}

void FunctionSelector::setEncoderInputChecked(bool value)
{
    // Unlocked before it is checked, since a box that is on but locked could not be switched off
    // by the user. With false, the lock stays as it is.
    if (value && !m_ui->encoderInputCheck->isEnabled())
        m_ui->encoderInputCheck->setEnabled(true);
    m_ui->encoderInputCheck->setChecked(value);
}

void FunctionSelector::setAreaSequenceChecked(bool value)
{
    // Unlocks the box as setEncoderInputChecked does, without looking at the number of areas. A
    // later setAreaCount with 0 or 1 switches it off again, so set the count first.
    if (value && !m_ui->areaSequenceCheck->isEnabled())
        m_ui->areaSequenceCheck->setEnabled(true);
    m_ui->areaSequenceCheck->setChecked(value);
}

void FunctionSelector::setAreaSequenceSetting(const QVector<AreaSequenceDestination> &value)
{
    m_ui->areaSequence->setAreaSequence(value);
}

void FunctionSelector::setComments(const QStringList &comments)
{
    m_ui->encoderInput->setComments(comments);
}

// Descriptors

void FunctionSelector::initMinDetectWidthModel(const QJsonObject &param)
{
    m_ui->sensing->initMinDetectWidthModel(param);
}

void FunctionSelector::updateMinDetectWidthModel(const QJsonObject &param)
{
    m_ui->sensing->updateMinDetectWidthModel(param);
}

void FunctionSelector::initAuxOutput1Model(const QJsonObject &param)
{
    // The hardware input is not required here, unlike in updateAuxiliaryOutput1, which runs on
    // later changes.
    m_ui->sensing->initAuxOutput1Model(param, interlockOutput(Protection::Protection1, false),
                                       mutingOutput(Protection::Protection1, false));
    // Kept so that updateAuxiliaryOutput1 can rebuild the list without the caller passing the
    // descriptor again.
    m_auxOutput1Model = param;
}

void FunctionSelector::updateAuxOutput1Model(const QJsonObject &param)
{
    m_ui->sensing->updateAuxOutput1Model(param, interlockOutput(Protection::Protection1, false),
                                         mutingOutput(Protection::Protection1, false));
    // Replaces the stored descriptor, so later rebuilds use the new one and not that of the first
    // call.
    m_auxOutput1Model = param;
}

void FunctionSelector::initAuxOutput2Model(const QJsonObject &param)
{
    m_ui->sensing->initAuxOutput2Model(param, interlockOutput(Protection::Protection2, false),
                                       mutingOutput(Protection::Protection2, false));
    // Kept for updateAuxiliaryOutput2, in the same way as the descriptor of output 1.
    m_auxOutput2Model = param;
}

void FunctionSelector::updateAuxOutput2Model(const QJsonObject &param)
{
    m_ui->sensing->updateAuxOutput2Model(param, interlockOutput(Protection::Protection2, false),
                                         mutingOutput(Protection::Protection2, false));
    m_auxOutput2Model = param;
}

void FunctionSelector::initEncoderInputModel(const QJsonArray &array)
{
    m_ui->encoderInput->setEncoderInputDescriptors(array);
}

void FunctionSelector::updateIndependentCheckModel(const QJsonObject &param)
{
    m_ui->encoderInput->updateIndependentCheckDescriptor(param);
}

// Unlike startRestartDescriptor, this does not stop at the first match: each matching element is
// applied in array order. An array without one leaves the interlock page as it is.
void FunctionSelector::initInterlockModel(const QJsonArray &array)
{
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        const QString name = object.value(DescriptorKeys::Name).toString().trimmed().toLower();
        if (name == QLatin1String("start_restart"))
            m_ui->interlock->initStartRestartModel(object);
    }
}

void FunctionSelector::updateInterlock1Model(const QJsonArray &array)
{
    // A protection's own start/restart block is looked up but not applied:
    // every editor keeps the choices of the "interlock" block.
    const QJsonObject descriptor = startRestartDescriptor(array);
    Q_UNUSED(descriptor)
}

void FunctionSelector::updateInterlock2Model(const QJsonArray &array)
{
    const QJsonObject descriptor = startRestartDescriptor(array);
    Q_UNUSED(descriptor)
}

void FunctionSelector::updateInputEModel(const QJsonObject &param)
{
    // The page has no editor for the encoder's input E.
    Q_UNUSED(param)
}

// Queries

int FunctionSelector::minDetectWidth() const
{
    return m_ui->sensing->minDetectWidth();
}

int FunctionSelector::areaInputDelay() const
{
    return m_ui->sensing->inputDelay();
}

int FunctionSelector::auxiliaryOutput1() const
{
    return m_ui->sensing->auxOutput1();
}

int FunctionSelector::auxiliaryOutput2() const
{
    return m_ui->sensing->auxOutput2();
}

bool FunctionSelector::hasMinDetectWidthEditor() const
{
    return m_ui->sensing->hasMinDetectWidthEditor();
}

bool FunctionSelector::hasAuxiliaryOutput1Editor() const
{
    return m_ui->sensing->hasAuxOutput1Editor();
}

bool FunctionSelector::hasAuxiliaryOutput2Editor() const
{
    return m_ui->sensing->hasAuxOutput2Editor();
}

// Protection1 comes first, the order setInterlockHWChecked expects. These are the bare boxes,
// whether or not the interlock itself is on.
QList<bool> FunctionSelector::interlockHardwareInputs() const
{
    return {m_ui->interlock->isHardwareInputChecked(Protection::Protection1),
            m_ui->interlock->isHardwareInputChecked(Protection::Protection2)};
}

QList<bool> FunctionSelector::mutingHardwareInputs() const
{
    return {m_ui->muting->isHWInputChecked(Protection::Protection1),
            m_ui->muting->isHWInputChecked(Protection::Protection2)};
}

int FunctionSelector::udpModeId() const
{
    return m_ui->sensing->communicationMode();
}

int FunctionSelector::udpDataType() const
{
    return m_ui->sensing->dataType();
}

int FunctionSelector::udpInterval() const
{
    return m_ui->sensing->dataInterval();
}

int FunctionSelector::udpPortNumber() const
{
    return m_ui->sensing->portNumber();
}

QString FunctionSelector::udpIpAddress() const
{
    return m_ui->sensing->ipAddress();
}

bool FunctionSelector::isUpsideDownChecked() const
{
    return m_ui->sensing->isUpsideDownConfig();
}

bool FunctionSelector::isInterlockChecked() const
{
    return m_ui->sensing->isInterlockChecked();
}

// Reports the protection's own box alone. It can be true while the main switch is off;
// interlockOutput combines the two.
bool FunctionSelector::isInterlockEnabled(ProtectionType type) const
{
    return m_ui->interlock->isInterlockEnabled(type);
}

// Returns 0 for a type outside 0 to 4 and also when there is no editor, so a caller that must tell
// this from a real 0 should ask hasStartRestartEditor first.
int FunctionSelector::interlockStartRestartMode(ProtectionType type) const
{
    if (!isShownProtection(type))
        return 0;
    const WidgetManager *manager = m_ui->interlock->restartManager(type);
    return manager ? manager->localValue().toInt() : 0;
}

bool FunctionSelector::hasStartRestartEditor(ProtectionType type) const
{
    return m_ui->interlock->restartManager(type) != nullptr;
}

int FunctionSelector::interlockDelay(ProtectionType type) const
{
    return ComboRowValue::get(m_ui->interlock->delayComboBox(type));
}

bool FunctionSelector::isReferenceMonitorChecked() const
{
    return m_ui->sensing->isReferenceMonitorChecked();
}

bool FunctionSelector::isMutingChecked() const
{
    return m_ui->sensing->isMutingChecked();
}

// The protection's own box, without the main muting switch, as in isInterlockEnabled.
bool FunctionSelector::isMutingEnabled(ProtectionType type) const
{
    return m_ui->muting->isChecked(type);
}

int FunctionSelector::mutingInputSequence(ProtectionType type) const
{
    return ComboRowValue::get(m_ui->muting->inputSequenceBox(type));
}

int FunctionSelector::mutingInputInterval(ProtectionType type) const
{
    return ComboRowValue::get(m_ui->muting->inputIntervalBox(type));
}

int FunctionSelector::maximumMutingPeriod(ProtectionType type) const
{
    return ComboRowValue::get(m_ui->muting->mutingPeriodBox(type));
}

int FunctionSelector::maximumOverridePeriod(ProtectionType type) const
{
    return ComboRowValue::get(m_ui->muting->overridePeriodBox(type));
}

bool FunctionSelector::isAreaSequenceChecked() const
{
    return m_ui->areaSequenceCheck->isChecked();
}

QVector<AreaSequenceDestination> FunctionSelector::areaSequenceDestinations() const
{
    return m_ui->areaSequence->actualAreaSequence();
}

bool FunctionSelector::isEncoderInputChecked() const
{
    return m_ui->encoderInputCheck->isChecked();
}

QList<int> FunctionSelector::encoderPulses() const
{
    return m_ui->encoderInput->encoderPulses();
}

int FunctionSelector::errorTolerance() const
{
    return m_ui->encoderInput->errorTolerance();
}

bool FunctionSelector::isEncoderHardwareInputChecked() const
{
    return m_ui->encoderInput->isHardwareInputChecked();
}

QVector<EncoderPatternSetting> FunctionSelector::encoderPatterns() const
{
    return m_ui->encoderInput->encoderPatternSettings();
}

bool FunctionSelector::isAreaSequenceComplete() const
{
    return m_ui->areaSequence->isAreaSequenceComplete();
}

EncoderInputSettingWidget::SpeedRangeErrors FunctionSelector::encoderSpeedRangeError() const
{
    return m_ui->encoderInput->speedRangeErrors();
}

bool FunctionSelector::hasDuplicateEncoderArea() const
{
    return m_ui->encoderInput->hasDuplicateArea();
}

bool FunctionSelector::hasEncoderPattern() const
{
    return m_ui->encoderInput->hasEncoderInputPattern();
}

// Not a plain query: it also writes the normalised text back into the address field, which can in
// turn send ipAddressChanged and set m_changed. That is why it isn't const.
bool FunctionSelector::isUdpAddressValid()
{
    QString text = m_ui->sensing->ipAddress();
    const int mode = m_ui->sensing->communicationMode();
    bool ok = normalizeIPv4Text(text);
    // Happens before the verdict and in every communication mode, so the field is rewritten even
    // when the text turns out to be invalid.
    m_ui->sensing->setIpAddress(text);
    if (ok) {
        // The normalising accepts any decimal numbers; the address field's
        // own format is the judge of the result.
        const std::unique_ptr<QValidator> format(AddressLineEdit::createAddressValidator(nullptr));
        // validate takes the cursor position by reference and so needs a variable. An Intermediate
        // result, meaning text that is not finished yet, counts as invalid here.
        int position = 0;
        ok = format->validate(text, position) == QValidator::Acceptable;
    }
    // The address counts from mode 2 on. The same bad text gives true in mode 1 and false in mode
    // 2.
    return ok || mode < 2;
}

// Maps

void FunctionSelector::writeMapSettings()
{
    SafetyData::SafetySensorSettings *settings = m_settings;
    if (!settings)
        return;
    Ui::FunctionSelector &ui = *m_ui;
    // Each part of the settings may be null and is then skipped, here and in the blocks below.
    if (ReferenceMonitorSetting *reference = settings->referenceMonitorSetting())
        reference->setEnabled(ui.sensing->isReferenceMonitorChecked());
    if (SensingSetting *sensing = settings->sensingSetting()) {
        // The hardware inputs are stored separately here, which is why the enabled states below
        // are asked for without them.
        sensing->setInterlockHardwareInputUsed(interlockHardwareInputs());
        sensing->setMutingHardwareInputUsed(mutingHardwareInputs());
        sensing->setAuxOutput1(ui.sensing->auxOutput1());
        sensing->setAuxOutput2(ui.sensing->auxOutput2());
    }
    // The loop index is cast to a protection type, so the enum values of the shown protections
    // must run from 0 to 4. Main switch and own box must both be on: with muting off as a whole,
    // all five are written as disabled.
    for (int type = 0; type < ShownProtections; ++type) {
        if (MutingSetting *muting = settings->mutingSetting(type))
            muting->setEnabled(mutingOutput(Protection(type), false));
    }
    for (int type = 0; type < ShownProtections; ++type) {
        if (InterlockSetting *interlock = settings->interlockSetting(type))
            interlock->setEnabled(interlockOutput(Protection(type), false));
    }
    if (EncoderInputSetting *encoder = settings->encoderInputSetting()) {
        encoder->setEnabled(ui.encoderInputCheck->isChecked());
        encoder->setHardwareInputUsed(ui.encoderInput->isHardwareInputChecked());
    }
}

// Slot for pinAssignChanged. Nothing called from here may emit that signal again, directly or
// through a child widget, or the refresh would call itself without end.
void FunctionSelector::pinAssignTableChanged()
{
    // Must come first, because the tables are given m_settings and would otherwise show the
    // previous state.
    writeMapSettings();
    Ui::FunctionSelector &ui = *m_ui;
    const int protections = ui.interlock->protectionCount();
    ui.pinAssignTable->setSensorSettings(m_settings);
    ui.bitInputTable->setSensorSettings(m_settings);
    // The count is set before updateInputs, so the rebuild already uses it; the output table below
    // follows the same order with its two counts.
    ui.bitInputTable->setProtectionCount(protections);
    ui.bitInputTable->updateInputs();
    ui.bitOutputTable->setSensorSettings(m_settings);
    ui.bitOutputTable->setProtectionCount(protections);
    ui.bitOutputTable->setWarningCount(m_warningCount);
    ui.bitOutputTable->updateOutputs();
}
