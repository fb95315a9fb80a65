#ifndef REGIONMUTINGTYPE_H
#define REGIONMUTINGTYPE_H

#include "regionpolygontype.h"

// The muting region: a contour inside its master (protection) region; the
// muted band lies between the two. Every edit first fills the points that do
// not reach from the master, and adding a shape cuts the contour back (so the
// band widens) while removing one pushes it out again.
class RegionMutingType : public RegionPolygonType
{
public:
    // Stretches of a muting region need this many points, whatever the steps
    // factor.
    static constexpr int MutingStretchLimit = 8;

    int typeId() const override;
    QVector<RegionPoint> preparePoints(QVector<RegionPoint> grid) override;
    // A grid given whole (as the scanner keeps it) keeps its steps and
    // vertices while it lies within the master; only where it is cut back
    // to the master do the new stretch ends become vertices.
    QVector<RegionPoint> settlePoints(QVector<RegionPoint> grid) override;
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
    bool isValid(QVector<RegionPoint> grid, double minRange) override;

    // Points at distance 0 take the master's distance at their index.
    QVector<RegionPoint> fillFromMaster(QVector<RegionPoint> grid) const;
    // Flags the first and last point of every run of distances above 0.
    static QVector<RegionPoint> markRunEnds(QVector<RegionPoint> grid);

private:
    bool masterMatches(const QVector<RegionPoint> &grid) const;
    // Clears the points beyond the master's distance; cut tells whether
    // there was one.
    QVector<RegionPoint> cutToMaster(QVector<RegionPoint> grid, bool *cut) const;
};

#endif // REGIONMUTINGTYPE_H
