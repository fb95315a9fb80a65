#ifndef TRANSMITPLAN_H
#define TRANSMITPLAN_H

#include <QVector>

class AreaTableModel;
namespace SafetyData {
class SafetySensorSettings;
}

// The step of a transmission row.
using StateType = int;

enum TransmitStep : int {
    WriteStartStep = 0,
    ParametersStep = 1,
    ReferenceAreaStep = 2,
    ProtectionAreasStep = 3,
    WarningAreasStep = 4,
    MutingAreasStep = 5,
    WriteEndStep = 6,
    RestartWaitStep = 7
};

// Which write steps a configuration has and how many items each one
// writes. Areas are counted from the local copies of rows 1 on; only
// ordinary areas count.
struct TransmitPlan
{
    static constexpr int ParameterCount = 32;
    static constexpr int ReferenceItemCount = 3;
    static constexpr int WriteEndItemCount = 1;
    static constexpr int RestartTickCount = 10;

    static TransmitPlan of(SafetyData::SafetySensorSettings *settings, AreaTableModel *model);

    // The present steps in row order.
    QVector<StateType> steps() const;
    bool isPresent(StateType step) const;
    // The bar maximum of a step's row; -1 when the bar keeps its own range.
    int barMaximum(StateType step) const;

    bool referencePresent = false;
    int protectionCount = 0;
    int warningCount = 0;
    bool mutingPresent = false;
};

#endif // TRANSMITPLAN_H
