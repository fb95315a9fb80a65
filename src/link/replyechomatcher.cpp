/*
 * Matches a reply to the awaited payload by its two command letters and then by as many following
 * characters as the header table gives. match() and echoText() share that table, and a header it
 * does not list counts as having no echo.
 */
#include "replyechomatcher.h"

namespace {

constexpr int CommandLength = 2;

struct EchoingHeader
{
    const char *header;
    int echoLength;
};

const EchoingHeader EchoingHeaders[] = {
    // Sub-code or variant.
    {"SR", 2},
    {"SW", 2},
    {"ER", 2},
    {"DL", 2},
    {"AR", 2},
    {"RR", 2},
    {"RW", 2},
    // "0", zone number, "0".
    {"PR", 4},
    {"WR", 4},
    {"MR", 4},
    {"PW", 4},
    {"WW", 4},
    {"MW", 4},
};

} // namespace

int ReplyEchoMatcher::echoLength(const QByteArray &header)
{
    for (const EchoingHeader &entry : EchoingHeaders) {
        if (header == entry.header)
            return entry.echoLength;
    }
    return 0;
}

QByteArray ReplyEchoMatcher::echoText(const QByteArray &header, const QByteArray &data)
{
    return header + data.left(echoLength(header));
}

ReplyEchoMatcher::Match ReplyEchoMatcher::match(const QByteArray &awaited, const QByteArray &header,
                                                const QByteArray &data)
{
    const bool sameHeader = !awaited.isEmpty() && awaited.left(CommandLength) == header;
    const int echo = echoLength(header);
    if (echo == 0) {
        if (awaited.isEmpty())
            return NothingAwaited;
        return sameHeader ? Answers : OtherHeader;
    }
    // Without the size check, an awaited payload and a reply that both end inside the echo could
    // compare equal. With "SR02" awaited, data "0210" gives "02" on both sides and matches.
    const bool sameEcho
        = data.size() >= echo && awaited.mid(CommandLength, echo) == data.left(echo);
    return sameHeader && sameEcho ? Answers : Stale;
}
