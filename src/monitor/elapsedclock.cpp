/*
 * Measures milliseconds from a stored origin, folded into one day, using a replaceable source.
 */
#include "elapsedclock.h"

#include <chrono>

namespace {

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

ElapsedClock::ElapsedClock() : ElapsedClock(&steadyMs) {}

ElapsedClock::ElapsedClock(Source source) : m_source(std::move(source))
{
    restart();
}

void ElapsedClock::setSource(Source source)
{
    m_source = std::move(source);
    restart();
}

void ElapsedClock::restart()
{
    m_origin.store(m_source());
}

int ElapsedClock::elapsed() const
{
    // The % operator keeps the sign: a source that went back 5 ms gives -5, returned as 86399995.
    const qint64 passed = (m_source() - m_origin.load()) % DayMs;
    return static_cast<int>(passed < 0 ? passed + DayMs : passed);
}
