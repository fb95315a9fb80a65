#ifndef REGIONPOLYGONTYPE_H
#define REGIONPOLYGONTYPE_H

#include "regiontype.h"

// The polygon strategy: shapes are folded into the grid as a union (add) or a
// cut (remove), vertices are the grid points flagged as controls, and the
// outline is the polygon through the origin and every grid point.
class RegionPolygonType : public RegionType
{
public:
    int typeId() const override;
    QVector<RegionPoint> preparePoints(QVector<RegionPoint> grid) override;
    QVector<RegionPoint> addPoint(QVector<RegionPoint> grid, QPointF position) override;
    QVector<RegionPoint> addLine(QVector<RegionPoint> grid, QLineF line) override;
    QVector<RegionPoint> addSquare(QVector<RegionPoint> grid, QPolygonF corners) override;
    QVector<RegionPoint> addCircle(QVector<RegionPoint> grid, QPointF centre,
                                   double radius) override;
    QVector<RegionPoint> addArc(QVector<RegionPoint> grid, QPointF centre, double radius,
                                double start, double end) override;
    QVector<RegionPoint> moveVertex(QVector<RegionPoint> grid, int &index,
                                    QPointF position) override;
    QVector<RegionPoint> removePoint(QVector<RegionPoint> grid, QPointF position) override;
    QVector<RegionPoint> removeLine(QVector<RegionPoint> grid, QLineF line) override;
    QVector<RegionPoint> removeSquare(QVector<RegionPoint> grid, QPolygonF corners) override;
    QVector<RegionPoint> removeCircle(QVector<RegionPoint> grid, QPointF centre,
                                      double radius) override;
    QVector<RegionPoint> removeArc(QVector<RegionPoint> grid, QPointF centre, double radius,
                                   double start, double end) override;
    QPainterPath path(QVector<RegionPoint> grid) override;
    // The outline as a polygon from the origin through every grid point back
    // to it (empty for an empty grid); path() is this polygon.
    QPolygonF fanPolygon(const QVector<RegionPoint> &grid) const;
    bool isValid(QVector<RegionPoint> grid, double minRange) override;

protected:
    // Union of the grid with the shape; with every >= 1 each changed index
    // that is a multiple of every becomes a vertex.
    QVector<RegionPoint> addShape(QVector<RegionPoint> grid, const QPolygonF &polyline, int every);
    // Cuts every ray back to the shape's crossing nearest to the origin.
    QVector<RegionPoint> removeShape(QVector<RegionPoint> grid, const QPolygonF &polyline,
                                     int every);
    // Minimum number of consecutive points beyond the minimum range that a
    // protection or warning stretch needs.
    int stretchLimit() const;
};

#endif // REGIONPOLYGONTYPE_H
