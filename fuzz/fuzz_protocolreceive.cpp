// Feeds arbitrary bytes, in chunks whose sizes the input chooses, to the
// protocol's receive path with payloads queued and one awaiting its reply:
// frame cutting, echo matching, the reply checker and the resend rules.
// Whatever arrives, at most one payload awaits, the queues never grow and
// the receive buffer stays bounded.
#include "reusedprotocol.h"
#include "silentconnection.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "protocol receive invariant broken: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_protocolreceive";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    if (size == 0)
        return 0;

    // Lending the connection again empties the queues and the failure
    // counts; a connect empties the receive buffer.
    ReusedProtocol &protocol = ReusedProtocol::instance();
    static SilentConnection connection;
    static const int freshRows = protocol.areaModel()->rowCount();
    protocol.startAfresh(freshRows, false);
    protocol.setConnection(&connection);
    protocol.onConnected();
    const QList<QByteArray> queued = {"SR00", "PR0010", "NM00", "SW00"};
    for (const QByteArray &payload : queued)
        protocol.enqueueCommand(payload);
    require(protocol.awaitingQueue() == QList<QByteArray>{"SR00"}, "the first payload awaits");

    const int chunkSeed = data[0];
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));
    int at = 0;
    int left = queued.size();
    for (int chunk = 0; at < stream.size(); ++chunk) {
        const int length = 1 + (chunkSeed * 5 + chunk * 11) % 97;
        protocol.ondataRecived(stream.mid(at, length));
        at += length;
        require(protocol.awaitingQueue().size() <= 1, "more than one payload awaits");
        const int total = protocol.sendQueue().size() + protocol.awaitingQueue().size();
        require(total <= left, "the queues grew");
        left = total;
        require(protocol.receiveBuffer().size() < SafetyProtocolFormat::MaxFrameLength,
                "the receive buffer grows");
    }
    return 0;
}
