/*
 * Builds reply frames; frame() is shapedFrame() with a default plan, so sound and damaged frames
 * share one path. Damage works from the inside out: status, data length, LEN, then CRC. A wrong
 * LEN is therefore still covered by a matching CRC unless the plan spoils that too.
 */
#include "replyframebuilder.h"

namespace {

constexpr char Stx = 0x02;
constexpr char Etx = 0x03;
// STX, 4 characters of LEN, 4 of CRC and ETX: the payload "AR00" gives 4 + 10 = 14, sent as
// "000E".
constexpr int FrameOverhead = 10;

QByteArray hex4(int value)
{
    return QByteArray::number(value & 0xFFFF, 16).toUpper().rightJustified(4, '0');
}

} // namespace

QByteArray ReplyFrameBuilder::frame(const QByteArray &payload) const
{
    return shapedFrame({payload, -1}, ReplyPlan(), nullptr);
}

QByteArray ReplyFrameBuilder::shapedFrame(const EmulatorReply &reply, const ReplyPlan &plan,
                                          QStringList *problems) const
{
    QByteArray payload = reply.payload;
    if (!plan.status.isEmpty()) {
        if (reply.statusOffset >= 0 && reply.statusOffset + 2 <= payload.size())
            payload.replace(reply.statusOffset, 2, plan.status);
        else if (problems)
            problems->append(QStringLiteral("scripted status: the reply has no status field"));
    }
    if (plan.dataLengthDelta > 0)
        payload.append(QByteArray(plan.dataLengthDelta, '0'));
    else if (plan.dataLengthDelta < 0)
        payload.chop(qMin(-plan.dataLengthDelta, payload.size()));

    const int length = payload.size() + FrameOverhead + (plan.wrongLength ? 1 : 0);
    const QByteArray body = hex4(length) + payload;
    QByteArray crc = m_crc.checksum(body, 4);
    // Flipping all 16 bits is sure to give a different value: "1A2B" becomes "E5D4".
    if (plan.wrongCrc)
        crc = hex4(crc.toInt(nullptr, 16) ^ 0xFFFF);
    if (plan.lowerCaseCrc) {
        const QByteArray lower = crc.toLower();
        if (lower == crc && problems)
            problems->append(QStringLiteral("scripted lower-case CRC: \"%1\" has no letters")
                                 .arg(QString::fromLatin1(crc)));
        crc = lower;
    }
    return plan.leadingBytes + Stx + body + crc + Etx;
}
