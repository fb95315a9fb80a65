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
    // The scanner's last answer to the write was a refusal, and no copy
    // went out since: the failure says so. When the window gave the link up
    // over the refusals, the box says that the window closed the link
    // rather than the link's own reason (no usable answer); a link that
    // ended another way meanwhile is told as it ended.
    bool refused = false;
    bool isEmpty() const { return failure.isEmpty(); }
    // Another write the same end stopped is told below this one, its advice
    // after this one's.
    void append(const LinkEndWriteFailure &other)
    {
        if (other.isEmpty())
            return;
        refused = (isEmpty() || refused) && other.refused;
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
