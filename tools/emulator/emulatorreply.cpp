/*
 * Joins reply payloads from their parts and takes the status offset from the length of what
 * precedes it.
 */
#include "emulatorreply.h"

EmulatorReply EmulatorReply::statusLast(const QByteArray &body, const QByteArray &status)
{
    return {body + status, static_cast<int>(body.size()), 0};
}

EmulatorReply EmulatorReply::statusAfterSubCode(const QByteArray &command,
                                                const QByteArray &subCode, const QByteArray &status,
                                                const QByteArray &data)
{
    // A two-character command and sub-code put the status at offset 4.
    return {command + subCode + status + data, static_cast<int>(command.size() + subCode.size()),
            0};
}
