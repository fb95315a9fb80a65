/*
 * Builds the form for detection width, input delay, display, auxiliary outputs, UDP output and the
 * interlock, muting and reference switches, and passes edits on as signals. The fixed controls are
 * made once in buildForm. The editors for the width and the two auxiliary outputs come later: the
 * init functions create them from a JSON descriptor and the update functions refill them, so the
 * getters and setters also work while an editor is absent. The interlock and the encoder input
 * both rule out muting, and a language change rewrites the texts and then restores what depends on
 * the current state.
 */
#include "sensingsettingwidget.h"

#include "addresslineedit.h"
#include "comboindexkeeper.h"
#include "comborowvalue.h"
#include "descriptoreditor.h"
#include "descriptorkeys.h"
#include "formhelpers.h"
#include "functionexecutionsupport.h"
#include "labeltext.h"
#include "valuehelpers.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace FormHelpers;

namespace {

const QString DefaultUdpAddress = QStringLiteral("192.168.0.10");
constexpr int DefaultUdpPort = 10940;
const QLatin1String Condition("condition");

// Returns the widget in its own type, so that a control can be created, named and stored in its
// member in one statement.
template<typename T>
T *namedNormal(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    setWeight(widget, QFont::Normal);
    return widget;
}

QGroupBox *boldGroup(const char *name, QWidget *parent)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    setWeight(box, QFont::Bold);
    return box;
}

// The protection distance that goes with a minimum-detection-width value;
// none for values above the known ones.
QString maxProtectionDistance(int value)
{
    // The distances do not rise steadily with the value, 3 giving 5.3 m but 4 only 2.8 m, so they
    // are listed rather than calculated.
    if (value <= 0)
        return QStringLiteral("2.1 m");
    switch (value) {
    case 1:
        return QStringLiteral("3.3 m");
    case 2:
    case 3:
        return QStringLiteral("5.3 m");
    case 4:
        return QStringLiteral("2.8 m");
    default:
        return QString();
    }
}

} // namespace

SensingSettingWidget::SensingSettingWidget(QWidget *parent) : QWidget(parent)
{
    // Makes the controls that everything below groups, connects or hides, so it has to run first.
    buildForm();

    m_communicationModeGroup = new QButtonGroup(this);
    // The ids are the mode numbers themselves: communicationMode() returns them,
    // setCommunicationMode looks buttons up by them and applyUdpMode compares them. The data type
    // ids below work the same way.
    m_communicationModeGroup->addButton(m_deactivate, 0);
    m_communicationModeGroup->addButton(m_onRequest, 1);
    m_communicationModeGroup->addButton(m_targetMode, 2);
    m_dataTypeButtonGroup = new QButtonGroup(this);
    m_dataTypeButtonGroup->addButton(m_xr00, 0);
    m_dataTypeButtonGroup->addButton(m_ar02, 1);
    m_dataTypeButtonGroup->addButton(m_ar04, 2);
    m_dataTypeButtonGroup->addButton(m_ar07, 3);
    // idClicked reports clicks by the user only. Modes and data types set through
    // setCommunicationMode and setDataType therefore do not come back through these two
    // connections, and a mode set by the program does not reset the address.
    connect(m_communicationModeGroup, &QButtonGroup::idClicked, this,
            &SensingSettingWidget::onCommunicationModeClicked);
    connect(m_dataTypeButtonGroup, &QButtonGroup::idClicked, this,
            &SensingSettingWidget::dataTypeChanged);
    // The blocks follow the checked mode at once, whoever checks it.
    connect(m_communicationModeGroup, &QButtonGroup::idToggled, this,
            &SensingSettingWidget::applyUdpMode);
    // The first mode was checked in buildForm, before this connection existed, so the blocks are
    // brought in line once by hand.
    applyUdpMode();

    resetUdpAddress();

    // The value signals are connected only after the defaults are in place, so building the form
    // does not announce them as edits.
    connect(m_referenceMonitor, &QCheckBox::toggled, this,
            &SensingSettingWidget::referenceCheckChanged);
    connect(m_upsideDown, &QCheckBox::toggled, this,
            [this](bool state) { updateUpsidedownText(state); });
    connect(m_areaInputDelay, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SensingSettingWidget::actualAreaInpDelayChanged);
    connect(m_interlock, &QCheckBox::toggled, this, &SensingSettingWidget::interlockToggled);
    connect(m_muting, &QCheckBox::toggled, this, &SensingSettingWidget::mutingToggled);
    connect(m_cycle, qOverload<int>(&QSpinBox::valueChanged), this,
            &SensingSettingWidget::intervalChanged);
    connect(m_ipAddress, &QLineEdit::textChanged, this, &SensingSettingWidget::ipAddressChanged);
    connect(m_port, qOverload<int>(&QSpinBox::valueChanged), this,
            &SensingSettingWidget::pornNumberChanged);
    connect(this, &SensingSettingWidget::languageChanged, this,
            &SensingSettingWidget::relabelFields);

    // These controls are built and can still be written, the gateway through setGateway, but they
    // are not shown.
    m_laserOff->hide();
    m_gateway->hide();
    m_gatewayLabel->hide();
}

void SensingSettingWidget::buildForm()
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout;
    column->setSpacing(10);
    column->setContentsMargins(0, 5, 0, 0);
    outer->addLayout(column);

    m_sensingGroup = boldGroup("groupBox_2", this);
    auto *sensing = new QVBoxLayout(m_sensingGroup);
    auto *minWidthWidget = new QWidget(m_sensingGroup);
    minWidthWidget->setObjectName(QStringLiteral("minWidthWidget"));
    auto *minWidthLayout = new QVBoxLayout(minWidthWidget);
    minWidthLayout->setContentsMargins(0, 0, 0, 0);
    // The row holds only its label for now; installField adds the editor to the same layout once a
    // descriptor arrives. The two auxiliary output rows are prepared in the same way.
    m_minWidth.row = rowWidget(QStringLiteral("minDetectWidthWidget"), minWidthWidget);
    m_minWidth.label = plainLabel(QStringLiteral("minDetectWidthLabel"), m_minWidth.row);
    m_minWidth.row->layout()->addWidget(m_minWidth.label);
    m_maxProtectDist = plainLabel(QStringLiteral("maxProtectDist"), minWidthWidget);
    m_maxProtectDist->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_maxProtectDist->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The note breaks into lines rather than widen the page.
    m_maxProtectDist->setWordWrap(true);
    minWidthLayout->addWidget(m_minWidth.row);
    minWidthLayout->addWidget(m_maxProtectDist);
    sensing->addWidget(minWidthWidget);
    QWidget *areaInputRow = rowWidget(QStringLiteral("areaInputWidget"), m_sensingGroup);
    m_areaInputLabel = plainLabel(QString(), areaInputRow);
    m_areaInputDelay = namedNormal(new QComboBox(areaInputRow), "areaInputDelay");
    areaInputRow->layout()->addWidget(m_areaInputLabel);
    areaInputRow->layout()->addWidget(m_areaInputDelay);
    sensing->addWidget(areaInputRow);
    m_laserOff = namedNormal(new QCheckBox(m_sensingGroup), "laserOffCheckBox");
    sensing->addWidget(m_laserOff);
    column->addWidget(m_sensingGroup);

    m_nanoSegGroup = boldGroup("nanoSegGroupBox", this);
    m_nanoSegGroup->setTitle(QStringLiteral("LCD"));
    auto *nanoSeg = new QVBoxLayout(m_nanoSegGroup);
    m_upsideDown = namedNormal(new QCheckBox(m_nanoSegGroup), "upsideDownCheckBox");
    nanoSeg->addWidget(m_upsideDown);
    column->addWidget(m_nanoSegGroup);

    m_auxGroup = boldGroup("auxOutputGroupBox", this);
    auto *aux = new QVBoxLayout(m_auxGroup);
    m_aux1.row = rowWidget(QStringLiteral("auxOutput1Widget"), m_auxGroup);
    m_aux1.label = plainLabel(QStringLiteral("auxOutput1Label"), m_aux1.row);
    m_aux1.row->layout()->addWidget(m_aux1.label);
    m_aux2.row = rowWidget(QStringLiteral("auxOutput2Widget"), m_auxGroup);
    m_aux2.label = plainLabel(QStringLiteral("auxOutput2Label"), m_aux2.row);
    m_aux2.row->layout()->addWidget(m_aux2.label);
    aux->addWidget(m_aux1.row);
    aux->addWidget(m_aux2.row);
    column->addWidget(m_auxGroup);

    m_udpGroup = boldGroup("groupBox", this);
    auto *udp = new QHBoxLayout(m_udpGroup);
    auto *modes = new QVBoxLayout;
    m_deactivate = namedNormal(new QRadioButton(m_udpGroup), "deactivate");
    m_onRequest = namedNormal(new QRadioButton(m_udpGroup), "onrequest");
    m_targetMode = namedNormal(new QRadioButton(m_udpGroup), "targetmode");
    m_deactivate->setChecked(true);
    modes->addWidget(m_deactivate);
    modes->addWidget(m_onRequest);
    modes->addWidget(m_targetMode);
    udp->addLayout(modes);
    auto *addressColumn = new QVBoxLayout;
    m_ipWidget = new QWidget(m_udpGroup);
    m_ipWidget->setObjectName(QStringLiteral("ipWidget"));
    auto *ipForm = new QFormLayout(m_ipWidget);
    m_ipLabel = plainLabel(QString(), m_ipWidget);
    m_ipAddress = namedNormal(new AddressLineEdit(m_ipWidget), "ipaddress");
    m_ipAddress->setText(DefaultUdpAddress);
    m_gatewayLabel = plainLabel(QStringLiteral("gatewayLabel"), m_ipWidget);
    m_gateway = namedNormal(new AddressLineEdit(m_ipWidget), "gateway");
    m_gateway->setText(QStringLiteral("0.0.0.0"));
    m_portLabel = plainLabel(QString(), m_ipWidget);
    m_port = namedNormal(new QSpinBox(m_ipWidget), "port");
    // The full range of a 16-bit port number. The spin box clamps what setPortNumber passes in, so
    // 70000 would become 65535.
    m_port->setRange(0, 65535);
    m_port->setValue(DefaultUdpPort);
    ipForm->addRow(m_ipLabel, m_ipAddress);
    ipForm->addRow(m_gatewayLabel, m_gateway);
    ipForm->addRow(m_portLabel, m_port);
    addressColumn->addWidget(m_ipWidget);
    m_cycleWidget = new QWidget(m_udpGroup);
    m_cycleWidget->setObjectName(QStringLiteral("cycleWidget"));
    auto *cycleForm = new QFormLayout(m_cycleWidget);
    m_cycleLabel = plainLabel(QString(), m_cycleWidget);
    m_cycle = namedNormal(new QSpinBox(m_cycleWidget), "cycle");
    // Values from setDataInterval are clamped to this range, 300 becoming 255.
    m_cycle->setRange(0, 255);
    cycleForm->addRow(m_cycleLabel, m_cycle);
    addressColumn->addWidget(m_cycleWidget);
    udp->addLayout(addressColumn);
    m_dataTypeGroup = namedNormal(new QGroupBox(m_udpGroup), "dataTypeGroup");
    auto *types = new QVBoxLayout(m_dataTypeGroup);
    m_xr00 = namedNormal(new QRadioButton(m_dataTypeGroup), "xr00");
    m_ar02 = namedNormal(new QRadioButton(m_dataTypeGroup), "ar02");
    m_ar04 = namedNormal(new QRadioButton(m_dataTypeGroup), "ar04");
    m_ar07 = namedNormal(new QRadioButton(m_dataTypeGroup), "ar07");
    m_xr00->setChecked(true);
    for (QRadioButton *button : {m_xr00, m_ar02, m_ar04, m_ar07})
        types->addWidget(button);
    udp->addWidget(m_dataTypeGroup);
    column->addWidget(m_udpGroup);

    m_interlock = new QCheckBox(this);
    m_interlock->setObjectName(QStringLiteral("interlock"));
    m_muting = new QCheckBox(this);
    m_muting->setObjectName(QStringLiteral("muting"));
    m_referenceMonitor = new QCheckBox(this);
    m_referenceMonitor->setObjectName(QStringLiteral("referenceMonitor"));
    for (QCheckBox *box : {m_interlock, m_muting, m_referenceMonitor}) {
        setWeight(box, QFont::Bold);
        column->addWidget(box);
    }
    // The stretch takes up the spare height, so the blocks stay together at the top.
    column->addStretch();

    // Comes last because it writes into the controls created above.
    retranslate();
}

// Sets the texts as they read in the starting state: the distance for value 0 and both mode texts
// as disabled. After a language change the caller has to put the texts for the current state back,
// which changeEvent does.
void SensingSettingWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_sensingGroup->setTitle(tr("Sensing settings"));
    m_minWidth.label->setText(tr("Minimum detection width"));
    m_maxProtectDist->setText(
        LabelText::labelled(tr("Max protection distance"), maxProtectionDistance(0)));
    m_areaInputLabel->setText(tr("Area input delay"));
    // The entries are translated texts and have to be replaced as a whole. Clearing the list drops
    // the selected row, so a caller with a selection to keep must save it around this call.
    m_areaInputDelay->clear();
    m_areaInputDelay->addItems({tr("30 ms"), tr("120 ms"), tr("270 ms"), tr("1 sec"), tr("2 sec")});
    m_laserOff->setText(tr("Laser off mode (Disabled)"));
    m_upsideDown->setText(tr("Upside down configuration (Disabled)"));
    m_auxGroup->setTitle(tr("Auxiliary outputs"));
    m_aux1.label->setText(tr("Auxiliary output 1"));
    m_aux2.label->setText(tr("Auxiliary output 2"));
    m_udpGroup->setTitle(tr("UDP settings"));
    m_deactivate->setText(tr("Deactivate"));
    m_onRequest->setText(tr("On request"));
    m_targetMode->setText(tr("Target mode"));
    m_ipLabel->setText(tr("IP address"));
    m_gatewayLabel->setText(tr("Gateway"));
    m_portLabel->setText(tr("Port number"));
    m_cycleLabel->setText(tr("Cycle"));
    m_dataTypeGroup->setTitle(tr("Data type"));
    m_xr00->setText(tr("Status only (XR00)"));
    m_ar02->setText(tr("Status + Distance (AR02)"));
    m_ar04->setText(tr("Status + Distance + Intensity (AR04)"));
    m_ar07->setText(tr("Status + Full step distance (AR07)"));
    m_interlock->setText(tr("Interlock"));
    m_muting->setText(tr("Muting"));
    m_referenceMonitor->setText(tr("Reference monitor"));
}

// Gives a field a new editor for a descriptor and titles its row from that descriptor. Returns
// false when there is no manager for the descriptor's kind; the field then has a descriptor but no
// editor, and nothing may be connected to it.
bool SensingSettingWidget::installField(ManagedField &field, const QJsonObject &param)
{
    // Deleting a null pointer does nothing, so a first call passes as well. The connections to a
    // former manager vanish with it, which is why the init functions connect anew after each
    // successful install.
    delete field.manager.data();
    field.descriptor = param;
    field.manager = createWidgetManager(descriptorWidgetKind(param), this, nullptr);
    if (!field.manager)
        return false;
    field.row->layout()->addWidget(field.manager->widget());
    const QString language = shownDescriptorLanguage();
    field.manager->setLanguage(language);
    field.label->setText(localizedJsonText(param, DescriptorKeys::Title, language));
    return true;
}

void SensingSettingWidget::relabelFields(const QString &language)
{
    for (ManagedField *field : {&m_minWidth, &m_aux1, &m_aux2}) {
        // A field without editor keeps the translated label that retranslate gave it.
        if (field->manager)
            field->label->setText(
                localizedJsonText(field->descriptor, DescriptorKeys::Title, language));
    }
}

void SensingSettingWidget::initMinDetectWidthModel(const QJsonObject &param)
{
    if (!installField(m_minWidth, param))
        return;
    // Connected before the first fill, so a value change reported during the fill already reaches
    // the distance note.
    connect(m_minWidth.manager, &WidgetManager::localValueChanged, this,
            [this](const QVariant &value) { setActualMinDetectWidth(value.toInt()); });
    updateMinDetectWidthModel(param);
}

void SensingSettingWidget::updateMinDetectWidthModel(const QJsonObject &param)
{
    WidgetManager *manager = m_minWidth.manager;
    if (!manager)
        return;
    const QJsonValue values = param.value(DescriptorKeys::Values);
    // A value list replaces the editor's choices, with the descriptor's default, or zero, handed
    // along. Without a list the choices stay and only the current value is written again.
    if (values.isArray()) {
        refillKeepingValue(manager, values.toArray(), jsonDefaultValueOrZero(param));
        return;
    }
    const QVariant current = manager->localValue();
    if (current.isValid())
        manager->setLocalValue(current);
}

void SensingSettingWidget::initAuxOutput1Model(const QJsonObject &param, bool interlock1,
                                               bool muting1)
{
    // The connection needs an editor, but the update below runs in either case, because it also
    // decides whether the row is visible.
    if (installField(m_aux1, param))
        connect(m_aux1.manager, &WidgetManager::localValueChanged, this,
                [this](const QVariant &value) { emit auxOutput1Changed(value.toInt()); });
    updateAuxOutput1Model(param, interlock1, muting1);
}

void SensingSettingWidget::updateAuxOutput1Model(const QJsonObject &param, bool interlock1,
                                                 bool muting1)
{
    updateAuxOutput(m_aux1, param, interlock1, muting1);
}

void SensingSettingWidget::initAuxOutput2Model(const QJsonObject &param, bool interlock2,
                                               bool muting2)
{
    if (installField(m_aux2, param))
        connect(m_aux2.manager, &WidgetManager::localValueChanged, this,
                [this](const QVariant &value) { emit auxOutput2Changed(value.toInt()); });
    updateAuxOutput2Model(param, interlock2, muting2);
}

void SensingSettingWidget::updateAuxOutput2Model(const QJsonObject &param, bool interlock2,
                                                 bool muting2)
{
    updateAuxOutput(m_aux2, param, interlock2, muting2);
}

void SensingSettingWidget::updateAuxOutput(ManagedField &field, const QJsonObject &param,
                                           bool interlock, bool muting)
{
    // An output is offered only when its descriptor has both a value list and a condition to
    // filter it by.
    const bool visible = param.contains(DescriptorKeys::Values) && param.contains(Condition);
    field.row->setVisible(visible);
    m_auxGroup->setVisible(visible);
    if (!visible || !field.manager)
        return;
    // The condition turns the two switches into an id, and the id selects the entries to offer.
    // Toggling interlock or muting can thus change the choices although the descriptor stays the
    // same, so the update functions take the switches each time.
    const int id = conditionResult(param.value(Condition), interlock, muting);
    const QJsonArray items = filterByModel(param.value(DescriptorKeys::Values).toArray(), id);
    refillKeepingValue(field.manager, items, jsonDefaultValueOrZero(param));
}

int SensingSettingWidget::conditionResult(const QJsonValue &condition, bool interlock, bool muting)
{
    // A descriptor whose condition is not a script text gets id 0, the same answer as a script
    // that fails.
    if (!condition.isString())
        return 0;
    // The switches of a load reach the outputs one protection at a time and
    // ask for the same choice again and again: a script's answer for the
    // same switches is kept. A failed run is not, so it is tried again.
    const QString source = condition.toString();
    // The two switches are packed into one number, interlock as 1 and muting as 2, so both on
    // gives 3 and a script has at most four stored answers. The script text is part of the key:
    // outputs with the same script share answers, and outputs with different scripts do not mix
    // theirs.
    const ConditionKey key{source, (interlock ? 1 : 0) | (muting ? 2 : 0)};
    const auto known = m_conditionResults.constFind(key);
    if (known != m_conditionResults.constEnd())
        return *known;
    // The script receives the switches as numbers, 0 or 1: interlock as the value and muting as
    // the single extra argument.
    const QJSValue result = globalFunctionExecutionSupport()->executeFunction(
        source, interlock ? 1 : 0, {muting ? 1 : 0}, QString());
    if (result.isError())
        return 0;
    const int id = result.toInt();
    m_conditionResults.insert(key, id);
    return id;
}

int SensingSettingWidget::minDetectWidth() const
{
    // Without an editor the answer is -1, which a caller can tell from a chosen 0. The auxiliary
    // outputs answer 0 in that case.
    return m_minWidth.manager ? m_minWidth.manager->localValue().toInt() : -1;
}

int SensingSettingWidget::auxOutput1() const
{
    return m_aux1.manager ? m_aux1.manager->localValue().toInt() : 0;
}

int SensingSettingWidget::auxOutput2() const
{
    return m_aux2.manager ? m_aux2.manager->localValue().toInt() : 0;
}

int SensingSettingWidget::inputDelay() const
{
    return ComboRowValue::get(m_areaInputDelay);
}

bool SensingSettingWidget::isUpsideDownConfig() const
{
    return m_upsideDown->isChecked();
}

int SensingSettingWidget::communicationMode() const
{
    return m_communicationModeGroup->checkedId();
}

int SensingSettingWidget::dataType() const
{
    return m_dataTypeButtonGroup->checkedId();
}

int SensingSettingWidget::dataInterval() const
{
    return m_cycle->value();
}

int SensingSettingWidget::portNumber() const
{
    return m_port->value();
}

QString SensingSettingWidget::ipAddress() const
{
    return m_ipAddress->text();
}

bool SensingSettingWidget::isInterlockChecked() const
{
    return m_interlock->isChecked();
}

bool SensingSettingWidget::isMutingChecked() const
{
    return m_muting->isChecked();
}

bool SensingSettingWidget::isReferenceMonitorChecked() const
{
    return m_referenceMonitor->isChecked();
}

void SensingSettingWidget::setMinDetectWidth(int value)
{
    // Without an editor for the width the distance still follows it.
    if (m_minWidth.manager)
        m_minWidth.manager->setLocalValue(value);
    else
        setActualMinDetectWidth(value);
}

void SensingSettingWidget::setAuxOutput1(int value)
{
    if (m_aux1.manager)
        m_aux1.manager->setLocalValue(value);
}

void SensingSettingWidget::setAuxOutput2(int value)
{
    if (m_aux2.manager)
        m_aux2.manager->setLocalValue(value);
}

void SensingSettingWidget::setInputDelay(int index)
{
    ComboRowValue::set(m_areaInputDelay, index);
}

void SensingSettingWidget::setUpsideDownConfig(bool state)
{
    m_upsideDown->setChecked(state);
    emit upsideDownCheckToggled(state);
}

void SensingSettingWidget::setCommunicationMode(int mode)
{
    // button() returns null for an id it does not know, so a mode outside 0 to 2 falls back to
    // Deactivate. Checking the button enables or disables the blocks through idToggled but leaves
    // address and port alone, unlike a click.
    QAbstractButton *button = m_communicationModeGroup->button(mode);
    (button ? button : m_deactivate)->setChecked(true);
}

void SensingSettingWidget::setDataType(int type)
{
    // A type outside 0 to 3 falls back to XR00 in the same way.
    QAbstractButton *button = m_dataTypeButtonGroup->button(type);
    (button ? button : m_xr00)->setChecked(true);
}

void SensingSettingWidget::setDataInterval(int value)
{
    m_cycle->setValue(value);
}

void SensingSettingWidget::setPortNumber(int value)
{
    m_port->setValue(value);
}

void SensingSettingWidget::setIpAddress(const QString &text)
{
    m_ipAddress->setText(text);
}

void SensingSettingWidget::setGateway(const QString &text)
{
    m_gateway->setText(text);
}

void SensingSettingWidget::setInterlockChecked(bool check, bool block)
{
    // A blocker on a null pointer does nothing, so one line serves both cases. While blocked,
    // interlockToggled does not run: nothing is announced, and the muting box is left as it was.
    const QSignalBlocker blocker(block ? m_interlock : nullptr);
    m_interlock->setChecked(check);
}

void SensingSettingWidget::setMutingChecked(bool check, bool block)
{
    // As above: a blocked change skips mutingToggled, so the interlock box is neither disabled nor
    // unchecked by it.
    const QSignalBlocker blocker(block ? m_muting : nullptr);
    m_muting->setChecked(check);
}

void SensingSettingWidget::setReferenceMonitorChecked(bool check)
{
    m_referenceMonitor->setChecked(check);
}

// Muting is available only while neither the interlock nor the encoder input is in use. If the
// program checks the interlock while muting is on, muting is disabled and unchecked here; that
// runs mutingToggled, which enables the interlock box again and announces muting off before
// interlockToggled announces the interlock on.
void SensingSettingWidget::applyMutingRule()
{
    const bool allowed = !m_interlock->isChecked() && !m_encoderInputUsed;
    m_muting->setEnabled(allowed);
    // A muting box that stays available keeps its state.
    if (!allowed && m_muting->isChecked())
        m_muting->setChecked(false);
}

void SensingSettingWidget::setEncoderInput(bool used)
{
    // Kept in a member because later interlock changes need it too: unchecking the interlock does
    // not free muting while the encoder is used.
    m_encoderInputUsed = used;
    applyMutingRule();
}

void SensingSettingWidget::interlockToggled(bool checked)
{
    applyMutingRule();
    emit interlockCheckChanged(checked);
}

void SensingSettingWidget::mutingToggled(bool checked)
{
    // The other half of the exclusion: while muting is on the interlock cannot be chosen.
    // Unchecking the interlock calls interlockToggled from here, so interlock off is announced
    // before muting on. The chain ends because toggled fires only on a real change.
    m_interlock->setEnabled(!checked);
    if (checked && m_interlock->isChecked())
        m_interlock->setChecked(false);
    emit mutingCheckChanged(checked);
}

void SensingSettingWidget::onCommunicationModeClicked(int id)
{
    // Switching UDP output off also puts the data type back to the first choice, whose block
    // applyUdpMode disables in this mode.
    if (id == 0)
        m_xr00->setChecked(true);
    // Address and port can be edited in mode 2 only, so choosing another mode returns them to the
    // defaults. Their own change signals, if the values differ, go out before the mode change is
    // announced.
    if (id == 0 || id == 1)
        resetUdpAddress();
    emit communicationModeChanged(id);
}

void SensingSettingWidget::resetUdpAddress()
{
    m_ipAddress->setText(DefaultUdpAddress);
    m_port->setValue(DefaultUdpPort);
}

void SensingSettingWidget::applyUdpMode()
{
    // Mode 0 disables all three blocks, mode 1 opens cycle and data type, and mode 2 opens the
    // address block as well.
    const int mode = m_communicationModeGroup->checkedId();
    m_ipWidget->setEnabled(mode == 2);
    m_cycleWidget->setEnabled(mode == 1 || mode == 2);
    m_dataTypeGroup->setEnabled(mode == 1 || mode == 2);
}

void SensingSettingWidget::setLanguage(const QString &language)
{
    // relabelFields is connected to this signal, so the labels are already in the new language
    // when the editors follow below.
    emit languageChanged(language);
    for (ManagedField *field : {&m_minWidth, &m_aux1, &m_aux2}) {
        if (field->manager)
            field->manager->setLanguage(language);
    }
}

void SensingSettingWidget::setActualMinDetectWidth(int value)
{
    // Announced for every value, including those without a known distance. For such a value, 5 for
    // instance, the note is emptied rather than left as a label with nothing behind it.
    emit actualMinDetWidthChanged(value);
    const QString distance = maxProtectionDistance(value);
    m_maxProtectDist->setText(distance.isEmpty()
                                  ? QString()
                                  : LabelText::labelled(tr("Max protection distance"), distance));
}

void SensingSettingWidget::updateLaserOffModeText(bool state, bool blockSignal)
{
    // The laser-off box has no change signal connected here, so the flag has nothing to hold back.
    Q_UNUSED(blockSignal)
    m_laserOff->setText(state ? tr("Laser off mode (Enabled)") : tr("Laser off mode (Disabled)"));
}

void SensingSettingWidget::updateUpsidedownText(bool state, bool blockSignal)
{
    m_upsideDown->setText(state ? tr("Upside down configuration (Enabled)")
                                : tr("Upside down configuration (Disabled)"));
    // Holding the signal back is for calls that only renew the text, as after a language change,
    // where the state itself has not changed.
    if (!blockSignal)
        emit upsideDownCheckToggled(state);
}

void SensingSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    {
        // Refilling the delay list in retranslate would lose the chosen row; the keeper guards it
        // until this block ends.
        const ComboIndexKeeper keeper({m_areaInputDelay});
        retranslate();
        // retranslate has just written both texts as disabled, so the real check states are put
        // back, without signalling a change.
        updateLaserOffModeText(m_laserOff->isChecked(), true);
        updateUpsidedownText(m_upsideDown->isChecked(), true);
    }
    // Replaces the distance for value 0 that retranslate wrote with the one for the editor's
    // value. This also emits actualMinDetWidthChanged, although the width is the same.
    if (m_minWidth.manager)
        setActualMinDetectWidth(m_minWidth.manager->localValue().toInt());
    // Has to follow retranslate, which overwrote the labels of the descriptor fields with
    // translated defaults; this call puts the descriptors' own titles back in the new language and
    // passes it to the editors.
    setLanguage(descriptorLanguage(QLocale()));
}
