/*
 * Drives the line, multi-line, circle and square drawing tools by direct mouse calls, with no
 * scene or view, and checks their shape signal, onDrawingReady and the rubber band shown
 * meanwhile. makeTool builds the tool, ShapeRecorder collects what it emits and rubberBandEmpty
 * reads its band. Line, circle and square finish when the button of one drag is released; the
 * multi-line tool takes a vertex per click and goes on until it is ended. Each test builds its own
 * tool, so none depends on another's drawing.
 */
#include "drawingobjectcircle.h"
#include "drawingobjectline.h"
#include "drawingobjectmultiline.h"
#include "drawingobjectsquare.h"
#include "testprogram.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Lets Qt::MouseButton be a column type in a test table. The macro specialises a Qt template and
// has to stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

using Points = QVector<QPointF>;

// Tables carry these values as int, because the enum is not declared as a metatype; the tests cast
// them back with ToolKind(kind).
enum ToolKind { LineTool, MultiLineTool, CircleTool, SquareTool };

std::unique_ptr<DrawingObject> makeTool(ToolKind kind)
{
    switch (kind) {
    case LineTool:
        return std::make_unique<DrawingObjectLine>();
    case MultiLineTool:
        return std::make_unique<DrawingObjectMultiLine>();
    case CircleTool:
        return std::make_unique<DrawingObjectCircle>();
    case SquareTool:
        // The square is built after the switch so that every path returns a tool. A new kind added
        // without its own case would also come out as a square.
        break;
    }
    return std::make_unique<DrawingObjectSquare>();
}

// What a tool's own shape signal carried, flattened to a list of points.
class ShapeRecorder
{
public:
    // The lambdas hold this recorder's address and the connections have no context object, so they
    // last as long as the tool. A recorder must not be moved, copied in its place or destroyed
    // while its tool can still emit.
    explicit ShapeRecorder(DrawingObject *tool)
    {
        // qobject_cast gives null for a tool of another class, so only the matching shape signal
        // is connected.
        if (auto *line = qobject_cast<DrawingObjectLine *>(tool))
            QObject::connect(line, &DrawingObjectLine::onLineDrawn, [this](QPointF a, QPointF b) {
                shapes.append({a, b});
            });
        if (auto *multi = qobject_cast<DrawingObjectMultiLine *>(tool))
            QObject::connect(multi, &DrawingObjectMultiLine::onLineDrawn,
                             [this](QPointF a, QPointF b) {
                                 shapes.append({a, b});
                             });
        if (auto *circle = qobject_cast<DrawingObjectCircle *>(tool))
            QObject::connect(circle, &DrawingObjectCircle::onCircleDrawn,
                             [this](QPointF a, QPointF b) {
                                 shapes.append({a, b});
                             });
        if (auto *square = qobject_cast<DrawingObjectSquare *>(tool))
            QObject::connect(square, &DrawingObjectSquare::onSquareDrawn,
                             [this](const Points &points) { shapes.append(points); });
        // This signal is connected through the base class and so is recorded for every kind of
        // tool.
        QObject::connect(tool, &DrawingObject::onDrawingReady, [this](QPointF a, QPointF b) {
            ready.append({a, b});
        });
    }

    // One entry per shape signal: two points for a line, a chain segment or a circle, and five for
    // a square, whose first corner is repeated at the end.
    QVector<Points> shapes;
    // One entry per onDrawingReady: the press and release points of a finished drag, or two zero
    // points when a drawing is cancelled or a chain ends.
    QVector<Points> ready;
};

// Whether a rubber band shows anything.
bool rubberBandEmpty(QGraphicsItem *item)
{
    // Empty means reset to the default geometry, not just without length: a line from (10, 10) to
    // (10, 10) still counts as shown.
    if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item))
        return line->line() == QLineF();
    if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
        return ellipse->rect() == QRectF();
    if (auto *rect = qgraphicsitem_cast<QGraphicsRectItem *>(item))
        return rect->rect() == QRectF();
    // A null item or one of another type counts as not empty, so a check that expects an empty
    // band fails on it.
    return false;
}

const Points Zeros{QPointF(0, 0), QPointF(0, 0)};

} // namespace

class TestDrawingTools : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test, so the button type is registered by the
    // time a table uses it.
    void initTestCase() { qRegisterMetaType<Qt::MouseButton>(); }

    // One press, a move and a release of the left button.
    void dragEmitsTheShape_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<Points>("shape");
        QTest::addColumn<bool>("ready");

        const QPointF a(100, 50);
        const QPointF b(20, 80);
        QTest::newRow("line") << int(LineTool) << a << b << Points{a, b} << true;
        // A click without movement still counts as a finished shape, here a line of no length.
        QTest::newRow("line, click") << int(LineTool) << a << a << Points{a, a} << true;
        QTest::newRow("circle") << int(CircleTool) << a << b << Points{a, b} << true;
        QTest::newRow("circle, click") << int(CircleTool) << a << a << Points{a, a} << true;
        // The corners do not depend on the direction of the drag. They start at the smallest x and
        // y, go along x first and close the loop: (100, 50) to (20, 80) starts at (20, 50) and
        // passes (100, 50), (100, 80) and (20, 80).
        QTest::newRow("square") << int(SquareTool) << a << b
                                << Points{QPointF(20, 50), QPointF(100, 50), QPointF(100, 80),
                                          QPointF(20, 80), QPointF(20, 50)}
                                << true;
        QTest::newRow("square, click")
            << int(SquareTool) << a << a << Points{a, a, a, a, a} << true;
        QTest::newRow("square, other diagonal")
            << int(SquareTool) << QPointF(-5, 30) << QPointF(15, -10)
            << Points{QPointF(-5, -10), QPointF(15, -10), QPointF(15, 30), QPointF(-5, 30),
                      QPointF(-5, -10)}
            << true;
    }

    void dragEmitsTheShape()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(Points, shape);
        QFETCH(bool, ready);
        const auto tool = makeTool(ToolKind(kind));
        ShapeRecorder recorder(tool.get());

        tool->mousePressed(from, Qt::LeftButton);
        QVERIFY(tool->isStarted());
        // Qt reports no button for a move event, so the tool has to go by its own started state
        // and not by the button passed here.
        tool->mouseMoved(to, Qt::NoButton);
        // A click gives the band no extent, so only a real drag is checked for a visible one.
        if (from != to)
            QVERIFY(!rubberBandEmpty(tool->rubberBandItem()));
        tool->mouseReleased(to, Qt::LeftButton);

        // Comparing the whole list also proves that the shape was emitted exactly once.
        QCOMPARE(recorder.shapes, QVector<Points>{shape});
        QCOMPARE(recorder.ready.size(), ready ? 1 : 0);
        // These are the mouse points as they came, even for the square, whose shape has its
        // corners reordered.
        QCOMPARE(recorder.ready.value(0), (Points{from, to}));
        QVERIFY(rubberBandEmpty(tool->rubberBandItem()));
        QVERIFY(!tool->isStarted());
    }

    void rubberBandFollowsTheMouse_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRectF>("band");
        QTest::newRow("line") << int(LineTool) << QPointF(1, 2) << QPointF(7, -6)
                              << QRectF(1, -6, 6, 8);
        // The press point is the centre and the mouse lies on the circle: the offset (3, 4) gives
        // radius 5, so the rectangle starts at (5, 5) and is 10 wide and high.
        QTest::newRow("circle") << int(CircleTool) << QPointF(10, 10) << QPointF(13, 14)
                                << QRectF(5, 5, 10, 10);
        QTest::newRow("square") << int(SquareTool) << QPointF(100, 50) << QPointF(20, 80)
                                << QRectF(20, 50, 80, 30);
    }

    void rubberBandFollowsTheMouse()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QRectF, band);
        const auto tool = makeTool(ToolKind(kind));
        // Fetched before the press and read after the move, so the tool must keep one band item
        // and change its geometry, not replace it.
        QGraphicsItem *item = tool->rubberBandItem();
        tool->mousePressed(from, Qt::LeftButton);
        tool->mouseMoved(to, Qt::LeftButton);
        // The band's own geometry: a line's end points or the shape's rectangle.
        QRectF shown;
        if (auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(item)) {
            QCOMPARE(line->line(), QLineF(from, to));
            // The line runs up from y 2 to y -6, which gives a height of -8. Normalising turns
            // that into the rectangle at (1, -6), 6 wide and 8 high.
            shown = QRectF(line->line().p1(), line->line().p2()).normalized();
        } else if (auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item)) {
            shown = ellipse->rect();
        } else {
            shown = qgraphicsitem_cast<QGraphicsRectItem *>(item)->rect();
        }
        QCOMPARE(shown, band);
        // The tool leaves its band without a parent item, so placing it in a scene is up to the
        // tool's user.
        QCOMPARE(item->parentItem(), nullptr);
    }

    void onlyTheLeftButtonStartsAShape_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("line, right") << int(LineTool) << Qt::RightButton;
        QTest::newRow("line, middle") << int(LineTool) << Qt::MiddleButton;
        QTest::newRow("circle, right") << int(CircleTool) << Qt::RightButton;
        QTest::newRow("square, right") << int(SquareTool) << Qt::RightButton;
        QTest::newRow("multi-line, middle") << int(MultiLineTool) << Qt::MiddleButton;
    }

    void onlyTheLeftButtonStartsAShape()
    {
        QFETCH(int, kind);
        QFETCH(Qt::MouseButton, button);
        const auto tool = makeTool(ToolKind(kind));
        ShapeRecorder recorder(tool.get());
        tool->mousePressed(QPointF(5, 5), button);
        QVERIFY(!tool->isStarted());
        tool->mouseMoved(QPointF(50, 50), Qt::NoButton);
        // A move must not bring up a band when no accepted press came before it.
        QVERIFY(rubberBandEmpty(tool->rubberBandItem()));
        tool->mouseReleased(QPointF(50, 50), button);
        // A release without a press emits nothing either.
        tool->mouseReleased(QPointF(60, 60), Qt::LeftButton);
        QVERIFY(recorder.shapes.isEmpty());
        QVERIFY(recorder.ready.isEmpty());
    }

    void cancelEmitsAnEmptyShape_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("line") << int(LineTool);
        QTest::newRow("multi-line") << int(MultiLineTool);
        QTest::newRow("circle") << int(CircleTool);
        QTest::newRow("square") << int(SquareTool);
    }

    void cancelEmitsAnEmptyShape()
    {
        QFETCH(int, kind);
        const auto tool = makeTool(ToolKind(kind));
        ShapeRecorder recorder(tool.get());
        // The multi-line tool needs a vertex before its band shows.
        tool->mousePressed(QPointF(30, 40), Qt::LeftButton);
        // The first click only sets a vertex. The second press is left unreleased, so the cancel
        // arrives in the middle of a segment.
        if (kind == MultiLineTool) {
            tool->mouseReleased(QPointF(30, 40), Qt::LeftButton);
            tool->mousePressed(QPointF(60, 40), Qt::LeftButton);
        }
        tool->mouseMoved(QPointF(90, 10), Qt::LeftButton);
        QVERIFY(!rubberBandEmpty(tool->rubberBandItem()));

        tool->cancel();
        QVERIFY(rubberBandEmpty(tool->rubberBandItem()));
        QVERIFY(!tool->isStarted());
        QCOMPARE(recorder.ready, QVector<Points>{Zeros});

        // The release that follows the cancel emits nothing.
        tool->mouseReleased(QPointF(90, 10), Qt::LeftButton);
        // For the multi-line tool this also shows that a segment is emitted on release: the second
        // press alone added none.
        QVERIFY(recorder.shapes.isEmpty());
        QCOMPARE(recorder.ready.size(), 1);
    }

    void multiLineChainsSegments()
    {
        DrawingObjectMultiLine tool;
        ShapeRecorder recorder(&tool);
        // The static_cast relies on the multi-line band being a line item, as rubberBandItem
        // returns only the base type.
        auto *band = static_cast<QGraphicsLineItem *>(tool.rubberBandItem());
        const auto click = [&tool](QPointF at) {
            tool.mousePressed(at, Qt::LeftButton);
            tool.mouseReleased(at, Qt::LeftButton);
        };

        // The first click has no earlier vertex to join, so it emits nothing and puts a band of no
        // length at the vertex.
        click(QPointF(10, 10));
        QVERIFY(recorder.shapes.isEmpty());
        QCOMPARE(band->line(), QLineF(QPointF(10, 10), QPointF(10, 10)));
        // With no button held the band still stretches to the cursor.
        tool.mouseMoved(QPointF(15, 12), Qt::NoButton);
        QCOMPARE(band->line(), QLineF(QPointF(10, 10), QPointF(15, 12)));
        click(QPointF(20, 10));
        click(QPointF(20, 30));
        // The end of each segment is the start of the next, so three clicks give two segments.
        QCOMPARE(recorder.shapes, (QVector<Points>{{QPointF(10, 10), QPointF(20, 10)},
                                                   {QPointF(20, 10), QPointF(20, 30)}}));
        // Unlike the other tools, this one does not report ready for each shape, only when the
        // chain ends.
        QVERIFY(recorder.ready.isEmpty());

        // The right button ends the chain; the next click starts a new one.
        tool.mousePressed(QPointF(25, 30), Qt::RightButton);
        QVERIFY(rubberBandEmpty(band));
        QCOMPARE(recorder.ready, QVector<Points>{Zeros});
        tool.mouseMoved(QPointF(40, 40), Qt::NoButton);
        QVERIFY(rubberBandEmpty(band));
        click(QPointF(40, 40));
        // Had the old chain survived, this click would have added a segment from (20, 30) to (40,
        // 40). It only sets the first vertex of the new chain.
        QCOMPARE(recorder.shapes.size(), 2);
        click(QPointF(50, 40));
        QCOMPARE(recorder.shapes.last(), (Points{QPointF(40, 40), QPointF(50, 40)}));
    }

    void multiLineDoubleClickEndsAfterItsSegment()
    {
        DrawingObjectMultiLine tool;
        ShapeRecorder recorder(&tool);
        tool.mousePressed(QPointF(1, 1), Qt::LeftButton);
        tool.mouseReleased(QPointF(1, 1), Qt::LeftButton);
        // A double-click arrives as press, release, double-click, release.
        tool.mousePressed(QPointF(5, 1), Qt::LeftButton);
        tool.mouseReleased(QPointF(5, 1), Qt::LeftButton);
        tool.mouseDoubleClicked(QPointF(5, 1), Qt::LeftButton);
        tool.mouseReleased(QPointF(5, 1), Qt::LeftButton);
        // The release at (5, 1) made the only segment. The double-click and its trailing release
        // must not add one from (5, 1) to itself, nor report ready twice.
        QCOMPARE(recorder.shapes, (QVector<Points>{{QPointF(1, 1), QPointF(5, 1)}}));
        QCOMPARE(recorder.ready, QVector<Points>{Zeros});
        QVERIFY(rubberBandEmpty(tool.rubberBandItem()));
    }

    // A last vertex at the origin, with both coordinates within the tolerance, is taken as no
    // vertex at all. The click at (8, 8) then begins a chain instead of closing a segment, so
    // tests of chaining need vertices away from the origin.
    void multiLineVertexAtTheOriginStartsANewChain_data()
    {
        QTest::addColumn<QPointF>("vertex");
        QTest::addColumn<bool>("segment");
        QTest::newRow("origin") << QPointF(0, 0) << false;
        QTest::newRow("below tolerance") << QPointF(1e-13, -1e-13) << false;
        QTest::newRow("above tolerance") << QPointF(0, 1e-11) << true;
    }

    void multiLineVertexAtTheOriginStartsANewChain()
    {
        QFETCH(QPointF, vertex);
        QFETCH(bool, segment);
        DrawingObjectMultiLine tool;
        ShapeRecorder recorder(&tool);
        tool.mousePressed(vertex, Qt::LeftButton);
        tool.mouseReleased(vertex, Qt::LeftButton);
        tool.mousePressed(QPointF(8, 8), Qt::LeftButton);
        tool.mouseReleased(QPointF(8, 8), Qt::LeftButton);
        QCOMPARE(recorder.shapes.size(), segment ? 1 : 0);
    }

    void escapeWhileDraggingACircle()
    {
        DrawingObjectCircle tool;
        ShapeRecorder recorder(&tool);
        tool.mousePressed(QPointF(100, 100), Qt::LeftButton);
        tool.mouseMoved(QPointF(130, 140), Qt::LeftButton);
        // The offset (30, 40) gives radius 50 around (100, 100), so the rectangle runs from 50 to
        // 150 both ways.
        QCOMPARE(static_cast<QGraphicsEllipseItem *>(tool.rubberBandItem())->rect(),
                 QRectF(50, 50, 100, 100));
        tool.cancel();
        QVERIFY(rubberBandEmpty(tool.rubberBandItem()));
        // The button is still held after the cancel, so further moves arrive and must not revive
        // the band.
        tool.mouseMoved(QPointF(150, 150), Qt::LeftButton);
        QVERIFY(rubberBandEmpty(tool.rubberBandItem()));
        tool.mouseReleased(QPointF(150, 150), Qt::LeftButton);
        QVERIFY(recorder.shapes.isEmpty());
        QCOMPARE(recorder.ready, QVector<Points>{Zeros});
    }

    void enablingEmitsOnEveryCall()
    {
        DrawingObjectLine tool;
        QVERIFY(!tool.isEnabled());
        // Set up before the first change so that the spy sees every emission.
        QSignalSpy changed(&tool, &DrawingObject::onEnabledChanged);
        tool.setEnabled(true);
        tool.setEnabled(true);
        // Writing by name checks that enabled is a declared property whose setter emits. For an
        // undeclared name setProperty would only add a dynamic property and the count would stay
        // at 2.
        tool.setProperty("enabled", false);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        // Setting the same value again still emits, so a listener must accept repeats and not take
        // each signal as a change.
        QCOMPARE(changed.at(1).at(0).toBool(), true);
        QCOMPARE(changed.at(2).at(0).toBool(), false);
        QVERIFY(!tool.isEnabled());
    }

    void disablingKeepsAHalfDrawnShape()
    {
        DrawingObjectLine tool;
        ShapeRecorder recorder(&tool);
        tool.setEnabled(true);
        tool.mousePressed(QPointF(1, 2), Qt::LeftButton);
        tool.mouseMoved(QPointF(3, 4), Qt::LeftButton);
        tool.setEnabled(false);
        // Disabling neither resets the shape nor reports ready. Code that wants the half-drawn
        // line gone has to call cancel as well.
        QVERIFY(tool.isStarted());
        QVERIFY(!rubberBandEmpty(tool.rubberBandItem()));
        QVERIFY(recorder.ready.isEmpty());
    }
};

ZW_TEST_MAIN(TestDrawingTools)
#include "tst_drawingtools.moc"
