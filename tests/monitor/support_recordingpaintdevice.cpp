/*
 * Logs painter calls as PaintCall entries in the order they arrive. The painter reports state
 * through updateState before it draws; the engine keeps the pen colour and antialiasing, and
 * call() copies them into each new entry.
 */
#include "support_recordingpaintdevice.h"

#include <QPixmap>

void RecordingPaintEngine::updateState(const QPaintEngineState &state)
{
    // Only the parts flagged as changed are read; the rest keep their last value.
    if (state.state() & QPaintEngine::DirtyPen)
        m_pen = state.pen().color();
    if (state.state() & QPaintEngine::DirtyHints)
        m_antialiased = state.renderHints().testFlag(QPainter::Antialiasing);
}

PaintCall RecordingPaintEngine::call(PaintCall::Kind kind) const
{
    PaintCall call;
    call.kind = kind;
    call.pen = m_pen;
    call.antialiased = m_antialiased;
    return call;
}

void RecordingPaintEngine::drawLines(const QLine *lines, int lineCount)
{
    PaintCall entry = call(PaintCall::Lines);
    for (int i = 0; i < lineCount; ++i)
        entry.lines.append(lines[i]);
    calls.append(entry);
}

void RecordingPaintEngine::drawLines(const QLineF *lines, int lineCount)
{
    PaintCall entry = call(PaintCall::Lines);
    // Rounds each end to whole pixels, so 2.6 is logged as 3.
    for (int i = 0; i < lineCount; ++i)
        entry.lines.append(lines[i].toLine());
    calls.append(entry);
}

void RecordingPaintEngine::drawPixmap(const QRectF &rectangle, const QPixmap &pixmap,
                                      const QRectF &)
{
    PaintCall entry = call(PaintCall::Pixmap);
    entry.target = rectangle.toRect();
    entry.image = pixmap.toImage();
    calls.append(entry);
}

RecordingPaintDevice::~RecordingPaintDevice() = default;

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Close enough to 96 dpi: 400 pixels give 100 mm, against about 106.
        return m_size.width() / 4;
    case PdmHeightMM:
        return m_size.height() / 4;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt divides this value by the same factor, which gives a ratio of 1.
        return int(devicePixelRatioFScale());
    }
    return 0;
}
