/*
 * Routes a received reply to the check for its two-letter header and turns a good reply into a
 * signal carrying its fields. checkReply() walks a static table of headers and member functions,
 * and the chosen check's result becomes its own. Write echoes go through checkWriteEcho(), which
 * cuts the reply into head and data, and checkSettingEcho() adds the signals for success and
 * failure. Nothing is kept between replies.
 */
#include "safetyprotocolcommand_t05.h"

#include <iterator>

SafetyProtocolCommand_t05::SafetyProtocolCommand_t05(QObject *parent)
    : SafetyProtocolCommand(parent)
{}

bool SafetyProtocolCommand_t05::checkReply(const ReceivedEventArgs &reply)
{
    using Check = bool (SafetyProtocolCommand_t05::*)(const ReceivedEventArgs &);
    // The table holds member pointers, and a call through a pointer to a virtual method still
    // dispatches on the object. An override in a later generation, such as
    // checkResponseTimeWrite(), is therefore reached without a table of its own.
    struct Route
    {
        const char *header;
        Check check;
    };
    // In the order the headers are compared.
    static const Route routes[] = {
        {"NM", &SafetyProtocolCommand_t05::checkNormalMode},
        {"SM", &SafetyProtocolCommand_t05::checkSettingMode},
        {"UW", &SafetyProtocolCommand_t05::checkPasswordChange},
        {"DS", &SafetyProtocolCommand_t05::checkDefaultSensor},
        {"VR", &SafetyProtocolCommand_t05::checkVersionRead},
        {"FS", &SafetyProtocolCommand_t05::checkFlashStart},
        {"FE", &SafetyProtocolCommand_t05::checkFlashEnd},
        {"WW", &SafetyProtocolCommand_t05::checkWarningAreaWrite},
        {"PW", &SafetyProtocolCommand_t05::checkProtectionAreaWrite},
        {"MW", &SafetyProtocolCommand_t05::checkMutingAreaWrite},
        {"RW", &SafetyProtocolCommand_t05::checkReferenceAreaWrite},
        {"OW", &SafetyProtocolCommand_t05::checkResponseTimeWrite},
        {"WR", &SafetyProtocolCommand_t05::checkWarningZoneRead},
        {"PR", &SafetyProtocolCommand_t05::checkProtectionZoneRead},
        {"MR", &SafetyProtocolCommand_t05::checkMutingZoneRead},
        {"RR", &SafetyProtocolCommand_t05::checkReferenceZoneRead},
        {"OR", &SafetyProtocolCommand_t05::checkResponseTimeRead},
        {"SR", &SafetyProtocolCommand_t05::checkSettingRead},
        {"SW", &SafetyProtocolCommand_t05::checkSettingWrite},
        {"AR", &SafetyProtocolCommand_t05::checkSensorDataRead},
        {"EC", &SafetyProtocolCommand_t05::checkErrorClear},
        {"ER", &SafetyProtocolCommand_t05::checkErrorLogRead},
        {"DC", &SafetyProtocolCommand_t05::checkDetectionLogClear},
        {"DL", &SafetyProtocolCommand_t05::checkDetectionLogRead},
        {"CC", &SafetyProtocolCommand_t05::checkCrcCalculation},
    };
    for (const Route &route : routes) {
        if (reply.header == route.header)
            return (this->*route.check)(reply);
    }
    emit errorDetected(UnknownCommand, reply, QByteArray());
    return false;
}

bool SafetyProtocolCommand_t05::checkWriteEcho(const ReceivedEventArgs &reply, SendData &out,
                                               int headLength, int dataLength)
{
    // The two extra characters are the status at the end: a head of 2 and data of 1024 need 1028.
    // The length is tested first, so the status is looked up only in a reply of the right size.
    if (!checkLength(reply, headLength + dataLength + 2)
        || !checkReplyStatus(reply, trailingStatus(reply), true))
        return false;
    // Filled only after both checks pass, so a failed echo leaves the caller's out as it was.
    out.subHeader = reply.data.left(headLength);
    out.option = QByteArray();
    out.data = reply.data.mid(headLength, dataLength);
    return true;
}

bool SafetyProtocolCommand_t05::checkSettingEcho(const ReceivedEventArgs &reply, int dataLength,
                                                 WriteDoneSignal done)
{
    SendData echo;
    if (!checkWriteEcho(reply, echo, 2, dataLength)) {
        emit settingWriteCommanderrorDetected();
        return false;
    }
    (this->*done)(echo);
    return true;
}

bool SafetyProtocolCommand_t05::checkDetectionLogClear(const ReceivedEventArgs &reply)
{
    return checkSimpleReply(reply, 4, &SafetyProtocolCommand::detectionLogClearCommandDone);
}

bool SafetyProtocolCommand_t05::checkDetectionLogRead(const ReceivedEventArgs &reply)
{
    QByteArray log;
    // The log is emitted only when the length and status helper accepts the reply; otherwise it is
    // discarded.
    if (!checkLeadingStatusRead(reply, 2284, log))
        return false;
    emit detectionLogReadCommandDone(log);
    return true;
}
