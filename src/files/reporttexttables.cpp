/*
 * Builds the lookup tables that turn the codes and flags of the settings into report words. Each
 * table function returns a new container, translating its texts at the moment of the call, and
 * applyTo hands them all to a report through its setters. The report then looks a setting up by
 * its key, so the keys here must stay equal to the stored codes. A code without an entry comes out
 * as an empty text when it is read with value().
 */
#include "reporttexttables.h"

#include "labeltext.h"
#include "regiondelay.h"
#include "safetyprojectreport.h"

#include <QCoreApplication>

namespace {

// The texts are translated in the context of the file managers' base class.
QString milliseconds()
{
    return QCoreApplication::translate("ProjectManager", "[ms]");
}

QString seconds()
{
    return QCoreApplication::translate("ProjectManager", "[sec]");
}

QString minutes()
{
    return QCoreApplication::translate("ProjectManager", "[min]");
}

// A plain number and blank followed by a translated unit, e.g. "30 [ms]".
QString withUnit(int number, const QString &unit)
{
    return QString::number(number) + QLatin1Char(' ') + unit;
}

} // namespace

// Keyed by the hardware-input flag: true means the signal arrives by hardware IO, false by
// EtherCAT. The interlock, muting and encoder tables of the report share these two texts.
QHash<bool, QString> ReportTextTables::signalSourceTexts()
{
    return {{false, QCoreApplication::translate("ProjectManager", "Use EtherCAT communication")},
            {true, QCoreApplication::translate("ProjectManager", "Use hardware IO")}};
}

// The delays follow no formula, so each is listed. The unit changes on the way: key 2 gives "270
// [ms]", key 3 gives "1 [sec]".
QHash<int, QString> ReportTextTables::inputDelayTexts()
{
    return {{0, withUnit(30, milliseconds())},
            {1, withUnit(120, milliseconds())},
            {2, withUnit(270, milliseconds())},
            {3, withUnit(1, seconds())},
            {4, withUnit(2, seconds())}};
}

QHash<int, QString> ReportTextTables::operationModeTexts()
{
    return {{0, QCoreApplication::translate("ProjectManager", "Protection 1 + Warning 1, 2")},
            {1, QCoreApplication::translate("ProjectManager", "Protection 1, 2")}};
}

QHash<int, QString> ReportTextTables::inputIntervalTexts()
{
    return {{0, withUnit(1, seconds())},
            {1, withUnit(3, seconds())},
            {2, withUnit(5, seconds())},
            {3, withUnit(10, seconds())}};
}

// The delay in seconds is the key plus one: key 0 gives "1 [sec]" and key 5, the last, gives "6
// [sec]".
QHash<int, QString> ReportTextTables::interlockDelayTexts()
{
    QHash<int, QString> texts;
    for (int key = 0; key < 6; ++key)
        texts.insert(key, withUnit(key + 1, seconds()));
    return texts;
}

QHash<int, QString> ReportTextTables::startRestartTexts()
{
    return {{0, QCoreApplication::translate("ProjectManager", "Manual / Auto")},
            {1, QCoreApplication::translate("ProjectManager", "Manual / Manual")},
            {2, QCoreApplication::translate("ProjectManager", "Auto / Auto")}};
}

// Keys 0 to 2 are the same periods as in overridePeriodTexts; key 3, no limit, exists for muting
// only.
QHash<int, QString> ReportTextTables::mutingPeriodTexts()
{
    return {{0, withUnit(1, minutes())},
            {1, withUnit(6, minutes())},
            {2, withUnit(12, minutes())},
            {3, QCoreApplication::translate("ProjectManager", "Unlimited")}};
}

QHash<int, QString> ReportTextTables::overridePeriodTexts()
{
    return {{0, withUnit(1, minutes())}, {1, withUnit(6, minutes())}, {2, withUnit(12, minutes())}};
}

QHash<int, QString> ReportTextTables::detectionWidthTexts()
{
    const QString distance
        = QCoreApplication::translate("ProjectManager", "Max protection distance");
    // Joins a width with its greatest protection distance. Only the word for the distance is
    // translated; the figures pass through as Latin-1 literals. The lambda holds the local text by
    // reference, so it must not outlive this function.
    auto text = [&distance](const char *width, const char *maximum) {
        return LabelText::aside(QLatin1String(width),
                                LabelText::labelled(distance, QLatin1String(maximum)));
    };
    // The 40 mm width came later and keeps the last key.
    return {{0, text("30 [mm]", "2.1 [m]")},
            {1, text("50 [mm]", "3.3 [m]")},
            {2, text("70 [mm]", "5.3 [m]")},
            {3, text("150 [mm]", "5.3 [m]")},
            {4, text("40 [mm]", "2.8 [m]")}};
}

// Keys 0 to 4 are functions as configured in the sensing settings. Keys 16, 17, 32 and 33 are
// worked out by SafetyCatProjectReport::auxiliaryOutputRows as 16 or 32 plus the zero-based
// output, so the muting output on the second output is 32 + 1 = 33. Change the numbers in both
// places together.
QHash<int, QString> ReportTextTables::auxiliaryOutputTexts()
{
    return {{0, QCoreApplication::translate("ProjectManager", "None")},
            {1, QCoreApplication::translate("ProjectManager", "Error")},
            {2, QCoreApplication::translate("ProjectManager", "Window contamination error")},
            {3, QCoreApplication::translate("ProjectManager", "Window contamination warning")},
            {4, QCoreApplication::translate("ProjectManager", "Synchronous signal")},
            {16, QStringLiteral("Reset Request1")},
            {17, QStringLiteral("Reset Request2")},
            {32, QStringLiteral("Muting Output1")},
            {33, QStringLiteral("Muting Output2")}};
}

// The list index picks the pair of muting signals, the key inside it the order in which the two
// are named: 0 for the lower number first, 1 for the reverse.
QList<QHash<int, QString>> ReportTextTables::mutingSequenceTexts()
{
    return {{{0, QCoreApplication::translate("ProjectManager", "MUTING1 - MUTING2")},
             {1, QCoreApplication::translate("ProjectManager", "MUTING2 - MUTING1")}},
            {{0, QCoreApplication::translate("ProjectManager", "MUTING3 - MUTING4")},
             {1, QCoreApplication::translate("ProjectManager", "MUTING4 - MUTING3")}}};
}

QHash<bool, QString> ReportTextTables::enabledTexts()
{
    return {{true, QCoreApplication::translate("ProjectManager", "Enabled")},
            {false, QCoreApplication::translate("ProjectManager", "Disabled")}};
}

QHash<bool, QString> ReportTextTables::orientationTexts()
{
    return {{true,
             QCoreApplication::translate("ProjectManager", "Upside down configuration (Enabled)")},
            {false, QCoreApplication::translate("ProjectManager",
                                                "Upside down configuration (Disabled)")}};
}

QHash<int, QString> ReportTextTables::useTypeTexts()
{
    return {{0, QCoreApplication::translate("ProjectManager", "Not Used")},
            {1, QCoreApplication::translate("ProjectManager", "Static input")},
            {2, QCoreApplication::translate("ProjectManager", "Encoder input")}};
}

// Covers codes 0 to 99, from 20 ms up to 30 * 99 + 20 = 2990 ms. The conversion stays in
// regionDelayMilliseconds so that the report agrees with the other places that show these delays.
QHash<int, QString> ReportTextTables::delayTexts()
{
    QHash<int, QString> texts;
    for (int key = 0; key < 100; ++key)
        texts.insert(key, QCoreApplication::translate("ProjectManager", "%0 [ms]")
                              .arg(regionDelayMilliseconds(key)));
    return texts;
}

// Key 0 is the master; keys 1 to 3 are the slaves and carry their own number, so key 2 reads
// "Slave 2" in the untranslated text.
QHash<int, QString> ReportTextTables::masterSlaveTexts()
{
    QHash<int, QString> texts{{0, QCoreApplication::translate("ProjectManager", "Master")}};
    for (int slave = 1; slave <= 3; ++slave)
        texts.insert(slave, QCoreApplication::translate("ProjectManager", "Slave %0").arg(slave));
    return texts;
}

void ReportTextTables::applyTo(SafetyProjectReport &report)
{
    report.setSignalSourceTexts(signalSourceTexts());
    report.setInputDelayTexts(inputDelayTexts());
    report.setOperationModeTexts(operationModeTexts());
    report.setInputIntervalTexts(inputIntervalTexts());
    report.setInterlockDelayTexts(interlockDelayTexts());
    report.setStartRestartTexts(startRestartTexts());
    report.setMutingPeriodTexts(mutingPeriodTexts());
    report.setOverridePeriodTexts(overridePeriodTexts());
    report.setDetectionWidthTexts(detectionWidthTexts());
    report.setAuxiliaryOutputTexts(auxiliaryOutputTexts());
    report.setMutingSequenceTexts(mutingSequenceTexts());
    report.setEnabledTexts(enabledTexts());
    report.setOrientationTexts(orientationTexts());
    report.setUseTypeTexts(useTypeTexts());
    // On and off delays use the same code scale, so both setters get a table from delayTexts.
    report.setOnDelayTexts(delayTexts());
    report.setOffDelayTexts(delayTexts());
    report.setMasterSlaveTexts(masterSlaveTexts());
}
