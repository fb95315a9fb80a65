/*
 * Checks the plot's graphics items in two ways: by painting an item into a transparent image and
 * reading single pixels, and by sending mouse and key events through a scene and counting the
 * signals that come back. The group tests compare child pointers across calls to show that items
 * are reused and not rebuilt. Hatch spacing is measured by two helpers that work in sequence, one
 * finding where the lines start in a pixel column and the other reducing those rows to one
 * distance. A delegate that logs proposed positions stands between the mouse and the draggable
 * point.
 */
#include "qgraphicslinegroup.h"
#include "qgraphicsmovableitem.h"
#include "qgraphicsmovableitemdelegate.h"
#include "qgraphicspointgroup.h"
#include "qgraphicspointiem.h"
#include "qgraphicsselectablepathitem.h"
#include "testprogram.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

// One call to the delegate, without its modifier keys. It is filled by a braced list, so the order
// of the members matters.
struct Proposal
{
    int id;
    QPointF proposed;
    bool dragging;
};

// Records every position proposed to it and accepts it unchanged.
class RecordingDelegate : public QGraphicsMovableItemDelegate
{
public:
    // Returning the base class result keeps the delegate neutral: the drag test relies on the item
    // ending exactly where the last proposal put it.
    QPointF acceptedPosition(int id, QPointF proposed, bool dragging, bool shift, bool control,
                             bool alt) override
    {
        proposals.append({id, proposed, dragging});
        return QGraphicsMovableItemDelegate::acceptedPosition(id, proposed, dragging, shift,
                                                              control, alt);
    }
    QVector<Proposal> proposals;
};

// The offset moves x alone, so a second call with another offset changes every position. Three
// points with offset 3.5 are (103.5, 0), (203.5, 10) and (303.5, 20).
QVector<QPointF> pointsOnARay(int count, double offset = 0)
{
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(100 * (i + 1) + offset, 10 * i));
    return points;
}

// The position is in the target's own coordinates. "button" is the one that caused the event and
// "held" the state after it: a move has no causing button, and a release no longer lists the
// released one. Delivery is synchronous, so results can be checked on return.
void sendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The event goes to the scene, which hands key presses to its focus item; without a focus item
// nothing receives it.
void sendKey(QGraphicsScene *scene, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &event);
}

// The rows of one pixel column whose alpha is the given value, as the first
// row of each unbroken run.
QVector<int> runStarts(const QImage &image, int column, int alpha)
{
    QVector<int> starts;
    bool inside = false;
    for (int row = 0; row < image.height(); ++row) {
        const bool match = qAlpha(image.pixel(column, row)) == alpha;
        // A row counts just when the row above did not match. Alphas 0, 255, 255, 0, 255 searched
        // for 255 give rows 1 and 4.
        if (match && !inside)
            starts.append(row);
        inside = match;
    }
    return starts;
}

// The distances between consecutive run starts, all of which must agree.
// The first run may be cut by the edge of the shape and is left out.
int regularSpacing(const QVector<int> &starts)
{
    // With the first start left out, four starts leave two distances, the fewest that can be
    // compared. Starts 2, 8, 16, 24 give 8; with 25 as the last one the result is -1.
    if (starts.size() < 4)
        return -1;
    const int spacing = starts.at(2) - starts.at(1);
    for (int i = 3; i < starts.size(); ++i) {
        if (starts.at(i) - starts.at(i - 1) != spacing)
            return -1;
    }
    return spacing;
}

QImage transparentImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the tests read alpha 0 as "not painted".
    image.fill(Qt::transparent);
    return image;
}

} // namespace

class TestGraphicsItems : public QObject
{
    Q_OBJECT

private slots:
    void pointItemIsAFixedSizeDisc()
    {
        QGraphicsPointIem dot;
        QCOMPARE(dot.boundingRect(), QRectF(-2, -2, 4, 4));
        QCOMPARE(dot.color(), QColor(0, 138, 255));

        // The same four-pixel disc at two zoom levels.
        for (const double zoom : {1.0, 25.0}) {
            QImage image = transparentImage(20);
            QPainter painter(&image);
            // Translating before scaling keeps the dot's centre on pixel (10, 10) at both zooms. A
            // disc that grew with the zoom would be 100 pixels wide at 25 and cover the pixels
            // tested 5 away from the centre.
            painter.translate(10, 10);
            painter.scale(zoom, zoom);
            QStyleOptionGraphicsItem option;
            dot.paint(&painter, &option);
            // The painter must have finished before the image is read.
            painter.end();
            QCOMPARE(image.pixelColor(10, 10), QColor(0, 138, 255));
            QCOMPARE(qAlpha(image.pixel(10, 5)), 0);
            QCOMPARE(qAlpha(image.pixel(15, 10)), 0);
        }
    }

    void pointGroupReusesItsDots()
    {
        QGraphicsPointGroup group;
        group.setPoints(pointsOnARay(8));
        QCOMPARE(group.childItems().size(), 8);
        const QList<QGraphicsItem *> first = group.childItems();

        const QVector<QPointF> five = pointsOnARay(5, 3.5);
        // Fewer points than dots: the first five dots move to the new places and the other three
        // are hidden, not deleted.
        group.setPoints(five);
        QCOMPARE(group.childItems(), first);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(first.at(i)->isVisible(), i < 5);
            if (i < 5)
                QCOMPARE(first.at(i)->pos(), five.at(i));
        }

        group.setPoints({});
        for (QGraphicsItem *dot : first)
            QVERIFY(!dot->isVisible());

        // Growing again reuses the eight existing dots in their old order and adds two behind
        // them.
        group.setPoints(pointsOnARay(10));
        const QList<QGraphicsItem *> grown = group.childItems();
        QCOMPARE(grown.size(), 10);
        QCOMPARE(grown.mid(0, 8), first);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(grown.at(i)->isVisible());
            QCOMPARE(grown.at(i)->pos(), pointsOnARay(10).at(i));
        }
    }

    void pointGroupRecoloursEveryDot()
    {
        QGraphicsPointGroup group;
        group.setPoints(pointsOnARay(4));
        // Leaves two of the four dots hidden, so the colour change below must reach hidden dots as
        // well. The later growth to six checks that newly made dots take the group's colour too.
        group.setPoints(pointsOnARay(2));
        group.setColor(Qt::magenta);
        for (QGraphicsItem *child : group.childItems())
            QCOMPARE(static_cast<QGraphicsPointIem *>(child)->color(), QColor(Qt::magenta));
        group.setPoints(pointsOnARay(6));
        for (QGraphicsItem *child : group.childItems())
            QCOMPARE(static_cast<QGraphicsPointIem *>(child)->color(), QColor(Qt::magenta));
    }

    // Lines differ from dots here: a colour change affects lines made later, while existing ones
    // keep the pen they were created with.
    void lineGroupReusesItsLinesAndKeepsTheirPens()
    {
        QGraphicsLineGroup group;
        QCOMPARE(group.color(), QColor(Qt::green));
        group.setPoints(pointsOnARay(8));
        group.setColor(Qt::red);

        const QVector<QPointF> five = pointsOnARay(5, 7);
        group.setPoints(five);
        const QList<QGraphicsItem *> lines = group.childItems();
        QCOMPARE(lines.size(), 8);
        int visible = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const auto *line = static_cast<QGraphicsLineItem *>(lines.at(i));
            QCOMPARE(line->pen().color(), QColor(Qt::green));
            // A cosmetic pen keeps its width on screen at any zoom.
            QVERIFY(line->pen().isCosmetic());
            if (line->isVisible()) {
                ++visible;
                // Each line runs from the origin to its point. The lines in use are the first
                // ones, so index i fits both lists.
                QCOMPARE(line->line(), QLineF(QPointF(0, 0), five.at(i)));
            }
        }
        QCOMPARE(visible, 5);

        group.setPoints({});
        for (QGraphicsItem *line : group.childItems())
            QVERIFY(!line->isVisible());

        group.setPoints(pointsOnARay(9));
        const QList<QGraphicsItem *> grown = group.childItems();
        QCOMPARE(grown.size(), 9);
        QCOMPARE(static_cast<QGraphicsLineItem *>(grown.at(0))->pen().color(), QColor(Qt::green));
        // Index 8 is the one line created after the change to red; the eight before it were made
        // while the group was green.
        QCOMPARE(static_cast<QGraphicsLineItem *>(grown.at(8))->pen().color(), QColor(Qt::red));
    }

    void controlPointMovesThroughItsDelegate()
    {
        QGraphicsScene scene(0, 0, 100, 100);
        QGraphicsView view(&scene);
        // Without scroll bars, and with 100 scene units taking 400 of about 450 pixels, the whole
        // scene fits and nothing scrolls during the drag. One scene unit is 4 pixels.
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.scale(4, 4);
        view.resize(450, 450);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        RecordingDelegate delegate;
        auto *item = new QGraphicsMovableItem(QRectF(-2, -2, 4, 4));
        scene.addItem(item);
        item->setId(7);
        // The delegate is a local object and remains owned by the test, while the item belongs to
        // the scene since addItem().
        item->setDelegate(&delegate);
        {
            // Owners place their points this way, bypassing the delegate.
            const QSignalBlocker blocker(item);
            item->setPos(20.3, 30.6);
        }
        QCOMPARE(item->pos(), QPointF(20.3, 30.6));
        QVERIFY(delegate.proposals.isEmpty());

        QSignalSpy selected(item, &QGraphicsMovableItem::selected);
        QSignalSpy placed(item, &QGraphicsMovableItem::placed);
        QWidget *viewport = view.viewport();
        // Whole pixels cannot hit the item's position exactly, so the press lands slightly beside
        // it. The expected values below therefore start from the pressed pixel mapped back to the
        // scene.
        const QPoint press = view.mapFromScene(item->pos());
        const QPoint moves[] = {press + QPoint(3, 5), press + QPoint(7, 10)};
        sendMouse(viewport, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        for (const QPoint &to : moves)
            sendMouse(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        // Released where the last move ended; the log must hold the two moves and nothing for the
        // release.
        sendMouse(viewport, QEvent::MouseButtonRelease, moves[1], Qt::LeftButton, Qt::NoButton);

        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 7);
        QCOMPARE(placed.count(), 1);
        QCOMPARE(placed.at(0).at(0).toInt(), 7);
        QCOMPARE(delegate.proposals.size(), 2);
        const QPointF grabbed = view.mapToScene(press);
        for (int i = 0; i < 2; ++i) {
            // The drag keeps the grab offset and rounds the result to whole units. The first move,
            // (3, 5) pixels, is (0.75, 1.25) units, so (21.05, 31.85) becomes (21, 32); the second
            // gives (22.05, 33.1) and so (22, 33).
            const QPointF unrounded = QPointF(20.3, 30.6) + view.mapToScene(moves[i]) - grabbed;
            QCOMPARE(delegate.proposals.at(i).id, 7);
            QCOMPARE(delegate.proposals.at(i).proposed, QPointF(unrounded.toPoint()));
            // The first proposal after a press is not yet marked as dragging; the following one
            // is.
            QCOMPARE(delegate.proposals.at(i).dragging, i > 0);
        }
        QCOMPARE(item->pos(), delegate.proposals.last().proposed);

        // The right button selects but does not place.
        const QPoint now = view.mapFromScene(item->pos());
        sendMouse(viewport, QEvent::MouseButtonPress, now, Qt::RightButton, Qt::RightButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, now, Qt::RightButton, Qt::NoButton);
        QCOMPARE(selected.count(), 2);
        QCOMPARE(placed.count(), 1);
    }

    void controlPointKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("delete") << int(Qt::Key_Delete) << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << true;
        QTest::newRow("minus") << int(Qt::Key_Minus) << true;
        QTest::newRow("plus") << int(Qt::Key_Plus) << false;
        QTest::newRow("letter") << int(Qt::Key_D) << false;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false;
    }

    void controlPointKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, deletes);
        QGraphicsScene scene;
        // No view shows this scene, so the activation a window would bring is sent by hand to let
        // the item hold the active focus.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&scene, &activate);
        auto *item = new QGraphicsMovableItem(QRectF(0, 0, 4, 4));
        scene.addItem(item);
        item->setId(3);
        // Qt ignores this for items that are not focusable. The test sets no such flag, so the
        // check below also shows that the item sets it itself.
        item->setFocus();
        QCOMPARE(scene.focusItem(), item);

        QSignalSpy deleted(item, &QGraphicsMovableItem::deleted);
        sendKey(&scene, key);
        QCOMPARE(deleted.count(), deletes ? 1 : 0);
        if (deletes)
            QCOMPARE(deleted.at(0).at(0).toInt(), 3);
        // The item merely announces the wish to be deleted, with its id; it stays in the scene
        // until a listener removes it.
        QCOMPARE(scene.items().size(), 1);
    }

    void controlPointFillFollowsSelection()
    {
        QGraphicsScene scene;
        auto *item = new QGraphicsMovableItem(QRectF(0, 0, 10, 10));
        scene.addItem(item);
        item->setNormalColor(Qt::blue);
        item->setSelectedColor(Qt::yellow);
        for (const bool selected : {false, true}) {
            item->setSelected(selected);
            QImage image = transparentImage(30);
            QPainter painter(&image);
            // The 10 by 10 item now covers pixels 5 to 15, so (10, 10) is its middle and (5, 10)
            // lies on its left edge, where the black outline runs.
            painter.translate(5, 5);
            // The option keeps its default state, so the fill colour has to come from the item's
            // own selection and not from the style flags.
            QStyleOptionGraphicsItem option;
            item->paint(&painter, &option);
            painter.end();
            QCOMPARE(image.pixelColor(10, 10), QColor(selected ? Qt::yellow : Qt::blue));
            QCOMPARE(image.pixelColor(5, 10), QColor(Qt::black));
        }
    }

    void outlineHatchKeepsItsScreenSpacing_data()
    {
        QTest::addColumn<QTransform>("world");
        // Puts the origin in the middle of the 200 pixel image. Qt applies the calls chained after
        // it to points first: rotation, then scale, then this shift.
        const QTransform canvas = QTransform().translate(100, 100);
        QTest::newRow("canvas, scale 1") << QTransform(canvas).scale(1, -1).rotate(90);
        QTest::newRow("canvas, scale 5") << QTransform(canvas).scale(5, -5).rotate(90);
        QTest::newRow("zoomed out, turned 30") << QTransform(canvas).scale(0.25, -0.25).rotate(120);
        QTest::newRow("flipped") << QTransform(canvas).scale(2, 2).rotate(90);
    }

    void outlineHatchKeepsItsScreenSpacing()
    {
        QFETCH(QTransform, world);
        const QColor red(255, 0, 0, 255);

        // The pattern's own spacing, painted without any transform.
        QImage plain = transparentImage(200);
        {
            QPainter painter(&plain);
            painter.fillRect(plain.rect(), QBrush(red, Qt::HorPattern));
        }
        // The native spacing is measured and not written down as a number, so the test follows
        // whatever Qt draws for the pattern.
        const int native = regularSpacing(runStarts(plain, 100, 255));
        QVERIFY(native > 0);

        QGraphicsSelectablePathItem outline;
        QPainterPath path;
        const QRectF device(10, 10, 180, 180);
        // Mapping the device square back through the inverse gives a path that covers the same
        // pixels under each transform, so one column can be read in every row of the data.
        path.addPolygon(world.inverted().map(QPolygonF(device)));
        path.closeSubpath();
        outline.setPath(path);
        // An outline stroke would add opaque rows at the edges, and these would be counted as
        // hatch lines.
        outline.setPen(Qt::NoPen);
        outline.setBrush(QBrush(red, Qt::HorPattern));

        QImage image = transparentImage(200);
        QPainter painter(&image);
        painter.setWorldTransform(world);
        QStyleOptionGraphicsItem option;
        outline.paint(&painter, &option);
        painter.end();

        const QImage plainImage = image.convertToFormat(QImage::Format_ARGB32);
        // The hatch lines are opaque and the fill is not, so alpha 255 picks out the lines alone.
        const QVector<int> hatch = runStarts(plainImage, 100, 255);
        QCOMPARE(regularSpacing(hatch), 3 * native);
        // darker(150) divides the brightness by 1.5, taking red from 255 to 170. The second line
        // is read because the first may be cut by the edge.
        QCOMPARE(plainImage.pixelColor(100, hatch.at(1)).rgb(), red.darker(150).rgb());
        // Between two hatch lines lies the translucent fill.
        const QColor fill = plainImage.pixelColor(100, hatch.at(1) - 1);
        QCOMPARE(fill.alpha(), 100);
        // Red has a small margin because storing colours multiplied by alpha 100 can lose a little
        // in rounding.
        QVERIFY(fill.red() >= 250 && fill.green() == 0 && fill.blue() == 0);
    }

    void solidOutlineIsFilledOnce()
    {
        QGraphicsSelectablePathItem outline;
        QPainterPath path;
        path.addRect(5, 5, 30, 30);
        outline.setPath(path);
        outline.setPen(Qt::NoPen);
        outline.setBrush(QColor(0, 0, 255, 128));
        QImage image = transparentImage(40);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        outline.paint(&painter, &option);
        painter.end();
        // Painting the half-transparent fill twice would give an alpha of about 192 here.
        QCOMPARE(qAlpha(image.pixel(20, 20)), 128);
    }

    void outlineReportsAClick()
    {
        QGraphicsScene scene(0, 0, 100, 100);
        QGraphicsView view(&scene);
        view.resize(200, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *outline = new QGraphicsSelectablePathItem;
        QPainterPath path;
        path.addRect(20, 20, 40, 40);
        outline->setPath(path);
        // QGraphicsItem's own press handler ignores items that are neither selectable nor movable,
        // and an ignored press brings no release.
        outline->setFlag(QGraphicsItem::ItemIsSelectable);
        scene.addItem(outline);
        QSignalSpy clicked(outline, &QGraphicsSelectablePathItem::clicked);

        const QPoint inside = view.mapFromScene(40, 40);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, inside);
        QCOMPARE(clicked.count(), 1);
        // This point lies inside the scene but outside the path, which ends at 60, so the count
        // must stay as it was.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(90, 90));
        QCOMPARE(clicked.count(), 1);
    }
};

ZW_TEST_MAIN(TestGraphicsItems)
#include "tst_graphicsitems.moc"
