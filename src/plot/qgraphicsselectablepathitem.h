#ifndef QGRAPHICSSELECTABLEPATHITEM_H
#define QGRAPHICSSELECTABLEPATHITEM_H

#include <QBrush>
#include <QColor>
#include <QGraphicsPathItem>
#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QSize>
#include <QTransform>

// A region outline. A patterned brush paints a translucent fill plus a
// darker hatch whose spacing stays the same on screen at any zoom, turn or
// flip of the view; a muting region is drawn in the muting look instead
// (MutingLook). A release on the outline reports a click.
//
// On a view's viewport the outline is drawn once into a picture of the
// viewport and its part copied from there at every repaint, until the view,
// the path, the pen or the brush changes: a live scan repaints the viewport
// under and over the outline many times a second. Other devices (images,
// printers, a view's render()) get it drawn directly.
class QGraphicsSelectablePathItem : public QObject, public QGraphicsPathItem
{
    Q_OBJECT
public:
    explicit QGraphicsSelectablePathItem(QGraphicsItem *parentItem = nullptr,
                                         QObject *parentObject = nullptr);
    ~QGraphicsSelectablePathItem() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // Whether a viewport's repaint copies the kept picture (the default) or
    // draws the outline again.
    void setCached(bool cached);
    // A valid colour draws the path in the muting look in that colour, in
    // place of pen and brush; an invalid one (the default) draws pen and
    // brush.
    void setMutingColour(const QColor &colour);
    QColor mutingColour() const { return m_mutingColour; }
    // How often the picture was drawn.
    int cacheRenderCount() const { return m_cacheRenders; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // What the picture was drawn for.
    struct CacheKey
    {
        QTransform world;
        QSize viewportSize;
        QRect deviceRect;
        qreal pixelRatio = 0;
        QPainterPath path;
        QPen pen;
        QBrush brush;
        QColor mutingColour;
        int hints = 0;
        bool operator==(const CacheKey &other) const;
    };

    void paintOutline(QPainter *painter) const;
    void paintCached(QPainter *painter, const QWidget *viewport);

    bool m_cached = true;
    QColor m_mutingColour;
    QImage m_picture;
    CacheKey m_key;
    int m_cacheRenders = 0;
};

#endif // QGRAPHICSSELECTABLEPATHITEM_H
