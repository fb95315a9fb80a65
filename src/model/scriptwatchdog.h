#ifndef SCRIPTWATCHDOG_H
#define SCRIPTWATCHDOG_H

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QJSEngine;

// A thread that interrupts a script engine whose current call runs longer
// than a time limit. Arm it before a call and disarm it afterwards.
class ScriptWatchdog
{
public:
    ScriptWatchdog() = default;
    ScriptWatchdog(const ScriptWatchdog &) = delete;
    ScriptWatchdog &operator=(const ScriptWatchdog &) = delete;
    ~ScriptWatchdog();

    void arm(QJSEngine *engine, std::chrono::milliseconds limit);
    // Once it returns, the armed call can no longer be interrupted. True
    // when the call was interrupted.
    bool disarm();

private:
    void watch();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
    bool m_fired = false;
    QJSEngine *m_engine = nullptr;
    std::chrono::steady_clock::time_point m_deadline;
};

#endif // SCRIPTWATCHDOG_H
