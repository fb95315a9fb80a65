// Area text costs: every area change writes the whole area text for its undo
// history, undo and paste read it back, and loading a configuration reads the
// text of every area of the table.
#include "areaobject.h"
#include "areatablemodel.h"
#include "areatexts.h"
#include "regionfactory.h"
#include "regionobject.h"

#include <QCoreApplication>
#include <QPointF>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int TableRows = 177;

RegionFactory &factory()
{
    static RegionFactory instance;
    return instance;
}

// An area with four protection and four warning regions, each a circle.
std::unique_ptr<AreaObject> eightRegionArea(int number)
{
    auto area = std::make_unique<AreaObject>(nullptr, &factory());
    area->setId(number);
    area->setMaxRange(20000);
    area->setProtectionCount(4);
    area->setWarningCount(4);
    for (int i = 0; i < area->size(); ++i) {
        auto *region = qobject_cast<RegionObject *>(area->regionAt(i));
        region->addCircle(QPointF(800 + 300 * i, 0), 600 + 100 * i);
    }
    return area;
}

void BM_AreaContent(benchmark::State &state)
{
    const auto area = eightRegionArea(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(area->content());
    state.SetBytesProcessed(state.iterations() * area->content().size());
}
BENCHMARK(BM_AreaContent)->Unit(benchmark::kMicrosecond);

void BM_AreaSetContent(benchmark::State &state)
{
    const QString text = eightRegionArea(1)->content();
    const auto area = eightRegionArea(2);
    for (auto _ : state)
        area->setContent(text);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_AreaSetContent)->Unit(benchmark::kMicrosecond);

// A table as the application lays it out, with the given region slots per
// area: the reference area and 176 areas, every region of an area holding a
// circle.
QString tableContent(int regionSlots)
{
    AreaTableModel source;
    source.setRegionFactory(&factory());
    source.setRegionCount(regionSlots);
    source.setMaxRange(20000);
    source.setItemCount(TableRows);
    for (int row = 1; row < TableRows; ++row) {
        const QSharedPointer<AreaObject> area = source.localArea(row);
        for (int i = 0; i < area->size(); ++i) {
            if (auto *region = qobject_cast<RegionObject *>(area->regionAt(i)))
                region->addCircle(QPointF(800 + 300 * i, 100 * (row % 7)), 600 + 100 * i);
        }
    }
    return source.localContent();
}

// Arg: region slots. The whole table's text loaded into a table of the same
// layout, as opening a configuration does.
void BM_TableSetLocalContent(benchmark::State &state)
{
    const int regionSlots = int(state.range(0));
    const QString whole = tableContent(regionSlots);
    AreaTableModel model;
    model.setRegionFactory(&factory());
    model.setRegionCount(regionSlots);
    model.setMaxRange(20000);
    model.setItemCount(TableRows);
    for (auto _ : state)
        model.setLocalContent(whole);
    state.SetBytesProcessed(state.iterations() * whole.size());
    state.SetItemsProcessed(state.iterations() * TableRows);
    state.counters["ms_per_area"] = benchmark::Counter(double(TableRows) / 1000.0,
                                                       benchmark::Counter::kIsIterationInvariantRate
                                                           | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TableSetLocalContent)
    ->ArgName("slots")
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

// The floor of the load above: the text split into areas, lines and fields,
// and every point's distance read as a number, nothing stored.
void BM_TableSetLocalContentFloor(benchmark::State &state)
{
    const QString whole = tableContent(int(state.range(0)));
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QStringRef &area : AreaTexts::splitAreas(whole)) {
            for (const QStringRef &line : area.split(QLatin1Char('\n'))) {
                for (const QStringRef &field : line.split(QLatin1Char('|')))
                    sum += field.mid(field.indexOf(QLatin1Char(',')) + 1).toInt();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * TableRows);
}
BENCHMARK(BM_TableSetLocalContentFloor)
    ->ArgName("slots")
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond);

// A region count set in one step, as the scanner's area-count reply and the
// XML import set it: the cost grows with the regions made or dropped, not
// with their square.
void BM_AreaSetRegionsCount(benchmark::State &state)
{
    const int count = int(state.range(0));
    const auto kind
        = state.range(1) == 0 ? RegionType::WarningRegion : RegionType::ProtectionRegion;
    for (auto _ : state) {
        state.PauseTiming();
        auto area = std::make_unique<AreaObject>(nullptr, &factory());
        area->setId(1);
        area->setMutingEnabled(kind == RegionType::ProtectionRegion);
        state.ResumeTiming();
        area->setRegionsCount(kind, count);
        area->setRegionsCount(kind, 0);
        state.PauseTiming();
        area.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
// Warning regions alone, then protection regions that each bring a muting
// region along.
BENCHMARK(BM_AreaSetRegionsCount)
    ->ArgNames({"regions", "muting"})
    ->ArgsProduct({{11, 44, 176}, {0}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AreaSetRegionsCount)
    ->ArgNames({"regions", "muting"})
    ->ArgsProduct({{11, 44, 176}, {1}})
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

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
