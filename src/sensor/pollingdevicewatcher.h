#ifndef POLLINGDEVICEWATCHER_H
#define POLLINGDEVICEWATCHER_H

#include "devicewatcher.h"
#include "portlisting.h"

#include <QSet>
#include <QTimer>

// A device watcher that asks the port listing at a fixed interval and reports
// a change of the set of port names, once per change.
class PollingDeviceWatcher : public DeviceWatcher
{
    Q_OBJECT

public:
    static constexpr int DefaultInterval = 1000;

    explicit PollingDeviceWatcher(QObject *parent = nullptr);
    PollingDeviceWatcher(PortListing listing, int interval, QObject *parent = nullptr);

    // Remembers the present ports, then polls at the interval.
    void start();
    void stop();
    // Remembers the present ports without polling.
    void remember();
    bool isActive() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

public slots:
    // Compares the listing with the last one seen; emits on a difference.
    void poll();

private:
    QSet<QString> currentPorts() const;

    PortListing m_listing;
    QSet<QString> m_ports;
    QTimer m_timer;
};

#endif // POLLINGDEVICEWATCHER_H
