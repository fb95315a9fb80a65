/*
 * Switches a set of window items off for a transmission and restores their former states
 * afterwards. m_held pairs the calls: take() works only when it is clear, giveBack() only when it
 * is set.
 */
#include "transmitwindowlock.h"

#include <QAction>
#include <QWidget>

bool TransmitWindowLock::take(const QList<QObject *> &items, const std::function<void()> &disable)
{
    if (m_held)
        return false;
    m_taken.clear();
    // The states are read before disable() runs; read afterwards, the items would count as off and
    // stay off at giveBack().
    for (QObject *item : items) {
        if (item)
            m_taken.append({item, isOn(item)});
    }
    // Set before disable(), so code it triggers already sees isHeld() true.
    m_held = true;
    if (disable)
        disable();
    return true;
}

bool TransmitWindowLock::giveBack()
{
    if (!m_held)
        return false;
    // Cleared first, so slots that run as the items are enabled already find the lock free.
    m_held = false;
    for (const Taken &taken : qAsConst(m_taken)) {
        if (taken.item)
            setOn(taken.item, taken.enabled);
    }
    m_taken.clear();
    return true;
}

bool TransmitWindowLock::isOn(const QObject *item)
{
    if (const auto *action = qobject_cast<const QAction *>(item))
        return action->isEnabled();
    // The widget's own setting, whatever its parents' state.
    if (const auto *widget = qobject_cast<const QWidget *>(item))
        return !widget->testAttribute(Qt::WA_ForceDisabled);
    return false;
}

void TransmitWindowLock::setOn(QObject *item, bool on)
{
    if (auto *action = qobject_cast<QAction *>(item))
        action->setEnabled(on);
    else if (auto *widget = qobject_cast<QWidget *>(item))
        widget->setEnabled(on);
}
