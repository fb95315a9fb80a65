#ifndef QGRAPHICSPOINTIEM_H
#define QGRAPHICSPOINTIEM_H

#include <QColor>
#include <QGraphicsItem>
#include <QPen>

// One scan point: a round dot of a fixed size in screen pixels at any zoom.
class QGraphicsPointIem : public QGraphicsItem
{
public:
    enum { Type = UserType + 1 };

    explicit QGraphicsPointIem(QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    float m_size = 4.0F;
    QPen m_pen;
    QColor m_color{0, 138, 255};
};

#endif // QGRAPHICSPOINTIEM_H
