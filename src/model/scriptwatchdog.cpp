/*
 * A worker thread, started by the first arm, sleeps until an engine is set and then until its
 * deadline, interrupting the engine unless disarm clears it first. The mutex guards the pointer,
 * deadline and flags that both sides share.
 */
#include "scriptwatchdog.h"

#include <QJSEngine>

ScriptWatchdog::~ScriptWatchdog()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_engine = nullptr;
    }
    m_wake.notify_all();
    // Joined after the lock is released, because watch needs the mutex to see m_stop and leave.
    if (m_thread.joinable())
        m_thread.join();
}

void ScriptWatchdog::arm(QJSEngine *engine, std::chrono::milliseconds limit)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_engine = engine;
        m_fired = false;
        m_deadline = std::chrono::steady_clock::now() + limit;
        if (!m_thread.joinable())
            m_thread = std::thread(&ScriptWatchdog::watch, this);
    }
    m_wake.notify_all();
}

bool ScriptWatchdog::disarm()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_engine = nullptr;
    return m_fired;
}

void ScriptWatchdog::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (!m_engine) {
            m_wake.wait(lock);
            continue;
        }
        // Checked again after each wake, which covers spurious wakes and a new deadline.
        if (std::chrono::steady_clock::now() < m_deadline) {
            m_wake.wait_until(lock, m_deadline);
            continue;
        }
        // Thread-safe by the engine's contract; the lock keeps disarm from
        // returning before it.
        m_engine->setInterrupted(true);
        m_engine = nullptr;
        m_fired = true;
    }
}
