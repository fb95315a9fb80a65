#pragma once

#include <QObject>
#include <QPointF>

#include <array>
#include <memory>

class QGraphicsItemGroup;
class QGraphicsPathItem;

// The markers of the detection points of up to five protections: a
// circle around the point, larger for each further protection, and the
// line from the scanner to it. The group is added to a canvas by the
// owner; it goes with the plotter.
class DetectionItemPlotter : public QObject
{
    Q_OBJECT

public:
    static constexpr int MarkerCount = 5;

    explicit DetectionItemPlotter(QObject *parent = nullptr);
    ~DetectionItemPlotter() override;

    QGraphicsItemGroup *group() const { return m_group.get(); }
    QGraphicsPathItem *marker(int index) const;
    // The circle's radius of a marker, in millimetres.
    static double radius(int index);

public slots:
    // Shows marker `index` at the point; a point at the origin hides it.
    // Indices past the markers are ignored.
    void setPoint(QPointF point, int index);

private:
    std::unique_ptr<QGraphicsItemGroup> m_group;
    std::array<QGraphicsPathItem *, MarkerCount> m_markers{};
};
