// Fan outlines less the disc of a minimum range: the cut agrees with Qt's
// own path subtraction at every sample point away from the edges, matches
// corner for corner a plain cut that adds up the turn at every corner, and
// outlines that are no fan are left to that subtraction.
#include "fanoutline.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "regiontype.h"
#include "testprogram.h"

#include <QLineF>
#include <QPolygonF>
#include <QTest>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

QPointF polar(double distance, double angle)
{
    return QLineF::fromPolar(distance, angle).p2();
}

// A fan through one corner per quarter degree from +135 to -135 degrees at
// the distance the function gives for the angle.
QPainterPath fan(const std::function<double(double)> &distance)
{
    QPolygonF polygon;
    polygon.append(QPointF());
    for (int k = 540; k >= -540; --k)
        polygon.append(polar(distance(k * 0.25), k * 0.25));
    polygon.append(QPointF());
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}

// Distance of p from the line segment from a to b.
double fromSegment(const QPointF &a, const QPointF &b, const QPointF &p)
{
    const QPointF d = b - a;
    const double length = QPointF::dotProduct(d, d);
    const double t = length > 0 ? qBound(0.0, QPointF::dotProduct(p - a, d) / length, 1.0) : 0.0;
    const QPointF q = a + d * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// A straight edge with its bounding box: no point of the edge is nearer to
// a point than the box. Plain numbers, as the search below reads them for
// every edge of an outline at every point.
struct Edge
{
    QPointF a;
    QPointF b;
    double left;
    double right;
    double top;
    double bottom;
};

// The edges from corner to corner, and from the last back to the first
// when closed.
QVector<Edge> edgesOf(const QPolygonF &corners, bool closed)
{
    QVector<Edge> edges;
    const int count = closed ? corners.size() : corners.size() - 1;
    for (int i = 0; i < count; ++i) {
        const QPointF a = corners.at(i);
        const QPointF b = corners.at((i + 1) % corners.size());
        edges.append({a, b, std::min(a.x(), b.x()), std::max(a.x(), b.x()), std::min(a.y(), b.y()),
                      std::max(a.y(), b.y())});
    }
    return edges;
}

// The corners of a path made of straight lines, in order.
QPolygonF cornersOf(const QPainterPath &path)
{
    QPolygonF corners;
    for (int i = 0; i < path.elementCount(); ++i)
        corners.append(QPointF(path.elementAt(i).x, path.elementAt(i).y));
    return corners;
}

// Distance of p from the nearest edge when that is below `below`, else
// `below`; *nearestIndex, if given, becomes the index of that edge. Edges
// whose box lies farther away than the nearest so far are passed over.
double nearestEdge(const QVector<Edge> &edges, const QPointF &p, double below,
                   int *nearestIndex = nullptr)
{
    double nearest = below;
    // A box is passed over only when it is farther by a margin well above
    // the rounding of the distances, so the nearest edge found is the one
    // a search through every edge finds.
    const double x = p.x();
    const double y = p.y();
    const Edge *const first = edges.constData();
    const Edge *const end = first + edges.size();
    for (const Edge *edge = first; edge != end; ++edge) {
        const double reach = nearest + 1e-6;
        if (x <= edge->left - reach || x >= edge->right + reach || y <= edge->top - reach
            || y >= edge->bottom + reach)
            continue;
        const double distance = fromSegment(edge->a, edge->b, p);
        if (distance < nearest) {
            nearest = distance;
            if (nearestIndex)
                *nearestIndex = int(edge - first);
        }
    }
    return nearest;
}

// Whether p lies within `distance` of an edge of the outline or of the
// circle.
bool nearEdge(const QVector<Edge> &outline, double radius, const QPointF &p, double distance)
{
    return std::abs(std::hypot(p.x(), p.y()) - radius) < distance
           || nearestEdge(outline, p, distance) < distance;
}

// The largest distance of a corner of one polygon from the edges of the
// other (closed).
double farthest(const QPolygonF &from, const QPolygonF &to)
{
    const QVector<Edge> edges = edgesOf(to, true);
    if (edges.isEmpty())
        return std::numeric_limits<double>::infinity();
    double distance = 0;
    // Neighbouring corners are mostly nearest to the same edge: its
    // distance is the bound that passes over the far edges.
    int guess = 0;
    for (const QPointF &p : from) {
        const double bound = fromSegment(edges.at(guess).a, edges.at(guess).b, p);
        const double nearest = qMin(bound, nearestEdge(edges, p, bound, &guess));
        distance = qMax(distance, nearest);
    }
    return distance;
}

// A protection region on the scanner's grid with the given corners.
QPainterPath gridOutline(const QVector<QPointF> &vertices)
{
    RegionFactory factory;
    std::unique_ptr<RegionObject> region(factory.createRegion(0, RegionType::ProtectionRegion));
    region->setMaxRange(5000);
    for (const QPointF &vertex : vertices)
        region->addPoint(vertex);
    return region->path();
}

QPainterPath mirrored(const QPainterPath &path)
{
    return QTransform::fromScale(1, -1).map(path);
}

QPainterPath rotated(const QPainterPath &path, double degrees)
{
    return QTransform().rotate(degrees).map(path);
}

} // namespace

// The cut worked out the plain way, as a reference: the turn from corner to
// corner is summed with an angle for every step, and every corner of the
// arcs comes from its own angle.
namespace plain {

double cross(const QPointF &a, const QPointF &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

double turn(const QPointF &a, const QPointF &b)
{
    return std::atan2(cross(a, b), QPointF::dotProduct(a, b));
}

bool isFan(const QVector<QPointF> &corners)
{
    if (corners.size() < 3 || !corners.first().isNull() || !corners.last().isNull())
        return false;
    double sign = 0;
    double total = 0;
    const QPointF *previous = nullptr;
    for (const QPointF &corner : corners) {
        if (corner.isNull())
            continue;
        if (previous) {
            const double step = turn(*previous, corner);
            if (step != 0 && sign == 0)
                sign = step;
            else if (step * sign < 0)
                return false;
            total += step;
        }
        previous = &corner;
    }
    return std::abs(total) < 2 * M_PI;
}

void closeAlongCircle(QPolygonF &piece, double turned, double radius, QPainterPath *path)
{
    const double start = std::atan2(piece.last().y(), piece.last().x());
    const int steps
        = qMax(1, int(std::ceil(std::abs(qRadiansToDegrees(turned)) / FanOutline::ArcStep)));
    for (int i = 1; i < steps; ++i) {
        const double angle = start - turned * i / steps;
        piece.append(QPointF(radius * std::cos(angle), radius * std::sin(angle)));
    }
    piece.append(piece.first());
    path->addPolygon(piece);
    path->closeSubpath();
}

bool subtractDisc(const QPainterPath &outline, double radius, QPainterPath *result)
{
    QVector<QPointF> corners;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        if ((i == 0) != element.isMoveTo() || (i > 0 && !element.isLineTo()))
            return false;
        corners.append(QPointF(element.x, element.y));
    }
    if (!(radius > 0) || !isFan(corners))
        return false;
    const auto outside = [radius](const QPointF &p) {
        return QPointF::dotProduct(p, p) > radius * radius;
    };
    QPainterPath cut;
    cut.setFillRule(outline.fillRule());
    QPolygonF piece;
    double turned = 0;
    const auto add = [&piece, &turned](const QPointF &p) {
        if (!piece.isEmpty())
            turned += turn(piece.last(), p);
        piece.append(p);
    };
    const auto close = [&] {
        closeAlongCircle(piece, turned, radius, &cut);
        piece.clear();
        turned = 0;
    };
    for (int i = 1; i < corners.size(); ++i) {
        const QPointF a = corners.at(i - 1);
        const QPointF b = corners.at(i);
        // Where a + t (b - a) meets the circle, for t inside the edge.
        const QPointF d = b - a;
        const double qa = QPointF::dotProduct(d, d);
        const double qb = 2 * QPointF::dotProduct(a, d);
        const double qc = QPointF::dotProduct(a, a) - radius * radius;
        const double discriminant = qb * qb - 4 * qa * qc;
        if (qa > 0 && discriminant > 0) {
            for (const double sign : {-1.0, 1.0}) {
                const double t = (-qb + sign * std::sqrt(discriminant)) / (2 * qa);
                if (t <= 0 || t >= 1)
                    continue;
                add(a + d * t);
                if (piece.size() > 1)
                    close();
            }
        }
        if (piece.isEmpty() == outside(b)) {
            // b is on the other side without a crossing inside the edge.
            if (piece.isEmpty())
                add(a);
            add(b);
            if (!outside(b))
                close();
        } else if (!piece.isEmpty()) {
            add(b);
        }
    }
    *result = cut;
    return true;
}

} // namespace plain

Q_DECLARE_METATYPE(QPainterPath)

class TestFanOutline : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithSubtraction_data();
    void agreesWithSubtraction();
    void matchesPlainCut_data();
    void matchesPlainCut();
    void otherOutlinesAreRefused_data();
    void otherOutlinesAreRefused();
    void regionOutlineIsItsPathLessTheDisc_data();
    void regionOutlineIsItsPathLessTheDisc();
};

void TestFanOutline::agreesWithSubtraction_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("pieces");

    const QPainterPath front = fan([](double angle) {
        return std::abs(angle) < 80 ? 1000 / std::cos(angle * M_PI / 180) : 0.0;
    });
    QTest::newRow("front line, small disc") << front << 300.0 << 1;
    QTest::newRow("front line, disc past its middle") << front << 1500.0 << 2;
    QTest::newRow("front line, disc past everything") << front << 6000.0 << 0;
    const QPainterPath wave
        = fan([](double angle) { return 800 + 500 * std::sin(angle * M_PI / 20); });
    QTest::newRow("wave crossing the circle") << wave << 800.0 << 7;
    QTest::newRow("wave inside the circle") << wave << 200.0 << 1;
    const QPainterPath gaps
        = fan([](double angle) { return std::fmod(std::abs(angle), 60) < 30 ? 1200.0 : 0.0; });
    QTest::newRow("pieces with empty steps between") << gaps << 500.0 << 5;
    QTest::newRow("disc just inside the corners") << gaps << 1190.0 << 5;
    const QPainterPath circle = fan([](double) { return 2000.0; });
    QTest::newRow("whole field") << circle << 300.0 << 1;
}

void TestFanOutline::agreesWithSubtraction()
{
    QFETCH(QPainterPath, outline);
    QFETCH(double, radius);
    QFETCH(int, pieces);

    QPainterPath cut;
    QVERIFY(FanOutline::subtractDisc(outline, radius, &cut));
    QCOMPARE(cut.toSubpathPolygons().size(), pieces);
    QPainterPath disc;
    disc.addEllipse(QPointF(), radius, radius);
    const QPainterPath expected = outline.subtracted(disc);
    const QVector<Edge> edges = edgesOf(cornersOf(outline), false);
    int compared = 0;
    for (double x = -2100; x <= 2100; x += 37) {
        for (double y = -2100; y <= 2100; y += 41) {
            const QPointF p(x, y);
            // The flattened circle and Qt's curves differ by a fraction of
            // a millimetre near the edges.
            if (nearEdge(edges, radius, p, 2))
                continue;
            QVERIFY2(cut.contains(p) == expected.contains(p),
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            ++compared;
        }
    }
    QVERIFY(compared > 5000);
}

void TestFanOutline::matchesPlainCut_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<double>("radius");

    const QPainterPath front = fan([](double angle) {
        return std::abs(angle) < 80 ? 1000 / std::cos(angle * M_PI / 180) : 0.0;
    });
    const QPainterPath wave
        = fan([](double angle) { return 800 + 500 * std::sin(angle * M_PI / 20); });
    const QPainterPath gaps
        = fan([](double angle) { return std::fmod(std::abs(angle), 60) < 30 ? 1200.0 : 0.0; });
    const QPainterPath field = fan([](double) { return 2000.0; });
    for (const double radius : {1.0, 300.0, 1500.0, 6000.0})
        QTest::addRow("front line, disc %g", radius) << front << radius;
    for (const double radius : {200.0, 800.0, 1299.0})
        QTest::addRow("wave, disc %g", radius) << wave << radius;
    for (const double radius : {500.0, 1200.0})
        QTest::addRow("gaps, disc %g", radius) << gaps << radius;
    QTest::newRow("whole field") << field << 300.0;
    QTest::newRow("whole field, mirrored") << mirrored(field) << 300.0;
    QTest::newRow("wave, mirrored") << mirrored(wave) << 800.0;
    for (const double degrees : {30.0, 90.0, 135.0, 200.0, 290.0})
        QTest::addRow("wave, turned %g degrees", degrees) << rotated(wave, degrees) << 800.0;

    // Nearly a whole turn, and pieces longer than a half turn.
    QPolygonF wide;
    wide.append(QPointF());
    for (int k = 0; k <= 1070; ++k)
        wide.append(polar(k < 600 || k > 700 ? 1500 : 100, 179 - k / 3.0));
    wide.append(QPointF());
    QPainterPath widePath;
    widePath.addPolygon(wide);
    QTest::newRow("nearly a whole turn") << widePath << 300.0;
    QTest::newRow("nearly a whole turn, mirrored") << mirrored(widePath) << 300.0;

    // What the region panel draws: corners on the scanner's grid.
    const QPainterPath region
        = gridOutline({polar(1500, 125), polar(2300, 60), polar(1900, 10), polar(1500, -40),
                       polar(2300, -95), polar(1500, -125)});
    for (const double radius : {300.0, 1500.0, 2000.0})
        QTest::addRow("region, disc %g", radius) << region << radius;
    const QPainterPath spikes = gridOutline({polar(400, 100), polar(3000, 99.75), polar(400, 99.5),
                                             polar(400, 0), polar(3000, -0.25), polar(400, -0.5)});
    QTest::newRow("region with spikes") << spikes << 300.0;
}

void TestFanOutline::matchesPlainCut()
{
    QFETCH(QPainterPath, outline);
    QFETCH(double, radius);

    QPainterPath cut;
    QPainterPath expected;
    QVERIFY(plain::subtractDisc(outline, radius, &expected));
    QVERIFY(FanOutline::subtractDisc(outline, radius, &cut));
    QCOMPARE(cut.fillRule(), expected.fillRule());
    // The polygon the path was made of gives the same cut.
    const QList<QPolygonF> polygons = outline.toSubpathPolygons();
    QCOMPARE(polygons.size(), 1);
    QPainterPath fromPolygon;
    QVERIFY(FanOutline::subtractDisc(polygons.first(), radius, &fromPolygon));
    QCOMPARE(fromPolygon, cut);
    const QList<QPolygonF> pieces = cut.toSubpathPolygons();
    const QList<QPolygonF> expectedPieces = expected.toSubpathPolygons();
    QCOMPARE(pieces.size(), expectedPieces.size());
    // The arcs may be cut into a step more or less where a piece turns by
    // whole steps: the plain sum of angles lands a rounding error above or
    // below. Chords of one step apart lie within their sagitta of the arc.
    const double sagitta = radius * (1 - std::cos(qDegreesToRadians(FanOutline::ArcStep / 2)));
    for (int i = 0; i < pieces.size(); ++i) {
        QVERIFY2(std::abs(pieces.at(i).size() - expectedPieces.at(i).size()) <= 1,
                 qPrintable(QStringLiteral("piece %1").arg(i)));
        const double distance = qMax(farthest(pieces.at(i), expectedPieces.at(i)),
                                     farthest(expectedPieces.at(i), pieces.at(i)));
        QVERIFY2(distance < sagitta + 1e-6,
                 qPrintable(QStringLiteral("piece %1 is %2 mm apart").arg(i).arg(distance)));
    }
}

void TestFanOutline::otherOutlinesAreRefused_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<double>("radius");

    QPainterPath curve;
    curve.addEllipse(QPointF(500, 0), 200, 200);
    QTest::newRow("curves") << curve << 100.0;
    QPainterPath offOrigin;
    offOrigin.addPolygon(QPolygonF(QVector<QPointF>{{100, 0}, {1000, 0}, {1000, 500}, {100, 0}}));
    QTest::newRow("not from the origin") << offOrigin << 100.0;
    QPainterPath backAndForth;
    backAndForth.addPolygon(
        QPolygonF(QVector<QPointF>{{0, 0}, {1000, 0}, {0, 1000}, {1000, 100}, {0, 0}}));
    QTest::newRow("turning both ways") << backAndForth << 100.0;
    QPainterPath twoPieces;
    twoPieces.addPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {1000, 0}, {0, 1000}, {0, 0}}));
    twoPieces.addPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {-1000, 0}, {0, -1000}, {0, 0}}));
    QTest::newRow("two polygons") << twoPieces << 100.0;
    const QPainterPath front = fan([](double) { return 1000.0; });
    QTest::newRow("no radius") << front << 0.0;
    QPolygonF spiral;
    spiral.append(QPointF());
    for (int k = 0; k <= 370; ++k)
        spiral.append(polar(1000 + k, k));
    spiral.append(QPointF());
    QPainterPath overTurn;
    overTurn.addPolygon(spiral);
    QTest::newRow("more than a whole turn") << overTurn << 100.0;
    QTest::newRow("more than a whole turn, mirrored") << mirrored(overTurn) << 100.0;
}

void TestFanOutline::otherOutlinesAreRefused()
{
    QFETCH(QPainterPath, outline);
    QFETCH(double, radius);
    QPainterPath unused;
    QVERIFY(!plain::subtractDisc(outline, radius, &unused));
    const QList<QPolygonF> polygons = outline.toSubpathPolygons();
    if (polygons.size() == 1 && outline.elementCount() == polygons.first().size()) {
        // The same outline as a polygon is no fan either.
        QVERIFY(!FanOutline::subtractDisc(polygons.first(), radius, &unused));
    }
    QPainterPath cut;
    cut.addRect(0, 0, 1, 1);
    const QPainterPath before = cut;
    QVERIFY(!FanOutline::subtractDisc(outline, radius, &cut));
    QCOMPARE(cut, before);
}

void TestFanOutline::regionOutlineIsItsPathLessTheDisc_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stepsFactor");
    QTest::addColumn<double>("minRange");

    QTest::newRow("protection") << int(RegionType::ProtectionRegion) << 1 << 300.0;
    QTest::newRow("protection, every second step")
        << int(RegionType::ProtectionRegion) << 2 << 300.0;
    QTest::newRow("protection, disc across the corners")
        << int(RegionType::ProtectionRegion) << 1 << 1900.0;
    QTest::newRow("warning") << int(RegionType::WarningRegion) << 1 << 300.0;
    QTest::newRow("reference band") << int(RegionType::ReferenceRegion) << 1 << 300.0;
}

void TestFanOutline::regionOutlineIsItsPathLessTheDisc()
{
    QFETCH(int, type);
    QFETCH(int, stepsFactor);
    QFETCH(double, minRange);

    RegionFactory factory;
    std::unique_ptr<RegionObject> region(factory.createRegion(1, RegionType::RegionTypeEnum(type)));
    region->setMaxRange(5000);
    region->setStepsFactor(stepsFactor);
    for (const QPointF &vertex : {polar(1500, 125), polar(2300, 60), polar(1900, 10),
                                  polar(1500, -40), polar(2300, -95), polar(1500, -125)})
        region->addPoint(vertex);
    const QPainterPath whole = region->path();
    QVERIFY(!whole.isEmpty());
    region->setMinRange(minRange);

    QPainterPath expected;
    if (!FanOutline::subtractDisc(whole, minRange, &expected))
        expected = whole.subtracted(region->minRangePath());
    QCOMPARE(region->path(), expected);
}

ZW_TEST_MAIN(TestFanOutline)
#include "tst_fanoutline.moc"
