/*
 * Works out from the settings and the area model which write steps apply and how long their
 * progress bars are. The counts gathered by of feed isPresent, which steps uses to filter the full
 * range, and barMaximum.
 */
#include "transmitplan.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "regiontype.h"
#include "safetysensorsettings.h"

TransmitPlan TransmitPlan::of(SafetyData::SafetySensorSettings *settings, AreaTableModel *model)
{
    TransmitPlan plan;
    if (settings && settings->referenceMonitorSetting())
        plan.referencePresent = settings->referenceMonitorSetting()->enabled();
    // Without a model the counts stay 0, but the reference flag read above is kept.
    if (!model)
        return plan;
    for (int row = 1; row < model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = model->localArea(row);
        if (!area || area->areaType() != AreaObject::OrdinaryAreaType)
            continue;
        plan.protectionCount += area->regionCount(RegionType::ProtectionRegion);
        plan.warningCount += area->regionCount(RegionType::WarningRegion);
        plan.mutingPresent = plan.mutingPresent || area->isMutingEnabled();
    }
    return plan;
}

// With the reference area on, protection regions only and no muting, the list is 0, 1, 2, 3, 6, 7.
QVector<StateType> TransmitPlan::steps() const
{
    QVector<StateType> list;
    for (StateType step = WriteStartStep; step <= RestartWaitStep; ++step) {
        if (isPresent(step))
            list.append(step);
    }
    return list;
}

bool TransmitPlan::isPresent(StateType step) const
{
    switch (step) {
    case ReferenceAreaStep:
        return referencePresent;
    case WarningAreasStep:
        return warningCount > 0;
    case MutingAreasStep:
        return mutingPresent;
    default:
        // The protection step is present even with a count of 0.
        return step >= WriteStartStep && step <= RestartWaitStep;
    }
}

int TransmitPlan::barMaximum(StateType step) const
{
    switch (step) {
    case ParametersStep:
        return ParameterCount;
    case ReferenceAreaStep:
        return ReferenceItemCount;
    case ProtectionAreasStep:
    case MutingAreasStep:
        // Muting has no count of its own and uses the number of protection regions.
        return protectionCount;
    case WarningAreasStep:
        return warningCount;
    case WriteEndStep:
        return WriteEndItemCount;
    case RestartWaitStep:
        return RestartTickCount;
    default:
        return -1;
    }
}
