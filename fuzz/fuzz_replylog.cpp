// Feeds arbitrary bytes, as a raw reply log, to the cleaning of the reply
// log and the removal of the fields the configuration checksum leaves out.
// Both must end, never read outside the buffer and never grow it.
#include "replylogcleaner.h"
#include "safetyprotocol.h"

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "reply log invariant broken: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray log(reinterpret_cast<const char *>(data), int(size));

    const QByteArray copy = ReplyLogCleaner::cleanedCopy(log);
    require(copy.size() <= log.size(), "the cleaned log grew");
    require(copy.count(char(0x02)) <= log.count(char(0x02)), "the cleaned log gained frames");
    // Cleaning what is already clean changes nothing more than dropping
    // what the first pass kept of damaged frames.
    require(ReplyLogCleaner::cleanedCopy(copy).size() <= copy.size(), "cleaning again grew");

    const QByteArray trimmed = SafetyProtocol::removeCrcExcludedFields(log);
    require(trimmed.size() <= log.size(), "removing fields grew the frames");
    const QByteArray trimmedCopy = SafetyProtocol::removeCrcExcludedFields(copy);
    require(trimmedCopy.size() <= copy.size(), "removing fields grew the copy");
    return 0;
}
