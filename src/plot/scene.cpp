/*
 * Paints the canvas background and hands mouse and key input to the registered drawing tools. The
 * setters store a value and go through backgroundChanged(), which raises the revision and asks for
 * a repaint; drawBackground() then lays down the sensor pies, the grid levels, the labels and the
 * axes, and reports the grid through gridUpdated. Input takes the other path: the base class
 * handles an event first, then forEachEnabledTool() passes it on, except for presses on a movable
 * item. Tools are held by QPointer, so one deleted elsewhere turns into a null entry that each
 * walk over m_tools skips.
 */
#include "scene.h"

#include "canvasgrid.h"
#include "drawingobject.h"

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using CanvasGrid::truncated;

// QPainter counts angles in sixteenths of a degree: 360 * 16 = 5760.
constexpr int FullCircle = 5760;
// Labels are sized as this many screen pixels.
constexpr int LabelPixels = 12;

// A pie of the given radius around the origin, as the field is drawn.
void drawFieldPie(QPainter *painter, double radius, double opening, double rotation)
{
    const QRectF square(-radius, -radius, 2 * radius, 2 * radius);
    // A negative span runs clockwise, so the pie is centred on the angle -rotation. With opening
    // 270 and rotation 0 it starts at 135 degrees (2160) and sweeps -4320, ending at -135 degrees.
    painter->drawPie(square, truncated((opening * 0.5 - rotation) * 16), truncated(-opening * 16));
}

// The transform steps reach the text in reverse order: it is mirrored about its own start, then
// turned, then moved to the given point. The painter's old transform is put back, so that the next
// label does not build on this one.
void drawLabel(QPainter *painter, QPointF at, double value, bool upright)
{
    const QTransform previous = painter->worldTransform();
    QTransform label = previous;
    label.translate(at.x(), at.y());
    label.rotate(upright ? 90 : 135);
    label.scale(-1, 1);
    painter->setWorldTransform(label);
    painter->drawText(QPointF(0, 0), CanvasGrid::labelText(value));
    painter->setWorldTransform(previous);
}

} // namespace

Scene::Scene(QObject *parent) : QGraphicsScene(parent) {}

Scene::~Scene()
{
    // The rubber bands are members of their tools: take them out before the
    // base class deletes every item it still holds.
    for (const QPointer<DrawingObject> &tool : qAsConst(m_tools)) {
        // The scene test leaves alone a rubber band that has since been taken out or moved to
        // another scene.
        if (tool && tool->rubberBandItem() && tool->rubberBandItem()->scene() == this)
            removeItem(tool->rubberBandItem());
    }
}

// All five values are stored before the single backgroundChanged(), so a new geometry counts as
// one revision. The area's maximum comes before its minimum, and as both are doubles, swapped
// arguments would still compile.
void Scene::setSensorGeometry(double sensorMaxRange, double areaMaxRange, double areaMinRange,
                              double opening, double rotation)
{
    m_sensorMaxRange = sensorMaxRange;
    m_areaMaxRange = areaMaxRange;
    m_areaMinRange = areaMinRange;
    m_opening = opening;
    m_rotation = rotation;
    backgroundChanged();
}

void Scene::backgroundChanged()
{
    // The revision also grows when a setter is given the value it already had, because none of
    // them compares. Painting does not touch it.
    ++m_backgroundRevision;
    update();
}

void Scene::setOriginLineColor(const QColor &color)
{
    m_originLineColor = color;
    backgroundChanged();
}

void Scene::setGridLineColor(const QColor &color)
{
    m_gridLineColor = color;
    backgroundChanged();
}

void Scene::setSensorFieldColor(const QColor &color)
{
    m_sensorFieldColor = color;
    backgroundChanged();
}

void Scene::setSensorAreaColor(const QColor &color)
{
    m_sensorAreaColor = color;
    backgroundChanged();
}

void Scene::addDrawingObject(DrawingObject *tool)
{
    if (!tool || !tool->rubberBandItem())
        return;
    // Deleted tools leave null entries behind, so a new tool at a reused address is not taken for
    // the old one. The null test above has to come first, as a null tool would match such an
    // entry.
    if (std::find(m_tools.cbegin(), m_tools.cend(), tool) != m_tools.cend())
        return;
    addItem(tool->rubberBandItem());
    m_tools.append(tool);
}

QVector<DrawingObject *> Scene::drawingObjects() const
{
    QVector<DrawingObject *> live;
    for (const QPointer<DrawingObject> &tool : m_tools) {
        if (tool)
            live.append(tool);
    }
    return live;
}

template<typename Call>
void Scene::forEachEnabledTool(Call call) const
{
    // A snapshot: tools registered or gone while the walk runs are skipped.
    const QVector<QPointer<DrawingObject>> tools = m_tools;
    for (const QPointer<DrawingObject> &tool : tools) {
        // Both tests run just before each call, so a tool that an earlier one deleted or disabled
        // during the same event is passed over.
        if (tool && tool->isEnabled())
            call(tool.data());
    }
}

void Scene::cancelDrawing()
{
    forEachEnabledTool([](DrawingObject *tool) { tool->cancel(); });
}

bool Scene::isOverControlPoint(QPointF position) const
{
    const QList<QGraphicsView *> shown = views();
    // itemAt() needs the view's transform to place items that ignore it. Only the first view
    // counts; without a view the identity is used.
    const QTransform transform = shown.isEmpty() ? QTransform() : shown.first()->transform();
    const QGraphicsItem *item = itemAt(position, transform);
    // Just the topmost item is looked at: a movable item covered by a fixed one does not count.
    return item && item->flags().testFlag(QGraphicsItem::ItemIsMovable);
}

void Scene::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        cancelDrawing();
    QGraphicsScene::keyReleaseEvent(event);
}

void Scene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class goes first so that a movable item under the mouse can take the press and be
    // dragged; the tools are then not told, or the same drag would also draw.
    QGraphicsScene::mousePressEvent(event);
    const QPointF position = event->scenePos();
    if (isOverControlPoint(position))
        return;
    const Qt::MouseButton button = event->button();
    forEachEnabledTool([&](DrawingObject *tool) { tool->mousePressed(position, button); });
}

void Scene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
    const QPointF position = event->scenePos();
    // This is the button that caused the event, not those held down. A move has none, so a tool
    // has to remember its press.
    const Qt::MouseButton button = event->button();
    forEachEnabledTool([&](DrawingObject *tool) { tool->mouseMoved(position, button); });
}

void Scene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Releases are passed on without the control point test, so a tool can be told of a release
    // whose press it never saw.
    QGraphicsScene::mouseReleaseEvent(event);
    const QPointF position = event->scenePos();
    const Qt::MouseButton button = event->button();
    forEachEnabledTool([&](DrawingObject *tool) { tool->mouseReleased(position, button); });
}

void Scene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Qt delivers the second press of a double click here and not to mousePressEvent(), so the
    // tools get one call for it, over control points too.
    QGraphicsScene::mouseDoubleClickEvent(event);
    const QPointF position = event->scenePos();
    const Qt::MouseButton button = event->button();
    forEachEnabledTool([&](DrawingObject *tool) { tool->mouseDoubleClicked(position, button); });
}

qreal Scene::labelPointSize(const QRectF &grid) const
{
    const QList<QGraphicsView *> shown = views();
    if (!shown.isEmpty()) {
        const QGraphicsView *view = shown.first();
        // The painter works in scene units, so the font size is the scene length of LabelPixels on
        // screen. At 0.1 pixels per unit, 12 pixels give a size of 120.
        const qreal size
            = QLineF(view->mapToScene(QPoint(0, 0)), view->mapToScene(QPoint(LabelPixels, 0)))
                  .length();
        if (std::isfinite(size) && size > 0)
            return size;
    }
    // Without a usable view the size follows the grid's height: 9000 gives 100. The lower bound of
    // 1 keeps a small grid from asking for a font of size 0.
    return std::max(1, truncated(std::round(grid.height() / 90)));
}

void Scene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(rect, backgroundBrush());

    // The order of the fills matters, as each covers the last: the whole field, the area within
    // it, then the dead zone in the background's own brush, which cuts the centre out of both.
    painter->setBrush(QBrush(m_sensorFieldColor));
    drawFieldPie(painter, m_sensorMaxRange, m_opening, m_rotation);
    painter->setBrush(QBrush(m_sensorAreaColor));
    drawFieldPie(painter, m_areaMaxRange, m_opening, m_rotation);
    painter->setBrush(backgroundBrush());
    painter->drawPie(
        QRectF(-m_areaMinRange, -m_areaMinRange, 2 * m_areaMinRange, 2 * m_areaMinRange), 0,
        FullCircle);

    painter->setBrush(Qt::NoBrush);
    const QRectF scene = sceneRect();
    // Only the widths decide: an exposed part narrower than the scene gets a grid for that part
    // alone, otherwise the grid covers the scene rectangle.
    const QRectF grid = scene.width() > rect.width() ? rect : scene;
    const CanvasGrid::Cells cells = CanvasGrid::cellsFor(std::max(grid.width(), grid.height()));

    QFont font = painter->font();
    font.setPointSizeF(labelPointSize(grid));
    painter->setFont(font);

    // Cosmetic pens keep their width in pixels at any zoom.
    QPen gridPen(m_gridLineColor);
    gridPen.setCosmetic(true);
    QPen originPen(m_originLineColor);
    originPen.setCosmetic(true);

    // Each level is ten times coarser and one pixel thicker, and is drawn over the finer ones. A
    // cell of 100 with three levels gives lines every 100, 1000 and 10000 with widths 1, 2 and 3.
    int spacing = cells.cell;
    for (int level = 0; level < cells.levels; ++level) {
        gridPen.setWidth(level + 1);
        drawGridLevel(painter, grid, spacing, gridPen);
        spacing *= 10;
    }

    painter->setPen(originPen);
    drawLabels(painter, grid, cells.cell);
    painter->drawLine(QLine(truncated(grid.x()), 0, truncated(grid.x() + grid.width()), 0));
    painter->drawLine(QLine(0, truncated(grid.y()), 0, truncated(grid.y() + grid.height())));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(scene);
    painter->restore();

    // The remainders keep the sign of the grid's edge: a left edge at -2350 with cells of 1000
    // gives -350. The signal goes out on every background paint, so a slot that changes the
    // background causes another one.
    emit gridUpdated(grid, cells.cell, truncated(grid.x()) % cells.cell,
                     truncated(grid.y()) % cells.cell);
}

void Scene::drawGridLevel(QPainter *painter, const QRectF &grid, int spacing, const QPen &pen) const
{
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);

    const double halfWidth = sceneRect().width() / 2;
    // Circles depend on the scene's width and not on the part being drawn. The end is excluded:
    // with a half width of 20000 and a spacing of 10000 only the circle at 10000 appears. Circles,
    // vertical and horizontal lines are each tested for density, so one set can be left out alone.
    if (!CanvasGrid::tooDense(0, halfWidth, spacing)) {
        for (qint64 r = spacing; r < halfWidth; r += spacing)
            painter->drawEllipse(QRectF(-r, -r, 2 * r, 2 * r));
    }

    QVector<QLineF> lines;
    lines.reserve(100);
    const double right = grid.x() + grid.width();
    const double bottom = grid.y() + grid.height();
    if (!CanvasGrid::tooDense(grid.x(), right, spacing)) {
        for (qint64 x = CanvasGrid::firstLine(grid.x(), spacing); x < right; x += spacing)
            lines.append(QLineF(x, grid.y(), x, bottom));
    }
    if (!CanvasGrid::tooDense(grid.y(), bottom, spacing)) {
        for (qint64 y = CanvasGrid::firstLine(grid.y(), spacing); y < bottom; y += spacing)
            lines.append(QLineF(grid.x(), y, right, y));
    }
    painter->drawLines(lines);
    painter->restore();
}

void Scene::drawLabels(QPainter *painter, const QRectF &grid, int spacing) const
{
    const double right = grid.x() + grid.width();
    const double bottom = grid.y() + grid.height();
    const qint64 labelRow = truncated(bottom);
    for (const qint64 x : CanvasGrid::labelledLines(grid.x(), right, spacing))
        drawLabel(painter, QPointF(x, labelRow), x, true);
    // The sign is turned for the text: the line at scene y -5000 is labelled as 5000.
    for (const qint64 y : CanvasGrid::labelledLines(grid.y(), bottom, spacing))
        drawLabel(painter, QPointF(grid.x(), y), -y, false);
}
