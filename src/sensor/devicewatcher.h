#ifndef DEVICEWATCHER_H
#define DEVICEWATCHER_H

#include <QObject>

// Tells when the set of serial devices on the machine has changed, so that
// the port lists can be rebuilt and a vanished port dropped.
class DeviceWatcher : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void deviceListChanged();
};

#endif // DEVICEWATCHER_H
