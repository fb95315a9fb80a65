#ifndef REGIONDELAY_H
#define REGIONDELAY_H

// A protection or warning region's ON or OFF delay is stored as a code:
// code 0 is 20 ms and each step adds 30 ms, as the Area page and the
// report show it.
constexpr int regionDelayMilliseconds(int code)
{
    return 30 * code + 20;
}

#endif // REGIONDELAY_H
