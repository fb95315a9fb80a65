/*
 * Two flags let a lost read be told once: take during a read sets m_told, which keeps readEnded
 * from raising m_untold.
 */
#include "unappliedreadnotice.h"

#include <utility>

void UnappliedReadNotice::readStarted()
{
    m_told = false;
    m_untold = false;
}

void UnappliedReadNotice::readEnded(bool applied, bool linkUp)
{
    m_untold = !applied && !linkUp && !m_told;
}

bool UnappliedReadNotice::take(bool running)
{
    if (running) {
        m_told = true;
        return true;
    }
    return std::exchange(m_untold, false);
}
