/*
 * Keeps the widgets of the page, the pattern objects of the model and the pattern editor in step.
 * A changed pulse count gives new velocity limits, which are shown, pushed into the patterns and
 * passed to the editor. Choosing a row hands that pattern to the editor, and changing its use goes
 * through the model first. Loading and saving copy settings field by field between plain values
 * and the model's shared objects. The remaining queries walk the patterns in row order to report
 * areas and speeds that break a rule.
 */
#include "encoderinputsettingwidget.h"

#include "descriptorkeys.h"
#include "encoderinputform.h"
#include "encoderinputsetting.h"
#include "encoderpatterndelegate.h"
#include "encoderpatternmodel.h"
#include "encoderpatternstackedwidget.h"
#include "encoderpatterntable.h"
#include "valuehelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QSet>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const int DefaultPulseCount = EncoderInputSetting::DEFAULT_ENCODERINPUT_PULSECOUNT;
// Stands in the list of static areas for a pattern that is not a static input.
const int NoArea = EncoderInputSetting::DEFAULT_STATIC_AREA;
// The velocity limit is this many cm/s divided by the larger pulse count.
const int SpeedLimitNumerator = 100000;

} // namespace

// The order of the steps matters: setupUi creates the widgets that the rest uses, and m_editor and
// m_table must be set before signals can reach slots that use them. UniqueConnection keeps a
// repeated connect from calling a slot twice.
EncoderInputSettingWidget::EncoderInputSettingWidget(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<EncoderInputForm>()),
      m_model(new EncoderPatternModel(this)), m_delegate(new EncoderPatternDelegate(this))
{
    m_ui->setupUi(this);
    m_ui->encoderPulseWarn->hide();
    m_editor = m_ui->patternStacked;
    m_table = m_ui->listView;

    connect(this, &EncoderInputSettingWidget::encoderSpeedsTextChanged, this,
            &EncoderInputSettingWidget::encoderSpeedsRangeUpdated);
    connect(m_ui->errorTolerance, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderInputSettingWidget::actualErrToleranceChanged, Qt::UniqueConnection);
    connect(m_ui->pulse1, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderInputSettingWidget::pulse1SpinBoxChanged, Qt::UniqueConnection);
    connect(m_ui->pulse2, qOverload<int>(&QSpinBox::valueChanged), this,
            &EncoderInputSettingWidget::pulse2SpinBoxChanged, Qt::UniqueConnection);
    connect(this, &EncoderInputSettingWidget::actualMinSpeedChanged, this,
            &EncoderInputSettingWidget::onMinSpeedChanged, Qt::UniqueConnection);
    connect(this, &EncoderInputSettingWidget::actualMaxSpeedChanged, this,
            &EncoderInputSettingWidget::onMaxSpeedChanged, Qt::UniqueConnection);
    connect(this, &EncoderInputSettingWidget::activeAreaCountChanged, m_editor,
            &EncoderPatternStackedWidget::selectAreaCountChanged, Qt::UniqueConnection);
    connect(m_editor, &EncoderPatternStackedWidget::encoderSpeedChanged, this,
            &EncoderInputSettingWidget::encoderSpeedChanged);
    connect(m_editor, &EncoderPatternStackedWidget::staticAreaChanged, this,
            &EncoderInputSettingWidget::staticAreaChanged);

    m_ui->hardwareInput->setChecked(false);
    m_ui->encoderPulsesLayout->hide();
    connect(m_ui->hardwareInput, &QCheckBox::toggled, this,
            &EncoderInputSettingWidget::onHardwareInputToggled);

    for (int count : {8, 16, 32, 64})
        m_ui->patternCount->addItem(tr("%1 patterns").arg(count), count);
    // Connected before the index is set, so that choosing index 2 calls updatePatternTable and
    // gives the model its 32 patterns before the table gets the model.
    connect(m_ui->patternCount, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EncoderInputSettingWidget::updatePatternTable);
    m_ui->patternCount->setCurrentIndex(2);
    m_ui->patternCountWidget->hide();

    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    connect(m_table, &EncoderPatternTable::currentSelectionChanged, this,
            &EncoderInputSettingWidget::selectPattern);
    // Selected only after the connection to selectPattern and with the model in place, so that the
    // first pattern can reach the editor.
    m_table->setCurrentSelectedIndex(0);

    // Filled before it is connected: the first item must not count as a
    // choice of the user.
    fillUseTypes();
    connect(m_ui->useType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EncoderInputSettingWidget::changeUseType);
}

// Defined here, where EncoderInputForm is a complete type; the unique_ptr to it could not be
// destroyed from the header, which only declares the class.
EncoderInputSettingWidget::~EncoderInputSettingWidget() = default;

// The order of the texts is tied to UseType: changeUseType casts the box index to it, and
// selectPattern uses a pattern's type as the index. On later calls the items are renamed in place,
// which keeps the current index.
void EncoderInputSettingWidget::fillUseTypes()
{
    const QStringList texts{tr("Not Used"), tr("Static input"), tr("Encoder input")};
    if (m_ui->useType->count() != texts.size()) {
        m_ui->useType->addItems(texts);
        return;
    }
    for (int i = 0; i < texts.size(); ++i)
        m_ui->useType->setItemText(i, texts.at(i));
}

// The list holds the model's own objects, not copies, so a setter called through it changes the
// pattern on the page. Callers check each entry for null.
QList<QSharedPointer<EncoderPatternSetting>> EncoderInputSettingWidget::patterns() const
{
    QList<QSharedPointer<EncoderPatternSetting>> list;
    for (int row = 0; row < m_model->rowCount(); ++row)
        list.append(m_model->patternAt(row));
    return list;
}

bool EncoderInputSettingWidget::isHardwareInputChecked() const
{
    return m_ui->hardwareInput->isChecked();
}

void EncoderInputSettingWidget::setHWInputChecked(bool checked)
{
    m_ui->hardwareInput->setChecked(checked);
}

int EncoderInputSettingWidget::errorTolerance() const
{
    return m_ui->errorTolerance->value();
}

void EncoderInputSettingWidget::setErrorTolerance(int tolerance)
{
    m_ui->errorTolerance->setValue(tolerance);
}

QList<int> EncoderInputSettingWidget::encoderPulses() const
{
    return {m_ui->pulse1->value(), m_ui->pulse2->value()};
}

// A missing entry falls back to the default count, and surplus entries are ignored. A value
// outside 50 to 1000 is clamped by the box: 5000 becomes 1000.
void EncoderInputSettingWidget::setEncoderPulses(const QList<int> &pulses)
{
    // Through the boxes, so their range holds and the limits follow.
    m_ui->pulse1->setValue(pulses.value(0, DefaultPulseCount));
    m_ui->pulse2->setValue(pulses.value(1, DefaultPulseCount));
}

// The limits are updated before the signal goes out, so a receiver that asks for minSpeed() or
// maxSpeed() gets the new values.
void EncoderInputSettingWidget::pulse1SpinBoxChanged(int value)
{
    m_pulse1 = value;
    updateSpeedLimits();
    emit actualPulse1Changed(value);
}

void EncoderInputSettingWidget::pulse2SpinBoxChanged(int value)
{
    m_pulse2 = value;
    updateSpeedLimits();
    emit actualPulse2Changed(value);
}

// Derives a symmetric range from the larger pulse count: with 50 and 300 the limit is 100000 / 300
// = 333 after integer division, so the range is -333 to 333.
void EncoderInputSettingWidget::updateSpeedLimits()
{
    // The boxes never go below 50, so the divisor is never 0.
    const int limit = SpeedLimitNumerator / qMax(1, qMax(m_pulse1, m_pulse2));
    // Both labels have to be written before encoderSpeedsTextChanged, because
    // encoderSpeedsRangeUpdated reads the limits back from their text.
    m_ui->minSpeedValue->setText(QString::number(-limit));
    m_ui->maxSpeedValue->setText(QString::number(limit));
    emit encoderSpeedsTextChanged();
    emit actualMinSpeedChanged(-limit);
    emit actualMaxSpeedChanged(limit);
}

void EncoderInputSettingWidget::encoderSpeedsRangeUpdated()
{
    m_editor->updateMaxSpeed(m_ui->maxSpeedValue->text().toInt());
    m_editor->updateMinSpeed(m_ui->minSpeedValue->text().toInt());
}

// Switching off resets both counts through the boxes, so the velocity limits follow where a count
// changes. Receivers of hardwareInputChanged therefore see the reset counts.
void EncoderInputSettingWidget::onHardwareInputToggled(bool checked)
{
    if (!checked) {
        m_ui->pulse1->setValue(DefaultPulseCount);
        m_ui->pulse2->setValue(DefaultPulseCount);
    }
    m_ui->encoderPulsesLayout->setVisible(checked);
    emit hardwareInputChanged(checked);
}

// The patterns are corrected before the editor learns the new limit, so it does not meet the new
// limit with old speeds behind it.
void EncoderInputSettingWidget::onMinSpeedChanged(int value)
{
    m_minSpeed = value;
    limitPatternsToMinSpeed(value);
    m_editor->updateMinSpeed(value);
}

void EncoderInputSettingWidget::onMaxSpeedChanged(int value)
{
    m_maxSpeed = value;
    limitPatternsToMaxSpeed(value);
    m_editor->updateMaxSpeed(value);
}

// Raises speeds below the limit and never lowers one. Narrowing is therefore not undone: a start
// moved from -2000 to -333 stays there when the limit returns to -2000.
void EncoderInputSettingWidget::limitPatternsToMinSpeed(int value)
{
    for (const QSharedPointer<EncoderPatternSetting> &pattern : patterns()) {
        if (!pattern)
            continue;
        QVector<EncoderSpeedArgs> bands = pattern->speeds();
        for (int j = 0; j < bands.size(); ++j) {
            EncoderSpeedArgs &band = bands[j];
            // Each band starts no lower than one above the end of the band before it. With the
            // limit -1000, bands -2000 to -1500 and -1499 to 2000 become -1000 to -1000 and -999
            // to 2000. The sum is made in 64 bits because an end at INT32_MAX would overflow, and
            // the result is capped to fit again.
            const qint64 start = j == 0 ? qint64(value) : qint64(bands.at(j - 1).highSpeed) + 1;
            band.lowSpeed = qint32(qMax<qint64>(band.lowSpeed, qMin<qint64>(start, INT32_MAX)));
            band.highSpeed = qMax(band.highSpeed, band.lowSpeed);
        }
        pattern->setSpeeds(bands);
        // The start is raised first and the end then follows it, so the range cannot turn round:
        // -2000 to -1500 under the limit -1000 becomes -1000 to -1000.
        pattern->setFromSpeed1(qMax(pattern->fromSpeed1(), value));
        pattern->setToSpeed1(qMax(pattern->toSpeed1(), pattern->fromSpeed1()));
        pattern->setFromSpeed2(qMax(pattern->fromSpeed2(), value));
        pattern->setToSpeed2(qMax(pattern->toSpeed2(), pattern->fromSpeed2()));
    }
}

// Mirror of limitPatternsToMinSpeed: it only lowers speeds, and a later, wider limit does not
// bring the old ones back.
void EncoderInputSettingWidget::limitPatternsToMaxSpeed(int value)
{
    for (const QSharedPointer<EncoderPatternSetting> &pattern : patterns()) {
        if (!pattern)
            continue;
        QVector<EncoderSpeedArgs> bands = pattern->speeds();
        const int last = bands.size() - 1;
        // Only the end of the last band is compared, so a pattern whose last band ends within the
        // limit keeps its bands untouched.
        if (last >= 0 && bands.at(last).highSpeed > value) {
            for (int r = 0; r <= last; ++r) {
                // One cm/s for every later band.
                const qint32 limit = value - (last - r);
                bands[r].highSpeed = qMin(bands.at(r).highSpeed, limit);
                bands[r].lowSpeed = qMin(bands.at(r).lowSpeed, bands.at(r).highSpeed);
            }
            pattern->setSpeeds(bands);
        }
        // Here the end is lowered first and pulls the start down with it.
        pattern->setToSpeed1(qMin(pattern->toSpeed1(), value));
        pattern->setFromSpeed1(qMin(pattern->fromSpeed1(), pattern->toSpeed1()));
        pattern->setToSpeed2(qMin(pattern->toSpeed2(), value));
        pattern->setFromSpeed2(qMin(pattern->fromSpeed2(), pattern->toSpeed2()));
    }
}

void EncoderInputSettingWidget::updatePatternTable(int index)
{
    m_editor->setDivisorMaximum(EncoderInputSetting::MAX_AREA_COUNT);
    // The count comes from the item's data, not from its translated text.
    m_model->setPatternCount(m_ui->patternCount->itemData(index).toInt());
}

void EncoderInputSettingWidget::selectPattern(int row)
{
    const QSharedPointer<EncoderPatternSetting> pattern = m_model->patternAt(row);
    // A cleared selection leaves the editor as it is.
    if (!pattern)
        return;
    // Must be set before the box: moving the box calls changeUseType, which writes the use to
    // m_currentPattern. With the old row still there, the previous pattern would be given the use
    // of the new one.
    m_currentPattern = row;
    m_ui->useType->setCurrentIndex(pattern->type());
    // Needed even after changeUseType, because the box sends no signal when both patterns have the
    // same use.
    m_editor->setPattern(pattern);
    m_editor->updateMinSpeed(m_minSpeed);
    m_editor->updateMaxSpeed(m_maxSpeed);
}

// Runs on a choice of the user and also when selectPattern moves the box to a pattern of another
// use, so useTypeChanged does not always mean an edit. The model is written first, and the editor
// then gets the pattern with its new use.
void EncoderInputSettingWidget::changeUseType(int index)
{
    m_model->setUseType(m_currentPattern, UseType(index));
    m_editor->setCurrentIndex(index);
    m_editor->setPattern(m_model->patternAt(m_currentPattern));
    emit useTypeChanged();
}

// Loads row by row as far as both sides reach: with 32 rows and 64 settings the last 32 are
// ignored, and with 8 settings rows 8 to 31 keep what they had. The fields are copied into the
// model's existing objects, so pointers held elsewhere stay valid.
void EncoderInputSettingWidget::setEncoderPatternSetting(
    const QVector<EncoderPatternSetting> &patterns)
{
    for (int row = 0; row < qMin(m_model->rowCount(), patterns.size()); ++row) {
        const QSharedPointer<EncoderPatternSetting> target = m_model->patternAt(row);
        if (!target)
            continue;
        const EncoderPatternSetting &source = patterns.at(row);
        // Through the model, so the list shows the loaded use.
        m_model->setUseType(row, source.type());
        target->setStaticArea(source.staticArea());
        target->setCheckSpeed(source.checkSpeed());
        target->setFromSpeed1(source.fromSpeed1());
        target->setToSpeed1(source.toSpeed1());
        target->setCheckIndepend(source.checkIndepend());
        target->setFromSpeed2(source.fromSpeed2());
        target->setToSpeed2(source.toSpeed2());
        target->setSpeeds(source.speeds());
        // Taken from the number of bands loaded, not from the source's own divisor count, so the
        // two agree.
        target->setDivisorCount(source.speeds().size());
    }
    // Away and back, so that the editor shows the loaded first pattern.
    m_table->setCurrentSelectedIndex(m_model->rowCount() - 1);
    m_table->setCurrentSelectedIndex(0);
}

// Gives one entry per row. A null pattern yields a default setting instead of being skipped, so
// that an index in the result is still the row number.
QVector<EncoderPatternSetting> EncoderInputSettingWidget::encoderPatternSettings() const
{
    QVector<EncoderPatternSetting> copies;
    for (const QSharedPointer<EncoderPatternSetting> &pattern : patterns()) {
        EncoderPatternSetting copy;
        if (pattern) {
            copy.setType(pattern->type());
            copy.setStaticArea(pattern->staticArea());
            copy.setCheckSpeed(pattern->checkSpeed());
            copy.setFromSpeed1(pattern->fromSpeed1());
            copy.setToSpeed1(pattern->toSpeed1());
            copy.setCheckIndepend(pattern->checkIndepend());
            copy.setFromSpeed2(pattern->fromSpeed2());
            copy.setToSpeed2(pattern->toSpeed2());
            copy.setSpeeds(pattern->speeds());
            // As a load sets it: the count of the bands handed over.
            copy.setDivisorCount(pattern->speeds().size());
        }
        copies.append(copy);
    }
    return copies;
}

QList<int> EncoderInputSettingWidget::staticAreas() const
{
    QList<int> areas;
    for (const QSharedPointer<EncoderPatternSetting> &pattern : patterns())
        areas.append(pattern && pattern->type() == StaticInput ? pattern->staticArea() : NoArea);
    return areas;
}

// One list per row; a pattern of another use contributes the editor's default areas to keep the
// positions aligned.
QList<QList<int>> EncoderInputSettingWidget::encoderAreas() const
{
    QList<QList<int>> areas;
    for (const QSharedPointer<EncoderPatternSetting> &pattern : patterns()) {
        areas.append(pattern && pattern->type() == EncoderInput
                         ? pattern->selectAreas()
                         : EncoderPatternStackedWidget::defaultAreas());
    }
    return areas;
}

// An area index is valid below count. With 8 areas, index 7 stays and index 8 falls back to 0;
// with a count of 0 the indexes from 0 up all become 0. An unchanged count returns early and sends
// no signal.
void EncoderInputSettingWidget::setActiveAreaCount(int count)
{
    if (count == m_activeAreaCount)
        return;
    m_activeAreaCount = count;
    for (const QSharedPointer<EncoderPatternSetting> &pattern : patterns()) {
        if (!pattern)
            continue;
        QVector<EncoderSpeedArgs> bands = pattern->speeds();
        for (EncoderSpeedArgs &band : bands) {
            if (band.selectArea >= count)
                band.selectArea = 0;
        }
        pattern->setSpeeds(bands);
        if (pattern->staticArea() >= count)
            pattern->setStaticArea(0);
    }
    // Sent after the patterns are corrected, so the editor's slot finds no index beyond the new
    // count in them.
    emit activeAreaCountChanged(count);
}

void EncoderInputSettingWidget::setComments(const QStringList &comments)
{
    m_editor->setComments(comments);
}

// Picks out the one descriptor this page uses and ignores the others. The name is trimmed and
// lowered first, so " Independent_Check " matches as well.
void EncoderInputSettingWidget::setEncoderInputDescriptors(const QJsonArray &descriptors)
{
    for (const QJsonValue &value : descriptors) {
        const QJsonObject descriptor = value.toObject();
        const QString name = descriptor.value(DescriptorKeys::Name).toString().trimmed().toLower();
        if (name == QLatin1String("independent_check"))
            m_editor->setIndependentCheckDescriptor(descriptor);
    }
}

void EncoderInputSettingWidget::updateIndependentCheckDescriptor(const QJsonObject &descriptor)
{
    m_editor->applyIndependentCheckDescriptor(descriptor);
}

// Tests the outer ends of the band sequence and the joints between bands differently. An empty
// list gives no error, and a single band has both its ends tested as outer ends.
EncoderInputSettingWidget::SpeedRangeErrors
EncoderInputSettingWidget::encoderSpeedRangeErrors(const QVector<EncoderSpeedArgs> &bands)
{
    SpeedRangeErrors flags;
    const int last = bands.size() - 1;
    for (int i = 0; i <= last; ++i) {
        const EncoderSpeedArgs &band = bands.at(i);
        if (i == 0 && isWithin(band.lowSpeed, -9, 9))
            flags |= FromMinus9ToPlus9Error;
        if (i == last) {
            if (isWithin(band.highSpeed, -9, 9))
                flags |= FromMinus9ToPlus9Error;
        } else if (isWithin(band.highSpeed, -10, 9)) {
            flags |= FromMinus10ToPlus9Error;
            break;
        }
    }
    return flags;
}

// Static patterns have their from and to speeds tested, the second pair only when checkIndepend is
// set; encoder patterns go by their bands. Patterns not in use are passed over.
EncoderInputSettingWidget::SpeedRangeErrors EncoderInputSettingWidget::speedRangeErrors() const
{
    SpeedRangeErrors result;
    for (const QSharedPointer<EncoderPatternSetting> &pattern : patterns()) {
        if (!pattern)
            continue;
        if (pattern->type() == StaticInput) {
            QList<qint32> speeds{pattern->fromSpeed1(), pattern->toSpeed1()};
            if (pattern->checkIndepend())
                speeds << pattern->fromSpeed2() << pattern->toSpeed2();
            for (qint32 speed : speeds) {
                if (!result && isWithin(speed, -10, 9))
                    result = FromMinus10ToPlus9Error;
            }
        } else if (pattern->type() == EncoderInput) {
            result |= encoderSpeedRangeErrors(pattern->speeds());
        }
        // This flag ends the search over the patterns, so later ones no longer add to the result.
        if (result.testFlag(FromMinus10ToPlus9Error))
            break;
    }
    return result;
}

bool EncoderInputSettingWidget::hasEncoderInputPattern() const
{
    for (const QSharedPointer<EncoderPatternSetting> &pattern : patterns()) {
        if (pattern && pattern->type() == EncoderInput)
            return true;
    }
    return false;
}

// Areas are compared within one pattern only: the set starts empty for each, so two patterns may
// share an area.
bool EncoderInputSettingWidget::hasDuplicateArea() const
{
    for (const QSharedPointer<EncoderPatternSetting> &pattern : patterns()) {
        if (!pattern || pattern->type() != EncoderInput)
            continue;
        QSet<int> seen;
        for (const EncoderSpeedArgs &band : pattern->speeds()) {
            if (seen.contains(band.selectArea))
                return true;
            seen.insert(band.selectArea);
        }
    }
    return false;
}

void EncoderInputSettingWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_ui->retranslateUi(this);
    // Has to follow retranslateUi, which has just put the fixed "0 - 80" text back; this one shows
    // the box's actual maximum.
    m_ui->errTolelabel->setText(tr("0 - %1 [%]").arg(m_ui->errorTolerance->maximum()));
    {
        // Renaming the items must not count as a choice of use, so the box stays silent meanwhile.
        const QSignalBlocker blocker(m_ui->useType);
        fillUseTypes();
    }
    m_table->setCurrentSelectedIndex(m_currentPattern);
}
