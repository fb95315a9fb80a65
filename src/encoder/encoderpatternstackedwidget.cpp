/*
 * Edits one encoder pattern at a time: it loads the pattern's settings into the widgets and writes
 * changes back to the shared object. An edit in a velocity box goes from the box's signal to a
 * slot that adjusts the partner box's limit, emits the new value and stores it if a pattern is
 * set. m_minSpeed and m_maxSpeed bound the static boxes and the table, while the area count and
 * the divisor maximum together bound the number of bands. The independent check's control is
 * created later from a descriptor, so m_independentManager is tested before it is used.
 */
#include "encoderpatternstackedwidget.h"

#include "currentpagesizing.h"
#include "descriptorkeys.h"
#include "encoderinputsetting.h"
#include "encoderpatternform.h"
#include "encoderspeedtable.h"
#include "prompts.h"
#include "selectareacombobox.h"
#include "valuehelpers.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Standstill and the slowest speeds cannot be told apart.
void colourByVelocity(QSpinBox *box, int value)
{
    // Both ends belong to the band: -10 and 9 turn red, -11 and 10 do not. The value is only
    // coloured, not refused.
    const bool forbidden = value >= -10 && value <= 9;
    box->setStyleSheet(forbidden ? QStringLiteral("QSpinBox{color: red;}")
                                 : QStringLiteral("QSpinBox{color: none;}"));
}

QVariant descriptorDefault(const QJsonObject &descriptor)
{
    const QVariant value = jsonDefaultValue(descriptor);
    // A descriptor without a valid default counts as 0, which toBool() reads as off.
    return value.isValid() ? value : QVariant(0);
}

} // namespace

EncoderPatternStackedWidget::EncoderPatternStackedWidget(QWidget *parent)
    : QStackedWidget(parent), m_ui(std::make_unique<EncoderPatternForm>())
{
    m_ui->setupUi(this);
    // The page shown alone sets the width: a wider page of another type
    // does not push the band table and its buttons out of view.
    sizeStackByCurrentPage(this);
    m_speedTable = m_ui->encoderSpeedTable;
    m_areaCombo = m_ui->selectArea;

    // Done before the signals are connected, so these starting values run none of the slots.
    for (QSpinBox *box : {m_ui->staticSpeedLower, m_ui->staticSpeedUpper}) {
        box->setRange(m_minSpeed, m_maxSpeed);
    }
    m_ui->staticSpeedLower->setValue(m_minSpeed);
    m_ui->staticSpeedUpper->setValue(m_maxSpeed);
    m_ui->velocityWarn->hide();

    connect(m_ui->speedDivisorSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderPatternStackedWidget::changeSpeedDivisor);
    connect(m_ui->speedMonitorCheck, &QCheckBox::toggled, this,
            &EncoderPatternStackedWidget::showSpeedMonitorCaution);
    connect(m_ui->staticSpeedLower, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderPatternStackedWidget::changeStaticSpeedLower);
    connect(m_ui->staticSpeedUpper, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderPatternStackedWidget::changeStaticSpeedUpper);
    connect(m_ui->staticSpeedLower_2, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderPatternStackedWidget::changeEncoder2StaticSpeedLower);
    connect(m_ui->staticSpeedUpper_2, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderPatternStackedWidget::changeEncoder2StaticSpeedUpper);
    connect(m_ui->pasteButton, &QToolButton::clicked, this,
            &EncoderPatternStackedWidget::pasteFromClipBoard);
    connect(m_ui->copyButton, &QToolButton::clicked, this,
            &EncoderPatternStackedWidget::copyToClipboard);
    connect(m_areaCombo, &SelectAreaComboBox::currentIndexChanged, this,
            &EncoderPatternStackedWidget::onAreaIndexChanged);
    connect(m_speedTable, &EncoderSpeedTable::encoderSpeedChanged, this,
            &EncoderPatternStackedWidget::onTableSpeedChanged);

    // Called directly because the box already holds 1 from setupUi: setting 1 again would emit
    // nothing, and the table would not be told its row count.
    changeSpeedDivisor(1);
    // The box starts unchecked, so this emits toggled and runs showSpeedMonitorCaution with the
    // starting limits.
    m_ui->speedMonitorCheck->setChecked(true);
    m_ui->speedLimitWidget->setEnabled(true);
    m_speedTable->setSpeedRange(m_minSpeed, m_maxSpeed);
    setCurrentIndex(0);
    // The second encoder's controls stay hidden until onIndependentValueChanged shows them.
    m_ui->independentSpeedLimitWidget->hide();
    m_ui->independentLine->hide();
    m_ui->encoder2Label->hide();
    m_ui->independentWarn->hide();
    updateEncoder1Label(independentChecked());
    // Starting with one area also holds the band count at 1 until a larger area count arrives.
    selectAreaCountChanged(1);
}

// Defined here, where EncoderPatternForm is a complete type, as the unique_ptr needs in order to
// delete it.
EncoderPatternStackedWidget::~EncoderPatternStackedWidget() = default;

QList<int> EncoderPatternStackedWidget::defaultAreas()
{
    QList<int> areas;
    areas.reserve(EncoderInputSetting::MAX_AREA_COUNT);
    for (int i = 0; i < EncoderInputSetting::MAX_AREA_COUNT; ++i)
        areas.append(EncoderInputSetting::DEFAULT_STATIC_AREA);
    return areas;
}

// Counts as off while no manager has been created.
bool EncoderPatternStackedWidget::independentChecked() const
{
    return m_independentManager && m_independentManager->localValue().toBool();
}

// Passing the pattern already shown does nothing. A null pointer only detaches: the widgets keep
// their contents, but later edits are no longer stored in a pattern.
void EncoderPatternStackedWidget::setPattern(QSharedPointer<EncoderPatternSetting> pattern)
{
    if (pattern == m_pattern)
        return;
    // Without this, a type change in the old pattern would still reach onPatternTypeChanged and
    // write the shown area into the new one.
    if (m_pattern)
        disconnect(m_pattern.data(), nullptr, this, nullptr);
    m_pattern = pattern;
    if (!m_pattern)
        return;
    // Read everything first: the widgets' reactions write into the pattern
    // while it loads.
    const EncoderPatternSetting stored(*m_pattern);
    connect(m_pattern.data(), &EncoderPatternSetting::typeChanged, this,
            &EncoderPatternStackedWidget::onPatternTypeChanged);

    // Holds the table's own signals back for the whole load. Otherwise filling one column could
    // make onTableSpeedChanged store all three lists while the other two still belong to the
    // pattern shown before.
    const QSignalBlocker tableBlocker(m_speedTable.data());
    const bool isStatic = stored.type() == StaticInput;
    {
        // Only a static pattern's area is in use; the others keep theirs.
        const QSignalBlocker comboBlocker(isStatic ? nullptr : m_areaCombo.data());
        // A blocker built on null blocks nothing, so a static pattern's area still goes through
        // onAreaIndexChanged and is announced.
        m_areaCombo->setCurrentIndex(stored.staticArea());
    }
    // Stores the index the picker reports rather than the one read, so that pattern and picker
    // agree.
    if (isStatic)
        m_pattern->setStaticArea(m_areaCombo->currentIndex());

    // A range left over from the pattern shown before must not clamp.
    for (QSpinBox *box : {m_ui->staticSpeedLower, m_ui->staticSpeedUpper, m_ui->staticSpeedLower_2,
                          m_ui->staticSpeedUpper_2}) {
        // A new range can move the value, and the box's slot would then store the old pattern's
        // leftover in the new pattern.
        const QSignalBlocker blocker(box);
        box->setRange(m_minSpeed, m_maxSpeed);
    }
    // Each direct write to the pattern puts the stored number back after its widget was set, since
    // the slot may have saved a clamped one. With a maximum of 1500, a stored upper speed of 2000
    // shows as 1500, but the pattern ends up with 2000 again.
    m_ui->staticSpeedLower->setValue(stored.fromSpeed1());
    m_pattern->setFromSpeed1(stored.fromSpeed1());
    m_ui->staticSpeedUpper->setValue(stored.toSpeed1());
    m_pattern->setToSpeed1(stored.toSpeed1());
    m_ui->speedMonitorCheck->setChecked(stored.checkSpeed());
    m_pattern->setCheckSpeed(stored.checkSpeed());
    // Has to follow the velocity check: switching that off clears the independent check, which
    // would undo a value loaded earlier.
    setIndependentChecked(stored.checkIndepend());
    m_pattern->setCheckIndepend(stored.checkIndepend());
    m_ui->staticSpeedLower_2->setValue(stored.fromSpeed2());
    // Emitted by hand because the box stays silent when it already holds this value, and listeners
    // would miss it.
    emit encoder2StaticLowerSpeedChanged(m_ui->staticSpeedLower_2->value());
    m_pattern->setFromSpeed2(stored.fromSpeed2());
    m_ui->staticSpeedUpper_2->setValue(stored.toSpeed2());
    emit encoder2StaticUppderSpeedChanged(m_ui->staticSpeedUpper_2->value());
    m_pattern->setToSpeed2(stored.toSpeed2());
    // The band count comes before the speed lists, so that the table has its rows when the lists
    // arrive.
    m_ui->speedDivisorSpinBox->setValue(stored.divisorCount());
    m_pattern->setDivisorCount(stored.divisorCount());

    m_speedTable->setFromSpeeds(stored.lowSpeeds());
    m_pattern->setLowSpeeds(stored.lowSpeeds());
    m_speedTable->setToSpeeds(stored.highSpeeds());
    m_pattern->setHighSpeeds(stored.highSpeeds());
    m_speedTable->setSelectAreas(stored.selectAreas());
    m_pattern->setSelectAreas(stored.selectAreas());
}

// The bands in the table move first, then the static boxes. m_minSpeed is replaced last, so slots
// that run in between still compare against the former limit.
void EncoderPatternStackedWidget::updateMinSpeed(int value)
{
    m_speedTable->setMinSpeed(value);
    raiseLowestSpeed(value);
    applyMinimum(value);
    m_minSpeed = value;
}

// Mirrors updateMinSpeed, and m_maxSpeed also keeps its former value until the end.
void EncoderPatternStackedWidget::updateMaxSpeed(int value)
{
    m_speedTable->setMaxSpeed(value);
    lowerHighestSpeed(value);
    applyMaximum(value);
    m_maxSpeed = value;
}

// The upper boxes take the new floor only where the lower box has reached it. With a low of 100, a
// lower box at 50 moves to 100 and the upper minimum becomes 100; a lower box at 300 leaves the
// upper minimum alone.
void EncoderPatternStackedWidget::applyMinimum(int low)
{
    m_ui->staticSpeedLower->setMinimum(low);
    m_ui->staticSpeedLower_2->setMinimum(low);
    if (low >= m_ui->staticSpeedLower->value())
        m_ui->staticSpeedUpper->setMinimum(low);
    if (low >= m_ui->staticSpeedLower_2->value())
        m_ui->staticSpeedUpper_2->setMinimum(low);
}

// With a high of 500, an upper box at 800 drops to 500 and the lower maximum becomes 500; an upper
// box at 400 leaves the lower maximum alone.
void EncoderPatternStackedWidget::applyMaximum(int high)
{
    m_ui->staticSpeedUpper->setMaximum(high);
    m_ui->staticSpeedUpper_2->setMaximum(high);
    if (m_ui->staticSpeedUpper->value() >= high)
        m_ui->staticSpeedLower->setMaximum(high);
    if (m_ui->staticSpeedUpper_2->value() >= high)
        m_ui->staticSpeedLower_2->setMaximum(high);
}

// Pushes bands upward from the first row, so that each starts above the end of the one before.
// With a lowest speed of 15, the bands 0 to 10, 11 to 20 and 21 to 30 become 15 to 15, 16 to 20
// and 21 to 30: the push stops where there is room.
void EncoderPatternStackedWidget::raiseLowestSpeed(int lowest)
{
    EncoderSpeedTable *table = m_speedTable;
    table->setFromSpeedMinTopLeft(lowest);
    const int rows = table->speedModel()->rowCount();
    for (int r = 0; r < rows; ++r) {
        if (r == 0) {
            if (table->fromSpeed(0) < lowest)
                table->setFromSpeed(0, lowest);
        } else if (qint64(table->fromSpeed(r)) < qint64(table->toSpeed(r - 1)) + 1) {
            table->setFromSpeed(r, table->toSpeed(r - 1) + 1);
        }
        if (table->toSpeed(r) < table->fromSpeed(r)) {
            table->setToSpeedMin(r, table->fromSpeed(r));
            table->setToSpeed(r, table->fromSpeed(r));
        }
    }
}

// Squeezes bands down under the limit while leaving each later band at least one step. With a
// limit of 12, three bands may end at 10, 11 and 12 at most, so 0 to 10, 11 to 20 and 21 to 30
// become 0 to 10, 11 to 11 and 12 to 12.
void EncoderPatternStackedWidget::lowerHighestSpeed(int highest)
{
    EncoderSpeedTable *table = m_speedTable;
    table->setToSpeedMaxBottomRight(highest);
    const int last = table->speedModel()->rowCount() - 1;
    // An empty table gives -1 here. Otherwise only the last band is compared, which relies on the
    // bands being in ascending order.
    if (last < 0 || table->toSpeed(last) <= highest)
        return;
    for (int r = 0; r <= last; ++r) {
        // Each later band keeps 1 cm/s below the limit.
        const int limit = highest - (last - r);
        if (table->toSpeed(r) > limit) {
            table->setToSpeedMax(r, limit);
            table->setToSpeed(r, limit);
        }
        if (table->fromSpeed(r) > table->toSpeed(r))
            table->setFromSpeed(r, table->toSpeed(r));
        table->setToSpeedMin(r, table->fromSpeed(r));
    }
}

void EncoderPatternStackedWidget::selectAreaCountChanged(int count)
{
    m_areaCount = count;
    // Read before the table learns the new count, so the repair below starts from the assignments
    // as they were.
    QList<int> areas = m_speedTable->selectAreas();
    m_speedTable->setAreaCount(count);
    for (int &area : areas) {
        // An area past the new end falls back to the first: with 4 areas, area 5 becomes 0 and
        // area 3 stays.
        if (area >= count)
            area = 0;
    }
    m_speedTable->setSelectAreas(areas);
    // Refilling the picker selects the first area; an area that still
    // exists stays chosen.
    const int shownArea = m_areaCombo->currentIndex();
    m_areaCombo->setItemCount(count);
    if (shownArea < count) {
        const QSignalBlocker blocker(m_areaCombo.data());
        m_areaCombo->setCurrentIndex(shownArea);
    }
    updateBandCountMaximum();
    // Written directly because restoring the picker was silenced: a static pattern may still hold
    // the index reported during the refill.
    if (m_pattern) {
        if (m_pattern->type() == StaticInput)
            m_pattern->setStaticArea(m_areaCombo->currentIndex());
        m_pattern->setSelectAreas(m_speedTable->selectAreas());
    }
    emit encoderSelectAreaChanged(m_speedTable->selectAreas());
}

void EncoderPatternStackedWidget::setDivisorMaximum(int maximum)
{
    m_divisorMaximum = maximum;
    updateBandCountMaximum();
}

// The smaller limit wins: 8 areas and a divisor maximum of 16 allow 8 bands. If the box holds more
// than the new maximum, it drops its value, and changeSpeedDivisor then shortens the table.
void EncoderPatternStackedWidget::updateBandCountMaximum()
{
    // At least one band: the box never offers an empty table.
    m_ui->speedDivisorSpinBox->setMaximum(qMax(1, qMin(m_areaCount, m_divisorMaximum)));
}

// Without a manager the request is dropped, and the pattern is not written either.
void EncoderPatternStackedWidget::setIndependentChecked(bool value)
{
    if (!m_independentManager)
        return;
    m_independentManager->setLocalValue(value);
    if (m_pattern)
        m_pattern->setCheckIndepend(value);
}

void EncoderPatternStackedWidget::copyToClipboard()
{
    QApplication::clipboard()->setText(m_speedTable->copyText());
}

// Text without a usable line is ignored silently. Text with more lines than bands allowed, or text
// the table does not accept, ends in the error message.
void EncoderPatternStackedWidget::pasteFromClipBoard()
{
    const QString text = QApplication::clipboard()->text();
    const int usable = EncoderSpeedTable::usableLineCount(text);
    if (usable == 0)
        return;
    if (usable <= m_ui->speedDivisorSpinBox->maximum()) {
        // Sets the band count first, through changeSpeedDivisor, so the table has a row for each
        // line when the text is pasted.
        m_ui->speedDivisorSpinBox->setValue(usable);
        if (m_speedTable->pasteText(text))
            return;
    }
    prompts().critical(this, QApplication::applicationName(),
                       tr("The clipboard has records exceeding the list capability"));
}

void EncoderPatternStackedWidget::setComments(const QStringList &comments)
{
    // Kept so that the picker can be given the comments again after a language change.
    if (comments != m_comments)
        m_comments = comments;
    m_speedTable->setComments(comments);
    m_areaCombo->setComments(comments);
}

void EncoderPatternStackedWidget::changeSpeedDivisor(int count)
{
    m_speedTable->setRowCount(count);
    // Sent after the table has its new row count, so the lists already match it.
    emit speedLowerChanged(m_speedTable->fromSpeeds());
    emit speedUpperChanged(m_speedTable->toSpeeds());
    emit encoderSelectAreaChanged(m_speedTable->selectAreas());
    if (m_pattern)
        m_pattern->setDivisorCount(count);
}

void EncoderPatternStackedWidget::showSpeedMonitorCaution(bool value)
{
    applySpeedMonitor(value);
    if (m_independentManager && m_independentManager->widget())
        m_independentManager->widget()->setEnabled(value);
    m_ui->velocityWarn->setVisible(!value);
    // The independent check depends on velocity monitoring, so switching monitoring off clears it
    // too. Switching monitoring on again enables the control but does not restore the check.
    if (!value && m_independentManager)
        m_independentManager->setLocalValue(false);
    if (m_pattern)
        m_pattern->setCheckSpeed(value);
}

void EncoderPatternStackedWidget::applySpeedMonitor(bool on)
{
    m_ui->speedLimitWidget->setEnabled(on);
    // Applies the limits again before the values go out. All four speeds are then sent whether or
    // not they changed, so listeners get a full set at each switch.
    applyMinimum(m_minSpeed);
    applyMaximum(m_maxSpeed);
    emit staticLowerSpeedChanged(m_ui->staticSpeedLower->value());
    emit staticUppderSpeedChanged(m_ui->staticSpeedUpper->value());
    emit encoder2StaticLowerSpeedChanged(m_ui->staticSpeedLower_2->value());
    emit encoder2StaticUppderSpeedChanged(m_ui->staticSpeedUpper_2->value());
    emit speedMonitorChecked(on);
    if (m_independentManager)
        emit independentCheckChanged(independentChecked());
}

// Keeps the upper box from being set below the lower one: a lower value of 300 makes 300 the upper
// minimum. The minimum moves only if the upper value already satisfies it, so an upper box still
// at 200, as can happen while a pattern loads, is left alone.
void EncoderPatternStackedWidget::followLowerBox(QSpinBox *lower, QSpinBox *upper, int value)
{
    // Raising the upper box's minimum may move its value; its own reaction
    // then announces and stores it.
    if (upper->value() >= value && value >= m_minSpeed)
        upper->setMinimum(value);
    colourByVelocity(lower, value);
}

// Caps the lower box at the upper value without comparing first: an upper value of 200 pulls a
// lower box at 300 down to 200, and the lower box's own slot then announces and stores that.
void EncoderPatternStackedWidget::followUpperBox(QSpinBox *lower, QSpinBox *upper, int value)
{
    if (value <= m_maxSpeed)
        lower->setMaximum(value);
    colourByVelocity(upper, value);
}

// The partner's limit is adjusted before the signal goes out, and the pattern is written last. The
// next three slots keep the same order.
void EncoderPatternStackedWidget::changeStaticSpeedLower(int value)
{
    followLowerBox(m_ui->staticSpeedLower, m_ui->staticSpeedUpper, value);
    emit staticLowerSpeedChanged(value);
    if (m_pattern)
        m_pattern->setFromSpeed1(value);
}

void EncoderPatternStackedWidget::changeStaticSpeedUpper(int value)
{
    followUpperBox(m_ui->staticSpeedLower, m_ui->staticSpeedUpper, value);
    emit staticUppderSpeedChanged(value);
    if (m_pattern)
        m_pattern->setToSpeed1(value);
}

void EncoderPatternStackedWidget::changeEncoder2StaticSpeedLower(int value)
{
    followLowerBox(m_ui->staticSpeedLower_2, m_ui->staticSpeedUpper_2, value);
    emit encoder2StaticLowerSpeedChanged(value);
    if (m_pattern)
        m_pattern->setFromSpeed2(value);
}

void EncoderPatternStackedWidget::changeEncoder2StaticSpeedUpper(int value)
{
    followUpperBox(m_ui->staticSpeedLower_2, m_ui->staticSpeedUpper_2, value);
    emit encoder2StaticUppderSpeedChanged(value);
    if (m_pattern)
        m_pattern->setToSpeed2(value);
}

// Runs on the manager's change signal, so the page follows setIndependentChecked as well as the
// user's clicks.
void EncoderPatternStackedWidget::onIndependentValueChanged(bool checked)
{
    m_ui->independentSpeedLimitWidget->setVisible(checked);
    m_ui->independentLine->setVisible(checked);
    m_ui->encoder2Label->setVisible(checked);
    m_ui->independentWarn->setVisible(checked);
    updateEncoder1Label(checked);
    emit independentCheckChanged(checked);
    if (m_pattern)
        m_pattern->setCheckIndepend(checked);
}

void EncoderPatternStackedWidget::onAreaIndexChanged(int index)
{
    // Only a static pattern uses its area: another keeps what it holds.
    if (m_pattern && m_pattern->type() == StaticInput)
        m_pattern->setStaticArea(index);
    emit staticAreaChanged(index);
}

// A pattern that has just become static takes the area now shown, because the picker's changes
// were not stored in it before.
void EncoderPatternStackedWidget::onPatternTypeChanged(UseType type)
{
    if (type == StaticInput && m_pattern)
        m_pattern->setStaticArea(m_areaCombo->currentIndex());
}

// Stores all three lists whichever one changed, so that the entries of a band stay matched by
// position.
void EncoderPatternStackedWidget::onTableSpeedChanged()
{
    if (m_pattern) {
        m_pattern->setLowSpeeds(m_speedTable->fromSpeeds());
        m_pattern->setHighSpeeds(m_speedTable->toSpeeds());
        m_pattern->setSelectAreas(m_speedTable->selectAreas());
    }
    emit encoderSpeedChanged();
}

// With the check off, one range serves both encoders, hence the joint name.
void EncoderPatternStackedWidget::updateEncoder1Label(bool independent)
{
    m_ui->encoder1Label->setText(independent ? tr("Encoder1") : tr("Encoder1,2"));
}

void EncoderPatternStackedWidget::setIndependentCheckDescriptor(const QJsonObject &descriptor)
{
    const QString type = descriptor.value(DescriptorKeys::WidgetType).toString().toLower();
    // The type was lowered in case first, so its spelling in the descriptor may vary. A null
    // result leaves the page without the check.
    m_independentManager = createWidgetManager(type, this, nullptr);
    if (m_independentManager) {
        m_ui->independentCheckWidget->layout()->addWidget(m_independentManager->widget());
        const QString language = shownDescriptorLanguage();
        m_independentManager->setLanguage(language);
        m_independentManager->setText(
            localizedJsonText(descriptor, DescriptorKeys::Title, language));
        // The lambda keeps copies of the pointer and the descriptor, as it runs long after this
        // method has returned. With the manager as context, the connection ends when the manager
        // is destroyed.
        WidgetManager *manager = m_independentManager;
        connect(this, &EncoderPatternStackedWidget::languageChanged, manager,
                [manager, descriptor](const QString &language) {
                    manager->setText(
                        localizedJsonText(descriptor, DescriptorKeys::Title, language));
                });
    }
    m_ui->independentSpeedLimitWidget->hide();
    m_ui->independentLine->hide();
    m_ui->encoder2Label->hide();
    m_ui->independentWarn->hide();
    updateEncoder1Label(independentChecked());
    // Connected after the controls were hidden and before the descriptor is applied, so that a
    // value set there can show them again.
    if (m_independentManager)
        connect(m_independentManager, &WidgetManager::localValueChanged, this,
                [this](const QVariant &value) { onIndependentValueChanged(value.toBool()); });
    applyIndependentCheckDescriptor(descriptor);
}

void EncoderPatternStackedWidget::applyIndependentCheckDescriptor(const QJsonObject &descriptor)
{
    m_ui->independentCheckWidget->setVisible(descriptor.contains(DescriptorKeys::Visible));
    if (!m_independentManager)
        return;
    // Read before the default is set and put back after it, so a new default does not replace the
    // current choice.
    const QVariant local = m_independentManager->localValue();
    m_independentManager->setDefaultValue(descriptorDefault(descriptor));
    m_independentManager->setLocalValue(local);
}

void EncoderPatternStackedWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_savedDivisor = m_ui->speedDivisorSpinBox->value();
        {
            // Keeps changeSpeedDivisor from running and resetting the table's rows while only
            // texts are being replaced.
            const QSignalBlocker blocker(m_ui->speedDivisorSpinBox);
            m_ui->retranslateUi(this);
            // Needed because retranslateUi does not set this label.
            updateEncoder1Label(independentChecked());
            m_ui->speedDivisorSpinBox->setValue(m_savedDivisor);
        }
        m_areaCombo->updateComments(m_comments);
        const QString language = descriptorLanguage(QLocale());
        emit languageChanged(language);
        if (m_independentManager)
            m_independentManager->setLanguage(language);
    }
    // Each event is passed on, so the base class still does its own handling, also for a language
    // change.
    QStackedWidget::changeEvent(event);
}
