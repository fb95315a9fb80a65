/*
 * Writes the configured areas to the scanner one command at a time, in four phases: reference,
 * protection, warning and muting. Each entry into a phase state starts one command on the inner
 * single-command machine, and that machine's finish re-enters the state for the next one. The
 * position within a phase is kept in members between entries, and a preparation state resets it
 * before each of the last three phases. When nothing is left to send, currentTaskFinished moves
 * the graph on. Errors and cancellation lead to final states that report the phase recorded in
 * m_zoneType as failed.
 */
#include "areascommandmachine.h"

#include "areaobject.h"
#include "configurationcommands.h"
#include "regionobject.h"
#include "regiontype.h"
#include "safetycatcommnadgenerator.h"
#include "safetyprotocol.h"
#include "singlecommandmachine.h"

#include <QFinalState>
#include <QState>

namespace {

using Generator = SafetyCommandGenerator;

const QString GridHeader = QStringLiteral("Grid error:");
const QString FieldHeader = QStringLiteral("Field error:");

// A missing or disabled region passes, so that only enabled outlines are held to the exact point
// count.
bool hasFullGrid(const RegionObject *region)
{
    return !region || !region->isEnabled()
           || region->pointCount() == AreasCommandMachine::ZonePointCount;
}

} // namespace

AreasCommandMachine::AreasCommandMachine(QObject *parent) : AbortableMachine(parent)
{
    // The stopped signal comes from stop(), not from reaching a final state, so this covers the
    // aborted run, whose inner command has to be ended as well.
    connect(this, &QStateMachine::stopped, this, &AreasCommandMachine::stopStateMachine);
}

// Decides which areas the protection, warning and muting phases send; the reference area is
// handled by enterReferAreaState instead.
bool AreasCommandMachine::isWritten(const AreaObject *area)
{
    return ConfigurationCommands::isInUse(area) && area->areaType() == AreaObject::OrdinaryAreaType;
}

// Returns the id of the first area in use that has an enabled region without the full grid, or -1
// if there is none. It applies the same test as startCommand, so a caller can find such an area
// before a run.
int AreasCommandMachine::coarseGridArea(const Areas &areas)
{
    for (int index = 0; index < areas.size(); ++index) {
        const AreaObject *area = areas.at(index).data();
        if (!ConfigurationCommands::isInUse(area))
            continue;
        for (const auto &region : *area) {
            if (!hasFullGrid(qobject_cast<const RegionObject *>(region.data())))
                return area->id();
        }
    }
    return -1;
}

void AreasCommandMachine::setAreas(const Areas &areas)
{
    m_areas = areas;
    // Before buildGraph there is no generator; buildGraph then sets the totals from the stored
    // areas, so the two calls may come in either order.
    if (m_generator)
        ConfigurationCommands(*m_generator).setTotals(areas);
}

void AreasCommandMachine::buildGraph(SafetyProtocol *protocol)
{
    // A second call would add another set of states and connections to the same machine, so it is
    // ignored while a protocol is held.
    if (!protocol || m_protocol)
        return;
    m_protocol = protocol;
    m_single = new SingleCommandMachine(this);
    m_single->buildGraph(protocol);
    m_generator = new SafetyCatCommnadGenerator(this);
    ConfigurationCommands(*m_generator).setTotals(m_areas);

    auto *start = new QState(this);
    auto *reference = new QState(this);
    auto *preparation1 = new QState(this);
    auto *protection = new QState(this);
    auto *preparation2 = new QState(this);
    auto *warning = new QState(this);
    auto *preparation3 = new QState(this);
    auto *muting = new QState(this);
    auto *end = new QFinalState(this);
    auto *cancel = new QFinalState(this);
    auto *error = new QFinalState(this);

    start->addTransition(this, &AreasCommandMachine::areasReady, reference);
    const auto phase = [this](QState *state, QState *next) {
        // The state is its own target: it is left and entered again, which emits entered() once
        // more and so sends the next command.
        state->addTransition(m_single, &QStateMachine::finished, state);
        state->addTransition(this, &AreasCommandMachine::currentTaskFinished, next);
    };
    phase(reference, preparation1);
    preparation1->addTransition(this, &AreasCommandMachine::preparationFinished, protection);
    phase(protection, preparation2);
    preparation2->addTransition(this, &AreasCommandMachine::preparationFinished, warning);
    phase(warning, preparation3);
    preparation3->addTransition(this, &AreasCommandMachine::preparationFinished, muting);
    // Written out because the muting phase leads to a QFinalState, which is not a QState and does
    // not fit the lambda's second parameter.
    muting->addTransition(m_single, &QStateMachine::finished, muting);
    muting->addTransition(this, &AreasCommandMachine::currentTaskFinished, end);
    // Each state that is not final gets the same ways out, so a cancelled command or a protocol
    // error ends the run from wherever it stands.
    for (QState *state : {start, reference, preparation1, protection, preparation2, warning,
                          preparation3, muting}) {
        state->addTransition(m_single, &SingleCommandMachine::singleCommandCancelled, cancel);
        state->addTransition(this, &AreasCommandMachine::jumpToErrorState, error);
        state->addTransition(protocol, &SafetyProtocol::behavingStrangeError, error);
        state->addTransition(protocol, &SafetyProtocol::retryCountError, error);
    }

    // These connections are looked up by name at run time: a renamed slot still compiles, but its
    // state would then do nothing on entry and the run would stall.
    connect(start, SIGNAL(entered()), this, SLOT(enterStartState()));
    connect(reference, SIGNAL(entered()), this, SLOT(enterReferAreaState()));
    for (QState *state : {preparation1, preparation2, preparation3})
        connect(state, SIGNAL(entered()), this, SLOT(enterPreparationState()));
    connect(protection, SIGNAL(entered()), this, SLOT(enterProtectAreaState()));
    connect(warning, SIGNAL(entered()), this, SLOT(enterWarningAreaState()));
    connect(muting, SIGNAL(entered()), this, SLOT(enterMutingAreaState()));
    connect(end, SIGNAL(entered()), this, SLOT(enterEndState()));
    connect(cancel, SIGNAL(entered()), this, SLOT(enterCancelState()));
    connect(error, SIGNAL(entered()), this, SLOT(enterErrorState()));
    setInitialState(start);
}

void AreasCommandMachine::enterStartState()
{
    if (stopIfAborted())
        return;
    m_referencePart = 0;
    // No phase has begun, so an error from here emits failed() without naming a phase.
    m_zoneType = -1;
    if (m_areas.isEmpty()) {
        qCritical("AreasCommandMachine::enterStartState areas not set");
        emit jumpToErrorState();
        return;
    }
    emit areasReady();
}

void AreasCommandMachine::enterPreparationState()
{
    if (stopIfAborted())
        return;
    // Index 0 is the place of the reference area, so the region phases start at 1. Command numbers
    // begin at 0 again for each kind of region.
    m_areaIndex = 1;
    m_regionId = 0;
    m_commandNumber = 0;
    m_lastRegionId = 0;
    emit preparationFinished();
}

// Checks a command and hands it to the inner machine. On false the jump to the error state has
// already been requested, so the caller must return without emitting currentTaskFinished.
bool AreasCommandMachine::startCommand(const QByteArray &write, const QByteArray &read,
                                       const RegionObject *region, int areaId,
                                       const char *busyMessage)
{
    if (!m_single || m_single->isRunning()) {
        qCritical("%s", busyMessage);
        emit jumpToErrorState();
        return false;
    }
    if (write.isEmpty()) {
        // The generator gives no command for a value its field cannot hold.
        if (m_protocol)
            emit m_protocol->error(FieldHeader,
                                   QStringLiteral("Area %1 holds a value that does not fit its "
                                                  "field and cannot be written.")
                                       .arg(areaId));
        emit jumpToErrorState();
        return false;
    }
    if (!hasFullGrid(region)) {
        // A zone of fewer points would be taken by the scanner as a
        // different outline; the area is refused as a whole.
        if (m_protocol)
            emit m_protocol->error(GridHeader,
                                   QStringLiteral("Area %1 does not have the full grid of %2 "
                                                  "points and cannot be written.")
                                       .arg(areaId)
                                       .arg(ZonePointCount));
        emit jumpToErrorState();
        return false;
    }
    m_single->setWriteCommand(write);
    m_single->setReadCommand(read);
    m_single->run();
    return true;
}

void AreasCommandMachine::enterReferAreaState()
{
    if (stopIfAborted())
        return;
    // Recorded before anything can fail, because the error and cancel states choose their signal
    // by it.
    m_zoneType = RegionType::ReferenceRegion;
    // Parts run from 0 to Generator::Max inclusive. The entry after the last part sends nothing
    // and closes the phase.
    const bool done = m_referencePart > Generator::Max;
    bool sent = false;
    if (!m_areas.isEmpty() && !done) {
        const AreaObject *area = m_areas.first().data();
        // Only the first area can be the reference area. If it is disabled or of another sort,
        // nothing is sent and the phase counts as succeeded.
        RegionObject *region = area && area->isEnabled() && area->isReferenceArea()
                                   ? area->regionObject(RegionType::ReferenceRegion, 0)
                                   : nullptr;
        if (region) {
            const auto part = Generator::ReferenceAreaType(m_referencePart);
            if (!startCommand(m_generator->referenceZoneWriteCommand(region, part, false),
                              m_generator->referenceZoneReadCommand(part), region, area->id(),
                              "ref area single command is running"))
                return;
            sent = true;
            emit referenceAreaCountUpdated(m_referencePart + 1);
        }
    }
    if (done || !sent) {
        emit currentTaskFinished();
        emit referenceAreaWriteSucceeded();
        return;
    }
    ++m_referencePart;
}

void AreasCommandMachine::enterProtectAreaState()
{
    enterRegionPhase(RegionType::ProtectionRegion);
}

void AreasCommandMachine::enterWarningAreaState()
{
    enterRegionPhase(RegionType::WarningRegion);
}

void AreasCommandMachine::enterMutingAreaState()
{
    enterRegionPhase(RegionType::MutingRegion);
}

// Sends at most one region per entry and resumes at the stored position. If area 1 has two regions
// of this kind, area 2 none and area 3 one, three entries send commands 0, 1 and 2, and a fourth
// finds nothing and ends the phase.
void AreasCommandMachine::enterRegionPhase(int kind)
{
    if (stopIfAborted())
        return;
    m_zoneType = kind;
    const int count = m_areas.size();
    bool started = false;
    while (m_areaIndex < count && !started) {
        const AreaObject *area = m_areas.at(m_areaIndex).data();
        const int regions = isWritten(area) ? area->regionCount(kind) : 0;
        if (regions <= 0) {
            ++m_areaIndex;
            m_regionId = 0;
            continue;
        }
        const int regionId = m_regionId;
        RegionObject *region = area->regionObject(kind, regionId);
        m_lastRegionId = regions - 1;
        // The position moves on before the command is sent, since the next entry starts from these
        // members. After an area's last region it goes to region 0 of the next area.
        if (regionId < regions - 1) {
            ++m_regionId;
        } else {
            ++m_areaIndex;
            m_regionId = 0;
        }
        // A missing region is passed over without using up a command number, so the numbers sent
        // have no gaps.
        if (!region)
            continue;
        // A muting region without a master gets the protection region of the same id in its area,
        // and this has to happen before the generator builds the command from it.
        if (kind == RegionType::MutingRegion && !region->masterRegion())
            region->setMasterRegion(area->region(RegionType::ProtectionRegion, region->id()));
        const int number = m_commandNumber;
        if (!startCommand(m_generator->zoneWriteCommand(number, region, false),
                          m_generator->zoneReadCommand(number, RegionType::RegionTypeEnum(kind),
                                                       region->stepsFactor()),
                          region, area->id(), "area single command is running"))
            return;
        started = true;
        ++m_commandNumber;
        // Progress is reported only for region ids 0 to 4, and the value is the command's number
        // within the phase, counted from 0.
        if (regionId >= 0 && regionId <= 4) {
            if (kind == RegionType::ProtectionRegion)
                emit protectionAreaCountUpdated(number);
            else if (kind == RegionType::WarningRegion)
                emit warningAreaCountUpdated(number);
            else
                emit mutingAreaCountUpdated(number);
        }
    }
    // Reached when the loop ran out of areas, also when no area has a region of this kind; an
    // empty phase therefore succeeds.
    if (!started) {
        emit currentTaskFinished();
        reportPhaseSucceeded();
    }
}

// The reference phase is absent here because enterReferAreaState emits its own success signal.
void AreasCommandMachine::reportPhaseSucceeded()
{
    switch (m_zoneType) {
    case RegionType::ProtectionRegion:
        emit protectAreaWriteSucceeded();
        break;
    case RegionType::WarningRegion:
        emit warningAreaWriteSucceeded();
        break;
    case RegionType::MutingRegion:
        emit mutingAreaWriteSucceeded();
        break;
    default:
        break;
    }
}

void AreasCommandMachine::enterEndState()
{
    emit succeeded();
}

void AreasCommandMachine::enterCancelState()
{
    // A region that failed verification fails its phase too, so that the
    // transmit page can name it.
    reportPhaseFailed();
    emit machineCancelled();
}

void AreasCommandMachine::enterErrorState()
{
    reportPhaseFailed();
    emit failed();
}

void AreasCommandMachine::reportPhaseFailed()
{
    switch (m_zoneType) {
    case RegionType::ReferenceRegion:
        emit referenceAreaWriteFailed();
        break;
    case RegionType::ProtectionRegion:
        emit protectAreaWriteFailed();
        break;
    case RegionType::WarningRegion:
        emit warningAreaWriteFailed();
        break;
    case RegionType::MutingRegion:
        emit mutingAreaWriteFailed();
        break;
    default:
        break;
    }
}

void AreasCommandMachine::stopStateMachine()
{
    // The inner machine runs on its own, so stopping this one does not end a command under way.
    // Before buildGraph there is none to abort.
    if (m_single)
        m_single->abort();
}
