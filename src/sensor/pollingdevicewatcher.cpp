/*
 * Notices serial ports that come or go by comparing, on each timer tick, the present port names
 * with the set remembered last. start() takes that set first, so ports already there are not
 * reported.
 */
#include "pollingdevicewatcher.h"

#include <utility>

PollingDeviceWatcher::PollingDeviceWatcher(QObject *parent)
    : PollingDeviceWatcher(systemPortListing(), DefaultInterval, parent)
{}

PollingDeviceWatcher::PollingDeviceWatcher(PortListing listing, int interval, QObject *parent)
    : DeviceWatcher(parent), m_listing(std::move(listing))
{
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &PollingDeviceWatcher::poll);
}

void PollingDeviceWatcher::start()
{
    remember();
    m_timer.start();
}

void PollingDeviceWatcher::remember()
{
    m_ports = currentPorts();
}

void PollingDeviceWatcher::stop()
{
    m_timer.stop();
}

void PollingDeviceWatcher::poll()
{
    QSet<QString> ports = currentPorts();
    if (ports == m_ports)
        return;
    // Stored before the signal, so a handler that polls again compares with the new set.
    m_ports = std::move(ports);
    emit deviceListChanged();
}

QSet<QString> PollingDeviceWatcher::currentPorts() const
{
    QSet<QString> ports;
    if (!m_listing)
        return ports;
    // Descriptions are left out: a changed description alone is no change.
    for (const auto &pair : m_listing())
        ports.insert(pair.first);
    return ports;
}
