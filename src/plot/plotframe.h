#ifndef PLOTFRAME_H
#define PLOTFRAME_H

#include "graphicsview.h"

#include <QColor>
#include <QFrame>
#include <QGraphicsLineItem>
#include <QPointer>

class DrawingObject;
class Scene;

// The frame around the canvas: it owns the view and its scene, knows the
// scanner's ranges, opening, rotation and flip, reports mouse positions in
// the scanner's fixed frame and zooms by level or by step.
class PlotFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(double sensorMaxRange READ sensorMaxRange WRITE writeSensorMaxRange)
    Q_PROPERTY(double areaMaxRange READ areaMaxRange WRITE writeAreaMaxRange)
    Q_PROPERTY(double areaMinRange READ areaMinRange WRITE writeAreaMinRange)
    Q_PROPERTY(int sensorOpening READ sensorOpening WRITE setSensorOpening)
    Q_PROPERTY(double sensorRotation READ sensorRotation WRITE setSensorRotation)
    Q_PROPERTY(bool sensorFlipped READ sensorFlipped WRITE setSensorFlipped)

public:
    explicit PlotFrame(QWidget *parent = nullptr,
                       GraphicsView::ViewportFactory viewportFactory = {});
    ~PlotFrame() override;

    double sensorMaxRange() const { return m_sensorMaxRange; }
    double areaMaxRange() const { return m_areaMaxRange; }
    double areaMinRange() const { return m_areaMinRange; }
    int sensorOpening() const { return m_sensorOpening; }
    double sensorRotation() const { return m_sensorRotation; }
    bool sensorFlipped() const { return m_sensorFlipped; }

    Scene *scene() const;
    GraphicsView *view() const;
    void addDrawingObject(DrawingObject *tool);
    // The whole view as a picture.
    QPixmap grab();
    // The view's zoom level, 0 without a view.
    int zoomLevel() const;
    // A scene position in the scanner's fixed frame.
    QPointF fixedPosition(QPointF scenePosition) const;

    // The largest scale the zoom-in step zooms in from.
    static constexpr double StepScaleLimit = 13;

signals:
    void plotMoved(QPointF pos);
    void plotClicked(QPointF pos);
    void plotClicked(QPointF p1, QPointF p2);
    void mouseMoved(QPointF rawPos, QPointF fixPos);
    // The mouse left the canvas.
    void mouseLeft();
    void zoomChanged(int level);
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);
    void performance(QString id, bool value);
    void performance(QString id, int value);
    void performance(QString id);

public slots:
    void setSensorMaxRange(int range);
    void setAreaMaxRange(int range);
    void setAreaMinRange(int range);
    void setSensorOpening(int opening);
    void setSensorRotation(double sensorRotation);
    void setSensorFlipped(bool sensorFlipped);
    void setZoomLevel(int level = 1);
    void zoomIn(int level = -1);
    void zoomOut(int level = -1);
    void zoomFit();
    void plotzoomChanged(int level);
    void plotResized();
    void centerView(QPointF point);
    void setSelectionVisible(bool value);
    void setDragMode(bool value);
    void setSelectionMode(bool value);
    void setCenterPos(QPointF pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Property writes truncate to whole millimetres, saturating.
    void writeSensorMaxRange(double range);
    void writeAreaMaxRange(double range);
    void writeAreaMinRange(double range);
    void updateSceneGeometry();
    void cancelDrawing();
    void stepZoom(double factor);
    void zoomBy(qint64 levels);

    QPointer<GraphicsView> m_view;
    QPointer<Scene> m_scene;
    double m_sensorMaxRange = 20000;
    double m_areaMaxRange = 20000;
    double m_areaMinRange = 0;
    int m_sensorOpening = 270;
    double m_sceneSize = 40000;
    double m_sensorRotation = 0;
    bool m_sensorFlipped = false;
    QColor m_backgroundColor{215, 215, 215};
    QGraphicsLineItem m_selectionLine;
};

#endif // PLOTFRAME_H
