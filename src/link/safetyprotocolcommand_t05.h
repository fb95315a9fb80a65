#ifndef SAFETYPROTOCOLCOMMAND_T05_H
#define SAFETYPROTOCOLCOMMAND_T05_H

#include "safetyprotocolcommand.h"

// The t05 generation: the dispatcher, echoed-write checks and the detection
// log replies.
class SafetyProtocolCommand_t05 : public SafetyProtocolCommand
{
    Q_OBJECT

public:
    explicit SafetyProtocolCommand_t05(QObject *parent = nullptr);

    // Compares the header with every known one in turn and runs the check of
    // the first match; an unknown header is an UnknownCommand fault.
    bool checkReply(const ReceivedEventArgs &reply) override;

    // A write echo: headLength characters of head, dataLength characters of
    // the written data, then the status.
    bool checkWriteEcho(const ReceivedEventArgs &reply, SendData &out, int headLength,
                        int dataLength);

    bool checkDetectionLogClear(const ReceivedEventArgs &reply);
    bool checkDetectionLogRead(const ReceivedEventArgs &reply);

protected:
    using WriteDoneSignal = void (SafetyProtocolCommand::*)(SafetyProtocolCommand::SendData);

    // A setting-style write echo with a two-character head: emits done with
    // the echo when it is good, settingWriteCommanderrorDetected() when not.
    bool checkSettingEcho(const ReceivedEventArgs &reply, int dataLength, WriteDoneSignal done);
    // A read whose data after sub-code and status must make up length
    // characters in all; emits done with that data when it does.
    template<typename Done>
    bool checkReadLength(const ReceivedEventArgs &reply, int length, Done done)
    {
        if (!checkLength(reply, length))
            return false;
        done(reply.data.mid(4));
        return true;
    }
};

#endif // SAFETYPROTOCOLCOMMAND_T05_H
