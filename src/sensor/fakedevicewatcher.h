#ifndef FAKEDEVICEWATCHER_H
#define FAKEDEVICEWATCHER_H

#include "devicewatcher.h"

// A device watcher driven by hand, for tests of the code that reacts to it.
class FakeDeviceWatcher : public DeviceWatcher
{
    Q_OBJECT

public:
    using DeviceWatcher::DeviceWatcher;

    // Reports a change of the device list, as a real watcher would.
    void simulateChange() { emit deviceListChanged(); }
};

#endif // FAKEDEVICEWATCHER_H
