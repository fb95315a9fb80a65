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

// Whether p is the origin (either zero); as QPointF::isNull, without
// looking at the bits.
bool atOrigin(const QPointF &p)
{
    return p.x() == 0 && p.y() == 0;
}

// The quarter of the plane around the origin that a point other than the
// origin lies in, numbered counter-clockwise from the positive x axis; each
// quarter holds the axis at its start.
int quarter(const QPointF &p)
{
    const bool upper = p.y() > 0 || (p.y() == 0 && p.x() > 0);
    return upper ? (p.x() > 0 ? 0 : 1) : (p.x() < 0 ? 2 : 3);
}

// A point on the outline with the number of quarters of the plane the
// outline has entered up to it. The turn between two points is then known
// from their directions alone, however far it goes, without an angle for
// every corner on the way.
struct Mark
{
    QPointF point;
    int quarters = 0;
};

// The turn from a to b in radians, the outline turning the way of sign
// (1 counter-clockwise, -1 clockwise, 0 not at all): the direct turn
// between them, plus the whole turns that bring it nearest the quarters
// counted between them. The two never differ by a quarter turn or more.
double turned(const Mark &a, const Mark &b, int sign)
{
    const double direct = std::atan2(cross(a.point, b.point), dot(a.point, b.point));
    const double counted = sign * (b.quarters - a.quarters) * M_PI_2;
    return direct + 2 * M_PI * std::round((counted - direct) / (2 * M_PI));
}

// Follows the corners of an outline from the origin, each turning from the
// one before by at most a half turn, and tells whether they all turn one
// way, and by less than a full turn in all. Corners at the origin have no
// direction and do not count.
class Fan
{
public:
    // False when p turns against the corners before it.
    bool follow(const QPointF &p)
    {
        if (atOrigin(p))
            return true;
        const int entered = quarter(p);
        if (!atOrigin(m_last.point)) {
            const double c = cross(m_last.point, p);
            // A half turn counts by the sign of the cross product's zero,
            // as the angle of the turn does.
            const int step = c > 0                      ? 1
                             : c < 0                    ? -1
                             : dot(m_last.point, p) < 0 ? (std::signbit(c) ? -1 : 1)
                                                        : 0;
            if (step != 0 && m_sign == 0)
                m_sign = step; // every corner so far lay in one direction
            else if (step * m_sign < 0)
                return false;
            // The quarters entered in the turning direction: one to three
            // (three back is one on); none while the corners do not turn.
            if (entered != m_quarter)
                m_last.quarters += ((entered - m_quarter) * m_sign) & 3;
        } else {
            m_first.point = p;
        }
        m_last.point = p;
        m_quarter = entered;
        return true;
    }

    int sign() const { return m_sign; }

    // A point on the edge that ends at the last corner followed.
    Mark mark(const QPointF &p) const
    {
        return {p, m_last.quarters - (((m_quarter - quarter(p)) * m_sign) & 3)};
    }

    bool lessThanFullTurn() const { return std::abs(turned(m_first, m_last, m_sign)) < 2 * M_PI; }

private:
    Mark m_first;
    Mark m_last;
    int m_quarter = 0;
    int m_sign = 0;
};

// The parameters t in (0, 1) at which a + t (b - a) crosses the circle of
// the squared radius, in order; *first and *second are set, the count
// returned. aa is a's squared distance from the origin.
int crossings(const QPointF &a, double aa, const QPointF &b, double squared, double *first,
              double *second)
{
    const QPointF d = b - a;
    const double qa = dot(d, d);
    if (qa <= 0)
        return 0;
    const double qb = 2 * dot(a, d);
    const double qc = aa - squared;
    const double discriminant = qb * qb - 4 * qa * qc;
    if (discriminant <= 0)
        return 0;
    const double root = std::sqrt(discriminant);
    const double denominator = 2 * qa;
    int found = 0;
    for (const double numerator : {-qb - root, -qb + root}) {
        // Only a numerator in (0, denominator) can give a t in (0, 1); the
        // others are not divided.
        if (!(numerator > 0 && numerator < denominator))
            continue;
        const double t = numerator / denominator;
        if (t > 0 && t < 1)
            *(found++ == 0 ? first : second) = t;
    }
    return found;
}

// The pieces of the outline outside the disc, each closed along the circle,
// gathered one at a time.
class Pieces
{
public:
    // A piece has at most all the corners, two crossings and the arc back, a
    // step for every degree of less than a full turn; the room grows if need
    // be.
    Pieces(double radius, int corners, Qt::FillRule fillRule)
        : m_radius(radius), m_room(corners + 2 + int(360 / FanOutline::ArcStep) + 2),
          m_corners(m_room)
    {
        m_path.setFillRule(fillRule);
    }

    bool isOpen() const { return m_count > 0; }

    // Starts a piece; its turn is counted from start, a point other than
    // the origin.
    void open(const Mark &start) { m_start = start; }

    void add(const QPointF &point)
    {
        if (m_count == m_corners.size())
            m_corners.resize(qMax(m_room, 2 * m_count));
        m_corners[m_count++] = point;
    }

    // Closes the piece along the circle from its last corner back to its
    // first, against the way it turned up to end, a point other than the
    // origin.
    void close(const Mark &end, int sign)
    {
        const QPointF last = m_corners.at(m_count - 1);
        const double sweep = -turned(m_start, end, sign);
        const int steps
            = qMax(1, int(std::ceil(std::abs(qRadiansToDegrees(sweep)) / FanOutline::ArcStep)));
        // The arc's corners, each the one before turned by a step.
        const double step = sweep / steps;
        const double c = std::cos(step);
        const double s = std::sin(step);
        const double length = std::hypot(last.x(), last.y());
        double x = length > 0 ? last.x() * m_radius / length : m_radius;
        double y = length > 0 ? last.y() * m_radius / length : 0;
        for (int i = 1; i < steps; ++i) {
            const double turnedX = x * c - y * s;
            y = x * s + y * c;
            x = turnedX;
            add(QPointF(x, y));
        }
        add(m_corners.at(0));
        // The room is made again when another piece needs it.
        m_corners.resize(m_count);
        m_path.addPolygon(m_corners);
        m_path.closeSubpath();
        m_count = 0;
    }

    QPainterPath path() const { return m_path; }

private:
    double m_radius;
    int m_room;
    QPolygonF m_corners; // the open piece's corners are the first m_count
    int m_count = 0;
    Mark m_start;
    QPainterPath m_path;
};

// The cut of an outline of count corners that corner(i, &point) reads, false
// for a corner that is not a straight line's; fillRule is the outline's.
template<typename Corner>
bool cut(int count, const Corner &corner, Qt::FillRule fillRule, double radius,
         QPainterPath *result)
{
    if (!(radius > 0) || count < 3)
        return false;
    const double squared = radius * radius;

    // The outline is cut while it is read; the cut is given only if the
    // outline turns out to be a fan.
    Fan fan;
    Pieces pieces(radius, count, fillRule);
    QPointF a;
    double aa = 0;
    for (int i = 0; i < count; ++i) {
        QPointF b;
        if (!corner(i, &b))
            return false;
        if (i == 0) {
            // The outline starts at the origin, inside the disc.
            if (!atOrigin(b))
                return false;
            continue;
        }
        if (!fan.follow(b))
            return false;

        const double bb = dot(b, b);
        double t[2] = {0, 0};
        const int crossed = crossings(a, aa, b, squared, &t[0], &t[1]);
        for (int k = 0; k < crossed; ++k) {
            const QPointF crossing = a + (b - a) * t[k];
            if (pieces.isOpen()) {
                pieces.add(crossing);
                pieces.close(fan.mark(crossing), fan.sign());
            } else {
                pieces.open(fan.mark(crossing));
                pieces.add(crossing);
            }
        }
        // A corner on the circle itself changes sides without a crossing
        // inside the edge.
        const bool outside = bb > squared;
        if (pieces.isOpen() != outside) {
            if (pieces.isOpen()) {
                pieces.add(b);
                // The origin has no direction: the turn to it is none.
                pieces.close(fan.mark(atOrigin(b) ? a : b), fan.sign());
            } else {
                pieces.open(fan.mark(atOrigin(a) ? b : a));
                pieces.add(a);
                pieces.add(b);
            }
        } else if (pieces.isOpen()) {
            pieces.add(b);
        }
        a = b;
        aa = bb;
    }
    if (!atOrigin(a) || !fan.lessThanFullTurn())
        return false;
    *result = pieces.path();
    return true;
}

} // namespace

bool FanOutline::subtractDisc(const QPainterPath &outline, double radius, QPainterPath *result)
{
    const auto corner = [&outline](int i, QPointF *point) {
        const QPainterPath::Element &element = outline.elementAt(i);
        if ((i == 0) != element.isMoveTo() || (i > 0 && !element.isLineTo()))
            return false;
        *point = QPointF(element.x, element.y);
        return true;
    };
    return cut(outline.elementCount(), corner, outline.fillRule(), radius, result);
}

bool FanOutline::subtractDisc(const QPolygonF &outline, double radius, QPainterPath *result)
{
    const QPointF *const corners = outline.constData();
    const auto corner = [corners](int i, QPointF *point) {
        *point = corners[i];
        return true;
    };
    // A new path fills odd-even.
    return cut(outline.size(), corner, QPainterPath().fillRule(), radius, result);
}
