#pragma once

#include <QDateTime>
#include <QHash>
#include <QVector>

// One entry of the scanner's detection log as the settings report shows it.
struct ReportDetectionLog
{
    int area = 0;
    QHash<int, bool> outputStates;    // by protection index
    QHash<int, int> minimumDistances; // mm, by protection index
    QHash<int, int> steps;            // by protection index
    qint64 ageSeconds = 0;
    QDateTime readTime; // when the log was read from the scanner

    QDateTime time() const { return readTime.addSecs(-ageSeconds); }
};

using ReportDetectionLogs = QVector<ReportDetectionLog>;
