#ifndef SCANDIRECTIONTABLE_H
#define SCANDIRECTIONTABLE_H

#include "scangeometry.h"

#include <QPointF>
#include <QVector>

// The cosine and sine of every ray of a scan geometry turned by one base
// angle, worked out once so that turning a whole scan into points costs no
// trigonometry. point() gives exactly what ScanGeometry::stepToPoint gives.
class ScanDirectionTable
{
public:
    // Fields wider than this are not tabulated; point() then works each
    // ray out on its own.
    static constexpr int MaxTabulatedSteps = 1 << 16;

    ScanDirectionTable(const ScanGeometry &geometry, double baseAngle);

    bool matches(const ScanGeometry &geometry, double baseAngle) const;
    QPointF point(int step, int distance, double centreX, double centreY, int maxDistance) const;

    // The table of this thread for geometry and baseAngle, rebuilt only when
    // either differs from the last call's.
    static const ScanDirectionTable &shared(const ScanGeometry &geometry, double baseAngle);

private:
    ScanGeometry m_geometry;
    double m_baseAngle;
    QVector<double> m_cos;
    QVector<double> m_sin;
};

#endif // SCANDIRECTIONTABLE_H
