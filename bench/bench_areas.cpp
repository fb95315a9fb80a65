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

void BM_TableSetLocalContent(benchmark::State &state)
{
    const int rows = 177;
    QStringList texts;
    for (int row = 0; row < rows; ++row)
        texts.append(eightRegionArea(row)->content());
    const QString whole = AreaTexts::joinAreas(texts);

    AreaTableModel model;
    model.setRegionFactory(&factory());
    model.setRegionCount(1);
    model.setItemCount(rows);
    for (auto _ : state)
        model.setLocalContent(whole);
    state.SetBytesProcessed(state.iterations() * whole.size());
}
BENCHMARK(BM_TableSetLocalContent)->Unit(benchmark::kMillisecond)->Iterations(3);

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
