/*
 * Wraps a command's handler so that replies to requests with the given prefix get their last
 * character altered.
 */
#include "readbackalteration.h"

#include "scanneremulator.h"

#include <QSharedPointer>

void ReadBackAlteration::install(ScannerEmulator &emulator, const QByteArray &prefix, int count)
{
    // A copy, because add() below replaces the handler in the live table, and calling that one
    // would recurse.
    const ReplyTable original = emulator.replies();
    const auto remaining = QSharedPointer<int>::create(count);
    emulator.replies().add(prefix.left(2), [original, prefix, remaining](const QByteArray &request,
                                                                         ScannerState &state) {
        EmulatorReply reply = original.reply(request, state);
        if (!request.startsWith(prefix) || reply.payload.isEmpty() || *remaining == 0)
            return reply;
        if (*remaining > 0)
            --*remaining;
        const int last = reply.payload.size() - 1;
        reply.payload[last] = altered(reply.payload.at(last));
        return reply;
    });
}
