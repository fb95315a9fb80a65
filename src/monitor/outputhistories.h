#ifndef OUTPUTHISTORIES_H
#define OUTPUTHISTORIES_H

#include "detectionstatusitem.h"
#include "safetyoperatingstatus.h"

#include <QMap>
#include <QQueue>
#include <QVector>

// The recent states of every safety output the monitor page has seen: one
// table per kind (protection outputs, warning outputs, muting states, reset
// requests), each mapping an output's index (from 0) to its last states,
// oldest first, 0 or 1, at most Length entries.
class OutputHistories
{
public:
    static constexpr int Length = 100;

    enum Kind { Protection = 0, Warning = 1, Muting = 2, Reset = 3, KindCount = 4 };

    // Appends the record's state of every output of each kind.
    void record(const SafetyData::SafetyOperatingStatus &status);
    void clear();
    QQueue<qlonglong> history(Kind kind, int index) const;

private:
    static void append(QMap<int, QQueue<qlonglong>> &table, const QList<bool> &states);

    QMap<int, QQueue<qlonglong>> m_tables[KindCount];
};

// What decides the rows of the output-status table besides the record: the
// region counts of the active area and whether any muting or interlock
// record is enabled.
struct StatusRowContext
{
    int protectionCount = 0;
    int warningCount = 0;
    bool mutingEnabled = false;
    bool interlockEnabled = false;
};

// The output-status rows of one record, in table order: protection outputs,
// warning outputs, active muting states, pending reset requests, lockout,
// window cleaning. A per-output list shorter than its region count (or
// empty) gives no rows of its kind.
QVector<DetectionStatusItem> buildStatusRows(const SafetyData::SafetyOperatingStatus &status,
                                             const StatusRowContext &context,
                                             const OutputHistories &histories);

#endif // OUTPUTHISTORIES_H
