/*
 * Registers the VR request's format and the reply built from the state's version fields.
 */
#include "versioncommand.h"

#include "replytable.h"
#include "requestformattable.h"
#include "scannerstate.h"

void addVersionCommand(RequestFormatTable &formats, ReplyTable &replies)
{
    formats.add("VR", QByteArrayLiteral("10"), 0);
    replies.add("VR", [](const QByteArray &request, ScannerState &state) {
        // For "VR10", mid(2, 2) skips the command and yields "10".
        return EmulatorReply::statusAfterSubCode("VR", request.mid(2, 2), "00",
                                                 state.versionFields.join(','));
    });
}
