/*
 * Takes a configuration out of the editor: the last step button asks the user where needed, then
 * starts the sensor object's write or, without a link, shows the file page. During a write the
 * sensor object's signals are relayed to the transmit page while that step is checked, and the
 * page's failures come back here to be told. A small set of members, reset when a write is
 * accepted, decides who tells a failure: this class in its own box, or the caller reporting the
 * link's end, through takeFailureWithTheLink and then finishFailureWithTheLink.
 */
#include "transmissionhandover.h"

#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "prompts.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "sensortransmitwidget.h"
#include "sensorwritemachine.h"
#include "transmitwidget.h"

#include <QCoreApplication>

#include <optional>

TransmissionHandOver::TransmissionHandOver(ArrowProcessWidget *process, Editor editor,
                                           QWidget *boxParent, QObject *parent)
    : QObject(parent), m_process(process), m_editor(std::move(editor)), m_boxParent(boxParent)
{}

void TransmissionHandOver::setConfirmPage(ConfirmWidget *confirm)
{
    // A second connect to the same page would run each slot twice per signal. The QPointer turns
    // null when the page is destroyed, and from then on a new page is accepted.
    if (!confirm || m_confirm)
        return;
    m_confirm = confirm;
    connect(m_confirm, &ConfirmWidget::allAreasConfirmed, this,
            &TransmissionHandOver::transmissionIsReady);
    connect(m_confirm, &ConfirmWidget::allAreasConfirmInsufficiency, this,
            &TransmissionHandOver::disableArrowTransmitTab);
}

void TransmissionHandOver::setTransmitPage(TransmitWidget *transmit)
{
    if (!transmit || m_transmit)
        return;
    m_transmit = transmit;
    connect(m_transmit, &TransmitWidget::transmissionFailed, this,
            &TransmissionHandOver::failTransmission);
    // Whichever of the page and the sensor object arrives second makes the count connections, so
    // they are made once for the pair.
    if (m_sensor)
        connectCounts();
}

void TransmissionHandOver::setSensor(SafetySensor *sensor)
{
    if (!sensor || m_sensor)
        return;
    m_sensor = sensor;
    // The relays end in this object and need no page yet; forward drops what arrives before there
    // is one.
    connectRelays();
    if (m_transmit)
        connectCounts();
}

void TransmissionHandOver::connectRelays()
{
    using S = SafetySensor;
    using H = TransmissionHandOver;
    connect(m_sensor, &S::writingStarted, this, &H::completeWriteStartProcess);
    connect(m_sensor, &S::writingEnded, this, &H::completeWriteEndProcess);
    connect(m_sensor, &S::parameterWriteSucceeded, this, &H::completeParametersWrite);
    connect(m_sensor, &S::referenceAreaWriteSucceeded, this, &H::completeReferenceAreaWrite);
    connect(m_sensor, &S::protectAreaWriteSucceeded, this, &H::completeProtectAreaWrite);
    connect(m_sensor, &S::warningAreaWriteSucceeded, this, &H::completeWarningAreaWrite);
    connect(m_sensor, &S::mutingAreaWriteSucceeded, this, &H::completeMutingAreaWrite);
    connect(m_sensor, &S::writingStartFailed, this, &H::failWriteStartProcess);
    connect(m_sensor, &S::writingEndFailed, this, &H::failWriteEndProcess);
    connect(m_sensor, &S::parameterWriteFailed, this, &H::failParametersWrite);
    connect(m_sensor, &S::referenceAreaWriteFailed, this, &H::failReferenceAreaWrite);
    connect(m_sensor, &S::protectAreaWriteFailed, this, &H::failProtectAreaWrite);
    connect(m_sensor, &S::warningAreaWriteFailed, this, &H::failWarningAreaWrite);
    connect(m_sensor, &S::mutingAreaWriteFailed, this, &H::failMutingAreaWrite);
    // Outside a write this stores false, so a retry error at such a time does not make a later
    // write failure look like the link's end.
    connect(m_sensor, &S::retryCountError, this, [this] { m_linkGaveUp = m_writing; });
}

// The counts move the rows' bars whichever step is shown.
void TransmissionHandOver::connectCounts()
{
    using S = SafetySensor;
    using T = TransmitWidget;
    connect(m_sensor, &S::parameterCountUpdated, m_transmit, &T::updateParametersProgress);
    connect(m_sensor, &S::referenceAreaCountUpdated, m_transmit, &T::updateReferenceAreasProgress);
    connect(m_sensor, &S::protectionAreaCountUpdated, m_transmit,
            &T::updateProtectionAreasProgress);
    connect(m_sensor, &S::warningAreaCountUpdated, m_transmit, &T::updateWarningAreasProgress);
    connect(m_sensor, &S::mutingAreaCountUpdated, m_transmit, &T::updateMutingAreasProgress);
}

bool TransmissionHandOver::isConnected() const
{
    return m_sensor && m_sensor->isConnected();
}

bool TransmissionHandOver::isForwarding() const
{
    return m_transmit && m_process && m_process->isTransmitChecked();
}

// Takes slots without arguments only. The result tells failWriteEndProcess whether the page was
// told.
bool TransmissionHandOver::forward(void (TransmitWidget::*slot)())
{
    if (!isForwarding())
        return false;
    (m_transmit->*slot)();
    return true;
}

// The numbers are those of TransmitStep. RestartWaitStep (7) and the -1 that stands for no failed
// step both get the general text.
QString TransmissionHandOver::failureText(StateType type)
{
    switch (type) {
    case 0:
        return tr("Transmission failed while starting communication.");
    case 1:
        return tr("Transmission failed while configuring the functional settings.");
    case 2:
        return tr("Transmission failed while configuring the reference area.");
    case 3:
        return tr("Transmission failed while configuring the protection areas.");
    case 4:
        return tr("Transmission failed while configuring the warning areas.");
    case 5:
        return tr("Transmission failed while configuring the muting areas.");
    case 6:
        return tr("Transmission failed while finishing communication.");
    default:
        return tr("Transmission failed.");
    }
}

QString TransmissionHandOver::unconfirmedText()
{
    return tr("The sensor did not answer the confirmation of the transmission: it may or may "
              "not have stored the configuration.");
}

QString TransmissionHandOver::unconfirmedAdvice()
{
    return tr("Restart the sensor, then read the configuration back from it to check what it "
              "holds.");
}

void TransmissionHandOver::transitionToTransmitMode(bool value)
{
    if (value) {
        m_editor.enterTransmitStep();
        SafetyData::SafetySensorSettings *settings = m_editor.collectSettings();
        const AreaList areas = m_editor.localAreas();
        // As the Confirm step counts them: the reference area is no area of
        // its own. A file saved from here carries the same count.
        if (settings)
            settings->sensingSetting()->setActiveAreas(areas.size() - 1);
        const bool verified = m_editor.allAreasShown();
        // The link decides the path: with one, the user is asked every time and the write starts;
        // without one, the configuration goes to the file page.
        if (isConnected()) {
            switch (askToContinue(tr("Transmission will be started."), verified, true)) {
            case Answer::Yes:
                break;
            case Answer::No:
                m_editor.backToConfirmStep();
                return;
            case Answer::LinkEnded:
                // Nothing was sent: the link's end has told the user and
                // left the window offline; only a step still checked for
                // the transmission goes back to Confirm.
                if (m_process && m_process->isTransmitChecked())
                    m_editor.backToConfirmStep();
                return;
            }
            // On a refusal startTransmission has already gone back to Confirm, so the announcement
            // at the end must be skipped.
            if (!startTransmission(areas, settings))
                return;
        } else {
            // Without a link, a fully shown configuration goes to the file page with no question;
            // the user is asked only when some areas were not shown.
            if (!verified
                && askToContinue(tr("Save will be started."), false, false) != Answer::Yes) {
                m_editor.backToConfirmStep();
                return;
            }
            showFilePage(settings);
        }
    }
    // A step left again for Confirm was announced by the Confirm step.
    m_editor.announceTransmitStep();
}

TransmissionHandOver::Answer TransmissionHandOver::askToContinue(const QString &text, bool verified,
                                                                 bool aboutTheLink) const
{
    QString informative = tr("Do you want to continue?");
    if (!verified)
        informative
            = tr("Verification is not complete for all areas.") + QLatin1Char('\n') + informative;
    // Built only for a question about the link. It has to live past the call below, because it
    // supplies the box's parent and is asked afterwards how the box was closed.
    std::optional<Prompts::LinkQuestion> question;
    if (aboutTheLink)
        question.emplace(m_boxParent);
    const QMessageBox::StandardButton answer = prompts().question(
        question ? question->asker() : m_boxParent.data(), QCoreApplication::applicationName(),
        text, informative, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
        QMessageBox::Warning);
    // Tested before the button is read: when the link's end closed the box, the returned button is
    // not the user's choice and must not count as No.
    if (question && question->closedWithTheLink())
        return Answer::LinkEnded;
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void TransmissionHandOver::showFilePage(SafetyData::SafetySensorSettings *settings)
{
    m_editor.showTransmitPage();
    if (m_transmit)
        m_transmit->preparePage(TransmitWidget::FilePage, settings, m_editor.areaModel());
}

bool TransmissionHandOver::startTransmission(const AreaList &areas,
                                             SafetyData::SafetySensorSettings *settings)
{
    // This method can also be called directly, so it enters the step itself, although
    // transitionToTransmitMode has then done so already.
    m_editor.enterTransmitStep();
    // The step bar stays disabled once a write has been accepted; in this class only
    // refuseTransmission enables it again.
    if (m_process)
        m_process->setEnabled(false);
    m_editor.showTransmitPage();
    // The page is prepared before writeSettings is called, so that the write's first signals find
    // its rows set up.
    if (m_transmit)
        m_transmit->preparePage(TransmitWidget::SensorPage, settings, m_editor.areaModel());
    // The link may have gone while the question was open; the sensor object
    // refuses a write while measuring, while another write runs, or for an
    // area without its full grid.
    if (!isConnected() || !m_sensor->writeSettings(areas, settings)) {
        refuseTransmission();
        return false;
    }
    // The state is reset only after the sensor object accepted the write, and before
    // transmissionStarted, so that listeners see the new write's state.
    m_writing = true;
    m_linkGaveUp = false;
    m_stepLeftToTheLink = -1;
    m_toldWithTheLink = false;
    emit transmissionStarted();
    return true;
}

// Emits no transmissionFailed, since transmissionStarted was not emitted for this attempt either.
void TransmissionHandOver::refuseTransmission()
{
    prompts().warning(m_boxParent, QCoreApplication::applicationName(), tr("Transmission failed."));
    if (m_process)
        m_process->setEnabled(true);
    m_editor.backToConfirmStep();
}

// The signal alone does not enable the button: the Confirm page must also have its area step
// enabled at this moment.
void TransmissionHandOver::transmissionIsReady()
{
    if (m_process && m_confirm && m_confirm->isAreaStepEnabled())
        m_process->setTransmitEnabled(true);
}

void TransmissionHandOver::disableArrowTransmitTab()
{
    if (m_process)
        m_process->setTransmitEnabled(false);
}

void TransmissionHandOver::completeWriteStartProcess()
{
    forward(&TransmitWidget::completeWriteStartProcess);
}

void TransmissionHandOver::completeParametersWrite()
{
    forward(&TransmitWidget::completeParametersWrite);
}

void TransmissionHandOver::completeReferenceAreaWrite()
{
    forward(&TransmitWidget::completeReferenceAreaWrite);
}

void TransmissionHandOver::completeProtectAreaWrite()
{
    forward(&TransmitWidget::completeProtectAreaWrite);
}

void TransmissionHandOver::completeWarningAreaWrite()
{
    forward(&TransmitWidget::completeWarningAreaWrite);
}

void TransmissionHandOver::completeMutingAreaWrite()
{
    forward(&TransmitWidget::completeMutingAreaWrite);
}

// Does not use forward because the status has to be passed on. The end of the write is noted even
// when the Transmit step is not shown; a status other than ConfirmWriting leaves the write
// running.
void TransmissionHandOver::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    // Confirmed: what follows is the scanner's restart, not the write.
    if (status == SafetyProtocolCommand::ConfirmWriting)
        m_writing = false;
    if (isForwarding())
        m_transmit->completeWriteEndProcess(status);
}

void TransmissionHandOver::failWriteStartProcess()
{
    forward(&TransmitWidget::failWriteStartProcess);
}

void TransmissionHandOver::failParametersWrite()
{
    forward(&TransmitWidget::failParametersWrite);
}

void TransmissionHandOver::failReferenceAreaWrite()
{
    forward(&TransmitWidget::failReferenceAreaWrite);
}

void TransmissionHandOver::failProtectAreaWrite()
{
    forward(&TransmitWidget::failProtectAreaWrite);
}

void TransmissionHandOver::failWarningAreaWrite()
{
    forward(&TransmitWidget::failWarningAreaWrite);
}

void TransmissionHandOver::failMutingAreaWrite()
{
    forward(&TransmitWidget::failMutingAreaWrite);
}

// The page is told first, and only if it was does the failure go further. When the Transmit step
// is not checked, no box is shown and the step does not change.
void TransmissionHandOver::failWriteEndProcess()
{
    if (forward(&TransmitWidget::failWriteEndProcess) && !leaveToTheLink(WriteEndStep))
        abortTransmission();
}

// A closed link counts only while the sensor object still has a connection object; without one,
// only the protocol giving up counts.
bool TransmissionHandOver::isLinkEnding() const
{
    return m_linkGaveUp || (m_sensor && m_sensor->connection() && !m_sensor->isConnected());
}

bool TransmissionHandOver::isConfirmUnanswered() const
{
    const SensorWriteMachine *write = m_sensor ? m_sensor->writeMachine() : nullptr;
    return write && write->isConfirmUnanswered();
}

// The told flag has to be tested first: takeFailureWithTheLink has cleared m_writing by then, so
// the next test would return false and the failure would be told a second time. The first failed
// step is kept: after step 3, a later failure in step 6 does not replace it.
bool TransmissionHandOver::leaveToTheLink(StateType step)
{
    if (m_toldWithTheLink)
        return true;
    if (!m_writing || !isLinkEnding())
        return false;
    // The link's end is told next, and this step in the same box.
    if (m_stepLeftToTheLink < 0)
        m_stepLeftToTheLink = step;
    return true;
}

LinkEndWriteFailure TransmissionHandOver::takeFailureWithTheLink()
{
    // A write whose end was never told (its link ended another way) is over
    // once the Transmit step was left.
    const bool running = m_writing && isForwarding();
    // Cleared on every path, so a second call finds no running write and returns an empty failure.
    m_writing = false;
    if (!running)
        return {};
    m_toldWithTheLink = true;
    // Never a plain failure once the confirm is out: the scanner may have
    // stored what it was sent.
    if (isConfirmUnanswered())
        return {unconfirmedText(), unconfirmedAdvice()};
    // A step kept by leaveToTheLink wins over the page's current one. With 3 kept, the text names
    // the protection areas even if the page has moved on; with -1, the page's running step is
    // used.
    StateType step = m_stepLeftToTheLink;
    if (step < 0 && m_transmit)
        step = m_transmit->sensorPage()->runningStep();
    return {failureText(step), QString()};
}

// Separate from taking the failure so that transmissionFailed goes out after the box was closed,
// as it does for failures told here.
void TransmissionHandOver::finishFailureWithTheLink()
{
    emit transmissionFailed();
}

void TransmissionHandOver::failTransmission(StateType type)
{
    if (leaveToTheLink(type))
        return;
    // Cleared before the box opens, so a link that ends while it is open finds no running write
    // and the failure is not told twice.
    m_writing = false;
    prompts().warning(m_boxParent, QCoreApplication::applicationName(),
                      failureText(type) + QLatin1Char('\n') + tr("Please restart the sensor."));
    emit transmissionFailed();
}

// Does not ask whether the link is ending; failWriteEndProcess does that before calling. Unlike
// failTransmission, it also returns the editor to the General step, before transmissionFailed is
// emitted.
void TransmissionHandOver::abortTransmission()
{
    m_writing = false;
    // Once the confirm is out without an answer, a plain failure could be untrue, so the text says
    // that the result is unknown and how to check it.
    const QString text = isConfirmUnanswered()
                             ? unconfirmedText() + QLatin1Char('\n') + unconfirmedAdvice()
                             : tr("Transmission failed.");
    prompts().warning(m_boxParent, QCoreApplication::applicationName(), text);
    m_editor.returnToGeneralStep();
    emit transmissionFailed();
}
