/*
 * Draws circle-and-line markers as path items inside one graphics group. The constructor creates
 * the items once and hides them; setPoint later replaces an item's path and switches its
 * visibility. The group is the parent of the items, so the raw pointers in the marker array are
 * valid only as long as the group lives.
 */
#include "detectionitemplotter.h"

#include <QBrush>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QPen>
#include <QtMath>

namespace {

constexpr double OriginTolerance = 1e-12;

} // namespace

DetectionItemPlotter::DetectionItemPlotter(QObject *parent)
    : QObject(parent), m_group(std::make_unique<QGraphicsItemGroup>())
{
    m_group->setZValue(8);
    const Qt::GlobalColor fills[MarkerCount]
        = {Qt::blue, Qt::green, Qt::cyan, Qt::magenta, Qt::darkBlue};
    QPen pen(QColor(0, 0, 0, 255));
    // A cosmetic pen keeps the outline two pixels wide at any zoom of the view.
    pen.setCosmetic(true);
    pen.setWidth(2);
    for (int i = 0; i < MarkerCount; ++i) {
        auto *marker = new QGraphicsPathItem(m_group.get());
        // Marker 0 has the smallest circle and gets 7, marker 4 the largest and gets 3, so a big
        // filled circle never covers a smaller one.
        marker->setZValue(7 - i);
        marker->setPen(pen);
        QColor fill(fills[i]);
        fill.setAlpha(255);
        marker->setBrush(QBrush(fill, Qt::SolidPattern));
        marker->hide();
        m_markers[size_t(i)] = marker;
    }
}

DetectionItemPlotter::~DetectionItemPlotter() = default;

QGraphicsPathItem *DetectionItemPlotter::marker(int index) const
{
    return index >= 0 && index < MarkerCount ? m_markers[size_t(index)] : nullptr;
}

double DetectionItemPlotter::radius(int index)
{
    return 100.0 + 50.0 * index;
}

void DetectionItemPlotter::setPoint(QPointF point, int index)
{
    QGraphicsPathItem *item = marker(index);
    if (!item)
        return;
    if (qAbs(point.x()) < OriginTolerance && qAbs(point.y()) < OriginTolerance) {
        item->hide();
        return;
    }
    const double r = radius(index);
    QPainterPath path;
    path.addEllipse(point, r, r);
    const double length = qSqrt(point.x() * point.x() + point.y() * point.y());
    const double shortened = length - r;
    // The line ends at the circle's edge. For marker 0 at (3000, 4000) the length is 5000 and the
    // radius 100, so the factor is 0.98 and the line ends at (2940, 3920). If the origin lies
    // inside the circle there is no line.
    if (shortened > 0) {
        path.moveTo(0, 0);
        path.lineTo(point * (shortened / length));
    }
    item->setPath(path);
    item->show();
}
