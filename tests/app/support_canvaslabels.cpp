/*
 * Collects the texts a canvas paints and takes pictures of its viewport, for tests. canvasLabels
 * renders the view onto a TextRecorder, whose engine drops shapes and images and stores each text
 * with its mapped position and angle; labelsAtAngle then filters that list. shownViewport and
 * repaintedViewport return pictures in the same pixel format, so what is on the screen can be
 * compared with a fresh paint.
 */
#include "support_canvaslabels.h"

#include "graphicsview.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QtMath>

#include <cmath>

namespace {

// Keeps the texts drawn and nothing else.
class TextRecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating missing ones, which could turn a text
    // into paths or images that this engine drops.
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawLines(const QLineF *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        // The point arrives in the painter's logical coordinates; the transform in force takes it
        // to the device.
        const QTransform transform = painter()->transform();
        const QPointF at = transform.map(point);
        // In a rotation m11 is the cosine and m12 the sine. A quarter turn has 0 and 1 and gives
        // 90, the opposite turn gives -90. Rounding to whole degrees lets labelsAtAngle compare
        // exactly.
        const int angle
            = int(std::lround(qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()))));
        texts.append(PaintedText{item.text(), at, angle});
    }
    Type type() const override { return QPaintEngine::User; }

    QVector<PaintedText> texts;
};

// A device of the viewport's size and resolution that records texts.
class TextRecorder : public QPaintDevice
{
public:
    explicit TextRecorder(const QWidget &like) : m_like(like) {}

    QPaintEngine *paintEngine() const override { return &m_engine; }
    QVector<PaintedText> texts() const { return m_engine.texts; }

protected:
    // Fonts and painter take size and resolution from here, so text sized in points measures as it
    // does on the widget.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_like.width();
        case PdmHeight:
            return m_like.height();
        case PdmWidthMM:
            return m_like.widthMM();
        case PdmHeightMM:
            return m_like.heightMM();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_like.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_like.logicalDpiY();
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        // A ratio of 1 keeps the recorded positions in logical pixels on a dense screen as well.
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The same ratio of 1, in the fixed-point form Qt asks for.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget &m_like;
    // Mutable because paintEngine is const but must hand out an engine the painter can change.
    mutable TextRecordingEngine m_engine;
};

} // namespace

QVector<PaintedText> canvasLabels(GraphicsView &view)
{
    TextRecorder recorder(*view.viewport());
    QPainter painter(&recorder);
    // An empty target means the whole device, which has the viewport's size, so nothing is scaled.
    view.render(&painter, QRectF(), view.viewport()->rect());
    painter.end();
    return recorder.texts();
}

QStringList labelsAtAngle(const QVector<PaintedText> &labels, int angle)
{
    QStringList texts;
    for (const PaintedText &label : labels) {
        // The angle must be given as atan2 yields it: a label turned by 270 degrees is found under
        // -90.
        if (label.angle == angle)
            texts << label.text;
    }
    return texts;
}

QImage shownViewport(GraphicsView &view)
{
    QWidget *viewport = view.viewport();
    QWidget *top = viewport->window();
    QWindow *handle = top->windowHandle();
    // A window that was never shown may have no native handle yet, and then there is nothing to
    // grab.
    if (!handle || !handle->screen())
        return QImage();
    // The grab counts from the top-level window's corner, not from the viewport's.
    const QPoint origin = viewport->mapTo(top, QPoint(0, 0));
    const QPixmap shown = handle->screen()->grabWindow(top->winId(), origin.x(), origin.y(),
                                                       viewport->width(), viewport->height());
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage repaintedViewport(GraphicsView &view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
