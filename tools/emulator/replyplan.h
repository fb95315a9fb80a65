#ifndef REPLYPLAN_H
#define REPLYPLAN_H

#include <QByteArray>
#include <QList>
#include <QVector>

// How one reply goes out, after the scripted faults that apply to its
// request have had their say. The defaults send it whole, at once.
struct ReplyPlan
{
    QByteArray status;
    bool wrongCrc = false;
    bool lowerCaseCrc = false;
    bool wrongLength = false;
    int dataLengthDelta = 0;
    QByteArray leadingBytes;

    int delayMs = 0;
    bool noReply = false;
    bool drop = false;
    bool merge = false;
    QVector<int> cuts;
    int pauseMs = 50;
    int duplicateAfterMs = -1;
    QList<QByteArray> unsolicited;
};

#endif // REPLYPLAN_H
