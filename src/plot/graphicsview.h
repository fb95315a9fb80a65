#ifndef GRAPHICSVIEW_H
#define GRAPHICSVIEW_H

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsView>
#include <QImage>
#include <QTimer>
#include <QTransform>

#include <functional>

// The canvas's view: scene x points up and scene y to the left. The wheel
// zooms around the cursor, mouse events become scene positions and click or
// drag signals, and the viewport's repaints are reported once a second.
//
// The scene's background (field, grid, labels) is drawn once per view
// (zoom, rotation, scroll position, size) into a picture of the whole
// viewport; a repaint of part of the viewport, as a new scan asks for, copies
// that part of the picture. So a partial repaint shows exactly what a full
// one shows, and costs a copy instead of the grid.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    // Makes the viewport widget; the view takes ownership.
    using ViewportFactory = std::function<QWidget *()>;

    explicit GraphicsView(QWidget *parent = nullptr, ViewportFactory viewportFactory = {});
    ~GraphicsView() override;

    // The viewport of ViewportChoice: OpenGL where a graphics card renders
    // it (or software OpenGL was asked for), else a plain widget.
    static QWidget *defaultViewport();

    // Whether the background is kept as a picture between repaints (the
    // default) or drawn anew at every repaint.
    void setBackgroundCached(bool cached);
    bool isBackgroundCached() const { return m_backgroundCached; }
    // Times the background picture was drawn anew.
    int backgroundRenderCount() const { return m_backgroundRenders; }

    // Screen pixels per millimetre.
    double currentScale() const;
    // The scale times 1000, rounded.
    int zoomLevel() const;
    // Above 1 only part of the scene is visible; below 1 more than it.
    double sceneToVisibleRatio() const;

    // Sets the scale, keeping the orientation; a scene that would not fill
    // the view is fitted into it. Emits zoomChanged in every case.
    void setScale(double scale);
    void setZoomLevel(int level);

    // The largest scale the wheel zooms in from.
    static constexpr double WheelScaleLimit = 8;
    static constexpr double ZoomStep = 1.15;
    // Press and release further apart than this (Manhattan, in pixels) make a
    // drag rather than a click.
    static constexpr int DragDistance = 50;

signals:
    void zoomChanged(int zoom);
    void mouseReleased(QPointF point);
    void mouseReleased(QPointF point1, QPointF point2);
    void mouseMoved(QPointF point);
    void plotMoved(QPointF point);
    void resized();
    void lostFocus();
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);

public slots:
    void updateFPS();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    // What the background picture depends on besides the scene's own state.
    struct BackgroundKey
    {
        QTransform transform;
        QSize size;
        qreal pixelRatio = 0;
        quint64 sceneRevision = 0;
        QRectF sceneRect;
        QBrush brush;
        QFont font;
        int hints = 0;
        bool operator==(const BackgroundKey &other) const;
    };

    bool sceneHasGrabber() const;
    BackgroundKey backgroundKey(const QPainter *painter) const;
    void renderBackground(const QPainter *painter);

    bool m_pressed = false;
    bool m_dragged = false;
    QColor m_backgroundColor{Qt::white};
    const int m_baseRotation = 90;
    int m_paintCount = 0;
    QPointF m_pressPosition;
    QTimer m_fpsTimer;
    bool m_backgroundCached = true;
    int m_backgroundRenders = 0;
    BackgroundKey m_backgroundKey;
    QImage m_background;
};

#endif // GRAPHICSVIEW_H
