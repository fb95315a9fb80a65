// The protocol engine's share of the monitoring loop: one measurement
// request goes out and its reply (about 4.4 KB) comes back, in one chunk or
// cut as a TCP link delivers it; the engine cuts, checks, matches and
// dispatches it and sends the next request. The measurement decoding itself
// is not part of this figure.
#include "framefloor.h"
#include "safetycatprotocol.h"
#include "safetycatprotocolcommand.h"
#include "silentconnection.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

QByteArray measurementReply()
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray payload("AR0000");
    for (int i = 0; i < 4383; ++i)
        payload += digits[(i * 7) % 16];
    SafetyProtocolFormat format;
    return format.wrap(payload);
}

void BM_MeasurementExchange(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench_protocolreceive";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    const int chunkSize = int(state.range(0));
    SafetyCatProtocol protocol;
    SafetyCatProtocolCommand command;
    protocol.setCommand(&command);
    protocol.createCommandGenerator();
    SilentConnection connection;
    protocol.setConnection(&connection);
    const QByteArray reply = measurementReply();

    protocol.requestSensorData();
    for (auto _ : state) {
        for (int at = 0; at < reply.size(); at += chunkSize)
            protocol.ondataRecived(reply.mid(at, chunkSize));
        // The next request, as the sensor object asks for it.
        protocol.requestSensorData();
    }
    if (protocol.awaitingQueue() != QList<QByteArray>{"AR00"})
        state.SkipWithError("the exchange lost its step");
    state.SetBytesProcessed(state.iterations() * reply.size());
}

// The floor of the same reply: copy, table CRC and hex decode.
void BM_MeasurementReplyFloor(benchmark::State &state)
{
    runFrameFloor(state, measurementReply());
}

} // namespace

BENCHMARK(BM_MeasurementExchange)->Arg(1 << 16)->Arg(1460)->Arg(256);
BENCHMARK(BM_MeasurementReplyFloor);
BENCHMARK_MAIN();
