#include "fanoutline.h"

#include <QPolygonF>
#include <QtMath>

#include <cmath>

namespace {

double cross(const QPointF &a, const QPointF &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double dot(const QPointF &a, const QPointF &b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// The turn from the direction of a to that of b, in radians, within a half
// turn either way.
double turn(const QPointF &a, const QPointF &b)
{
    return std::atan2(cross(a, b), dot(a, b));
}

// The corners of the outline, or an empty list when it is not one closed
// polygon from the origin through corners turning one way back to it.
QVector<QPointF> fanCorners(const QPainterPath &outline)
{
    const int count = outline.elementCount();
    if (count < 3)
        return {};
    QVector<QPointF> corners;
    corners.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        if ((i == 0) != element.isMoveTo() || (i > 0 && !element.isLineTo()))
            return {};
        corners.append(QPointF(element.x, element.y));
    }
    if (!corners.first().isNull() || !corners.last().isNull())
        return {};
    double sign = 0;
    double total = 0;
    const QPointF *previous = nullptr;
    for (const QPointF &corner : qAsConst(corners)) {
        if (corner.isNull())
            continue;
        if (previous) {
            const double step = turn(*previous, corner);
            if (step != 0) {
                if (sign == 0)
                    sign = step > 0 ? 1 : -1;
                else if (step * sign < 0)
                    return {};
            }
            total += step;
        }
        previous = &corner;
    }
    if (std::abs(total) >= 2 * M_PI)
        return {};
    return corners;
}

// The parameters t in (0, 1) at which a + t (b - a) crosses the circle, in
// order; *first and *second are set, the count returned.
int crossings(const QPointF &a, const QPointF &b, double radius, double *first, double *second)
{
    const QPointF d = b - a;
    const double qa = dot(d, d);
    if (qa <= 0)
        return 0;
    const double qb = 2 * dot(a, d);
    const double qc = dot(a, a) - radius * radius;
    const double discriminant = qb * qb - 4 * qa * qc;
    if (discriminant <= 0)
        return 0;
    const double root = std::sqrt(discriminant);
    const double t1 = (-qb - root) / (2 * qa);
    const double t2 = (-qb + root) / (2 * qa);
    int found = 0;
    for (const double t : {t1, t2}) {
        if (t > 0 && t < 1)
            (found == 0 ? *first : *second) = t;
        found += t > 0 && t < 1 ? 1 : 0;
    }
    return found;
}

// One piece of the outline outside the disc: its corners from where it left
// the circle, and how far it has turned since.
struct Piece
{
    QPolygonF corners;
    double turned = 0;

    void add(const QPointF &point)
    {
        if (!corners.isEmpty())
            turned += turn(corners.last(), point);
        corners.append(point);
    }
};

// Closes a piece along the circle from its last corner back to its first.
void closeAlongCircle(Piece &piece, double radius, QPainterPath *path)
{
    const QPointF end = piece.corners.last();
    const double start = std::atan2(end.y(), end.x());
    const double sweep = -piece.turned;
    const int steps
        = qMax(1, int(std::ceil(std::abs(qRadiansToDegrees(sweep)) / FanOutline::ArcStep)));
    for (int i = 1; i < steps; ++i) {
        const double angle = start + sweep * i / steps;
        piece.corners.append(QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
    piece.corners.append(piece.corners.first());
    path->addPolygon(piece.corners);
    path->closeSubpath();
}

} // namespace

bool FanOutline::subtractDisc(const QPainterPath &outline, double radius, QPainterPath *result)
{
    if (!(radius > 0))
        return false;
    const QVector<QPointF> corners = fanCorners(outline);
    if (corners.isEmpty())
        return false;
    const double squared = radius * radius;
    const auto outside = [squared](const QPointF &p) {
        return dot(p, p) > squared;
    };

    QPainterPath cut;
    cut.setFillRule(outline.fillRule());
    Piece piece;
    bool out = false; // the outline starts at the origin, inside the disc
    for (int i = 1; i < corners.size(); ++i) {
        const QPointF &a = corners.at(i - 1);
        const QPointF &b = corners.at(i);
        double t[2] = {0, 0};
        const int count = crossings(a, b, radius, &t[0], &t[1]);
        for (int k = 0; k < count; ++k) {
            piece.add(a + (b - a) * t[k]);
            if (out) {
                closeAlongCircle(piece, radius, &cut);
                piece = Piece();
            }
            out = !out;
        }
        // A corner on the circle itself changes sides without a crossing
        // inside the edge.
        if (out != outside(b)) {
            if (out) {
                piece.add(b);
                closeAlongCircle(piece, radius, &cut);
                piece = Piece();
            } else {
                piece.add(a);
                piece.add(b);
            }
            out = !out;
        } else if (out) {
            piece.add(b);
        }
    }
    *result = cut;
    return true;
}
