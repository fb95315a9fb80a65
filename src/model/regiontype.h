#ifndef REGIONTYPE_H
#define REGIONTYPE_H

#include "regionpoint.h"

#include <QLineF>
#include <QMetaType>
#include <QPainterPath>
#include <QPolygonF>
#include <QSharedPointer>
#include <QVector>

// The geometry strategy of a region. Every operation takes a polar grid by
// value and returns the new grid, computed from the grid and the strategy's
// own values; the region stores the result. This base leaves every grid as it
// is; RegionPolygonType and its subclasses give the real shapes.
class RegionType
{
public:
    // Any int may arrive from a text form; the fixed type keeps such values
    // representable.
    enum RegionTypeEnum : int {
        UnknownRegion = -1,
        PolygonRegion = 1,
        ReferenceRegion = 2,
        ProtectionRegion = 3,
        WarningRegion = 4,
        MutingRegion = 19
    };
    // Type ids with this bit follow a master region.
    static constexpr int FollowsMasterFlag = 0x10;

    RegionType() = default;
    RegionType(const RegionType &other) = default;
    RegionType &operator=(const RegionType &other) = default;
    virtual ~RegionType();

    virtual int typeId() const;
    virtual QVector<RegionPoint> preparePoints(QVector<RegionPoint> grid);
    // The preparation of a grid the region is given whole (read from its
    // text, or held while its master region changes) rather than edited:
    // preparePoints, unless the strategy keeps such a grid's vertices.
    virtual QVector<RegionPoint> settlePoints(QVector<RegionPoint> grid);
    virtual QVector<RegionPoint> addPoint(QVector<RegionPoint> grid, QPointF position);
    virtual QVector<RegionPoint> addLine(QVector<RegionPoint> grid, QLineF line);
    virtual QVector<RegionPoint> addSquare(QVector<RegionPoint> grid, QPolygonF corners);
    virtual QVector<RegionPoint> addCircle(QVector<RegionPoint> grid, QPointF centre,
                                           double radius);
    virtual QVector<RegionPoint> addArc(QVector<RegionPoint> grid, QPointF centre, double radius,
                                        double start, double end);
    virtual QVector<RegionPoint> moveVertex(QVector<RegionPoint> grid, int &index,
                                            QPointF position);
    virtual QVector<RegionPoint> removePoint(QVector<RegionPoint> grid, QPointF position);
    virtual QVector<RegionPoint> removeLine(QVector<RegionPoint> grid, QLineF line);
    virtual QVector<RegionPoint> removeSquare(QVector<RegionPoint> grid, QPolygonF corners);
    virtual QVector<RegionPoint> removeCircle(QVector<RegionPoint> grid, QPointF centre,
                                              double radius);
    virtual QVector<RegionPoint> removeArc(QVector<RegionPoint> grid, QPointF centre, double radius,
                                           double start, double end);
    virtual QVector<RegionPoint> passPoints(QVector<RegionPoint> grid);
    virtual QPainterPath path(QVector<RegionPoint> grid);
    virtual bool isValid(QVector<RegionPoint> grid, double minRange);

    bool followsMaster() const { return (typeId() & FollowsMasterFlag) != 0; }

    // The grid index whose angular step holds the direction of position; a
    // direction exactly half a step between two angles belongs to the larger
    // one. -1 when no step holds it.
    int indexOfAngle(const QVector<RegionPoint> &grid, const QPointF &position) const;

    QSharedPointer<RegionType> masterType() const { return m_masterType; }
    QVector<RegionPoint> masterPoints() const { return m_masterPoints; }
    int tolerance() const { return m_tolerance; }
    double resolution() const { return m_resolution; }
    double maxRange() const { return m_maxRange; }
    int stepsFactor() const { return m_stepsFactor; }

    void setMasterType(const QSharedPointer<RegionType> &masterType);
    void setMasterPoints(const QVector<RegionPoint> &masterPoints);
    void setTolerance(int tolerance);
    void setResolution(double resolution);
    void setMaxRange(double maxRange);
    void setStepsFactor(int stepsFactor);

protected:
    // Whether distances are capped, and at what: a range of 0 or less means
    // no limit.
    bool hasRangeLimit() const { return m_maxRange > 0; }
    int rangeLimit() const;

private:
    QSharedPointer<RegionType> m_masterType;
    QVector<RegionPoint> m_masterPoints;
    int m_tolerance = 100;
    double m_resolution = 0.25;
    double m_maxRange = 20000;
    int m_stepsFactor = 1;
};

Q_DECLARE_METATYPE(RegionType::RegionTypeEnum)

#endif // REGIONTYPE_H
