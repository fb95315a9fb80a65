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
    // Another write the same end stopped is told below this one, its advice
    // after this one's.
    void append(const LinkEndWriteFailure &other)
    {
        failure = joined(failure, other.failure);
        advice = joined(advice, other.advice);
    }

private:
    static QString joined(const QString &first, const QString &second)
    {
        if (first.isEmpty() || second.isEmpty())
            return first + second;
        return first + QLatin1Char('\n') + second;
    }
};

#endif // LINKENDWRITEFAILURE_H
