#ifndef TRANSMITWINDOWLOCK_H
#define TRANSMITWINDOWLOCK_H

#include <QList>
#include <QPointer>

#include <functional>

class QObject;

// What a transmission takes from the window while it writes to the scanner:
// a set of actions and widgets turned off, each remembered with the state it
// had, and given back exactly so when the transmission ends, however it
// ends. While held, procedures that would interrupt the write refuse to
// start.
class TransmitWindowLock
{
public:
    TransmitWindowLock() = default;
    TransmitWindowLock(const TransmitWindowLock &) = delete;
    TransmitWindowLock &operator=(const TransmitWindowLock &) = delete;

    // Remembers the state of every action or widget of items and runs
    // disable, which turns them off (null items are passed over). Taking
    // again while held changes nothing: the states of the first take stay.
    // False when the lock was already held.
    bool take(const QList<QObject *> &items, const std::function<void()> &disable);
    // Gives every item that still exists the state it had at the take;
    // false when nothing was held.
    bool giveBack();
    bool isHeld() const { return m_held; }

private:
    struct Taken
    {
        QPointer<QObject> item;
        bool enabled;
    };

    static bool isOn(const QObject *item);
    static void setOn(QObject *item, bool on);

    QList<Taken> m_taken;
    bool m_held = false;
};

#endif // TRANSMITWINDOWLOCK_H
