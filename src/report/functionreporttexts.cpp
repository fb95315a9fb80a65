/*
 * Turns the raw codes and flags of the sensor's settings into the words shown in the function
 * report. The functions keep no state and translate on each call, so a caller has to ask again
 * after a language change. Plain lists of cases go through pick, which checks the range; the
 * others use a switch, a table or a yes/no choice.
 */
#include "functionreporttexts.h"

#include "labeltext.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The translation context of the report's texts.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FunctionReportWidget)
};

// A fixed number with a translated unit: "30 " + "[ms]".
QString amount(const char *number, const QString &unit)
{
    return QLatin1String(number) + unit;
}

// The text of the code's case. A code outside the list, below it or beyond
// it, is one the pages do not offer (a scanner's or a hand-edited file's
// unknown value, kept as it came): it has no text, as in the printed report,
// rather than the text of a code it is not.
QString pick(int code, const QStringList &cases)
{
    // With four cases, code 3 gives the last one, while 4 and -1 give an empty string.
    return code >= 0 && code < cases.size() ? cases.at(code) : QString();
}

} // namespace

namespace FunctionReportTexts {

QString detectionWidthText(int code)
{
    struct Width
    {
        const char *width;
        const char *distance;
    };
    static const Width widths[] = {{"30 [mm]", "2.1 [m]"},
                                   {"50 [mm]", "3.3 [m]"},
                                   {"70 [mm]", "5.3 [m]"},
                                   {"150 [mm]", "5.3 [m]"},
                                   {"40 [mm]", "2.8 [m]"}};
    // The bound must follow the table above: a new entry also needs a higher limit here. The codes
    // do not run by size, as code 4 stands for 40 mm after code 3 for 150 mm.
    if (code < 0 || code > 4)
        return QString();
    const Width &width = widths[code];
    return LabelText::aside(
        QLatin1String(width.width),
        LabelText::labelled(Texts::tr("Max protection distance"), QLatin1String(width.distance)));
}

QString areaInputDelayText(int code)
{
    // The unit changes within the list: code 2 reads "270 [ms]" and code 3 reads "1 [sec]".
    return pick(code, {amount("30 ", Texts::tr("[ms]")), amount("120 ", Texts::tr("[ms]")),
                       amount("270 ", Texts::tr("[ms]")), amount("1 ", Texts::tr("[sec]")),
                       amount("2 ", Texts::tr("[sec]"))});
}

QString enabledText(bool enabled)
{
    return enabled ? Texts::tr("Enabled") : Texts::tr("Disabled");
}

QString orientationText(bool upsideDown)
{
    return upsideDown ? Texts::tr("Upside down configuration (Enabled)")
                      : Texts::tr("Upside down configuration (Disabled)");
}

QString auxiliaryOutputText(int code, int n, bool interlockEnabled,
                            const QList<bool> &interlockHardwareInputUsed, bool mutingEnabled,
                            const QList<bool> &mutingHardwareInputUsed)
{
    switch (code) {
    case 0:
        // Outputs count from 1 and the list from 0, so output 2 reads entry 1. The interlock is
        // asked first and wins when both protections qualify.
        if (interlockEnabled && interlockHardwareInputUsed.value(n - 1, false))
            return QStringLiteral("Reset Request%1").arg(n);
        if (mutingEnabled && mutingHardwareInputUsed.value(n - 1, false))
            return QStringLiteral("Muting Output%1").arg(n);
        return Texts::tr("None");
    case 1:
        return Texts::tr("Error");
    case 2:
        return Texts::tr("Window contamination error");
    case 3:
        return Texts::tr("Window contamination warning");
    case 4:
        return Texts::tr("Synchronous signal");
    default:
        return QString();
    }
}

QString udpModeText(bool enabled, int communicationMode)
{
    if (!enabled)
        return Texts::tr("Deactivate");
    // Any mode other than 0 reads as the target mode.
    return communicationMode == 0 ? Texts::tr("On request") : Texts::tr("Target mode");
}

QString udpDataTypeText(int communicationData)
{
    // The reply's code in the language's brackets, as the page's choices.
    switch (communicationData) {
    case 0:
        return LabelText::aside(Texts::tr("Status only"), QStringLiteral("XR00"));
    case 1:
        return LabelText::aside(
            QStringLiteral("%1 + %2").arg(Texts::tr("Status"), Texts::tr("Distance")),
            QStringLiteral("AR02"));
    case 2:
        return LabelText::aside(
            QStringLiteral("%1 + %2 + %3")
                .arg(Texts::tr("Status"), Texts::tr("Distance"), Texts::tr("Intensity")),
            QStringLiteral("AR04"));
    // Every code other than 0 to 2 lands here, negative ones included, so this function has no
    // empty result.
    default:
        return LabelText::aside(
            QStringLiteral("%1 + %2").arg(Texts::tr("Status"), Texts::tr("Full step distance")),
            QStringLiteral("AR07"));
    }
}

QString signalSourceText(bool hardwareInput)
{
    return hardwareInput ? Texts::tr("Use hardware IO") : Texts::tr("Use EtherCAT communication");
}

QString startRestartText(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("%1 / %2").arg(Texts::tr("Manual"), Texts::tr("Auto"));
    case 1:
        // One argument fills both places, because arg replaces each occurrence of the same marker:
        // "Manual / Manual".
        return QStringLiteral("%1 / %1").arg(Texts::tr("Manual"));
    case 2:
        return QStringLiteral("%1 / %1").arg(Texts::tr("Auto"));
    default:
        return QString();
    }
}

QString interlockDelayText(int code)
{
    // The page offers one to six seconds.
    if (code < 0 || code > 5)
        return QString();
    // Code 0 reads "1 [sec]" and code 5 reads "6 [sec]".
    return QStringLiteral("%1 [%2]").arg(QString::number(code + 1), Texts::tr("sec"));
}

QString mutingSequenceText(int inputSequence)
{
    // Only 1 reverses the order; any other value reads as MUTING1 first.
    return inputSequence == 1 ? Texts::tr("MUTING2 - MUTING1") : Texts::tr("MUTING1 - MUTING2");
}

QString inputIntervalText(int code)
{
    return pick(code, {amount("1 ", Texts::tr("[sec]")), amount("3 ", Texts::tr("[sec]")),
                       amount("5 ", Texts::tr("[sec]")), amount("10 ", Texts::tr("[sec]"))});
}

QString mutingPeriodText(int code)
{
    // The last case has no number, so it is a whole translated word instead of an amount.
    return pick(code, {amount("1 ", Texts::tr("[min]")), amount("6 ", Texts::tr("[min]")),
                       amount("12 ", Texts::tr("[min]")), Texts::tr("Unlimited")});
}

QString overridePeriodText(int code)
{
    // Unlike the muting period there is no unlimited case, so code 3 gives an empty string here.
    return pick(code, {amount("1 ", Texts::tr("[min]")), amount("6 ", Texts::tr("[min]")),
                       amount("12 ", Texts::tr("[min]"))});
}

QString errorToleranceText(int tolerance)
{
    // The percent sign in the brackets has no digit after it, so arg leaves it as it is: a
    // tolerance of 10 reads "10 [%]".
    return QStringLiteral("%1 [%]").arg(tolerance);
}

QString pulseText(int count)
{
    return QStringLiteral("%1 [%2/cm]").arg(QString::number(count), Texts::tr("count"));
}

} // namespace FunctionReportTexts
