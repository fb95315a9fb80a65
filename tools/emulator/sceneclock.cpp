/*
 * Reports a base time, plus the wall timer's count while running.
 */
#include "sceneclock.h"

qint64 SceneClock::elapsedMs() const
{
    return m_running ? m_baseMs + m_wall.elapsed() : m_baseMs;
}

void SceneClock::setElapsedMs(qint64 ms)
{
    m_baseMs = ms;
    if (m_running)
        m_wall.restart();
}

void SceneClock::run()
{
    if (m_running)
        return;
    m_running = true;
    m_wall.start();
}

void SceneClock::hold()
{
    // Must come before m_running is cleared, or the time run so far would be lost.
    m_baseMs = elapsedMs();
    m_running = false;
}
