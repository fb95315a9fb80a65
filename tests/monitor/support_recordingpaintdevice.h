#ifndef SUPPORT_RECORDINGPAINTDEVICE_H
#define SUPPORT_RECORDINGPAINTDEVICE_H

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>
#include <QVector>

// One drawing call as the painter handed it to the device.
struct PaintCall
{
    enum Kind { Lines, Pixmap, Other };

    Kind kind = Other;
    // Lines: the segments of the call.
    QVector<QLine> lines;
    // Pixmap: where it went and what it showed.
    QRect target;
    QImage image;
    QColor pen;
    bool antialiased = false;
};

// A paint engine that draws nothing and logs every call with the pen and
// antialiasing in force. It claims every feature, so the painter hands it
// lines and pictures as they are instead of breaking them down.
class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState &state) override;

    void drawLines(const QLine *lines, int lineCount) override;
    void drawLines(const QLineF *lines, int lineCount) override;
    void drawPixmap(const QRectF &rectangle, const QPixmap &pixmap, const QRectF &source) override;
    void drawRects(const QRect *, int) override { other(); }
    void drawRects(const QRectF *, int) override { other(); }
    void drawEllipse(const QRectF &) override { other(); }
    void drawEllipse(const QRect &) override { other(); }
    void drawPath(const QPainterPath &) override { other(); }
    void drawPoints(const QPointF *, int) override { other(); }
    void drawPoints(const QPoint *, int) override { other(); }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { other(); }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { other(); }
    void drawTextItem(const QPointF &, const QTextItem &) override { other(); }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { other(); }
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
        other();
    }

    QVector<PaintCall> calls;

private:
    PaintCall call(PaintCall::Kind kind) const;
    void other() { calls.append(call(PaintCall::Other)); }

    QColor m_pen;
    bool m_antialiased = false;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    explicit RecordingPaintDevice(QSize size = QSize(400, 300)) : m_size(size) {}
    ~RecordingPaintDevice() override;

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QVector<PaintCall> &calls() const { return m_engine.calls; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    mutable RecordingPaintEngine m_engine;
};

#endif // SUPPORT_RECORDINGPAINTDEVICE_H
