// Teaching runs on the GUI thread at the scanner's 30 ms scan rate: one
// 1081-step scan through the teaching form (filter, merge under a drawn
// limit region, fan outline), and rewriting a region from one taught
// vector when teaching stops.
#include "areateachingform.h"
#include "guibenchmarkmain.h"
#include "qgraphicsselectablepathitem.h"
#include "regionedits.h"
#include "regionfactory.h"
#include "regionobject.h"

#include <QLineF>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int Steps = 1081;

MeasurementResponse roomScan(int phase)
{
    MeasurementResponse scan;
    scan.ranges.resize(Steps);
    // Ranges swing between about 1600 and 3400 with a period of some 440 steps; phase shifts the
    // wave by that many steps, so scans with different phases disagree at most steps.
    for (int i = 0; i < Steps; ++i)
        scan.ranges[i] = 2500 + int(900 * std::sin((i + phase) / 70.0));
    return scan;
}

void addScan(benchmark::State &state)
{
    AreaTeachingForm form;
    form.setMaxRange(20000);
    form.setMinRange(90);
    form.setOffsetVisible(true);
    form.limitRegion()->addCircle(QPointF(1500, 0), 2500);
    form.startTeaching();
    const MeasurementResponse scans[] = {roomScan(0), roomScan(37), roomScan(91)};
    // One scan goes in before the clock starts, so the timed scans are added to a run already
    // under way.
    form.addScan(scans[0], QPointF());
    int n = 0;
    for (auto _ : state) {
        // Cycling through three different scans keeps two successive ones from being equal.
        form.addScan(scans[n++ % 3], QPointF());
        // The outline is read inside the loop, so whatever producing it costs is part of the
        // figure.
        benchmark::DoNotOptimize(form.fanItem()->path().elementCount());
    }
    state.counters["steps"] = form.teachingData().size();
}
BENCHMARK(addScan)->Unit(benchmark::kMicrosecond);

void applyTaughtVector(benchmark::State &state)
{
    RegionFactory factory;
    std::unique_ptr<RegionObject> region(factory.createRegion(0, RegionType::ProtectionRegion));
    region->setMaxRange(20000);
    QVector<QPointF> taught[2];
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < Steps; ++i) {
            // A smooth wave between 1200 and 2400, with 400 added on the first five of every 200
            // steps to give the outline narrow spikes. The second vector is the wave shifted by 40
            // steps, with its spikes in the same place.
            const double length
                = 1800 + 600 * std::sin((i + 40 * k) / 90.0) + (i % 200 < 5 ? 400 : 0);
            // A quarter degree per step covers the field from 135 degrees at step 0 through 0 at
            // step 540 to -135 at step 1080.
            taught[k].append(QLineF::fromPolar(length, 135.0 - 0.25 * i).p2());
        }
    }
    int n = 0;
    // Alternating the two vectors means each pass rewrites the region with points other than those
    // applied just before.
    for (auto _ : state)
        benchmark::DoNotOptimize(applyTaughtPoints(*region, taught[n++ % 2], false));
    state.counters["controls"] = region->controlCount();
}
BENCHMARK(applyTaughtVector)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
