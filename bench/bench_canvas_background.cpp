// One repaint of the canvas's background (field pies, dead zone, grid and
// labels) of a 40 m scene into a 1200 x 800 picture, fitted and at one
// pixel per millimetre.
#include "graphicsview.h"
#include "guibenchmarkmain.h"
#include "scene.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int Width = 1200;
constexpr int Height = 800;

void renderBackground(benchmark::State &state, int zoomLevel)
{
    Scene scene;
    scene.setSceneRect(-20000, -20000, 40000, 40000);
    scene.setSensorGeometry(20000, 5000, 150, 270, 0);
    GraphicsView view(nullptr, [] { return new QWidget; });
    view.setScene(&scene);
    view.resize(Width, Height);
    view.show();
    // Make the viewport itself the picture's size.
    const QSize viewport = view.viewport()->size();
    view.resize(2 * Width - viewport.width(), 2 * Height - viewport.height());
    QCoreApplication::processEvents();
    view.setZoomLevel(zoomLevel);
    view.centerOn(0, 0);

    QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        view.render(&painter, QRectF(image.rect()), view.viewport()->rect());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["zoomLevel"] = view.zoomLevel();
    state.counters["viewportWidth"] = view.viewport()->width();
}

void fitted(benchmark::State &state)
{
    renderBackground(state, 1);
}
BENCHMARK(fitted)->Unit(benchmark::kMillisecond);

void onePixelPerMillimetre(benchmark::State &state)
{
    renderBackground(state, 1000);
}
BENCHMARK(onePixelPerMillimetre)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
