#ifndef PORTLISTINGSNAPSHOT_H
#define PORTLISTINGSNAPSHOT_H

#include "portlisting.h"

#include <memory>

// One look at the serial ports shared by everyone that lists them while the
// snapshot is held: the first call of listing() lists, later calls get the
// same pairs. Once the snapshot is released (or destroyed) every call lists
// again. Listing the system's ports reads many device files, and the welcome
// page, the connection panel and the device watcher each list once as the
// main window is built.
class PortListingSnapshot
{
public:
    explicit PortListingSnapshot(PortListing live);
    ~PortListingSnapshot();
    PortListingSnapshot(const PortListingSnapshot &) = delete;
    PortListingSnapshot &operator=(const PortListingSnapshot &) = delete;

    // A listing that shares the snapshot while it is held and lists live
    // afterwards; empty when the live listing is empty. It may outlive the
    // snapshot.
    PortListing listing() const;
    void release();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

#endif // PORTLISTINGSNAPSHOT_H
