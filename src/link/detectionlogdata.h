#ifndef DETECTIONLOGDATA_H
#define DETECTIONLOGDATA_H

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QVector>

// One detection of the scanner's detection log: the area that was active,
// the five output flags, and per output the minimum distance and the step
// where it was seen, with the scanner's time value of the detection.
struct DetectionLogData
{
    static constexpr int OutputCount = 5;

    int areaNumber = 0;
    QHash<int, bool> ioFlags;
    // Millimetres, by output.
    QHash<int, long> minDistances;
    QHash<int, int> steps;
    // Further values by output; the reply does not carry any.
    QHash<int, int> details;
    // The record's time value times the protocol's timestamp multiple.
    qint64 timestamp = 0;
    // When the record was decoded.
    QDateTime readTime;
    // Set by the detection-log page for the entry it shows: whether dual
    // protection and reference monitoring were configured.
    bool dualProtection = false;
    bool referenceMonitor = false;

    // Registers "DetectionLogData" and "QVector<DetectionLogData>".
    static void registerMetaTypes();
};

Q_DECLARE_METATYPE(DetectionLogData)

#endif // DETECTIONLOGDATA_H
