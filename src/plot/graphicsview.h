#ifndef GRAPHICSVIEW_H
#define GRAPHICSVIEW_H

#include <QColor>
#include <QGraphicsView>
#include <QTimer>

#include <functional>

// The canvas's view: scene x points up and scene y to the left. The wheel
// zooms around the cursor, mouse events become scene positions and click or
// drag signals, and the viewport's repaints are reported once a second.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    // Makes the viewport widget; the view takes ownership.
    using ViewportFactory = std::function<QWidget *()>;

    explicit GraphicsView(QWidget *parent = nullptr, ViewportFactory viewportFactory = {});
    ~GraphicsView() override;

    // An OpenGL viewport where OpenGL works, else a plain widget.
    static QWidget *defaultViewport();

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

private:
    bool sceneHasGrabber() const;

    bool m_pressed = false;
    bool m_dragged = false;
    QColor m_backgroundColor{Qt::white};
    const int m_baseRotation = 90;
    int m_paintCount = 0;
    QPointF m_pressPosition;
    QTimer m_fpsTimer;
};

#endif // GRAPHICSVIEW_H
