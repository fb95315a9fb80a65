#ifndef LINKENDWRITEFAILURE_H
#define LINKENDWRITEFAILURE_H

#include <QString>

// What the box that tells the end of a link says of the write that the end
// stopped: the write's own line, and the advice that closes the box (empty:
// the box's own).
struct LinkEndWriteFailure
{
    QString failure;
    QString advice;
    bool isEmpty() const { return failure.isEmpty(); }
};

#endif // LINKENDWRITEFAILURE_H
