// Region editing on the scanner's default grid (1081 steps): one step of
// dragging a vertex (called on every mouse move), adding a circle to an
// empty region, and recomputing the outline of a changed region.
#include "regionfactory.h"
#include "regionobject.h"
#include "regionprotectiontype.h"

#include <QLineF>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QPointF polar(double distance, double angle)
{
    // Qt measures the angle in degrees counter-clockwise with y growing downwards, so polar(1500,
    // 90) comes out at about (0, -1500).
    return QLineF::fromPolar(distance, angle).p2();
}

// A protection region outlined by 20 vertices across the field.
std::unique_ptr<RegionObject> twentyVertexRegion()
{
    RegionFactory factory;
    std::unique_ptr<RegionObject> region(factory.createRegion(0, RegionType::ProtectionRegion));
    region->setMaxRange(5000);
    // Angles run down from 125 to -122 degrees in steps of 13, while the distance cycles through
    // 1500, 1900 and 2300, so neighbouring vertices never lie at the same distance.
    for (int i = 0; i < 20; ++i)
        region->addPoint(polar(1500 + (i % 3) * 400, 125 - i * 13));
    return region;
}

void dragStep(benchmark::State &state)
{
    const auto region = twentyVertexRegion();
    // Vertex 10 was laid at 125 - 130 = -5 degrees, which is where the drag below begins.
    region->selectControl(10);
    int step = 0;
    for (auto _ : state) {
        // The angle sweeps from -5 to 4.5 degrees and stays between the neighbours at 8 and -18,
        // so the drag never carries the vertex past either of them.
        const double angle = -5 + (step % 20) * 0.5;
        benchmark::DoNotOptimize(region->moveControl(10, polar(2200 + step % 50, angle)));
        ++step;
    }
    state.counters["vertices"] = region->controlCount();
}
BENCHMARK(dragStep)->Unit(benchmark::kMicrosecond);

void addCircleToEmptyRegion(benchmark::State &state)
{
    RegionFactory factory;
    std::unique_ptr<RegionObject> region(factory.createRegion(0, RegionType::ProtectionRegion));
    region->setMaxRange(5000);
    for (auto _ : state) {
        // Emptying the region is kept off the clock. Without the reset, every pass after the first
        // would add the circle to a region that already holds it.
        state.PauseTiming();
        region->resetPoints();
        state.ResumeTiming();
        region->addCircle(QPointF(1500, 300), 800);
    }
    state.counters["vertices"] = region->controlCount();
}
BENCHMARK(addCircleToEmptyRegion)->Unit(benchmark::kMicrosecond);

void addCircleStrategyOnly(benchmark::State &state)
{
    RegionProtectionType protection;
    // The grid is const and taken once from a default region, so every pass starts from the same
    // points and needs no reset.
    const QVector<RegionPoint> grid = RegionObject().points();
    for (auto _ : state)
        benchmark::DoNotOptimize(protection.addCircle(grid, QPointF(1500, 300), 800));
}
BENCHMARK(addCircleStrategyOnly)->Unit(benchmark::kMicrosecond);

void pathOfDirtyRegion(benchmark::State &state)
{
    const auto region = twentyVertexRegion();
    region->setMinRange(static_cast<double>(state.range(0)));
    for (auto _ : state) {
        // Marked dirty on every pass, so that path() has an outline to recompute each time.
        region->setDirty();
        benchmark::DoNotOptimize(region->path());
    }
}
BENCHMARK(pathOfDirtyRegion)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
