/*
 * Turns the pages' verdicts into warning boxes and lists which checks guard the entry to a step or
 * a save. firstFailure takes a list such as the four fixed ones here and passes each entry to
 * warn, which dispatches to the matching check. That check asks the verdicts, gets its text from
 * explanation and shows it. True means that a box was shown, so false covers both a good verdict
 * and a check that does not apply.
 */
#include "stepvalidation.h"

#include "prompts.h"
#include "stepverdicts.h"

#include <QStringList>

namespace {

// Puts each part on its own line: head A, line B and hints x and y give five lines, with "Hints:"
// as the third and each hint indented behind a dash.
QString hintsText(const QString &head, const QString &line, const QStringList &hints)
{
    QStringList lines{head, line, StepValidation::tr("Hints:")};
    for (const QString &hint : hints)
        lines.append(QStringLiteral("  - ") + hint);
    return lines.join(QLatin1Char('\n'));
}

QString functionText(const QString &head, const QString &detail, const QString &tail)
{
    return head + QLatin1Char('\n') + detail + QLatin1Char('\n') + tail;
}

} // namespace

StepValidation::StepValidation(StepVerdicts &verdicts, QWidget *parent)
    : m_verdicts(verdicts), m_parent(parent)
{}

bool StepValidation::warnInvalidUdpSetting()
{
    // The verdict is asked once for each run of the check, because asking may rewrite the address
    // field.
    if (m_verdicts.isUdpSettingValid())
        return false;
    showWarning(explanation(UdpSetting));
    return true;
}

bool StepValidation::warnIncompleteAreaConfiguration()
{
    if (m_verdicts.isAreaConfigurationComplete())
        return false;
    showWarning(explanation(AreaConfiguration));
    return true;
}

bool StepValidation::warnIncompleteAreaSequence()
{
    // A sequence that is not checked passes at once, without being asked whether it is complete.
    if (!m_verdicts.isAreaSequenceChecked() || m_verdicts.isAreaSequenceComplete())
        return false;
    showWarning(explanation(AreaSequence));
    return true;
}

bool StepValidation::warnEncoderVelocityOutOfRange()
{
    if (!m_verdicts.isEncoderInputChecked())
        return false;
    // The flags are kept because explanation needs them to name the band that failed.
    const EncoderInputSettingWidget::SpeedRangeErrors errors = m_verdicts.speedRangeErrors();
    if (!errors)
        return false;
    showWarning(explanation(EncoderVelocity, errors));
    return true;
}

bool StepValidation::warnDuplicateEncoderArea()
{
    if (!m_verdicts.isEncoderInputChecked() || !m_verdicts.hasDuplicateEncoderArea())
        return false;
    showWarning(explanation(DuplicateEncoderArea));
    return true;
}

bool StepValidation::warnMissingEncoderPattern()
{
    if (!m_verdicts.isEncoderInputChecked() || m_verdicts.hasEncoderPattern())
        return false;
    showWarning(explanation(MissingEncoderPattern));
    return true;
}

bool StepValidation::warn(Check check)
{
    // Without a default label, a compiler that warns about unhandled enumerators can point at a
    // check that was added but not dispatched here.
    switch (check) {
    case UdpSetting:
        return warnInvalidUdpSetting();
    case AreaConfiguration:
        return warnIncompleteAreaConfiguration();
    case AreaSequence:
        return warnIncompleteAreaSequence();
    case DuplicateEncoderArea:
        return warnDuplicateEncoderArea();
    case MissingEncoderPattern:
        return warnMissingEncoderPattern();
    case EncoderVelocity:
        return warnEncoderVelocityOutOfRange();
    case NoCheck:
        break;
    }
    return false;
}

// The order of the list decides which problem the user sees. With a bad UDP setting and an
// incomplete area sequence, a list that starts with UdpSetting shows the UDP box only, and the
// later verdicts are not asked for. An empty list gives NoCheck.
StepValidation::Check StepValidation::firstFailure(const QVector<Check> &checks)
{
    for (const Check check : checks) {
        if (warn(check))
            return check;
    }
    return NoCheck;
}

QVector<StepValidation::Check> StepValidation::checksBeforeAreaStep()
{
    return {UdpSetting};
}

QVector<StepValidation::Check> StepValidation::checksBeforeDetailedStep()
{
    return {UdpSetting, AreaConfiguration};
}

QVector<StepValidation::Check> StepValidation::checksBeforeConfirmStep()
{
    return {UdpSetting,           AreaConfiguration,     AreaSequence,
            DuplicateEncoderArea, MissingEncoderPattern, EncoderVelocity};
}

// Leaves out AreaConfiguration, so incomplete areas do not stop a save here. The order also
// differs from the Confirm list: with both a duplicate area and a bad velocity, the Confirm list
// reports the duplicate first, this one the velocity.
QVector<StepValidation::Check> StepValidation::checksBeforeSave()
{
    return {UdpSetting, AreaSequence, EncoderVelocity, DuplicateEncoderArea, MissingEncoderPattern};
}

QString StepValidation::explanation(Check check, EncoderInputSettingWidget::SpeedRangeErrors errors)
{
    const QString tail = tr("Please check the configuration.");
    const QString encoderHead = tr("Encoder input setting is incomplete.");
    switch (check) {
    case UdpSetting:
        return hintsText(
            tr("UDP setting is invalid."),
            tr("UDP setting should be properly configured before proceeding to next "
               "step."),
            {tr("Each field should not contain \"0.0.0.0\"."),
             tr("IP address and default gateway should be distinct."),
             tr("IP address and default gateway should be in the same local network.")});
    case AreaConfiguration:
        return hintsText(
            tr("Area configuration is incomplete."),
            tr("All areas should be properly configured before proceeding to next step."),
            {tr("All active protection areas should be properly configured."),
             tr("Reference area should have at least 1 section with 0.75deg or 2 sections with "
                "0.25deg each."),
             tr("Sections of Protection should be at least 1.75deg."),
             tr("Sections of Warning should be at least 1.75deg or none.")});
    case AreaSequence:
        return functionText(
            tr("Area sequence setting is incomplete."),
            tr("Area sequence must be configured with at least one checkmark in each row."), tail);
    case EncoderVelocity:
        // The wider band is tested first, so when both flags are set the text names -10 to 9 only.
        if (errors.testFlag(EncoderInputSettingWidget::FromMinus10ToPlus9Error))
            return functionText(
                encoderHead, tr("Select velocity value outside of range from -10 to 9 [cm/sec]."),
                tail);
        if (errors.testFlag(EncoderInputSettingWidget::FromMinus9ToPlus9Error))
            return functionText(encoderHead,
                                tr("Select velocity value outside of range from -9 to 9 [cm/sec]."),
                                tail);
        // Reached when neither flag is set, as with the default argument;
        // warnEncoderVelocityOutOfRange returns earlier when there are no errors.
        return QString();
    case DuplicateEncoderArea:
        return functionText(encoderHead,
                            tr("Please assign area so that no area is used more than once."), tail);
    case MissingEncoderPattern:
        return functionText(
            encoderHead,
            tr("Encoder input must be configured with at least one encoder input pattern."), tail);
    case NoCheck:
        break;
    }
    return QString();
}

void StepValidation::showWarning(const QString &text) const
{
    prompts().warning(m_parent, QCoreApplication::applicationName(), text);
}
