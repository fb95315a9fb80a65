#ifndef REGIONREFERENCETYPE_H
#define REGIONREFERENCETYPE_H

#include "regionpolygontype.h"

// The reference region: drawn as a band of plus and minus the tolerance
// around its contour.
class RegionReferenceType : public RegionPolygonType
{
public:
    int typeId() const override;
    QPainterPath path(QVector<RegionPoint> grid) override;
    bool isValid(QVector<RegionPoint> grid, double minRange) override;
};

#endif // REGIONREFERENCETYPE_H
