#ifndef LOADYIELD_H
#define LOADYIELD_H

// Loads of a whole content (every area of a table) let pending events run
// between their steps, so the window stays responsive while many areas are
// parsed. A caller that must take a whole result with nothing else running
// in between (a read from the scanner, taken only while its link is up: the
// link's end must not be handled half way through it) holds them for its
// scope. Holds nest. GUI thread only.
class LoadYieldHold
{
public:
    LoadYieldHold();
    ~LoadYieldHold();
    LoadYieldHold(const LoadYieldHold &) = delete;
    LoadYieldHold &operator=(const LoadYieldHold &) = delete;

    // Lets pending events run, unless a hold is in force.
    static void yield();
    static bool isHeld();
};

#endif // LOADYIELD_H
