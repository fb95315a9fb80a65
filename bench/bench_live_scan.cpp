// The canvas's share of one live scan of 1081 steps: feeding the overlay
// (fan only, or fan, rays and dots), and a full repaint of the scene with
// that scan into a 1200 x 800 picture.
#include "graphicsview.h"
#include "guibenchmarkmain.h"
#include "measurementplotwidget.h"
#include "plotframe.h"
#include "scene.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int Steps = 1081;

// A scan of a room with some clutter: distances vary from step to step.
MeasurementResponse roomScan(int seed)
{
    MeasurementResponse response;
    response.ranges.resize(Steps);
    response.intensities.resize(Steps);
    for (int i = 0; i < Steps; ++i) {
        response.ranges[i] = 3000 + int(1500 * std::sin((i + seed) * 0.02)) + (i * 37 + seed) % 90;
        response.intensities[i] = 400 + (i * 13) % 300;
    }
    return response;
}

void feedOverlay(benchmark::State &state, bool fan, bool rays, bool dots)
{
    PlotFrame frame(nullptr, [] { return new QWidget; });
    MeasurementPlotWidget overlay;
    frame.scene()->addItem(overlay.itemGroup());
    overlay.setPlotPlygon(fan);
    overlay.setPlotLine(rays);
    overlay.setPlotPoint(dots);
    const MeasurementResponse scans[] = {roomScan(0), roomScan(7)};
    int n = 0;
    for (auto _ : state)
        overlay.PlotMeasurementResponse(scans[n++ % 2]);
    state.SetItemsProcessed(state.iterations());
}

void fanOnly(benchmark::State &state)
{
    feedOverlay(state, true, false, false);
}
BENCHMARK(fanOnly)->Unit(benchmark::kMicrosecond);

void fanRaysAndDots(benchmark::State &state)
{
    feedOverlay(state, true, true, true);
}
BENCHMARK(fanRaysAndDots)->Unit(benchmark::kMicrosecond);

void raysOnly(benchmark::State &state)
{
    feedOverlay(state, false, true, false);
}
BENCHMARK(raysOnly)->Unit(benchmark::kMicrosecond);

void dotsOnly(benchmark::State &state)
{
    feedOverlay(state, false, false, true);
}
BENCHMARK(dotsOnly)->Unit(benchmark::kMicrosecond);

// Scan fed and the whole view repainted, as at every reply of the scanner.
void repaintWithScan(benchmark::State &state, int zoomLevel, bool everything)
{
    PlotFrame frame(nullptr, [] { return new QWidget; });
    MeasurementPlotWidget overlay;
    frame.scene()->addItem(overlay.itemGroup());
    overlay.setPlotLine(everything);
    overlay.setPlotPoint(everything);
    frame.resize(1200, 800);
    frame.show();
    GraphicsView *view = frame.view();
    const QSize viewport = view->viewport()->size();
    frame.resize(2 * 1200 - viewport.width(), 2 * 800 - viewport.height());
    QCoreApplication::processEvents();
    frame.setZoomLevel(zoomLevel);
    frame.centerView(QPointF(0, 0));

    const MeasurementResponse scans[] = {roomScan(0), roomScan(7)};
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    int n = 0;
    for (auto _ : state) {
        overlay.PlotMeasurementResponse(scans[n++ % 2]);
        QPainter painter(&image);
        view->render(&painter, QRectF(image.rect()), view->viewport()->rect());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["zoomLevel"] = view->zoomLevel();
}

void repaintFittedFan(benchmark::State &state)
{
    repaintWithScan(state, 1, false);
}
BENCHMARK(repaintFittedFan)->Unit(benchmark::kMillisecond);

void repaintFittedEverything(benchmark::State &state)
{
    repaintWithScan(state, 1, true);
}
BENCHMARK(repaintFittedEverything)->Unit(benchmark::kMillisecond);

void repaintZoomedFan(benchmark::State &state)
{
    repaintWithScan(state, 100, false);
}
BENCHMARK(repaintZoomedFan)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
