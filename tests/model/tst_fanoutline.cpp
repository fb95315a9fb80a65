// Fan outlines less the disc of a minimum range: the cut agrees with Qt's
// own path subtraction at every sample point away from the edges, and
// outlines that are no fan are left to that subtraction.
#include "fanoutline.h"

#include <QLineF>
#include <QPolygonF>
#include <QTest>

#include <cmath>
#include <functional>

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

// Distance of p from the nearest edge of the outline or the circle.
double nearEdge(const QPainterPath &outline, double radius, const QPointF &p)
{
    double nearest = std::abs(std::hypot(p.x(), p.y()) - radius);
    for (int i = 1; i < outline.elementCount(); ++i) {
        const QPointF a(outline.elementAt(i - 1).x, outline.elementAt(i - 1).y);
        const QPointF b(outline.elementAt(i).x, outline.elementAt(i).y);
        const QPointF d = b - a;
        const double length = QPointF::dotProduct(d, d);
        const double t
            = length > 0 ? qBound(0.0, QPointF::dotProduct(p - a, d) / length, 1.0) : 0.0;
        const QPointF q = a + d * t;
        nearest = qMin(nearest, std::hypot(p.x() - q.x(), p.y() - q.y()));
    }
    return nearest;
}

} // namespace

Q_DECLARE_METATYPE(QPainterPath)

class TestFanOutline : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithSubtraction_data();
    void agreesWithSubtraction();
    void otherOutlinesAreRefused_data();
    void otherOutlinesAreRefused();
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
    int compared = 0;
    for (double x = -2100; x <= 2100; x += 37) {
        for (double y = -2100; y <= 2100; y += 41) {
            const QPointF p(x, y);
            // The flattened circle and Qt's curves differ by a fraction of
            // a millimetre near the edges.
            if (nearEdge(outline, radius, p) < 2)
                continue;
            QVERIFY2(cut.contains(p) == expected.contains(p),
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            ++compared;
        }
    }
    QVERIFY(compared > 5000);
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
}

void TestFanOutline::otherOutlinesAreRefused()
{
    QFETCH(QPainterPath, outline);
    QFETCH(double, radius);
    QPainterPath cut;
    cut.addRect(0, 0, 1, 1);
    const QPainterPath before = cut;
    QVERIFY(!FanOutline::subtractDisc(outline, radius, &cut));
    QCOMPARE(cut, before);
}

QTEST_MAIN(TestFanOutline)
#include "tst_fanoutline.moc"
