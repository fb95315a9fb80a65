/*
 * Turns the number of unanswered requests of each kind into one input hold taken in this object's
 * name. Opening and ending waits changes the counters and then calls update, which works out the
 * ways out, the text and the hold afresh from them. The destructor releases directly, so that no
 * hold outlives its owner.
 */
#include "sensorwaithold.h"

#include "inputhold.h"

SensorWaitHold::SensorWaitHold(QObject *parent) : QObject(parent) {}

SensorWaitHold::~SensorWaitHold()
{
    InputHold::release(this);
}

void SensorWaitHold::open(Wait wait)
{
    // Counted, not flagged: two log reads opened together need two answers, so after one close the
    // count is 1 and the hold stays.
    ++m_open[static_cast<std::size_t>(wait)];
    m_newest = wait;
    update();
}

void SensorWaitHold::close(Wait wait)
{
    int &open = m_open[static_cast<std::size_t>(wait)];
    // An answer may come after end or closeAll has zeroed its kind. Counting down to -1 would let
    // the next open reach only 0 and hold nothing.
    if (open == 0)
        return;
    --open;
    update();
}

void SensorWaitHold::end(Wait wait)
{
    int &open = m_open[static_cast<std::size_t>(wait)];
    if (open == 0)
        return;
    open = 0;
    update();
}

void SensorWaitHold::closeAll()
{
    m_open.fill(0);
    update();
}

bool SensorWaitHold::isOpen(Wait wait) const
{
    return m_open[static_cast<std::size_t>(wait)] > 0;
}

bool SensorWaitHold::isHolding() const
{
    for (const int open : m_open) {
        if (open > 0)
            return true;
    }
    return false;
}

QString SensorWaitHold::waitText() const
{
    // m_newest keeps its value when its kind closes, so it is checked here. Failing that, the
    // highest open enum value speaks: with Login (1) and LogRead (3) left, the log text is shown.
    if (isOpen(m_newest))
        return textOf(m_newest);
    for (int kind = WaitKinds - 1; kind >= 0; --kind) {
        if (isOpen(static_cast<Wait>(kind)))
            return textOf(static_cast<Wait>(kind));
    }
    return QString();
}

bool SensorWaitHold::admitsWaysOut() const
{
    return isHolding() && !isOpen(NormalMode);
}

const QList<SensorWaitHold::Wait> &SensorWaitHold::mayBeGivenUp()
{
    static const QList<Wait> kinds{Identification, Login, PasswordChange, LogRead, LogClear};
    return kinds;
}

void SensorWaitHold::update()
{
    // With nothing open this passes false, which withdraws the admission before the release.
    InputHold::admitWaysOut(this, admitsWaysOut());
    if (isHolding())
        InputHold::take(this, waitText());
    else
        InputHold::release(this);
}

QString SensorWaitHold::textOf(Wait wait)
{
    switch (wait) {
    case Identification:
        return tr("Identifying the sensor...");
    case Login:
        return tr("Logging in to the sensor's setting mode...");
    case PasswordChange:
        return tr("Changing the sensor's password...");
    case LogRead:
        return tr("Reading the logs from sensor...");
    case LogClear:
        return tr("Clearing the log in the sensor...");
    case NormalMode:
        return tr("Returning the sensor to normal operation...");
    }
    return QString();
}

QString SensorWaitHold::givenUpText(Wait wait)
{
    switch (wait) {
    case Identification:
        return tr("The connection was closed before the sensor was identified.");
    case Login:
        return tr("The connection was closed before the sensor answered the login to its "
                  "setting mode.");
    case PasswordChange:
        return tr("The connection was closed before the sensor answered the change of its "
                  "password.");
    case LogRead:
        return tr("The connection was closed before the sensor sent its logs.");
    case LogClear:
        return tr("The connection was closed before the sensor answered the clearing of its "
                  "log.");
    case NormalMode:
        break;
    }
    return QString();
}
