/*
 * Shares one port listing among several callers through a state object owned jointly by the
 * snapshot and the callables it hands out. The first call fills it, and later calls reuse it until
 * release().
 */
#include "portlistingsnapshot.h"

#include <optional>
#include <utility>

struct PortListingSnapshot::State
{
    PortListing live;
    bool held = true;
    std::optional<SerialPortPairs> taken;
};

PortListingSnapshot::PortListingSnapshot(PortListing live) : m_state(std::make_shared<State>())
{
    m_state->live = std::move(live);
}

PortListingSnapshot::~PortListingSnapshot()
{
    release();
}

PortListing PortListingSnapshot::listing() const
{
    if (!m_state->live)
        return PortListing();
    // The copied shared_ptr keeps the state alive for callables that outlive the snapshot.
    return [state = m_state] {
        if (!state->held)
            return state->live();
        if (!state->taken)
            state->taken = state->live();
        return *state->taken;
    };
}

void PortListingSnapshot::release()
{
    m_state->held = false;
    m_state->taken.reset();
}
