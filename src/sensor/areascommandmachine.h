#ifndef AREASCOMMANDMACHINE_H
#define AREASCOMMANDMACHINE_H

#include "abortablemachine.h"
#include <QPointer>
#include <QSharedPointer>

#include <QVector>

class AreaObject;
class RegionObject;
class SafetyCatCommnadGenerator;
#include "safetyprotocol.h"
class SingleCommandMachine;

// Writes the areas of a configuration region by region, each verified by
// its single command: the reference area's three parts, then the
// protection, warning and muting regions of the numbered areas in use, area
// by area and by region id. Each state entry either starts one command,
// whose finished() enters the state again, or reports its phase complete,
// so no entry waits for anything.
//
// A region that fails verification ends it in Cancel, a link failure in
// Error; both emit the failure signal of the phase in progress first.
class AreasCommandMachine : public AbortableMachine
{
    Q_OBJECT

public:
    using Areas = QVector<QSharedPointer<AreaObject>>;
    // The points every zone payload carries.
    static constexpr int ZonePointCount = 1081;

    explicit AreasCommandMachine(QObject *parent = nullptr);

    // Stores the areas and gives the generator the region totals of the
    // areas in use.
    void setAreas(const Areas &areas);
    Areas areas() const { return m_areas; }

    void buildGraph(SafetyProtocol *protocol);
    SingleCommandMachine *singleCommandMachine() const { return m_single; }
    SafetyCatCommnadGenerator *generator() const { return m_generator; }

    // The zone type of the phase in progress: -1 before the first, 2
    // reference, 3 protection, 4 warning, 19 muting.
    int zoneType() const { return m_zoneType; }

    // Whether an area takes part in the region phases: present, enabled and
    // numbered.
    static bool isWritten(const AreaObject *area);
    // The first area (by number) whose enabled regions do not all carry the
    // full grid of zone points; -1 when there is none.
    static int coarseGridArea(const Areas &areas);

    // Emits the failure signal of the phase in progress, if any.
    void reportPhaseFailed();

signals:
    void succeeded();
    void failed();
    void machineCancelled();
    void referenceAreaWriteSucceeded();
    void protectAreaWriteSucceeded();
    void warningAreaWriteSucceeded();
    void mutingAreaWriteSucceeded();
    void referenceAreaWriteFailed();
    void protectAreaWriteFailed();
    void warningAreaWriteFailed();
    void mutingAreaWriteFailed();
    void referenceAreaCountUpdated(int current);
    void protectionAreaCountUpdated(int current);
    void warningAreaCountUpdated(int current);
    void mutingAreaCountUpdated(int current);
    void areasReady();
    void preparationFinished();
    void currentTaskFinished();
    void jumpToErrorState();

public slots:
    void enterStartState();
    void enterReferAreaState();
    void enterPreparationState();
    void enterProtectAreaState();
    void enterWarningAreaState();
    void enterMutingAreaState();
    void enterEndState();
    void enterCancelState();
    void enterErrorState();
    void stopStateMachine();

private:
    void enterRegionPhase(int kind);
    // False (after the error) when the single command is busy or the region
    // cannot be sent whole.
    bool startCommand(const QByteArray &write, const QByteArray &read, const RegionObject *region,
                      int areaId, const char *busyMessage);
    void reportPhaseSucceeded();

    QPointer<SafetyProtocol> m_protocol;
    SingleCommandMachine *m_single = nullptr;
    SafetyCatCommnadGenerator *m_generator = nullptr;
    Areas m_areas;
    int m_zoneType = -1;
    int m_referencePart = 0;
    int m_areaIndex = 1;
    int m_regionId = 0;
    int m_commandNumber = 0;
    int m_lastRegionId = 0;
};

#endif // AREASCOMMANDMACHINE_H
