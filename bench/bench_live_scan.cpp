// The canvas's share of one live scan of 1081 steps: feeding the overlay
// (fan only, or fan, rays and dots), and the scan shown on the live view's
// viewport as the application shows it, beside its floor.
#include "graphicsview.h"
#include "guibenchmarkmain.h"
#include "measurementplotwidget.h"
#include "plotframe.h"
#include "scene.h"
#include "viewportchoice.h"

#include <QGLWidget>
#include <QGraphicsItemGroup>
#include <QImage>
#include <QPaintEvent>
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

// What the user waits for at every reply of the scanner: the scan handed to
// the overlay and the viewport brought up to date by the event loop, as in
// the application. The panel is the live view's, 1200 x 800, fitted (the
// default view), on the viewport the application chooses (ViewportChoice:
// under Xvfb with a software renderer the plain widget). Run under a display
// (QT_QPA_PLATFORM=xcb) to time the real window system; offscreen it is
// raster only. Beside it in the same run: the same with the background drawn
// at every repaint on an OpenGL viewport (the earlier way), and the floor.
struct LiveView
{
    explicit LiveView(GraphicsView::ViewportFactory viewport = {})
        : frame(nullptr, std::move(viewport))
    {
        frame.setSensorMaxRange(20000);
        frame.setAreaMaxRange(5000);
        frame.setAreaMinRange(150);
        frame.scene()->addItem(overlay.itemGroup());
        frame.resize(1200, 800);
        frame.show();
        GraphicsView *view = frame.view();
        const QSize inner = view->viewport()->size();
        frame.resize(2 * 1200 - inner.width(), 2 * 800 - inner.height());
        settle();
        frame.zoomFit();
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // One scan as it reaches the screen.
    void showScan(const MeasurementResponse &scan)
    {
        overlay.PlotMeasurementResponse(scan);
        QCoreApplication::processEvents();
    }
    // The scene rectangle the overlay's drawing covers. The group's own
    // bounding rectangle stays empty: its items are its children, not
    // members added to it.
    QRectF overlayRect() const
    {
        const QGraphicsItemGroup *group = overlay.itemGroup();
        return group->mapRectToScene(group->childrenBoundingRect());
    }
    // The viewport region a change from one scan to the other repaints.
    QRect changedRegion(const MeasurementResponse &a, const MeasurementResponse &b)
    {
        overlay.PlotMeasurementResponse(a);
        const QRectF first = overlayRect();
        overlay.PlotMeasurementResponse(b);
        const QRectF second = overlayRect();
        return frame.view()
            ->mapFromScene(first.united(second))
            .boundingRect()
            .adjusted(-2, -2, 2, 2);
    }

    PlotFrame frame;
    MeasurementPlotWidget overlay;
};

void counters(benchmark::State &state, const GraphicsView *view)
{
    state.counters["zoomLevel"] = view->zoomLevel();
    state.counters["openGL"] = view->viewport()->inherits("QGLWidget") ? 1 : 0;
    state.counters["viewportWidth"] = view->viewport()->width();
}

void liveRepaint(benchmark::State &state, GraphicsView::ViewportFactory viewport, bool cached)
{
    LiveView live(std::move(viewport));
    live.frame.view()->setBackgroundCached(cached);
    const MeasurementResponse scans[] = {roomScan(0), roomScan(7)};
    live.showScan(scans[1]);
    int n = 0;
    for (auto _ : state)
        live.showScan(scans[n++ % 2]);
    counters(state, live.frame.view());
    // The fan on the viewport, so a figure from an empty drawing shows.
    const QRect fan = live.frame.view()->mapFromScene(live.overlayRect()).boundingRect();
    state.counters["fanWidth"] = fan.width();
    state.counters["fanHeight"] = fan.height();
}

// The application's viewport, background kept as a picture.
void liveRepaintFitted(benchmark::State &state)
{
    liveRepaint(state, {}, true);
}
BENCHMARK(liveRepaintFitted)->Unit(benchmark::kMillisecond);

// The earlier way: an OpenGL viewport (where the platform has one) drawing
// the background at every repaint.
void liveRepaintFittedOpenGLUncached(benchmark::State &state)
{
    const bool gl = QGLFormat::hasOpenGL() && !ViewportChoice::openGLRendererName().isEmpty();
    liveRepaint(
        state,
        [gl]() -> QWidget * {
            if (gl)
                return new QGLWidget(
                    QGLFormat(QGL::DoubleBuffer | QGL::AlphaChannel | QGL::NoDepthBuffer));
            return new QWidget;
        },
        false);
}
BENCHMARK(liveRepaintFittedOpenGLUncached)->Unit(benchmark::kMillisecond);

// The floor: a plain widget of the viewport's size that only copies the
// finished picture into the region a scan changes, through the same event
// loop and window system.
class PictureWidget : public QWidget
{
public:
    explicit PictureWidget(QImage picture) : m_picture(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect(), m_picture, event->rect());
    }

private:
    QImage m_picture;
};

void liveRepaintFloor(benchmark::State &state)
{
    QRect region;
    QImage picture;
    QSize size;
    {
        LiveView live;
        region = live.changedRegion(roomScan(0), roomScan(7));
        picture = live.frame.view()->viewport()->grab().toImage();
        size = live.frame.view()->viewport()->size();
        counters(state, live.frame.view());
    }
    PictureWidget floor(picture);
    floor.resize(size);
    floor.show();
    LiveView::settle();
    for (auto _ : state) {
        floor.update(region);
        QCoreApplication::processEvents();
    }
    state.counters["regionWidth"] = region.width();
    state.counters["regionHeight"] = region.height();
}
BENCHMARK(liveRepaintFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
