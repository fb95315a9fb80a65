/*
 * Looks up a handler by the request's first two characters; a command without one gets a
 * default-constructed reply.
 */
#include "replytable.h"

void ReplyTable::add(const QByteArray &command, Handler handler)
{
    m_handlers.insert(command, std::move(handler));
}

EmulatorReply ReplyTable::reply(const QByteArray &request, ScannerState &state) const
{
    const auto handler = m_handlers.constFind(request.left(2));
    if (handler == m_handlers.constEnd())
        return {};
    return (*handler)(request, state);
}
