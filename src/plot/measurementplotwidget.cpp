/*
 * Turns a scan into graphics items under one group, with a fan, a set of rays and a set of dots
 * for the distances and another three for the intensities. The visibility setters store a flag and
 * then recompute what shows from all flags. A new scan is converted for the kinds that are visible
 * and fed to the chosen drawing styles; the rest keep what they held. Items are therefore filled
 * by the next scan after they are switched on, not by the switch itself.
 */
#include "measurementplotwidget.h"

#include "qgraphicslinegroup.h"
#include "qgraphicspointgroup.h"

#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cmath>

MeasurementPlotWidget::MeasurementPlotWidget(QObject *parent) : QObject(parent)
{
    m_group = new QGraphicsItemGroup;
    // Created in stacking order: fans lowest, then rays, dots on top.
    m_ranges.path = new QGraphicsPathItem(m_group);
    m_intensities.path = new QGraphicsPathItem(m_group);
    m_ranges.lines = new QGraphicsLineGroup(m_group);
    m_intensities.lines = new QGraphicsLineGroup(m_group);
    m_ranges.points = new QGraphicsPointGroup(m_group);
    m_intensities.points = new QGraphicsPointGroup(m_group);

    // The setters below reach into all six items, so they can run only once every item exists.
    setRangesColor(Qt::blue);
    setIntensitiesColor(Qt::magenta);
    setPlotPlygon(true);
    setPlotLine(false);
    setPlotPoint(false);
    setRangesVisible(true);
    setIntensitiesVisible(false);
}

MeasurementPlotWidget::~MeasurementPlotWidget() = default;

void MeasurementPlotWidget::setMaxRange(double maxRange)
{
    m_maxRange = maxRange;
}

void MeasurementPlotWidget::setErrorRangeAsZero(bool value)
{
    m_errorRangeAsZero = value;
}

void MeasurementPlotWidget::colour(const Representation &items, const QColor &color)
{
    QColor outline = color;
    // black() is the black part of the colour in CMYK, 0 to 255. Qt::blue has none, so its outline
    // becomes (0, 0, 50); pure black has 255, where the cap keeps 305 out.
    outline.setBlue(qMin(255, color.black() + 50));
    items.points->setColor(outline);
    items.lines->setColor(outline);
    // A cosmetic pen of width 0 stays one pixel wide at any zoom.
    QPen pen(outline, 0);
    pen.setCosmetic(true);
    items.path->setPen(pen);
    QColor fill = color;
    fill.setAlphaF(0.25);
    items.path->setBrush(QBrush(fill));
}

void MeasurementPlotWidget::setIntensitiesColor(QColor color)
{
    colour(m_intensities, color);
}

void MeasurementPlotWidget::setRangesColor(QColor color)
{
    colour(m_ranges, color);
}

void MeasurementPlotWidget::setIntensitiesVisible(bool value)
{
    m_intensitiesVisible = value;
    refreshVisibility();
}

void MeasurementPlotWidget::setRangesVisible(bool value)
{
    m_rangesVisible = value;
    refreshVisibility();
}

void MeasurementPlotWidget::setPlotLine(bool value)
{
    m_plotLine = value;
    refreshVisibility();
}

void MeasurementPlotWidget::setPlotPoint(bool value)
{
    m_plotPoint = value;
    refreshVisibility();
}

void MeasurementPlotWidget::setPlotPlygon(bool value)
{
    m_plotPolygon = value;
    refreshVisibility();
}

void MeasurementPlotWidget::setPlotPlygonOrPoint(bool value)
{
    // The fan excludes the other two styles: true shows the fan alone, false shows rays and dots
    // together.
    setPlotPlygon(value);
    setPlotPoint(!value);
    setPlotLine(!value);
}

void MeasurementPlotWidget::setActive(bool arg)
{
    if (arg == m_active)
        return;
    m_active = arg;
    emit activeChanged(arg);
}

void MeasurementPlotWidget::showVisible(const Representation &items, bool visible)
{
    items.lines->setVisible(visible && m_plotLine);
    items.path->setVisible(visible && m_plotPolygon);
    items.points->setVisible(visible && m_plotPoint);
}

void MeasurementPlotWidget::refreshVisibility()
{
    showVisible(m_ranges, m_rangesVisible);
    showVisible(m_intensities, m_intensitiesVisible);
}

QVector<QPointF> MeasurementPlotWidget::withinRange(const QVector<QPointF> &points) const
{
    QVector<QPointF> drawn;
    drawn.reserve(points.size());
    for (const QPointF &point : points) {
        // Points are relative to the scanner at (0, 0), so their length is the measured distance.
        const double distance = std::hypot(point.x(), point.y());
        if (distance <= m_maxRange) {
            drawn.append(point);
        } else if (m_errorRangeAsZero) {
            drawn.append(QPointF(0, 0));
        } else {
            const double angle = std::atan2(point.y(), point.x());
            // The direction is kept and only the length is cut: with a maximum of 20000, the point
            // (30000, 0) is drawn at (20100, 0), just outside the range. Each input point yields
            // one output point, so the order around the fan holds.
            const double shown = m_maxRange + ErrorOffset;
            drawn.append(QPointF(shown * std::cos(angle), shown * std::sin(angle)));
        }
    }
    return drawn;
}

void MeasurementPlotWidget::plot(const Representation &items, bool shown,
                                 const QVector<QPointF> &points) const
{
    // Hidden representations keep their last content until shown and fed.
    if (shown && m_plotPolygon) {
        // Starting and ending at the scanner closes the outline into a fan. Without points the
        // path shrinks to that one position, which is how clear() empties it.
        QPolygonF fan;
        fan.reserve(points.size() + 2);
        fan.append(QPointF(0, 0));
        fan.append(points);
        fan.append(QPointF(0, 0));
        QPainterPath path;
        path.addPolygon(fan);
        items.path->setPath(path);
    }
    if (shown && m_plotPoint)
        items.points->setPoints(points);
    if (shown && m_plotLine)
        items.lines->setPoints(points);
}

void MeasurementPlotWidget::PlotMeasurementResponse(const MeasurementResponse &response)
{
    if (!m_active)
        return;
    // A hidden kind would not be fed anyway: spare its conversion.
    if (m_rangesVisible)
        plot(m_ranges, true, withinRange(response.toPoints(0, 0, 0, -1, 0)));
    // Intensities are plotted as they come, without the cut to the maximum range.
    if (m_intensitiesVisible)
        plot(m_intensities, true, response.intensityPoints(0, 0, 0, -1));
}

void MeasurementPlotWidget::clear()
{
    // Both kinds are emptied before the intensity flag drops, because plot() skips a kind that is
    // not shown.
    plot(m_ranges, m_rangesVisible, {});
    plot(m_intensities, m_intensitiesVisible, {});
    m_intensitiesVisible = false;
    refreshVisibility();
}
