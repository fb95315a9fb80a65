#ifndef MEASUREMENTPLOTWIDGET_H
#define MEASUREMENTPLOTWIDGET_H

#include "measurementresponse.h"

#include <QColor>
#include <QObject>
#include <QVector>

class QGraphicsItemGroup;
class QGraphicsPathItem;
class QGraphicsLineGroup;
class QGraphicsPointGroup;

// Draws one scan on the canvas: the distances and the echo intensities,
// each as a filled fan, as rays from the scanner or as dots. Its owner puts
// the item group into the scene, which then owns the items.
class MeasurementPlotWidget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

public:
    explicit MeasurementPlotWidget(QObject *parent = nullptr);
    ~MeasurementPlotWidget() override;

    QGraphicsItemGroup *itemGroup() const { return m_group; }
    bool isActive() const { return m_active; }
    double maxRange() const { return m_maxRange; }
    // Empties both drawings and hides the intensities.
    void clear();

    // How far beyond the maximum range a farther distance is drawn.
    static constexpr int ErrorOffset = 100;

signals:
    void activeChanged(bool arg);

public slots:
    void setMaxRange(double maxRange);
    void setErrorRangeAsZero(bool value);
    void setIntensitiesColor(QColor color);
    void setRangesColor(QColor color);
    void setIntensitiesVisible(bool value);
    void PlotMeasurementResponse(const MeasurementResponse &response);
    void setRangesVisible(bool value);
    void setPlotLine(bool value);
    void setPlotPoint(bool value);
    void setPlotPlygon(bool value);
    void setPlotPlygonOrPoint(bool value);
    void setActive(bool arg);

private:
    // The items of one kind of values.
    struct Representation
    {
        QGraphicsPathItem *path = nullptr;
        QGraphicsLineGroup *lines = nullptr;
        QGraphicsPointGroup *points = nullptr;
    };

    void refreshVisibility();
    void showVisible(const Representation &items, bool visible);
    // Feeds the representations shown (the kind is shown and its drawing
    // style chosen).
    void plot(const Representation &items, bool shown, const QVector<QPointF> &points) const;
    static void colour(const Representation &items, const QColor &color);
    QVector<QPointF> withinRange(const QVector<QPointF> &points) const;

    bool m_errorRangeAsZero = false;
    bool m_active = true;
    double m_maxRange = 20000;
    bool m_plotPolygon = true;
    bool m_plotLine = false;
    bool m_plotPoint = false;
    bool m_rangesVisible = true;
    bool m_intensitiesVisible = false;
    QGraphicsItemGroup *m_group = nullptr;
    Representation m_ranges;
    Representation m_intensities;
};

#endif // MEASUREMENTPLOTWIDGET_H
