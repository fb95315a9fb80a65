#ifndef ELAPSEDCLOCK_H
#define ELAPSEDCLOCK_H

#include <QtGlobal>

#include <atomic>
#include <functional>

// Milliseconds since the last restart, wrapping after a day like a clock
// face. The time source is a function returning milliseconds; it must be
// safe to call from any thread. Restart and read may run in different
// threads.
class ElapsedClock
{
public:
    static constexpr qint64 DayMs = 86400000;
    using Source = std::function<qint64()>;

    ElapsedClock();
    explicit ElapsedClock(Source source);

    void setSource(Source source);
    void restart();
    int elapsed() const;

private:
    Source m_source;
    std::atomic<qint64> m_origin{0};
};

#endif // ELAPSEDCLOCK_H
