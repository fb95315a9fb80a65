#ifndef DETECTIONSTATUSITEM_H
#define DETECTIONSTATUSITEM_H

#include "detectiontabletypes.h"

#include <QMetaType>
#include <QQueue>

// One row of the output-status table: a safety output or status flag with
// its present state and its recent states, oldest first (0 false, 1 true).
struct DetectionStatusItem
{
    DetectionTableTypes::OperationStatusType type = DetectionTableTypes::UnknownStatusType;
    // Counted from 1; 0 for rows that carry no number.
    int number = 0;
    // True is shown with the off lamp, false with the on lamp.
    bool status = false;
    QQueue<qlonglong> history;

    bool operator==(const DetectionStatusItem &other) const;
    bool operator!=(const DetectionStatusItem &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(DetectionStatusItem)

#endif // DETECTIONSTATUSITEM_H
