/*
 * Implements a control point whose position can be decided by a delegate. Mouse handlers record
 * the press, drag and modifier state, and itemChange() passes that state to the delegate whenever
 * the position is about to change. Selection, placement and removal are only announced through
 * signals carrying the id; acting on them is left to the receivers.
 */
#include "qgraphicsmovableitem.h"

#include "qgraphicsmovableitemdelegate.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>

QGraphicsMovableItem::QGraphicsMovableItem(const QRectF &rect, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_rect(rect)
{
    // Having ItemSendsScenePositionChanges set makes setPos() consult itemChange(); without such a
    // flag the delegate would not be asked. The setPos() below still goes through unasked, as
    // there is no delegate yet.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable | ItemSendsScenePositionChanges);
    setPos(rect.topLeft());
    setCursor(Qt::SizeAllCursor);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

QGraphicsMovableItem::~QGraphicsMovableItem() = default;

void QGraphicsMovableItem::setId(int id)
{
    m_id = id;
}

void QGraphicsMovableItem::setDelegate(QGraphicsMovableItemDelegate *delegate)
{
    m_delegate = delegate;
}

void QGraphicsMovableItem::setNormalColor(const QColor &color)
{
    m_normalColor = color;
    update();
}

void QGraphicsMovableItem::setSelectedColor(const QColor &color)
{
    m_selectedColor = color;
    update();
}

void QGraphicsMovableItem::setRect(const QRectF &rect)
{
    // The scene must hear of the change while boundingRect() still returns the old rectangle, or
    // its index and the area to repaint go stale.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

QRectF QGraphicsMovableItem::boundingRect() const
{
    return m_rect;
}

void QGraphicsMovableItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(QBrush(isSelected() ? m_selectedColor : m_normalColor));
    painter->drawRect(m_rect);
    painter->restore();
}

void QGraphicsMovableItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsObject::hoverEnterEvent(event);
}

void QGraphicsMovableItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsObject::hoverLeaveEvent(event);
}

namespace {

bool isRemovalKey(int key)
{
    return key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Minus;
}

} // namespace

bool QGraphicsMovableItem::sceneEvent(QEvent *event)
{
    // Delete is also the window's shortcut for deleting the current area:
    // the key removes the focused point, and only the point. With Ctrl it
    // stays the window's.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys on the numeric pad carry KeypadModifier, so it is masked out; otherwise the pad's
        // minus and Delete would count as modified.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (isRemovalKey(key->key()) && modifiers == Qt::NoModifier) {
            // Accepting the override makes Qt deliver the key as an ordinary press, which then
            // reaches keyPressEvent().
            event->accept();
            return true;
        }
    }
    return QGraphicsObject::sceneEvent(event);
}

void QGraphicsMovableItem::keyPressEvent(QKeyEvent *event)
{
    QGraphicsObject::keyPressEvent(event);
    if (isRemovalKey(event->key()))
        emit deleted(m_id);
}

void QGraphicsMovableItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base handles selection first, so isSelected() is already up to date when selected() goes
    // out. Unlike placed(), that signal is sent for the right button too.
    QGraphicsObject::mousePressEvent(event);
    m_pressed = true;
    m_dragging = false;
    takeModifiers(event->modifiers());
    emit selected(m_id);
    event->accept();
}

void QGraphicsMovableItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // The base moves the item first, so this move still reports the
    // dragging state of the previous event to the delegate.
    QGraphicsObject::mouseMoveEvent(event);
    m_dragging = m_pressed;
    takeModifiers(event->modifiers());
    event->accept();
}

void QGraphicsMovableItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
    // The drag state is cleared before placed() goes out, so a slot that moves the point makes the
    // delegate see dragging as false.
    m_pressed = false;
    m_dragging = false;
    takeModifiers(event->modifiers());
    if (event->button() == Qt::LeftButton)
        emit placed(m_id);
    event->accept();
}

QVariant QGraphicsMovableItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionChange && !signalsBlocked() && m_delegate) {
        // The delegate gets whole coordinates: a move to (10.4, 20.6) is proposed as (10, 21).
        // What it returns becomes the position without further rounding. With signals blocked or
        // no delegate, the base keeps the value as given, fractions included.
        const QPointF proposed = value.toPointF().toPoint();
        return QVariant::fromValue(
            m_delegate->acceptedPosition(m_id, proposed, m_dragging, m_shift, m_control, m_alt));
    }
    return QGraphicsObject::itemChange(change, value);
}

void QGraphicsMovableItem::takeModifiers(Qt::KeyboardModifiers modifiers)
{
    // itemChange() receives no event, so the modifiers are kept here for it. They are stored after
    // the base has moved the item, so a key pressed during a drag counts from the next move on.
    m_shift = modifiers.testFlag(Qt::ShiftModifier);
    m_control = modifiers.testFlag(Qt::ControlModifier);
    m_alt = modifiers.testFlag(Qt::AltModifier);
}
