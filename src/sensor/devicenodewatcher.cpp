/*
 * Turns a change in the watched folders into at most one read of the port listing. A directory
 * change adds folders that have since appeared and restarts the settle timer; its timeout runs
 * check(), which polls m_ports, whose own change signal is passed on as this object's. start()
 * picks between watching and polling class names, and stop() ends both.
 */
#include "devicenodewatcher.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

DeviceNodeWatcher::DeviceNodeWatcher(PortListing listing, QObject *parent)
    : DeviceNodeWatcher(std::move(listing), {QStringLiteral("/dev"), QStringLiteral("/dev/serial")},
                        QStringLiteral("/sys/class/tty"), ClassPollInterval, parent)
{}

DeviceNodeWatcher::DeviceNodeWatcher(PortListing listing, QStringList folders, QString classFolder,
                                     int pollInterval, QObject *parent)
    : DeviceWatcher(parent), m_ports(std::move(listing), 0), m_folders(std::move(folders)),
      m_classFolder(std::move(classFolder))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleDelay);
    m_classPoll.setInterval(pollInterval);
    connect(&m_ports, &DeviceWatcher::deviceListChanged, this, &DeviceWatcher::deviceListChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        // A folder that has just appeared (the first USB serial adapter
        // makes /dev/serial) is watched from now on.
        watchFolders();
        // Starting a running timer begins its wait again, so changes at 0, 100 and 200 ms give one
        // check at 450 ms.
        m_settle.start();
    });
    connect(&m_settle, &QTimer::timeout, this, &DeviceNodeWatcher::check);
    connect(&m_classPoll, &QTimer::timeout, this, &DeviceNodeWatcher::pollClassNames);
}

void DeviceNodeWatcher::start()
{
    m_active = true;
    m_ports.remember();
    watchFolders();
    // Decided once per start: a folder that appears while polling is not picked up for watching.
    if (m_watcher.directories().isEmpty()) {
        m_classNames = classNames();
        m_classPoll.start();
    }
}

void DeviceNodeWatcher::stop()
{
    m_active = false;
    m_settle.stop();
    m_classPoll.stop();
    const QStringList watched = m_watcher.directories();
    // Qt prints a warning when removePaths gets an empty list.
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
}

void DeviceNodeWatcher::check()
{
    m_ports.poll();
}

void DeviceNodeWatcher::watchFolders()
{
    if (!m_active)
        return;
    const QStringList watched = m_watcher.directories();
    for (const QString &folder : qAsConst(m_folders)) {
        // Qt drops a watched folder that is deleted, so one that comes back passes this test and
        // is added again.
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
    }
}

void DeviceNodeWatcher::pollClassNames()
{
    QStringList names = classNames();
    if (names == m_classNames)
        return;
    m_classNames = std::move(names);
    check();
}

QStringList DeviceNodeWatcher::classNames() const
{
    return QDir(m_classFolder)
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
