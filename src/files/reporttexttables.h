#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The tables that turn setting values into the words of the settings
// report. Built afresh for every report so they follow the current
// translation; numbers and signal names are never translated.
class SafetyProjectReport;

class ReportTextTables
{
public:
    // Gives the report every table, each built just before it is given.
    static void applyTo(SafetyProjectReport &report);

    static QHash<bool, QString> signalSourceTexts();
    static QHash<int, QString> inputDelayTexts();
    static QHash<int, QString> operationModeTexts();
    static QHash<int, QString> inputIntervalTexts();
    static QHash<int, QString> interlockDelayTexts();
    static QHash<int, QString> startRestartTexts();
    static QHash<int, QString> mutingPeriodTexts();
    static QHash<int, QString> overridePeriodTexts();
    static QHash<int, QString> detectionWidthTexts();
    static QHash<int, QString> auxiliaryOutputTexts();
    static QList<QHash<int, QString>> mutingSequenceTexts();
    static QHash<bool, QString> enabledTexts();
    static QHash<bool, QString> orientationTexts();
    static QHash<int, QString> useTypeTexts();
    static QHash<int, QString> delayTexts();
    static QHash<int, QString> masterSlaveTexts();
};
