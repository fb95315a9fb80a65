// Monitoring decodes one measurement reply per scan on the GUI thread: the
// operating status and 1081 ranges of each "AR" reply. Measured alone, and
// as the whole path of one scan: the framed reply handed to the protocol
// (in one chunk, or cut as a TCP link delivers it), cut, checked,
// dispatched and decoded up to sensorDataReady, then turned into the points
// the plot draws, with 1081 intensities filled in by the benchmark (the
// reply carries none).
#include "measurementreplydecoder.h"
#include "safetycatprotocol.h"
#include "safetycatprotocolcommand.h"
#include "silentconnection.h"

#include <QCoreApplication>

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

// The points the plot draws from one decoded scan: ranges and intensities.
void BM_ScanToPoints(benchmark::State &state)
{
    MeasurementResponse response
        = MeasurementReplyDecoder::decodeRanges(measurementBody(5), 0xFFFFF, 10000);
    response.intensities = QVector<int>(MeasurementReplyDecoder::StepCount, 1200);
    for (auto _ : state) {
        const QVector<QPointF> points = response.toPoints(0.0, 0.0, 0.0, 30000, 0);
        const QVector<QPointF> intensities = response.intensityPoints(0.0, 0.0, 0.0, 30000);
        benchmark::DoNotOptimize(points.constData());
        benchmark::DoNotOptimize(intensities.constData());
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

// Arg: bytes per received chunk.
void BM_ReceiveToScanPoints(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench_measurement_decoding";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    const int chunkSize = int(state.range(0));
    SafetyCatProtocol protocol;
    SafetyCatProtocolCommand command;
    protocol.setCommand(&command);
    protocol.createCommandGenerator();
    SilentConnection link;
    protocol.setConnection(&link);
    SafetyProtocolFormat format;
    const QByteArray reply = format.wrap("AR0000" + measurementBody(3));
    const QVector<int> intensities(MeasurementReplyDecoder::StepCount, 1200);

    int scans = 0;
    int points = 0;
    QObject::connect(&protocol, &SafetyProtocol::sensorDataReady,
                     [&](MeasurementResponse response, const SafetyData::SafetyOperatingStatus &) {
                         response.intensities = intensities;
                         points += response.toPoints(0.0, 0.0, 0.0, 30000, 0).size();
                         points += response.intensityPoints(0.0, 0.0, 0.0, 30000).size();
                         ++scans;
                     });
    protocol.requestSensorData();
    for (auto _ : state) {
        for (int at = 0; at < reply.size(); at += chunkSize)
            protocol.ondataRecived(reply.mid(at, chunkSize));
        protocol.requestSensorData();
    }
    if (scans != state.iterations() || points != 2 * scans * MeasurementReplyDecoder::StepCount)
        state.SkipWithError("a scan was lost");
    state.SetBytesProcessed(int64_t(state.iterations()) * reply.size());
    state.SetItemsProcessed(int64_t(state.iterations()));
}

} // namespace

BENCHMARK(BM_DecodeMeasurementBody);
BENCHMARK(BM_ScanToPoints);
BENCHMARK(BM_ReceiveToScanPoints)->Arg(1 << 16)->Arg(1460);

BENCHMARK_MAIN();
