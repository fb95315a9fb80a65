#ifndef SCENECLOCK_H
#define SCENECLOCK_H

#include <QElapsedTimer>

// The time base of the emulated scene, in milliseconds. It stands still
// until it is stepped, so a test decides what each scan shows; the program
// lets it run with the wall clock.
class SceneClock
{
public:
    qint64 elapsedMs() const;
    bool isRunning() const { return m_running; }

    // Moves to a time and, if running, runs on from there.
    void setElapsedMs(qint64 ms);
    void advance(qint64 ms) { setElapsedMs(elapsedMs() + ms); }
    // From now on the time grows with the wall clock.
    void run();
    // Stops at the current time.
    void hold();

private:
    qint64 m_baseMs = 0;
    bool m_running = false;
    QElapsedTimer m_wall;
};

#endif // SCENECLOCK_H
