/*
 * Turns setting codes and delay counts into the strings shown as values and row names. The
 * functions keep no state, and translated words are looked up at the call, so a row built after a
 * language change gets the new wording. A code that a switch does not know gives a null string,
 * which shows as an empty value.
 */
#include "functiontexts.h"

#include "labeltext.h"
#include "regionname.h"

#include <QCoreApplication>

QString enabledText(bool enabled)
{
    return enabled ? QCoreApplication::translate("FunctionModel", "Enabled")
                   : QCoreApplication::translate("FunctionModel", "Disabled");
}

QString minimumDetectionWidthText(int code)
{
    // The codes do not follow the widths: 0 is 30 mm, 4 is 40 mm and 1 is 50 mm, so they cannot be
    // compared as sizes.
    switch (code) {
    case 1:
        return QStringLiteral("50 [mm]");
    case 2:
        return QStringLiteral("70 [mm]");
    case 3:
        return QStringLiteral("150 [mm]");
    case 4:
        return QStringLiteral("40 [mm]");
    case 0:
        return QStringLiteral("30 [mm]");
    default:
        // A code outside the list, a negative one too, is an unknown value
        // kept as it came: it has no text.
        return QString();
    }
}

QString areaInputDelayText(int code)
{
    // Only the unit of the two delays in seconds is translated; the millisecond texts are fixed.
    switch (code) {
    case 1:
        return QStringLiteral("120 [ms]");
    case 2:
        return QStringLiteral("270 [ms]");
    case 3:
        return QStringLiteral("1 ") + QCoreApplication::translate("FunctionModel", "[sec]");
    case 4:
        return QStringLiteral("2 ") + QCoreApplication::translate("FunctionModel", "[sec]");
    case 0:
        return QStringLiteral("30 [ms]");
    default:
        // A code outside the list, a negative one too, is an unknown value
        // kept as it came.
        return QString();
    }
}

QString auxiliaryOutputText(int code, int output, AuxiliaryOutputWiring wiring)
{
    switch (code) {
    case 0:
        // For code 0 the wiring decides, and a reset request goes before a muting output when both
        // flags are set. Output 2 with only muting wired gives "Muting Output2".
        if (wiring.resetRequest)
            return QStringLiteral("Reset Request%1").arg(output);
        if (wiring.mutingOutput)
            return QStringLiteral("Muting Output%1").arg(output);
        return QCoreApplication::translate("FunctionModel", "None");
    case 1:
        return QCoreApplication::translate("FunctionModel", "Error");
    case 2:
        return QCoreApplication::translate("FunctionModel", "Window contamination error");
    case 3:
        return QCoreApplication::translate("FunctionModel", "Window contamination warning");
    case 4:
        return QCoreApplication::translate("FunctionModel", "Synchronous signal");
    default:
        return QString();
    }
}

QString responseTimeText(int delay)
{
    if (delay < 0)
        return QString();
    // Widened before the multiplication, because 30 times a large count would overflow an int. A
    // delay of 2 gives "80 ms", a delay of 0 gives "20 ms".
    return QString::number(30 * qint64(delay) + 20) + QStringLiteral(" ms");
}

QString protectionRowName(int number)
{
    return RegionName::protection(number);
}

QString warningRowName(int number)
{
    return RegionName::warning(number);
}

QString onDelayRowName()
{
    // The third argument only tells this "On" from other uses of the word in the translation
    // lookup; it is not part of the text.
    return LabelText::label(QCoreApplication::translate("FunctionModel", "On", "delay"));
}

QString offDelayRowName()
{
    return LabelText::label(QCoreApplication::translate("FunctionModel", "Off", "delay"));
}
