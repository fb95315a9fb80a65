#ifndef SCENE_H
#define SCENE_H

#include <QColor>
#include <QGraphicsScene>
#include <QPointer>
#include <QVector>

class DrawingObject;

// The canvas's scene in millimetres. Its background shows the scanner's
// field and area range, the dead zone, the axes and a power-of-ten grid
// with distance labels; mouse and key events go on to the enabled drawing
// tools registered with it. The scene does not own the tools, but holds
// their rubber bands while both live.
class Scene : public QGraphicsScene
{
    Q_OBJECT
    Q_PROPERTY(QColor m_originLineColor READ originLineColor WRITE setOriginLineColor)
    Q_PROPERTY(QColor m_gridLineColor READ gridLineColor WRITE setGridLineColor)
    Q_PROPERTY(QColor m_sensorFieldColor READ sensorFieldColor WRITE setSensorFieldColor)
    Q_PROPERTY(QColor m_sensorAreaColor READ sensorAreaColor WRITE setSensorAreaColor)

public:
    explicit Scene(QObject *parent = nullptr);
    ~Scene() override;

    void setSensorGeometry(double sensorMaxRange, double areaMaxRange, double areaMinRange,
                           double opening, double rotation);
    double sensorMaxRange() const { return m_sensorMaxRange; }
    double areaMinRange() const { return m_areaMinRange; }
    double areaMaxRange() const { return m_areaMaxRange; }
    double opening() const { return m_opening; }
    double rotation() const { return m_rotation; }
    // Grows whenever the geometry or a colour of the background changes.
    quint64 backgroundRevision() const { return m_backgroundRevision; }

    QColor originLineColor() const { return m_originLineColor; }
    void setOriginLineColor(const QColor &color);
    QColor gridLineColor() const { return m_gridLineColor; }
    void setGridLineColor(const QColor &color);
    QColor sensorFieldColor() const { return m_sensorFieldColor; }
    void setSensorFieldColor(const QColor &color);
    QColor sensorAreaColor() const { return m_sensorAreaColor; }
    void setSensorAreaColor(const QColor &color);

    // Registers a tool once; its rubber band joins the scene.
    void addDrawingObject(DrawingObject *tool);
    // The live registered tools, in registration order.
    QVector<DrawingObject *> drawingObjects() const;
    // Cancels the enabled tools.
    void cancelDrawing();

signals:
    void gridUpdated(QRectF rect, double cellWidth, double left, double top);

protected:
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    template<typename Call>
    void forEachEnabledTool(Call call) const;
    bool isOverControlPoint(QPointF position) const;
    qreal labelPointSize(const QRectF &grid) const;
    void drawGridLevel(QPainter *painter, const QRectF &grid, int spacing, const QPen &pen) const;
    void drawLabels(QPainter *painter, const QRectF &grid, int spacing) const;
    void backgroundChanged();

    double m_sensorMaxRange = 0;
    double m_areaMinRange = 0;
    double m_areaMaxRange = 0;
    double m_opening = 0;
    double m_rotation = 0;
    QColor m_originLineColor{50, 50, 50};
    QColor m_gridLineColor{200, 200, 200};
    QColor m_sensorFieldColor{240, 240, 240};
    QColor m_sensorAreaColor{Qt::white};
    QVector<QPointer<DrawingObject>> m_tools;
    quint64 m_backgroundRevision = 0;
};

#endif // SCENE_H
