// Cutting and checking measurement-sized replies (about 4 KB each) as the
// protocol engine does while monitoring: bytes arrive, frames are cut from
// the front of the receive buffer, their CRC and length are checked and the
// payload is split into header and data.
#include "framefloor.h"
#include "safetycatprotocolcommand.h"
#include "safetyprotocolformat.h"

#include <benchmark/benchmark.h>

namespace {

// One measurement reply payload: "AR", sub-code, status and 4383 characters
// of scan data.
QByteArray measurementPayload(int seed)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray payload("AR0000");
    payload.reserve(6 + 4383);
    for (int i = 0; i < 4383; ++i)
        payload += digits[(i * 7 + seed) % 16];
    return payload;
}

QByteArray replyStream(int frames)
{
    SafetyProtocolFormat format;
    QByteArray stream;
    for (int i = 0; i < frames; ++i)
        stream += format.wrap(measurementPayload(i));
    return stream;
}

// Feeds the stream in chunks of chunkSize bytes and cuts and checks every
// frame; returns the number of good replies.
int cutAndCheck(SafetyProtocolFormat &format, const QByteArray &stream, int chunkSize)
{
    int good = 0;
    QByteArray buffer;
    for (int at = 0; at < stream.size(); at += chunkSize) {
        buffer.append(stream.constData() + at, qMin(chunkSize, stream.size() - at));
        for (QByteArray content = format.extractFrame(buffer, true); !content.isEmpty();
             content = format.extractFrame(buffer, true)) {
            const auto parsed = format.parse(content);
            good += parsed.first.isEmpty() ? 0 : 1;
        }
    }
    return good;
}

// Arg 0: frames back to back; arg 1: bytes per received chunk.
void BM_CutAndCheckFrames(benchmark::State &state)
{
    const int frames = int(state.range(0));
    const int chunkSize = int(state.range(1));
    const QByteArray stream = replyStream(frames);
    SafetyProtocolFormat format;
    for (auto _ : state) {
        const int good = cutAndCheck(format, stream, chunkSize);
        if (good != frames)
            state.SkipWithError("a frame was rejected");
        benchmark::DoNotOptimize(good);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * frames);
}

// The same, with every good reply passed on to the reply checker, which
// checks its length and status and emits it.
void BM_CutCheckAndDispatch(benchmark::State &state)
{
    const int frames = int(state.range(0));
    const QByteArray stream = replyStream(frames);
    SafetyProtocolFormat format;
    SafetyCatProtocolCommand checker;
    int dispatched = 0;
    QObject::connect(&checker, &SafetyProtocolCommand::sensorDataReadCommandDone,
                     [&dispatched](const QByteArray &) { ++dispatched; });
    for (auto _ : state) {
        dispatched = 0;
        QByteArray buffer = stream;
        for (QByteArray content = format.extractFrame(buffer, true); !content.isEmpty();
             content = format.extractFrame(buffer, true))
            checker.checkReply(ReceivedEventArgs(format.parse(content)));
        if (dispatched != frames)
            state.SkipWithError("a reply was not dispatched");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * frames);
}

// A backlog of frames already waiting in one buffer, cut and checked in one
// go: the cost per frame must not grow with the backlog.
void BM_BacklogInOneBuffer(benchmark::State &state)
{
    const int frames = int(state.range(0));
    const QByteArray stream = replyStream(frames);
    SafetyProtocolFormat format;
    for (auto _ : state) {
        FrameReceiveBuffer buffer(stream);
        int good = 0;
        for (QByteArray content = format.extractFrame(buffer, true); !content.isEmpty();
             content = format.extractFrame(buffer, true))
            good += format.parse(content).first.isEmpty() ? 0 : 1;
        if (good != frames)
            state.SkipWithError("a frame was rejected");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * frames);
}

// The floor of one frame: copy, table CRC and hex decode of the same frame.
void BM_FrameFloor(benchmark::State &state)
{
    runFrameFloor(state, replyStream(1));
}

// The CRC alone over one frame's body, for comparison.
void BM_Crc16OfOneFrame(benchmark::State &state)
{
    const QByteArray body = measurementPayload(0);
    VCRC16Calculator crc;
    for (auto _ : state)
        benchmark::DoNotOptimize(crc.checksum(body, 4));
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
}

} // namespace

// 1460 bytes: one TCP segment; 4096: a typical serial read; 1 MiB: the whole
// stream at once.
BENCHMARK(BM_CutAndCheckFrames)
    ->Args({256, 1460})
    ->Args({256, 4096})
    ->Args({256, 1 << 20})
    ->Args({1, 1 << 20});
BENCHMARK(BM_CutCheckAndDispatch)->Arg(1)->Arg(64);
BENCHMARK(BM_BacklogInOneBuffer)->Arg(1)->Arg(64)->Arg(256)->Arg(1024);
BENCHMARK(BM_FrameFloor);
BENCHMARK(BM_Crc16OfOneFrame);

BENCHMARK_MAIN();
