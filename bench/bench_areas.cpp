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
