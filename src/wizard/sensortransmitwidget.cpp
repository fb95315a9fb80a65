/*
 * Turns reported step results into row states, a status text and an overall bar. prepare comes
 * first: it takes the step list from a TransmitPlan and gives each step a table row; before that,
 * the complete, fail and update slots find no row and return. Up to the write end, the complete
 * and fail slots pass a step and its successor to completeStep or failStep, while counts go
 * through updateRowProgress. The row widgets hold the state of their steps, and m_progressCount
 * counts finished steps for the bar. A confirmed write end starts m_timer, whose ticks lead to the
 * final message and transmissionSucceeded.
 */
#include "sensortransmitwidget.h"

#include "labeltext.h"
#include "progressstate.h"
#include "prompts.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "shownmovie.h"
#include "wizardresources.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The label keeps its fixed size whatever the picture measures: scaled contents stretch the pixmap
// to 128 by 128 without keeping its proportions. The label belongs to parent.
QLabel *pictureLabel(QWidget *parent, const QString &name, const QString &picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(128, 128);
    label->setScaledContents(true);
    label->setPixmap(QPixmap(picture));
    return label;
}

} // namespace

// m_settings is initialised from m_ownSettings, which works because the header declares
// m_ownSettings first. The own settings are the fallback for a prepare call without settings.
SensorTransmitWidget::SensorTransmitWidget(QWidget *parent)
    : QWidget(parent), m_ownSettings(new SafetyData::SafetySensorSettings(this)),
      m_settings(m_ownSettings), m_table(new QTableWidget(this)), m_stateLabel(new QLabel(this)),
      m_progress(new QProgressBar(this)), m_cancelButton(new QPushButton(this))
{
    // Has to run before the first picture is loaded below, since a resource path resolves only
    // once its resources are registered.
    initWizardResources();
    // transmissionFailed carries a StateType, and a queued connection looks up its argument types
    // by name.
    qRegisterMetaType<StateType>("StateType");
    m_sensorIcon
        = pictureLabel(this, QStringLiteral("sensorIcon"), QStringLiteral(":/sensors/tlm_50p"));
    m_pcIcon = pictureLabel(this, QStringLiteral("pcIcon"), QStringLiteral(":/TransmitWidget/pc"));
    m_operation = new QLabel(this);
    m_operation->setObjectName(QStringLiteral("operation"));
    m_operation->setMaximumHeight(64);
    m_operation->setAlignment(Qt::AlignCenter);
    (new ShownMovie(m_operation))
        ->setMovie(
            new QMovie(QStringLiteral(":/TransmitWidget/sending"), QByteArray(), m_operation));

    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(m_sensorIcon);
    top->addStretch();
    top->addWidget(m_operation);
    top->addStretch();
    top->addWidget(m_pcIcon);
    top->addStretch();

    m_table->setObjectName(QStringLiteral("progressTable"));
    // The column must exist before retranslate sets its header label at the end of the
    // constructor.
    m_table->setColumnCount(1);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_stateLabel->setObjectName(QStringLiteral("stateLabel"));
    QFont bold = m_stateLabel->font();
    bold.setBold(true);
    m_stateLabel->setFont(bold);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setFont(bold);
    m_progress->setValue(0);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &SensorTransmitWidget::triggerCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table);
    layout->addWidget(m_stateLabel);
    layout->addWidget(m_progress);
    layout->addWidget(m_cancelButton, 0, Qt::AlignRight);

    // The timer is only configured here; completeWriteEndProcess starts it after a confirmed
    // write.
    m_timer.setInterval(RestartIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &SensorTransmitWidget::countSensorWaitInterval);
    // Comes last because it writes to the widgets created above. m_rowSteps is still empty, so no
    // row is touched.
    retranslate();
}

// A null sensor is ignored and the previous one stays in use. m_sensor is a QPointer, so it
// becomes null by itself when the sensor is destroyed.
void SensorTransmitWidget::setSensor(SafetySensor *sensor)
{
    if (sensor)
        m_sensor = sensor;
}

// May be called during a restart wait: a running timer goes on with the new interval and m_ticks
// is kept.
void SensorTransmitWidget::setRestartInterval(int milliseconds)
{
    m_timer.setInterval(milliseconds);
}

// The text is translated at the time of the call, so a language change shows up only when
// buildTexts asks again. An unknown step gives an empty string.
QString SensorTransmitWidget::runningText(StateType step)
{
    switch (step) {
    case WriteStartStep:
        return tr("Initiating the transmission process...");
    case ParametersStep:
        return tr("Transmitting and verifying functional settings...");
    case ReferenceAreaStep:
        return tr("Transmitting and verifying reference area...");
    case ProtectionAreasStep:
        return tr("Transmitting and verifying protection areas...");
    case WarningAreasStep:
        return tr("Transmitting and verifying warning areas...");
    case MutingAreasStep:
        return tr("Transmitting and verifying  muting areas...");
    case WriteEndStep:
        return tr("Completing the transmission process.");
    case RestartWaitStep:
        return tr("Restarting the sensor. Please wait.");
    default:
        return QString();
    }
}

// Counterpart of runningText for a finished step; it must cover the same steps, or a successful
// row would get an empty title.
QString SensorTransmitWidget::completionText(StateType step)
{
    switch (step) {
    case WriteStartStep:
        return tr("Transmission process initiated.");
    case ParametersStep:
        return tr("Functional settings transmission completed.");
    case ReferenceAreaStep:
        return tr("Reference area settings transmission completed.");
    case ProtectionAreasStep:
        return tr("Protection area settings transmission completed.");
    case WarningAreasStep:
        return tr("Warning area settings transmission completed.");
    case MutingAreasStep:
        return tr("Muting area settings transmission completed.");
    case WriteEndStep:
        return tr("Transmission process completed.");
    case RestartWaitStep:
        return tr("Sensor is restarted.");
    default:
        return QString();
    }
}

// The order matters: the plan gives the steps, the steps select the texts, and the rows take their
// titles from those texts. The counters and the bar go back to zero, so the widget can be prepared
// again for another transmission.
void SensorTransmitWidget::prepare(SafetyData::SafetySensorSettings *settings,
                                   AreaTableModel *areaModel)
{
    // A restart wait left over from an earlier transmission would otherwise tick on into the new
    // rows and report success for them.
    m_timer.stop();
    // Null selects the widget's own settings object, so the plan is made from an existing one.
    m_settings = settings ? settings : m_ownSettings;
    m_plan = TransmitPlan::of(m_settings, areaModel);
    m_rowSteps = m_plan.steps();
    buildTexts();
    // Each step is worth StepScale units: seven steps give a maximum of 700, and three finished
    // steps stand at 300.
    m_progress->setMaximum(int(m_rowSteps.size()) * StepScale);
    buildRows();

    for (StateType step : qAsConst(m_rowSteps))
        setRowState(step, step == WriteStartStep ? ProgressState::Loading : ProgressState::Waiting,
                    m_runningTexts.value(step));
    m_progressCount = 0;
    m_ticks = 0;
    m_progress->setValue(0);
    m_currentText = m_runningTexts.value(WriteStartStep);
    showProgressText();
}

// Fills both maps for the steps in m_rowSteps only. Looking up a step outside the plan therefore
// gives an empty string.
void SensorTransmitWidget::buildTexts()
{
    m_runningTexts.clear();
    m_completionTexts.clear();
    for (StateType step : qAsConst(m_rowSteps)) {
        m_runningTexts.insert(step, runningText(step));
        m_completionTexts.insert(step, completionText(step));
    }
}

void SensorTransmitWidget::buildRows()
{
    // An earlier transmission's rows go now, not when the event loop gets
    // to them: a row widget replaced in its cell would stay on screen under
    // the new one until then.
    for (int row = 0; row < m_table->rowCount(); ++row)
        delete m_table->cellWidget(row, 0);
    // Going through zero rows also drops the old row heights, so the qMax below starts from the
    // default height and not from an earlier transmission's.
    m_table->setRowCount(0);
    m_table->setRowCount(m_rowSteps.size());
    m_table->setColumnCount(1);
    m_table->setHorizontalHeaderLabels({tr("Details")});
    // Row n of the table belongs to entry n of m_rowSteps. rowOf and setRowState rely on this, so
    // the two must change together.
    for (int row = 0; row < m_rowSteps.size(); ++row) {
        const StateType step = m_rowSteps.at(row);
        auto *state = new ProgressState;
        state->setTitle(m_runningTexts.value(step));
        if (step == WriteStartStep) {
            state->setState(ProgressState::Loading);
        } else {
            state->setState(ProgressState::Waiting);
            state->setEnabled(false);
            state->setMaximum(m_plan.barMaximum(step));
        }
        // The table takes ownership of the row widget, which is why it is created without a
        // parent.
        m_table->setCellWidget(row, 0, state);
        m_table->setRowHeight(row, qMax(m_table->rowHeight(row), state->sizeHint().height()));
        paintRow(row);
    }
}

// indexOf gives -1 for a step outside the plan, which becomes null here. Callers use that null to
// ignore reports about steps that this transmission does not have.
ProgressState *SensorTransmitWidget::rowOf(StateType step) const
{
    const int row = m_rowSteps.indexOf(step);
    return row < 0 ? nullptr : qobject_cast<ProgressState *>(m_table->cellWidget(row, 0));
}

// Reads the state back from the row widgets, so there is no separate field to keep in step with
// them. If several rows were loading, the first in plan order would be returned.
StateType SensorTransmitWidget::runningStep() const
{
    for (StateType step : m_rowSteps) {
        if (const ProgressState *row = rowOf(step);
            row && row->currentIndex() == ProgressState::Loading)
            return step;
    }
    return -1;
}

int SensorTransmitWidget::overallValue() const
{
    return m_progress->value();
}

int SensorTransmitWidget::overallMaximum() const
{
    return m_progress->maximum();
}

// Starts from the table's palette on each call, not from the row's own. Repeated calls, one per
// state change, therefore give the same colours and do not fade the text further.
void SensorTransmitWidget::paintRow(int row)
{
    QWidget *widget = m_table->cellWidget(row, 0);
    if (!widget)
        return;
    // The table's own colours: the row would otherwise take the dark of
    // whatever it inherits later. Odd rows are shaded dark.
    QPalette palette = m_table->palette();
    // All three colour groups get the dark base, so an odd row keeps its shade whether it is
    // enabled, disabled or in an inactive window.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (row % 2 == 1) {
            const QBrush dark(palette.color(group, QPalette::Dark), Qt::SolidPattern);
            palette.setBrush(group, QPalette::Dark, dark);
            palette.setBrush(group, QPalette::Base, dark);
        }
    }
    // A waiting row is disabled: its text is the normal text faded part of
    // the way into the row's shade, so that it still reads on a dark row.
    // An even row shows the table's background, an odd one its own.
    const QColor background
        = palette.color(row % 2 == 1 ? QPalette::Disabled : QPalette::Active, QPalette::Base);
    // Each channel moves 30 percent of the way to the background: black text (0.0) on white (1.0)
    // becomes 0.3, a dark grey. The start is the active colour, so the style's own disabled colour
    // plays no part.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        const QColor text = palette.color(QPalette::Active, role);
        constexpr double Fade = 0.3;
        palette.setColor(
            QPalette::Disabled, role,
            QColor::fromRgbF(text.redF() + (background.redF() - text.redF()) * Fade,
                             text.greenF() + (background.greenF() - text.greenF()) * Fade,
                             text.blueF() + (background.blueF() - text.blueF()) * Fade));
    }
    widget->setPalette(palette);
    if (row % 2 == 1) {
        // A plain child widget lets its parent's background show through, so the dark base is
        // visible only with automatic filling on.
        widget->setAutoFillBackground(true);
        widget->setBackgroundRole(QPalette::Base);
    }
}

// The one place where a built row changes state. A step without a row is ignored, so callers may
// pass a successor that is not in the plan, and paintRow is not reached with row -1.
void SensorTransmitWidget::setRowState(StateType step, int state, const QString &text)
{
    const int row = m_rowSteps.indexOf(step);
    ProgressState *widget = rowOf(step);
    if (!widget)
        return;
    widget->setState(state);
    widget->setTitle(text);
    // Disabling is what selects the faded text colours that paintRow sets for the disabled group.
    widget->setEnabled(state != ProgressState::Waiting);
    if (state == ProgressState::Success)
        widget->successIconLabel()->setPixmap(QPixmap(QStringLiteral(":/TransmitWidget/check")));
    else if (state == ProgressState::Failure)
        widget->warnIconLabel()->setPixmap(QPixmap(QStringLiteral(":/TransmitWidget/warning")));
    paintRow(row);
}

// m_currentText holds the bare step text and the label is added here, so currentText() returns it
// without the prefix. Call this after changing m_currentText.
void SensorTransmitWidget::showProgressText()
{
    m_stateLabel->setText(LabelText::labelled(tr("Progress"), m_currentText));
}

// Moves done to success and next to loading, then raises the bar to a whole number of steps. Call
// it once per finished step, in plan order, because each accepted call adds one to
// m_progressCount.
void SensorTransmitWidget::completeStep(StateType done, StateType next)
{
    if (!rowOf(done))
        return;
    m_currentText = m_runningTexts.value(next);
    setRowState(done, ProgressState::Success, m_completionTexts.value(done));
    setRowState(next, ProgressState::Loading, m_runningTexts.value(next));
    ++m_progressCount;
    m_progress->setValue(m_progressCount * StepScale);
    showProgressText();
}

// The failed step is not counted, so the bar falls back to the finished steps: at 225, with two
// steps done and a quarter of the third, it returns to 200.
void SensorTransmitWidget::failStep(StateType failed, StateType next)
{
    if (!rowOf(failed))
        return;
    m_currentText = m_runningTexts.value(failed);
    setRowState(failed, ProgressState::Failure, m_runningTexts.value(failed));
    setRowState(next, ProgressState::Waiting, m_runningTexts.value(next));
    m_progress->setValue(m_progressCount * StepScale);
    showProgressText();
    // Emitted last, so that directly connected slots find the row, the bar and the text already
    // updated.
    emit transmissionFailed(failed);
}

// These three methods choose the successor from the plan and must agree with the step list it
// gives. If they named a step without a row, no row would start loading and the status text would
// be empty.
StateType SensorTransmitWidget::stepAfterParameters() const
{
    return m_plan.referencePresent ? ReferenceAreaStep : ProtectionAreasStep;
}

StateType SensorTransmitWidget::stepAfterProtection() const
{
    if (m_plan.isPresent(WarningAreasStep))
        return WarningAreasStep;
    // Falls through to the next optional step: with muting but no warning areas, protection is
    // followed by muting; with neither, by the write end.
    return stepAfterWarning();
}

StateType SensorTransmitWidget::stepAfterWarning() const
{
    return m_plan.mutingPresent ? MutingAreasStep : WriteEndStep;
}

void SensorTransmitWidget::completeWriteStartProcess()
{
    completeStep(WriteStartStep, ParametersStep);
}

void SensorTransmitWidget::completeParametersWrite()
{
    completeStep(ParametersStep, stepAfterParameters());
}

void SensorTransmitWidget::completeReferenceAreaWrite()
{
    completeStep(ReferenceAreaStep, ProtectionAreasStep);
}

void SensorTransmitWidget::completeProtectAreaWrite()
{
    completeStep(ProtectionAreasStep, stepAfterProtection());
}

void SensorTransmitWidget::completeWarningAreaWrite()
{
    completeStep(WarningAreasStep, stepAfterWarning());
}

void SensorTransmitWidget::completeMutingAreaWrite()
{
    completeStep(MutingAreasStep, WriteEndStep);
}

void SensorTransmitWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    // completeStep has the same guard, but without this one the timer would start even when there
    // is no row to count in.
    if (!rowOf(WriteEndStep))
        return;
    switch (status) {
    case SafetyProtocolCommand::ConfirmWriting:
        // Sets the restart row to loading before the first tick; updateRowProgress moves the
        // overall bar only for a loading row.
        completeStep(WriteEndStep, RestartWaitStep);
        m_ticks = 0;
        m_timer.start();
        emit sensorWaitingStarted();
        break;
    case SafetyProtocolCommand::DiscardWriting: {
        // A discarded write reached the scanner's flash as nothing: the end
        // row shows the failure, whichever step's failure came with it.
        const QString suspended = tr("Sensor restart was suspended.");
        m_currentText = suspended;
        setRowState(WriteEndStep, ProgressState::Failure, m_runningTexts.value(WriteEndStep));
        setRowState(RestartWaitStep, ProgressState::Waiting, suspended);
        break;
    }
    // Any other status leaves the rows, the bar and the timer as they are.
    default:
        break;
    }
}

void SensorTransmitWidget::failWriteStartProcess()
{
    failStep(WriteStartStep, ParametersStep);
}

void SensorTransmitWidget::failParametersWrite()
{
    failStep(ParametersStep, stepAfterParameters());
}

void SensorTransmitWidget::failReferenceAreaWrite()
{
    failStep(ReferenceAreaStep, ProtectionAreasStep);
}

void SensorTransmitWidget::failProtectAreaWrite()
{
    failStep(ProtectionAreasStep, stepAfterProtection());
}

void SensorTransmitWidget::failWarningAreaWrite()
{
    failStep(WarningAreasStep, stepAfterWarning());
}

void SensorTransmitWidget::failMutingAreaWrite()
{
    failStep(MutingAreasStep, WriteEndStep);
}

void SensorTransmitWidget::failWriteEndProcess()
{
    if (!rowOf(WriteEndStep))
        return;
    m_currentText = m_runningTexts.value(WriteEndStep);
    setRowState(WriteEndStep, ProgressState::Failure, m_currentText);
    m_progress->setValue(m_progressCount * StepScale);
    showProgressText();
}

// Shared by the update slots and the restart wait. count is the absolute position in the row's own
// range, not an increment.
void SensorTransmitWidget::updateRowProgress(StateType step, int count)
{
    ProgressState *row = rowOf(step);
    if (!row)
        return;
    row->setValue(count);
    // The running step's share moves the overall bar with its row.
    if (row->currentIndex() == ProgressState::Loading && row->maximum() > 0) {
        // With two steps done, count 5 of 20 gives a share of 25 and a bar value of 225. The
        // division rounds down, so 1 of 3 gives 33. The condition above keeps the maximum from
        // being zero here and stops late counts for a finished row from moving the bar.
        const int share = StepScale * qBound(0, count, row->maximum()) / row->maximum();
        m_progress->setValue(m_progressCount * StepScale + share);
    }
}

void SensorTransmitWidget::updateParametersProgress(int count)
{
    updateRowProgress(ParametersStep, count);
}

void SensorTransmitWidget::updateReferenceAreasProgress(int count)
{
    updateRowProgress(ReferenceAreaStep, count);
}

void SensorTransmitWidget::updateProtectionAreasProgress(int count)
{
    updateRowProgress(ProtectionAreasStep, count);
}

void SensorTransmitWidget::updateWarningAreasProgress(int count)
{
    updateRowProgress(WarningAreasStep, count);
}

void SensorTransmitWidget::updateMutingAreasProgress(int count)
{
    updateRowProgress(MutingAreasStep, count);
}

// The signal goes out first, so directly connected slots run before the sensor is told to cancel.
// m_sensor is tested after that, as a slot could have destroyed the sensor.
void SensorTransmitWidget::triggerCancel()
{
    emit cancelTriggered();
    if (m_sensor)
        m_sensor->cancelWriting();
}

void SensorTransmitWidget::countSensorWaitInterval()
{
    // The tick that fills the count does not finish the wait; the one after it does. The last
    // position thus stays visible for one interval, and the wait takes RestartTickCount + 1
    // intervals.
    if (m_ticks >= TransmitPlan::RestartTickCount) {
        // Stopped before the message appears, so no further tick can finish the wait a second
        // time.
        m_timer.stop();
        finishRestartWait();
        return;
    }
    ++m_ticks;
    updateRowProgress(RestartWaitStep, m_ticks);
}

void SensorTransmitWidget::finishRestartWait()
{
    m_currentText = m_completionTexts.value(RestartWaitStep);
    setRowState(RestartWaitStep, ProgressState::Success, m_currentText);
    // Set to the full number of rows rather than increased by one, to match the bar at its
    // maximum.
    m_progressCount = int(m_rowSteps.size());
    m_progress->setValue(m_progress->maximum());
    showProgressText();
    prompts().information(this, QCoreApplication::applicationName(), tr("Transmission succeeded."));
    // Goes out only after the prompt call has returned.
    emit transmissionSucceeded();
}

void SensorTransmitWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// The texts are rebuilt first because the row titles are read from the maps. A finished row gets
// its completion text again, any other row its running text.
void SensorTransmitWidget::retranslate()
{
    setWindowTitle(tr("Form"));
    m_cancelButton->setText(tr("Cancel"));
    buildTexts();
    m_table->setHorizontalHeaderLabels({tr("Details")});
    for (StateType step : qAsConst(m_rowSteps)) {
        if (ProgressState *row = rowOf(step))
            row->setTitle(row->currentIndex() == ProgressState::Success
                              ? m_completionTexts.value(step)
                              : m_runningTexts.value(step));
    }
    showProgressText();
}
