#ifndef QGRAPHICSMOVABLEITEM_H
#define QGRAPHICSMOVABLEITEM_H

#include <QColor>
#include <QGraphicsObject>

class QGraphicsMovableItemDelegate;

// A draggable control point: one vertex of a region outline. Moves made
// while its signals are not blocked go through the delegate, which decides
// the final position; owners place the point with signals blocked.
class QGraphicsMovableItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QColor normalColor READ normalColor WRITE setNormalColor)
    Q_PROPERTY(QColor selectedColor READ selectedColor WRITE setSelectedColor)
    Q_PROPERTY(QRectF rect READ rect WRITE setRect)

public:
    explicit QGraphicsMovableItem(const QRectF &rect, QGraphicsItem *parent = nullptr);
    ~QGraphicsMovableItem() override;

    int id() const { return m_id; }
    void setId(int id);
    QGraphicsMovableItemDelegate *delegate() const { return m_delegate; }
    void setDelegate(QGraphicsMovableItemDelegate *delegate);

    QColor normalColor() const { return m_normalColor; }
    void setNormalColor(const QColor &color);
    QColor selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QColor &color);
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

signals:
    void selected(int id);
    void added(QPointF newPt);
    void deleted(int id);
    void placed(int id);

protected:
    // A focused point takes its removal keys before any shortcut does.
    bool sceneEvent(QEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void takeModifiers(Qt::KeyboardModifiers modifiers);

    int m_id = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_shift = false;
    bool m_control = false;
    bool m_alt = false;
    QGraphicsMovableItemDelegate *m_delegate = nullptr;
    QColor m_selectedColor{Qt::green};
    QRectF m_rect;
    QColor m_normalColor;
};

#endif // QGRAPHICSMOVABLEITEM_H
