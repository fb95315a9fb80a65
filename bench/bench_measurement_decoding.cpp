// Monitoring decodes one measurement reply per scan on the GUI thread: the
// operating status and 1081 ranges of each "AR" reply.
#include "measurementreplydecoder.h"

#include <benchmark/benchmark.h>

namespace {

// A measurement body: status fields, five reserved characters and 1081
// ranges of four hexadecimal digits.
QByteArray measurementBody(int seed)
{
    QByteArray body = "1051000"
                      "11000000"
                      "1000000"
                      "00000000"
                      "00000000"
                      "FF9C"
                      "00001000"
                      "00"
                      "03"
                      "00000";
    for (int step = 0; step < MeasurementReplyDecoder::StepCount; ++step)
        body += QByteArray::number(1000 + (step * 37 + seed) % 20000, 16)
                    .toUpper()
                    .rightJustified(4, '0');
    return body;
}

void BM_DecodeMeasurementBody(benchmark::State &state)
{
    const QByteArray body = measurementBody(7);
    if (body.size() != MeasurementReplyDecoder::BodyLength)
        state.SkipWithError("the body has the wrong length");
    for (auto _ : state) {
        const auto status = MeasurementReplyDecoder::decodeOperatingStatus(body);
        const MeasurementResponse response
            = MeasurementReplyDecoder::decodeRanges(body, 0xFFFFF, 10000);
        benchmark::DoNotOptimize(status.patternNumber);
        benchmark::DoNotOptimize(response.ranges.constData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * body.size());
    state.SetItemsProcessed(int64_t(state.iterations()));
}

} // namespace

BENCHMARK(BM_DecodeMeasurementBody);

BENCHMARK_MAIN();
