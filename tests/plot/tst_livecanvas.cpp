#include "graphicsview.h"
#include "measurementplotwidget.h"
#include "plotareaform.h"
#include "plotframe.h"
#include "qgraphicsselectablepathitem.h"
#include "renderingplatform.h"
#include "scene.h"
#include "support_demooutline.h"
#include "testprogram.h"
#include "viewportchoice.h"

#include <QGraphicsItemGroup>
#include <QPainter>
#include <QtTest>

#include <cmath>

// The canvas as the live view uses it: the background and the area outline
// kept as pictures give the same picture as drawing them at every repaint,
// at every zoom, rotation and flip; a scan's partial repaint shows what a
// full one shows; the pictures are drawn anew only when the view (or the
// outline) changes; and the viewport kind follows the renderer.
class TestLiveCanvas : public QObject
{
    Q_OBJECT

private slots:
    void cachedBackgroundLooksTheSame_data();
    void cachedBackgroundLooksTheSame();
    void partialRepaintMatchesFullRepaint_data();
    void partialRepaintMatchesFullRepaint();
    void backgroundDrawnAgainOnlyWhenTheViewChanges();
    void outlineDrawnAgainOnlyWhenTheViewOrItChanges();
    void viewportFollowsRenderer_data();
    void viewportFollowsRenderer();
    void viewportKnownWithoutContext_data();
    void viewportKnownWithoutContext();
};

namespace {

constexpr int Steps = 1081;

// A room scan: walls 2 to 4 m away with some clutter, different per seed.
MeasurementResponse roomScan(int seed)
{
    MeasurementResponse response;
    response.ranges.resize(Steps);
    for (int i = 0; i < Steps; ++i)
        response.ranges[i] = 3000 + int(1000 * std::sin((i + seed) * 0.02)) + (i * 37 + seed) % 90;
    return response;
}

// Something done to the canvas, named for the failure message.
struct ViewChange
{
    const char *what;
    std::function<void()> apply;
};

// The live view's panel with a scan over a hatched area outline, 640 x 480.
struct LiveCanvas
{
    LiveCanvas()
    {
        panel.resize(800, 560);
        frame()->setSensorMaxRange(20000);
        frame()->setAreaMaxRange(5000);
        frame()->setAreaMinRange(150);
        outline = demoOutline(
            QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(3000, 2500), QPointF(4000, -1500)}),
            Qt::BDiagPattern);
        panel.addItem(outline);
        panel.addItem(overlay.itemGroup());
        overlay.PlotMeasurementResponse(roomScan(0));
    }
    bool show()
    {
        panel.show();
        return QTest::qWaitForWindowExposed(&panel);
    }
    PlotFrame *frame() const { return panel.plotFrame(); }
    GraphicsView *view() const { return frame()->view(); }
    // The viewport as a full repaint draws it.
    QImage grab() const { return view()->viewport()->grab().toImage(); }
    // Five scans, each shown.
    void showScans()
    {
        for (int seed = 1; seed <= 5; ++seed) {
            overlay.PlotMeasurementResponse(roomScan(seed * 11));
            grab();
        }
    }
    // Changes of the view: zoom, rotation, scroll and size.
    QVector<ViewChange> viewChanges()
    {
        return {{"zoom",
                 [this] {
                     panel.setZoomLevel(300);
                 }},
                {"rotation",
                 [this] {
                     panel.setSensorRotation(45);
                 }},
                {"scroll",
                 [this] {
                     panel.centerView(QPointF(2000, 1000));
                 }},
                {"size", [this] {
                     panel.resize(700, 500);
                 }}};
    }

    PlotAreaForm panel;
    MeasurementPlotWidget overlay;
    QGraphicsSelectablePathItem *outline = nullptr;
};

// Pixels whose colour differs by more than the tolerance in some channel.
int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    if (left.size() != right.size())
        return left.width() * left.height() + 1;
    int differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            if (std::abs(qRed(l[x]) - qRed(r[x])) > tolerance
                || std::abs(qGreen(l[x]) - qGreen(r[x])) > tolerance
                || std::abs(qBlue(l[x]) - qBlue(r[x])) > tolerance)
                ++differing;
        }
    }
    return differing;
}

int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

QString grabPath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// Pixel tolerance of the comparisons: the same painter draws both pictures,
// so only rounding of blended edges may differ.
constexpr int ColourTolerance = 2;

} // namespace

void TestLiveCanvas::cachedBackgroundLooksTheSame_data()
{
    QTest::addColumn<int>("zoomLevel");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("flipped");
    // Level 1 asks for less than the fitted scale, so the view fits the
    // scene: the application's default view.
    QTest::newRow("fitted") << 1 << 0.0 << false;
    QTest::newRow("fitted, turned 30, flipped") << 1 << 30.0 << true;
    QTest::newRow("5 px per m, turned 135") << 50 << 135.0 << false;
    QTest::newRow("0.2 px per mm, flipped") << 200 << 0.0 << true;
    QTest::newRow("1 px per mm, turned 270, flipped") << 1000 << 270.0 << true;
}

void TestLiveCanvas::cachedBackgroundLooksTheSame()
{
    QFETCH(int, zoomLevel);
    QFETCH(double, rotation);
    QFETCH(bool, flipped);
    LiveCanvas canvas;
    QVERIFY(canvas.show());
    canvas.panel.setSensorRotation(rotation);
    canvas.panel.setSensorFlipped(flipped);
    canvas.panel.setZoomLevel(zoomLevel);
    canvas.panel.centerView(QPointF(1500, 0));
    canvas.overlay.PlotMeasurementResponse(roomScan(3));

    canvas.view()->setBackgroundCached(false);
    canvas.outline->setCached(false);
    const QImage drawn = canvas.grab();
    const int outlineDrawn = canvas.outline->cacheRenderCount();
    canvas.view()->setBackgroundCached(true);
    canvas.outline->setCached(true);
    const QImage cached = canvas.grab();
    const int rendered = canvas.view()->backgroundRenderCount();
    const int outlineRendered = canvas.outline->cacheRenderCount();
    QCOMPARE(outlineRendered, outlineDrawn + 1);
    // Again: this grab copies the picture the first one made.
    const QImage copied = canvas.grab();

    const QString row
        = QString::fromLatin1(QTest::currentDataTag())
              .replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("_"));
    QVERIFY(drawn.save(grabPath(QStringLiteral("livecanvas_%1_drawn.png").arg(row))));
    QVERIFY(cached.save(grabPath(QStringLiteral("livecanvas_%1_cached.png").arg(row))));

    QCOMPARE(cached.size(), canvas.view()->viewport()->size() * cached.devicePixelRatio());
    // A real picture: fill, field, grid, labels, outline and scan.
    QVERIFY(colourCount(drawn) > 10);
    QCOMPARE(differingPixels(drawn, cached, ColourTolerance), 0);
    QCOMPARE(differingPixels(cached, copied, 0), 0);
    QCOMPARE(canvas.view()->backgroundRenderCount(), rendered);
    QCOMPARE(canvas.outline->cacheRenderCount(), outlineRendered);
}

void TestLiveCanvas::partialRepaintMatchesFullRepaint_data()
{
    QTest::addColumn<QRect>("exposed");
    QTest::newRow("scan-sized middle") << QRect(200, 120, 180, 150);
    QTest::newRow("strip at the bottom edge") << QRect(0, 380, 640, 40);
    QTest::newRow("one pixel") << QRect(33, 47, 1, 1);
}

void TestLiveCanvas::partialRepaintMatchesFullRepaint()
{
    QFETCH(QRect, exposed);
    LiveCanvas canvas;
    QVERIFY(canvas.show());
    canvas.panel.setSensorRotation(20);
    canvas.panel.setZoomLevel(60);
    canvas.overlay.PlotMeasurementResponse(roomScan(5));
    const QImage full = canvas.grab();
    const int rendered = canvas.view()->backgroundRenderCount();

    // Repaint only the exposed part over a picture of another colour: the
    // part must come out as in the full repaint, with grid and labels of
    // the whole view, not of the part.
    QWidget *viewport = canvas.view()->viewport();
    QImage partial(full.size(), QImage::Format_ARGB32_Premultiplied);
    partial.setDevicePixelRatio(full.devicePixelRatio());
    partial.fill(Qt::magenta);
    const QRect part = exposed.intersected(viewport->rect());
    viewport->render(&partial, part.topLeft(), QRegion(part));

    QCOMPARE(differingPixels(full.copy(part), partial.copy(part), ColourTolerance), 0);
    // Outside the part nothing was painted.
    QCOMPARE(partial.pixel(part.right() + 1 < partial.width() ? part.right() + 1 : 0,
                           part.bottom() + 1 < partial.height() ? part.bottom() + 1 : 0),
             QColor(Qt::magenta).rgb());
    QCOMPARE(canvas.view()->backgroundRenderCount(), rendered);
}

void TestLiveCanvas::backgroundDrawnAgainOnlyWhenTheViewChanges()
{
    LiveCanvas canvas;
    QVERIFY(canvas.show());
    GraphicsView *view = canvas.view();
    canvas.grab();
    const int first = view->backgroundRenderCount();
    QVERIFY(first >= 1);

    // Scans repaint the viewport; the background stays as it was drawn.
    canvas.showScans();
    QCOMPARE(view->backgroundRenderCount(), first);

    QVector<ViewChange> changes = canvas.viewChanges();
    changes.append({"area range", [&] {
                        canvas.frame()->setAreaMaxRange(8000);
                    }});
    changes.append({"colour", [&] {
                        canvas.frame()->scene()->setGridLineColor(Qt::darkGray);
                    }});
    int drawn = view->backgroundRenderCount();
    for (const ViewChange &change : changes) {
        change.apply();
        QCoreApplication::processEvents();
        canvas.grab();
        QVERIFY2(view->backgroundRenderCount() > drawn, change.what);
        drawn = view->backgroundRenderCount();
        canvas.grab();
        QVERIFY2(view->backgroundRenderCount() == drawn, change.what);
    }
}

void TestLiveCanvas::outlineDrawnAgainOnlyWhenTheViewOrItChanges()
{
    LiveCanvas canvas;
    QVERIFY(canvas.show());
    QGraphicsSelectablePathItem *outline = canvas.outline;
    canvas.grab();
    const int first = outline->cacheRenderCount();
    QCOMPARE(first, 1);

    // Scans repaint the viewport over and under the outline.
    canvas.showScans();
    QCOMPARE(outline->cacheRenderCount(), first);
    // So does a view's render() onto another device, drawing directly.
    QImage other(canvas.view()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    other.fill(Qt::white);
    {
        QPainter painter(&other);
        canvas.view()->render(&painter);
    }
    QCOMPARE(outline->cacheRenderCount(), first);

    QVector<ViewChange> changes = canvas.viewChanges();
    changes.append({"flip", [&] {
                        canvas.panel.setSensorFlipped(true);
                    }});
    const QVector<ViewChange> own{
        {"path",
         [&] {
             QPainterPath path = outline->path();
             path.addEllipse(QPointF(2500, 0), 400, 400);
             outline->setPath(path);
         }},
        {"pen",
         [&] {
             outline->setPen(QPen(Qt::darkGreen, 2));
         }},
        {"brush",
         [&] {
             outline->setBrush(QBrush(Qt::blue, Qt::FDiagPattern));
         }},
    };
    changes += own;
    int drawn = outline->cacheRenderCount();
    for (const ViewChange &change : changes) {
        const QImage before = canvas.grab();
        change.apply();
        QCoreApplication::processEvents();
        const QImage after = canvas.grab();
        QVERIFY2(outline->cacheRenderCount() > drawn, change.what);
        QVERIFY2(differingPixels(before, after, ColourTolerance) > 0, change.what);
        drawn = outline->cacheRenderCount();
        // What the changed outline looks like drawn directly.
        outline->setCached(false);
        const QImage direct = canvas.grab();
        outline->setCached(true);
        QVERIFY2(differingPixels(direct, canvas.grab(), ColourTolerance) == 0, change.what);
        drawn = outline->cacheRenderCount();
        canvas.grab();
        QVERIFY2(outline->cacheRenderCount() == drawn, change.what);
    }
}

void TestLiveCanvas::viewportFollowsRenderer_data()
{
    QTest::addColumn<bool>("glAvailable");
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("softwareRequested");
    QTest::addColumn<bool>("openGL");
    QTest::newRow("no OpenGL") << false << QString() << false << false;
    QTest::newRow("no OpenGL, software asked") << false << QString() << true << false;
    QTest::newRow("llvmpipe") << true << "llvmpipe (LLVM 15.0.6, 256 bits)" << false << false;
    QTest::newRow("llvmpipe, software asked")
        << true << "llvmpipe (LLVM 15.0.6, 256 bits)" << true << true;
    QTest::newRow("softpipe") << true << "Softpipe" << false << false;
    QTest::newRow("swrast") << true << "Mesa DRI swrast" << false << false;
    QTest::newRow("graphics card")
        << true << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false << true;
    QTest::newRow("graphics card, software asked")
        << true << "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)" << true << true;
}

void TestLiveCanvas::viewportFollowsRenderer()
{
    QFETCH(bool, glAvailable);
    QFETCH(QString, renderer);
    QFETCH(bool, softwareRequested);
    QFETCH(bool, openGL);
    const ViewportChoice::Kind kind
        = ViewportChoice::choose(glAvailable, renderer, softwareRequested);
    QCOMPARE(kind == ViewportChoice::Kind::OpenGL, openGL);

    // Offscreen there is no OpenGL: the process's own choice is the plain
    // widget, and a default view gets it.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QCOMPARE(ViewportChoice::current(), ViewportChoice::Kind::Raster);
        GraphicsView view;
        QCOMPARE(QByteArray(view.viewport()->metaObject()->className()), QByteArray("QWidget"));
    }
}

void TestLiveCanvas::viewportKnownWithoutContext_data()
{
    QTest::addColumn<bool>("softwareOnly");
    QTest::addColumn<bool>("softwareRequested");
    QTest::addColumn<bool>("known");

    // Where a context must tell, the renderer decides as above.
    QTest::newRow("software only") << true << false << true;
    QTest::newRow("software only, software asked") << true << true << false;
    QTest::newRow("a card may render") << false << false << false;
    QTest::newRow("a card may render, software asked") << false << true << false;
}

void TestLiveCanvas::viewportKnownWithoutContext()
{
    QFETCH(bool, softwareOnly);
    QFETCH(bool, softwareRequested);
    QFETCH(bool, known);

    RenderingPlatform platform;
    platform.platform = QStringLiteral("xcb");
    platform.localDisplay = true;
    platform.serverDirectRendering = false;
    platform.graphicsDevices = !softwareOnly;
    QCOMPARE(platform.softwareOnly(), softwareOnly);

    const std::optional<ViewportChoice::Kind> kind
        = ViewportChoice::chooseWithoutContext(platform, softwareRequested);
    QCOMPARE(kind.has_value(), known);
    if (known) {
        // The same choice a context with a software renderer gives.
        QCOMPARE(*kind,
                 ViewportChoice::choose(true, QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"),
                                        softwareRequested));
    }

    // Offscreen nothing is known without a context.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QVERIFY(!ViewportChoice::knownChoice().has_value());
}

ZW_TEST_MAIN(TestLiveCanvas)
#include "tst_livecanvas.moc"
