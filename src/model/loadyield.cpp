/*
 * Keeps one count of live holds, which yield() checks before it processes events.
 */
#include "loadyield.h"

#include <QCoreApplication>

namespace {

// Two nested holds make 2; when the inner one ends, 1 is left and yield() still does nothing.
int holds = 0;

} // namespace

LoadYieldHold::LoadYieldHold()
{
    ++holds;
}

LoadYieldHold::~LoadYieldHold()
{
    --holds;
}

void LoadYieldHold::yield()
{
    if (holds == 0)
        QCoreApplication::processEvents();
}

bool LoadYieldHold::isHeld()
{
    return holds > 0;
}
