#ifndef REPLYECHOMATCHER_H
#define REPLYECHOMATCHER_H

#include <QByteArray>

// Decides whether a good reply answers the payload that awaits its reply.
// Most replies repeat part of their request after the header: the sub-code
// of a setting, log or measurement read and of a setting or reference-zone
// write, the variant of a reference-zone read, the "0nn0" zone block of a
// zone read or write. Such a reply answers only the payload it echoes; any
// other copy (a late duplicate of an earlier answer) is stale. Replies
// without an echo are matched by their header alone.
class ReplyEchoMatcher
{
public:
    enum Match : int {
        // The reply answers the awaited payload.
        Answers,
        // A reply without an echo while nothing awaits.
        NothingAwaited,
        // A reply without an echo whose header is not the awaited one.
        OtherHeader,
        // An echoing reply that does not answer the awaited payload.
        Stale,
    };

    static Match match(const QByteArray &awaited, const QByteArray &header, const QByteArray &data);
    // How many characters after the header a reply with this header echoes
    // (0: it echoes nothing).
    static int echoLength(const QByteArray &header);
    // The header and echo of a reply, as a warning may quote them.
    static QByteArray echoText(const QByteArray &header, const QByteArray &data);
};

#endif // REPLYECHOMATCHER_H
