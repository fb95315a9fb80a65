// Measurement logs as the monitor page writes and replays them: scrambled
// scans of 1081 steps with intensities. Writing is measured per record; the
// record index and the opening for replay over a log of about 300 MB are
// measured against the floor of a plain read of the same file in 1 MiB
// blocks (and a line-by-line read through QIODevice::readLine), the index
// of a log of about 100 MB as a ratio to a block read of it, and the
// memory a replay keeps is reported as counters. The log carries the
// settings and the 177 areas of a table as the application lays it out, and
// the replay fills an area model, as the log player's does.
#include "areaobject.h"
#include "areatablemodel.h"
#include "measurementindextask.h"
#include "measurementmanager.h"
#include "measurementresponse.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetylogdata.h"
#include "safetysensorsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace {

SafetyLogData liveScan(int seed)
{
    MeasurementResponse response;
    response.ranges.resize(1081);
    response.intensities.resize(1081);
    for (int i = 0; i < 1081; ++i) {
        response.ranges[i] = 20 + (seed * 31 + i * 17) % 5980;
        response.intensities[i] = (seed + i * 7) % 4096;
    }
    response.logTime = QStringLiteral("2026/12/14 07:00:%1").arg(seed % 60);
    SafetyData::SafetyOperatingStatus status;
    status.operationMode = 1;
    status.areaNumber = seed % 32;
    status.timestamp = 4000000000LL + seed;
    status.ossdStatus = QList<bool>()
                        << true << true << false << false << true << true << true << true;
    status.warningStatus = QList<bool>() << true << false << true << false << true << false << true;
    status.mutingState = status.ossdStatus;
    status.resetRequest = status.ossdStatus;
    return SafetyLogData(response, status);
}

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

RegionFactory &factory()
{
    static RegionFactory instance;
    return instance;
}

// The application's default layout: one region slot per area, the
// reference area and 176 areas.
void layOut(AreaTableModel &model)
{
    model.setRegionFactory(&factory());
    model.setRegionCount(1);
    model.setMaxRange(20000);
    model.setItemCount(177);
}

// A log of `records` scans with the settings and areas at its head, written
// once through the manager.
QString writeLog(const QString &baseName, int records)
{
    const QString name = workDir().filePath(baseName);
    {
        AreaTableModel areas;
        layOut(areas);
        QVector<QSharedPointer<AreaObject>> areaList;
        for (int row = 0; row < areas.rowCount(); ++row) {
            const QSharedPointer<AreaObject> area = areas.localArea(row);
            if (row > 0) {
                if (auto *region = qobject_cast<RegionObject *>(area->regionAt(0)))
                    region->addCircle(QPointF(900, 100 * (row % 7)), 700);
            }
            areaList.append(area);
        }
        SafetyData::SafetySensorSettings settings;
        settings.sensingSetting()->setActiveAreas(176);
        MeasurementManager recorder;
        recorder.setSensorSettings(&settings);
        recorder.setAllAreas(areaList);
        recorder.startRecording(name, true);
        QVector<SafetyLogData> scans;
        for (int i = 0; i < 64; ++i)
            scans.append(liveScan(i));
        for (int i = 0; i < records; ++i)
            recorder.writeRecord(scans.at(i % scans.size()));
        recorder.close(MeasurementManager::RecordFile);
    }
    return name;
}

// About 300 MB.
const QString &largeLog()
{
    static const QString fileName = writeLog(QStringLiteral("large.dsx"), 14500);
    return fileName;
}

// About 100 MB.
constexpr int mediumLogRecords = 4850;
const QString &mediumLog()
{
    static const QString fileName = writeLog(QStringLiteral("medium.dsx"), mediumLogRecords);
    return fileName;
}

qint64 residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            qint64 value = 0;
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Arg: records per recording.
void BM_WriteRecords(benchmark::State &state)
{
    const int records = int(state.range(0));
    QVector<SafetyLogData> scans;
    for (int i = 0; i < 64; ++i)
        scans.append(liveScan(i));
    const QString fileName = workDir().filePath(QStringLiteral("written.dsx"));
    qint64 bytes = 0;
    for (auto _ : state) {
        MeasurementManager recorder;
        if (!recorder.startRecording(fileName, true)) {
            state.SkipWithError("cannot record");
            return;
        }
        for (int i = 0; i < records; ++i)
            recorder.writeRecord(scans.at(i % scans.size()));
        if (!recorder.close(MeasurementManager::RecordFile)) {
            state.SkipWithError("recording failed");
            return;
        }
        bytes += QFileInfo(fileName).size();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * records);
    state.SetBytesProcessed(bytes);
}

// The baseline: every line of the log read once, nothing decoded.
void BM_PlainReadLine(benchmark::State &state)
{
    const QString &fileName = largeLog();
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (auto _ : state) {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        qint64 lines = 0;
        while (!file.atEnd()) {
            if (file.readLine(buffer.data(), buffer.size()) <= 0)
                break;
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(fileName).size());
}

// The whole log read once in 1 MiB blocks, nothing looked at.
qint64 blockRead(const QString &fileName, QByteArray &buffer)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    qint64 total = 0;
    for (;;) {
        const qint64 count = file.read(buffer.data(), buffer.size());
        if (count <= 0)
            break;
        total += count;
    }
    return total;
}

// The floor's time in milliseconds, the best of three reads, for the ratio
// the benchmarks below report beside their own time.
double blockReadMilliseconds(const QString &fileName)
{
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(blockRead(fileName, buffer));
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        best = i == 0 ? ms : std::min(best, ms);
    }
    return best;
}

// The floor: the whole log read once in 1 MiB blocks, nothing looked at.
void BM_PlainBlockRead(benchmark::State &state)
{
    const QString &fileName = largeLog();
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    for (auto _ : state)
        benchmark::DoNotOptimize(blockRead(fileName, buffer));
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(fileName).size());
}

void BM_IndexRecords(benchmark::State &state)
{
    const QString &fileName = largeLog();
    const double floor = blockReadMilliseconds(fileName);
    const std::atomic<bool> stop{false};
    qint64 count = 0;
    for (auto _ : state) {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        bool completed = false;
        count = MeasurementIndexTask::run(file, true, stop, nullptr, &completed).offsets.size();
        if (!completed || count != 14500)
            state.SkipWithError("records missed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(fileName).size());
    state.counters["records"] = double(count);
    state.counters["floor_ms"] = floor;
}

// The index of a log of about 100 MB against a block read of the same file,
// both timed in every iteration, one after the other: the counter "ratio" is
// the index's time over the read's, summed over the run, so that both see the
// same machine load and the same page cache.
void BM_IndexToBlockReadRatio(benchmark::State &state)
{
    const QString &fileName = mediumLog();
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    const std::atomic<bool> stop{false};
    double readNs = 0;
    double indexNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(blockRead(fileName, buffer));
        readNs += double(timer.nsecsElapsed());
        timer.restart();
        QFile file(fileName);
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        bool completed = false;
        const qint64 count
            = MeasurementIndexTask::run(file, true, stop, nullptr, &completed).offsets.size();
        indexNs += double(timer.nsecsElapsed());
        if (!completed || count != mediumLogRecords)
            state.SkipWithError("records missed");
    }
    const double iterations = double(state.iterations());
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(fileName).size());
    state.counters["log_MB"] = double(QFileInfo(fileName).size()) / 1e6;
    state.counters["read_ms"] = readNs / iterations / 1e6;
    state.counters["index_ms"] = indexNs / iterations / 1e6;
    state.counters["ratio"] = readNs > 0 ? indexNs / readNs : 0;
}

// The whole replay opening: header, sections, the index on the thread pool
// with its progress reports, then the first seek. The counters give what the
// open log keeps: the record offsets, and the growth of the resident memory.
void BM_OpenForReplay(benchmark::State &state)
{
    const QString &fileName = largeLog();
    const double floor = blockReadMilliseconds(fileName);
    qint64 growth = 0;
    qint64 offsetBytes = 0;
    AreaTableModel areas;
    layOut(areas);
    for (auto _ : state) {
        MeasurementManager player;
        player.setAreaModel(&areas);
        const qint64 before = residentKiB();
        if (!player.openForReplay(fileName, true) || player.totalRecordCount() != 14500) {
            state.SkipWithError("replay failed");
            return;
        }
        growth = residentKiB() - before;
        offsetBytes = qint64(player.totalRecordCount()) * qint64(sizeof(qint64));
        MeasurementResponse response;
        SafetyData::SafetyOperatingStatus status;
        benchmark::DoNotOptimize(player.readNextRecord(response, status));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(fileName).size());
    state.counters["log_MB"] = double(QFileInfo(fileName).size()) / 1e6;
    state.counters["offsets_KiB"] = double(offsetBytes) / 1024.0;
    // The offsets are reserved up front at one per 10400 bytes of log.
    state.counters["offsets_reserved_KiB"]
        = double(QFileInfo(fileName).size() / MeasurementIndexTask::bytesPerRecordEstimate
                 * qint64(sizeof(qint64)))
          / 1024.0;
    state.counters["rss_growth_KiB"] = double(growth);
    state.counters["floor_ms"] = floor;
}

} // namespace

BENCHMARK(BM_WriteRecords)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBlockRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexToBlockReadRatio)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_OpenForReplay)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
