// Feeds a run of arbitrary replies (header and data) through the reply
// checker into the protocol's decoders: setting reads, zone reads,
// measurements and logs. Whatever the replies say, decoding ends without
// reading past a payload, the settings set keeps its records and every
// zone counter stays within the regions it counts.
#include "areaobject.h"
#include "reusedprotocol.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "reply decoder invariant broken: %s\n", what);
        abort();
    }
}

// The headers the first byte of each reply picks from.
const char *const Headers[]
    = {"SR", "PR", "WR", "MR", "RR", "AR", "ER", "DL", "OR", "SW", "PW", "VR"};
constexpr int HeaderCount = int(sizeof(Headers) / sizeof(Headers[0]));
// Replies taken from one input: an area-count reply alone may ask for
// hundreds of regions, so a run is kept short.
constexpr int MaxReplies = 16;

int regionTotal(const SafetyCatProtocol &protocol, int kind)
{
    int total = 0;
    for (int row = 1; row < protocol.areaCount(); ++row) {
        if (const auto area = protocol.areaAt(row))
            total += area->regionCount(kind);
    }
    return total;
}

} // namespace

// Input: replies of [header choice, length high byte, length low byte, data].
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_reply_decoders";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    ReusedProtocol &protocol = ReusedProtocol::instance();
    SafetyCatProtocolCommand &command = protocol.replyChecker();
    protocol.startAfresh(3, true);

    size_t at = 0;
    for (int replies = 0; at + 3 <= size && replies < MaxReplies; ++replies) {
        const QByteArray header = Headers[data[at] % HeaderCount];
        const size_t length = qMin(size_t((data[at + 1] << 8) | data[at + 2]), size - at - 3);
        const QByteArray body(reinterpret_cast<const char *>(data + at + 3), int(length));
        at += 3 + length;
        command.checkReply(ReceivedEventArgs(header, body));

        require(protocol.settings()->interlockSettingCount() == 8, "interlock records lost");
        require(protocol.settings()->mutingSettingCount() == 8, "muting records lost");
        require(protocol.settings()->encoderInputSetting()->patterns().size() <= 32,
                "more than 32 encoder patterns");
        require(protocol.protectionZoneIndex()
                    <= regionTotal(protocol, RegionType::ProtectionRegion),
                "a protection zone counted past the regions");
        require(protocol.warningZoneIndex() <= regionTotal(protocol, RegionType::WarningRegion),
                "a warning zone counted past the regions");
    }
    return 0;
}
