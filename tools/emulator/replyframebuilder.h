#ifndef REPLYFRAMEBUILDER_H
#define REPLYFRAMEBUILDER_H

#include "emulatorreply.h"
#include "replyplan.h"
#include "vcrc16calculator.h"

#include <QByteArray>
#include <QStringList>

// Frames the emulator's replies: STX, LEN, payload, CRC-16, ETX, or the
// damaged variants that a reply plan asks for.
class ReplyFrameBuilder
{
public:
    QByteArray frame(const QByteArray &payload) const;
    // The reply as the plan shapes it, leading bytes included. Damage that
    // cannot be done to this reply is described in *problems.
    QByteArray shapedFrame(const EmulatorReply &reply, const ReplyPlan &plan,
                           QStringList *problems) const;

private:
    VCRC16Calculator m_crc;
};

#endif // REPLYFRAMEBUILDER_H
