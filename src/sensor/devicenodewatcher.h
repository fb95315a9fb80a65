#ifndef DEVICENODEWATCHER_H
#define DEVICENODEWATCHER_H

#include "devicewatcher.h"
#include "pollingdevicewatcher.h"

#include <QFileSystemWatcher>
#include <QStringList>
#include <QTimer>

// A device watcher that reads the port listing only when the device folders
// change: it watches /dev and /dev/serial (a USB serial adapter adds and
// removes its nodes there) and, a moment after a change, compares the set of
// port names with the last one, reporting each change once. Where no folder
// can be watched it looks at the names of the tty class folder every two
// seconds instead, which reads no device attributes.
class DeviceNodeWatcher : public DeviceWatcher
{
    Q_OBJECT

public:
    // Pause after a folder change before the listing is read, so the nodes
    // and links of one device are seen together.
    static constexpr int SettleDelay = 250;
    static constexpr int ClassPollInterval = 2000;

    // Watches the machine's device folders for the given listing.
    explicit DeviceNodeWatcher(PortListing listing, QObject *parent = nullptr);
    // folders: the folders whose entries are watched (those missing now are
    // watched once they appear in a watched folder); classFolder: the folder
    // whose entry names are polled when none can be watched.
    DeviceNodeWatcher(PortListing listing, QStringList folders, QString classFolder,
                      int pollInterval = ClassPollInterval, QObject *parent = nullptr);

    void start();
    void stop();
    // Whether folder changes are watched, or the class folder polled.
    bool isWatching() const { return m_active && !m_watcher.directories().isEmpty(); }
    bool isPolling() const { return m_classPoll.isActive(); }

public slots:
    // Reads the listing and reports a change of the port names.
    void check();

private:
    void watchFolders();
    void pollClassNames();
    QStringList classNames() const;

    PollingDeviceWatcher m_ports;
    QStringList m_folders;
    QString m_classFolder;
    QStringList m_classNames;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QTimer m_classPoll;
    bool m_active = false;
};

#endif // DEVICENODEWATCHER_H
